// The generic field actions, driven through the scripted console: what they
// ask, what they write at the cursor and what they answer.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "actions/actions.h"
#include "catalogue/modelos.h"
#include "console/scripted.h"
#include "console/utils.h"
#include "platform/localtime.h"

namespace {

// Signature every field action shares: it gets an opcode byte and the cursor into the command
// buffer, and returns how many bytes it wrote there.
typedef int (*Action)(unsigned char, char*);

// Wraps one scripted-console run. The destructor also clears the action buffer end, so a limit one
// test sets cannot reach the next.
struct Session {
    Session() { Console::Scripted::Begin(); }
    ~Session() {
        SetActionBufferEnd(nullptr);
        Console::Scripted::End();
    }
};

// Runs Fn at position 1 of a zeroed command buffer, as the builder does
// after the opcode; Written receives the bytes at the cursor.
int RunDialog(Action Fn, const std::string& Keys, std::string& Written, char (&Buffer)[1024]) {
    // Zeroing the whole buffer lets a test check that the byte just past the written text is still
    // zero, which proves nothing more was written.
    std::memset(Buffer, 0, sizeof Buffer);
    Console::Scripted::PushText(Keys);
    // Every dialog gets the opcode 0x5D and a cursor one byte in, so Buffer[0] stays where the
    // opcode would sit.
    int n = Fn(0x5D, Buffer + 1);
    // A zero or negative count gives an empty Written instead of a huge length from the unsigned
    // cast.
    Written.assign(Buffer + 1, n > 0 ? static_cast<size_t>(n) : 0);
    return n;
}

// Each search restarts one byte past the previous match, so overlapping occurrences are all
// counted. A needle that is absent gives 0.
size_t Count(const std::string& Haystack, const std::string& Needle) {
    size_t n = 0;
    for (size_t p = Haystack.find(Needle); p != std::string::npos; p = Haystack.find(Needle, p + 1)) n++;
    return n;
}

// These are the exact prompt texts. The tests count each one only after a newline, which tells a
// fresh question apart from a redraw of the edited line.
const char CENTRADO[] = "Desea Imprimir el Texto centrado ? (s/n) ";
const char DOBLE[] = "Desea Imprimir el Texto en doble ancho ? (s/n) ";
const char NEGRITA[] = "Desea Imprimir el Texto en negrita ? (s/n) ";
const char BORRAR[] = "Desea borrar la línea ya programada ? (s/n) ";

// One row of the table: the keys typed, the bytes expected at the cursor and the number of
// questions shown.
struct AttrCase {
    const char* Name;
    Action Fn;
    const char* Keys;
    const char* Bytes;  // expected at the cursor
    int Questions;      // how many questions were asked
};

// Only a lower-case 's' as first letter means yes; "S", "n" and an empty line all mean no. Each
// yes adds a bit to one byte: centred 0xF2, double 0xF4 and bold 0xF8 combine, so centred plus
// bold gives 0xFA and all three give 0xFE. When no answer is yes, nothing is written. In
// ActionProgText a yes to deleting writes 0x7F, and the other three questions are never asked.
const AttrCase AttrCases[] = {
    {"Text upper-case S is no", ActionText, "S\n", "", 1},
    {"Text yes", ActionText, "s\n", "\xF4", 1},
    {"Text yes by first letter", ActionText, "si\n", "\xF4", 1},
    {"Text empty is no", ActionText, "\n", "", 1},
    {"Rich none", ActionRichText, "n\n\nN\n", "", 3},
    {"Rich centred only", ActionRichText, "s\nn\nn\n", "\xF2", 3},
    {"Rich double and bold", ActionRichText, "n\ns\ns\n", "\xFC", 3},
    {"Rich centred and bold", ActionRichText, "s\n\ns\n", "\xFA", 3},
    {"Rich bold only", ActionRichText, "\n\ns\n", "\xF8", 3},
    {"Prog delete asks nothing more", ActionProgText, "s\n", "\x7F", 1},
    {"Prog all three attributes", ActionProgText, "n\ns\ns\ns\n", "\xFE", 4},
    {"Prog double only", ActionProgText, "\nn\ns\nn\n", "\xF4", 4},
    {"Prog nothing", ActionProgText, "n\nn\nn\nn\n", "", 4},
};

TEST(GenericActions, AttributeAnswersAccumulateIntoOneByte) {
    for (const AttrCase& c : AttrCases) {
        SCOPED_TRACE(c.Name);
        Session s;
        char Buffer[1024];
        std::string Written;
        int n = RunDialog(c.Fn, c.Keys, Written, Buffer);
        // The returned count must equal the expected length exactly, so an action that writes
        // nothing returns 0.
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.Bytes)));
        EXPECT_EQ(Written, c.Bytes);
        // The byte after the answer is still zero, so the action wrote no more than it reported.
        EXPECT_EQ(Buffer[1 + n], '\0');
        // No keys are left over, so no answer was typed for a question that never came.
        EXPECT_EQ(Console::Scripted::Pending(), 0u) << "every key was a question's answer";
        std::string Out = Console::Scripted::Output();
        // The editor redraws a prompt at every key; a question starts a line once.
        int Asked = static_cast<int>(Count(Out, std::string("\n") + CENTRADO) + Count(Out, std::string("\n") + DOBLE) +
                                     Count(Out, std::string("\n") + NEGRITA) + Count(Out, std::string("\n") + BORRAR));
        EXPECT_EQ(Asked, c.Questions);
    }
}

