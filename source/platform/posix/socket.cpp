// TCP sockets. Descriptors are non-blocking and every wait is a poll with a
// time-out; send() uses MSG_NOSIGNAL so a reset peer cannot kill the process.
#include "platform/socket.h"
#include "syserror_note.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#ifdef __linux__
#include <linux/sockios.h>
#endif
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "fdwait.h"

namespace platform {

using posix::NowMs;
using posix::WaitFor;

namespace {

const int WriteStallMs = 10000;

// Puts the descriptor in non-blocking mode while keeping its other status flags, and marks it
// close-on-exec so a spawned program does not inherit it. If F_GETFL fails, only the non-blocking
// step is skipped.
void NonBlocking(int Fd) {
    int flags = fcntl(Fd, F_GETFL, 0);
    if (flags >= 0) fcntl(Fd, F_SETFL, flags | O_NONBLOCK);
    fcntl(Fd, F_SETFD, FD_CLOEXEC);
}

// These errors mean the connection is over rather than a local failure. SocketReceiveNow and
// SocketSendNow turn them into PLATFORM_GONE, and WriteAll and ReadWithin are given this test to
// tell the two apart.
bool Gone(int Err) {
    return Err == ECONNRESET || Err == EPIPE || Err == ENOTCONN || Err == ECONNABORTED ||
           Err == ETIMEDOUT || Err == EHOSTUNREACH || Err == ENETUNREACH;
}

ssize_t RecvSome(int Fd, unsigned char* Buffer, size_t Max) { return recv(Fd, Buffer, Max, 0); }

ssize_t SendSome(int Fd, const unsigned char* Data, size_t Len) {
    return send(Fd, Data, Len, MSG_NOSIGNAL);
}

// Frames are small: each goes out at once.
void NoDelay(int Fd) {
    int one = 1;
    // A failure here is ignored; it only leaves small writes batched.
    setsockopt(Fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// The stream addresses of Host:Port (Family AF_INET, or AF_UNSPEC for IPv6
// too: "::1" connects), or nullptr when there are none.
struct addrinfo* Resolve(const char* Host, int Port, int Flags, int Family = AF_INET) {
    // Port as decimal text, the service form getaddrinfo takes; 16 bytes hold any int.
    char service[16];
    std::snprintf(service, sizeof service, "%d", Port);
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = Family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = Flags;
    struct addrinfo* found = nullptr;
    // The list it returns must be released with freeaddrinfo; both callers do so once they are
    // done with it.
    int rc = getaddrinfo(Host, service, &hints, &found);
    if (rc != 0) {
        // EAI_SYSTEM left its reason in errno.
        NoteNameFailure(rc == EAI_SYSTEM ? 0 : rc);
        return nullptr;
    }
    return found;
}

// One connect attempt to one resolved address.
int ConnectOne(const struct addrinfo* A, long long Deadline) {
    // Returns the connected descriptor, or a negative code with errno set to the reason. Each
    // failure branch closes the socket before it returns.
    int fd = socket(A->ai_family, A->ai_socktype, A->ai_protocol);
    if (fd < 0) return PLATFORM_ERROR;
    NonBlocking(fd);
    // A non-blocking connect normally answers EINPROGRESS. Any other error, such as an immediate
    // refusal, counts as refused, so SocketConnect goes on to the next address.
    if (connect(fd, A->ai_addr, A->ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            close(fd);
            return SOCKET_REFUSED;
        }
        // Writable means the handshake has finished, whether it worked or not. Deadline is shared
        // across all addresses, so a later try only gets the time that is left.
        int w = WaitFor(fd, POLLOUT, Deadline);
        if (w == 0) {
            close(fd);
            errno = ETIMEDOUT;
            return SOCKET_CONNECT_TIMEOUT;
        }
        int err = 0;
        socklen_t len = sizeof err;
        // SO_ERROR holds the handshake's result: 0 when connected, otherwise a reason such as
        // ECONNREFUSED.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            close(fd);
            // The connect's own reason, not the EINPROGRESS it began with.
            if (err != 0) errno = err;
            return SOCKET_REFUSED;
        }
    }
    NoDelay(fd);
    return fd;
}

}  // namespace

Handle SocketConnect(const char* Host, int Port, int TimeoutMs) {
    // An empty host or a port outside 1..65535 is reported as an unknown host.
    if (Host == nullptr || *Host == 0 || Port <= 0 || Port > 65535) return SOCKET_NO_HOST;
    struct addrinfo* found = Resolve(Host, Port, 0, AF_UNSPEC);
    if (found == nullptr) return SOCKET_NO_HOST;
    // A TimeoutMs of zero or less gives a deadline of now.
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    int result = SOCKET_REFUSED;
    for (struct addrinfo* a = found; a != nullptr; a = a->ai_next) {
        result = ConnectOne(a, deadline);
        if (result >= 0 || result == SOCKET_CONNECT_TIMEOUT) break;
    }
    freeaddrinfo(found);
    return result;
}

Handle SocketListen(const char* Addr, int Port) {
    if (Port < 0 || Port > 65535) return PLATFORM_ERROR;
    const char* host = (Addr == nullptr || *Addr == 0) ? "127.0.0.1" : Addr;
    struct addrinfo* found = Resolve(host, Port, AI_PASSIVE, std::strchr(host, ':') != nullptr ? AF_INET6 : AF_INET);
    if (found == nullptr) return PLATFORM_ERROR;
    int fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (fd < 0) {
        freeaddrinfo(found);
        return PLATFORM_ERROR;
    }
    int one = 1;  // a restarted server must not wait for old connections
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // A backlog of 8 queues about eight connections that are not yet accepted.
    bool ok = bind(fd, found->ai_addr, found->ai_addrlen) == 0 && listen(fd, 8) == 0;
    freeaddrinfo(found);
    if (!ok) {
        close(fd);
        return PLATFORM_ERROR;
    }
    // Being non-blocking, an accept after poll cannot hang when the waiting client has already
    // gone.
    NonBlocking(fd);
    return fd;
}

int SocketLocalPort(Handle Fd) {
    struct sockaddr_storage a;
    socklen_t len = sizeof a;
    if (getsockname(Fd, reinterpret_cast<struct sockaddr*>(&a), &len) != 0) return PLATFORM_ERROR;
    // The port sits in the same place in both families' addresses.
    return ntohs(reinterpret_cast<const struct sockaddr_in*>(&a)->sin_port);
}

namespace {

// address:port of a socket address, [address]:port for IPv6; "?" for others.
void NameOf(const struct sockaddr_storage& a, char* Text, size_t Size) {
    // INET6_ADDRSTRLEN bytes hold the text of either family.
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

// Waits up to TimeoutMs for a client and returns SOCKET_NOBODY if none comes in time. When Peer is
// given, it receives the client's address:port text.
Handle SocketAccept(Handle ListenFd, int TimeoutMs, char* Peer, size_t PeerSize) {
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        struct sockaddr_storage From;
        socklen_t FromLen = sizeof From;
        // Zeroed, so an address accept did not fill names as "?".
        std::memset(&From, 0, sizeof From);
        int w = WaitFor(ListenFd, POLLIN, deadline);
        if (w == 0) return SOCKET_NOBODY;
        if (w < 0) return PLATFORM_ERROR;
        int fd = accept(ListenFd, reinterpret_cast<struct sockaddr*>(&From), &FromLen);
        if (fd >= 0) {
            if (Peer != nullptr) NameOf(From, Peer, PeerSize);
            NonBlocking(fd);
            NoDelay(fd);
            return fd;
        }
        // A client that reset before it was accepted, or a wake-up with nothing to take, goes back
        // to waiting for the time left instead of failing the listener.
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) {
            if (NowMs() >= deadline) return SOCKET_NOBODY;
            continue;
        }
        return PLATFORM_ERROR;
    }
}

int SocketWrite(Handle Fd, const unsigned char* Data, size_t Len) {
    return posix::WriteAll(Fd, Data, Len, WriteStallMs, SendSome, Gone);
}

int SocketRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    return posix::ReadWithin(Fd, Buffer, Max, TimeoutMs, RecvSome, Gone);
}

void SocketClose(Handle Fd) {
    if (Fd >= 0) close(Fd);
}

// Fds and Ready must each hold Count entries. Returns how many sockets have something to report,
// or 0 after the time-out.
int SocketsReadable(const Handle* Fds, bool* Ready, int Count, int TimeoutMs) {
    std::vector<struct pollfd> Set(static_cast<size_t>(Count));
    for (int i = 0; i < Count; i++) Set[i] = {static_cast<int>(Fds[i]), POLLIN, 0};
    long long Deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    int n;
    for (;;) {
        // After EINTR, poll restarts with only the time left. Example: with TimeoutMs 500 and a
        // signal at 200 ms, the second poll waits about 300 ms.
        long long Left = Deadline - NowMs();
        n = poll(Set.data(), static_cast<nfds_t>(Count), static_cast<int>(Left > 0 ? Left : 0));
        if (n >= 0) break;
        if (errno != EINTR) return PLATFORM_ERROR;
    }
    // A hang-up or error counts as readable: the read then says what it is.
    for (int i = 0; i < Count; i++) Ready[i] = Set[i].revents != 0;
    return n;
}

namespace {

// After the peer's end, a receive says only "end", even once the peer has
// reset the connection; the reset shows as a hang-up of both directions.
bool ResetAfterEnd(Handle Fd) {
    // Events 0 still reports POLLHUP and POLLERR, since poll always reports those. The zero
    // time-out makes this a check rather than a wait.
    struct pollfd p = {static_cast<int>(Fd), 0, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR)) != 0;
}

}  // namespace

