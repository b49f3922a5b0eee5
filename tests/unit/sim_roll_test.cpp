// The paper roll of the simulated printer: the documents of a day printed
// through korvalink, one model of each family that keeps a fiscal memory,
// compared with receipts kept in tests/golden/ (KORVA_GOLDEN_UPDATE=1
// writes them anew, to be read by eye before they are committed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simroll.h"
#include "sim/simwire.h"
#include "test_files.h"

namespace {

// One command, "opcode|field|field" with '|' standing for FS; the fiscal
// status word of the answer, or -1 when the link failed.
int Send(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    if (MandaPaqueteFiscal(H, Cmd.c_str()) != 0) return -1;
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(H, &fiscal, &printer);
    return fiscal;
}

// The day every golden roll shows: a shop's lines (with the accents of
// CP850), a ticket, an invoice A, a credit note, a non-fiscal text, X and Z.
// Each document is one row; a family that does not know a document's first
// command (the credit note of the Uruguayan printers) prints the others.
typedef std::vector<const char*> Commands;
const std::vector<Commands> Day = {
    {"X|261214|093000",                        // clock
     "_|1|Almac\x82n \xA5" "and\xA3",          // fantasy name
     "]|1|Av. Siempreviva 742 - Springfield",  // header line 1
     "]|11|\xF4Gracias por su compra"},        // trailer, double width
    {"@|T|T",                                  // ticket
     "A|Oferta de la semana",                  // fiscal text
     "B|Gaseosa cola 1.5l|2.0|150.00|21.00|M|0.0|1|T",
     "B|Pan frances|1.5|80.00|10.50|M|0.0|1|T",
     "U|Descuento pan|12.00|m|0|T",
     "D|Efectivo|500.00|T|0",
     "E"},
    {"b|Ferreteria El Tornillo SRL|30712345679|I|C|Calle Falsa 123",  // customer
     "@|A|T",                                                         // invoice A
     "B|Tornillos 4x40 (caja)|3.0|1250.00|21.00|M|0.0|1|T",
     "`|3.00|Percepcion IIBB|112.50",
     "D|Transferencia|3862.50|T|0",
     "E"},
    {"\x80|S|T",  // credit note B
     "B|Gaseosa cola 1.5l|1.0|150.00|21.00|M|0.0|1|T",
     "\x81"},
    {"H", "I|Turno de la tarde: 14 a 20 hs", "I|Cajero: Ana", "J"},  // non-fiscal
    {"9|X"},
    {"9|Z"}};

// The printer's clock moves while the day is printed: its seconds are left out.
std::string Steady(std::string Roll) {
    for (size_t p = Roll.find("Hora "); p != std::string::npos; p = Roll.find("Hora ", p + 1))
        if (Roll.size() >= p + 13 && Roll[p + 7] == ':' && Roll[p + 10] == ':')
            Roll.replace(p + 5, 8, "09:30:00");
    return Roll;
}

class SimRoll : public ::testing::TestWithParam<const char*> {};

TEST_P(SimRoll, DayLooksAsTheGoldenReceipts) {
    korvasim::Wire* sim = nullptr;
    int h = OpenSimFiscalWire(GetParam(), &sim);
    ASSERT_GE(h, 0);
    for (const Commands& doc : Day) {
        if (Send(h, doc[0]) == 0x0208) continue;  // "command unknown", as the family has none
        for (size_t i = 1; i < doc.size(); i++)
            EXPECT_EQ(Send(h, doc[i]) & 0x00F8, 0) << GetParam() << ": " << doc[i];
    }
    std::string roll = Steady(sim->RollText());
    CloseComFiscal(h);
    std::string path = std::string(KORVA_SOURCE_DIR) + "/tests/golden/roll-" + GetParam() + ".txt";
    if (std::getenv("KORVA_GOLDEN_UPDATE")) WriteFile(path, roll);
    EXPECT_EQ(roll, ReadFile(path)) << "golden roll " << path;
}

// What a page or a test sees while documents are printed: a line is on the
// roll as soon as it is printed, a copy repeats the last fiscal document, a
// reset starts an empty roll whose ids go on, and only the newest documents
// stay in memory.
TEST(SimRollRecord, LinesAppearAsPrintedAndTheRollStaysBounded) {
    korvasim::Wire* sim = nullptr;
    int h = OpenSimFiscalWire("kal", &sim);
    ASSERT_GE(h, 0);
    Send(h, "H");
    Send(h, "I|Primera linea");
    korvasim::Wire::Snapshot s = sim->State();
    ASSERT_TRUE(s.Printing);
    EXPECT_EQ(s.Open.State, korvasim::DOC_OPEN);
    ASSERT_EQ(s.Open.Lines.size(), 1u);
    EXPECT_EQ(s.Open.Lines[0].Text, "Primera linea");
    Send(h, "J");
    for (const char* c : {"@|T|T", "B|Pan|1.0|10.00|21.00|M|0.0|1|T", "D|Efectivo|10.00|T|0", "E",
                          "\x99"})
        EXPECT_EQ(Send(h, c) & 0x00F8, 0) << c;
    std::vector<korvasim::DocRecord> docs = sim->Documents(0);
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[2].Type, "copia");
    EXPECT_EQ(docs[2].Title, "COPIA TIQUE");
    EXPECT_EQ(docs[2].Total, docs[1].Total);
    EXPECT_EQ(sim->Documents(2).size(), 1u);  // since the second

