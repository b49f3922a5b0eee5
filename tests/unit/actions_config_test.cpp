// The individual configuration dialogs and the page configuration dialogs,
// driven through the scripted console: the menus they show, the prompts they
// repeat and the fields they write at the cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/actions.h"
#include "actions/config.h"
#include "console/scripted.h"
#include "console/utils.h"

namespace {

// A dialog gets a byte and the position to write at, and returns how many bytes it wrote there.
// Every call in this file passes 0x64.
typedef int (*Action)(unsigned char, char*);

// Every case runs between Console::Scripted::Begin and End. The buffer limit set by
// SetActionBufferEnd is lifted again when the Session goes, whether or not the dialog threw.
struct Session {
    Session() { Console::Scripted::Begin(); }
    ~Session() {
        SetActionBufferEnd(nullptr);
        Console::Scripted::End();
    }
};

// Shared by all tests. It is zeroed before each dialog, so a byte the dialog did not write reads
// as zero.
char Buffer[1024];

// Runs Fn at position 1 of a zeroed command buffer, as the builder does
// after the opcode and its separator.
int RunDialog(Action Fn, const std::string& Keys, std::string& Written) {
    std::memset(Buffer, 0, sizeof Buffer);
    Console::Scripted::PushText(Keys);
    // The keys are queued before the call, since the dialog reads them from the scripted console
    // while it runs.
    int n = Fn(0x64, Buffer + 1);
    // A zero or negative count gives an empty Written instead of a huge length from the cast.
    Written.assign(Buffer + 1, n > 0 ? static_cast<size_t>(n) : 0);
    return n;
}

// Counts overlapping occurrences, the same way as the shared test_files helper.
size_t Count(const std::string& Haystack, const std::string& Needle) {
    size_t n = 0;
    for (size_t p = Haystack.find(Needle); p != std::string::npos; p = Haystack.find(Needle, p + 1)) n++;
    return n;
}

bool Shows(const std::string& Out, const std::string& Text) { return Out.find(Text) != std::string::npos; }

// Menu header and value prompt with the line ends the dialogs print around them. Most checks
// append a case's own text to one of these.
const char HEADER[] = "\nSeleccione la configuración a modificar :\n";
const char VALUE_PROMPT[] = "\nParámetro de la configuración : \n";

// Help texts named so the table rows stay readable; AVISO_RTC serves two families.
const char O1[] = "'P' ... Chequea desbordes en todos los comandos\nOtros.. Chequea desbordes sólo al cerrar";
const char AVISO_RTC[] = "'0' ... No hay aviso\n'1' ... Aviso al host\n'2' ... Aviso impreso\n'3' ... Ambos avisos";

// The set dialogs of these two families are wrapped as plain Action functions so they can sit in
// the tables beside the others.
int ZentaSet(unsigned char c, char* b) { return ZentaV100::ActionSetConfig(c, b); }
int QuirSet(unsigned char c, char* b) { return QuirV100::ActionSetConfig(c, b); }

struct ListCase {
    const char* Name;
    Action Fn;
    const char* First;  // text of menu item 1
    const char* Last;   // text of the last item, the prompt of the choice
    const char* Also;   // another text worth checking, or nullptr
    int Pick;           // menu number chosen
    char Id;            // identifier it must write
    const char* Help;   // help shown for it
};

// One row per family: typing Pick and then the value Q7 must yield the row's Id, the 0x1c
// separator and Q7. Which identifier a pick gives differs by family, e.g. DUX 9 gives '<' and FAM
// 10 gives '@'.
const ListCase Lists[] = {
    {"DUX", ActionConfigIndiv_DUX, "1 -  Impresión de CAMBIO $0.00\n", "10 - Chequeo de desborde en el documento : ",
     "9 -  Alto de la hoja\n", 9, '<', "'C' ... Carta\n'A' ... A4\n'O' ... Oficio"},
    {"LEM", ActionConfigIndiv_LEM, "1 - Impresión de CAMBIO $0.00\n", "9 - Alto de la hoja : ", nullptr, 9, '<',
     "'M' ... Reducido\n'A' ... A4"},
    {"NUP", ActionConfigIndiv_NUP, "1 -  Impresión de CAMBIO $0.00\n", "14 - Impresión de cheques por lote : ",
     "13 - Hoja de cheque con talón de inicio\n", 13, '@', "'P' .... Habilita\nOtros .. No habilita"},
    {"FAM", ActionConfigIndiv_FAM, "1 - Impresión de CAMBIO $0.00\n", "10 - Chequeo de desborde en el documento : ",
     nullptr, 10, '@', O1},
    {"SAB", ActionConfigIndiv_SAB, "1 -  Impresión de CAMBIO $0.00\n", "14 - Impresión de cheques por lote : ",
     "12 - Modo de impresión\n", 9, '<',
     "'C' ... Carta\n'A' ... A4\n'a' ... A4 rotada\n'O' ... Oficio\n'o' ... Oficio rotada\n'U' ... Definida por el usuario"},
    {"PDWEXv203", ActionConfigIndiv_PDWEXv203, "1 -  Impresión de CAMBIO $0.00\n", "14 - Chequeo de tapa abierta : ",
     "11 - Estación de impresión del reporte X/Z\n", 14, 'A', "'P' .... Chequea tapa abierta; Otros, no chequea"},
    {"VOR", ActionConfigIndiv_VOR, "1 -  Impresión de CAMBIO $0.00\n", "13 - Imprime en estación de auditoría : ",
     nullptr, 13, '@', "'P' ... Imprime; Otros NO Imprime"},
    {"YADv302", ActionConfigIndiv_YADv302, "'1' - Impresión de CAMBIO $0.00\n",
     "'6' - Chequeo de desbordes en el documento : ", "'5' - Re-Impresión de documentos cancelados\n", 4, ':',
     "Descripción "},
    {"BEL", ActionConfigIndiv_BEL, "'1' - Impresión de CAMBIO $0.00\n", "'3' - Corte de Papel\n", nullptr, 3, '6',
     "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"},
    {"BELv201", ActionConfigIndiv_BELv201, "'1' - Impresión de CAMBIO $0.00\n",
     "'5' - Chequeo de desbordes en el documento : ", nullptr, 4, '8',
     "'P' ... Re-Imprime Doc Cancelados; Otros NO Re-Impr."},
    {"MirenV201", MirenV201::ActionConfigIndiv, "1 -  Impresión de CAMBIO $0.00\n",
     "16 - Usar color alternativo de impresión : ", "15 - Impresión ID de copias\n", 14, 'A',
     "'P' .... Chequea tapa abierta\nOtros .. no chequea"},
    {"TorvaV100", TorvaV100::ActionConfigIndiv, "1 - Impresión de CAMBIO $0.00\n", "8 - Sonido : ",
     "6 - Número de copias de documento\n", 7, ':', "Descripción de hasta 80 caracteres"},
    {"KelpaV100", KelpaV100::ActionConfigIndiv, "1 -  Impresión de CAMBIO $0.00\n", "12 - Modo de impresión : ",
     "10 - Ancho de la hoja\n", 9, '<', "'M' .... Reducido\n'A' .... A4\n'O' .... Oficio"},
    {"MirenV100", MirenV100::ActionConfigIndiv, "1 -  Impresión de CAMBIO $0.00\n", "14 - Chequeo de tapa abierta : ",
     nullptr, 6, '9',
     "'0' ... No permite\n'1' ... Original  \n'2' ... Duplicado \n'3' ... Triplic   \n'4' ... Cuadruplicado"},
    {"SadoxV100", SadoxV100::ActionConfigIndiv, "1 -  Impresión de CAMBIO $0.00\n", "18 - Borrado automático auditoría : ",
     "17 - Color alternativo de impresión\n", 13, '@',
     "'P' .... Chequea desbordes en todos los comandos\nOtros... Chequea desbordes sólo al cerrar"},
    {"BrinoV100", BrinoV100::ActionConfigIndiv, "'1' - Impresión de CAMBIO $0.00\n",
     "'4' - Descripción de pago para saldo : ", nullptr, 4, ':', "Descripción "},
    {"MirenUyV100", MirenUyV100::ActionConfigIndiv, "1 -  Impresión de CAMBIO $0.00\n",
     "17 - Chequeo opcional de límite superior de rango de validez para TRX :", "16 - Impresión color negro\n", 16,
     'C', "'P' .... Impresión color negro\nOtros... Imprime rojo"},
    {"DEMv100", ActionConfigIndiv_DEMv100, "'1' - Tipo de corte del papel de facturas\n", "'8' - Aviso error RTC : ",
     "'6' - Impresión de marco\n", 8, '8', AVISO_RTC},
    {"PalkeV100", PalkeV100::ActionConfigIndiv, "'1' - Tipo de corte del papel de facturas\n",
     "'8' - Aviso error RTC : ", "'6' - Impresión de marco (sólo para impresor de hoja)\n", 6, '6',
     "'P' ... Impresión de marco\nOtro .. No imprime marco"},
    {"NEX_V100", ActionConfigIndiv_NEX_V100, "'1' - Tipo de corte del papel de facturas\n", "'9' - Aviso error RTC : ",
     "'7' - Impresión de línea de Razon Social centrada\n", 6, '6',
     "'P'.... Imprime centrado\nOtro .. No imprime centrado"},
    {"VendaV100", VendaV100::ActionConfigIndiv, "'1' - Tipo de corte del papel de facturas\n",
     "'8' - Aviso error RTC : ", "'3' - Calificador de formato de montos/cantid/porcentajes.\n", 8, '9', AVISO_RTC},
    {"CuzaV100", CuzaV100::ActionConfigIndiv, "1 - Comportamiento ante corte de energía\n",
     "6 - Pre-Impresión de header : ", nullptr, 5, '5', "Longitud (60-120 líneas)"},
    {"ZentaV100 set", ZentaSet, " 1 ... Límite de documentos B/C\n", "13 ... Impresión de código QR : ",
     "10 ... Tipo de habilitación\n", 12, '8', "Timeout en segundos"},
    {"QuirV100 set", QuirSet, " 1 ... Límite de documentos B/C\n", "14 ... Timeout modo ahorro energía : ",
     " 9 ... Borrado automático de auditoría\n", 14, 'F', "Timeout en segundos"},
};

TEST(ConfigDialogs, EveryListShowsItsMenuAndWritesIdentifierAndValue) {
    // Each row gets its own Session, so leftover keys or output from one family cannot reach the
    // next.
    for (const ListCase& c : Lists) {
        SCOPED_TRACE(c.Name);
        Session s;
        std::string Written;
        int n = RunDialog(c.Fn, std::to_string(c.Pick) + "\nQ7\n", Written);
        // Four bytes: identifier, separator and the two characters of Q7.
        EXPECT_EQ(n, 4);
        EXPECT_EQ(Written, (std::string{c.Id, '\x1c', 'Q', '7'}));
        std::string Out = Console::Scripted::Output();
        EXPECT_TRUE(Shows(Out, HEADER + std::string(c.First))) << Out;
        // The last item doubles as the prompt of the choice. Exactly one occurrence at a line
        // start means the pick was accepted at the first ask.
        EXPECT_EQ(Count(Out, "\n" + std::string(c.Last)), 1u) << Out;
        if (c.Also) {
            EXPECT_TRUE(Shows(Out, c.Also)) << Out;
        }
        // The help sits between the value prompt and " : ", which is where the value itself is
        // typed.
        EXPECT_TRUE(Shows(Out, VALUE_PROMPT + std::string(c.Help) + " : ")) << Out;
        // Item 1 must be printed before the last item.
        EXPECT_LT(Out.find(c.First), Out.find(c.Last));
    }
}

TEST(ConfigDialogs, UruguayanListEndsWithoutTheFinalBlank) {
    Session s;
    std::string Written;
    // Pick 1 and an empty value. This family's last item ends in "TRX :" with no blank after the
    // colon, so "para TRX : " must not appear.
    RunDialog(MirenUyV100::ActionConfigIndiv, "1\n\n", Written);
    EXPECT_FALSE(Shows(Console::Scripted::Output(), "para TRX : "));
}

TEST(ConfigDialogs, BelUsesItsLastItemWithLineEndAsThePrompt) {
    Session s;
    std::string Written;
    // On this family pick 2 writes '5' and the value P, three bytes. Its last item ends with a
    // line end instead of " : ".
    EXPECT_EQ(RunDialog(ActionConfigIndiv_BEL, "2\nP\n", Written), 3);
    EXPECT_EQ(Written, "5\x1cP");
    EXPECT_TRUE(Shows(Console::Scripted::Output(),
                      "'1' - Impresión de CAMBIO $0.00\n'2' - Impresión de leyendas opcionales\n'3' - Corte de Papel\n"));
}

// Refused choices repeat only the last item's prompt. The first case refuses 11, 0 and x before 3,
// hence 4 prompts. The second refuses a negative number, an empty line and a twenty-digit number.
// A trailing x or a leading blank is still taken as 3 at the first ask.
TEST(ConfigDialogs, ChoicesOutOfRangeAreAskedAgainSilently) {
    const struct {
        const char* Keys;
        int Prompts;
    } Cases[] = {
        {"11\n0\nx\n3\nP\n", 4},
        {"-3\n\n99999999999999999999\n3\nP\n", 4},
        {"3x\nP\n", 1},
        {" 3\nP\n", 1},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Keys);
        Session s;
        std::string Written;
        int n = RunDialog(ActionConfigIndiv_DUX, c.Keys, Written);
        // DUX's choice 3 writes '6', then the separator and P.
        EXPECT_EQ(n, 3);
        EXPECT_EQ(Written, "6\x1cP");
        std::string Out = Console::Scripted::Output();
        // The editor redraws its prompt at every key: count the prompts that
        // start a line.
        EXPECT_EQ(Count(Out, "\n10 - Chequeo de desborde en el documento : "), static_cast<size_t>(c.Prompts));
        EXPECT_EQ(Count(Out, HEADER), 1u) << "the menu is not shown again";
    }
}

