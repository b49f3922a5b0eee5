// TCP sockets over IPv4 (IPv6 for listening and peers) and host names, for the Ethernet-serial converter
// link, the print server and the simulator. Reads and writes use the codes of
// result.h. Writes never raise SIGPIPE: a reset peer is PLATFORM_GONE.
#pragma once
#include "platform/handle.h"
#include <cstddef>
#include "platform/result.h"

namespace platform {

enum {
    SOCKET_NOBODY = -1,           // accept: nobody came within the time-out
    SOCKET_NO_HOST = -10,         // connect: the name does not resolve
    SOCKET_REFUSED = -11,         // connect: refused or unreachable
    SOCKET_CONNECT_TIMEOUT = -12,  // connect: no answer within the time-out
    SOCKET_ENDED = -13             // receive: the peer sent its end (it may still read)
};

// Connects to Host:Port within TimeoutMs: the descriptor, or SOCKET_NO_HOST,
// SOCKET_REFUSED, SOCKET_CONNECT_TIMEOUT, PLATFORM_ERROR.
Handle SocketConnect(const char* Host, int Port, int TimeoutMs);

// Listens on Addr:Port (Addr null or empty: 127.0.0.1; Port 0: any free
// port): the descriptor or PLATFORM_ERROR.
Handle SocketListen(const char* Addr, int Port);

// The local port a socket is bound to, or PLATFORM_ERROR.
int SocketLocalPort(Handle Fd);

// Waits up to TimeoutMs for a client: its descriptor, SOCKET_NOBODY or
// PLATFORM_ERROR. Peer, when given, gets the client's address as
// SocketPeerName writes it, taken from the connection itself: a client that
// reset at once is still named.
Handle SocketAccept(Handle ListenFd, int TimeoutMs, char* Peer = nullptr, size_t PeerSize = 0);

// As SerialWrite and SerialRead (a reset connection is PLATFORM_GONE).
int SocketWrite(Handle Fd, const unsigned char* Data, size_t Len);
int SocketRead(Handle Fd, unsigned char* Buffer, size_t Max, int TimeoutMs);

void SocketClose(Handle Fd);

// Waits up to TimeoutMs (0: only looks) until one of the Count sockets is
// readable: data, a connection to accept, or a peer that closed or reset.
// Ready[i] tells which. Answers how many are ready, 0 on time-out, or
// PLATFORM_ERROR. A server on one thread hears every client this way.
int SocketsReadable(const Handle* Fds, bool* Ready, int Count, int TimeoutMs);

// Receives what is there, without waiting: the count (1 to Max), 0 when
// nothing is there, SOCKET_ENDED once the peer has sent all it will (it
// closed, or shut down only its sending side and still reads), PLATFORM_GONE
// when the connection was reset, or PLATFORM_ERROR. A peer that closed
// resets the connection when sent anything: SOCKET_ENDED turns into
// PLATFORM_GONE a round trip after a send.
int SocketReceiveNow(Handle Fd, unsigned char* Buffer, size_t Max);

// Sends what the socket takes at once, without waiting, so that a peer that
// does not read cannot hold the caller: the count taken (fewer than Len,
// even 0, when its buffer is full), PLATFORM_GONE or PLATFORM_ERROR.
int SocketSendNow(Handle Fd, const unsigned char* Data, size_t Len);

// Bytes sent on the socket that the peer has not taken yet (its receive
// window is full when they stay), or -1 where the system does not tell.
int SocketUnsent(Handle Fd);

// The peer of a connected socket as address:port, [address]:port for IPv6
// ("?" when unknown).
void SocketPeerName(Handle Fd, char* Text, size_t Size);

// A connected pair of stream sockets (tests, in-process plumbing): 0 with
// both descriptors filled, or PLATFORM_ERROR.
int SocketPair(Handle Fds[2]);

}  // namespace platform
