// Field splitting, hexadecimal words and the option scanner: pure text
// helpers, without the screen or the keyboard.
#pragma once

// Text
extern const char fsdefault[];
extern const char* curfs;
const char* setfs(const char* fs);
int isfs(int c);
int split(char* s, char** field, int nfields);
int split2(char* s, char** field, int nfields);
int xntoi(const char* num, int len);
int xtoi(const char* num);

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
