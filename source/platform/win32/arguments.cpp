// The command line as UTF-16 (GetCommandLineW), split as every Windows
// program splits it (CommandLineToArgvW), each argument in UTF-8. Its own
// library beside korva_platform: the shell's DLL, where the split lives, is
// for the programs, never for korvalink.dll.
#include "platform/arguments.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace platform {

static std::string InUtf8(const wchar_t* Text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string Out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, &Out[0], n, nullptr, nullptr);
    Out.resize((size_t)n - 1);
    return Out;
}

void Utf8Arguments(int& Argc, char**& Argv) {
    int n = 0;
    wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (Wide == nullptr) return;
    // The arguments live as long as the program, as the runtime's do.
    static std::vector<std::string> Texts;
    static std::vector<char*> Pointers;
    Texts.assign((size_t)n, std::string());
    for (int i = 0; i < n; i++) Texts[(size_t)i] = InUtf8(Wide[i]);
    LocalFree(Wide);
    Pointers.assign((size_t)n + 1, nullptr);
    for (int i = 0; i < n; i++) Pointers[(size_t)i] = &Texts[(size_t)i][0];
    Argc = n;
    Argv = Pointers.data();
}

}  // namespace platform
