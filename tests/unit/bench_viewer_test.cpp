// The answer detail view through the scripted console: which names label the
// fields for each family and command, the status explanations, and answers
// that are short, long or malformed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/families.h"
#include "console/scripted.h"
#include "bench/state.h"
#include "bench/viewer.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"

namespace {

// The separator that joins fields in the frames and answers built below. The listing splits
// answers on it.
const std::string FS = "\x1C";
// Every view ends with this prompt. The tests use it as the end marker, and it is the whole screen
// when the view has nothing else to show.
const char kWait[] = "\n\nPresione una tecla para continuar...";
// Printed in place of an explanation for a status byte that has no text.
const char kNoMsg[] = "<No hay mensaje disponible para éste estado>\n";

// Names of a test answer list, so the checks do not lean on a family's lists.
const char* const kNames[] = {"Primero", "Estado auxiliar", "Tercero", "Estado documento", nullptr};

// A name right-aligned in 45 columns; an accented letter of the UTF-8 names
// takes two bytes but one column, as it does on the printer's code page.
std::string Column(const std::string& name) {
    // Counts characters, not bytes: every byte that is not a UTF-8 continuation byte (10xxxxxx)
    // starts one. For "Número", 7 bytes give 6 columns, so it gets 39 spaces of padding.
    size_t columns = 0;
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) columns++;
    // A name of 45 columns or more gets no padding. The long-name test builds its expected row by
    // hand instead.
    return std::string(columns < 45 ? 45 - columns : 0, ' ') + name;
}

// One expected listing row. The newline comes first, so rows run together and the last one is
// followed directly by the wait.
std::string Line(const char* name, const std::string& value) {
    return "\n" + Column(name) + " = " + value;
}

// Each test drives the scripted console and may change the global Version, which TearDown puts
// back.
class Viewer : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Scripted::Begin();
        // View overwrites Version, so its value before the test is kept here.
        saved_ = Version;
    }
    void TearDown() override {
        // Version is restored before the script ends so the next test starts from the same global
        // state.
        Version = saved_;
        Console::Scripted::End();
    }
    // Runs the view on a private copy of the answer and returns the screen.
    std::string View(int version, const std::string& frame, const std::string& answer,
                     const char* const* names = kNames) {
        // The view reads the global Version to pick the family rules, so it is set before each
        // call.
        Version = version;
        // VerRespuesta takes a non-const buffer, so it gets a writable copy. The copy is padded
        // with NULs to 1024 bytes, which leaves room even for the 1000-byte answer of
        // NeverFailsOnOddAnswers.
        std::vector<char> buf(answer.begin(), answer.end());
        buf.resize(1024, '\0');
        // Empties the recorded screen so that Output returns only what this call printed. Several
        // tests compare it byte for byte.
        Console::Scripted::Clear();
        VerRespuesta(frame.c_str(), buf.data(), names);
        return Console::Scripted::Output();
    }
    int saved_ = 0;
};

// The opcode byte, then each field preceded by FS. Frame('8', {"N"}) gives "8\x1CN", and
// Frame('8', {""}) gives "8\x1C": a field that is present but empty.
std::string Frame(unsigned char op, const std::vector<std::string>& fields = {}) {
    std::string f(1, static_cast<char>(op));
    for (const auto& x : fields) f += FS + x;
    return f;
}

// Fields joined by FS with no leading separator, e.g. {"0000","0600"} gives "0000\x1C0600". The
// first two are the status words, and the listing starts at the third, labelled by the list's
// first name.
std::string Answer(const std::vector<std::string>& fields) {
    std::string a;
    for (size_t i = 0; i < fields.size(); i++) a += (i ? FS : "") + fields[i];
    return a;
}

// ---- choice of the names ----------------------------------------------------------

struct NameCase {
    // Shown by each failing expectation so the case can be told apart.
    const char* what;
    int version;
    std::string frame;
    std::string fiscalWord;
    // The third answer field. For the Zenta opcodes its value ("1" to "5") takes part in choosing
    // the list.
    std::string field2;
    const char* const* expected;  // the list that must label fields 2 and 3
};

