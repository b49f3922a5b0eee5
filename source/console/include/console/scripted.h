// A scripted console backend for tests: keys come from a queue, and what the
// program writes is captured instead of reaching a terminal. When the queue
// runs dry, GetKey answers BREAK (as a console without input does), so a
// test can never hang waiting for a key.
#pragma once
#include <string>
#include "console/console.h"

namespace Console {
namespace Scripted {

// Installs the scripted backend with an empty key queue and an empty capture.
// A Width of 0 plays a console whose size cannot be read.
void Begin(unsigned Width = 80, unsigned Height = 25);
// Puts the real terminal backend back.
void End();

void PushKey(KeyClass kc, char ch = 0);
// Each byte becomes a key: '\r' or '\n' ENTER, 0x1B ESCAPE, 0x08 or 0x7F
// BACKSPACE, '\t' TAB, anything else REGULAR_KEY with that byte.
void PushText(const std::string& bytes);
// A character the code page lacks, typed as the terminal delivers it.
void PushRefused(const std::string& Utf8);
size_t Pending();  // keys not read yet

// Everything written to standard output and standard error since Begin (or
// the last Clear), as raw bytes; cursor moves, line clearing and screen
// clearing are left out (ClearCount counts the latter).
std::string Output();
void Clear();
// How many times the screen was cleared since Begin.
unsigned ClearCount();

}  // namespace Scripted
}  // namespace Console
