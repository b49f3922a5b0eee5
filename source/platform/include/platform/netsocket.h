// The socket layer of the print-server client: a thin set of TCP calls that
// answer a non-negative value on success and a few fixed negative codes on
// failure. The caller holds the socket; the layer keeps no connection state.
// Written once (portable/netsocket.cpp) over the stream calls of
// streamsocket.h.
#pragma once

typedef unsigned int uSOCKET;
// Milliseconds; 0 waits without limit, -1 does not wait at all.
typedef long TCP_TIMEOUT;
// An IPv4 address in host byte order.
typedef unsigned long INADDR;
// A TCP port in host byte order.
typedef unsigned short uPORT;

enum {
    SOCK_ERR_STARTUP = -100,  // the socket library failed to start
    SOCK_ERR_TIMEOUT = -101,  // not ready in time (or a wait that failed, where noted)
    SOCK_ERR_WAIT = -102,     // the wait itself failed
    SOCK_ERR_CONNECT = -108   // connection or receive failure, peer closed included
};

// Set once the start-up of the socket library has been attempted.
extern int SocketInicializado;

// A new TCP socket bound to LocalPort (0: any), or a negative code.
int SockStream(uPORT LocalPort);
// 0 when connected within Timeout; -101 or -108.
int SockConnect(uSOCKET Sock, INADDR RemoteAddr, uPORT RemotePort, TCP_TIMEOUT Timeout);
// The bytes the platform took in one call, -1, or -101 when not writable.
int SockSend(uSOCKET Sock, const void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout);
// The bytes of one receive (1 to BufLen), -101 or -108.
int SockReceive(uSOCKET Sock, void* Buf, unsigned BufLen, TCP_TIMEOUT Timeout);
int SockClose(uSOCKET s);
// Non-zero Blocking makes the socket blocking, 0 non-blocking.
void SetBlockingMode(uSOCKET Sock, int Blocking);
// Dotted-decimal text of the address; the next call overwrites it.
char* GetIPAsc(INADDR address);
int GetError();
// Listens with a backlog of 5.
int SockListen(uSOCKET s);
// Waits for a connection as SockReceive waits (-101 on time-out), accepts
// it: the new socket, peer address and port in host order; or -1.
int SockAccept(uSOCKET StreamSock, INADDR* RemoteAddr, uPORT* RemotePort, TCP_TIMEOUT Timeout);

// Resolves a host name or dotted IPv4 address to its first IPv4 address, in
// host order: 0, or -1 when the name does not resolve.
int GetHostAddress(const char* Host, INADDR* Address);

// Internal steps, visible for tests.
int InitWinSock();
// Waits until the socket is ready: Mode 1 writable (or a connection attempt
// completed), 2 readable (data or a closed connection), 3 exceptional.
// 1 at once for Timeout -1; 0 ready; -101 nothing ready in time; -102 the
// wait failed.
int DoTimeout(uSOCKET S, TCP_TIMEOUT Timeout, int Mode);
