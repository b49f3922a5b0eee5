// Prompts, screen output and timing: the small layer every other part of the
// bench leans on (with the text helpers of base/text.h).
#pragma once
#include "base/text.h"

struct ESCPressedException {};

// Screen and keyboard
int ShowLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ClearScreen();
int Getch();
bool KeyPressed();
int ESCPressed();
void Echo(int c);
int WaitKey(const char* s);
char* Ask(const char* msg, int* Len, int NL);
const char* ESCPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Time
unsigned long MarkTime();
unsigned long ElapsedMillisecs(unsigned long T);
void Delay(unsigned long msec);

// Files
unsigned GetPathName(const char* Filename, char* PathName, unsigned SizeBuffer);
