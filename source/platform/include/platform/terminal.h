// The terminal under the console: raw key input decoded into key classes
// (keydecode.h), output converted to UTF-8 (cp850.h), cursor control.
#pragma once
#include <cstddef>
#include <string>
#include "platform/keys.h"

namespace platform {

// Puts standard input in raw mode once per process (no line buffering, no
// echo, signals kept); false when standard input is not a usable terminal.
bool TerminalOpen();
// Puts back the mode found by TerminalOpen. Safe to call any number of times, and
// from a signal handler.
void TerminalRestore();
bool TerminalKeyPressed();
// A character CP850 lacks comes as REGULAR_KEY Console::RefusedKey;
// TerminalTakeRefused then gives it (UTF-8) once.
Console::KeyClass TerminalGetKey(char& key);
bool TerminalTakeRefused(std::string& Utf8);
// Writes bytes to standard output (or standard error), converted to UTF-8.
void TerminalWrite(const char* data, size_t size, bool toError);
void TerminalFlush();
void TerminalClearScreen();
void TerminalClearEOL();
void TerminalGotoCol(unsigned Col);
void TerminalGotoXY(unsigned X, unsigned Y);
bool TerminalSize(unsigned& Width, unsigned& Height);
// The window's title (UTF-8), where the terminal takes one; the title it had
// is kept and put back by TerminalRestoreTitle (also at exit).
void TerminalSetTitle(const std::string& Utf8);
void TerminalRestoreTitle();
// True when this process is alone on its console, as a program started from
// the Explorer is: what it prints vanishes with it when it ends. Never on
// POSIX, where a terminal outlives its programs.
bool TerminalOwnedAlone();

}  // namespace platform
