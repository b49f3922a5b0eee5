// TCP sockets over Winsock. Sockets are non-blocking and every wait is a
// WSAPoll with a time-out. The handle is the SOCKET itself.
#include "platform/socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "winsock.h"

namespace platform {

namespace {

const int WriteStallMs = 10000;

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

SOCKET S(Handle Fd) { return static_cast<SOCKET>(Fd); }

void NonBlocking(SOCKET s) {
    u_long on = 1;
    ioctlsocket(s, FIONBIO, &on);
}

bool Gone(int Err) {
    return Err == WSAECONNRESET || Err == WSAECONNABORTED || Err == WSAENOTCONN ||
           Err == WSAESHUTDOWN || Err == WSAETIMEDOUT || Err == WSAEHOSTUNREACH ||
           Err == WSAENETUNREACH || Err == WSAENETRESET;
}

void NoDelay(SOCKET s) {
    BOOL one = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one);
}

// A new socket that a program the bench starts (awk) does not inherit.
SOCKET NewSocket(int Family, int Type, int Protocol) {
    return WSASocketW(Family, Type, Protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

// Waits for Events until the deadline: 1 ready, 0 time-out, PLATFORM_GONE
// on hang-up without the event, PLATFORM_ERROR.
int WaitFor(SOCKET s, short Events, long long Deadline) {
    long long left = Deadline - NowMs();
    WSAPOLLFD p = {s, Events, 0};
    int n = WSAPoll(&p, 1, static_cast<int>(left > 0 ? left : 0));
    if (n < 0) return PLATFORM_ERROR;
    if (n == 0) return 0;
    if (p.revents & POLLNVAL) return PLATFORM_ERROR;
    if (p.revents & Events) return 1;
    if (p.revents & (POLLHUP | POLLERR)) return PLATFORM_GONE;
    return 1;
}

// The stream addresses of Host:Port (Family AF_INET, or AF_UNSPEC for IPv6
// too), or nullptr with the resolver's code as the last error.
struct addrinfo* Resolve(const char* Host, int Port, int Flags, int Family = AF_INET) {
    char service[16];
    std::snprintf(service, sizeof service, "%d", Port);
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = Family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = Flags;
    struct addrinfo* found = nullptr;
    int rc = getaddrinfo(Host, service, &hints, &found);
    if (rc != 0) {
        WSASetLastError(rc);
        return nullptr;
    }
    return found;
}

// A refused connection shows in select()'s exception set; WSAPoll on older
// Windows never reports it, so the connect wait uses select.
int WaitConnected(SOCKET s, long long Deadline) {
    long long left = Deadline - NowMs();
    if (left < 0) left = 0;
    fd_set w, e;
    FD_ZERO(&w);
    FD_ZERO(&e);
    FD_SET(s, &w);
    FD_SET(s, &e);
    struct timeval tv = {static_cast<long>(left / 1000), static_cast<long>((left % 1000) * 1000)};
    int n = select(0, nullptr, &w, &e, &tv);
    if (n == 0) {
        WSASetLastError(WSAETIMEDOUT);
        return SOCKET_CONNECT_TIMEOUT;
    }
    if (n < 0) return SOCKET_REFUSED;
    // The connect's own reason (WSAECONNREFUSED...), not the WSAEWOULDBLOCK
    // it began with.
    int err = 0;
    int len = sizeof err;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0) return SOCKET_REFUSED;
    if (err != 0 || FD_ISSET(s, &e)) {
        WSASetLastError(err != 0 ? err : WSAECONNREFUSED);
        return SOCKET_REFUSED;
    }
    return 0;
}

Handle ConnectOne(const struct addrinfo* A, long long Deadline) {
    SOCKET s = NewSocket(A->ai_family, A->ai_socktype, A->ai_protocol);
    if (s == INVALID_SOCKET) return PLATFORM_ERROR;
    NonBlocking(s);
    if (connect(s, A->ai_addr, static_cast<int>(A->ai_addrlen)) != 0) {
        int rc = WSAGetLastError() == WSAEWOULDBLOCK ? WaitConnected(s, Deadline) : SOCKET_REFUSED;
        if (rc != 0) {
            closesocket(s);
            return rc;
        }
    }
    NoDelay(s);
    return static_cast<Handle>(s);
}

// One receive or send: the count, or -1 with the Winsock error in *Err.
int RecvSome(SOCKET s, unsigned char* Buffer, size_t Max, int* Err) {
    int n = recv(s, reinterpret_cast<char*>(Buffer), static_cast<int>(Max), 0);
    if (n < 0) *Err = WSAGetLastError();
    return n;
}

int SendSome(SOCKET s, const unsigned char* Data, size_t Len, int* Err) {
    int n = send(s, reinterpret_cast<const char*>(Data), static_cast<int>(Len), 0);
    if (n < 0) *Err = WSAGetLastError();
    return n;
}

int Ended() {
    WSASetLastError(0);
    SetLastError(0);
    return PLATFORM_GONE;
}

}  // namespace

Handle SocketConnect(const char* Host, int Port, int TimeoutMs) {
    if (Host == nullptr || *Host == 0 || Port <= 0 || Port > 65535) return SOCKET_NO_HOST;
    if (!win32::StartWinsock()) return PLATFORM_ERROR;
    struct addrinfo* found = Resolve(Host, Port, 0, AF_UNSPEC);
    if (found == nullptr) return SOCKET_NO_HOST;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    Handle result = SOCKET_REFUSED;
    for (struct addrinfo* a = found; a != nullptr; a = a->ai_next) {
        result = ConnectOne(a, deadline);
        if (result >= 0 || result == SOCKET_CONNECT_TIMEOUT) break;
    }
    freeaddrinfo(found);
    return result;
}

Handle SocketListen(const char* Addr, int Port) {
    if (Port < 0 || Port > 65535) return PLATFORM_ERROR;
    if (!win32::StartWinsock()) return PLATFORM_ERROR;
    const char* host = (Addr == nullptr || *Addr == 0) ? "127.0.0.1" : Addr;
    struct addrinfo* found = Resolve(host, Port, AI_PASSIVE, std::strchr(host, ':') != nullptr ? AF_INET6 : AF_INET);
    if (found == nullptr) return PLATFORM_ERROR;
    SOCKET s = NewSocket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (s == INVALID_SOCKET) {
        freeaddrinfo(found);
        return PLATFORM_ERROR;
    }
    // Windows' SO_REUSEADDR would let a second server steal the port; its
    // listening sockets rebind after a restart without it.
    BOOL one = TRUE;
    setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&one), sizeof one);
    bool ok = bind(s, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0 && listen(s, 8) == 0;
    freeaddrinfo(found);
    if (!ok) {
        closesocket(s);
        return PLATFORM_ERROR;
    }
    NonBlocking(s);
    return static_cast<Handle>(s);
}