TEST_F(Viewer, NameListPerFamilyAndCommand) {
    // Each case gives the answer four fields, "0000", the status word, field2 and "val3", and
    // names the list that must label the last two. Wherever no family rule applies, the caller's
    // kNames is used. Examples are Chile with "0600", ':' without exactly three fields ending in
    // "C", Argentine ':', Zenta with field2 "5", and opcode 0x8E.
    const NameCase cases[] = {
        {"reference status", VER_KAL, Frame('*'), "0000", "1", kNames},
        {"Chile, error pending", VER_RUX, Frame('S'), "8000", "1", AndorV100::RespStatus},
        {"Chile, no error", VER_RUX, Frame('S'), "0600", "1", kNames},
        {"Chile other model, error", VER_TAM, Frame('S'), "8000", "1", kNames},
        {"Venezuela N", VER_LAX, Frame('8', {"N"}), "0000", "1", VendaV100::Resp_Status_N},
        {"Venezuela E", VER_MUDV100, Frame('8', {"E"}), "0000", "1", VendaV100::Resp_Status_E},
        {"Venezuela O", VER_NEXV100, Frame('8', {"O"}), "0000", "1", VendaV100::Resp_Status_O},
        {"Venezuela A", VER_LAX, Frame('8', {"A"}), "0000", "1", VendaV100::Resp_Status_ABCDPQR},
        {"Venezuela D", VER_LAX, Frame('8', {"D"}), "0000", "1", VendaV100::Resp_Status_ABCDPQR},
        {"Venezuela R", VER_LAX, Frame('8', {"R"}), "0000", "1", VendaV100::Resp_Status_ABCDPQR},
        {"Venezuela T", VER_LAX, Frame('8', {"T"}), "0000", "1", VendaV100::Resp_Status_T},
        {"Venezuela by dates C", VER_LAX, Frame(':', {"010125", "310125", "C"}), "0000", "1",
         VendaV100::Resp_DailyCloseByDate_C},
        {"Venezuela by dates D", VER_LAX, Frame(':', {"010125", "310125", "D"}), "0000", "1", kNames},
        {"Venezuela by dates, 2 fields", VER_LAX, Frame(':', {"010125", "C"}), "0000", "1", kNames},
        {"Venezuela by dates, 4 fields", VER_LAX, Frame(':', {"010125", "310125", "C", "X"}), "0000",
         "1", kNames},
        {"Panama by dates C", VER_CALV100, Frame(':', {"010125", "310125", "Cifras"}), "0000", "1",
         PalkeV100::Resp_DailyCloseByDate_C},
        {"Argentina by dates", VER_KAL, Frame(':', {"010125", "310125", "C"}), "0000", "1", kNames},
        {"Zenta Z record 1", VER_JEXV100, Frame(0x8A, {"1"}), "0000", "1",
         ZentaV100::Resp_SendZetaInfo_Detalle_DF},
        {"Zenta working memory 1", VER_NORV100, Frame(0x8B), "0000", "1",
         ZentaV100::Resp_SendZetaInfo_Detalle_DF},
        {"Zenta document 1", VER_KIPV100, Frame(0x8C, {"1", "2"}), "0000", "1",
         ZentaV100::Resp_SendDocInfo_Detalle_DF},
        {"Zenta next 2", VER_LUNV100, Frame(0x8D), "0000", "2",
         ZentaV100::Resp_SendZetaInfo_Detalle_DNFH},
        {"Zenta 3", VER_MAVV100, Frame(0x8D), "0000", "3",
         ZentaV100::Resp_SendZetaInfo_Detalle_DNFHNoAcum},
        {"Zenta 4", VER_JEXV100, Frame(0x8C), "0000", "4", ZentaV100::Resp_SendZetaInfo_Global},
        {"Zenta 5", VER_JEXV100, Frame(0x8C), "0000", "5", kNames},
        {"Zenta other opcode", VER_JEXV100, Frame(0x8E), "0000", "1", kNames},
        {"not second generation", VER_KAL, Frame(0x8A), "0000", "1", kNames},
    };
    // The rows are searched anywhere in the screen, because status explanations may follow the
    // listing.
    for (const auto& c : cases) {
        std::string out = View(c.version, c.frame, Answer({"0000", c.fiscalWord, c.field2, "val3"}));
        EXPECT_NE(out.find(Line(c.expected[0], c.field2)), std::string::npos) << c.what << "\n" << out;
        EXPECT_NE(out.find(Line(c.expected[1], "val3")), std::string::npos) << c.what << "\n" << out;
    }
}

TEST_F(Viewer, VenezuelanStatusOfUnknownKindShowsOnlyTheWait) {
    // A status request whose kind is unknown, missing or empty shows no listing at all, only the
    // wait, even though the answer has fields.
    for (const std::string& frame : {Frame('8', {"X"}), Frame('8'), Frame('8', {""})}) {
        EXPECT_EQ(View(VER_LAX, frame, Answer({"0000", "0000", "1", "0"})), kWait);
    }
}

