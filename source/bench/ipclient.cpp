// Print-server client: one TCP connection to the print server that owns the
// printer. A request is the command frame as built; each receive is one
// message from the server: a keep-alive notice ("DC2"/"DC4" in its text) or
// the printer's answer, passed on unchanged.
#include <cctype>
#include <cerrno>
#include <cstring>

#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"
#include "bench/ipclient.h"
#include "platform/netsocket.h"

int fdsock = -1;

namespace {

TCP_TIMEOUT NetTimeout = 15000;

bool IsNotice(const char* Text) {
    return std::strstr(Text, "DC2") != nullptr || std::strstr(Text, "DC4") != nullptr;
}

// Leading notice words and the blanks between them.
size_t NoticePrefix(const char* Text) {
    size_t i = 0;
    for (;;) {
        if (std::strncmp(Text + i, "DC2", 3) == 0 || std::strncmp(Text + i, "DC4", 3) == 0)
            i += 3;
        else if (Text[i] == ' ' || Text[i] == '\r' || Text[i] == '\n')
            i++;
        else
            return i;
    }
}

// The start of an answer: a status word of four hexadecimal digits, then a
// separator or the end. Only then is text behind notice words an answer
// (a status word may itself begin with "DC2").
bool LooksLikeAnswer(const char* Text) {
    for (int i = 0; i < 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(Text[i]))) return false;
    return Text[4] == '\0' || Text[4] == 0x1C;
}

bool BeginsAsAnswer(const char* Text) { return LooksLikeAnswer(Text) && Text[4] == 0x1C; }

// Answers left over from an earlier exchange (the tail of an answer longer
// than the buffer) would be taken for the answer to the next request.
void DropStaleBytes() {
    // Bounded, so that a server that never stops talking cannot hold us.
    char Stale[512];
    SetBlockingMode(fdsock, 0);
    for (int i = 0; i < 64 && SockReceive(fdsock, Stale, sizeof Stale, -1) > 0; i++) {
    }
    SetBlockingMode(fdsock, 1);
}

void Drop() {
    if (fdsock >= 0) SockClose(fdsock);
    fdsock = -1;
}

}  // namespace

long SetNetTimeout(long Ms) {
    long Previous = NetTimeout;
    NetTimeout = Ms;
    return Previous;
}

int OpenConnection(int Port, const char* Host) {
    if (Port == 0 || Host == nullptr || Host[0] == '\0') {
        ShowLine("Error en número de puerto o nombre de Host\n");
        return -13;
    }
    // A connection still open is replaced, not leaked.
    Drop();
    fdsock = SockStream(0);
    if (fdsock < 0) {
        fdsock = -1;
        ShowLine("Error abriendo el port %d en TCP\n", 0);
        return -12;
    }
    INADDR Address = 0;
    if (GetHostAddress(Host, &Address) < 0) {
        Drop();
        ShowLine("No se encontro el Host %s en el archivo hosts\n", Host);
        return -13;
    }
    uPORT RemotePort = static_cast<uPORT>(Port);
    ShowLine("Conectando a %s:%d\n", GetIPAsc(Address), RemotePort);
    if (SockConnect(fdsock, Address, RemotePort, NetTimeout) < 0) {
        Drop();
        ShowLine("Error conectando al servidor\n");
        return -14;
    }
    return 0;
}

int SendPrinterCommand(const char* Command, char* Answer, int SizeAnswer) {
    if (Command == nullptr || Answer == nullptr || SizeAnswer < 2) return -16;
    if (fdsock >= 0) DropStaleBytes();
    if (SockSend(fdsock, Command, static_cast<unsigned>(std::strlen(Command)), NetTimeout) < 0) {
        ShowLine("Error enviando el comando\n");
        return -15;
    }
    bool NoticeShown = false;
    for (;;) {
        int Rc = SockReceive(fdsock, Answer, static_cast<unsigned>(SizeAnswer - 1), NetTimeout);
        if (Rc == SOCK_ERR_TIMEOUT) {
            ShowLine("Error esperando la respuesta (Rc = %d), errno %d\n", Rc, errno);
            return -17;
        }
        if (Rc < 0) return -16;
        Answer[Rc] = '\0';
        // A message that begins as an answer does (a status word and a
        // separator) is the answer, whatever its fields hold: a header line
        // read back may well contain the letters DC2, and no notice ever
        // begins that way.
        if (!IsNotice(Answer) || BeginsAsAnswer(Answer)) break;
        // A notice that reached us joined to the answer in one receive: the
        // answer is what follows the notice words.
        size_t Prefix = NoticePrefix(Answer);
        if (Prefix > 0 && LooksLikeAnswer(Answer + Prefix) && !IsNotice(Answer + Prefix)) {
            for (size_t i = 0; i + 3 <= Prefix; i++)
                if (Answer[i] == 'D' && Answer[i + 1] == 'C')
                    ShowLine("DC%c ", Answer[i + 2]);
            NoticeShown = true;
            std::memmove(Answer, Answer + Prefix, std::strlen(Answer + Prefix) + 1);
            break;
        }
        ShowLine("%s ", Answer);
        NoticeShown = true;
        // A printer may stay busy for long: the technician can stop waiting.
        if (ESCPressed()) {
            ShowLine("\n");
            return NET_ABANDONED;
        }
    }
    if (NoticeShown) ShowLine("\n");
    return 0;
}

int CloseConnection() {
    if (fdsock < 0) return -1;
    int Rc = SockClose(fdsock);
    fdsock = -1;
    return Rc;
}
