// The print-server client's socket layer over POSIX sockets. Waits use poll()
// rather than select(): a descriptor number above FD_SETSIZE must not write
// past an fd_set, and an interrupting signal (a window resize) must not cut
// a wait short.
#include "platform/netsocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Set by the first InitWinSock call and never cleared.
int SocketInicializado = 0;

namespace {

// The steady clock, so deadlines are not moved by changes to the wall clock.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The layer's socket value is the descriptor itself.
int Fd(uSOCKET S) { return static_cast<int>(S); }

}  // namespace

// POSIX sockets need no start-up; the flag keeps the layer's contract (one
// attempt per process).
int InitWinSock() {
    if (SocketInicializado) return 0;
    SocketInicializado = 1;
    return 0;
}

// Makes a TCP socket bound to LocalPort on every local address (port 0 lets the system pick one).
// Returns the descriptor, or a negative value after printing the errno.
int SockStream(uPORT LocalPort) {
    if (InitWinSock() < 0) return SOCK_ERR_STARTUP;
    int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) {
        std::printf("socket error = %d, errno %d\n", s, errno);
        std::fflush(stdout);
        return s;
    }
    // A program the bench starts (awk) must not inherit the connection.
    fcntl(s, F_SETFD, FD_CLOEXEC);
    int one = 1;
    // TCP_NODELAY sends small writes at once instead of holding them back to join them.
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // SO_REUSEADDR lets a fixed local port be bound again while an earlier connection on it is
    // still in TIME_WAIT.
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    struct linger l;
    l.l_onoff = 1;
    // With linger on at 10 seconds, close waits up to that long for unsent data to leave.
    l.l_linger = 10;
    setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof l);

    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(LocalPort);
    int rc = bind(s, reinterpret_cast<struct sockaddr*>(&a), sizeof a);
    if (rc != 0) {
        std::printf("bind error = %d, errno %d\n", rc, errno);
        std::fflush(stdout);
        // The socket is closed so that a failed bind leaks no descriptor.
        close(s);
        return -1;
    }
    return s;
}

