// GetLastError, or WSAGetLastError for the socket calls (the resolver sets
// it too), with the system's own text.
#include "platform/syserror.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/errors.h"

namespace platform {

namespace {

// Words for the resolver's codes, which the system does not always name
// (wine has no texts for them), and for any other code it has none for.
struct CodeWords {
    int Code;
    const char* Text;
};

const CodeWords Resolver[] = {
    {WSAHOST_NOT_FOUND, "No se conoce ese nombre de equipo (WSAHOST_NOT_FOUND)"},
    {WSATRY_AGAIN, "El servidor de nombres no respondió; vuelva a intentarlo (WSATRY_AGAIN)"},
    {WSANO_RECOVERY, "El servidor de nombres falló sin remedio (WSANO_RECOVERY)"},
    {WSANO_DATA, "El nombre no tiene una dirección de ese tipo (WSANO_DATA)"},
    {WSAEAFNOSUPPORT, "Familia de direcciones no admitida (WSAEAFNOSUPPORT)"},
    {WSATYPE_NOT_FOUND, "Servicio desconocido (WSATYPE_NOT_FOUND)"},
    {0, nullptr}};

const char* Unnamed(int Code) {
    for (const CodeWords* w = Resolver; w->Text != nullptr; ++w)
        if (w->Code == Code) return w->Text;
    return "error del sistema sin texto";
}

}  // namespace

void ClearSystemError() {
    WSASetLastError(0);
    SetLastError(0);
}

int LastSystemError(char* Text, size_t Size) {
    int code = WSAGetLastError();
    if (code == 0) code = static_cast<int>(GetLastError());
    if (Text != nullptr && Size > 0) {
        Text[0] = 0;
        if (code != 0) {
            // In UTF-8, the tree's spelling, whatever the ANSI code page;
            // the resolver's codes have no system text: ours stands for it.
            std::string Words = SystemErrorWords(code);
            if (Words.empty()) std::snprintf(Text, Size, "%s", Unnamed(code));
            else std::snprintf(Text, Size, "%s", Words.c_str());
        }
    }
    return code;
}

}  // namespace platform
