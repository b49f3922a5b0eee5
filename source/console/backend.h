// The table of operations behind the Console namespace. The real terminal
// fills one; tests install a scripted one; a Windows console backend slots
// in the same way.
#pragma once
#include <cstddef>
#include <string>
#include "console/console.h"

namespace Console {

struct Backend {
    bool (*Open)();
    void (*Restore)();
    bool (*KeyPressed)();
    KeyClass (*GetKey)(char& key);
    void (*Write)(const char* data, size_t size, bool toError);
    void (*Flush)();
    void (*ClearScreen)();
    void (*ClearEOL)();
    void (*GotoCol)(unsigned Col);
    void (*GotoXY)(unsigned X, unsigned Y);
    bool (*Size)(unsigned& Width, unsigned& Height);
    bool (*TakeRefused)(std::string& Utf8);
    void (*SetTitle)(const std::string& Utf8);
    void (*RestoreTitle)();
};

// The backend of the platform's own terminal.
const Backend* TerminalBackend();
// Installs a backend (null puts the terminal one back).
void SetBackend(const Backend* backend);

}  // namespace Console