// Returns the bytes read, 0 when nothing is waiting, SOCKET_ENDED after an orderly close, and
// PLATFORM_GONE after a reset or a lost connection.
int SocketReceiveNow(Handle Fd, unsigned char* Buffer, size_t Max) {
    for (;;) {
        ssize_t n = recv(Fd, Buffer, Max, MSG_DONTWAIT);
        if (n > 0) return static_cast<int>(n);
        if (n == 0) return ResetAfterEnd(Fd) ? int(PLATFORM_GONE) : int(SOCKET_ENDED);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return Gone(errno) ? PLATFORM_GONE : PLATFORM_ERROR;
    }
}

int SocketSendNow(Handle Fd, const unsigned char* Data, size_t Len) {
    for (;;) {
        // May take fewer than Len bytes. A return of 0 means the send buffer is full, and the
        // caller keeps the rest.
        ssize_t n = send(Fd, Data, Len, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return static_cast<int>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return Gone(errno) ? PLATFORM_GONE : PLATFORM_ERROR;
    }
}

// Bytes still in the socket's send queue, where the platform has SIOCOUTQ; otherwise, or when the
// call fails, -1.
int SocketUnsent(Handle Fd) {
#ifdef SIOCOUTQ
    int n = 0;
    if (ioctl(Fd, SIOCOUTQ, &n) == 0) return n;
#else
    (void)Fd;
#endif
    return -1;
}

void SocketPeerName(Handle Fd, char* Text, size_t Size) {
    struct sockaddr_storage a;
    socklen_t Len = sizeof a;
    // A socket with no peer, such as one never connected, is named "?".
    if (getpeername(Fd, reinterpret_cast<struct sockaddr*>(&a), &Len) != 0) {
        std::snprintf(Text, Size, "?");
        return;
    }
    NameOf(a, Text, Size);
}

// Two connected local stream sockets, both non-blocking and close-on-exec, so either end can be
// polled and read like a TCP connection.
int SocketPair(Handle Fds[2]) {
    int Pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, Pair) != 0) return PLATFORM_ERROR;
    Fds[0] = Pair[0];
    Fds[1] = Pair[1];
    NonBlocking(Fds[0]);
    NonBlocking(Fds[1]);
    return 0;
}

}  // namespace platform
