// The print-server client's socket layer over Winsock.
#include "platform/netsocket.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <mstcpip.h>

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "winsock.h"

// Set by the first InitWinSock call; later calls return 0 without starting Winsock again.
int SocketInicializado = 0;

namespace {

SOCKET Sock(uSOCKET S) { return static_cast<SOCKET>(S); }

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

}  // namespace

int InitWinSock() {
    if (SocketInicializado) return 0;
    SocketInicializado = 1;
    return platform::win32::StartWinsock() ? 0 : SOCK_ERR_STARTUP;
}

// Answers the socket as an int, -1 when creating or binding fails, or SOCK_ERR_STARTUP.
// TCP_NODELAY sends small writes at once. SO_LINGER of 10 makes closesocket wait up to 10 seconds
// for unsent data. Failures to set either option are ignored.
int SockStream(uPORT LocalPort) {
    if (InitWinSock() < 0 || !platform::win32::StartWinsock()) return SOCK_ERR_STARTUP;
    // A program the bench starts (awk) must not inherit the connection.
    SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                          WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET) {
        std::printf("socket error = %d, errno %d\n", -1, WSAGetLastError());
        std::fflush(stdout);
        return -1;
    }
    BOOL one = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    struct linger l;
    l.l_onoff = 1;
    l.l_linger = 10;
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&l), sizeof l);

    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(LocalPort);
    int rc = bind(s, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
    if (rc != 0) {
        std::printf("bind error = %d, errno %d\n", rc, WSAGetLastError());
        std::fflush(stdout);
        closesocket(s);
        return -1;
    }
    return static_cast<int>(s);
}

// Mode 1 waits until the socket is writable or in error, as a connect finishes. Mode 2 waits until
// it is readable: data or a connection to accept. Mode 3 waits for the exception set alone. A
// Timeout of 0 waits without limit, and -1 answers 1 without waiting. A Timeout of 2500 becomes 2
// s and 500000 µs. Answers 0 when ready, SOCK_ERR_TIMEOUT or SOCK_ERR_WAIT.
int DoTimeout(uSOCKET S, TCP_TIMEOUT Timeout, int Mode) {
    if (Timeout == -1) return 1;
    if (Mode < 1 || Mode > 3 || Timeout < -1) return SOCK_ERR_WAIT;
    // select() and not WSAPoll: a refused connection shows only in the
    // exception set on older Windows.
    long long deadline = NowMs() + Timeout;
    fd_set set, errors;
    FD_ZERO(&set);
    FD_ZERO(&errors);
    FD_SET(Sock(S), &set);
    if (Mode == 1) FD_SET(Sock(S), &errors);
    struct timeval tv;
    struct timeval* wait = nullptr;
    if (Timeout != 0) {
        long long left = deadline - NowMs();
        if (left < 0) left = 0;
        tv.tv_sec = static_cast<long>(left / 1000);
        tv.tv_usec = static_cast<long>((left % 1000) * 1000);
        wait = &tv;
    }
    // Winsock ignores select's first argument.
    int n = Mode == 1   ? select(0, nullptr, &set, &errors, wait)
            : Mode == 2 ? select(0, &set, nullptr, nullptr, wait)
                        : select(0, nullptr, nullptr, &set, wait);
    if (n == 0) return SOCK_ERR_TIMEOUT;
    if (n < 0) return SOCK_ERR_WAIT;
    return 0;
}

void SetBlockingMode(uSOCKET S, int Blocking) {
    u_long on = Blocking ? 0 : 1;
    ioctlsocket(Sock(S), FIONBIO, &on);
}

