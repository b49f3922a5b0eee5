// The plain calls of an IPv4 stream socket, one system call each, for a
// layer that words its own result codes (the print-server client's socket
// layer). Addresses and ports are in host byte order.
#pragma once
#include "platform/handle.h"
#include <cstddef>
#include "platform/result.h"

namespace platform {

enum StreamWaitMode {
    STREAM_WRITABLE = 1,  // sending is possible, or a connection attempt ended
    STREAM_READABLE = 2,  // data, a connection to accept, or a closed peer
    STREAM_EXCEPTION = 3  // urgent data (or, on Windows, a failed connect)
};

// Starts the system's socket library, once per process: false when it
// cannot be started.
bool StartSockets();
// The system's last error of a socket call (errno, WSAGetLastError).
int SocketLastError();

// A new socket that programs started later do not inherit, with no Nagle
// delay, the local address reusable where that is safe, and a close that
// lingers LingerSeconds for unsent data: the socket, or -1.
Handle StreamCreate(int LingerSeconds);
// Binds to any local address and Port (0: any): 0, or the call's failure
// value (-1).
int StreamBind(Handle S, unsigned short Port);
// Waits for Mode until TimeoutMs passed (0: without limit): 1 ready,
// 0 time-out, PLATFORM_ERROR when the wait itself failed.
int StreamWait(Handle S, int Mode, long TimeoutMs);
void StreamSetBlocking(Handle S, bool Blocking);
// Starts a connection: 0 connected, 1 under way on a non-blocking socket
// (wait for STREAM_WRITABLE, then ask StreamPendingError), PLATFORM_ERROR.
int StreamConnectStart(Handle S, unsigned long Address, unsigned short Port);
// The socket's pending error into *Error (0: none): 0, or PLATFORM_ERROR
// when it cannot be read.
int StreamPendingError(Handle S, int* Error);
// One send without a broken-pipe signal: the count taken, or -1.
int StreamSendOnce(Handle S, const void* Data, size_t Len);
// One receive: the count, 0 when the peer closed, -1 on failure.
int StreamReceiveOnce(Handle S, void* Buffer, size_t Max);
// The close call's result: 0, or -1.
int StreamClose(Handle S);
int StreamListen(Handle S, int Backlog);
// Accepts a pending connection: the new socket (not inherited by started
// programs) with the peer's address and port, or -1.
Handle StreamAccept(Handle S, unsigned long* Address, unsigned short* Port);
// Has TCP probe a peer silent for IdleSeconds.
void StreamKeepAlive(Handle S, int IdleSeconds);
// Has the next data received be acknowledged at once, not after the delay
// TCP allows itself: a peer held by Nagle's algorithm sends its next piece
// a round trip later, not tens of milliseconds later. Lasts until the next
// receive on Linux; nothing elsewhere.
void StreamQuickAck(Handle S);
// The first IPv4 address of a host name or dotted address: 0, or -1 when
// the name does not resolve.
int ResolveIPv4(const char* Host, unsigned long* Address);

}  // namespace platform
