// Status tables of every family and the two status checks: the figures of each
// table, chosen lookups per family, what the checks print (drawer included).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/families.h"
#include "bench/status.h"
#include "catalogue/modelos.h"
#include "console/scripted.h"

namespace {

// Counts the rows in front of a table's end row. The end test is passed in because each table kind
// marks its end differently. The table must have an end row, or the loop runs past the array.
template <class Row>
int Rows(const Row* t, bool (*end)(const Row&)) {
    int n = 0;
    while (!end(t[n])) n++;
    return n;
}
// Value tables end at Valor -1, so 0 can be a real key (the 0x00 case below relies on this).
bool EndValor(const ESTADO_VALOR& r) { return r.Valor == -1; }
// Mask tables end at a zero mask, which could never match a status word anyway.
bool EndMascara(const ESTADO_MASCARA& r) { return r.Mascara == 0; }
// Document tables end at code 0, so no document can have code 0.
bool EndDoc(const ESTADO_DOCUMENTO& r) { return r.Valor == 0; }

// Returns the first row's text whose Valor, read as an unsigned byte, equals key, or nullptr. The
// loop stops at the -1 end row before comparing it, so key 0xFF finds nothing.
const char* FindValor(const ESTADO_VALOR* t, int key) {
    for (; t->Valor != -1; t++)
        if (static_cast<unsigned char>(t->Valor) == key) return t->Mensaje;
    return nullptr;
}
// Linear search that takes the first match. A table with repeated codes would hide its later rows,
// which RowCountsAndEndRows guards against.
const char* FindDoc(const ESTADO_DOCUMENTO* t, unsigned key) {
    for (; t->Valor != 0; t++)
        if (t->Valor == key) return t->Mensaje;
    return nullptr;
}
// Joins, in table order, the text of every row whose mask shares a bit with value, each followed
// by "|". The result is empty when none match. For example, 0xE000 against a table with three
// high-bit masks gives three texts.
std::string Masks(const ESTADO_MASCARA* t, unsigned value) {
    std::string s;
    for (; t->Mascara != 0; t++)
        if (t->Mascara & value) s += std::string(t->Mensaje) + "|";
    return s;
}

// rows is the expected count before the end row, not the array size.
struct ValueTable {
    const char* name;
    const ESTADO_VALOR* table;
    int rows;
};
// Fixed row counts per table: adding or removing a status row means changing its number here.
const ValueTable kValueTables[] = {
    {"TorvaV100::StAuxLow", TorvaV100::StAuxLow, 24},
    {"KelpaV100::StAuxLow", KelpaV100::StAuxLow, 24},
    {"MirenV100::StAuxLow", MirenV100::StAuxLow, 24},
    {"MirenUyV100::StAuxLow", MirenUyV100::StAuxLow, 24},
    {"SadoxV100::StAuxLow", SadoxV100::StAuxLow, 26},
    {"BrinoV100::StAuxLow", BrinoV100::StAuxLow, 19},
    {"DorkaV100::StAuxLow", DorkaV100::StAuxLow, 19},
    {"OrnuV100::StAuxLow", OrnuV100::StAuxLow, 12},
    {"GaviV100::StAuxLow", GaviV100::StAuxLow, 8},
    {"LumoV100::StAuxLow", LumoV100::StAuxLow, 8},
    {"PalkeV100::StAuxLow", PalkeV100::StAuxLow, 21},
    {"VendaV100::StAuxLow", VendaV100::StAuxLow, 18},
    {"VendaV100::StAux_IF", VendaV100::StAux_IF, 11},
    {"CuzaV100::StAux", CuzaV100::StAux, 8},
    {"AndorV100::StAux", AndorV100::StAux, 7},
    {"ValpaV100::StAux", ValpaV100::StAux, 7},
};

// Same layout as ValueTable, for the tables of bit masks.
struct MaskTable {
    const char* name;
    const ESTADO_MASCARA* table;
    int rows;
};
const MaskTable kMaskTables[] = {
    {"TorvaV100", TorvaV100::StAuxHigh, 3},   {"KelpaV100", KelpaV100::StAuxHigh, 3},
    {"MirenV100", MirenV100::StAuxHigh, 3},   {"MirenUyV100", MirenUyV100::StAuxHigh, 3},
    {"SadoxV100", SadoxV100::StAuxHigh, 5},   {"BrinoV100", BrinoV100::StAuxHigh, 3},
    {"DorkaV100", DorkaV100::StAuxHigh, 3},   {"OrnuV100", OrnuV100::StAuxHigh, 3},
    {"GaviV100", GaviV100::StAuxHigh, 1},     {"LumoV100", LumoV100::StAuxHigh, 1},
    {"PalkeV100", PalkeV100::StAuxHigh, 1},   {"VendaV100", VendaV100::StAuxHigh, 1},
};

// Same layout again, for document-code tables.
struct DocTable {
    const char* name;
    const ESTADO_DOCUMENTO* table;
    int rows;
};
const DocTable kDocTables[] = {
    {"TorvaV100", TorvaV100::StDoc, 37},   {"KelpaV100", KelpaV100::StDoc, 50},
    {"MirenV100", MirenV100::StDoc, 37},   {"MirenUyV100", MirenUyV100::StDoc, 36},
    {"SadoxV100", SadoxV100::StDoc, 50},   {"BrinoV100", BrinoV100::StDoc, 15},
    {"PalkeV100", PalkeV100::StDoc, 4},    {"VendaV100", VendaV100::StDoc, 4},
    {"ZentaV100", ZentaV100::StDoc, 43},
};

// For every table, checks the row count and that the end row carries a null text, so a caller that
// stops on a null text stops at the same place.
TEST(StatusTables, RowCountsAndEndRows) {
    for (const auto& t : kValueTables) {
        int n = Rows(t.table, EndValor);
        EXPECT_EQ(n, t.rows) << t.name;
        EXPECT_EQ(t.table[n].Mensaje, nullptr) << t.name;
        // Only value rows are required to have a text. Mask rows are checked just for count.
        for (int i = 0; i < n; i++) EXPECT_NE(t.table[i].Mensaje, nullptr) << t.name << " " << i;
    }
    for (const auto& t : kMaskTables) {
        int n = Rows(t.table, EndMascara);
        EXPECT_EQ(n, t.rows) << t.name;
        EXPECT_EQ(t.table[n].Mensaje, nullptr) << t.name;
    }
    for (const auto& t : kDocTables) {
        int n = Rows(t.table, EndDoc);
        EXPECT_EQ(n, t.rows) << t.name;
        EXPECT_EQ(t.table[n].Mensaje, nullptr) << t.name;
        // Pairwise comparison, quadratic but small. Only document tables are checked for repeated
        // codes.
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++)
                EXPECT_NE(t.table[i].Valor, t.table[j].Valor) << t.name << " duplicate code";
    }
}

