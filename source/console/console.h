// Console primitives and the line editor: the bench's only road to the
// screen and the keyboard. The backend behind them is chosen at run time
// (the real terminal, or a scripted one in tests).
#pragma once
#include <string>

bool OpenStdin();
void RestoreStdin();

namespace Console {

// The numbers are part of the contract: key handlers switch on them.
enum KeyClass {
    REGULAR_KEY = 0,
    ENTER = 1,
    PAGE_UP = 2,
    PAGE_DOWN = 3,
    ESCAPE = 4,
    DELETE = 5,
    BACKSPACE = 6,
    TAB = 7,
    ARROW_UP = 8,
    ARROW_DOWN = 9,
    ARROW_LEFT = 10,
    ARROW_RIGHT = 11,
    HOME = 12,
    END = 13,
    INSERT = 14,
    BREAK = 15
};

enum RetValues { Unchanged = 0, Changed = 1, Abort = 2, Success = 3 };

typedef RetValues (*SpecialKeyHandler)(KeyClass kc, std::string& Line);

bool KeyPressed();
// A character typed that code page 850 lacks (the euro sign, CJK, emoji)
// arrives as REGULAR_KEY with RefusedKey in `key`; TakeRefusedCharacter then
// gives that character as UTF-8, once, so that a prompt can refuse it and say
// why instead of letting a changed text reach the printer.
const char RefusedKey = '?';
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

bool ReadLine(std::string& Buffer, const std::string& Prompt, SpecialKeyHandler KeyHandler);

}  // namespace Console