TEST_F(Viewer, SentFrameAndSeparatorsAreLeftUnchanged) {
    // Raw arrays are used instead of View so the test can see whether the viewer wrote into the
    // frame it was given.
    Version = VER_LAX;
    char frame[64];
    std::string f = Frame(':', {"010125", "310125", "C"});
    std::strcpy(frame, f.c_str());
    // The literal is split so that "\x1C" is not read together with the following hex digits as
    // one longer escape.
    char answer[64] = "0000\x1C" "0000\x1C" "12";
    static const char mine[] = ";";
    // setfs returns the separator in force before the call. ";" is installed so the test can tell
    // whether the viewer leaves it as it found it.
    const char* before = setfs(mine);
    VerRespuesta(frame, answer, kNames);
    EXPECT_EQ(std::string(frame), f);
    // The separator set in force is given back to whoever set it.
    EXPECT_EQ(setfs(before), mine);
}

// ---- listing ---------------------------------------------------------------------------

TEST_F(Viewer, ExtraFieldsAreUnnamedAndEmptyFieldsKeepTheirNames) {
    // The empty fourth field prints no row but still uses up "Estado auxiliar". Fields past the
    // four names are labelled "s/n". The screen is cleared once per view.
    std::string out = View(VER_KAL, Frame('C'),
                           Answer({"0000", "0000", "a", "", "c", "d", "e", "f"}));
    std::string expect = Line("Primero", "a") + Line("Tercero", "c") + Line("Estado documento", "d") +
                         Line("s/n", "e") + Line("s/n", "f") + kWait;
    EXPECT_EQ(out, expect);
    EXPECT_EQ(Console::Scripted::ClearCount(), 1u);
}

TEST_F(Viewer, LineFeedsSeparateFieldsExceptWhereAnswersCarryText) {
    const char* names[] = {"Uno", "Dos", nullptr};
    // For VER_KAL a line feed inside an answer splits fields like FS does. For VER_RUX, and for
    // VER_GATV100 with opcode 0xA0, it stays inside the value.
    EXPECT_EQ(View(VER_KAL, Frame('Q'), "0000\x1C" "0000\x1C" "a\nb", names),
              Line("Uno", "a") + Line("Dos", "b") + kWait);
    EXPECT_EQ(View(VER_RUX, Frame('Q'), "0000\x1C" "0000\x1C" "a\nb", names),
              Line("Uno", "a\nb") + kWait);
    EXPECT_EQ(View(VER_GATV100, Frame(0xA0), "0000\x1C" "0000\x1C" "a\nb", names),
              Line("Uno", "a\nb") + kWait);
}

TEST_F(Viewer, ConfigurationItemsOfArgentineModels) {
    const char* names[] = {"Configuración", nullptr};
    std::string items = "Impuesto=21.00|Copias=2|suelto|Texto=a=b";
    // The items are split on '|'. An item without '=' ("suelto") is dropped, and the value is
    // everything after the first '=', so "Texto=a=b" shows "a=b".
    std::string out = View(VER_HOBV100, Frame(0xAE, {"1"}), Answer({"0000", "0000", items}), names);
    // Item rows reuse the 45-column alignment but end with "\n" instead of starting with it.
    std::string a = Column("Impuesto") + " = 21.00\n";
    std::string b = Column("Copias") + " = 2\n";
    std::string c = Column("Texto") + " = a=b\n";
    EXPECT_EQ(out, Line("Configuración", items) + a + b + c + kWait);
    // Not for models of other regions.
    out = View(VER_CALV100, Frame(0xAE), Answer({"0000", "0000", items}), names);
    EXPECT_EQ(out, Line("Configuración", items) + kWait);
}

// ---- status meanings --------------------------------------------------------------------

std::string Aux(const char* low, const char* lowText, const char* high, const std::string& highText) {
    // Expected auxiliary status block: the low byte (last two characters of the field) comes
    // first, then the high byte (first two), each followed by its text.
    return std::string("\n\nSignificado del estado auxiliar: \n\n") + "Byte Inferior [" + low + "]: \n" +
           lowText + "\nByte Superior [" + high + "] : \n" + highText;
}

