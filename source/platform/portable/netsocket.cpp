// The print-server client's socket layer, written once over the platform's
// stream socket calls: the waits, the connection with a time-out and the
// layer's own result codes and messages are the same on every system.
#include "platform/netsocket.h"

#include <cstdio>
#include <string>

#include "platform/errors.h"
#include "platform/streamsocket.h"
#include "platform/terminal.h"

int SocketInicializado = 0;

namespace {

// The layer's socket numbers are the platform's handles; an all-ones value
// is the invalid one (-1), not a large handle.
platform::Handle Sock(uSOCKET S) { return static_cast<platform::Handle>(static_cast<int>(S)); }

// The layer's three messages, with the system's words for Code, which may
// be in the user's language: written at once as the terminal writes text,
// so that their accents show in a console of any code page.
void ShowWithWords(const char* Text, int Code) {
    std::string Line = std::string(Text) + " (" + platform::SystemErrorWords(Code) + ")\n";
    platform::TerminalWrite(Line.data(), Line.size(), false);
}

}  // namespace

int InitWinSock() {
    if (SocketInicializado) return 0;
    SocketInicializado = 1;
    return platform::StartSockets() ? 0 : SOCK_ERR_STARTUP;
}

int SockStream(uPORT LocalPort) {
    // A failed start-up is tried once; later sockets then fail on their own.
    if (InitWinSock() < 0 || !platform::StartSockets()) return SOCK_ERR_STARTUP;
    platform::Handle s = platform::StreamCreate(10);
    if (s < 0) {
        int err = platform::SocketLastError();
        ShowWithWords(("socket error = -1, errno " + std::to_string(err)).c_str(), err);
        return -1;
    }
    int rc = platform::StreamBind(s, LocalPort);
    if (rc != 0) {
        int err = platform::SocketLastError();
        ShowWithWords(("bind error = " + std::to_string(rc) + ", errno " + std::to_string(err)).c_str(),
                      err);
        platform::StreamClose(s);
        return -1;
    }
    return static_cast<int>(s);
}

int DoTimeout(uSOCKET S, TCP_TIMEOUT Timeout, int Mode) {
    if (Timeout == -1) return 1;
    // Nothing to wait for: with no limit the wait would never end.
    if (Mode < 1 || Mode > 3 || Timeout < -1) return SOCK_ERR_WAIT;
    int n = platform::StreamWait(Sock(S), Mode, Timeout);
    return n == 1 ? 0 : n == 0 ? SOCK_ERR_TIMEOUT : SOCK_ERR_WAIT;
}

void SetBlockingMode(uSOCKET Sock, int Blocking) {
    platform::StreamSetBlocking(static_cast<platform::Handle>(static_cast<int>(Sock)), Blocking != 0);
}

int SockConnect(uSOCKET S, INADDR RemoteAddr, uPORT RemotePort, TCP_TIMEOUT Timeout) {
    SetBlockingMode(S, 0);
    int started = platform::StreamConnectStart(Sock(S), RemoteAddr, RemotePort);
    if (started < 0) return SOCK_ERR_CONNECT;
    if (started == 1) {
        if (DoTimeout(S, Timeout, 1) != 0) return SOCK_ERR_TIMEOUT;
        int err = 0;
        if (platform::StreamPendingError(Sock(S), &err) != 0) return SOCK_ERR_CONNECT;
        if (err != 0) {
            ShowWithWords(("Socket Error " + std::to_string(err)).c_str(), err);
            return SOCK_ERR_CONNECT;
        }
    }
    SetBlockingMode(S, 1);
    return 0;
}

int SockSend(uSOCKET S, const void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    if (DoTimeout(S, Timeout, 1) < 0) return SOCK_ERR_TIMEOUT;
    return platform::StreamSendOnce(Sock(S), Buf, BufLen);
}

int SockReceive(uSOCKET S, void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    if (DoTimeout(S, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    int n = platform::StreamReceiveOnce(Sock(S), Buf, BufLen);
    return n > 0 ? n : SOCK_ERR_CONNECT;
}

int SockClose(uSOCKET s) { return platform::StreamClose(Sock(s)); }

char* GetIPAsc(INADDR address) {
    static char Text[16];
    std::snprintf(Text, sizeof Text, "%lu.%lu.%lu.%lu", (address >> 24) & 0xFF,
                  (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
    return Text;
}

int GetError() { return platform::SocketLastError(); }

int SockListen(uSOCKET s) { return platform::StreamListen(Sock(s), 5); }

int SockAccept(uSOCKET StreamSock, INADDR* RemoteAddr, uPORT* RemotePort, TCP_TIMEOUT Timeout) {
    if (DoTimeout(StreamSock, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    unsigned long Address = 0;
    unsigned short Port = 0;
    platform::Handle s = platform::StreamAccept(Sock(StreamSock), &Address, &Port);
    if (s < 0) return -1;
    if (RemoteAddr) *RemoteAddr = Address;
    if (RemotePort) *RemotePort = Port;
    return static_cast<int>(s);
}

int GetHostAddress(const char* Host, INADDR* Address) {
    if (Host == nullptr || *Host == 0) return -1;
    unsigned long Found = 0;
    if (platform::ResolveIPv4(Host, &Found) != 0) return -1;
    *Address = Found;
    return 0;
}