// Mode 1 waits to write, 2 to read, 3 for urgent data. Returns 0 when ready, 1 at once when
// Timeout is -1 (no wait at all), or else SOCK_ERR_TIMEOUT or SOCK_ERR_WAIT.
int DoTimeout(uSOCKET S, TCP_TIMEOUT Timeout, int Mode) {
    if (Timeout == -1) return 1;
    short events;
    switch (Mode) {
        case 1: events = POLLOUT; break;
        case 2: events = POLLIN; break;
        case 3: events = POLLPRI; break;
        // Nothing to wait for: with no limit the wait would never end.
        default: return SOCK_ERR_WAIT;
    }
    if (Fd(S) < 0 || Timeout < -1) return SOCK_ERR_WAIT;
    long long deadline = NowMs() + Timeout;
    for (;;) {
        int wait = -1;
        // Timeout 0 makes poll wait without limit; any other value is a budget recomputed after
        // each interruption. Example: Timeout 3000 and an EINTR after 1200 ms leaves a wait of
        // 1800.
        if (Timeout != 0) {
            long long left = deadline - NowMs();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        struct pollfd p;
        p.fd = Fd(S);
        p.events = events;
        p.revents = 0;
        int n = poll(&p, 1, wait);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return SOCK_ERR_TIMEOUT;
        // POLLERR or POLLHUP without POLLNVAL also return 0 (ready).
        if (n == 1 && !(p.revents & POLLNVAL)) return 0;
        return SOCK_ERR_WAIT;
    }
}

// If the flags cannot be read, the mode is left as it is.
void SetBlockingMode(uSOCKET Sock, int Blocking) {
    int flags = fcntl(Fd(Sock), F_GETFL, 0);
    if (flags < 0) return;
    if (Blocking)
        flags &= ~O_NONBLOCK;
    else
        flags |= O_NONBLOCK;
    fcntl(Fd(Sock), F_SETFL, flags);
}

int SockConnect(uSOCKET Sock, INADDR RemoteAddr, uPORT RemotePort, TCP_TIMEOUT Timeout) {
    // Non-blocking, so that connect returns at once and the wait can be bounded by Timeout.
    SetBlockingMode(Sock, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(static_cast<uint32_t>(RemoteAddr));
    a.sin_port = htons(RemotePort);
    if (connect(Fd(Sock), reinterpret_cast<struct sockaddr*>(&a), sizeof a) != 0) {
        // EINPROGRESS means the connection is under way; any other error fails at once.
        if (errno != EINPROGRESS && errno != EWOULDBLOCK) return SOCK_ERR_CONNECT;
        if (DoTimeout(Sock, Timeout, 1) != 0) return SOCK_ERR_TIMEOUT;
        int err = 0;
        socklen_t len = sizeof err;
        // Once the socket turns writable, SO_ERROR gives the outcome of the pending connect.
        if (getsockopt(Fd(Sock), SOL_SOCKET, SO_ERROR, &err, &len) != 0) return SOCK_ERR_CONNECT;
        if (err != 0) {
            std::printf("Socket Error %d\n", err);
            std::fflush(stdout);
            return SOCK_ERR_CONNECT;
        }
    }
    // An immediate connect skips the wait and comes straight here; the socket goes back to
    // blocking for the calls that follow, which bound their own waits with DoTimeout.
    SetBlockingMode(Sock, 1);
    return 0;
}

int SockSend(uSOCKET Sock, const void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    // Any negative DoTimeout result, a bad mode included, is reported as SOCK_ERR_TIMEOUT; Timeout
    // -1 yields 1 and goes ahead.
    if (DoTimeout(Sock, Timeout, 1) < 0) return SOCK_ERR_TIMEOUT;
    // A server that went away must give an error, not a SIGPIPE that ends
    // the bench.
    ssize_t n = send(Fd(Sock), Buf, BufLen, MSG_NOSIGNAL);
    // One send only: the count may be below BufLen, and the caller must send the rest.
    return n < 0 ? -1 : static_cast<int>(n);
}

int SockReceive(uSOCKET Sock, void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout) {
    if (DoTimeout(Sock, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    ssize_t n = recv(Fd(Sock), Buf, BufLen, 0);
    // An interrupted recv is retried once.
    if (n < 0 && errno == EINTR) n = recv(Fd(Sock), Buf, BufLen, 0);
    // A closed connection (0) and any error both come back as SOCK_ERR_CONNECT.
    return n > 0 ? static_cast<int>(n) : SOCK_ERR_CONNECT;
}

int SockClose(uSOCKET s) { return close(Fd(s)); }

char* GetIPAsc(INADDR address) {
    static char Text[16];
    std::snprintf(Text, sizeof Text, "%lu.%lu.%lu.%lu", (address >> 24) & 0xFF,
                  (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
    return Text;
}

// The errno of the latest failing call, read before anything else can change it.
int GetError() { return errno; }

// Up to 5 connections may wait for accept.
int SockListen(uSOCKET s) { return listen(Fd(s), 5); }

int SockAccept(uSOCKET StreamSock, INADDR* RemoteAddr, uPORT* RemotePort, TCP_TIMEOUT Timeout) {
    if (DoTimeout(StreamSock, Timeout, 2) < 0) return SOCK_ERR_TIMEOUT;
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    socklen_t len = sizeof a;
    int s = accept(Fd(StreamSock), reinterpret_cast<struct sockaddr*>(&a), &len);
    if (s < 0) return -1;
    // The accepted connection is also kept from programs the bench starts.
    fcntl(s, F_SETFD, FD_CLOEXEC);
    // Address and port come back in host order, each only when its pointer is given.
    if (RemoteAddr) *RemoteAddr = ntohl(a.sin_addr.s_addr);
    if (RemotePort) *RemotePort = ntohs(a.sin_port);
    return s;
}

int GetHostAddress(const char* Host, INADDR* Address) {
    if (Host == nullptr || *Host == 0) return -1;
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    // Only IPv4 addresses are asked for, and the first one found is taken.
    if (getaddrinfo(Host, nullptr, &hints, &found) != 0 || found == nullptr) return -1;
    const struct sockaddr_in* a = reinterpret_cast<const struct sockaddr_in*>(found->ai_addr);
    *Address = ntohl(a->sin_addr.s_addr);
    freeaddrinfo(found);
    return 0;
}

// Turns on keepalive probes. Where TCP_KEEPIDLE exists, the first probe comes after IdleSeconds
// idle, then one every 10 seconds, and the connection drops after 6 unanswered ones: about
// IdleSeconds + 60 seconds in all. setsockopt failures are ignored.
void SockKeepAlive(uSOCKET s, int IdleSeconds) {
    int one = 1;
    setsockopt(Fd(s), SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
#ifdef TCP_KEEPIDLE
    int idle = IdleSeconds, interval = 10, count = 6;
    setsockopt(Fd(s), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(Fd(s), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(Fd(s), IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
#else
    (void)IdleSeconds;
#endif
}
