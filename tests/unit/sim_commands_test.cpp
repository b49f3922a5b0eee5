// Every command of every model's family is known to the simulated printer
// and answered with as many fields as the bench has names for.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/intercep.h"
#include "catalogue/modelos.h"
#include "korvalink.h"
#include "sim/sim.h"

namespace {

int Count(const char* const* Names) {
    int n = 0;
    while (Names && Names[n]) n++;
    return n;
}

// The answer list the bench uses for this row on this model.
const char* const* Names(int Version, const COMMANDSET& Row) {
    for (const CMD_INTERCEPTADO* p = CmdIntercepted; p->CodOper != 0; ++p) {
        if (p->CodOper != Row.CodOper || p->Versiones == nullptr) continue;
        for (int i = 0; i < 6 && p->Versiones[i] != 0; i++)
            if (p->Versiones[i] == Version) return p->Respuestas ? p->Respuestas : Row.Respuestas;
    }
    return Row.Respuestas;
}

int DataFields(const char* Answer) {
    int fs = 0;
    for (const char* p = Answer; *p; p++)
        if (*p == 0x1C) fs++;
    return fs - 1;  // the first FS separates the two status words
}

// Commands whose answer depends on the printer's state (a document open,
// fields to parse) are checked by the ticket tests; here each command goes
// out bare, so only those that answer without a document are counted.
bool AnswersBare(unsigned char Op) {
    static const unsigned char Stateful[] = {0x40, 0x43, 0x44, 0x45, 0x80, 0x81, 0x3C, 0x92,
                                             0x5E, 0x94, 0x99, 0x2A, 0x7F, 0x39, 0xA0, 0xA6, 0};
    for (int i = 0; Stateful[i]; i++)
        if (Stateful[i] == Op) return false;
    return true;
}

TEST(SimCommands, EveryFamilyCommandIsKnownAndAnsweredInFull) {
    int checked = 0;
    for (int m = 0; Modelos[m].Version != 0; m++) {
        const MODELO& mod = Modelos[m];
        if (mod.CommandSet == nullptr) continue;
        SetModoEpson(EsImpresorPanama(mod.Version) || EsImpresorVenezuela(mod.Version));
        ProtocolMode(0);
        int h = OpenSimFiscal(mod.strModel);
        ASSERT_GE(h, 0) << mod.strModel;
        for (const COMMANDSET* row = mod.CommandSet; row->Opcion != nullptr; row++) {
            if (row->CodOper == 0 || !AnswersBare(row->CodOper)) continue;
            SCOPED_TRACE(std::string(mod.strModel) + " key " + row->Opcion);
            std::string frame(1, (char)row->CodOper);
            if (row->BufAux) frame += row->BufAux;
            ASSERT_EQ(MandaPaqueteFiscal(h, frame.c_str()), 0);
            unsigned short fiscal = 0, printer = 0;
            UltimoStatus(h, &fiscal, &printer);
            EXPECT_EQ(fiscal & 0x0008, 0) << "not recognised";
            const char* const* names = Names(mod.Version, *row);
            if (names == nullptr || (fiscal & 0x0030)) continue;
            char buf[1024];
            UltimaRespuesta(h, buf, sizeof buf);
            EXPECT_EQ(DataFields(buf), Count(names));
            checked++;
        }
        CloseComFiscal(h);
    }
    SetModoEpson(0);
    RecordProperty("commands", checked);
}

}  // namespace

namespace {

// The bench opens the non-fiscal document on the slip with 0x47 (through the
// slip question) on the Argentine printers that have a slip station.
TEST(SimCommands, SlipOpeningWhereThePrinterHasASlip) {
    SetModoEpson(0);
    ProtocolMode(0);
    for (const char* key : {"kal", "dux", "pavv303"}) {
        SCOPED_TRACE(key);
        int h = OpenSimFiscal(key);
        ASSERT_GE(h, 0);
        struct Step {
            const char* Frame;
            unsigned short Bits;  // of 0x2038: document open, state, field, unknown
        } steps[] = {
            {"\x47", 0x2000},                          // opened on the slip
            {"\x47", 0x2020},                          // a second opening is out of order
            {"I\x1cTexto en el slip\x1c" "0", 0x2000},  // text as on the ticket
            {"J", 0x0000},                              // closed
        };
        for (const Step& s : steps) {
            ASSERT_EQ(MandaPaqueteFiscal(h, s.Frame), 0);
            unsigned short fiscal = 0, printer = 0;
            UltimoStatus(h, &fiscal, &printer);
            int sent = 0, received = 0, command = 0;
            ObtenerNumeroDePaquetes(h, &sent, &received, &command);
            EXPECT_EQ(command, (unsigned char)s.Frame[0]);
            EXPECT_EQ(fiscal & 0x2038, s.Bits) << std::hex << (int)(unsigned char)s.Frame[0];
        }
        CloseComFiscal(h);
    }
}

}  // namespace

