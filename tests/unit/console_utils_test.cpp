// Prompts, keys, timing, in-place splitting, hexadecimal words, paths and the
// option scanner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted.h"
#include "console/utils.h"

using namespace Console;

namespace {

// Fixture for tests that drive the scripted console: SetUp begins an 80 by 25 console and TearDown
// ends it, so the keys a test pushes and the output it reads belong to that test alone.
class ScriptedConsole : public ::testing::Test {
protected:
    void SetUp() override { Scripted::Begin(80, 25); }
    void TearDown() override { Scripted::End(); }
};

// split/split2 work in place: each case gets its own buffer.
std::vector<std::string> Split(bool two, std::string text, int nfields, const char* fs = nullptr,
                               int* count = nullptr) {
    // The text is copied into a writable, zero-terminated buffer because split and split2 write
    // into the text they cut.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    // At least one slot exists, so field.data() is a real pointer even for zero or negative
    // nfields. Every slot starts null, so a slot the splitter never touched reads back as
    // "(null)".
    std::vector<char*> field(nfields > 0 ? nfields : 1, nullptr);
    // setfs hands back the set it replaces. Putting it back right after the call keeps a row's
    // separator set from reaching later rows and tests. A null fs selects the default set.
    const char* old = setfs(fs);
    int n = two ? split2(buf.data(), field.data(), nfields) : split(buf.data(), field.data(), nfields);
    setfs(old);
    if (count)
        *count = n;
    std::vector<std::string> out;
    // Every slot up to nfields is reported, filled or not, so each expected row lists all N slots.
    for (int i = 0; i < nfields; i++)
        out.push_back(field[i] ? field[i] : "(null)");
    return out;
}

TEST(Split, Cases) {
    // A one-character separator set holding only 0x1C, used by the split2 rows.
    const char FS[] = {0x1C, 0};
    struct Case {
        bool Two;
        std::string In;
        int N;
        const char* Fs;
        int Count;
        // In and N go to Split; Count is what the splitter returns.
        std::vector<std::string> Out;  // every slot up to N
    } cases[] = {
        {false, "  a  b ", 4, nullptr, 2, {"a", "b", "", ""}},
        {false, "  a  b ", 1, nullptr, 1, {"a  b"}},
        {false, "a\tb\r\nc\x1a", 3, nullptr, 3, {"a", "b", "c"}},
        {false, "", 2, nullptr, 0, {"", ""}},
        {false, "   ", 2, nullptr, 0, {"", ""}},
        {false, "a b c d", 2, nullptr, 2, {"a", "b c d"}},
        {true, "\x1c" "a\x1c\x1c" "b\x1c\x1c", 5, FS, 3, {"a", "", "b", "", ""}},
        {true, "a\x1c" "b", 3, FS, 2, {"a", "b", ""}},
        {true, "a\x1c\x1c\x1c" "b", 4, FS, 4, {"a", "", "", "b"}},
        {true, "a\x1c\x1c" "b\x1c" "c", 2, FS, 2, {"a", ""}},
        {true, "a\x1c" "b\x1c" "c", 2, FS, 2, {"a", "b\x1c" "c"}},
        // The status words of an answer, then its fields.
        {true, "0080\x1c" "0600\x1c\x1c" "123", 4, FS, 4, {"0080", "0600", "", "123"}},
        // Blanks are not separators when only FS is.
        {true, "a b\x1c" "c", 2, FS, 2, {"a b", "c"}},
    };
    // count starts at -1, so a row whose helper never stored a result fails. Trace of the first
    // split2 row: the leading FS is skipped, "a" fills slot 0, the doubled FS leaves slot 1 empty,
    // "b" fills slot 2, and the trailing separators add nothing. The count is 3 and slots 3 and 4
    // stay empty. With N=1 the single slot takes the rest of the text, inner blanks kept: "a  b".
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(Split(c.Two, c.In, c.N, c.Fs, &count), c.Out) << (c.Two ? "split2 " : "split ") << c.In;
        EXPECT_EQ(count, c.Count) << c.In;
    }
}

