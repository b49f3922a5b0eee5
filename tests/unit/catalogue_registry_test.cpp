// The model registry: every row against the published model list, the
// per-family tables and flags, the lookups and the usage listing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "catalogue/families.h"
#include "catalogue/modelos.h"
#include "console/scripted.h"

namespace {

// One row the registry is expected to hold. Row is its index in Modelos, and Key is what
// GetVersionCF takes. Id is the version number, which does not follow row order and can repeat:
// rows 0 to 2 share 1 and rows 3 to 5 share 2. Family names the Familia entry whose tables the row
// must point at.
struct FilaEsperada {
    int Row;
    const char* Key;
    const char* Name;
    int Id;
    const char* Family;
};

// Listed in the order of Modelos, with Row equal to the array index, so an entry out of place
// fails on its row. Where one display name contains another, the longer one comes first: moxv201
// (row 9) before mox (row 10), quov201 before quo, and ulmv201 before ulm. The detection test
// depends on that order.
const FilaEsperada Filas[] = {
    {0, "bax", "BAX/CIR/DOV", 1, "OrnuV100"},
    {1, "cir", "BAX/CIR/DOV", 1, "OrnuV100"},
    {2, "dov", "BAX/CIR/DOV", 1, "OrnuV100"},
    {3, "fen", "GUL/HIX/FEN", 2, "OrnuV100"},
    {4, "gul", "GUL/HIX/FEN", 2, "OrnuV100"},
    {5, "hix", "GUL/HIX/FEN", 2, "OrnuV100"},
    {6, "jor", "QDX JOR", 3, "TorvaV100"},
    {7, "kal", "QDX/P-KALF", 4, "TorvaV100"},
    {8, "lem", "QDX/P-LEMF", 5, "TorvaV100"},
    {9, "moxv201", "QDX/P-MOXF V: 02.01", 20, "TorvaV100"},
    {10, "mox", "QDX/P-MOXF", 6, "TorvaV100"},
    {11, "nup", "QDX/P-NUPF", 7, "TorvaV100"},
    {12, "pavv303", "QDX/P-PAVF V: 03.03", 36, "TorvaV100"},
    {13, "pavv203", "QDX/P-PAVF V: 02.03", 42, "TorvaV100"},
    {14, "pavv202", "QDX/P-PAVF V: 02.02", 28, "TorvaV100"},
    {15, "pavv201", "QDX/P-PAVF V: 02.01", 26, "TorvaV100"},
    {16, "pav", "QDX/P-PAVF V: 01.00", 22, "TorvaV100"},
    {17, "quov201", "QDX/QUO V: 02.01", 19, "TorvaV100"},
    {18, "quo", "QDX/QUO", 11, "TorvaV100"},
    {19, "rit", "QDX/RIT V: 01.00", 27, "TorvaV100"},
    {20, "sab", "QDX/SAB", 12, "TorvaV100"},
    {21, "tev", "TEV - Versión 1.00 - 02/08/2000", 8, "TorvaV100"},
    {22, "ulmv201", "QDX/P-ULMF V: 02.01", 17, "KelpaV100"},
    {23, "ulm", "QDX/P-ULMF", 10, "KelpaV100"},
    {24, "vor", "vor", 18, "KelpaV100"},
    {25, "wex", "QDX/P-WEXF V: 01.00", 24, "KelpaV100"},
    {26, "wexv101", "QDX/P-WEXF V: 01.01", 31, "KelpaV100"},
    {27, "wexv102", "QDX/P-WEXF V: 01.02", 37, "KelpaV100"},
    {28, "wexv203", "QDX/P-WEXF V: 02.03", 34, "KelpaV100"},
    {29, "yad", "QDX/P-YADF - Versión 1.00", 21, "BrinoV100"},
    {30, "yadv201", "QDX/P-YADF - Versión 02.01", 29, "BrinoV100"},
    {31, "yadv302", "QDX/P-YADF - Versión 03.02", 32, "BrinoV100"},
    {32, "yadv403", "QDX/P-YADF - Versión 04.03", 39, "BrinoV100"},
    {33, "yadv504", "QDX/P-YADF - Versión 05.04", 40, "BrinoV100"},
    {34, "zin", "QDX/P-ZINF - Versión 1.00", 23, "BrinoV100"},
    {35, "zinv201", "QDX/P-ZINF - Versión 02.01", 30, "BrinoV100"},
    {36, "zinv302", "QDX/P-ZINF - Versión 03.02", 49, "BrinoV100"},
    {37, "bel", "QDX/PT-BELF - Versión 1.00", 25, "DorkaV100"},
    {38, "belv201", "QDX/PT-BELF - Versión 02.01", 50, "DorkaV100"},
    {39, "copv100", "QDX/P-COPF V: 01.00", 41, "MirenV100"},
    {40, "copv201", "QDX/P-COPF V: 02.01", 60, "MirenV100"},
    {41, "dux", "QDX/DUX V: 01.00", 35, "TorvaV100"},
    {42, "duxv101", "QDX/DUX V: 01.01", 43, "TorvaV100"},
    {43, "duxv202", "QDX/DUX V: 02.02", 48, "TorvaV100"},
    {44, "famv100", "QDX/P-FAMF V: 01.00", 44, "TorvaV100"},
    {45, "gimv100", "QDX/P-GIMF V: 01.00", 59, "TorvaV100"},
    {46, "hobv100", "QDX/P-HOBF V: 01.00", 45, "SadoxV100"},
    {47, "jexv100", "QDX/PT-JEXF V: 01.00", 64, "ZentaV100"},
    {48, "kipv100", "QDX/PT-KIPF V: 01.00", 66, "ZentaV100"},
    {49, "lunv100", "LUN V: 01.00", 67, "ZentaV100"},
    {50, "mavv100", "P-QDX-MAV V: 01.00", 68, "ZentaV100"},
    {51, "norv100", "P-QDX-NOR V: 01.00", 69, "ZentaV100"},
    {52, "copuyv100", "QDX/P-COPFUY V: 01.00", 57, "MirenUyV100"},
    {53, "pim", "DF PIM MEXICO", 15, "CuzaV100"},
    {54, "rux", "QDX/P-RUX", 16, "AndorV100"},
    {55, "sil", "sil", 9, "ValpaV100"},
    {56, "tam", "QDX/P-TAM", 13, "ValpaV100"},
    {57, "uvov100", "QDX UVO - Versión 01.00", 33, "GaviV100"},
    {58, "vixv100", "QDX/PT-VIX", 46, "GaviV100"},
    {59, "wum", "QDX WUM", 14, "GaviV100"},
    {60, "yelv100", "QDX/PT-YEL - Versión 01.00", 62, "GaviV100"},
    {61, "zokv100", "QDX/PT-ZOK V: 01.00", 61, "LumoV100"},
    {62, "briv100", "QDX/PH-BRI V: 01.00", 63, "LumoV100"},
    {63, "calv100", "QDX/PT-CAL", 47, "PalkeV100"},
    {64, "demv100", "QDX/DEM", 51, "PalkeV100"},
    {65, "fizv100", "QDX/P-FIZ", 52, "PalkeV100"},
    {66, "gatv100", "QDX/PH-GAT", 53, "PalkeV100"},
    {67, "hunv100", "QDX/P-HUN", 54, "PalkeV100"},
    {68, "jalv100", "QDX/POS-JAL", 58, "PalkeV100"},
    {69, "kovv100", "QDX/PH-KOV - V: 01.00", 65, "PalkeV100"},
    {70, "lax", "QDX/PT-LAX", 38, "VendaV100"},
    {71, "mudv100", "QDX/P-MUD", 55, "VendaV100"},
    {72, "nexv100", "QDX/NEX", 56, "VendaV100"},
};

// What a family decides for each of its rows (the few exceptions are checked
// on their own below).
struct Familia {
    // Matched with strcmp against FilaEsperada::Family by FamiliaDe.
    const char* Name;
    const COMMANDSET* CommandSet;
    const MenuPage* Menu;
    // Points at the family's own page constant, so PagesFollowTheFamilyMenus can compare it with
    // Pages below.
    const unsigned int* MaxPages;
    unsigned Pages;
    // Points at the region variable itself. The test dereferences it and compares the result with
    // MODELO::Region as a pointer, so the registry must hold that same string object, not an equal
    // copy.
    const char* const* Region;
    const ESTADO_VALOR* StatLow;
    const ESTADO_MASCARA* StatHigh;
    const ESTADO_DOCUMENTO* StDoc;
    const char* const* Fiscal;
    const char* const* Printer;
    // Expected BajaPideNroSerie for the family's rows, except the four rows named in
    // EveryRowTakesTablesAndFlagsFromItsFamily.
    bool Baja;
    bool StatPrn;
    // Compared by address, so a model must share the very STATPRN_Mensaje* object. nullptr means
    // the family has no such message.
    const char* MsgStatPrn;
    bool Velocidad;
    bool Cajon;
    LOGICA_CAJON Condicion;
    bool BajaFiscal;
};

// Ends with a value-initialised entry whose Name is nullptr, which is what stops FamiliaDe and the
// page loop. Some families borrow tables: KelpaV100 points at TorvaV100's status and error tables,
// and DorkaV100 at BrinoV100's StDoc and error tables. Because every check compares pointers, the
// registry must reuse those same arrays.
const Familia Familias[] = {
    {"OrnuV100", OrnuV100::CommandSet, OrnuV100::Menu, &OrnuV100::MAX_PAGES, 3, &IMP_ARGENTINA, OrnuV100::StAuxLow,
     OrnuV100::StAuxHigh, nullptr, OrnuV100::ErrFiscal, OrnuV100::ErrPrinter, false, false,
     nullptr, false, false, LOGICA_NEGATIVA, true},
    {"TorvaV100", TorvaV100::CommandSet, TorvaV100::Menu, &TorvaV100::MAX_PAGES, 3, &IMP_ARGENTINA, TorvaV100::StAuxLow,
     TorvaV100::StAuxHigh, TorvaV100::StDoc, TorvaV100::ErrFiscal, TorvaV100::ErrPrinter, true,
     true, STATPRN_MensajeError, true, false, LOGICA_NEGATIVA, true},
    {"KelpaV100", KelpaV100::CommandSet, KelpaV100::Menu, &KelpaV100::MAX_PAGES, 3, &IMP_ARGENTINA, TorvaV100::StAuxLow,
     TorvaV100::StAuxHigh, KelpaV100::StDoc, TorvaV100::ErrFiscal, TorvaV100::ErrPrinter, true,
     true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {"BrinoV100", BrinoV100::CommandSet, BrinoV100::Menu, &BrinoV100::MAX_PAGES, 3, &IMP_ARGENTINA, BrinoV100::StAuxLow,
     BrinoV100::StAuxHigh, BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter, true,
     false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {"DorkaV100", DorkaV100::CommandSet, DorkaV100::Menu, &DorkaV100::MAX_PAGES, 3, &IMP_ARGENTINA, DorkaV100::StAuxLow,
     DorkaV100::StAuxHigh, BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter, true,
     false, nullptr, false, true, LOGICA_NEGATIVA, true},
    {"MirenV100", MirenV100::CommandSet, MirenV100::Menu, &MirenV100::MAX_PAGES, 3, &IMP_ARGENTINA, MirenV100::StAuxLow,
     MirenV100::StAuxHigh, MirenV100::StDoc, MirenV100::ErrFiscal, MirenV100::ErrPrinter, true,
     true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {"SadoxV100", SadoxV100::CommandSet, SadoxV100::Menu, &SadoxV100::MAX_PAGES, 5, &IMP_ARGENTINA, SadoxV100::StAuxLow,
     SadoxV100::StAuxHigh, SadoxV100::StDoc, SadoxV100::ErrFiscal, SadoxV100::ErrPrinter, true,
     true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {"ZentaV100", ZentaV100::CommandSet, ZentaV100::Menu, &ZentaV100::MAX_PAGES, 5, &IMP_ARGENTINA, nullptr, nullptr,
     nullptr, ZentaV100::ErrFiscal, ZentaV100::ErrPrinter, true, true, STATPRN_MensajeEspera,
     true, true, LOGICA_POSITIVA, false},
    {"MirenUyV100", MirenUyV100::CommandSet, MirenUyV100::Menu, &MirenUyV100::MAX_PAGES, 3, &IMP_URUGUAY,
     MirenUyV100::StAuxLow, MirenUyV100::StAuxHigh, MirenUyV100::StDoc, MirenUyV100::ErrFiscal,
     MirenUyV100::ErrPrinter, true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true},
    {"CuzaV100", CuzaV100::CommandSet, CuzaV100::Menu, &CuzaV100::MAX_PAGES, 2, &IMP_MEXICO, CuzaV100::StAux, nullptr,
     nullptr, CuzaV100::ErrFiscal, CuzaV100::ErrPrinter, false, false, nullptr, false, false,
     LOGICA_NEGATIVA, true},
    {"AndorV100", AndorV100::CommandSet, AndorV100::Menu, &AndorV100::MAX_PAGES, 2, &IMP_CHILE, AndorV100::StAux, nullptr,
     nullptr, AndorV100::ErrFiscal, AndorV100::ErrPrinter, false, false, nullptr, false, false,
     LOGICA_NEGATIVA, true},
    {"ValpaV100", ValpaV100::CommandSet, ValpaV100::Menu, &ValpaV100::MAX_PAGES, 1, &IMP_CHILE, ValpaV100::StAux, nullptr,
     nullptr, ValpaV100::ErrFiscal, ValpaV100::ErrPrinter, false, false, nullptr, false, false,
     LOGICA_NEGATIVA, true},
    {"GaviV100", GaviV100::CommandSet, GaviV100::Menu, &GaviV100::MAX_PAGES, 3, &IMP_CABA, GaviV100::StAuxLow,
     GaviV100::StAuxHigh, nullptr, GaviV100::ErrFiscal, GaviV100::ErrPrinter, true, false, nullptr,
     false, true, LOGICA_NEGATIVA, true},
    {"LumoV100", LumoV100::CommandSet, LumoV100::Menu, &LumoV100::MAX_PAGES, 4, &IMP_CABA, LumoV100::StAuxLow,
     LumoV100::StAuxHigh, nullptr, LumoV100::ErrFiscal, LumoV100::ErrPrinter, true, false, nullptr,
     true, true, LOGICA_NEGATIVA, true},
    {"PalkeV100", PalkeV100::CommandSet, PalkeV100::Menu, &PalkeV100::MAX_PAGES, 4, &IMP_PANAMA, PalkeV100::StAuxLow,
     PalkeV100::StAuxHigh, PalkeV100::StDoc, PalkeV100::ErrFiscal, PalkeV100::ErrPrinter, false,
     false, nullptr, true, false, LOGICA_POSITIVA, false},
    {"VendaV100", VendaV100::CommandSet, VendaV100::Menu, &VendaV100::MAX_PAGES, 3, &IMP_VENEZUELA, VendaV100::StAuxLow,
     VendaV100::StAuxHigh, VendaV100::StDoc, VendaV100::ErrFiscal, VendaV100::ErrPrinter, false,
     false, nullptr, false, false, LOGICA_NEGATIVA, true},
    {}};

// Linear search by name that returns nullptr for a name not in Familias. The caller asserts on
// that, so a misspelt Family in Filas fails its own row instead of dereferencing null.
const Familia* FamiliaDe(const char* Name) {
    for (const Familia* f = Familias; f->Name != nullptr; ++f)
        if (std::strcmp(f->Name, Name) == 0) return f;
    return nullptr;
}

// Counted from the array, so the size check below catches a row added to or dropped from Filas.
const int NumFilas = sizeof Filas / sizeof Filas[0];

TEST(Registry, HasTheSeventyThreeRowsInOrderAndTheTerminator) {
    // Also keeps the read of Modelos[73] as the terminator in step with the 73 listed rows.
    ASSERT_EQ(73, NumFilas);
    for (const FilaEsperada& e : Filas) {
        SCOPED_TRACE(e.Key);
        // Indexed by e.Row rather than searched by key, so a row that is present but moved still
        // fails.
        const MODELO& m = Modelos[e.Row];
        EXPECT_STREQ(e.Key, m.strModel);
        EXPECT_STREQ(e.Name, m.PrnName);
        EXPECT_EQ(e.Id, m.Version);
    }
    // The terminator has Version 0, the value every `m->Version != 0` loop over Modelos stops on.
    // Its strings are empty, not null, while its table pointers are null.
    const MODELO& t = Modelos[73];
    EXPECT_EQ(0, t.Version);
    EXPECT_EQ(nullptr, t.Region);
    EXPECT_STREQ("", t.strModel);
    EXPECT_STREQ("", t.PrnName);
    EXPECT_EQ(0u, t.NPages);
    EXPECT_EQ(nullptr, t.CommandSet);
    EXPECT_EQ(nullptr, t.Menu);
}

TEST(Registry, EveryRowTakesTablesAndFlagsFromItsFamily) {
    for (const FilaEsperada& e : Filas) {
        SCOPED_TRACE(e.Key);
        const Familia* f = FamiliaDe(e.Family);
        ASSERT_NE(nullptr, f);
        const MODELO& m = Modelos[e.Row];
        EXPECT_EQ(f->CommandSet, m.CommandSet);
        EXPECT_EQ(f->Menu, m.Menu);
        EXPECT_EQ(f->Pages, m.NPages);
        // Pointer comparison: the model must hold the family's region string object.
        EXPECT_EQ(*f->Region, m.Region);
        // Row 28 (wexv203) is the KelpaV100 row with status tables of its own; they are checked
        // after the loop.
        if (e.Row != 28) {
            EXPECT_EQ(f->StatLow, m.StatLow);
            EXPECT_EQ(f->StatHigh, m.StatHigh);
        }
        EXPECT_EQ(f->StDoc, m.StDoc);
        EXPECT_EQ(f->Fiscal, m.FiscalStatus);
        EXPECT_EQ(f->Printer, m.PrinterStatus);
        // Rows 6, 7, 18 and 21 (jor, kal, quo, tev) are TorvaV100 rows whose BajaPideNroSerie is
        // false although the family's Baja is true. PredicatesAnswerPerModel checks VER_KAL the
        // same way.
        bool Excepcion = e.Row == 6 || e.Row == 7 || e.Row == 18 || e.Row == 21;
        EXPECT_EQ(f->Baja && !Excepcion, m.BajaPideNroSerie);
        EXPECT_EQ(f->StatPrn, m.ManejaStatPrn);
        // Pointer comparison, so a null MsgStatPrn expects a null MensajeStatPrn.
        EXPECT_EQ(f->MsgStatPrn, m.MensajeStatPrn);
        EXPECT_EQ(f->Velocidad, m.ManejaCambioVelocidad);
        EXPECT_EQ(f->Cajon, m.ManejaCajon);
        EXPECT_EQ(f->Condicion, m.CondicionCajon);
        EXPECT_EQ(f->BajaFiscal, m.ManejaBajaFiscal);
    }
    // The one KelpaV100 row with status tables of its own.
    EXPECT_EQ(KelpaV100::StAuxLow, Modelos[28].StatLow);
    EXPECT_EQ(KelpaV100::StAuxHigh, Modelos[28].StatHigh);
}

TEST(Registry, PagesFollowTheFamilyMenus) {
    for (const Familia* f = Familias; f->Name != nullptr; ++f) {
        SCOPED_TRACE(f->Name);
        // The count written in Familias must equal the family's MAX_PAGES, so a page added to a
        // menu without updating both fails here.
        EXPECT_EQ(f->Pages, *f->MaxPages);
        // Every page exists and opens with the header format.
        for (unsigned p = 0; p < f->Pages; ++p) {
            // ASSERT ends the whole test at the first missing page or line, before strstr could
            // read through null.
            ASSERT_NE(nullptr, f->Menu[p]);
            ASSERT_NE(nullptr, f->Menu[p][0]);
            // strstr, not strcmp: the header may carry text before the version, like the "KORVA "
            // prefix that TorvaMenu checks exactly.
            EXPECT_NE(nullptr, std::strstr(f->Menu[p][0], "V6.08 - %-15.15s    Página %d/%d  Imp: %s\n"));
        }
    }
}

// STREQ compares bytes, so the accented letters in these literals must be encoded as the
// registry's strings are.
TEST(Registry, RegionTextsAreTheSystemOnes) {
    EXPECT_STREQ("Argentina", IMP_ARGENTINA);
    EXPECT_STREQ("Panamá", IMP_PANAMA);
    EXPECT_STREQ("Venezuela", IMP_VENEZUELA);
    EXPECT_STREQ("Uruguay", IMP_URUGUAY);
    EXPECT_STREQ("México", IMP_MEXICO);
    EXPECT_STREQ("Chile", IMP_CHILE);
    EXPECT_STREQ("Ciudad Autónoma Buenos Aires", IMP_CABA);
}

// Each key must resolve both as written and fully upper-cased, so lookup ignores case.
TEST(Registry, KeysFindTheirModelWhateverTheCase) {
    for (const FilaEsperada& e : Filas) {
        SCOPED_TRACE(e.Key);
        EXPECT_EQ(e.Id, GetVersionCF(e.Key));
        std::string Upper(e.Key);
        // The cast to unsigned char keeps std::toupper defined for bytes above 0x7F.
        for (char& c : Upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(e.Id, GetVersionCF(Upper.c_str()));
    }
    // The lookup matches whole keys only. "ba" and "pavv2" are prefixes of real keys and "baxx"
    // extends one, yet each gives -1. An empty key and nullptr both give -1 as well.
    struct {
        const char* Key;
        int Id;
    } Casos[] = {{"bax", 1}, {"BAX", 1}, {"bAx", 1}, {"ba", -1}, {"baxx", -1}, {"", -1},
                 {"pavv2", -1}, {"PIM", 15}, {"xyz", -1}, {nullptr, -1}};
    for (auto& c : Casos) EXPECT_EQ(c.Id, GetVersionCF(c.Key)) << (c.Key ? c.Key : "(null)");
}

TEST(Registry, DetectionFindsTheMostSpecificModel) {
    // Each display name, inside a longer version answer, names its own row:
    // this holds only while a name that contains another stands before it.
    for (const FilaEsperada& e : Filas) {
        SCOPED_TRACE(e.Key);
        // The literal is split after "\x1c" because a hex escape takes every hex digit that
        // follows, and "\x1c01" would be one out-of-range escape. For row 10,
        // "0600\x1cQDX/P-MOXF\x1c01.00" contains only mox's name and gives 6. For row 9, the
        // answer contains both names, and because moxv201 stands first it gives 20.
        std::string Answer = std::string("0600\x1c") + e.Name + "\x1c" "01.00";
        EXPECT_EQ(e.Id, MatchVersion(Answer.c_str()));
    }
    // Detection is case-sensitive, unlike GetVersionCF: "qdx/p-moxf" gives -1. The accented letter
    // matches only as the CP850 byte 0xA2; with 0xC3 in its place the same name gives -1.
    struct {
        const char* Answer;
        int Id;
    } Casos[] = {{"IFH QDX/P-MOXF V: 02.01 rev", 20},
                 {"IFH QDX/P-MOXF rev", 6},
                 {"QDX/QUO V: 02.01", 19},
                 {"QDX/QUO", 11},
                 {"QDX/P-ULMF V: 02.01", 17},
                 {"QDX/P-ULMF", 10},
                 // A printer writes its name in CP850 (0xA2 is the accented o).
                 {"IFH QDX/P-YADF - Versi\xA2n 02.01", 29},
                 {"TEV - Versi\xA2n 1.00 - 02/08/2000", 8},
                 {"QDX UVO - Versi\xA2n 01.00", 33},
                 {"QDX/P-YADF - Versi\xC3n 02.01", -1},
                 {"qdx/p-moxf", -1},
                 {"ninguno", -1},
                 {"", -1},
                 {nullptr, -1}};
    for (auto& c : Casos) EXPECT_EQ(c.Id, MatchVersion(c.Answer)) << (c.Answer ? c.Answer : "(null)");
}

// Lookups by id answer the first row carrying that id: id 1 gives row 0 (bax), and id 2 gives row
// 3 (fen), not gul.
TEST(Registry, LookupsByIdAnswerTheFirstRowOrTheEmptyValue) {
    EXPECT_STREQ("BAX/CIR/DOV", GetPrnName(1));
    EXPECT_STREQ("GUL/HIX/FEN", GetPrnName(2));
    EXPECT_EQ(&Modelos[0], GetModelo(VER_BAX_CIR_DOV));
    EXPECT_EQ(&Modelos[3], GetModelo(VER_GUL_HIX_FEN));
    EXPECT_EQ(&Modelos[9], GetModelo(VER_MOXV201));
    for (const FilaEsperada& e : Filas) {
        const MODELO* m = GetModelo(e.Id);
        ASSERT_NE(nullptr, m) << e.Key;
        EXPECT_EQ(e.Id, m->Version);
        // The pointer difference is the row index GetModelo found. For cir (row 1, id 1) it finds
        // row 0, and 0 <= 1 holds.
        EXPECT_LE(m - Modelos, e.Row) << e.Key;
    }
    // None of these ids belongs to a real row. 0 is the terminator's Version, so the lookups must
    // not answer with the terminator. 70 is unused, and -1 and 1000 are out of range. Each getter
    // falls back to nullptr, 0 or false.
    for (int Id : {0, 70, -1, 1000}) {
        SCOPED_TRACE(Id);
        EXPECT_EQ(nullptr, GetModelo(Id));
        EXPECT_EQ(nullptr, GetPrnName(Id));
        EXPECT_EQ(nullptr, GetMenuCF(Id));
        EXPECT_EQ(nullptr, GetCommandSet(Id));
        EXPECT_EQ(nullptr, GetTblStatusLow(Id));
        EXPECT_EQ(nullptr, GetTblStatusHigh(Id));
        EXPECT_EQ(nullptr, GetTblStatusDoc(Id));
        EXPECT_EQ(0u, GetNPages(Id));
        EXPECT_FALSE(PedirNroSerieEnComandoBaja(Id));
        EXPECT_FALSE(ImpresorManejaStatprn(Id));
        EXPECT_FALSE(ImpresorManejaCambioDeVelocidad(Id));
        EXPECT_FALSE(ImpresorManejaCajon(Id));
        EXPECT_FALSE(ImpresorManejaBajaFiscal(Id));
        EXPECT_EQ(nullptr, ObtenerMensajeStatprn(Id));
        EXPECT_FALSE(EsImpresorArgentina(Id));
        EXPECT_FALSE(EsImpresorPanama(Id));
        EXPECT_FALSE(EsImpresorVenezuela(Id));
        EXPECT_FALSE(EsImpresorUruguay(Id));
        EXPECT_FALSE(ImpresorTieneSlip(Id));
        EXPECT_FALSE(EsImpresorSegundaGeneracion(Id));
    }
}

TEST(Registry, PredicatesAnswerPerModel) {
    for (const FilaEsperada& e : Filas) {
        SCOPED_TRACE(e.Key);
        const MODELO& m = Modelos[e.Row];
        // Rows 1, 2, 4 and 5 share their id with rows 0 and 3. An id lookup answers for those
        // earlier rows, so the getters are compared only on the first row of each id.
        if (e.Row != 1 && e.Row != 2 && e.Row != 4 && e.Row != 5) {
            EXPECT_EQ(m.CommandSet, GetCommandSet(e.Id));
            EXPECT_EQ(m.Menu, GetMenuCF(e.Id));
            EXPECT_EQ(m.NPages, GetNPages(e.Id));
            EXPECT_EQ(m.StatLow, GetTblStatusLow(e.Id));
            EXPECT_EQ(m.StatHigh, GetTblStatusHigh(e.Id));
            EXPECT_EQ(m.StDoc, GetTblStatusDoc(e.Id));
            EXPECT_EQ(m.BajaPideNroSerie, PedirNroSerieEnComandoBaja(e.Id));
            EXPECT_EQ(m.ManejaStatPrn, ImpresorManejaStatprn(e.Id));
            EXPECT_EQ(m.ManejaCambioVelocidad, ImpresorManejaCambioDeVelocidad(e.Id));
            EXPECT_EQ(m.ManejaCajon, ImpresorManejaCajon(e.Id));
            EXPECT_EQ(m.ManejaBajaFiscal, ImpresorManejaBajaFiscal(e.Id));
            EXPECT_EQ(m.MensajeStatPrn, ObtenerMensajeStatprn(e.Id));
        }
        // Region by row range: rows 0 to 51 Argentina, 52 Uruguay, 63 to 69 Panamá, 70 to 72
        // Venezuela. Rows 53 to 62, from the México, Chile and CABA families, are none of these
        // four.
        EXPECT_EQ(e.Row <= 51, EsImpresorArgentina(e.Id));
        EXPECT_EQ(e.Row == 52, EsImpresorUruguay(e.Id));
        EXPECT_EQ(e.Row >= 63 && e.Row <= 69, EsImpresorPanama(e.Id));
        EXPECT_EQ(e.Row >= 70, EsImpresorVenezuela(e.Id));
    }
    // uvov100 (row 57, GaviV100) is a CABA model, which must not count as Argentina.
    EXPECT_FALSE(EsImpresorArgentina(VER_UVOV100));
    // kal is one of the four TorvaV100 exceptions; lem (row 8) keeps the family's true.
    EXPECT_FALSE(PedirNroSerieEnComandoBaja(VER_KAL));
    EXPECT_TRUE(PedirNroSerieEnComandoBaja(VER_LEM));
}

TEST(Registry, SlipStationByModel) {
    // The slip station does not follow families. In ZentaV100 only norv100 has one, in PalkeV100
    // only gatv100 and kovv100, and in BrinoV100 the zin rows do while the yad rows do not. The
    // list ends with nullptr for the loop below.
    const char* const ConSlip[] = {
        "jor",     "kal",     "lem",     "moxv201", "mox",     "nup",     "pavv303",
        "pavv203", "pavv202", "pavv201", "pav",     "quov201", "quo",     "rit",
        "sab",     "tev",     "ulmv201", "ulm",     "vor",     "wex",     "wexv101",
        "wexv102", "wexv203", "zin",     "zinv201", "zinv302", "copv100", "copv201",
        "dux",     "duxv101", "duxv202", "famv100", "gimv100", "hobv100", "norv100",
        "gatv100", "kovv100", nullptr};
    for (const FilaEsperada& e : Filas) {
        bool Esperado = false;
        // A plain scan of ConSlip for each row; every row absent from the list must answer false.
        for (const char* const* k = ConSlip; *k; ++k)
            if (std::strcmp(*k, e.Key) == 0) Esperado = true;
        EXPECT_EQ(Esperado, ImpresorTieneSlip(e.Id)) << e.Key;
    }
}

TEST(Registry, SecondGenerationByIdAlone) {
    // Runs from -1 past the highest registered id (69), so unused ids are checked too. Only 64 and
    // 66 to 69, the ZentaV100 rows, are second generation; 65 (kovv100, PalkeV100) is not.
    for (int Id = -1; Id <= 71; ++Id) {
        bool Esperado = Id == 64 || (Id >= 66 && Id <= 69);
        EXPECT_EQ(Esperado, EsImpresorSegundaGeneracion(Id)) << Id;
    }
}

// GetModelStrings keeps a cursor between calls: 1 restarts it and returns the first key, and 0
// returns the next key, then nullptr once past the last.
TEST(Registry, ModelStringsWalkEveryKeyOnce) {
    EXPECT_STREQ("bax", GetModelStrings(1));
    int n = 1;
    const char* Ultima = nullptr;
    // n starts at 1 because the restarting call already returned Filas[0]. Each further key must
    // equal Filas[n], in registry order.
    for (const char* k; (k = GetModelStrings(0)) != nullptr; ++n) {
        // Stops the test before Filas is read past its end if the walk yields more than 72 further
        // keys.
        ASSERT_LT(n, NumFilas);
        EXPECT_STREQ(Filas[n].Key, k);
        Ultima = k;
    }
    // 73 means the first key plus 72 more, so each key came out once.
    EXPECT_EQ(73, n);
    EXPECT_STREQ("nexv100", Ultima);
    // An exhausted walk keeps answering nullptr until it is restarted.
    EXPECT_EQ(nullptr, GetModelStrings(0));
    EXPECT_STREQ("bax", GetModelStrings(1));
    // After a restart the walk resumes from the second row, not from where it last stopped.
    EXPECT_STREQ("cir", GetModelStrings(0));
}

}  // namespace
