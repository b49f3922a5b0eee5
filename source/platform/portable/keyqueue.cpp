#include "keyqueue.h"

#include <cstring>

#include "platform/keydecode.h"
#include "platform/terminal.h"

namespace platform {

// How long the bytes of one key's sequence may be apart: a lone ESC is told
// from the start of a sequence by this wait.
static const int SequenceWaitMs = 50;

void QueueAppend(KeyQueue& Q, const void* Bytes, size_t N) {
    if (N > sizeof Q.Pending - Q.PendingSize) return;
    std::memcpy(Q.Pending + Q.PendingSize, Bytes, N);
    Q.PendingSize += N;
}

static void Consume(KeyQueue& Q, size_t n) {
    if (n > Q.PendingSize) n = Q.PendingSize;
    std::memmove(Q.Pending, Q.Pending + n, Q.PendingSize - n);
    Q.PendingSize -= n;
}

bool QueueKeyPressed(KeyQueue& Q, KeyReader Read) {
    if (Q.PendingSize < sizeof Q.Pending && !Read(Q, 0)) return Q.PendingSize > 0;
    while (Q.PendingSize > 0) {
        DecodedKey d = DecodeKey(Q.Pending, Q.PendingSize, false);
        if (d.Status == DECODE_DROP) {
            Consume(Q, d.Used);
            continue;
        }
        // A key, or the start of one that the next read will finish.
        return true;
    }
    return false;
}

Console::KeyClass QueueGetKey(KeyQueue& Q, KeyReader Read, char& Key) {
    // A refusal not taken by the caller of the last key must not cling to
    // this one (a '?' really typed later is no refused character).
    Q.Refused.clear();
    for (;;) {
        if (Q.PendingSize == 0 && !Read(Q, -1)) return Console::BREAK;
        if (Q.PendingSize == 0) continue;
        DecodedKey d = DecodeKey(Q.Pending, Q.PendingSize, false);
        if (d.Status == DECODE_NEED_MORE) {
            size_t before = Q.PendingSize;
            bool alive = Q.PendingSize < sizeof Q.Pending && Read(Q, SequenceWaitMs);
            if (alive && Q.PendingSize > before) continue;  // more came: decode again
            d = DecodeKey(Q.Pending, Q.PendingSize, true);
        }
        if (d.Status == DECODE_UNMAPPED) {
            Q.Refused.assign(reinterpret_cast<const char*>(Q.Pending), d.Used);
            Consume(Q, d.Used);
            Key = Console::RefusedKey;
            return Console::REGULAR_KEY;
        }
        Consume(Q, d.Used);
        if (d.Status == DECODE_KEY) {
            if (d.Class == Console::REGULAR_KEY) Key = d.Key;
            return d.Class;
        }
    }
}

bool QueueTakeRefused(KeyQueue& Q, std::string& Utf8) {
    if (Q.Refused.empty()) return false;
    Utf8.swap(Q.Refused);
    Q.Refused.clear();
    return true;
}

// The keys typed at the terminal device.
static KeyQueue Keys;

bool TerminalKeyPressed() { return TerminalOpen() && QueueKeyPressed(Keys, TerminalReadKeys); }

Console::KeyClass TerminalGetKey(char& key) {
    if (!TerminalOpen()) {
        Keys.Refused.clear();
        return Console::BREAK;
    }
    return QueueGetKey(Keys, TerminalReadKeys, key);
}

bool TerminalTakeRefused(std::string& Utf8) { return QueueTakeRefused(Keys, Utf8); }

}  // namespace platform