// Which bits of each family's words carry a text (bit n set = text present).
struct BitArrays {
    // fiscal is read as 16 entries, one per bit of the status word.
    const char* name;
    const char* const* fiscal;
    // Bit map of the entries that hold a text. 0x7BFB has bits 2, 10 and 15 clear, so those three
    // entries must be null.
    unsigned fiscalBits;
    // printer is read as only 15 entries, so bit 15 of the printer word is never checked here.
    const char* const* printer;
    unsigned printerBits;
};
// A family's null entries are the bits its checks print nothing for. Changing an array's nulls
// means updating its mask here.
const BitArrays kBitArrays[] = {
    {"TorvaV100", TorvaV100::ErrFiscal, 0x7BFB, TorvaV100::ErrPrinter, 0x0FFD},
    {"MirenV100", MirenV100::ErrFiscal, 0x7BFB, MirenV100::ErrPrinter, 0x0FFD},
    {"MirenUyV100", MirenUyV100::ErrFiscal, 0x7BFB, MirenUyV100::ErrPrinter, 0x0FFD},
    {"SadoxV100", SadoxV100::ErrFiscal, 0x7BFB, SadoxV100::ErrPrinter, 0x0FFD},
    {"BrinoV100", BrinoV100::ErrFiscal, 0x73FF, BrinoV100::ErrPrinter, 0x4FFD},
    {"OrnuV100", OrnuV100::ErrFiscal, 0x7BFB, OrnuV100::ErrPrinter, 0x0FFD},
    {"GaviV100", GaviV100::ErrFiscal, 0x7BFB, GaviV100::ErrPrinter, 0x0FFD},
    {"LumoV100", LumoV100::ErrFiscal, 0x7BFB, LumoV100::ErrPrinter, 0x0FFD},
    {"PalkeV100", PalkeV100::ErrFiscal, 0x39FF, PalkeV100::ErrPrinter, 0x400D},
    {"VendaV100", VendaV100::ErrFiscal, 0x39FF, VendaV100::ErrPrinter, 0x400C},
    {"CuzaV100", CuzaV100::ErrFiscal, 0x33FF, CuzaV100::ErrPrinter, 0x413D},
    {"AndorV100", AndorV100::ErrFiscal, 0x01BF, AndorV100::ErrPrinter, 0x412C},
    {"ValpaV100", ValpaV100::ErrFiscal, 0x01BF, ValpaV100::ErrPrinter, 0x412C},
    {"ZentaV100", ZentaV100::ErrFiscal, 0xB3FF, ZentaV100::ErrPrinter, 0x013D},
};