// Get dialogs ask only for the item. ZentaV100's 12 gives '8', the same identifier its set dialog
// writes for 12 in Lists.
TEST(ConfigDialogs, GetDialogsWriteTheIdentifierAlone) {
    const struct {
        Action Fn;
        const char* Keys;
        char Id;
    } Cases[] = {
        {ZentaV100::ActionGetConfig, "12\n", '8'},
        {ZentaV100::ActionGetConfig, "1\n", 'B'},
        {ZentaV100::ActionGetConfig, "14\n13\n", '9'},  // the hidden family's 14th item is not here
        {QuirV100::ActionGetConfig, "14\n", 'F'},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Keys);
        Session s;
        std::string Written;
        // One byte, the identifier. The zero after it and the missing value prompt show that no
        // value was asked for or written.
        EXPECT_EQ(RunDialog(c.Fn, c.Keys, Written), 1);
        EXPECT_EQ(Written, std::string(1, c.Id));
        EXPECT_EQ(Buffer[2], '\0');
        EXPECT_FALSE(Shows(Console::Scripted::Output(), "Parámetro"));
    }
}

// An empty value still writes the identifier and separator, two bytes. DUX's page dialog writes
// its code and colon instead, three bytes for item 1.
TEST(ConfigDialogs, EmptyValueLeavesAnEmptyField) {
    const struct {
        Action Fn;
        const char* Keys;
        const char* Bytes;
    } Cases[] = {
        {ActionConfigIndiv_DUX, "1\n\n", "4\x1c"},
        {CuzaV100::ActionConfigIndiv, "3\n\n", "3\x1c"},
        {ZentaSet, "6\n\n", "S\x1c"},
        {ActionSetConfigPage_SAB, "1\n\n", "F\x1c"},
        {ActionSetConfigPage_DUX, "1\n\n", "RP:"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Bytes);
        Session s;
        std::string Written;
        EXPECT_EQ(RunDialog(c.Fn, c.Keys, Written), static_cast<int>(std::strlen(c.Bytes)));
        EXPECT_EQ(Written, c.Bytes);
    }
}

