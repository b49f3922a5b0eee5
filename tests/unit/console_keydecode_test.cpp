// Key decoding and the CP850 <-> UTF-8 conversion, byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/keydecode.h"

using namespace Console;
using namespace platform;

namespace {

// Decodes a whole input as GetKey would once every byte has arrived and the
// short wait ran out: the keys it gives, written as class[:char].
std::string Keys(const std::string& in) {
    // Each call starts with final false. Only input still NEED_MORE is decoded again with final
    // true, as GetKey does after its wait.
    const unsigned char* p = (const unsigned char*)in.data();
    size_t left = in.size();
    std::string out;
    while (left > 0) {
        DecodedKey d = DecodeKey(p, left, false);
        if (d.Status == DECODE_NEED_MORE)
            d = DecodeKey(p, left, true);
        // A key that still wants bytes, uses none, or uses more than are left would loop forever
        // or read past the input, so it is reported as stuck.
        if (d.Status == DECODE_NEED_MORE || d.Used == 0 || d.Used > left)
            return out + "(stuck)";
        if (d.Status == DECODE_UNMAPPED) {
            char cp[24];
            // Characters with no CP850 form are shown by code point, separated by a blank except
            // at the start.
            snprintf(cp, sizeof cp, "%sU+%04X", out.empty() ? "" : " ", d.Codepoint);
            out += cp;
        }
        if (d.Status == DECODE_KEY) {
            if (!out.empty())
                out += " ";
            out += std::to_string((int)d.Class);
            if (d.Class == REGULAR_KEY) {
                char hex[8];
                snprintf(hex, sizeof hex, ":%02X", (unsigned char)d.Key);
                out += hex;
            }
        }
        // Input that gives neither a key nor an unmapped character adds nothing to the output but
        // still advances, which is how swallowed sequences show up as missing keys.
        p += d.Used;
        left -= d.Used;
    }
    return out;
}

// Each case has a name, the raw input bytes, and the expected keys in the class[:char] form built
// by Keys.
TEST(KeyDecode, Sequences) {
    struct Case {
        const char* Name;
        std::string In;
        std::string Out;
    } cases[] = {
        {"letter", "a", "0:61"},
        {"arrows CSI", "\x1b[A\x1b[B\x1b[C\x1b[D", "8 9 11 10"},
        {"arrows SS3", "\x1bOA\x1bOB\x1bOC\x1bOD", "8 9 11 10"},
        {"Home and End CSI/SS3", "\x1b[H\x1b[F\x1bOH\x1bOF", "12 13 12 13"},
        {"Home and End with tilde", "\x1b[1~\x1b[7~\x1b[4~\x1b[8~", "12 12 13 13"},
        {"Insert Delete PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "14 5 2 3"},
        {"modifiers keep the class", "\x1b[1;5C\x1b[1;2A\x1b[3;5~\x1b[5;3~", "11 8 5 2"},
        {"Shift+Tab is Tab", "\x1b[Z", "7"},
        {"keypad Enter", "\x1bOM", "1"},
        {"Backspace both ways", "\x7f\x08", "6 6"},
        {"Enter CR, LF, CR LF once", "\r\n\r\n\n", "1 1 1"},
        {"Tab", "\t", "7"},
        {"Ctrl+C without signals", "\x03", "15"},
        {"Ctrl letters dropped", "\x01\x02\x04\x05\x0b\x0c\x0e\x1a\x1f", ""},
        {"Ctrl+\\ types the field separator", "1\x1c" "2", "0:31 0:1C 0:32"},
        {"NUL dropped", std::string("\0a", 2), "0:61"},
        {"lone ESC", "\x1b", "4"},
        {"ESC ESC", "\x1b\x1b", "4 4"},
        {"Alt+letter is one key, unbound", "\x1bx\x1bQ" "a", "0:61"},
        {"Alt+digit, Alt+Enter, Alt+Backspace", "\x1b" "1\x1b\r\x1b\x7f" "b", "0:62"},
        {"Alt+accented letter swallowed whole", "\x1b\xc3\xa9" "c", "0:63"},
        {"Alt+euro swallowed, not refused", "\x1b\xe2\x82\xac" "d", "0:64"},
        {"Alt+Ctrl+\\ swallowed", "\x1b\x1c" "e", "0:65"},
        {"Alt+arrows (ESC before the sequence)", "\x1b\x1b[A\x1b\x1bOD\x1b\x1b[3~", "8 10 5"},
        {"Esc then Alt+letter", "\x1b\x1b" "f", "4"},
        {"function keys swallowed", "\x1bOP\x1b[15~\x1b[24~\x1b[[A\x1b[[E", ""},
        {"unknown CSI swallowed whole", "\x1b[99~\x1b[1;5Q\x1b[?1049h\x1b[200~", ""},
        {"unfinished CSI dropped", "\x1b[12;", ""},
        {"unfinished SS3 dropped", "\x1bO", ""},
        {"CSI cut by a control byte", "\x1b[1\ra", "1 0:61"},
        {"long parameters still one key", "\x1b[" + std::string(100, '1') + "A", "8"},
        {"long unknown swallowed", "\x1b[" + std::string(100, '1') + "Q", ""},
        {"UTF-8 accents to CP850", "\xc3\xa9\xc3\xb1\xc3\x91\xc3\xbc\xc2\xbf", "0:82 0:A4 0:A5 0:81 0:A8"},
        {"box drawing to CP850", "\xe2\x94\x80\xe2\x96\x88", "0:C4 0:DB"},
        {"no CP850 form refused", "\xe2\x82\xac\xf0\x9f\x98\x80\xe4\xb8\xad" "z",
         "U+20AC U+1F600 U+4E2D 0:7A"},
        {"invalid UTF-8 dropped", "\xff\xfe\x80\xbfz", "0:7A"},
        {"overlong form dropped", "\xc0\xaf" "z", "0:7A"},
        {"surrogate dropped", "\xed\xa0\x80z", "0:7A"},
        {"cut sequence keeps next char", "\xc3" "a", "0:61"},
        {"C1 controls dropped", "\xc2\x85z", "0:7A"},
        {"DEL sent as UTF-8 is no key", "\xc2\xa0", "0:FF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Keys(c.In), c.Out) << c.Name;
}

// A prefix of a longer sequence must ask for more bytes when not final. Once final, it must settle
// and use at least one byte. Empty input uses none.
TEST(KeyDecode, PrefixesWaitForMoreUnlessFinal) {
    const std::string prefixes[] = {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;", "\x1bO", "\xc3", "\xe2\x82"};
    for (const std::string& p : prefixes) {
        DecodedKey d = DecodeKey((const unsigned char*)p.data(), p.size(), false);
        EXPECT_EQ(d.Status, DECODE_NEED_MORE) << p.size();
        d = DecodeKey((const unsigned char*)p.data(), p.size(), true);
        EXPECT_NE(d.Status, DECODE_NEED_MORE);
        EXPECT_GT(d.Used, 0u);
    }
    DecodedKey d = DecodeKey(nullptr, 0, true);
    EXPECT_EQ(d.Used, 0u);
}

TEST(KeyDecode, EveryByteStringIsConsumed) {
    // Whatever arrives, decoding always makes progress and never reads past
    // the bytes it was given.
    unsigned seed = 12345;
    // The fixed seed makes every run produce the same 3000 inputs of 1 to 12 bytes. About half the
    // bytes come from an alphabet of sequence starters and UTF-8 pieces, so cut and mixed
    // sequences occur often.
    for (int round = 0; round < 3000; round++) {
        std::string in;
        int n = 1 + (int)(seed % 12);
        for (int i = 0; i < n; i++) {
            seed = seed * 1103515245u + 12345u;
            unsigned char pick = (unsigned char)(seed >> 16);
            const char alphabet[] = "\x1b[O~;1259AHZ\xc3\xa9\xe2\x80\x7f\r";
            in += (seed & 0x100) ? (char)pick : alphabet[pick % (sizeof alphabet - 1)];
        }
        EXPECT_EQ(Keys(in).find("(stuck)"), std::string::npos);
    }
}

TEST(Cp850, TableRoundTripsAndMatchesKnownLetters) {
    // Every byte converts to a code point that converts back to the same byte, so no two CP850
    // bytes share a code point.
    for (int c = 0; c < 256; c++)
        EXPECT_EQ(UnicodeToCp850(Cp850ToUnicode((unsigned char)c)), c) << c;
    struct Case {
        unsigned char Byte;
        unsigned Unicode;
    } cases[] = {{0x82, 0xE9}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0x80, 0xC7}, {0x9F, 0x192},
                 {0xA8, 0xBF}, {0xAD, 0xA1}, {0xB3, 0x2502}, {0xD5, 0x131}, {0xFF, 0xA0}};
    for (const Case& c : cases)
        EXPECT_EQ(Cp850ToUnicode(c.Byte), c.Unicode) << (int)c.Byte;
    // A code point with no CP850 form gives -1.
    EXPECT_EQ(UnicodeToCp850(0x20AC), -1);
}

// ToUtf8 passes well-formed UTF-8 through and reads any other high byte as CP850. It keeps LF, CR
// LF and LF CR line breaks, and draws a lone CR and other control bytes as visible glyphs.
TEST(Cp850, OutputToUtf8) {
    struct Case {
        const char* Name;
        std::string In, Out;
    } cases[] = {
        {"ASCII unchanged", "Comando : 1\r\n", "Comando : 1\r\n"},
        {"ESC never raw", "[\x1b[2J\x1b]0;x\x07]", "[\xe2\x86\x90[2J\xe2\x86\x90]0;x\xe2\x80\xa2]"},
        {"line breaks of messages kept", "a\n\rb\r\nc", "a\n\rb\r\nc"},
        {"lone CR drawn", "abc\rX", "abc\xe2\x99\xaaX"},
        {"tab, BS, DEL drawn", "\t\x08\x7f", "\xe2\x97\x8b\xe2\x97\x98\xe2\x8c\x82"},
        {"C1 control as UTF-8 is CP850", "\xc2\x9b" "2J", "\xe2\x94\xac\xc3\xb8" "2J"},
        {"CP850 bytes mapped", "N\xa3mero \x82\xa4 \x9c", "N\xc3\xbamero \xc3\xa9\xc3\xb1 \xc2\xa3"},
        {"UTF-8 passes", "N\xc3\xbamero", "N\xc3\xbamero"},
        {"mixed", "\xc3\xa9/\x82", "\xc3\xa9/\xc3\xa9"},
        {"box line", "\xda\xc4\xc4", "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x80"},
        // CP850 text that happens to be well-formed UTF-8 is taken as UTF-8.
        {"ambiguous pair", "\xc4\xb3", "\xc4\xb3"},
        {"cut UTF-8 at the end is CP850", "\xc3", "\xe2\x94\x9c"},
        {"overlong is CP850", "\xc0\xaf", "\xe2\x94\x94\xc2\xbb"},
        {"4-byte UTF-8 passes", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"empty", "", ""},
        {"field separator drawn", "[@\x1c" "B]", "[@\xe2\x88\x9f" "B]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.In), c.Out) << c.Name;
}

// A printer's answer is CP850 through and through: the bytes that would
// pass as UTF-8 in the bench's own texts are CP850 there too, and the
// result goes through the output conversion unchanged.
TEST(Cp850, AnswerBytesAreCp850Always) {
    // Cp850ToUtf8 converts every high byte as CP850, even where the pair would be valid UTF-8, and
    // leaves ASCII and control bytes alone.
    struct Case {
        const char* Name;
        std::string In, Out;
    } cases[] = {
        {"a pair that is UTF-8 too", "caf\xc3\xa9", "caf\xe2\x94\x9c\xc2\xae"},
        {"plain CP850", "\x82\xa4", "\xc3\xa9\xc3\xb1"},
        {"ASCII and controls left for the output", "*\x1c" "0600\x1b", "*\x1c" "0600\x1b"},
        {"C1 range of CP850", "\x9b", "\xc3\xb8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp850ToUtf8(c.In), c.Out) << c.Name;
        // ESC and the field separator would be drawn as glyphs by ToUtf8, so only results without
        // them are checked to pass through unchanged.
        bool Controls = c.Out.find_first_of("\x1b\x1c") != std::string::npos;
        if (!Controls) {
            EXPECT_EQ(ToUtf8(c.Out), c.Out) << c.Name;
        }
    }
}

TEST(Cp850, EveryControlByteHasAVisibleGlyph) {
    struct Case {
        unsigned char Byte;
        unsigned Glyph;
    } cases[] = {{0x01, 0x263A}, {0x07, 0x2022}, {0x0A, 0x25D9}, {0x0D, 0x266A}, {0x12, 0x2195},
                 {0x14, 0x00B6}, {0x1B, 0x2190}, {0x1C, 0x221F}, {0x1F, 0x25BC}, {0x7F, 0x2302},
                 {'A', 'A'}};
    // ControlGlyph gives a visible code point for each control byte and returns a printable byte
    // such as 'A' as it is.
    for (const Case& c : cases)
        EXPECT_EQ(ControlGlyph(c.Byte), c.Glyph) << (int)c.Byte;
    // Written out, no control byte survives but the line feed.
    std::string all;
    // In this run of bytes, the CR sits between other controls with no LF beside it, so it is
    // drawn. The LF is the one byte left below 0x20.
    for (int c = 1; c < 0x20; c++)
        all += (char)c;
    all += '\x7f';
    std::string out = ToUtf8(all);
    for (unsigned char c : out)
        EXPECT_TRUE(c >= 0x20 || c == '\n') << (int)c;
}

// Typed names mix CP850 bytes with UTF-8 pieces put in by completion. FileNameToUtf8 keeps the
// well-formed UTF-8, converts the remaining high bytes, and leaves control bytes as they are.
TEST(Cp850, FileNamesBetweenTypedTextAndTheFileSystem) {
    struct Case {
        const char* Name;
        std::string Typed, OnDisk;
    } cases[] = {
        {"typed CP850", "ni\xa4o.seq", "ni\xc3\xb1o.seq"},
        {"typed caf\xc3\xa9", "caf\x82", "caf\xc3\xa9"},
        {"completed UTF-8 passes", "\xe2\x82\xac/ni\xc3\xb1o", "\xe2\x82\xac/ni\xc3\xb1o"},
        {"mixed", "sub\x82/ni\xc3\xb1o", "sub\xc3\xa9/ni\xc3\xb1o"},
        {"control bytes stay bytes", "a\x1c" "b", "a\x1c" "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameToUtf8(c.Typed), c.OnDisk) << c.Name;

    struct Back {
        std::string Utf8;
        bool Whole;
        std::string Cp850;
    } back[] = {{"ni\xc3\xb1o.seq", true, "ni\xa4o.seq"},
                {"plain", true, "plain"},
                {"\xe2\x82\xac.seq", false, ""},
                {"\xff", false, ""}};
    // Utf8ToCp850 answers false when any character has no CP850 form or the input is not valid
    // UTF-8. The output is checked only when the whole text converted.
    for (const Back& b : back) {
        std::string out;
        EXPECT_EQ(Utf8ToCp850(b.Utf8, out), b.Whole) << b.Utf8;
        if (b.Whole) {
            EXPECT_EQ(out, b.Cp850);
        }
    }
}

}  // namespace