TEST_F(Viewer, ReferenceStatusRequest) {
    // The fourth answer field "0403" is the auxiliary status: low "03" has two lines of text, high
    // "04" has none. The high byte of the sixth field "0200" names the current document.
    std::string out =
        View(VER_KAL, Frame('*'), Answer({"0000", "0600", "00000012", "0403", "00000003", "0200"}));
    std::string expect = Line("Primero", "00000012") + Line("Estado auxiliar", "0403") +
                         Line("Tercero", "00000003") + Line("Estado documento", "0200") +
                         Aux("03",
                             "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra "
                             "habilitada.\n",
                             "04", kNoMsg) +
                         "\nEstado del documento: \nDocumento Actual: Factura B\n" + kWait;
    EXPECT_EQ(out, expect);
}

struct StatusCase {
    const char* what;
    int version;
    std::string frame;
    std::vector<std::string> answer;
    // Everything after the listing and before the wait. The check compares it exactly, so nothing
    // may be printed between the explanation and the wait.
    std::string meaning;  // what follows the field listing, before the wait
};

TEST_F(Viewer, StatusMeaningsPerFamily) {
    const std::string noDoc = "Actualmente no hay un documento abierto\n";
    const StatusCase cases[] = {
        {"flags of the high byte", VER_KAL, Frame('*'), {"0000", "0000", "1", "E000", "2", "0001"},
         Aux("00", "Memoria fiscal no formateada.\n", "E0",
             "Operando en modo entrenamiento.\nCódigo de barras almacenado en memoria de trabajo.\n"
             "Datos del comprador almacenados.\n") +
             "\nEstado del documento: \n<El documento anterior fue cancelado>\n" + noDoc},
        {"unknown low byte, no document", VER_KAL, Frame('*'), {"0000", "0000", "1", "00ff", "2", "0000"},
         Aux("FF", kNoMsg, "00", kNoMsg) + "\nEstado del documento: \n" + noDoc},
        {"document code outside the table", VER_YAD, Frame('*'), {"0000", "0000", "1", "0002", "2", "0700"},
         Aux("02", "No hay ningún comprobante abierto.\n", "00", kNoMsg) + "\nEstado del documento: \n"},
        {"own tables of wexv203", VER_WEXV203, Frame('*'), {"0000", "0000", "1", "0017", "2", "0A00"},
         Aux("17", "Un comprobante no fiscal homologado se encuentra abierto.\n", "00", kNoMsg) +
             "\nEstado del documento: \nDocumento Actual: Ticket\n"},
        {"borrowed tables of wex", VER_WEX, Frame('*'), {"0000", "0000", "1", "0017", "2", "0000"},
         Aux("17", "Un comprobante no fiscal homologado MOX se encuentra abierto.\n", "00", kNoMsg) +
             "\nEstado del documento: \n" + noDoc},
        {"no document table", VER_UVOV100, Frame('*'), {"0000", "0000", "1", "8009", "2", "0001"},
         Aux("09", "El controlador se encuentra bloqueado o ha sido dado de baja.\n", "80",
             "Operando en modo entrenamiento.\n")},
        {"Panama: fields 2 and 3", VER_CALV100, Frame('*'), {"0000", "0000", "4014", "0001"},
         Aux("14", "Imprimiendo en Slip.\n", "40", "Código de barras almacenado en memoria de trabajo.\n") +
             "\nEstado del documento: \n<El documento anterior fue anulado>\n" + noDoc},
        {"Venezuela status by number", VER_LAX, Frame('8', {"N"}), {"0000", "0000", "x", "13"},
         "\n\nSignificado del estado auxiliar [13]: \n"
         "Error crítico. Error de formato de datos al realizar una Z.\n"},
        {"Venezuela status, unknown number", VER_LAX, Frame('8', {"E"}), {"0000", "0000", "x", "7"},
         "\n\nSignificado del estado auxiliar [7]: \n"},
        {"Venezuela status, not a number", VER_LAX, Frame('8', {"T"}), {"0000", "0000", "x", ""},
         "\n\nSignificado del estado auxiliar []: \n"},
        {"Venezuela status request '*'", VER_LAX, Frame('*'), {"0000", "0000", "0007", "0100"},
         Aux("07", "El controlador ha sido dado de baja o está presto a ser dado de baja.\n", "00", kNoMsg) +
             "\nEstado del documento: \nDocumento Actual: Factura\n"},
        {"Mexico: character of field 2", VER_PIM, Frame('*'), {"0000", "0000", "E", "x"},
         "\n\nSignificado del estado auxiliar: \n\nEn espera.\n"},
        {"Chile: character of field 3", VER_TAM, Frame('*'), {"0000", "0000", "x", "Jornada"},
         "\n\nSignificado del estado auxiliar: \n\nImpresor en jornada fiscal.\n"},
        {"Chile: unknown character", VER_SIL, Frame('*'), {"0000", "0000", "x", "Q"},
         "\n\nSignificado del estado auxiliar: \n\n"},
        // The Chilean printers' own status request is 'S'.
        {"Chile 'S', rux", VER_RUX, Frame('S'), {"0000", "0600", "00000012", "J", "3"},
         "\n\nSignificado del estado auxiliar: \n\nImpresor en jornada fiscal.\n"},
        {"Chile 'S', rux with an error pending", VER_RUX, Frame('S'), {"0000", "8000", "0", "S"},
         "\n\nSignificado del estado auxiliar: \n\nImpresor bloqueado.\n"},
        {"Chile 'S', sil", VER_SIL, Frame('S'), {"0000", "0000", "1", "U"},
         "\n\nSignificado del estado auxiliar: \n\nImpresor no inicializado.\n"},
        {"Chile 'S', tam", VER_TAM, Frame('S'), {"0000", "0000", "1", "B"},
         "\n\nSignificado del estado auxiliar: \n\nImpresor dado de baja.\n"},
        {"Chile 'S', unknown character", VER_TAM, Frame('S'), {"0000", "0000", "1", "0000"},
         "\n\nSignificado del estado auxiliar: \n\n"},
    };
    for (const auto& c : cases) {
        std::string out = View(c.version, c.frame, Answer(c.answer));
        // Guards the substr below against a screen shorter than the wait.
        ASSERT_GE(out.size(), std::strlen(kWait)) << c.what;
        EXPECT_EQ(out.substr(out.size() - std::strlen(kWait)), kWait) << c.what;
        std::string body = out.substr(0, out.size() - std::strlen(kWait));
        // Takes the first "\n\nSignificado", or failing that the other heading form, as the start
        // of the explanation.
        size_t at = body.find("\n\nSignificado") != std::string::npos ? body.find("\n\nSignificado")
                                                                       : body.find("\n\nEstado auxiliar del");
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << out;
        EXPECT_EQ(body.substr(at), c.meaning) << c.what;
    }
}

