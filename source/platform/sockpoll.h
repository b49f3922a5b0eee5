// Many sockets watched at once, for a server on one thread: it must hear
// every client while it serves one, and must never wait on a client that
// reads slowly or not at all.
#pragma once
#include <cstddef>
#include "platform/serial.h"

namespace platform {

// Waits up to TimeoutMs (0: only looks) until one of the Count sockets is
// readable: data, a connection to accept, or a peer that closed or reset.
// Ready[i] tells which. Answers how many are ready, 0 on time-out, or
// PLATFORM_ERROR.
int SocketsReadable(const int* Fds, bool* Ready, int Count, int TimeoutMs);

// Receives what is there, without waiting: the count (1 to Max), 0 when
// nothing is there, PLATFORM_GONE for a peer that closed or reset, or
// PLATFORM_ERROR.
int SocketReceiveNow(int Fd, unsigned char* Buffer, size_t Max);

// Sends what the socket takes at once, without waiting: the count taken
// (fewer than Len, even 0, when its buffer is full), PLATFORM_GONE for a
// peer that left, or PLATFORM_ERROR.
int SocketSendNow(int Fd, const unsigned char* Data, size_t Len);

// The peer of a connected socket as address:port ("?" when unknown).
void SocketPeerName(int Fd, char* Text, size_t Size);

}  // namespace platform
