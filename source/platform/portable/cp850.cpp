// The OEM code page 850 that the printers and the bench's text use, and the
// UTF-8 that today's terminals speak.
#include "platform/cp850.h"

namespace platform {

// Unicode of bytes 0x80-0xFF, in byte order.
static const unsigned short Cp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

unsigned Cp850ToUnicode(unsigned char c) {
    return c < 0x80 ? c : Cp850High[c - 0x80];
}

int UnicodeToCp850(unsigned codepoint) {
    if (codepoint < 0x80)
        return (int)codepoint;
    for (int i = 0; i < 128; i++)
        if (Cp850High[i] == codepoint)
            return 0x80 + i;
    return -1;
}

size_t Utf8Sequence(const unsigned char* bytes, size_t size, unsigned* codepoint) {
    if (size == 0)
        return 0;
    unsigned char lead = bytes[0];
    size_t length;
    unsigned value, minimum;
    if (lead < 0x80) {
        length = 1, value = lead, minimum = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (size < length)
        return 0;
    for (size_t i = 1; i < length; i++) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    if (codepoint)
        *codepoint = value;
    return length;
}

static void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

// What a code-page-850 console draws for the control bytes 0x00-0x1F
// (0x1C, the field separator, is the familiar ∟). Printers and print servers
// may answer with any byte; written raw, an ESC would drive the terminal.
static const unsigned short ControlGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
};
static const unsigned DeleteGlyph = 0x2302;  // ⌂

unsigned ControlGlyph(unsigned char c) {
    if (c < 0x20)
        return ControlGlyphs[c];
    return c == 0x7F ? DeleteGlyph : c;
}

// The line breaks of the bench's own messages: LF, and a CR beside an LF
// (the "\n\r" some messages end with). A CR on its own would send the
// cursor back over text already shown, so it is drawn like the rest.
static bool IsLineBreak(const unsigned char* p, size_t size, size_t i) {
    if (p[i] == '\n')
        return true;
    return p[i] == '\r' && ((i > 0 && p[i - 1] == '\n') || (i + 1 < size && p[i + 1] == '\n'));
}

// The C1 controls U+0080-U+009F are commands to a terminal even when they
// come as UTF-8; no text of the bench holds them.
static bool IsC1Control(unsigned cp) { return cp >= 0x80 && cp <= 0x9F; }

static std::string Convert(const std::string& text, bool glyphs) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    const unsigned char* p = (const unsigned char*)text.data();
    size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        unsigned char c = p[i];
        if (glyphs && (c < 0x20 || c == 0x7F) && !IsLineBreak(p, size, i)) {
            AppendUtf8(out, ControlGlyph(c));
            i++;
            continue;
        }
        if (c < 0x80) {
            out += (char)c;
            i++;
            continue;
        }
        unsigned cp = 0;
        size_t n = Utf8Sequence(p + i, size - i, &cp);
        if (n > 0 && !IsC1Control(cp)) {
            out.append((const char*)p + i, n);
            i += n;
        } else {
            AppendUtf8(out, Cp850ToUnicode(p[i++]));
        }
    }
    return out;
}

std::string ToUtf8(const std::string& text) { return Convert(text, true); }

std::string Cp850ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (unsigned char c : text) {
        if (c < 0x80)
            out += (char)c;
        else
            AppendUtf8(out, Cp850ToUnicode(c));
    }
    return out;
}

std::string FileNameToUtf8(const std::string& name) { return Convert(name, false); }

bool Utf8ToCp850(const std::string& text, std::string& out) {
    out.clear();
    const unsigned char* p = (const unsigned char*)text.data();
    size_t size = text.size(), i = 0;
    while (i < size) {
        unsigned cp = 0;
        size_t n = Utf8Sequence(p + i, size - i, &cp);
        int c = n > 0 ? UnicodeToCp850(cp) : -1;
        if (c < 0)
            return false;
        out += (char)c;
        i += n;
    }
    return true;
}

}  // namespace platform