// A 299-character value with a leading blank and a '|' comes back unchanged, with no trimming and
// no translation of '|'. That makes 2 + 299 = 301 bytes.
TEST(ConfigDialogs, ValueIsWrittenAsTyped) {
    Session s;
    std::string Written;
    std::string Value(299, 'x');
    Value[0] = ' ';
    Value[298] = '|';
    EXPECT_EQ(RunDialog(TorvaV100::ActionConfigIndiv, "7\n" + Value + "\n", Written), 301);
    EXPECT_EQ(Written, ":\x1c" + Value);
}

// The DUX page dialog writes code, colon and value with no separator: item 2 gives LP and item 1
// gives RP. In the second case 3 and 0 are refused, 1 is picked, and the next 1 is the value.
TEST(PageDialogs, DuxWritesCodeColonAndValueInOneField) {
    const struct {
        const char* Keys;
        const char* Bytes;
        const char* Help;
        const char* Choice;  // the accepted choice, typed under the last item
    } Cases[] = {
        {"2\n8\n", "LP:8", "'6' ... 6 líneas por pulgada\n'8' ... 8 líneas por pulgada",
         "2 - Cantidad de líneas por pulgada : 2\n"},
        {"3\n0\n1\n1\n", "RP:1", "'1' ... Reset; Otros no modifica", "2 - Cantidad de líneas por pulgada : 1\n"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Keys);
        Session s;
        std::string Written;
        EXPECT_EQ(RunDialog(ActionSetConfigPage_DUX, c.Keys, Written), 4);
        EXPECT_EQ(Written, c.Bytes);
        std::string Out = Console::Scripted::Output();
        EXPECT_TRUE(Shows(Out, "\nSeleccione la configuración a modificar :\n1 - Reset contador de páginas\n"
                               "2 - Cantidad de líneas por pulgada : "));
        EXPECT_TRUE(Shows(Out, VALUE_PROMPT + std::string(c.Help) + " : "));
        EXPECT_TRUE(Shows(Out, c.Choice)) << Out;
    }
}