// The connect is non-blocking so that Timeout bounds it. WSAEWOULDBLOCK means it is still in
// progress. Once the wait ends, SO_ERROR tells whether it succeeded or was refused. Blocking mode
// is set back only on success.
int SockConnect(uSOCKET S, INADDR RemoteAddr, uPORT RemotePort, TCP_TIMEOUT Timeout) {
    SetBlockingMode(S, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(static_cast<u_long>(RemoteAddr));
    a.sin_port = htons(RemotePort);
    if (connect(Sock(S), reinterpret_cast<struct sockaddr*>(&a), sizeof a) != 0) {
        if (WSAGetLastError() != WSAEWOULDBLOCK) return SOCK_ERR_CONNECT;
        if (DoTimeout(S, Timeout, 1) != 0) return SOCK_ERR_TIMEOUT;
        int err = 0;
        int len = sizeof err;
        if (getsockopt(Sock(S), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0)
            return SOCK_ERR_CONNECT;
        if (err != 0) {
            std::printf("Socket Error %d\n", err);
            std::fflush(stdout);
            return SOCK_ERR_CONNECT;
        }
    }
    SetBlockingMode(S, 1);
    return 0;
}

// A single send, which may take fewer than BufLen bytes. Answers the count or -1.
int SockSend(uSOCKET S, const void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    if (DoTimeout(S, Timeout, 1) < 0) return SOCK_ERR_TIMEOUT;
    int n = send(Sock(S), static_cast<const char*>(Buf), static_cast<int>(BufLen), 0);
    return n < 0 ? -1 : n;
}

// A peer that closed (recv gives 0) and a receive error both answer SOCK_ERR_CONNECT, so any
// positive answer is a byte count.
int SockReceive(uSOCKET S, void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    if (DoTimeout(S, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    int n = recv(Sock(S), static_cast<char*>(Buf), static_cast<int>(BufLen), 0);
    return n > 0 ? n : SOCK_ERR_CONNECT;
}

int SockClose(uSOCKET s) { return closesocket(Sock(s)); }

char* GetIPAsc(INADDR address) {
    static char Text[16];
    std::snprintf(Text, sizeof Text, "%lu.%lu.%lu.%lu", (address >> 24) & 0xFF,
                  (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
    return Text;
}

int GetError() { return WSAGetLastError(); }

// Queue of at most 5 pending connections.
int SockListen(uSOCKET s) { return listen(Sock(s), 5); }

// As in SockStream, the accepted socket is kept from programs the bench starts. The peer's address
// and port are given in host order.
int SockAccept(uSOCKET StreamSock, INADDR* RemoteAddr, uPORT* RemotePort, TCP_TIMEOUT Timeout) {
    if (DoTimeout(StreamSock, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    int len = sizeof a;
    SOCKET s = accept(Sock(StreamSock), reinterpret_cast<struct sockaddr*>(&a), &len);
    if (s == INVALID_SOCKET) return -1;
    SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    if (RemoteAddr) *RemoteAddr = ntohl(a.sin_addr.s_addr);
    if (RemotePort) *RemotePort = ntohs(a.sin_port);
    return static_cast<int>(s);
}

// Resolves IPv4 names only and keeps the first address found, in host order. Answers -1 on an
// empty name, a Winsock start failure or a failed lookup.
int GetHostAddress(const char* Host, INADDR* Address) {
    if (Host == nullptr || *Host == 0) return -1;
    if (!platform::win32::StartWinsock()) return -1;
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(Host, nullptr, &hints, &found) != 0 || found == nullptr) return -1;
    const struct sockaddr_in* a = reinterpret_cast<const struct sockaddr_in*>(found->ai_addr);
    *Address = ntohl(a->sin_addr.s_addr);
    freeaddrinfo(found);
    return 0;
}

// IdleSeconds 60 gives a first probe after 60000 ms of silence, then a probe every 10 s. A failure
// of WSAIoctl is ignored.
void SockKeepAlive(uSOCKET s, int IdleSeconds) {
    // Idle time and probe interval in milliseconds; Windows sends ten probes.
    struct tcp_keepalive k;
    k.onoff = 1;
    k.keepalivetime = static_cast<ULONG>(IdleSeconds) * 1000;
    k.keepaliveinterval = 10000;
    DWORD returned = 0;
    WSAIoctl(Sock(s), SIO_KEEPALIVE_VALS, &k, sizeof k, nullptr, 0, &returned, nullptr, nullptr);
}
