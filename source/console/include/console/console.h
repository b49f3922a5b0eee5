// Console primitives and the line editor: the bench's only road to the
// screen and the keyboard. The backend behind them is chosen at run time
// (the real terminal, or a scripted one in tests).
#pragma once
#include <string>
#include "platform/keys.h"

bool OpenStdin();
void RestoreStdin();

namespace Console {

enum RetValues { Unchanged = 0, Changed = 1, Abort = 2, Success = 3 };

typedef RetValues (*SpecialKeyHandler)(KeyClass kc, std::string& Line);

bool KeyPressed();
KeyClass GetKey(char& key);
bool TakeRefusedCharacter(std::string& Utf8);
void ClearScreen();
void ClearEOL();
void GotoCol(unsigned Col);
void GotoXY(unsigned X, unsigned Y);
void Print(const char* Format, ...) __attribute__((format(printf, 1, 2)));
void Print(const std::string& s);
void ErrorPrint(const char* Format, ...) __attribute__((format(printf, 1, 2)));
void ErrorPrint(const std::string& s);
std::string GetEncodedString(const std::string& s);
void FlushOutput();
bool GetConsoleSize(unsigned& Width, unsigned& Height);
// The window's title while the program runs; RestoreTitle puts back the one
// it had (safe to call when none was set).
void SetTitle(const std::string& Utf8);
void RestoreTitle();

bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler);

}  // namespace Console