// curfs starts as fsdefault. setfs returns the previous set, and setfs(nullptr) goes back to
// fsdefault while returning the set it replaced, here ",".
TEST(Split, SeparatorSetSwitching) {
    EXPECT_EQ(curfs, fsdefault);
    EXPECT_EQ(std::string(fsdefault), std::string(" \t\r\n\f\x1a"));
    const char* old = setfs(",");
    EXPECT_EQ(old, fsdefault);
    EXPECT_EQ(isfs(','), 1);
    EXPECT_EQ(isfs(' '), 0);
    EXPECT_EQ(isfs(0), 0);  // the set's terminator is no separator
    EXPECT_STREQ(setfs(nullptr), ",");
    EXPECT_EQ(curfs, fsdefault);
    EXPECT_EQ(isfs(' '), 1);
    EXPECT_EQ(isfs(0x1A), 1);
    EXPECT_EQ(isfs('a'), 0);
    EXPECT_EQ(isfs(0), 0);
    // Zero slots: nothing written, nothing found.
    char text[] = "a b";
    EXPECT_EQ(split(text, nullptr, 0), 0);
}

// xtoi reads at most four hex digits of either case, and xntoi reads n of them. Worked: "00A1"
// gives 10*16+1 = 161, "8f" gives 8*16+15 = 143, "FFFF" gives 65535. n=0, an empty string and
// nullptr all give 0.
TEST(Hex, Cases) {
    EXPECT_EQ(xtoi("00A1"), 161);
    EXPECT_EQ(xntoi("8f", 2), 143);
    EXPECT_EQ(xtoi("FFFF"), 65535);
    EXPECT_EQ(xtoi("c080rest"), 0xC080);  // exactly four characters are read
    EXPECT_EQ(xntoi("12", 0), 0);
    // A short word ends at its terminator instead of reading past it.
    EXPECT_EQ(xtoi("A"), 10);
    EXPECT_EQ(xtoi(""), 0);
    EXPECT_EQ(xtoi(nullptr), 0);
}

// GetPathName writes the part before the last '/' or '\\' and returns its length. A leading
// separator, as in "/file", leaves nothing. Size counts the terminator: "dir/sub/file" with Size 4
// keeps 3 characters, "dir".
TEST(GetPathName, Cases) {
    struct Case {
        const char* In;
        unsigned Size;
        const char* Out;
    } cases[] = {
        {"dir/sub/file", 100, "dir/sub"}, {"file", 100, ""},     {"/file", 100, ""},
        {"c:\\seq\\a.txt", 100, "c:\\seq"}, {"dir/sub/file", 4, "dir"}, {"", 100, ""},
        {"a/", 100, "a"},
    };
    for (const Case& c : cases) {
        char out[100];
        // Filling with 'Z' makes a missing terminator show up as trailing Zs in the comparison.
        memset(out, 'Z', sizeof out);
        unsigned n = GetPathName(c.In, out, c.Size);
        EXPECT_STREQ(out, c.Out) << c.In;
        EXPECT_EQ(n, strlen(c.Out)) << c.In;
    }
    // With Size 0 the call returns 0 and writes nothing, not even a terminator, so the byte stays
    // 'Z'.
    char untouched = 'Z';
    EXPECT_EQ(GetPathName("a/b", &untouched, 0), 0u);
    EXPECT_EQ(untouched, 'Z');
}

// One getopt result: the letter returned and the optarg seen right after it. operator== and
// operator<< let EXPECT_EQ compare and print whole vectors of them.
struct Opt {
    int Letter;
    std::string Arg;  // "(null)" when optarg is null
    bool operator==(const Opt& o) const { return Letter == o.Letter && Arg == o.Arg; }
};

std::ostream& operator<<(std::ostream& os, const Opt& o) { return os << (char)o.Letter << "=" << o.Arg; }

// Builds a null-terminated argv over the copied strings, resets the scanner with iniopt, and calls
// getopt until it returns -1. The 50-call guard turns a scanner that never returns -1 into a
// failed comparison instead of a hang.
std::vector<Opt> ScanAll(std::vector<std::string> args, const char* options, int* endIndex) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    iniopt();
    std::vector<Opt> out;
    for (int guard = 0; guard < 50; guard++) {
        int c = getopt((int)args.size(), argv.data(), options);
        if (c == -1)
            break;
        out.push_back(Opt{c, optarg ? optarg : "(null)"});
    }
    *endIndex = optind;
    return out;
}