    sim->Reset(false);
    EXPECT_TRUE(sim->Documents(0).empty());
    Send(h, "H");
    Send(h, "J");
    docs = sim->Documents(0);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].Id, 4);

    sim->Model().Paper().SetKeep(5);
    for (int i = 0; i < 20; i++) {
        Send(h, "H");
        Send(h, "J");
    }
    docs = sim->Documents(0);
    ASSERT_EQ(docs.size(), 5u);
    EXPECT_EQ(docs.front().Id, 20);
    EXPECT_EQ(docs.back().Id, 24);
    CloseComFiscal(h);
}

// An open ticket on the roll is what the printer printed so far: its
// heading and items, then its totals once paying began; never its trailer,
// fiscal footer or closing rule, which come only with the close.
TEST(SimRollRecord, AnOpenDocumentShowsOnlyWhatIsPrinted) {
    korvasim::Wire* sim = nullptr;
    int h = OpenSimFiscalWire("kal", &sim);
    ASSERT_GE(h, 0);
    Send(h, "]|11|Gracias por su compra");
    const struct {
        const char* Command;
        bool Total;  // the totals are printed
    } steps[] = {{"@|T|T", false}, {"B|Yerba|1.0|10.00|21.00|M|0.0|1|T", false},
                 {"D|Efectivo|4.00|T|0", true}};
    for (const auto& c : steps) {
        SCOPED_TRACE(c.Command);
        EXPECT_EQ(Send(h, c.Command) & 0x00F8, 0);
        korvasim::Wire::Snapshot s = sim->State();
        ASSERT_TRUE(s.Printing);
        std::string roll = korvasim::DrawDocument(s.Open, 40);
        EXPECT_EQ(roll.find("CF  Reg."), std::string::npos) << roll;
        EXPECT_EQ(roll.find("Gracias"), std::string::npos) << roll;
        EXPECT_EQ(roll.find("===="), std::string::npos) << roll;
        EXPECT_EQ(roll.find("TOTAL") != std::string::npos, c.Total) << roll;
    }
    Send(h, "D|Efectivo|6.00|T|0");
    Send(h, "E");
    std::string closed = sim->RollText(0);
    for (const char* part : {"Yerba", "TOTAL", "Gracias", "CF  Reg.", "===="})
        EXPECT_NE(closed.find(part), std::string::npos) << part << "\n" << closed;
    CloseComFiscal(h);
}

INSTANTIATE_TEST_SUITE_P(Families, SimRoll,
                         ::testing::Values("kal", "ulm", "copv100", "copuyv100", "hobv100"));

}  // namespace
