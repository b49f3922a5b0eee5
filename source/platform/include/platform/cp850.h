// The printer's code page 850 and the UTF-8 of terminals and file systems.
// Pure standard C++, shared by every backend.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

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
// Bytes that are CP850 whatever they hold (a printer's answer) to UTF-8:
// every byte from 0x80 up is its CP850 character, even where the bytes
// happen to form UTF-8; the bytes below stay as they are, for ToUtf8.
std::string Cp850ToUtf8(const std::string& text);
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