TEST_F(Viewer, SecondGenerationStatusGoesToItsOwnAnalysis) {
    // The analysis is the family's own; the view hands it the fields in
    // their places and ends with the wait.
    std::string out = View(VER_JEXV100, Frame('*', {"83"}), Answer({"0000", "0000", "0021", "3", "83"}));
    // Only the bracketed values handed to the family's analysis are checked, not its wording.
    EXPECT_NE(out.find("[0021]"), std::string::npos) << out;
    EXPECT_NE(out.find("[3]"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - std::strlen(kWait)), kWait);
}

// 'S' is the status request of the Chilean printers only: elsewhere it is
// another command (the second generation cancels an item with it), and the
// Chilean printers' other commands carry no state to explain.
TEST_F(Viewer, StateCharacterOnlyAfterTheChileanStatusRequest) {
    const struct {
        const char* what;
        int version;
        std::string frame;
    } cases[] = {
        {"second generation 'S'", VER_JEXV100, Frame('S', {"1"})},
        {"reference family 'S'", VER_KAL, Frame('S')},
        {"Chile, open document", VER_RUX, Frame('F', {"F", "T", "0"})},
        {"Chile, close", VER_SIL, Frame('G', {"1"})},
    };
    for (const auto& c : cases) {
        // "J" is a known Chilean state (in jornada), yet for these commands it is listed as a
        // plain field, with no explanation.
        std::string out = View(c.version, c.frame, Answer({"0000", "0000", "1", "J"}));
        EXPECT_EQ(out, Line("Primero", "1") + Line("Estado auxiliar", "J") + kWait) << c.what;
    }
}

TEST_F(Viewer, NoMeaningsForOtherCommandsOfPanamaAndVenezuela) {
    // Command '9' on VER_CALV100 is listed without an explanation, even though '*' for the same
    // model has one.
    EXPECT_EQ(View(VER_CALV100, Frame('9'), Answer({"0000", "0000", "0003", "0001"})),
              Line("Primero", "0003") + Line("Estado auxiliar", "0001") + kWait);
}

// ---- answers that do not follow the layout ---------------------------------------------