namespace {

unsigned short FiscalWord(int h, const std::string& Frame) {
    EXPECT_EQ(MandaPaqueteFiscal(h, Frame.c_str()), 0) << Frame;
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(h, &fiscal, &printer);
    return fiscal;
}

// Only Panamanian printers change speed with 0xA6; elsewhere 0xA6 is a family
// command (an audit block), and the family whose opening prompts nothing
// opens a ticket with the bare opcode.
TEST(SimCommands, OpcodesWhoseMeaningDependsOnTheModel) {
    ProtocolMode(0);
    struct Case {
        const char* Key;
        std::string Frame;
        unsigned short Mask, Bits;
    } cases[] = {
        {"hobv100", std::string("\xA6\x1c" "1\x1c" "2", 3), 0x0018, 0x0000},  // audit block
        {"hobv100", std::string("\xA0\x1c" "9600", 6), 0x0018, 0x0000},        // speed change
        {"hobv100", std::string("\xA0\x1c" "12345", 7), 0x0010, 0x0010},       // unknown speed
        {"calv100", std::string("\xA6\x1c" "12345", 7), 0x0010, 0x0010},       // unknown speed
        {"copuyv100", "@", 0x3018, 0x3000},  // a ticket opened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Frame);
        SetModoEpson(EsImpresorPanama(GetVersionCF(c.Key)));
        int h = OpenSimFiscal(c.Key);
        ASSERT_GE(h, 0);
        EXPECT_EQ(FiscalWord(h, c.Frame) & c.Mask, c.Bits);
        CloseComFiscal(h);
    }
    SetModoEpson(0);
}

}  // namespace

#include "catalogue/families.h"

namespace {

std::string AnswerOf(int h, const std::string& Frame) {
    EXPECT_EQ(MandaPaqueteFiscal(h, Frame.c_str()), 0) << Frame;
    char buf[1024];
    UltimaRespuesta(h, buf, sizeof buf);
    return buf;
}

// Answers laid out by the request: as many fields as the list the bench's
// detail view takes for that request.
TEST(SimCommands, AnswersLaidOutByTheRequest) {
    ProtocolMode(0);
    const char* const* ByDates = nullptr;  // the Venezuelan report by dates, plain
    for (const COMMANDSET* c = VendaV100::CommandSet; c->Opcion != nullptr; c++)
        if (c->CodOper == 0x3A) ByDates = c->Respuestas;
    ASSERT_NE(ByDates, nullptr);
    struct Case {
        const char* Key;
        std::string Frame;
        const char* const* Names;
    } cases[] = {
        {"lax", "8\x1cN", VendaV100::Resp_Status_N},
        {"lax", "8\x1cT", VendaV100::Resp_Status_T},
        {"lax", "8\x1c" "B", VendaV100::Resp_Status_ABCDPQR},
        {"lax", ":\x1c" "250101\x1c" "250131\x1c" "C", VendaV100::Resp_DailyCloseByDate_C},
        {"calv100", ":\x1c" "250101\x1c" "250131\x1c" "C", PalkeV100::Resp_DailyCloseByDate_C},
        // The bench also splits at line feeds: four fields to it, no figures.
        {"lax", ":\x1c" "250101\x1c" "2501\n31\x1c" "C", ByDates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " " + c.Frame);
        SetModoEpson(1);
        int h = OpenSimFiscal(c.Key);
        ASSERT_GE(h, 0);
        EXPECT_EQ(DataFields(AnswerOf(h, c.Frame).c_str()), Count(c.Names));
        CloseComFiscal(h);
    }
    SetModoEpson(0);
}

// The second printer series answers the status with the last B/C document
// and the auxiliary status, where the detail view reads them.
TEST(SimCommands, SeriesStatusPutsTheAuxiliaryStatusInItsPlace) {
    ProtocolMode(0);
    SetModoEpson(0);
    int h = OpenSimFiscal("fen");
    ASSERT_GE(h, 0);
    std::string a = AnswerOf(h, "*");
    EXPECT_EQ(a.substr(a.size() - 14), "\x1c" "00000000\x1c" "0002");
    CloseComFiscal(h);
}

// The first printer series answers the status with one field, the first of
// its family's list: the last B/C document, a number (one field is also what
// tells the series apart in detection).
TEST(SimCommands, FirstSeriesStatusCarriesTheLastBCDocument) {
    ProtocolMode(0);
    SetModoEpson(0);
    for (const char* key : {"bax", "cir", "dov"}) {
        SCOPED_TRACE(key);
        int h = OpenSimFiscal(key);
        ASSERT_GE(h, 0);
        EXPECT_EQ(AnswerOf(h, "*"), "0000\x1c" "0200\x1c" "00000000");
        CloseComFiscal(h);
    }
}

}  // namespace
