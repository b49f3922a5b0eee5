// Hexadecimal text to number, for the printer's status words.
#include "base/text.h"

static int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;  // not a digit: counts as 0, the printer sends none of these
}

int xntoi(const char* num, int len) {
    unsigned value = 0;
    if (!num)
        return 0;
    // A short answer ends at its terminator: never read past it.
    for (int i = 0; i < len && num[i]; i++)
        value = (value << 4) | (unsigned)HexDigit(num[i]);
    return (int)value;
}

int xtoi(const char* num) { return xntoi(num, 4); }
