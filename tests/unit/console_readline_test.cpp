// The line editor through the scripted console: keys in, text and answer out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted.h"

using namespace Console;

namespace {

// One scripted key press: its class and, for REGULAR_KEY, the byte it types; every other class
// carries 0.
struct Key {
    KeyClass Class;
    char Ch;
};

Key K(KeyClass kc) { return Key{kc, 0}; }

// One REGULAR_KEY press per byte, so a multi-byte sequence becomes several presses:
// Text("\x82\xa4") gives two keys.
std::vector<Key> Text(const std::string& s) {
    std::vector<Key> keys;
    for (char c : s)
        keys.push_back(Key{REGULAR_KEY, c});
    return keys;
}

// The left operand is taken by value, so a chain like Text("ab") + HOME + Text("c") builds a new
// vector and leaves its operands untouched.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Key> operator+(std::vector<Key> a, KeyClass kc) {
    a.push_back(K(kc));
    return a;
}

// Every test starts on a scripted 80x25 console; tests needing another size, and the per-case
// loops, call Scripted::Begin again to start over.
class ReadLineTest : public ::testing::Test {
protected:
    void SetUp() override { Scripted::Begin(80, 25); }
    void TearDown() override { Scripted::End(); }

    // All keys are queued before ReadLine runs, so the editor reads them from the scripted console
    // as if typed; with nothing left in the queue the "no keys at all" case expects the same false
    // answer as Break.
    bool Run(const std::vector<Key>& keys, std::string& buffer, const std::string& prompt = "> ",
             SpecialKeyHandler handler = nullptr) {
        for (const Key& k : keys)
            Scripted::PushKey(k.Class, k.Ch);
        return ReadLine(buffer, prompt, handler);
    }
};

struct EditCase {
    const char* Name;
    std::vector<Key> Keys;
    bool Answer;
    std::string Buffer;
};

TEST_F(ReadLineTest, EditingKeys) {
    // Traces: "Insert then Home overwrites" turns on overwrite, goes to the start and X replaces
    // a, giving "Xbc"; in "left and right stop at the ends" both rights and the left do nothing,
    // so c lands after "ab" and 0 in front, giving "0abc".
    const std::vector<EditCase> cases = {
        {"Enter alone", {K(ENTER)}, true, ""},
        {"typed text", Text("abc") + ENTER, true, "abc"},
        {"Home inserts in front", Text("abc") + HOME + Text("X") + ENTER, true, "Xabc"},
        {"Insert then Home overwrites", Text("abc") + INSERT + HOME + Text("X") + ENTER, true, "Xbc"},
        {"overwrite at the end appends", Text("abc") + INSERT + Text("d") + ENTER, true, "abcd"},
        {"Delete at the end: nothing", Text("abc") + DELETE + ENTER, true, "abc"},
        {"Backspace at the start: nothing", Text("abc") + HOME + BACKSPACE + ENTER, true, "abc"},
        {"Delete under the cursor", Text("abc") + HOME + DELETE + ENTER, true, "bc"},
        {"Backspace before the cursor", Text("abc") + ARROW_LEFT + BACKSPACE + ENTER, true, "ac"},
        {"left and right stop at the ends",
         Text("ab") + ARROW_RIGHT + ARROW_RIGHT + Text("c") + HOME + ARROW_LEFT + Text("0") + ENTER, true,
         "0abc"},
        {"End after Home", Text("ab") + HOME + END + Text("c") + ENTER, true, "abc"},
        {"Insert twice is insert again", Text("ab") + HOME + INSERT + INSERT + Text("X") + ENTER, true, "Xab"},
        {"keys for handlers do nothing",
         Text("a") + PAGE_UP + PAGE_DOWN + TAB + ARROW_UP + ARROW_DOWN + Text("b") + ENTER, true, "ab"},
        {"Esc keeps what was typed", Text("abc") + ESCAPE, false, "abc"},
        {"Break ends like Esc", Text("ab") + BREAK, false, "ab"},
        {"no keys at all: Break", {}, false, ""},
        {"accented CP850 bytes", Text("\x82\xa4") + ENTER, true, "\x82\xa4"},
    };
    for (const EditCase& c : cases) {
        // A fresh scripted console per case, so neither output nor leftover keys carry from one
        // case into the next.
        Scripted::Begin(80, 25);
        // Starting from non-empty text shows ReadLine discards what the buffer held: "Enter alone"
        // must come back as "".
        std::string buffer = "old contents";
        EXPECT_EQ(Run(c.Keys, buffer), c.Answer) << c.Name;
        EXPECT_EQ(buffer, c.Buffer) << c.Name;
        // No key may remain queued: the editor stops reading exactly at the Enter, Esc or Break
        // that ends the line.
        EXPECT_EQ(Scripted::Pending(), 0u) << c.Name;
    }
}

