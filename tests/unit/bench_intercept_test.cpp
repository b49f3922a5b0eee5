// The command loop's interception of a family row: the slip question asked
// through the scripted console, then the model's variant of the row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "catalogue/families.h"
#include "catalogue/intercep.h"
#include "console/scripted.h"
#include "bench/loop.h"
#include "console/utils.h"

namespace {

// The family row typed with Key on a model of the reference family.
COMMANDSET TorvaRow(const char* Key) {
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion; c++)
        if (std::strcmp(c->Opcion, Key) == 0) return *c;
    ADD_FAILURE() << "no TorvaV100 row " << Key;
    return COMMANDSET{nullptr, 0, "", nullptr, nullptr, nullptr};
}

COMMANDSET Bare(unsigned char CodOper) { return COMMANDSET{"x", CodOper, "prueba", nullptr, nullptr, nullptr}; }

// A scripted console for the length of a test; the slip question is the only
// thing that may read keys, and an empty queue answers BREAK (an ESC).
struct Screen {
    Screen() { Console::Scripted::Begin(); }
    ~Screen() { Console::Scripted::End(); }
};

// ---- the slip question --------------------------------------------------------------

const char SLIP[] = "Desea abrir el documento en SLIP? (s/n) :";

TEST(InterceptSlip, ArgentineSlipPrintersAskAndOnlyLowerCaseSMovesToTheSlip) {
    const struct {
        int Version;
        const char* Keys;
        unsigned char Expected;
    } Cases[] = {
        {VER_KAL, "s\n", 0x47},  {VER_KAL, "si\n", 0x47}, {VER_KAL, "S\n", 0x48},
        {VER_KAL, "n\n", 0x48},  {VER_KAL, "\n", 0x48},   {VER_KAL, " s\n", 0x48},
        {VER_NORV100, "s\n", 0x47}, {VER_SAB, "n\n", 0x48}, {VER_ZINV302, "s\n", 0x47},
    };
    for (const auto& c : Cases) {
        Screen s;
        Console::Scripted::PushText(c.Keys);
        COMMANDSET Row = TorvaRow("d");
        EXPECT_EQ(Intercept(c.Version, Row), c.Expected) << c.Version << " " << c.Keys;
        EXPECT_EQ(Row.CodOper, 0x48);  // only the answer carries the slip
        EXPECT_EQ(Console::Scripted::ClearCount(), 1u);
        EXPECT_EQ(Console::Scripted::Pending(), 0u);
        // Asked once, right after the screen is cleared and not on a new line;
        // the editor redraws the prompt at each key.
        std::string Out = Console::Scripted::Output();
        EXPECT_EQ(Out.find(SLIP), 0u) << Out;
        EXPECT_EQ(Out.find(std::string("\n") + SLIP), std::string::npos) << Out;
    }
}

TEST(InterceptSlip, WrittenBytesAreThePromptAndTheEchoedAnswer) {
    Screen s;
    Console::Scripted::PushText("si\n");
    COMMANDSET Row = TorvaRow("d");
    ASSERT_EQ(Intercept(VER_KAL, Row), 0x47);
    EXPECT_EQ(Console::Scripted::Output(),
              std::string(SLIP) + SLIP + "s" + SLIP + "si\n");
}

TEST(InterceptSlip, OtherModelsAndOpcodesAskNothing) {
    const struct {
        int Version;
        unsigned char CodOper;
    } Cases[] = {
        {VER_YAD, 0x48},       // Argentine, no slip station
        {VER_JEXV100, 0x48},   // second generation without slip
        {VER_BELV201, 0x48},
        {VER_LAX, 0x48},       // Venezuela
        {VER_GATV100, 0x48},   // Panama, has a slip but is not Argentine
        {VER_UVOV100, 0x48},   // CABA is a region of its own
        {VER_TAM, 0x48},
        {VER_KAL, 0x47},       // already the slip
        {VER_KAL, 0x49},
        {0, 0x48},
    };
    for (const auto& c : Cases) {
        Screen s;
        Console::Scripted::PushText("s\n");
        COMMANDSET Row = Bare(c.CodOper);
        EXPECT_EQ(Intercept(c.Version, Row), c.CodOper) << c.Version;
        EXPECT_EQ(Console::Scripted::Pending(), 2u) << c.Version;
        EXPECT_EQ(Console::Scripted::Output(), "") << c.Version;
        EXPECT_EQ(Console::Scripted::ClearCount(), 0u) << c.Version;
    }
}

TEST(InterceptSlip, EscapeAbandonsTheCommand) {
    for (const char* Keys : {"\x1b", ""}) {  // ESC, and a console without keys (BREAK)
        Screen s;
        Console::Scripted::PushText(Keys);
        COMMANDSET Row = TorvaRow("d");
        EXPECT_THROW(Intercept(VER_KAL, Row), ESCPressedException);
        EXPECT_EQ(Row.CodOper, 0x48);
    }
}

// Without a question the row still takes the model's variant, and keeps its
// opcode.
TEST(InterceptVariantAfterTheQuestion, TheRowTakesTheModelsVariant) {
    Screen s;
    COMMANDSET Row = TorvaRow("B");
    EXPECT_EQ(Intercept(VER_LEM, Row), 0x95);
    EXPECT_EQ(Row.Form, Set_Config_Full_LEM);
    EXPECT_EQ(Console::Scripted::Output(), "");
    Row = Bare(0x47);
    EXPECT_EQ(Intercept(VER_TAM, Row), 0x47);
    EXPECT_EQ(Row.Respuestas, Resp_TAM);
}

}  // namespace
