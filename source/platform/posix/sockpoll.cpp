// Watching many sockets with one poll(), and sending without waiting.
#include "platform/sockpoll.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

#include "platform/posix/fdwait.h"

namespace platform {

// Ready[i] is set for every socket poll reports on, hang-ups and errors included, and their count
// is returned; 0 means the time ran out. After EINTR, poll restarts with the time left.
int SocketsReadable(const int* Fds, bool* Ready, int Count, int TimeoutMs) {
    std::vector<struct pollfd> Set(static_cast<size_t>(Count));
    for (int i = 0; i < Count; i++) Set[i] = {Fds[i], POLLIN, 0};
    long long Deadline = posix::NowMs() + (TimeoutMs > 0 ? TimeoutMs : 0);
    int n;
    for (;;) {
        long long Left = Deadline - posix::NowMs();
        n = poll(Set.data(), static_cast<nfds_t>(Count), static_cast<int>(Left > 0 ? Left : 0));
        if (n >= 0) break;
        if (errno != EINTR) return PLATFORM_ERROR;
    }
    // A hang-up or error counts as readable: the read then says what it is.
    for (int i = 0; i < Count; i++) Ready[i] = Set[i].revents != 0;
    return n;
}

int SocketReceiveNow(int Fd, unsigned char* Buffer, size_t Max) {
    for (;;) {
        ssize_t n = recv(Fd, Buffer, Max, MSG_DONTWAIT);
        if (n > 0) return static_cast<int>(n);
        // An orderly close by the peer reads as PLATFORM_GONE here, just like a lost connection.
        if (n == 0) return PLATFORM_GONE;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        // Only these three errors count as a lost connection; any other error is PLATFORM_ERROR.
        if (errno == ECONNRESET || errno == ENOTCONN || errno == ETIMEDOUT) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
}

int SocketSendNow(int Fd, const unsigned char* Data, size_t Len) {
    for (;;) {
        ssize_t n = send(Fd, Data, Len, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return static_cast<int>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        if (errno == ECONNRESET || errno == EPIPE || errno == ENOTCONN) return PLATFORM_GONE;
        return PLATFORM_ERROR;
    }
}

void SocketPeerName(int Fd, char* Text, size_t Size) {
    // Only IPv4 peers get a name; an IPv6 peer or a failed lookup gives "?".
    struct sockaddr_in a;
    socklen_t Len = sizeof a;
    char Address[INET_ADDRSTRLEN];
    if (getpeername(Fd, reinterpret_cast<struct sockaddr*>(&a), &Len) != 0 ||
        a.sin_family != AF_INET ||
        inet_ntop(AF_INET, &a.sin_addr, Address, sizeof Address) == nullptr) {
        std::snprintf(Text, Size, "?");
        return;
    }
    std::snprintf(Text, Size, "%s:%u", Address, static_cast<unsigned>(ntohs(a.sin_port)));
}

}  // namespace platform