// Rebuilds each mask from the arrays and compares it with the expected one.
TEST(StatusTables, BitTextsPresentWhereTheFamilyHasThem) {
    for (const auto& f : kBitArrays) {
        unsigned fis = 0, prn = 0;
        // 16 iterations here versus 15 below: the printer arrays need not have a 16th entry.
        for (int b = 0; b < 16; b++)
            if (f.fiscal[b] != nullptr) fis |= 1u << b;
        for (int b = 0; b < 15; b++)
            if (f.printer[b] != nullptr) prn |= 1u << b;
        EXPECT_EQ(fis, f.fiscalBits) << f.name;
        EXPECT_EQ(prn, f.printerBits) << f.name;
    }
}

// Looks up single keys to pin exact texts, including keys a family lacks where another family has
// them.
TEST(StatusTables, ChosenValuesPerFamily) {
    // A key with text nullptr asserts that the table has no row for that key.
    struct Case {
        const ESTADO_VALOR* table;
        int key;
        const char* text;  // nullptr: no row
    };
    // Keys are given as bytes (hex or characters such as 'Z'), matching FindValor's unsigned-byte
    // comparison.
    const Case cases[] = {
        {TorvaV100::StAuxLow, 0x00, "Memoria fiscal no formateada"},  // 0 is a key, not the end
        {TorvaV100::StAuxLow, 0x17, "Un comprobante no fiscal homologado MOX se encuentra abierto"},
        {TorvaV100::StAuxLow, 0x18, nullptr},
        {KelpaV100::StAuxLow, 0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
        {MirenV100::StAuxLow, 0x0E,
         "Nota de crédito o Recibo X abierto.\nSe realizó un descuento / recargo general"},
        {MirenV100::StAuxLow, 0x0F,
         "Nota de crédito o Recibo X abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
        {SadoxV100::StAuxLow, 0x19, "Memoria de auditoría completa"},
        {BrinoV100::StAuxLow, 0x06, "Comprobrobante fiscal abierto.\nSe realizó al menos un pago"},
        {BrinoV100::StAuxLow, 0x0C, nullptr},
        {BrinoV100::StAuxLow, 0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
        {DorkaV100::StAuxLow, 0x09, "El controlador ha sido dado de baja"},
        {OrnuV100::StAuxLow, 0x0B,
         "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
        {OrnuV100::StAuxLow, 0x0C, nullptr},
        {GaviV100::StAuxLow, 0x01, nullptr},
        {LumoV100::StAuxLow, 0x09, "El controlador se encuentra bloqueado o ha sido dado de baja"},
        {PalkeV100::StAuxLow, 0x14, "Imprimiendo en Slip"},
        {VendaV100::StAuxLow, 0x07,
         "El controlador ha sido dado de baja o está presto a ser dado de baja"},
        {VendaV100::StAuxLow, 0x12, nullptr},
        {VendaV100::StAux_IF, 13, "Error crítico. Error de formato de datos al realizar una Z"},
        {VendaV100::StAux_IF, 6, nullptr},
        {CuzaV100::StAux, 'Z', "En emisión de reporte global diario (Z)"},
        {AndorV100::StAux, 'J', "Impresor en jornada fiscal"},
        {ValpaV100::StAux, 'S', "Impresor bloqueado"},
        {ValpaV100::StAux, 'R', nullptr},
        {TorvaV100::StAuxLow, 0xFF, nullptr},  // the end mark's value never matches
    };
    // A null expectation is checked with EXPECT_EQ, because EXPECT_STREQ would treat a non-null
    // result as a mismatch with a different message.
    for (const auto& c : cases) {
        const char* got = FindValor(c.table, c.key);
        if (c.text == nullptr)
            EXPECT_EQ(got, nullptr) << "key " << c.key;
        else
            EXPECT_STREQ(got, c.text) << "key " << c.key;
    }
}

// Checks mask joining: overlapping bits give several texts, and bits outside every mask give an
// empty string.
TEST(StatusTables, ChosenMasksAndDocuments) {
    EXPECT_EQ(Masks(TorvaV100::StAuxHigh, 0xE000),
              "Operando en modo entrenamiento|Código de barras almacenado en memoria de trabajo|"
              "Datos del comprador almacenados|");
    // 0x0403 touches no bit of any mask in this table, so nothing is joined.
    EXPECT_EQ(Masks(TorvaV100::StAuxHigh, 0x0403), "");
    EXPECT_EQ(Masks(SadoxV100::StAuxHigh, 0x1800),
              "Memoria auditoría a punto de llenarse|Memoria auditoría llena|");
    EXPECT_EQ(Masks(GaviV100::StAuxHigh, 0x6000), "");
    EXPECT_EQ(Masks(PalkeV100::StAuxHigh, 0xC000), "Código de barras almacenado en memoria de trabajo|");

    // Same pattern as the value cases, but codes are unsigned and may exceed a byte (953 below).
    struct Case {
        const ESTADO_DOCUMENTO* table;
        unsigned key;
        const char* text;
    };
    // The same code can differ across families, as 0x49 and 0x56 show.
    const Case cases[] = {
        {TorvaV100::StDoc, 0x49, "Voucher"},
        {KelpaV100::StDoc, 0x49, nullptr},
        {KelpaV100::StDoc, 0x0A, "Ticket"},
        {KelpaV100::StDoc, 0x41, "Nota de crédito B / Ticket nota de crédito B"},
        {KelpaV100::StDoc, 0x6D, "Uso interno farmacia"},
        {MirenV100::StDoc, 0x01, "Ticket factura A"},
        {MirenV100::StDoc, 0x56, "Comunicación con nuestros clientes"},
        {MirenV100::StDoc, 0x53, nullptr},
        {MirenUyV100::StDoc, 0x56, nullptr},
        {SadoxV100::StDoc, 0x62, "Comprobante de entrega"},
        {BrinoV100::StDoc, 0x07, nullptr},  // no receipts in this line's table
        {BrinoV100::StDoc, 0x0A, "Tique B/C"},
        {PalkeV100::StDoc, 0x03, "Nota de crédito"},
        {ZentaV100::StDoc, 83, "Tique"},
        {ZentaV100::StDoc, 953, "Cambio de inscripción de ingresos brutos"},
        {ZentaV100::StDoc, 5, nullptr},
    };
    // Same null-versus-text split as in ChosenValuesPerFamily.
    for (const auto& c : cases) {
        const char* got = FindDoc(c.table, c.key);
        if (c.text == nullptr)
            EXPECT_EQ(got, nullptr) << "code " << c.key;
        else
            EXPECT_STREQ(got, c.text) << "code " << c.key;
    }
}

// The registry hands each model its family's tables, borrowed ones included.
TEST(StatusTables, RegistryPointsAtTheRightTables) {
    // Compares pointers, not contents, so a model sharing another family's table must get that
    // very array.
    EXPECT_EQ(GetTblStatusLow(VER_WEXV203), KelpaV100::StAuxLow);
    EXPECT_EQ(GetTblStatusLow(VER_WEX), TorvaV100::StAuxLow);
    EXPECT_EQ(GetTblStatusDoc(VER_BEL), BrinoV100::StDoc);
    // VER_BEL takes its document table from one family and its low table from another.
    EXPECT_EQ(GetTblStatusLow(VER_BEL), DorkaV100::StAuxLow);
    EXPECT_EQ(GetTblStatusLow(VER_PIM), CuzaV100::StAux);
    // A model with no tables of these kinds gets nullptr, which callers must handle.
    EXPECT_EQ(GetTblStatusLow(VER_JEXV100), nullptr);
    EXPECT_EQ(GetTblStatusDoc(VER_JEXV100), nullptr);
    // The model record's FiscalStatus points straight at the family's bit-text array.
    EXPECT_EQ(GetModelo(VER_ULM)->FiscalStatus, TorvaV100::ErrFiscal);
    // Each model gets one of the two STATPRN messages. Only their openings are fixed below, so the
    // rest of the text can change.
    EXPECT_STREQ(ObtenerMensajeStatprn(VER_NORV100), STATPRN_MensajeEspera);
    EXPECT_STREQ(ObtenerMensajeStatprn(VER_KAL), STATPRN_MensajeError);
    EXPECT_EQ(std::strncmp(STATPRN_MensajeEspera, "\n\nEl impresor está procesando", 30), 0);
    EXPECT_NE(std::strstr(STATPRN_MensajeError, "condición de error"), nullptr);
}

// ---- the checks ----------------------------------------------------------------

class StatusCheck : public ::testing::Test {
protected:
    // Console capture is started per test and stopped in TearDown, so each test reads only its own
    // output.
    void SetUp() override { Console::Scripted::Begin(); }
    void TearDown() override { Console::Scripted::End(); }
};

// screen is the full captured output, which must match exactly, newlines included.
struct CheckCase {
    int version;
    // true runs CheckFiscalStatus, false runs CheckPrinterStatus.
    bool fiscal;  // which check
    unsigned word;
    const char* screen;
};

// The header shows the word as four lowercase hex digits. Then comes one line per set bit that has
// a text, in rising bit order (0x0300 prints bit 8 before bit 9).
const CheckCase kChecks[] = {
    {VER_KAL, true, 0x0000, "Fiscal Status: [0000]\n"},
    // Bits 9 and 10 are set in 0x0600; bit 10 has no text.
    {VER_KAL, true, 0x0600, "Fiscal Status: [0600]\nMemoria Fiscal inicializada\n"},
    {VER_KAL, true, 0x0300,
     "Fiscal Status: [0300]\nMemoria fiscal casi llena\nMemoria Fiscal inicializada\n"},
    {VER_KAL, true, 0x8000, "Fiscal Status: [8000]\n"},
    {VER_JEXV100, true, 0x8000, "Fiscal Status: [8000]\nError de ejecución\n"},
    {VER_KAL, true, 0x0429, "Fiscal Status: [0429]\nMemoria Fiscal dañada\nComando no reconocido\n"
                            "Comando invalido para el estado fiscal\n"},
    {VER_YAD, true, 0x7804, "Fiscal Status: [7804]\nBatería baja\nRecibo abierto\n"
                            "Recibo abierto en Ticket\nRecibo abierto en Slip\n"},
    {0, true, 0xFFFF, "Fiscal Status: [ffff]\n"},  // no model: header only
    {VER_KAL, false, 0x8000, "\nPrinter Status: [8000]\n"},
    // Bit 15 has no text, but a non-zero word always brings the drawer line
    // for the models that have a drawer.
    {VER_YAD, false, 0x8000, "\nPrinter Status: [8000]\nCajón de dinero cerrado\n"},
    {VER_JEXV100, false, 0x8000, "\nPrinter Status: [8000]\nCajón de dinero abierto\n"},
    {VER_YAD, false, 0x0000, "\nPrinter Status: [0000]\n"},
    // Drawer, negative sense: set bit = open; the bit text is not shown.
    {VER_YAD, false, 0x4000, "\nPrinter Status: [4000]\nCajón de dinero abierto\n"},
    {VER_YAD, false, 0x0001, "\nPrinter Status: [0001]\nImpresor Ocupado\nCajón de dinero cerrado\n"},
    // Positive sense: set bit = closed.
    {VER_JEXV100, false, 0x4001, "\nPrinter Status: [4001]\nImpresor Ocupado\nCajón de dinero cerrado\n"},
    {VER_JEXV100, false, 0x0020, "\nPrinter Status: [0020]\nFalta Papel Receipt\nCajón de dinero abierto\n"},
    // No drawer: bit 14 is an ordinary bit (no text for TorvaV100).
    {VER_KAL, false, 0x4000, "\nPrinter Status: [4000]\n"},
    {VER_PIM, false, 0x4000, "\nPrinter Status: [4000]\nCajón abierto\n"},
    {VER_CALV100, false, 0x4001, "\nPrinter Status: [4001]\nGaveta de dinero abierta\nImpresora sin papel\n"},
    {VER_LAX, false, 0x0003, "\nPrinter Status: [0003]\n"},  // null entries never reported
    {VER_KAL, false, 0x0C30, "\nPrinter Status: [0c30]\nFalta Papel Journal\nFalta Papel Receipt\n"
                             "Cobertura de validación abierta\nPapel presente en validación\n"},
    {0, false, 0x4001, "\nPrinter Status: [4001]\n"},
};

// One capture is shared by the whole loop, so it is cleared before each case.
TEST_F(StatusCheck, ScreenTextPerModelAndWord) {
    for (const auto& c : kChecks) {
        Console::Scripted::Clear();
        if (c.fiscal)
            CheckFiscalStatus(c.version, static_cast<unsigned short>(c.word));
        else
            CheckPrinterStatus(c.version, static_cast<unsigned short>(c.word));
        // Output must equal the expected screen exactly, so a missing or extra line or newline
        // fails the case.
        EXPECT_EQ(Console::Scripted::Output(), c.screen)
            << "version " << c.version << (c.fiscal ? " fiscal " : " printer ") << std::hex << c.word;
    }
}

// Every model and every single bit: a line per bit that has a text, never a
// line for a null entry, never a crash.
TEST_F(StatusCheck, EveryModelEveryBit) {
    // Walks the model registry up to its end row with Version 0. That same value is used in
    // kChecks for an unknown model.
    for (const MODELO* m = Modelos; m->Version != 0; m++) {
        // Tries every one of the 16 fiscal bits on its own.
        for (int bit = 0; bit < 16; bit++) {
            Console::Scripted::Clear();
            // A word with only this bit set, e.g. bit 10 gives 0x0400.
            CheckFiscalStatus(m->Version, static_cast<unsigned short>(1u << bit));
            char head[32];
            // Builds the header the same way the check prints it: 1u << 10 gives "[0400]".
            std::snprintf(head, sizeof head, "Fiscal Status: [%04x]\n", 1u << bit);
            std::string expect = head;
            // Only the fiscal check is run here, because the printer check can add a drawer line
            // that one bit's text would not predict.
            if (m->FiscalStatus[bit] != nullptr) expect += std::string(m->FiscalStatus[bit]) + "\n";
            // The model's name and the bit number go in the failure message, so the failing entry
            // can be found in its family's array.
            EXPECT_EQ(Console::Scripted::Output(), expect) << m->strModel << " bit " << bit;
        }
    }
}

}  // namespace