int SocketLocalPort(Handle Fd) {
    struct sockaddr_storage a;
    int len = sizeof a;
    if (getsockname(S(Fd), reinterpret_cast<struct sockaddr*>(&a), &len) != 0) return PLATFORM_ERROR;
    // The port sits in the same place in both families' addresses.
    return ntohs(reinterpret_cast<const struct sockaddr_in*>(&a)->sin_port);
}

namespace {

// address:port of a socket address, [address]:port for IPv6; "?" for others.
void NameOf(const struct sockaddr_storage& a, char* Text, size_t Size) {
    char Address[INET6_ADDRSTRLEN];
    if (a.ss_family == AF_INET) {
        const struct sockaddr_in* v4 = reinterpret_cast<const struct sockaddr_in*>(&a);
        if (inet_ntop(AF_INET, const_cast<struct in_addr*>(&v4->sin_addr), Address, sizeof Address) != nullptr) {
            std::snprintf(Text, Size, "%s:%u", Address, static_cast<unsigned>(ntohs(v4->sin_port)));
            return;
        }
    } else if (a.ss_family == AF_INET6) {
        const struct sockaddr_in6* v6 = reinterpret_cast<const struct sockaddr_in6*>(&a);
        if (inet_ntop(AF_INET6, const_cast<struct in6_addr*>(&v6->sin6_addr), Address, sizeof Address) != nullptr) {
            // An IPv4 client of a dual-stack listener is named as IPv4.
            const char* Plain = std::strncmp(Address, "::ffff:", 7) == 0 && std::strchr(Address, '.') ? Address + 7 : nullptr;
            if (Plain != nullptr)
                std::snprintf(Text, Size, "%s:%u", Plain, static_cast<unsigned>(ntohs(v6->sin6_port)));
            else
                std::snprintf(Text, Size, "[%s]:%u", Address, static_cast<unsigned>(ntohs(v6->sin6_port)));
            return;
        }
    }
    std::snprintf(Text, Size, "?");
}

}  // namespace

Handle SocketAccept(Handle ListenFd, int TimeoutMs, char* Peer, size_t PeerSize) {
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        struct sockaddr_storage From;
        int FromLen = sizeof From;
        std::memset(&From, 0, sizeof From);
        int w = WaitFor(S(ListenFd), POLLRDNORM, deadline);
        if (w == 0) return SOCKET_NOBODY;
        if (w < 0) return PLATFORM_ERROR;
        SOCKET c = accept(S(ListenFd), reinterpret_cast<struct sockaddr*>(&From), &FromLen);
        if (c != INVALID_SOCKET) {
            if (Peer != nullptr) NameOf(From, Peer, PeerSize);
            // The accepted socket takes the listener's flags, inheritance too.
            SetHandleInformation(reinterpret_cast<HANDLE>(c), HANDLE_FLAG_INHERIT, 0);
            NonBlocking(c);
            NoDelay(c);
            return static_cast<Handle>(c);
        }
        int err = WSAGetLastError();
        if (err == WSAEWOULDBLOCK || err == WSAECONNRESET || err == WSAEINTR) {
            if (NowMs() >= deadline) return SOCKET_NOBODY;
            continue;
        }
        return PLATFORM_ERROR;
    }
}