// Success for Enter and Abort for Esc are the ends the editor reaches on its own; Unchanged leaves
// every other key to the editor.
RetValues LoopLikeHandler(KeyClass kc, std::string&) {
    if (kc == ENTER)
        return Success;
    if (kc == ESCAPE)
        return Abort;
    return Unchanged;
}

TEST_F(ReadLineTest, HandlerAnsweringLikeTheEditorGivesTheSameResults) {
    const std::vector<std::vector<Key>> inputs = {Text("abc") + ENTER, Text("abc") + ESCAPE,
                                                  Text("ab") + HOME + Text("X") + ENTER, {K(ENTER)}};
    for (const std::vector<Key>& keys : inputs) {
        // Both runs get a fresh console and the same key list, so any difference in answer or text
        // comes from the handler alone.
        Scripted::Begin();
        std::string plain, handled;
        bool a = Run(keys, plain);
        Scripted::Begin();
        bool b = Run(keys, handled, "> ", LoopLikeHandler);
        EXPECT_EQ(a, b);
        EXPECT_EQ(plain, handled);
    }
}

// The cursor sat at the front after Home; because Changed moves it after the new text, "!" is
// appended and the result is "completed-ab!" rather than "!completed-ab".
RetValues ReplaceOnTab(KeyClass kc, std::string& line) {
    if (kc == TAB) {
        line = "completed-" + line;
        return Changed;
    }
    return Unchanged;
}

TEST_F(ReadLineTest, ChangedPutsTheCursorAfterTheNewText) {
    std::string buffer;
    EXPECT_TRUE(Run(Text("ab") + HOME + TAB + Text("!") + ENTER, buffer, "> ", ReplaceOnTab));
    EXPECT_EQ(buffer, "completed-ab!");
}

// Claims Unchanged after cutting "abcdef" to "x", leaving the editor's cursor six places in while
// the text has one letter.
RetValues ShortenOnPageUp(KeyClass kc, std::string& line) {
    if (kc == PAGE_UP)
        line = "x";  // shortened, but reported as unchanged
    return Unchanged;
}

TEST_F(ReadLineTest, HandlerShorteningTheTextSilentlyIsSurvived) {
    std::string buffer;
    EXPECT_TRUE(Run(Text("abcdef") + PAGE_UP + Text("y") + DELETE + BACKSPACE + Text("z") + ENTER, buffer,
                    "> ", ShortenOnPageUp));
    // "xz" shows the cursor was brought back inside the text: y goes after x, Delete finds
    // nothing, Backspace removes y, then z follows.
    EXPECT_EQ(buffer, "xz");
}

// Global, so the test using it clears it first.
std::vector<KeyClass> Seen;

RetValues Recorder(KeyClass kc, std::string&) {
    Seen.push_back(kc);
    return Unchanged;
}

TEST_F(ReadLineTest, HandlerSeesEveryKeyFirst) {
    Seen.clear();
    std::string buffer;
    Run(Text("a") + PAGE_DOWN + BREAK, buffer, "> ", Recorder);
    // Even REGULAR_KEY and BREAK, which the editor handles itself, reach the handler first.
    EXPECT_EQ(Seen, (std::vector<KeyClass>{REGULAR_KEY, PAGE_DOWN, BREAK}));
}