TEST(PageDialogs, SabWritesItemSeparatorAndProgramming) {
    // Item 2 writes H, item 1 F and item 3 A, each followed by the separator and the programming
    // text. The literal "A\x1c" "AE:P" is split because a \x escape would otherwise swallow the
    // hex digits A and E that follow it.
    const struct {
        const char* Keys;
        const char* Bytes;
        const char* Options;
        const char* Choice;  // the accepted choice, typed under the last item
    } Cases[] = {
        {"4\n2\nLH:29.00|AH:20.00\n", "H\x1cLH:29.00|AH:20.00", "[LH:,AH:,LF:,AF:,RO:,CO:,LI:,OX:,OY:]\n",
         "3 - Autoeyección : 2\n"},
        {"1\nGR:1\n", "F\x1cGR:1", "[HA:,GR:]\n", "3 - Autoeyección : 1\n"},
        {"0\n3\nAE:P\n", "A\x1c"
                         "AE:P",
         "[AE:]\n", "3 - Autoeyección : 3\n"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Keys);
        Session s;
        std::string Written;
        EXPECT_EQ(RunDialog(ActionSetConfigPage_SAB, c.Keys, Written), static_cast<int>(std::strlen(c.Bytes)));
        EXPECT_EQ(Written, c.Bytes);
        std::string Out = Console::Scripted::Output();
        EXPECT_TRUE(Shows(Out, "\nSeleccione la configuración a modificar : \n\n1 - Logo de fondo de hoja\n"
                               "2 - Hoja de usuario\n3 - Autoeyección : "));
        EXPECT_TRUE(Shows(Out, "Ejemplo : 'LH:29.00|AH:20.00'.\n\nOpciones disponibles : " + std::string(c.Options)));
        EXPECT_TRUE(Shows(Out, "\nProgramación :"));
        EXPECT_TRUE(Shows(Out, c.Choice)) << Out;
    }
}