TEST_F(Viewer, MalformedStatusFieldsExplainNothing) {
    struct Case {
        std::string aux, doc, low, high;
    };
    // Each case gives the auxiliary field, the document field and the low and high bytes as shown.
    // A field that is not four hex digits gets no text for either byte: "0G03" keeps its
    // characters but "03" loses its text. A field shorter than four characters shows its first two
    // as the high byte and two spaces as the low byte.
    const Case cases[] = {
        {"", "", "  ", "  "}, {"04", "0", "  ", "04"}, {"0G03", "02", "03", "0G"}, {"-1", "xyz", "  ", "-1"},
    };
    for (const auto& c : cases) {
        // The document field is malformed in every case, so the document heading is followed
        // directly by the wait.
        std::string out = View(VER_KAL, Frame('*'), Answer({"0000", "0000", "1", c.aux, "2", c.doc}));
        std::string tail = "\n\nSignificado del estado auxiliar: \n\nByte Inferior [" + c.low + "]: \n" +
                           kNoMsg + "\nByte Superior [" + c.high + "] : \n" + kNoMsg +
                           "\nEstado del documento: \n" + kWait;
        ASSERT_GE(out.size(), tail.size()) << c.aux;
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << "aux '" << c.aux << "'";
    }
}

TEST_F(Viewer, NeverFailsOnOddAnswers) {
    std::string many;
    // 150 fields numbered 0 to 149. The first two act as status words, so the listing starts at
    // "2".
    for (int i = 0; i < 150; i++) many += (i ? FS : "") + std::to_string(i);
    std::string huge(1000, 'A');
    const std::string answers[] = {"",        FS,           FS + FS + FS,   "0000",  "ZZZZ" + FS + "8",
                                   many,      huge,         "\n\n\n",       "0000" + FS + "FFFF" + FS + "F"};
    // Version 0 and the empty frame are included. Together with the answers this makes 11 × 8 × 9
    // = 792 views, and each must still reach the wait.
    const int versions[] = {0,         VER_KAL,     VER_RUX,     VER_PIM,     VER_SIL, VER_LAX,
                            VER_CALV100, VER_JEXV100, VER_YAD,   VER_UVOV100, VER_COPUYV100};
    const std::string frames[] = {Frame('*'), Frame('8', {"N"}), Frame(':', {"a", "b", "C"}), Frame(0x8A),
                                  Frame(0xAE), Frame('S'), Frame(0xA0), ""};
    for (int v : versions)
        for (const auto& f : frames)
            for (const auto& a : answers) {
                std::string out = View(v, f, a);
                EXPECT_NE(out.find(kWait), std::string::npos) << v;
            }
    // The hundredth field runs to the end of the answer.
    std::string out = View(VER_KAL, Frame('C'), many);
    // Fields are split only up to the hundredth (index 99), so the last row holds "99" with all
    // later fields and their separators attached, and no row holds "100" alone.
    std::string last = "99";
    for (int i = 100; i < 150; i++) last += FS + std::to_string(i);
    EXPECT_NE(out.find(Line("s/n", last)), std::string::npos);
    EXPECT_EQ(out.find(Line("s/n", "100")), std::string::npos);
}

TEST_F(Viewer, NamesLineUpWhateverTheirAccents) {
    // Every '=' of the listing stands in the same column, counted in
    // characters; a name beyond the width is cut between two characters.
    const char* names[] = {"Número de último documento", "Monto",
                           "Número de última nota de crédito más largo que el ancho", nullptr};
    // The first name has 26 columns, so it gets 19 spaces. The third name is longer than 45
    // columns, so it is cut to its first 45 characters with no padding.
    std::string out = View(VER_KAL, Frame('C'), Answer({"0000", "0000", "1", "2", "3"}), names);
    EXPECT_EQ(out, Line(names[0], "1") + Line(names[1], "2") +
                       "\nNúmero de última nota de crédito más largo qu = 3" + kWait);
    // A name sent by the printer in its own code page: shown as its letters,
    // one column each.
    const char* cfg[] = {"Configuracion", nullptr};
    // The single code-page byte must be shown as the two-byte UTF-8 "ó" and counted as one column.
    // "Dirección" has 9 columns, so it gets 36 spaces. The search starts at the "=1" ending the
    // raw header row, which the item row follows directly.
    out = View(VER_HOBV100, Frame(0xAE), Answer({"0000", "0000", "Direcci\xa2n=1"}), cfg);
    EXPECT_NE(out.find("=1" + std::string(36, ' ') + "Direcci\u00f3n = 1\n"), std::string::npos)
        << out;
}

}  // namespace
