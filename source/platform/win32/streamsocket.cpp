// The plain calls of a stream socket over Winsock; the handle is the
// SOCKET itself.
#include "platform/streamsocket.h"

#include <winsock2.h>
#include <ws2tcpip.h>
#include <mstcpip.h>

#include <cstring>

#include "winsock.h"

namespace platform {

namespace {

SOCKET Sock(Handle S) { return static_cast<SOCKET>(S); }

// Builds an IPv4 address from host-order values, converting both to network order; the struct is
// zeroed first so its padding bytes are zero. Port 80 is stored as htons(80).
struct sockaddr_in IPv4(unsigned long Address, unsigned short Port) {
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(static_cast<u_long>(Address));
    a.sin_port = htons(Port);
    return a;
}

}  // namespace

bool StartSockets() { return win32::StartWinsock(); }

int SocketLastError() { return WSAGetLastError(); }

// Returns -1 when no socket can be made. The socket is overlapped and not inherited by child
// processes, Nagle's delay is turned off, and linger is on. With LingerSeconds 0, closing resets
// the connection instead of waiting for unsent data.
Handle StreamCreate(int LingerSeconds) {
    SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                          WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s == INVALID_SOCKET) return -1;
    BOOL one = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
    // No SO_REUSEADDR: on Windows it lets another program take a port in use.
    struct linger l;
    l.l_onoff = 1;
    l.l_linger = static_cast<u_short>(LingerSeconds);
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&l), sizeof l);
    return static_cast<Handle>(s);
}

int StreamBind(Handle S, unsigned short Port) {
    struct sockaddr_in a = IPv4(INADDR_ANY, Port);
    return bind(Sock(S), reinterpret_cast<struct sockaddr*>(&a), sizeof a);
}

int StreamWait(Handle S, int Mode, long TimeoutMs) {
    // Returns 1 when ready, 0 on timeout and PLATFORM_ERROR on a bad mode, a negative timeout or a
    // select failure. The range check needs the mode constants to run from STREAM_WRITABLE to
    // STREAM_EXCEPTION.
    if (Mode < STREAM_WRITABLE || Mode > STREAM_EXCEPTION || TimeoutMs < 0) return PLATFORM_ERROR;
    // select() and not WSAPoll: a refused connection shows only in the
    // exception set on older Windows.
    fd_set set, errors;
    FD_ZERO(&set);
    FD_ZERO(&errors);
    FD_SET(Sock(S), &set);
    // A connect that fails lands in the exception set, so watching it too wakes a writable wait on
    // failure as well as on success.
    if (Mode == STREAM_WRITABLE) FD_SET(Sock(S), &errors);
    struct timeval tv;
    struct timeval* wait = nullptr;
    // A TimeoutMs of 0 leaves wait null, so select blocks with no limit. A TimeoutMs of 2500
    // becomes 2 s and 500000 µs.
    if (TimeoutMs != 0) {
        tv.tv_sec = TimeoutMs / 1000;
        tv.tv_usec = (TimeoutMs % 1000) * 1000;
        wait = &tv;
    }
    int n = Mode == STREAM_WRITABLE   ? select(0, nullptr, &set, &errors, wait)
            : Mode == STREAM_READABLE ? select(0, &set, nullptr, nullptr, wait)
                                      : select(0, nullptr, nullptr, &set, wait);
    if (n == 0) return 0;
    // In writable mode, 1 can mean the connect failed, so the caller must read StreamPendingError
    // to tell success from failure.
    return n < 0 ? PLATFORM_ERROR : 1;
}

void StreamSetBlocking(Handle S, bool Blocking) {
    u_long on = Blocking ? 0 : 1;
    ioctlsocket(Sock(S), FIONBIO, &on);
}

// Returns 0 when connected at once, 1 when a non-blocking connect is still under way, and
// PLATFORM_ERROR otherwise.
int StreamConnectStart(Handle S, unsigned long Address, unsigned short Port) {
    struct sockaddr_in a = IPv4(Address, Port);
    if (connect(Sock(S), reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0) return 0;
    return WSAGetLastError() == WSAEWOULDBLOCK ? 1 : PLATFORM_ERROR;
}

// Stores the socket's pending error code in *Error, 0 if there is none. The return value says only
// whether it could be read.
int StreamPendingError(Handle S, int* Error) {
    int len = sizeof *Error;
    return getsockopt(Sock(S), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(Error), &len) == 0
               ? 0
               : PLATFORM_ERROR;
}

// Makes one send call, which may take fewer than Len bytes; the caller loops for the rest.
int StreamSendOnce(Handle S, const void* Data, size_t Len) {
    int n = send(Sock(S), static_cast<const char*>(Data), static_cast<int>(Len), 0);
    return n < 0 ? -1 : n;
}

int StreamReceiveOnce(Handle S, void* Buffer, size_t Max) {
    // A result of 0 means the peer closed the connection.
    int n = recv(Sock(S), static_cast<char*>(Buffer), static_cast<int>(Max), 0);
    return n < 0 ? -1 : n;
}

int StreamClose(Handle S) { return closesocket(Sock(S)); }

int StreamListen(Handle S, int Backlog) { return listen(Sock(S), Backlog); }

Handle StreamAccept(Handle S, unsigned long* Address, unsigned short* Port) {
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    int len = sizeof a;
    SOCKET c = accept(Sock(S), reinterpret_cast<struct sockaddr*>(&a), &len);
    if (c == INVALID_SOCKET) return -1;
    // Matches StreamCreate's no-inherit flag for accepted sockets.
    SetHandleInformation(reinterpret_cast<HANDLE>(c), HANDLE_FLAG_INHERIT, 0);
    if (Address) *Address = ntohl(a.sin_addr.s_addr);
    if (Port) *Port = ntohs(a.sin_port);
    return static_cast<Handle>(c);
}

void StreamKeepAlive(Handle S, int IdleSeconds) {
    // Idle time and probe interval in milliseconds; Windows sends ten probes.
    struct tcp_keepalive k;
    k.onoff = 1;
    // IdleSeconds 60 gives 60000 ms before the first probe, then one probe every 10 s.
    k.keepalivetime = static_cast<ULONG>(IdleSeconds) * 1000;
    k.keepaliveinterval = 10000;
    DWORD returned = 0;
    WSAIoctl(Sock(S), SIO_KEEPALIVE_VALS, &k, sizeof k, nullptr, 0, &returned, nullptr, nullptr);
}

void StreamQuickAck(Handle) {}

int ResolveIPv4(const char* Host, unsigned long* Address) {
    // getaddrinfo needs Winsock started even before any socket exists.
    if (!win32::StartWinsock()) return -1;
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(Host, nullptr, &hints, &found) != 0 || found == nullptr) return -1;
    // Only the first address found is used.
    const struct sockaddr_in* a = reinterpret_cast<const struct sockaddr_in*>(found->ai_addr);
    *Address = ntohl(a->sin_addr.s_addr);
    freeaddrinfo(found);
    return 0;
}

}  // namespace platform
