// The POSIX terminal under the console: raw key input decoded into key
// classes, output converted to UTF-8, ANSI cursor control. The decoding and
// the character-set conversion are pure functions, kept apart from the
// device so they can be checked byte by byte.
#pragma once
#include <cstddef>
#include <string>
#include "platform/keys.h"

namespace platform {

// --- The device -----------------------------------------------------------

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

// --- Key decoding -----------------------------------------------------------

enum DecodeStatus {
    DECODE_NEED_MORE = 0,  // a prefix of something longer: wait for more bytes
    DECODE_KEY = 1,        // a key: Class (and Key for REGULAR_KEY)
    DECODE_DROP = 2,       // bytes that give no key: throw Used bytes away
    DECODE_UNMAPPED = 3    // a character CP850 lacks: Codepoint, Used bytes
};

struct DecodedKey {
    DecodeStatus Status;
    Console::KeyClass Class;
    char Key;     // CP850 character of a REGULAR_KEY
    size_t Used;  // bytes consumed from the front of the input
    unsigned Codepoint;  // of a DECODE_UNMAPPED character
};

// Decodes the front of the bytes read from the terminal. `final` says no
// more bytes are coming soon (the short wait after a prefix ran out): a lone
// ESC is then the Esc key and an unfinished sequence is dropped whole.
DecodedKey DecodeKey(const unsigned char* bytes, size_t size, bool final);

// --- Character set ---------------------------------------------------------

// Unicode code point of a CP850 byte (bytes below 0x80 are themselves).
unsigned Cp850ToUnicode(unsigned char c);
// CP850 byte of a code point, or -1 when CP850 has no such character.
int UnicodeToCp850(unsigned codepoint);
// Length of the well-formed UTF-8 sequence at the front of the bytes, 0 when
// it is not one (or is cut short); *codepoint receives its value.
size_t Utf8Sequence(const unsigned char* bytes, size_t size, unsigned* codepoint);
// Output text to UTF-8: valid UTF-8 passes through, other bytes from 0x80
// up are taken as CP850, and control bytes other than the line breaks of
// the bench's own messages are drawn as the glyphs of a CP850 console.
std::string ToUtf8(const std::string& text);
// The glyph a CP850 console draws for a control byte (0x00-0x1F, 0x7F);
// other bytes are themselves.
unsigned ControlGlyph(unsigned char c);
// A file name as the user typed it (CP850 keys, completed parts already in
// the terminal's UTF-8) to the name the file system knows: the same
// conversion as output, without glyphs.
std::string FileNameToUtf8(const std::string& name);
// UTF-8 text to CP850; false (out incomplete) when a character has no CP850
// form or the text is not well-formed.
bool Utf8ToCp850(const std::string& text, std::string& out);

}  // namespace platform