TEST(ConfigDialogs, SabPageReturnsNineteenForTheExample) {
    Session s;
    std::string Written;
    // 19 = identifier H, separator and the 17 characters of LH:29.00|AH:20.00.
    EXPECT_EQ(RunDialog(ActionSetConfigPage_SAB, "2\nLH:29.00|AH:20.00\n", Written), 19);
}

// Escape while choosing, while typing a value, or after a refused choice throws
// ESCPressedException instead of returning a count.
TEST(ConfigDialogs, EscapeAtEitherPromptAbandonsTheCommand) {
    const struct {
        Action Fn;
        const char* Keys;
    } Cases[] = {
        {ActionConfigIndiv_DUX, "\x1b"},         {ActionConfigIndiv_DUX, "3\nP\x1b"},
        {ZentaV100::ActionGetConfig, "99\n\x1b"}, {ActionSetConfigPage_SAB, "2\n\x1b"},
        {ActionSetConfigPage_DUX, "\x1b"},
        // A console without keys left answers BREAK, which abandons too.
        {CuzaV100::ActionConfigIndiv, "1\n"},
    };
    for (const auto& c : Cases) {
        Session s;
        std::string Written;
        EXPECT_THROW(RunDialog(c.Fn, c.Keys, Written), ESCPressedException) << c.Keys;
    }
}

TEST(ConfigDialogs, AValueThatDoesNotFitIsRefusedWhole) {
    Session s;
    std::memset(Buffer, 0, sizeof Buffer);
    // Room for identifier, separator and three characters before the zero.
    SetActionBufferEnd(Buffer + 7);
    Console::Scripted::PushText("1\nPPPP\n ");
    // Identifier, separator and four P's are one more than fits, so the dialog throws. The loop
    // below then requires every byte of Buffer, the identifier's included, to be zero.
    EXPECT_THROW(ActionConfigIndiv_LEM(0x64, Buffer + 1), ESCPressedException);
    for (size_t i = 0; i < sizeof Buffer; i++) ASSERT_EQ(Buffer[i], '\0') << i;

    Console::Scripted::PushText("1\nPPP\n");
    // Three P's fit exactly: 5 bytes, namely '4' for LEM's item 1, the separator and PPP. The
    // Session lifts the limit on leaving.
    EXPECT_EQ(ActionConfigIndiv_LEM(0x64, Buffer + 1), 5);
    EXPECT_EQ(std::string(Buffer + 1), "4\x1cPPP");
}

}  // namespace