// The prompt is split at its last newline: the part up to it is printed once, and only the last
// line is redrawn before each key.
TEST_F(ReadLineTest, MultiLinePromptPrintsHeadOnceAndRedrawsTail) {
    const std::string prompt =
        "\nIngrese Numero de repeticiones o presione <enter> \npara ejecutar 1 vez : ";
    std::string buffer;
    EXPECT_TRUE(Run(Text("12") + ENTER, buffer, prompt));
    EXPECT_EQ(buffer, "12");
    std::string out = Scripted::Output();
    const std::string head = "\nIngrese Numero de repeticiones o presione <enter> \n";
    ASSERT_EQ(out.compare(0, head.size(), head), 0) << out;
    // The head must not appear a second time anywhere after its first printing.
    EXPECT_EQ(out.find("Ingrese", head.size()), std::string::npos);
    // Drawn before each of the three keys, the last time with the text.
    const std::string tail = "para ejecutar 1 vez : ";
    // Pins the tail's length, so a change to the prompt text shows up here first.
    EXPECT_EQ(tail.size(), 22u);
    EXPECT_EQ(out.substr(head.size()), tail + tail + "1" + tail + "12" + "\n");
}

// "Comando : " takes 10 columns; 10 + 69 = 79 puts the cursor in column 80, the last, so the row
// breaks after the 69th letter.
TEST_F(ReadLineTest, RowBreaksWhenTheCursorReachesTheLastColumn) {
    std::string typed;
    for (int i = 0; i < 75; i++)
        typed += (char)('a' + i % 26);
    std::string buffer;
    EXPECT_TRUE(Run(Text(typed) + ENTER, buffer, "Comando : "));
    EXPECT_EQ(buffer, typed);
    // 69 characters stay on the first row; the 70th starts the second one.
    std::string out = Scripted::Output();
    size_t brk = out.find("Comando : " + typed.substr(0, 69) + "\n");
    ASSERT_NE(brk, std::string::npos);
    EXPECT_EQ(out.find("Comando : " + typed.substr(0, 70)), std::string::npos);
    // The second row is drawn without the prompt.
    const std::string end = typed.substr(69, 5) + typed.substr(69, 6) + "\n";
    ASSERT_GE(out.size(), end.size());
    EXPECT_EQ(out.substr(out.size() - end.size()), end);
}

TEST_F(ReadLineTest, AccentedPromptCountsCharactersNotBytes) {
    // "Descripción : " is 14 columns but 15 bytes: with 80 columns the 66th
    // typed character is the first that must start a new row.
    std::string typed(66, 'x');
    std::string buffer;
    EXPECT_TRUE(Run(Text(typed) + ENTER, buffer, "Descripci\xc3\xb3n : "));
    std::string out = Scripted::Output();
    // 14 prompt columns plus 65 letters reach column 79, the same break point as 10 plus 69 above.
    EXPECT_NE(out.find("Descripci\xc3\xb3n : " + typed.substr(0, 65) + "\n"), std::string::npos);
}

// 20 columns: "> " plus 17 letters is 19, so X and Y start row two; Home stops before X, both
// Backspaces do nothing, 1 goes in front of X, End and three Backspaces erase Y, X and 1, and 2
// ends the text.
TEST_F(ReadLineTest, SecondRowCannotBeLeft) {
    Scripted::Begin(20, 5);
    std::string buffer;
    // "> " + 17 letters fill row one; then Backspace/Home only act on row two.
    EXPECT_TRUE(Run(Text("abcdefghijklmnopqXY") + HOME + BACKSPACE + BACKSPACE + Text("1") + END +
                        BACKSPACE + BACKSPACE + BACKSPACE + Text("2") + ENTER,
                    buffer));
    EXPECT_EQ(buffer, "abcdefghijklmnopq2");
}

TEST_F(ReadLineTest, UnknownWidthMeansEightyColumns) {
    // A size of 0 by 0 breaks rows exactly as 80 columns would.
    Scripted::Begin(0, 0);
    std::string typed(100, 'x');
    std::string buffer;
    EXPECT_TRUE(Run(Text(typed) + ENTER, buffer, "Comando : "));
    EXPECT_EQ(buffer, typed);
    EXPECT_NE(Scripted::Output().find("Comando : " + std::string(69, 'x') + "\n"), std::string::npos);
}