// Trace of the first row: "-vt" gives v then t, "-p1" carries its argument in the same word, and
// "-b" takes "9600" as the next word. The scan stops at "rest" with optind 5. An unknown letter,
// or "-b" with nothing after it, gives '?'. "--" and a lone "-" both end the scan and are passed
// over (End 2). A plain word ends it in place (End 1). ':' is not a letter even though it appears
// in "v:".
TEST(Getopt, Cases) {
    struct Case {
        std::vector<std::string> Args;
        const char* Options;
        std::vector<Opt> Out;
        int End;
    } cases[] = {
        {{"korva", "-vt", "-p1", "-b", "9600", "rest"}, "vtp:b:", {{'v', "(null)"}, {'t', "(null)"}, {'p', "1"}, {'b', "9600"}}, 5},
        {{"korva", "-x", "-v"}, "v", {{'?', "(null)"}, {'v', "(null)"}}, 3},
        {{"korva", "-vx"}, "v", {{'v', "(null)"}, {'?', "(null)"}}, 2},
        {{"korva", "-b"}, "b:", {{'?', "(null)"}}, 2},
        {{"korva", "--", "-v"}, "v", {}, 2},
        {{"korva", "-", "-v"}, "v", {}, 2},
        {{"korva", "plain", "-v"}, "v", {}, 1},
        {{"korva", "-:"}, "v:", {{'?', "(null)"}}, 2},
        {{"korva"}, "v", {}, 1},
        {{"korva", "-vp", "x"}, "vp:", {{'v', "(null)"}, {'p', "x"}}, 3},
    };
    for (const Case& c : cases) {
        int end = 0;
        EXPECT_EQ(ScanAll(c.Args, c.Options, &end), c.Out) << c.Args.size() << " args, " << c.Options;
        EXPECT_EQ(end, c.End) << c.Options;
    }
    // iniopt returns 0 and sets optind back to 1.
    EXPECT_EQ(iniopt(), 0);
    EXPECT_EQ(optind, 1);
}

// With a third argument of 1, Ask writes a newline before the prompt: "\n" plus the nine-character
// prompt makes the ten characters checked. The answer comes back without its carriage return, and
// its length goes through the pointer.
TEST_F(ScriptedConsole, AskReturnsTheAnswerAndItsLength) {
    Scripted::PushText("12,50\r");
    int len = -1;
    char* answer = Ask("Precio : ", &len, 1);
    EXPECT_STREQ(answer, "12,50");
    EXPECT_EQ(len, 5);
    EXPECT_EQ(Scripted::Output().substr(0, 10), "\nPrecio : ");

    Scripted::Clear();
    Scripted::PushText("\r");
    answer = Ask("Nombre : ", &len, 0);
    EXPECT_STREQ(answer, "");
    EXPECT_EQ(len, 0);
    EXPECT_EQ(Scripted::Output().substr(0, 9), "Nombre : ");
}

// Of 400 typed characters only 299 are kept, and the length agrees.
TEST_F(ScriptedConsole, AskCutsAt299Characters) {
    Scripted::PushText(std::string(400, 'x') + "\r");
    int len = 0;
    char* answer = Ask("> ", &len, 0);
    EXPECT_EQ(len, 299);
    EXPECT_EQ(std::string(answer), std::string(299, 'x'));
}

// ESC ends the answer by throwing instead of returning the "abc" typed so far.
TEST_F(ScriptedConsole, EscAndBreakAtAskThrow) {
    Scripted::PushText("abc\x1b");
    int len = 0;
    EXPECT_THROW(Ask("> ", &len, 0), ESCPressedException);
    // No keys left: Break, which also abandons.
    EXPECT_THROW(Ask("> ", &len, 0), ESCPressedException);
}

