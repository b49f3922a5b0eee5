// The command builder: frames from forms, formats, actions and fixed tails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/builder.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"

namespace {

using Console::Scripted::PushText;


// Writes one byte at the cursor and reports it, the way an attribute dialog answered yes would.
int ActionAttribute(unsigned char, char* Buffer) {
    Buffer[0] = 'B';  // a print attribute in front of the typed text
    return 1;
}

// Writes a date, an FS and a time, 13 bytes, without asking anything.
int ActionDateTime(unsigned char, char* Buffer) {
    std::memcpy(Buffer, "141226\x1c" "065500", 13);
    return 13;
}

// Reports 1500 bytes, more than the 1023-byte frame limit allows.
int ActionFlood(unsigned char, char* Buffer) {
    std::memset(Buffer, 'F', 1500);
    return 1500;
}

// Each test runs on a fresh scripted console.
class Builder : public ::testing::Test {
protected:
    void SetUp() override { Console::Scripted::Begin(); }
    void TearDown() override { Console::Scripted::End(); }

    // Builds with the keys given and answers the frame, or "<refused>".
    std::string Build(unsigned char Oper, const Formatos* Form, const char* Tail,
                      const std::string& Keys = "") {
        PushText(Keys);
        char Frame[1024];
        // BuildFrame returns the frame length, or a negative value when it refuses the frame.
        int Len = BuildFrame(Oper, Form, Tail, Frame, sizeof Frame);
        if (Len < 0) return "<refused>";
        // The frame comes back zero-terminated, with no zero inside it.
        EXPECT_EQ(static_cast<size_t>(Len), std::strlen(Frame));
        return std::string(Frame, static_cast<size_t>(Len));
    }
};

// Each row holds a prompt, a format and an action. A row with a null prompt ends the form.
const Formatos TwoFields[] = {
    {"Texto : ", nullptr, nullptr},
    {"Precio : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};
// The printf precision cuts the answer and the width pads it with spaces.
const Formatos Padded[] = {
    {"Nombre : ", "%-20.20s", nullptr},
    {"Linea : ", "%-40.40s", nullptr},
    {nullptr, nullptr, nullptr},
};
// A format may hold a literal FS, which splits one answer into two fields.
const Formatos Doubled[] = {
    {"Tipo : ", "X\x1c%s", nullptr},
    {nullptr, nullptr, nullptr},
};
// The first row's action writes its bytes and asks nothing. The second row writes its action's
// byte and then reads the typed text after it.
const Formatos WithActions[] = {
    {"", nullptr, ActionDateTime},
    {"Texto fiscal : ", nullptr, ActionAttribute},
    {nullptr, nullptr, nullptr},
};
// A form holding only its terminator still adds one FS to the frame.
const Formatos EmptyForm[] = {
    {nullptr, nullptr, nullptr},
};

// With no form, the frame is the opcode followed by the tail as given. An empty form adds one FS
// before the tail.
TEST_F(Builder, FramesWithoutForm) {
    EXPECT_EQ(Build(0x2A, nullptr, nullptr), "\x2A");
    EXPECT_EQ(Build(0x39, nullptr, "\x1c" "Z"), "\x39\x1c" "Z");
    EXPECT_EQ(Build(0x3A, EmptyForm, "\x1c" "T\x1c" "T"), "\x3A\x1c\x1c" "T\x1c" "T");
}

// An FS comes before each field, and the tail follows the last field directly.
TEST_F(Builder, FieldsSeparatedByFS) {
    EXPECT_EQ(Build(0x42, TwoFields, nullptr, "Coca\r1.50\r"), "\x42\x1c" "Coca\x1c" "1.50");
    // Empty answers give empty fields, the last one an FS at the end.
    EXPECT_EQ(Build(0x42, TwoFields, nullptr, "\r\r"), "\x42\x1c\x1c");
    // A typed FS is copied as it is and splits the field for the printer.
    EXPECT_EQ(Build(0x42, TwoFields, "\x1c" "D", "a\x1c" "b\r2\r"),
              "\x42\x1c" "a\x1c" "b\x1c" "2\x1c" "D");
}

// "Kiosco" is padded to 20 characters, and the 43-character line is cut to 40.
TEST_F(Builder, FormatsPadCutAndDouble) {
    EXPECT_EQ(Build(0x5D, Padded, nullptr,
                    "Kiosco\r0123456789012345678901234567890123456789XYZ\r"),
              "\x5D\x1c" "Kiosco              \x1c" "0123456789012345678901234567890123456789");
    EXPECT_EQ(Build(0x80, Doubled, nullptr, "r\r"), "\x80\x1c" "X\x1cr");
}

// The action's bytes take the place of a field, each after its own FS. The 'B' attribute lands
// right in front of the typed "Hola".
TEST_F(Builder, ActionsWriteTheirFields) {
    std::string Frame = Build(0x41, WithActions, nullptr, "Hola\r");
    EXPECT_EQ(Frame, "\x41\x1c" "141226\x1c" "065500\x1c" "BHola");
    // The date row asked nothing: the only prompt shown is the text's.
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("Texto fiscal : "), std::string::npos);
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

// ESC at the second prompt leaves BuildFrame as an exception, not as a return value.
TEST_F(Builder, EscAbandonsTheBuild) {
    PushText("Coca\r\x1b");
    char Frame[1024];
    EXPECT_THROW(BuildFrame(0x42, TwoFields, nullptr, Frame, sizeof Frame), ESCPressedException);
}

TEST_F(Builder, FramesBeyondTheBufferAreRefused) {
    const Formatos Many[] = {
        {"1 : ", nullptr, nullptr}, {"2 : ", nullptr, nullptr}, {"3 : ", nullptr, nullptr},
        {"4 : ", nullptr, nullptr}, {"5 : ", nullptr, nullptr}, {nullptr, nullptr, nullptr},
    };
    // Four answers already make 1 + 4 + 4*299 = 1201 bytes, over the limit, so the build stops
    // before the fifth answer.
    std::string Long(299, 'x');
    std::string Keys;
    for (int i = 0; i < 5; i++) Keys += Long + "\r";
    EXPECT_EQ(Build(0x42, Many, nullptr, Keys), "<refused>");
    // Refused as soon as it outgrew the buffer: the fifth field is not asked.
    EXPECT_GT(Console::Scripted::Pending(), 0u);
    // Ending and restarting the scripted console throws away the keys left unread.
    Console::Scripted::End();
    Console::Scripted::Begin();

    // Exactly 1023 bytes still fit; one more does not.
    std::string Fits(299, 'y');
    const Formatos Four[] = {{"a : ", nullptr, nullptr}, {"b : ", nullptr, nullptr},
                             {"c : ", nullptr, nullptr}, {"d : ", nullptr, nullptr},
                             {nullptr, nullptr, nullptr}};
    std::string Keys4 = Fits + "\r" + Fits + "\r" + Fits + "\r" + std::string(120, 'z') + "\r";
    std::string Frame = Build(0x42, Four, nullptr, Keys4);  // 1 + 4 FS + 3*299 + 120 = 1022
    EXPECT_EQ(Frame.size(), 1022u);
    // The extra "\x1c" "Z" tail brings the frame to 1024 bytes and it is refused. The "Z" tail
    // alone gives 1023, the largest frame accepted.
    EXPECT_EQ(Build(0x42, Four, "\x1c" "Z", Keys4), "<refused>");  // 1024
    EXPECT_EQ(Build(0x42, Four, "Z", Keys4).size(), 1023u);

    const Formatos Flood[] = {{"", nullptr, ActionFlood}, {nullptr, nullptr, nullptr}};
    // An action that overflows the buffer gets the same refusal as typed text.
    EXPECT_EQ(Build(0x42, Flood, nullptr), "<refused>");
}

// When the frame is refused, MakeCommand leaves UltimoComando and CommandBuff as they were. It
// prints the size message instead of the command line.
TEST_F(Builder, MakeCommandRefusesAndSendsNothing) {
    const Formatos Flood[] = {{"", nullptr, ActionFlood}, {nullptr, nullptr, nullptr}};
    const char* Before = UltimoComando;
    std::memset(CommandBuff, 0, sizeof CommandBuff);
    MakeCommand(0x42, Flood, nullptr, nullptr);
    EXPECT_EQ(UltimoComando, Before);
    EXPECT_EQ(CommandBuff[0], '\0');
    std::string Shown = Console::Scripted::Output();
    EXPECT_NE(Shown.find("no entra en 1023 bytes"), std::string::npos) << Shown;
    EXPECT_EQ(Shown.find("Comando  : ["), std::string::npos);
}

}  // namespace
