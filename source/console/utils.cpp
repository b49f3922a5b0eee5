// Prompts, screen output and timing on top of the console.
#include "console/utils.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "platform/clock.h"

// One formatted screen message; longer ones are cut rather than overrun.
static char ScreenBuffer[2000];
// The last answer of Ask: callers that need two answers copy the first.
static char AnswerBuffer[300];
static char ESCBuffer[500];

int ShowLine(const char* format, ...) {
    if (!format)
        return 0;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(ScreenBuffer, sizeof ScreenBuffer, format, args);
    va_end(args);
    if (n < 0)
        return 0;
    Console::Print("%s", ScreenBuffer);
    Console::FlushOutput();
    return (int)strlen(ScreenBuffer);
}

void ClearScreen() { Console::ClearScreen(); }

// Keys without a character give the control code a reader would expect;
// a console without input (BREAK) counts as ESC, so that any loop waiting
// for a particular key ends instead of spinning.
int Getch() {
    char key = 0;
    switch (Console::GetKey(key)) {
    case Console::REGULAR_KEY:
        return (int)(signed char)key;
    case Console::ESCAPE:
    case Console::BREAK:
        return 27;
    case Console::ENTER:
        return '\r';
    case Console::BACKSPACE:
        return '\b';
    case Console::TAB:
        return '\t';
    default:
        return 0;
    }
}

bool KeyPressed() { return Console::KeyPressed(); }

int ESCPressed() {
    if (!Console::KeyPressed())
        return 0;
    char key = 0;
    return Console::GetKey(key) == Console::ESCAPE ? 1 : 0;
}

void Echo(int c) {
    char ch = (char)c;
    Console::Print(std::string(1, ch));
}

int WaitKey(const char* s) {
    if (s)
        Console::Print("%s", s);
    return Getch();
}

char* Ask(const char* msg, int* Len, int NL) {
    std::string prompt = NL ? "\n" : "";
    if (msg)
        prompt += msg;
    std::string line;
    if (!Console::ReadLine(line, prompt, nullptr))
        throw ESCPressedException();
    size_t n = line.size() < sizeof AnswerBuffer - 1 ? line.size() : sizeof AnswerBuffer - 1;
    memcpy(AnswerBuffer, line.data(), n);
    AnswerBuffer[n] = 0;
    if (Len)
        *Len = (int)strlen(AnswerBuffer);
    return AnswerBuffer;
}

const char* ESCPrint(const char* format, ...) {
    ESCBuffer[0] = 0;
    if (!format)
        return ESCBuffer;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(ESCBuffer, sizeof ESCBuffer, format, args);
    va_end(args);
    if (n < 0)
        ESCBuffer[0] = 0;
    return ESCBuffer;
}

unsigned long MarkTime() {
    return (unsigned long)(platform::MonotonicMillisecs() & 0xFFFFFFFFULL);
}

unsigned long ElapsedMillisecs(unsigned long T) {
    return (MarkTime() - T) & 0xFFFFFFFFUL;
}

void Delay(unsigned long msec) { platform::SleepMillisecs(msec); }

unsigned GetPathName(const char* Filename, char* PathName, unsigned SizeBuffer) {
    if (!PathName || SizeBuffer == 0)
        return 0;
    PathName[0] = 0;
    if (!Filename)
        return 0;
    size_t length = strlen(Filename);
    // The first character is not looked at: "/file" has no directory part.
    size_t i = length;
    while (i > 1) {
        i--;
        if (Filename[i] == '/' || Filename[i] == '\\') {
            size_t n = i < SizeBuffer - 1 ? i : SizeBuffer - 1;
            memcpy(PathName, Filename, n);
            PathName[n] = 0;
            return (unsigned)n;
        }
    }
    return 0;
}
