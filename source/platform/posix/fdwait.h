// Waiting on one non-blocking descriptor, shared by the serial, pty and
// socket modules so that a dead or silent peer is judged the same way on
// every kind of line. Private to posix/.
#pragma once
#include <cstddef>
#include <sys/types.h>

struct pollfd;

namespace platform {
namespace posix {

// Milliseconds on the steady clock, for deadlines.
long long NowMs();

// poll() on one descriptor (a negative one: none, a plain sleep) for up to
// TimeoutMs (negative: without limit), where a signal asking the process to
// end wakes the wait and leaves through exit() from here. Other signals do
// not cut the wait short. As poll(): 1 with P->revents set, 0, or -1.
int PollOne(struct pollfd* P, int TimeoutMs);

// Waits for Events until the deadline (a NowMs() value): 1 ready, 0 time-out,
// PLATFORM_GONE on hang-up without the event, PLATFORM_ERROR.
int WaitFor(int Fd, short Events, long long Deadline);

// One attempt of the line's own call (read/recv, write/send): a count, or -1
// with errno set.
typedef ssize_t (*ReadOnce)(int Fd, unsigned char* Buffer, size_t Max);
typedef ssize_t (*WriteOnce)(int Fd, const unsigned char* Data, size_t Len);
// True for the errno values by which this kind of line says its peer left.
typedef bool (*PeerGone)(int Err);

// Reads what is there, waiting up to TimeoutMs for the first byte: the count,
// PLATFORM_TIMEOUT, PLATFORM_GONE or PLATFORM_ERROR.
int ReadWithin(int Fd, unsigned char* Buffer, size_t Max, int TimeoutMs, ReadOnce Once,
               PeerGone Gone);

// Writes every byte, waiting while the line is full: 0, PLATFORM_GONE, or
// PLATFORM_ERROR (also when it takes nothing for StallMs).
int WriteAll(int Fd, const unsigned char* Data, size_t Len, int StallMs, WriteOnce Once,
             PeerGone Gone);

}  // namespace posix
}  // namespace platform