// ActionProgText asks about deleting first, then centring, double width and bold, in that order.
TEST(GenericActions, QuestionsComeInOrderEachOnANewLine) {
    Session s;
    char Buffer[1024];
    std::string Written;
    // Answering no to the delete question is what brings up the other three questions.
    RunDialog(ActionProgText, "n\nn\nn\nn\n", Written, Buffer);
    std::string Out = Console::Scripted::Output();
    size_t b = Out.find(std::string("\n") + BORRAR), c = Out.find(std::string("\n") + CENTRADO),
           d = Out.find(std::string("\n") + DOBLE), g = Out.find(std::string("\n") + NEGRITA);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    ASSERT_NE(d, std::string::npos);
    ASSERT_NE(g, std::string::npos);
    // Comparing the first position of each prompt proves the order in which they appear.
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
    EXPECT_LT(d, g);
}

// ESC leaves the action as an ESCPressedException. This happens at the first question, after
// earlier answers, or in the middle of typing an answer, as "s\x1b" and "25\x1b" show.
TEST(GenericActions, EscapeAtAnyQuestionAbandonsTheCommand) {
    const struct {
        Action Fn;
        const char* Keys;
    } Cases[] = {
        {ActionText, "\x1b"},        {ActionProgText, "n\ns\n\x1b"}, {ActionRichText, "s\x1b"},
        {ActionFecha, "25\x1b"},     {ActionHora, "\x1b"},
    };
    for (const auto& c : Cases) {
        Session s;
        char Buffer[1024];
        std::string Written;
        EXPECT_THROW(RunDialog(c.Fn, c.Keys, Written, Buffer), ESCPressedException) << c.Keys;
    }
}

// TextoFecha gives YYMMDD and TextoHora gives HHMMSS, each part padded to two digits: 5 March 2025
// at 9:05:07 becomes "250305" and "090507".
TEST(GenericActions, DefaultTextsFromTheClock) {
    const struct {
        int Year, Month, Day, Hour, Min, Sec;
        const char* Fecha;
        const char* Hora;
    } Cases[] = {
        {2025, 3, 5, 9, 5, 7, "250305", "090507"},
        {1999, 12, 31, 23, 59, 59, "991231", "235959"},
        {2000, 1, 1, 0, 0, 0, "000101", "000000"},
        // A new century must still give two digits of year.
        {2100, 7, 4, 12, 30, 1, "000704", "123001"},
    };
    for (const auto& c : Cases) {
        // Value-initialising the tm leaves every field zero; only the six used here are then set.
        std::tm t{};
        // std::tm counts years from 1900 and months from zero, so March 2025 is stored as 125 and
        // 2.
        t.tm_year = c.Year - 1900;
        t.tm_mon = c.Month - 1;
        t.tm_mday = c.Day;
        t.tm_hour = c.Hour;
        t.tm_min = c.Min;
        t.tm_sec = c.Sec;
        EXPECT_EQ(TextoFecha(t), c.Fecha);
        EXPECT_EQ(TextoHora(t), c.Hora);
    }
}

// Reads the local clock through the platform layer; the tests sample it before and after a dialog.
std::tm Now() { return platform::LocalTimeNow(); }

// The typed answer is copied byte for byte, with no check of length or digits, so "ab 12/13" is
// written as typed.
TEST(GenericActions, DateAndTimeWriteTheTypedTextAsIs) {
    const struct {
        Action Fn;
        const char* Keys;
        const char* Bytes;
    } Cases[] = {
        {ActionFecha, "1231\n", "1231"},
        {ActionFecha, "250305\n", "250305"},
        {ActionFecha, "ab 12/13\n", "ab 12/13"},
        {ActionHora, "235959\n", "235959"},
        {ActionHora, "7\n", "7"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Keys);
        Session s;
        char Buffer[1024];
        std::string Written;
        int n = RunDialog(c.Fn, c.Keys, Written, Buffer);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.Bytes)));
        EXPECT_EQ(Written, c.Bytes);
        EXPECT_EQ(Buffer[1 + n], '\0') << "written once";
    }
}

