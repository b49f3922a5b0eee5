// The scripted console for tests: keys from a queue, output captured.
#include "console/scripted.h"

#include <deque>

#include "backend.h"

namespace Console {
namespace Scripted {

// Tests fill a queue of keys that NextKey hands out one per read, answering BREAK once the queue
// is empty, while each key's refused text waits in Refused until TakeRefused claims it. Write
// appends every byte to Captured. Cursor, line and title operations do nothing, and screen
// clearing only counts. Begin resets all of this shared state and installs the Ops table through
// SetBackend, so tests call it before pushing keys; End takes the table away.
struct ScriptedKey {
    KeyClass Class;
    char Key;
    std::string Refused;  // a character the code page lacks, as typed
};

static std::deque<ScriptedKey> Keys;
static std::string Refused;
static std::string Captured;
static unsigned Clears = 0;
static unsigned ScreenWidth = 80, ScreenHeight = 25;

static bool Open() { return true; }
static void Restore() {}
static bool HasKey() { return !Keys.empty(); }

static KeyClass NextKey(char& key) {
    // An empty queue ends any reader's wait, since the line editor treats BREAK like ESCAPE.
    if (Keys.empty())
        return BREAK;  // a console without input: never wait
    ScriptedKey k = Keys.front();
    Keys.pop_front();
    if (k.Class == REGULAR_KEY)
        key = k.Key;
    // Overwritten on every key, so a refused text nobody claimed is gone after the next key.
    Refused = k.Refused;
    return k.Class;
}

// Hands the text over only once: the second call returns false.
static bool TakeRefused(std::string& Utf8) {
    if (Refused.empty())
        return false;
    Utf8 = Refused;
    Refused.clear();
    return true;
}

static void Write(const char* data, size_t size, bool) { Captured.append(data, size); }
static void Flush() {}
static void ClearScreenOp() { Clears++; }
static void Nothing() {}
static void NoCol(unsigned) {}
static void NoXY(unsigned, unsigned) {}

static bool Size(unsigned& Width, unsigned& Height) {
    // Height is left untouched here, as is Width.
    if (ScreenWidth == 0)
        return false;  // lets tests play a console whose size is unknown
    Width = ScreenWidth;
    Height = ScreenHeight;
    return true;
}

static void NoTitle(const std::string&) {}

// Aggregate initialisation is positional, so this order has to follow the order of Backend's
// fields.
static const Backend Ops = {Open,          Restore, HasKey, NextKey, Write,       Flush,
                            ClearScreenOp, Nothing, NoCol,  NoXY,    Size,        TakeRefused,
                            NoTitle,       Nothing};

void Begin(unsigned Width, unsigned Height) {
    Keys.clear();
    Refused.clear();
    Captured.clear();
    Clears = 0;
    ScreenWidth = Width;
    ScreenHeight = Height;
    SetBackend(&Ops);
}

void End() { SetBackend(nullptr); }

void PushKey(KeyClass kc, char ch) { Keys.push_back(ScriptedKey{kc, ch, std::string()}); }

void PushRefused(const std::string& Utf8) {
    Keys.push_back(ScriptedKey{REGULAR_KEY, RefusedKey, Utf8});
}

// For example, "ab\r" queues REGULAR_KEY 'a', REGULAR_KEY 'b' and then ENTER.
void PushText(const std::string& bytes) {
    for (char c : bytes) {
        switch (c) {
        case '\r':
        case '\n':
            PushKey(ENTER);
            break;
        case 0x1B:
            PushKey(ESCAPE);
            break;
        case 0x08:
        case 0x7F:
            PushKey(BACKSPACE);
            break;
        case '\t':
            PushKey(TAB);
            break;
        default:
            PushKey(REGULAR_KEY, c);
            break;
        }
    }
}

size_t Pending() { return Keys.size(); }

std::string Output() { return Captured; }

void Clear() { Captured.clear(); }

unsigned ClearCount() { return Clears; }

}  // namespace Scripted
}  // namespace Console