namespace {

// A peer that closed its end: the first send to it would still succeed
// (only the reset it brings fails the next one), so a write looks first.
bool PeerClosed(SOCKET s) {
    WSAPOLLFD p = {s, POLLRDNORM, 0};
    return WSAPoll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
}

}  // namespace

int SocketWrite(Handle Fd, const unsigned char* Data, size_t Len) {
    if (PeerClosed(S(Fd))) return PLATFORM_GONE;
    size_t done = 0;
    while (done < Len) {
        int err = 0;
        int n = SendSome(S(Fd), Data + done, Len - done, &err);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && err == WSAEWOULDBLOCK) {
            int w = WaitFor(S(Fd), POLLWRNORM, NowMs() + WriteStallMs);
            if (w == 1) continue;
            return w == 0 ? PLATFORM_ERROR : w;
        }
        if (n < 0 && Gone(err)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
    return 0;
}

int SocketRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    if (Max == 0) return PLATFORM_ERROR;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        int w = WaitFor(S(Fd), POLLRDNORM, deadline);
        // A hang-up may still leave bytes to read; the read tells.
        if (w == 0 || w == PLATFORM_ERROR) return w;
        int err = 0;
        int n = RecvSome(S(Fd), Buffer, Max, &err);
        if (n > 0) return n;
        // The far end's close is no failure of the system: no error is left
        // from an earlier call to be read as its reason.
        if (n == 0) return Ended();
        if (err == WSAEWOULDBLOCK) {
            if (w == PLATFORM_GONE) return Ended();
            if (NowMs() >= deadline) return PLATFORM_TIMEOUT;
            continue;
        }
        return Gone(err) ? PLATFORM_GONE : PLATFORM_ERROR;
    }
}

void SocketClose(Handle Fd) {
    if (Fd >= 0) closesocket(S(Fd));
}

int SocketsReadable(const Handle* Fds, bool* Ready, int Count, int TimeoutMs) {
    if (Count <= 0) {
        platform::SleepMillisecs(TimeoutMs > 0 ? static_cast<unsigned long>(TimeoutMs) : 0);
        return 0;
    }
    std::vector<WSAPOLLFD> Set(static_cast<size_t>(Count));
    for (int i = 0; i < Count; i++) Set[i] = {S(Fds[i]), POLLRDNORM, 0};
    int n = WSAPoll(Set.data(), static_cast<ULONG>(Count), TimeoutMs > 0 ? TimeoutMs : 0);
    if (n < 0) return PLATFORM_ERROR;
    // A hang-up or error counts as readable: the read then says what it is.
    for (int i = 0; i < Count; i++) Ready[i] = Set[i].revents != 0;
    return n;
}

namespace {

// After the peer's end, a receive says only "end"; a reset that came since
// is left as the socket's pending error.
bool ResetAfterEnd(SOCKET s) {
    int err = 0;
    int len = sizeof err;
    return getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) == 0 && err != 0;
}

}  // namespace

int SocketReceiveNow(Handle Fd, unsigned char* Buffer, size_t Max) {
    int err = 0;
    int n = RecvSome(S(Fd), Buffer, Max, &err);
    if (n > 0) return n;
    if (n == 0) return ResetAfterEnd(S(Fd)) ? int(PLATFORM_GONE) : int(SOCKET_ENDED);
    if (err == WSAEWOULDBLOCK) return 0;
    return Gone(err) ? PLATFORM_GONE : PLATFORM_ERROR;
}

int SocketSendNow(Handle Fd, const unsigned char* Data, size_t Len) {
    int err = 0;
    int n = SendSome(S(Fd), Data, Len, &err);
    if (n >= 0) return n;
    if (err == WSAEWOULDBLOCK) return 0;
    return Gone(err) ? PLATFORM_GONE : PLATFORM_ERROR;
}

// Winsock does not tell what the peer has not taken; a peer that does not
// read is found when the send buffer is full.
int SocketUnsent(Handle) { return -1; }

void SocketPeerName(Handle Fd, char* Text, size_t Size) {
    struct sockaddr_storage a;
    int Len = sizeof a;
    if (getpeername(S(Fd), reinterpret_cast<struct sockaddr*>(&a), &Len) != 0) {
        std::snprintf(Text, Size, "?");
        return;
    }
    NameOf(a, Text, Size);
}

// Windows has no socketpair(): a loopback connection to a listener of our
// own, which is closed again at once.
int SocketPair(Handle Fds[2]) {
    Handle ls = SocketListen(nullptr, 0);
    if (ls < 0) return PLATFORM_ERROR;
    Handle a = SocketConnect("127.0.0.1", SocketLocalPort(ls), 5000);
    Handle b = a >= 0 ? SocketAccept(ls, 5000) : Handle(PLATFORM_ERROR);
    SocketClose(ls);
    if (a < 0 || b < 0) {
        if (a >= 0) SocketClose(a);
        return PLATFORM_ERROR;
    }
    NonBlocking(S(a));
    Fds[0] = a;
    Fds[1] = b;
    return 0;
}

}  // namespace platform