// Getch's code for each key class. A regular key gives its character as a signed char, so 0x82
// comes back as -126. ESCAPE and BREAK both give 27, ENTER '\r', BACKSPACE 8, TAB 9, and ARROW_UP
// 0.
TEST_F(ScriptedConsole, KeysOfGetchAndWaitKey) {
    struct Case {
        KeyClass Class;
        char Ch;
        int Code;
    } cases[] = {
        {REGULAR_KEY, 'a', 'a'}, {REGULAR_KEY, (char)0x82, (int)(signed char)0x82},
        {ESCAPE, 0, 27},         {ENTER, 0, '\r'},
        {BACKSPACE, 0, 8},       {TAB, 0, 9},
        {ARROW_UP, 0, 0},        {BREAK, 0, 27},
    };
    for (const Case& c : cases) {
        Scripted::PushKey(c.Class, c.Ch);
        EXPECT_EQ(Getch(), c.Code) << c.Class;
    }
    Scripted::Clear();
    Scripted::PushKey(ESCAPE);
    // WaitKey writes its prompt exactly as given, with no newline, and returns the key's code.
    EXPECT_EQ(WaitKey("Presione una tecla para continuar..."), 27);
    EXPECT_EQ(Scripted::Output(), "Presione una tecla para continuar...");
    // An empty queue must not hang a wait for a key.
    EXPECT_EQ(WaitKey(nullptr), 27);
}

// Each ESCPressed call takes at most one waiting key and answers 1 only when that key is ESC. The
// 'x' ahead of ESC is eaten by the first call, hence one key pending and then none.
TEST_F(ScriptedConsole, ESCPressedConsumesOneWaitingKey) {
    EXPECT_EQ(ESCPressed(), 0);  // nothing waiting: no wait either
    Scripted::PushKey(REGULAR_KEY, 'x');
    Scripted::PushKey(ESCAPE);
    EXPECT_TRUE(::KeyPressed());
    EXPECT_EQ(ESCPressed(), 0);
    EXPECT_EQ(Scripted::Pending(), 1u);
    EXPECT_EQ(ESCPressed(), 1);
    EXPECT_EQ(Scripted::Pending(), 0u);
    EXPECT_FALSE(::KeyPressed());
}

// ShowLine returns the characters written: "Status 0600 ok\n" is 15. A null format writes nothing
// and returns 0. ClearScreen adds nothing to the output and only raises the clear count. A
// 5000-character message yields 1999.
TEST_F(ScriptedConsole, ShowLineAndEchoReachTheConsole) {
    EXPECT_EQ(ShowLine(nullptr), 0);
    EXPECT_EQ(ShowLine("Status %04X %s\n", 0x0600, "ok"), 15);
    Echo('X');
    ::ClearScreen();
    EXPECT_EQ(Scripted::Output(), "Status 0600 ok\nX");
    EXPECT_EQ(Scripted::ClearCount(), 1u);
    // A message longer than the screen buffer is cut, not overrun.
    std::string big(5000, 'y');
    EXPECT_EQ(ShowLine("%s", big.c_str()), 1999);
}

// ESCPrint formats into text that keeps control bytes as they are. 800 characters are cut to 499.
TEST(ESCPrint, KeepsBytesAndCutsLongText) {
    EXPECT_STREQ(ESCPrint("%c%s%c", 0x1B, "[1m", 0x1C), "\x1b[1m\x1c");
    std::string big(800, 'z');
    EXPECT_EQ(strlen(ESCPrint("%s", big.c_str())), 499u);
}

// Delay(30) must show at least 30 ms elapsed. The 2000 ms ceiling leaves room for a slow
// scheduler.
TEST(Time, ElapsedAndDelay) {
    unsigned long t = MarkTime();
    Delay(30);
    unsigned long e = ElapsedMillisecs(t);
    EXPECT_GE(e, 30u);
    EXPECT_LT(e, 2000u);
    // The count wraps at 32 bits: a mark from "the future" still subtracts.
    EXPECT_LE(ElapsedMillisecs((MarkTime() + 5) & 0xFFFFFFFFUL), 0xFFFFFFFFUL);
    // A mark 5 ms ahead gives 2^32 - 5 plus the time passed. That reaches at least 0xFFFFFFF0
    // while fewer than 5 ms pass between the two MarkTime readings.
    EXPECT_GE(ElapsedMillisecs((MarkTime() + 5) & 0xFFFFFFFFUL), 0xFFFFFFF0UL);
}

}  // namespace
