// The command header, the description lookup, the repeat count and the
// page keys of the command prompt.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/modelos.h"
#include "console/scripted.h"
#include "bench/state.h"
#include "bench/loop.h"
#include "bench/sending.h"
#include "bench/maintenance.h"
#include "console/console.h"

namespace {

class Screen : public ::testing::Test {
protected:
    void SetUp() override { Console::Scripted::Begin(); }
    void TearDown() override { Console::Scripted::End(); }
};

// CommandHeader clears the screen once, then prints the name, the opcode in hex and its ASCII
// character.
TEST_F(Screen, CommandHeaderNamesTheCommand) {
    CommandHeader("Cierre Diario Z", 0x39);
    EXPECT_EQ(Console::Scripted::ClearCount(), 1u);
    EXPECT_EQ(Console::Scripted::Output(), "Comando : Cierre Diario Z\nCodOper : 39h (ASCII - '9') \n");
    // Clearing the output first isolates the second header.
    Console::Scripted::Clear();
    CommandHeader("Envia Encuesta (STATPRN)", 0xA1);
    EXPECT_NE(Console::Scripted::Output().find("CodOper : A1h"), std::string::npos);
}

// CheckStatus reads the first two fields as hex words into PrinterStatus and FiscalStatus, and
// prints the fiscal word.
TEST_F(Screen, StatusWordsOfAServerAnswer) {
    Version = VER_KAL;
    CheckStatus("0030\x1c" "0200\x1c" "12");
    EXPECT_EQ(PrinterStatus, 0x0030);
    EXPECT_EQ(FiscalStatus, 0x0200);
    EXPECT_NE(Console::Scripted::Output().find("Fiscal Status: [0200]"), std::string::npos);
    // Whatever stands in the fifth place is skipped; a short answer reads
    // as zeros instead of beyond its end.
    CheckStatus("0001|8000");
    EXPECT_EQ(PrinterStatus, 0x0001);
    EXPECT_EQ(FiscalStatus, 0x8000);
    CheckStatus("00");
    EXPECT_EQ(PrinterStatus, 0);
    EXPECT_EQ(FiscalStatus, 0);
}

// KillEprom does nothing for these two models: it prints nothing, and the 's' key stays unread.
TEST_F(Screen, DecommissioningIsSilentWhereTheModelHasNone) {
    Console::Scripted::PushText("s");
    KillEprom(VER_JEXV100);  // ZentaV100
    KillEprom(VER_CALV100);  // PalkeV100
    EXPECT_EQ(Console::Scripted::Output(), "");
    EXPECT_EQ(Console::Scripted::Pending(), 1u);
}

// The question shows but no command is sent. The upper-case 'N' is accepted as the answer.
TEST_F(Screen, DecommissioningQuestionTakesOnlySOrN) {
    // Other keys are ignored until an answer; ESC leaves like 'n'.
    Console::Scripted::PushText("xyN");
    KillEprom(VER_KAL);
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("#   P R E C A U C I O N !!!   #\n"), std::string::npos);
    EXPECT_NE(Shown.find("Está seguro de dar de baja el Controlador Fiscal ? (s/n)... "),
              std::string::npos);
    EXPECT_EQ(Shown.find("Comando  :"), std::string::npos);
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
    // ESC answers the question, so the 's' after it stays pending.
    Console::Scripted::PushText("\x1b" "s");
    KillEprom(VER_KAL);
    EXPECT_EQ(Console::Scripted::Pending(), 1u);
}

// Returns the description of the row with the opcode. An unknown opcode or a null set gives null.
TEST(GetCommandDescription, FirstRowWithTheOpcode) {
    const COMMANDSET* Set = GetCommandSet(VER_KAL);
    ASSERT_NE(Set, nullptr);
    EXPECT_STREQ(GetCommandDescription(Set, 0x39), "Cierre Diario Z");
    EXPECT_STREQ(GetCommandDescription(Set, 0x2A), "Status Fiscal");
    EXPECT_EQ(GetCommandDescription(Set, 0x01), nullptr);
    EXPECT_EQ(GetCommandDescription(nullptr, 0x39), nullptr);
}

// An empty text means 1. Leading digits are read after optional spaces, and trailing text is
// ignored. Zero, negatives and text without digits give 0, and a huge number is capped at
// 1000000000.
TEST(ParseRepeatCount, Table) {
    struct {
        const char* Text;
        int Count;
    } Cases[] = {
        {"", 1}, {"1", 1}, {"3", 3}, {"12abc", 12}, {"  4", 4}, {"0", 0},
        {"-2", 0}, {"abc", 0}, {"99999999999999", 1000000000},
    };
    for (const auto& c : Cases) EXPECT_EQ(ParseRepeatCount(c.Text), c.Count) << c.Text;
}

// Page keys move Page between 1 and the smaller of NPages and 5, leaving Line as typed. ENTER
// gives Success, ESC gives Abort, and other keys give Unchanged.
TEST_F(Screen, PageKeysMoveWithinTheMenu) {
    Version = VER_KAL;
    NPages = static_cast<int>(GetNPages(VER_KAL));
    ASSERT_GE(NPages, 2);
    Page = 1;
    std::string Line = "ab";
    EXPECT_EQ(KeyHandler(Console::PAGE_UP, Line), Console::Unchanged);
    EXPECT_EQ(Page, 1);
    EXPECT_EQ(Console::Scripted::ClearCount(), 0u);  // no redraw without a change
    for (int i = 0; i < 7; i++) EXPECT_EQ(KeyHandler(Console::PAGE_DOWN, Line), Console::Unchanged);
    EXPECT_EQ(Page, NPages < 5 ? NPages : 5);
    EXPECT_EQ(KeyHandler(Console::PAGE_UP, Line), Console::Unchanged);
    EXPECT_EQ(Page, (NPages < 5 ? NPages : 5) - 1);
    EXPECT_EQ(Line, "ab");
    EXPECT_EQ(KeyHandler(Console::ENTER, Line), Console::Success);
    EXPECT_EQ(KeyHandler(Console::ESCAPE, Line), Console::Abort);
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);

    // With only one page, PAGE_DOWN keeps Page at 1.
    NPages = 1;
    Page = 1;
    KeyHandler(Console::PAGE_DOWN, Line);
    EXPECT_EQ(Page, 1);
}

}  // namespace
