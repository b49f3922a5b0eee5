// Key decoding and the CP850 <-> UTF-8 conversion, byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal.h"

using namespace Console;
using namespace Terminal;

namespace {

// Decodes a whole input as GetKey would once every byte has arrived and the
// short wait ran out: the keys it gives, written as class[:char].
std::string Keys(const std::string& in) {
    const unsigned char* p = (const unsigned char*)in.data();
    size_t left = in.size();
    std::string out;
    while (left > 0) {
        DecodedKey d = DecodeKey(p, left, false);
        if (d.Status == DECODE_NEED_MORE)
            d = DecodeKey(p, left, true);
        if (d.Status == DECODE_NEED_MORE || d.Used == 0 || d.Used > left)
            return out + "(stuck)";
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
        p += d.Used;
        left -= d.Used;
    }
    return out;
}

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
        {"Ctrl letters dropped", "\x01\x02\x04\x05\x0b\x0c\x0e\x1a\x1c\x1f", ""},
        {"NUL dropped", std::string("\0a", 2), "0:61"},
        {"lone ESC", "\x1b", "4"},
        {"ESC ESC", "\x1b\x1b", "4 4"},
        {"ESC then a letter", "\x1bx", "4 0:78"},
        {"function keys swallowed", "\x1bOP\x1b[15~\x1b[24~\x1b[[A\x1b[[E", ""},
        {"unknown CSI swallowed whole", "\x1b[99~\x1b[1;5Q\x1b[?1049h\x1b[200~", ""},
        {"unfinished CSI dropped", "\x1b[12;", ""},
        {"unfinished SS3 dropped", "\x1bO", ""},
        {"CSI cut by a control byte", "\x1b[1\ra", "1 0:61"},
        {"long parameters still one key", "\x1b[" + std::string(100, '1') + "A", "8"},
        {"long unknown swallowed", "\x1b[" + std::string(100, '1') + "Q", ""},
        {"UTF-8 accents to CP850", "\xc3\xa9\xc3\xb1\xc3\x91\xc3\xbc\xc2\xbf", "0:82 0:A4 0:A5 0:81 0:A8"},
        {"box drawing to CP850", "\xe2\x94\x80\xe2\x96\x88", "0:C4 0:DB"},
        {"no CP850 form dropped", "\xe2\x82\xac\xf0\x9f\x98\x80z", "0:7A"},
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
    for (int c = 0; c < 256; c++)
        EXPECT_EQ(UnicodeToCp850(Cp850ToUnicode((unsigned char)c)), c) << c;
    struct Case {
        unsigned char Byte;
        unsigned Unicode;
    } cases[] = {{0x82, 0xE9}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0x80, 0xC7}, {0x9F, 0x192},
                 {0xA8, 0xBF}, {0xAD, 0xA1}, {0xB3, 0x2502}, {0xD5, 0x131}, {0xFF, 0xA0}};
    for (const Case& c : cases)
        EXPECT_EQ(Cp850ToUnicode(c.Byte), c.Unicode) << (int)c.Byte;
    EXPECT_EQ(UnicodeToCp850(0x20AC), -1);
}

TEST(Cp850, OutputToUtf8) {
    struct Case {
        const char* Name;
        std::string In, Out;
    } cases[] = {
        {"ASCII unchanged", "Comando : \x1b[2J\r\n", "Comando : \x1b[2J\r\n"},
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

}  // namespace
