// Prompts, screen output, timing, field splitting, hexadecimal words and the
// option scanner: the small layer every other part of the bench leans on.
#pragma once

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

// Text
extern const char fsdefault[];
extern const char* curfs;
const char* setfs(const char* fs);
int isfs(int c);
int split(char* s, char** field, int nfields);
int split2(char* s, char** field, int nfields);
int xntoi(const char* num, int len);
int xtoi(const char* num);
unsigned GetPathName(const char* Filename, char* PathName, unsigned SizeBuffer);

// Option scanner. These share their names with the C library's. They are
// declared with C linkage so that ours replaces the library's in every
// file, whether or not <unistd.h> was seen first (with C++ linkage a file
// that included it first would silently call the library's scanner).
extern "C" {
extern int optind;
extern char* optarg;
int getopt(int argc, char* const argv[], const char* optionS);
}
int iniopt();