// An empty answer writes the current date or time, six bytes. Sampling the clock before and after
// the dialog keeps the check right if the second ticks over in between.
TEST(GenericActions, EmptyDateAndTimeTakeThePcClock) {
    {
        Session s;
        char Buffer[1024];
        std::string Written;
        std::string Before = TextoFecha(Now());
        int n = RunDialog(ActionFecha, "\n", Written, Buffer);
        std::string After = TextoFecha(Now());
        EXPECT_EQ(n, 6);
        EXPECT_TRUE(Written == Before || Written == After) << Written;
        std::string Out = Console::Scripted::Output();
        EXPECT_NE(Out.find("\nPresione <enter> o ingrese una nueva fecha \nen el formato AAMMDD ...\n"),
                  std::string::npos);
        // The prompt shows the default value in parentheses, and it is the same text that gets
        // written.
        EXPECT_NE(Out.find("\nFecha (" + Written + ") : "), std::string::npos);
    }
    {
        Session s;
        char Buffer[1024];
        std::string Written;
        std::string Before = TextoHora(Now());
        int n = RunDialog(ActionHora, "\n", Written, Buffer);
        std::string After = TextoHora(Now());
        EXPECT_EQ(n, 6);
        EXPECT_TRUE(Written == Before || Written == After) << Written;
        std::string Out = Console::Scripted::Output();
        EXPECT_NE(Out.find("\nPresione <enter> o ingrese una nueva hora \nen el formato HHMMSS ...\n"),
                  std::string::npos);
        EXPECT_NE(Out.find("\nHora (" + Written + ") : "), std::string::npos);
    }
}

// A 299-character answer is written whole, with nothing cut off.
TEST(GenericActions, LongestAnswerIsWrittenWhole) {
    Session s;
    char Buffer[1024];
    std::string Written;
    std::string Long(299, '7');
    int n = RunDialog(ActionFecha, Long + "\n", Written, Buffer);
    EXPECT_EQ(n, 299);
    EXPECT_EQ(Written, Long);
}

// With a buffer end set, an answer that will not fit together with its zero is refused. A message
// is shown, ESCPressedException is thrown and the buffer is left untouched.
TEST(GenericActions, NeverWritesPastTheEndOfTheCommandBuffer) {
    Session s;
    char Buffer[1024];
    std::memset(Buffer, 0, sizeof Buffer);
    // Eight bytes left before the end: room for a seven-byte text and the zero.
    SetActionBufferEnd(Buffer + 9);
    Console::Scripted::PushText("12345678\n ");
    EXPECT_THROW(ActionHora(0, Buffer + 1), ESCPressedException);
    // Every byte of the buffer is still zero, so the refused answer left no partial copy behind.
    for (size_t i = 0; i < sizeof Buffer; i++) ASSERT_EQ(Buffer[i], '\0') << i;
    EXPECT_NE(Console::Scripted::Output().find("El comando no tiene lugar para el valor ingresado: no se envía."),
              std::string::npos);

    // Seven bytes plus the zero fill the eight remaining bytes exactly, so this answer is
    // accepted.
    Console::Scripted::PushText("1234567\n");
    EXPECT_EQ(ActionHora(0, Buffer + 1), 7);
    EXPECT_EQ(std::string(Buffer + 1), "1234567");

    // Even a single attribute byte needs its place.
    std::memset(Buffer, 0, sizeof Buffer);
    Console::Scripted::PushText("s\n ");
    // With the cursor at Buffer+8 only one byte is left, room for the zero alone, so the attribute
    // byte a yes would write is refused.
    EXPECT_THROW(ActionText(0, Buffer + 8), ESCPressedException);
    EXPECT_EQ(Buffer[8], '\0');
}

// The catalogue names a row's dialog by id: an id the table lacks would
// leave the row without its dialog, and the command short of its fields.
TEST(FieldActionTable, EveryActionOfTheRegistryHasItsDialog) {
    // Named counts the rows that carry an action, so an empty walk of the catalogue cannot pass
    // without checking anything.
    int Named = 0;
    // Modelos ends at a Version of 0, each command set ends at a null Opcion, and each form ends
    // at a null Msg. A null CommandSet or Form is skipped.
    for (const MODELO* m = Modelos; m->Version != 0; ++m) {
        for (const COMMANDSET* c = m->CommandSet; c && c->Opcion; ++c) {
            for (const Formatos* r = c->Form; r && r->Msg; ++r) {
                // Only rows that name an action are looked up.
                if (!r->Action) continue;
                ++Named;
                EXPECT_NE(nullptr, FieldActionOf(r->Action))
                    << m->strModel << " \"" << c->Opcion << "\" id " << r->Action.Id;
            }
        }
    }
    EXPECT_GT(Named, 0);
    // A null id resolves to no dialog.
    EXPECT_EQ(nullptr, FieldActionOf(nullptr));
}

}  // namespace
