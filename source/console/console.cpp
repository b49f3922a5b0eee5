// Console primitives: every key and every byte of screen output passes
// through the backend chosen at run time.
#include "console/console.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "backend.h"
#include "platform/terminal.h"

namespace Console {

// Aggregate initialisation is positional: entries must stay in Backend's member order, and several
// members share a signature, so a swap would still compile.
static const Backend TerminalOps = {
    platform::TerminalOpen,        platform::TerminalRestore, platform::TerminalKeyPressed, platform::TerminalGetKey,
    platform::TerminalWrite,       platform::TerminalFlush,   platform::TerminalClearScreen, platform::TerminalClearEOL,
    platform::TerminalGotoCol,     platform::TerminalGotoXY,  platform::TerminalSize,       platform::TerminalTakeRefused,
    platform::TerminalSetTitle,    platform::TerminalRestoreTitle};

// Every primitive below calls through Current, so an installed backend takes all later key and
// screen traffic, OpenStdin and RestoreStdin included.
static const Backend* Current = &TerminalOps;

const Backend* TerminalBackend() { return &TerminalOps; }

// A null argument falls back to the terminal table, so Current is never null and no caller checks
// it.
void SetBackend(const Backend* backend) { Current = backend ? backend : &TerminalOps; }

bool KeyPressed() { return Current->KeyPressed(); }

KeyClass GetKey(char& key) { return Current->GetKey(key); }

bool TakeRefusedCharacter(std::string& Utf8) { return Current->TakeRefused(Utf8); }

void ClearScreen() { Current->ClearScreen(); }

void ClearEOL() { Current->ClearEOL(); }

void GotoCol(unsigned Col) { Current->GotoCol(Col); }

void GotoXY(unsigned X, unsigned Y) { Current->GotoXY(X, Y); }

// Formats without a length limit: a long answer must not be cut on screen.
static std::string Format(const char* format, va_list args) {
    char small[512];
    va_list copy;
    // vsnprintf consumes a va_list, so the trial format works on a copy and args stays usable for
    // the second pass.
    va_copy(copy, args);
    int n = vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return std::string();
    // n is the full length needed; e.g. a 600-character answer gives n = 600, which does not fit
    // in 512, so big gets 601 bytes, one for the terminating nul.
    if ((size_t)n < sizeof small)
        return std::string(small, (size_t)n);
    std::vector<char> big((size_t)n + 1);
    vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), (size_t)n);
}

void Print(const char* Format_, ...) {
    if (!Format_)
        return;
    va_list args;
    va_start(args, Format_);
    std::string s = Format(Format_, args);
    va_end(args);
    Print(s);
}

void Print(const std::string& s) {
    // Each print is flushed at once so it shows before any following key wait; ErrorPrint differs
    // only in the error flag.
    Current->Write(s.data(), s.size(), false);
    Current->Flush();
}

void ErrorPrint(const char* Format_, ...) {
    if (!Format_)
        return;
    va_list args;
    va_start(args, Format_);
    std::string s = Format(Format_, args);
    va_end(args);
    ErrorPrint(s);
}

void ErrorPrint(const std::string& s) {
    Current->Write(s.data(), s.size(), true);
    Current->Flush();
}

std::string GetEncodedString(const std::string& s) { return s; }

void FlushOutput() { Current->Flush(); }

bool GetConsoleSize(unsigned& Width, unsigned& Height) { return Current->Size(Width, Height); }

void SetTitle(const std::string& Utf8) { Current->SetTitle(Utf8); }

void RestoreTitle() { Current->RestoreTitle(); }

}  // namespace Console

// Opens through whichever backend is current, so a scripted backend must be installed before this
// call to take effect.
bool OpenStdin() { return Console::Current->Open(); }

void RestoreStdin() { Console::Current->Restore(); }
