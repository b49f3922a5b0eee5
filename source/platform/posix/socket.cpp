// TCP sockets. Descriptors are non-blocking and every wait is a poll with a
// time-out; send() uses MSG_NOSIGNAL so a reset peer cannot kill the process.
#include "platform/socket.h"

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

namespace platform {

namespace {

const int WriteStallMs = 10000;

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void NonBlocking(int Fd) {
    int flags = fcntl(Fd, F_GETFL, 0);
    if (flags >= 0) fcntl(Fd, F_SETFL, flags | O_NONBLOCK);
    fcntl(Fd, F_SETFD, FD_CLOEXEC);
}

// 1 ready, 0 time-out, PLATFORM_GONE on hang-up without the event,
// PLATFORM_ERROR.
int WaitFor(int Fd, short Events, long long Deadline) {
    for (;;) {
        long long left = Deadline - NowMs();
        if (left < 0) left = 0;
        struct pollfd p = {Fd, Events, 0};
        int n = poll(&p, 1, static_cast<int>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return PLATFORM_ERROR;
        }
        if (n == 0) return 0;
        if (p.revents & POLLNVAL) return PLATFORM_ERROR;
        if (p.revents & Events) return 1;
        if (p.revents & (POLLHUP | POLLERR)) return PLATFORM_GONE;
        return 1;
    }
}

bool Gone(int Err) {
    return Err == ECONNRESET || Err == EPIPE || Err == ENOTCONN || Err == ECONNABORTED ||
           Err == ETIMEDOUT || Err == EHOSTUNREACH || Err == ENETUNREACH;
}

// One connect attempt to one resolved address.
int ConnectOne(const struct addrinfo* A, long long Deadline) {
    int fd = socket(A->ai_family, A->ai_socktype, A->ai_protocol);
    if (fd < 0) return PLATFORM_ERROR;
    NonBlocking(fd);
    if (connect(fd, A->ai_addr, A->ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            close(fd);
            return SOCKET_REFUSED;
        }
        int w = WaitFor(fd, POLLOUT, Deadline);
        if (w == 0) {
            close(fd);
            return SOCKET_CONNECT_TIMEOUT;
        }
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            close(fd);
            return SOCKET_REFUSED;
        }
    }
    int one = 1;  // frames are small: send each at once
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

}  // namespace

int SocketConnect(const char* Host, int Port, int TimeoutMs) {
    if (Host == nullptr || *Host == 0 || Port <= 0 || Port > 65535) return SOCKET_NO_HOST;
    char service[16];
    std::snprintf(service, sizeof service, "%d", Port);
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(Host, service, &hints, &found) != 0 || found == nullptr) return SOCKET_NO_HOST;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    int result = SOCKET_REFUSED;
    for (struct addrinfo* a = found; a != nullptr; a = a->ai_next) {
        result = ConnectOne(a, deadline);
        if (result >= 0 || result == SOCKET_CONNECT_TIMEOUT) break;
    }
    freeaddrinfo(found);
    return result;
}

int SocketListen(const char* Addr, int Port) {
    if (Port < 0 || Port > 65535) return PLATFORM_ERROR;
    const char* host = (Addr == nullptr || *Addr == 0) ? "127.0.0.1" : Addr;
    char service[16];
    std::snprintf(service, sizeof service, "%d", Port);
    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(host, service, &hints, &found) != 0 || found == nullptr) return PLATFORM_ERROR;
    int fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (fd < 0) {
        freeaddrinfo(found);
        return PLATFORM_ERROR;
    }
    int one = 1;  // a restarted server must not wait for old connections
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    bool ok = bind(fd, found->ai_addr, found->ai_addrlen) == 0 && listen(fd, 8) == 0;
    freeaddrinfo(found);
    if (!ok) {
        close(fd);
        return PLATFORM_ERROR;
    }
    NonBlocking(fd);
    return fd;
}

int SocketLocalPort(int Fd) {
    struct sockaddr_in a;
    socklen_t len = sizeof a;
    if (getsockname(Fd, reinterpret_cast<struct sockaddr*>(&a), &len) != 0) return PLATFORM_ERROR;
    return ntohs(a.sin_port);
}

int SocketAccept(int ListenFd, int TimeoutMs) {
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        int w = WaitFor(ListenFd, POLLIN, deadline);
        if (w == 0) return SOCKET_NOBODY;
        if (w < 0) return PLATFORM_ERROR;
        int fd = accept(ListenFd, nullptr, nullptr);
        if (fd >= 0) {
            NonBlocking(fd);
            int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return fd;
        }
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) {
            if (NowMs() >= deadline) return SOCKET_NOBODY;
            continue;
        }
        return PLATFORM_ERROR;
    }
}

int SocketWrite(int Fd, const unsigned char* Data, size_t Len) {
    size_t done = 0;
    while (done < Len) {
        ssize_t n = send(Fd, Data + done, Len - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int w = WaitFor(Fd, POLLOUT, NowMs() + WriteStallMs);
            if (w == 1) continue;
            return w == 0 ? PLATFORM_ERROR : w;
        }
        if (n < 0 && Gone(errno)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
    return 0;
}

int SocketRead(int Fd, unsigned char* Buffer, size_t Max, int TimeoutMs) {
    if (Max == 0) return PLATFORM_ERROR;
    long long deadline = NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    for (;;) {
        int w = WaitFor(Fd, POLLIN, deadline);
        if (w == 0 || w == PLATFORM_ERROR) return w;
        ssize_t n = recv(Fd, Buffer, Max, 0);
        if (n > 0) return static_cast<int>(n);
        if (n == 0) return PLATFORM_GONE;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (w == PLATFORM_GONE) return PLATFORM_GONE;
            if (NowMs() >= deadline) return PLATFORM_TIMEOUT;
            continue;
        }
        if (Gone(errno)) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
}

void SocketClose(int Fd) {
    if (Fd >= 0) close(Fd);
}

int SocketPair(int Fds[2]) {
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, Fds) != 0) return PLATFORM_ERROR;
    NonBlocking(Fds[0]);
    NonBlocking(Fds[1]);
    return 0;
}

}  // namespace platform
