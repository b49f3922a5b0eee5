// The keys a terminal device has sent but nobody has taken yet: the raw
// bytes (a console's key events turned into the bytes a terminal would send),
// decoded into keys by the one key decoder. Each backend gives only its read.
#pragma once
#include <cstddef>
#include <string>

#include "platform/keys.h"

namespace platform {

struct KeyQueue {
    unsigned char Pending[256];
    size_t PendingSize = 0;
    // The last character typed that CP850 lacks, as UTF-8, until taken.
    std::string Refused;
};

// The backend's read: waits up to TimeoutMs (-1: for ever) for input and
// appends what came to the queue (QueueAppend). False when the keyboard is
// gone (end of file, a closed console).
typedef bool (*KeyReader)(KeyQueue& Q, int TimeoutMs);

// Appends bytes; a flood of keys nobody reads loses the later ones.
void QueueAppend(KeyQueue& Q, const void* Bytes, size_t N);
bool QueueKeyPressed(KeyQueue& Q, KeyReader Read);
Console::KeyClass QueueGetKey(KeyQueue& Q, KeyReader Read, char& Key);
bool QueueTakeRefused(KeyQueue& Q, std::string& Utf8);

// The backend's read of the terminal device (a KeyReader). The terminal's
// key calls (TerminalKeyPressed, TerminalGetKey, TerminalTakeRefused) are
// written once over it and one queue.
bool TerminalReadKeys(KeyQueue& Q, int TimeoutMs);

}  // namespace platform
