// The plain calls of a stream socket over POSIX sockets. Waits use poll()
// rather than select(): a descriptor number above FD_SETSIZE must not write
// past an fd_set, and an interrupting signal (a window resize) must not cut
// a wait short.
#include "platform/streamsocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fdwait.h"

namespace platform {

namespace {

// Builds an IPv4 address from a host-order Address and Port, converting both to network order.
// Zeroing first clears sin_zero.
struct sockaddr_in IPv4(unsigned long Address, unsigned short Port) {
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(static_cast<uint32_t>(Address));
    a.sin_port = htons(Port);
    return a;
}

}  // namespace

// POSIX sockets need no start-up.
bool StartSockets() { return true; }

// The errno of the last failing call, so read it before another call can change it.
int SocketLastError() { return errno; }

// An IPv4 stream socket with Nagle off and address reuse on, or -1. With linger on, close waits up
// to LingerSeconds for unsent data; with 0, it drops the connection with a reset instead.
Handle StreamCreate(int LingerSeconds) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return -1;
    fcntl(s, F_SETFD, FD_CLOEXEC);
    int one = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    struct linger l;
    l.l_onoff = 1;
    l.l_linger = LingerSeconds;
    setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    return s;
}

int StreamBind(Handle S, unsigned short Port) {
    struct sockaddr_in a = IPv4(INADDR_ANY, Port);
    return bind(S, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
}

// Returns 1 when S is ready for Mode, 0 on time-out, and PLATFORM_ERROR for a bad mode, a bad
// descriptor or a poll failure. A TimeoutMs of 0 waits without limit.
int StreamWait(Handle S, int Mode, long TimeoutMs) {
    short events;
    switch (Mode) {
        case STREAM_WRITABLE: events = POLLOUT; break;
        case STREAM_READABLE: events = POLLIN; break;
        case STREAM_EXCEPTION: events = POLLPRI; break;
        default: return PLATFORM_ERROR;
    }
    if (S < 0 || TimeoutMs < 0) return PLATFORM_ERROR;
    struct pollfd p = {static_cast<int>(S), events, 0};
    int n = posix::PollOne(&p, TimeoutMs == 0 ? -1 : static_cast<int>(TimeoutMs));
    if (n == 0) return 0;
    // An error or a hang-up counts as ready: the next call tells which.
    if (n == 1 && !(p.revents & POLLNVAL)) return 1;
    // POLLNVAL means S is not an open descriptor.
    return PLATFORM_ERROR;
}

// Changes only O_NONBLOCK. If the flags cannot be read, the mode is left as it was.
void StreamSetBlocking(Handle S, bool Blocking) {
    int flags = fcntl(S, F_GETFL, 0);
    if (flags < 0) return;
    fcntl(S, F_SETFL, Blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

// Returns 0 when connected at once, and 1 while the handshake runs on a non-blocking socket; then
// wait with STREAM_WRITABLE and read StreamPendingError. Any other failure gives PLATFORM_ERROR
// with errno set.
int StreamConnectStart(Handle S, unsigned long Address, unsigned short Port) {
    struct sockaddr_in a = IPv4(Address, Port);
    if (connect(S, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0) return 0;
    return errno == EINPROGRESS || errno == EWOULDBLOCK ? 1 : PLATFORM_ERROR;
}

// Error receives the socket's pending error, which is 0 after a successful connect; reading it
// also clears it.
int StreamPendingError(Handle S, int* Error) {
    socklen_t len = sizeof *Error;
    return getsockopt(S, SOL_SOCKET, SO_ERROR, Error, &len) == 0 ? 0 : PLATFORM_ERROR;
}

int StreamSendOnce(Handle S, const void* Data, size_t Len) {
    // A peer that went away gives an error, not a SIGPIPE that ends us.
    ssize_t n = send(S, Data, Len, MSG_NOSIGNAL);
    // On -1, the reason stays in errno for SocketLastError.
    return n < 0 ? -1 : static_cast<int>(n);
}

int StreamReceiveOnce(Handle S, void* Buffer, size_t Max) {
    ssize_t n = recv(S, Buffer, Max, 0);
    // Retries once after a signal; a second interruption returns -1.
    if (n < 0 && errno == EINTR) n = recv(S, Buffer, Max, 0);
    return n < 0 ? -1 : static_cast<int>(n);
}

int StreamClose(Handle S) { return close(S); }

int StreamListen(Handle S, int Backlog) { return listen(S, Backlog); }

// Address and Port come back in host order, and either pointer may be null.
Handle StreamAccept(Handle S, unsigned long* Address, unsigned short* Port) {
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    socklen_t len = sizeof a;
    int c = accept(S, reinterpret_cast<struct sockaddr*>(&a), &len);
    if (c < 0) return -1;
    fcntl(c, F_SETFD, FD_CLOEXEC);
    if (Address) *Address = ntohl(a.sin_addr.s_addr);
    if (Port) *Port = ntohs(a.sin_port);
    return c;
}

void StreamKeepAlive(Handle S, int IdleSeconds) {
    int one = 1;
    setsockopt(S, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
#ifdef TCP_KEEPIDLE
    // After IdleSeconds of silence, probes go out every 10 s, and the connection is dropped after
    // 6 unanswered ones, so about IdleSeconds + 60 s in all.
    int idle = IdleSeconds, interval = 10, count = 6;
    setsockopt(S, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(S, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(S, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
#else
    (void)IdleSeconds;
#endif
}

void StreamQuickAck(Handle S) {
#ifdef TCP_QUICKACK
    int one = 1;
    // The kernel can turn quick acknowledgement off again by itself, so this setting does not
    // last.
    setsockopt(S, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
#else
    (void)S;
#endif
}

// Stores the first IPv4 address Host resolves to, in host order as StreamConnectStart takes it.
// Returns -1 when there is none.
int ResolveIPv4(const char* Host, unsigned long* Address) {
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

}  // namespace platform