TEST_F(ReadLineTest, VeryLongInputIsKeptWhole) {
    Scripted::Begin(80, 25);
    std::string typed;
    for (int i = 0; i < 5000; i++)
        typed += (char)('0' + i % 10);
    std::string buffer;
    // No prompt and 5000 characters: no length limit, and the text spans many rows.
    EXPECT_TRUE(Run(Text(typed) + ENTER, buffer, ""));
    EXPECT_EQ(buffer, typed);
}

std::string HandlerSaw;

// Tab: remembers the text it was given and puts its own in place.
std::string TabGives;
RetValues TakeOnTab(KeyClass kc, std::string& line) {
    if (kc != TAB)
        return Unchanged;
    HandlerSaw = line;
    line = TabGives;
    return Changed;
}

// The cases decide whether the handler's text leaves row one as first drawn: only a text that
// keeps all 17 letters of row one is drawn without reprinting the prompt.
TEST_F(ReadLineTest, HandlersWorkOnTheWholeInputAcrossRows) {
    // 20 columns and "> ": 17 characters fill the first row.
    const std::string typed = "abcdefghijklmnopqrstu";  // 21: four on row two
    struct Case {
        const char* Name;
        std::string Gives;
        bool Redrawn;  // rows already left behind changed: drawn again with the prompt
    } cases[] = {
        {"only the current row changes", typed + "vwxyz", false},
        {"an earlier row changes", "abc-otro-nombre-mas-largo-que-una-fila", true},
        {"shorter than one row", "corto", true},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case it came from.
        SCOPED_TRACE(c.Name);
        Scripted::Begin(20, 5);
        TabGives = c.Gives;
        // Cleared per case, so a handler that never ran cannot pass on the previous case's value.
        HandlerSaw.clear();
        std::string buffer;
        EXPECT_TRUE(Run(Text(typed) + TAB + Text("!") + ENTER, buffer, "> ", TakeOnTab));
        EXPECT_EQ(HandlerSaw, typed);
        EXPECT_EQ(buffer, c.Gives + "!");
        std::string out = Scripted::Output();
        size_t first = out.find("> abcdefghijklmnopq\n");
        ASSERT_NE(first, std::string::npos) << out;
        // The search starts after the first row's printing, so it only finds a later redraw with
        // the prompt.
        size_t again = out.find("> " + c.Gives.substr(0, 17), first + 1);
        EXPECT_EQ(again != std::string::npos, c.Redrawn) << out;
    }
}

// A refused character does not end the input: ReadLine prints the reason and keeps reading, and
// the "\r" at the end acts as Enter.
TEST_F(ReadLineTest, CharactersTheCodePageLacksAreRefusedWithTheReason) {
    Scripted::PushText("1");
    Scripted::PushRefused("\xe2\x82\xac");  // the euro sign
    Scripted::PushText("2\x1c" "3\r");
    std::string buffer;
    EXPECT_TRUE(ReadLine(buffer, "Precio : ", nullptr));
    EXPECT_EQ(buffer, "12\x1c" "3") << "the field separator typed with Ctrl+\\ is kept";
    EXPECT_NE(Scripted::Output().find("\nEl carácter \xe2\x82\xac no existe en la página de "
                                      "códigos 850 del impresor y no se ingresa.\n"),
              std::string::npos)
        << Scripted::Output();
}

// The first call ends in overwrite mode with the cursor at the start; if that leaked, "z" would
// replace x and give "zy" instead of "zxy".
TEST_F(ReadLineTest, NothingSurvivesBetweenCalls) {
    std::string buffer;
    // Overwrite mode and cursor of the first call do not leak into the second.
    EXPECT_TRUE(Run(Text("abc") + INSERT + HOME + ENTER, buffer));
    EXPECT_TRUE(Run(Text("xy") + HOME + Text("z") + ENTER, buffer));
    EXPECT_EQ(buffer, "zxy");
}

}  // namespace
