// The model registry: every printer the bench knows, in the order that
// detection and the usage text depend on, and the lookups over it.
#include "catalogue/modelos.h"

#include <cstring>
#include <string>

#include "catalogue/families.h"

const char* const IMP_ARGENTINA = "Argentina";
const char* const IMP_PANAMA = "Panamá";
const char* const IMP_VENEZUELA = "Venezuela";
const char* const IMP_URUGUAY = "Uruguay";
const char* const IMP_MEXICO = "México";
const char* const IMP_CHILE = "Chile";
const char* const IMP_CABA = "Ciudad Autónoma Buenos Aires";

// ---- the rows ------------------------------------------------------------------

namespace {

// What a family's printers do; a flag named here sets the MODELO field of the
// same meaning.
enum : unsigned {
    PIDE_NRO_SERIE = 1u << 0,    // BajaPideNroSerie
    STATPRN = 1u << 1,           // ManejaStatPrn
    CAMBIO_VELOCIDAD = 1u << 2,  // ManejaCambioVelocidad
    CAJON = 1u << 3,             // ManejaCajon
    BAJA_FISCAL = 1u << 4,       // ManejaBajaFiscal
};

// Everything a family decides for each of its rows: its tables, some of them
// borrowed from another family, and its flags.
struct RASGOS_FAMILIA {
    const COMMANDSET* CommandSet;
    const MenuPage* Menu;
    const ESTADO_VALOR* StatLow;
    const ESTADO_MASCARA* StatHigh;
    const ESTADO_DOCUMENTO* StDoc;
    const char* const* FiscalStatus;
    const char* const* PrinterStatus;
    unsigned Flags;
    const char* MensajeStatPrn;  // shown while the printer answers STATPRN
    LOGICA_CAJON CondicionCajon;
};

constexpr RASGOS_FAMILIA Ornu = {
    OrnuV100::CommandSet, OrnuV100::Menu, OrnuV100::StAuxLow, OrnuV100::StAuxHigh, nullptr,
    OrnuV100::ErrFiscal, OrnuV100::ErrPrinter,
    BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Torva = {
    TorvaV100::CommandSet, TorvaV100::Menu, TorvaV100::StAuxLow, TorvaV100::StAuxHigh,
    TorvaV100::StDoc, TorvaV100::ErrFiscal, TorvaV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | BAJA_FISCAL, STATPRN_MensajeError,
    LOGICA_NEGATIVA};

// The auxiliary status and the status words read as the reference family's;
// wexv203 has auxiliary tables of its own (see its row).
constexpr RASGOS_FAMILIA Kelpa = {
    KelpaV100::CommandSet, KelpaV100::Menu, TorvaV100::StAuxLow, TorvaV100::StAuxHigh,
    KelpaV100::StDoc, TorvaV100::ErrFiscal, TorvaV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | CAJON | BAJA_FISCAL, STATPRN_MensajeError,
    LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Brino = {
    BrinoV100::CommandSet, BrinoV100::Menu, BrinoV100::StAuxLow, BrinoV100::StAuxHigh,
    BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter,
    PIDE_NRO_SERIE | CAJON | BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

// Documents and status words read as BrinoV100's.
constexpr RASGOS_FAMILIA Dorka = {
    DorkaV100::CommandSet, DorkaV100::Menu, DorkaV100::StAuxLow, DorkaV100::StAuxHigh,
    BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter,
    PIDE_NRO_SERIE | CAJON | BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Miren = {
    MirenV100::CommandSet, MirenV100::Menu, MirenV100::StAuxLow, MirenV100::StAuxHigh,
    MirenV100::StDoc, MirenV100::ErrFiscal, MirenV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | CAJON | BAJA_FISCAL, STATPRN_MensajeError,
    LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Sadox = {
    SadoxV100::CommandSet, SadoxV100::Menu, SadoxV100::StAuxLow, SadoxV100::StAuxHigh,
    SadoxV100::StDoc, SadoxV100::ErrFiscal, SadoxV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | CAJON | BAJA_FISCAL, STATPRN_MensajeError,
    LOGICA_NEGATIVA};

// The second generation explains its status itself, without tables, and
// cannot be decommissioned from the bench.
constexpr RASGOS_FAMILIA Zenta = {
    ZentaV100::CommandSet, ZentaV100::Menu, nullptr, nullptr, nullptr, ZentaV100::ErrFiscal,
    ZentaV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | CAJON, STATPRN_MensajeEspera,
    LOGICA_POSITIVA};

constexpr RASGOS_FAMILIA MirenUy = {
    MirenUyV100::CommandSet, MirenUyV100::Menu, MirenUyV100::StAuxLow, MirenUyV100::StAuxHigh,
    MirenUyV100::StDoc, MirenUyV100::ErrFiscal, MirenUyV100::ErrPrinter,
    PIDE_NRO_SERIE | STATPRN | CAMBIO_VELOCIDAD | CAJON | BAJA_FISCAL, STATPRN_MensajeError,
    LOGICA_NEGATIVA};

// The three families with one table for the auxiliary status.
constexpr RASGOS_FAMILIA Cuza = {
    CuzaV100::CommandSet, CuzaV100::Menu, CuzaV100::StAux, nullptr, nullptr,
    CuzaV100::ErrFiscal, CuzaV100::ErrPrinter,
    BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Andor = {
    AndorV100::CommandSet, AndorV100::Menu, AndorV100::StAux, nullptr, nullptr,
    AndorV100::ErrFiscal, AndorV100::ErrPrinter,
    BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Valpa = {
    ValpaV100::CommandSet, ValpaV100::Menu, ValpaV100::StAux, nullptr, nullptr,
    ValpaV100::ErrFiscal, ValpaV100::ErrPrinter,
    BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Gavi = {
    GaviV100::CommandSet, GaviV100::Menu, GaviV100::StAuxLow, GaviV100::StAuxHigh, nullptr,
    GaviV100::ErrFiscal, GaviV100::ErrPrinter,
    PIDE_NRO_SERIE | CAJON | BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Lumo = {
    LumoV100::CommandSet, LumoV100::Menu, LumoV100::StAuxLow, LumoV100::StAuxHigh, nullptr,
    LumoV100::ErrFiscal, LumoV100::ErrPrinter,
    PIDE_NRO_SERIE | CAMBIO_VELOCIDAD | CAJON | BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

constexpr RASGOS_FAMILIA Palke = {
    PalkeV100::CommandSet, PalkeV100::Menu, PalkeV100::StAuxLow, PalkeV100::StAuxHigh,
    PalkeV100::StDoc, PalkeV100::ErrFiscal, PalkeV100::ErrPrinter,
    CAMBIO_VELOCIDAD, nullptr, LOGICA_POSITIVA};

constexpr RASGOS_FAMILIA Venda = {
    VendaV100::CommandSet, VendaV100::Menu, VendaV100::StAuxLow, VendaV100::StAuxHigh,
    VendaV100::StDoc, VendaV100::ErrFiscal, VendaV100::ErrPrinter,
    BAJA_FISCAL, nullptr, LOGICA_NEGATIVA};

// A row of the registry from its key, display name, id and family. Region
// and NPages stay empty here and are filled at start-up (see LlenarModelos).
// Built at compile time: the table is complete before any initialiser of
// another file can look at it.
constexpr MODELO Fila(const char* Key, const char* Name, int Version, const RASGOS_FAMILIA& F) {
    return MODELO{nullptr, Version, Key, Name, F.CommandSet, F.Menu, 0, F.StatLow, F.StatHigh,
                  F.StDoc, F.FiscalStatus, F.PrinterStatus, (F.Flags & PIDE_NRO_SERIE) != 0,
                  (F.Flags & STATPRN) != 0, F.MensajeStatPrn, (F.Flags & CAMBIO_VELOCIDAD) != 0,
                  (F.Flags & CAJON) != 0, F.CondicionCajon, (F.Flags & BAJA_FISCAL) != 0};
}

// A printer whose decommission command does not carry its serial number,
// unlike the rest of its family.
constexpr MODELO SinNroSerie(MODELO m) {
    m.BajaPideNroSerie = false;
    return m;
}

// A printer with auxiliary status tables of its own.
constexpr MODELO ConTablasAuxiliares(MODELO m, const ESTADO_VALOR* Low,
                                     const ESTADO_MASCARA* High) {
    m.StatLow = Low;
    m.StatHigh = High;
    return m;
}

}  // namespace

// A display name that contains another one must come first, or detection
// would stop at the less specific model.
MODELO Modelos[] = {
    Fila("bax", "BAX/CIR/DOV", VER_BAX_CIR_DOV, Ornu),                               // 0
    Fila("cir", "BAX/CIR/DOV", VER_BAX_CIR_DOV, Ornu),                               // 1
    Fila("dov", "BAX/CIR/DOV", VER_BAX_CIR_DOV, Ornu),                               // 2
    Fila("fen", "GUL/HIX/FEN", VER_GUL_HIX_FEN, Ornu),                               // 3
    Fila("gul", "GUL/HIX/FEN", VER_GUL_HIX_FEN, Ornu),                               // 4
    Fila("hix", "GUL/HIX/FEN", VER_GUL_HIX_FEN, Ornu),                               // 5
    SinNroSerie(Fila("jor", "QDX JOR", VER_JOR, Torva)),                             // 6
    SinNroSerie(Fila("kal", "QDX/P-KALF", VER_KAL, Torva)),                          // 7
    Fila("lem", "QDX/P-LEMF", VER_LEM, Torva),                                       // 8
    Fila("moxv201", "QDX/P-MOXF V: 02.01", VER_MOXV201, Torva),                      // 9
    Fila("mox", "QDX/P-MOXF", VER_MOX, Torva),                                       // 10
    Fila("nup", "QDX/P-NUPF", VER_NUP, Torva),                                       // 11
    Fila("pavv303", "QDX/P-PAVF V: 03.03", VER_PAVV303, Torva),                      // 12
    Fila("pavv203", "QDX/P-PAVF V: 02.03", VER_PAVV203, Torva),                      // 13
    Fila("pavv202", "QDX/P-PAVF V: 02.02", VER_PAVV202, Torva),                      // 14
    Fila("pavv201", "QDX/P-PAVF V: 02.01", VER_PAVV201, Torva),                      // 15
    Fila("pav", "QDX/P-PAVF V: 01.00", VER_PAV, Torva),                              // 16
    Fila("quov201", "QDX/QUO V: 02.01", VER_QUOV201, Torva),                         // 17
    SinNroSerie(Fila("quo", "QDX/QUO", VER_QUO, Torva)),                             // 18
    Fila("rit", "QDX/RIT V: 01.00", VER_RIT, Torva),                                 // 19
    Fila("sab", "QDX/SAB", VER_SAB, Torva),                                          // 20
    SinNroSerie(Fila("tev", "TEV - Versión 1.00 - 02/08/2000", VER_TEV, Torva)),     // 21
    Fila("ulmv201", "QDX/P-ULMF V: 02.01", VER_ULMV201, Kelpa),                      // 22
    Fila("ulm", "QDX/P-ULMF", VER_ULM, Kelpa),                                       // 23
    Fila("vor", "vor", VER_VOR, Kelpa),                                              // 24
    Fila("wex", "QDX/P-WEXF V: 01.00", VER_WEX, Kelpa),                              // 25
    Fila("wexv101", "QDX/P-WEXF V: 01.01", VER_WEXV101, Kelpa),                      // 26
    Fila("wexv102", "QDX/P-WEXF V: 01.02", VER_WEXV102, Kelpa),                      // 27
    ConTablasAuxiliares(Fila("wexv203", "QDX/P-WEXF V: 02.03", VER_WEXV203, Kelpa),
                        KelpaV100::StAuxLow, KelpaV100::StAuxHigh),                  // 28
    Fila("yad", "QDX/P-YADF - Versión 1.00", VER_YAD, Brino),                        // 29
    Fila("yadv201", "QDX/P-YADF - Versión 02.01", VER_YADV201, Brino),               // 30
    Fila("yadv302", "QDX/P-YADF - Versión 03.02", VER_YADV302, Brino),               // 31
    Fila("yadv403", "QDX/P-YADF - Versión 04.03", VER_YADV403, Brino),               // 32
    Fila("yadv504", "QDX/P-YADF - Versión 05.04", VER_YADV504, Brino),               // 33
    Fila("zin", "QDX/P-ZINF - Versión 1.00", VER_ZIN, Brino),                        // 34
    Fila("zinv201", "QDX/P-ZINF - Versión 02.01", VER_ZINV201, Brino),               // 35
    Fila("zinv302", "QDX/P-ZINF - Versión 03.02", VER_ZINV302, Brino),               // 36
    Fila("bel", "QDX/PT-BELF - Versión 1.00", VER_BEL, Dorka),                       // 37
    Fila("belv201", "QDX/PT-BELF - Versión 02.01", VER_BELV201, Dorka),              // 38
    Fila("copv100", "QDX/P-COPF V: 01.00", VER_COPV100, Miren),                      // 39
    Fila("copv201", "QDX/P-COPF V: 02.01", VER_COPV201, Miren),                      // 40
    Fila("dux", "QDX/DUX V: 01.00", VER_DUX, Torva),                                 // 41
    Fila("duxv101", "QDX/DUX V: 01.01", VER_DUXV101, Torva),                         // 42
    Fila("duxv202", "QDX/DUX V: 02.02", VER_DUXV202, Torva),                         // 43
    Fila("famv100", "QDX/P-FAMF V: 01.00", VER_FAMV100, Torva),                      // 44
    Fila("gimv100", "QDX/P-GIMF V: 01.00", VER_GIMV100, Torva),                      // 45
    Fila("hobv100", "QDX/P-HOBF V: 01.00", VER_HOBV100, Sadox),                      // 46
    Fila("jexv100", "QDX/PT-JEXF V: 01.00", VER_JEXV100, Zenta),                     // 47
    Fila("kipv100", "QDX/PT-KIPF V: 01.00", VER_KIPV100, Zenta),                     // 48
    Fila("lunv100", "LUN V: 01.00", VER_LUNV100, Zenta),                             // 49
    Fila("mavv100", "P-QDX-MAV V: 01.00", VER_MAVV100, Zenta),                       // 50
    Fila("norv100", "P-QDX-NOR V: 01.00", VER_NORV100, Zenta),                       // 51
    Fila("copuyv100", "QDX/P-COPFUY V: 01.00", VER_COPUYV100, MirenUy),              // 52
    Fila("pim", "DF PIM MEXICO", VER_PIM, Cuza),                                     // 53
    Fila("rux", "QDX/P-RUX", VER_RUX, Andor),                                        // 54
    Fila("sil", "sil", VER_SIL, Valpa),                                              // 55
    Fila("tam", "QDX/P-TAM", VER_TAM, Valpa),                                        // 56
    Fila("uvov100", "QDX UVO - Versión 01.00", VER_UVOV100, Gavi),                   // 57
    Fila("vixv100", "QDX/PT-VIX", VER_VIXV100, Gavi),                                // 58
    Fila("wum", "QDX WUM", VER_WUM, Gavi),                                           // 59
    Fila("yelv100", "QDX/PT-YEL - Versión 01.00", VER_YELV100, Gavi),                // 60
    Fila("zokv100", "QDX/PT-ZOK V: 01.00", VER_ZOKV100, Lumo),                       // 61
    Fila("briv100", "QDX/PH-BRI V: 01.00", VER_BRIV100, Lumo),                       // 62
    Fila("calv100", "QDX/PT-CAL", VER_CALV100, Palke),                               // 63
    Fila("demv100", "QDX/DEM", VER_DEMV100, Palke),                                  // 64
    Fila("fizv100", "QDX/P-FIZ", VER_FIZV100, Palke),                                // 65
    Fila("gatv100", "QDX/PH-GAT", VER_GATV100, Palke),                               // 66
    Fila("hunv100", "QDX/P-HUN", VER_HUNV100, Palke),                                // 67
    Fila("jalv100", "QDX/POS-JAL", VER_JALV100, Palke),                              // 68
    Fila("kovv100", "QDX/PH-KOV - V: 01.00", VER_KOVV100, Palke),                    // 69
    Fila("lax", "QDX/PT-LAX", VER_LAX, Venda),                                       // 70
    Fila("mudv100", "QDX/P-MUD", VER_MUDV100, Venda),                                // 71
    Fila("nexv100", "QDX/NEX", VER_NEXV100, Venda),                                  // 72
    {nullptr, 0, "", "", nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false, nullptr, false, false, LOGICA_NEGATIVA, false}};

// ---- start-up filling --------------------------------------------------------

namespace {

// Regions by row ranges; rows of one region must stay adjacent for the usage
// listing to group them.
struct RANGO_REGION {
    int Desde;
    int Hasta;
    const char* const* Region;
};

const RANGO_REGION RangosRegion[] = {
    {0, 51, &IMP_ARGENTINA}, {52, 52, &IMP_URUGUAY}, {53, 53, &IMP_MEXICO},
    {54, 56, &IMP_CHILE},    {57, 62, &IMP_CABA},    {63, 69, &IMP_PANAMA},
    {70, 72, &IMP_VENEZUELA}, {-1, -1, nullptr}};

// The page count of a row follows its family, recognised by its menu.
struct PAGINAS_FAMILIA {
    const MenuPage* Menu;
    const unsigned int* MaxPages;
};

const PAGINAS_FAMILIA PaginasFamilia[] = {
    {OrnuV100::Menu, &OrnuV100::MAX_PAGES},       {TorvaV100::Menu, &TorvaV100::MAX_PAGES},
    {KelpaV100::Menu, &KelpaV100::MAX_PAGES},     {BrinoV100::Menu, &BrinoV100::MAX_PAGES},
    {DorkaV100::Menu, &DorkaV100::MAX_PAGES},     {MirenV100::Menu, &MirenV100::MAX_PAGES},
    {SadoxV100::Menu, &SadoxV100::MAX_PAGES},     {ZentaV100::Menu, &ZentaV100::MAX_PAGES},
    {MirenUyV100::Menu, &MirenUyV100::MAX_PAGES}, {CuzaV100::Menu, &CuzaV100::MAX_PAGES},
    {AndorV100::Menu, &AndorV100::MAX_PAGES},     {ValpaV100::Menu, &ValpaV100::MAX_PAGES},
    {GaviV100::Menu, &GaviV100::MAX_PAGES},       {LumoV100::Menu, &LumoV100::MAX_PAGES},
    {PalkeV100::Menu, &PalkeV100::MAX_PAGES},     {VendaV100::Menu, &VendaV100::MAX_PAGES},
    {nullptr, nullptr}};

bool Llenado = false;

unsigned int PaginasDe(const MenuPage* Menu) {
    for (const PAGINAS_FAMILIA* p = PaginasFamilia; p->Menu != nullptr; ++p)
        if (p->Menu == Menu) return *p->MaxPages;
    return 0;
}

// The family MAX_PAGES constants are constant-initialised, so they already
// hold their values when any dynamic initialiser (this one included) runs.
void LlenarModelos() {
    if (Llenado) return;
    Llenado = true;
    for (const RANGO_REGION* r = RangosRegion; r->Region != nullptr; ++r)
        for (int i = r->Desde; i <= r->Hasta; ++i) Modelos[i].Region = *r->Region;
    for (MODELO* m = Modelos; m->Version != 0; ++m) m->NPages = PaginasDe(m->Menu);
}

// Fills the registry before main; lookups also fill it on first use, so a
// static initialiser of another file that asks the registry early still gets
// a complete row.
struct LlenadoInicial {
    LlenadoInicial() { LlenarModelos(); }
} llenadoInicial;

const MODELO* Buscar(int Version) {
    LlenarModelos();
    for (const MODELO* m = Modelos; m->Version != 0; ++m)
        if (m->Version == Version) return m;
    return nullptr;
}

bool EnLista(const int* Lista, int Version) {
    for (; *Lista != 0; ++Lista)
        if (*Lista == Version) return true;
    return false;
}

// Models with a slip station, by region.
const int ConSlipArgentina[] = {VER_JOR,     VER_KAL,     VER_LEM,     VER_MOX,     VER_NUP,
                                VER_TEV,     VER_ULM,     VER_QUO,     VER_SAB,     VER_ULMV201,
                                VER_VOR,     VER_QUOV201, VER_MOXV201, VER_PAV,     VER_ZIN,
                                VER_WEX,     VER_PAVV201, VER_RIT,     VER_PAVV202, VER_ZINV201,
                                VER_WEXV101, VER_WEXV203, VER_DUX,     VER_PAVV303, VER_WEXV102,
                                VER_COPV100, VER_PAVV203, VER_DUXV101, VER_FAMV100, VER_HOBV100,
                                VER_DUXV202, VER_ZINV302, VER_GIMV100, VER_COPV201, VER_NORV100,
                                0};
const int ConSlipPanama[] = {VER_GATV100, VER_KOVV100, 0};

const int SegundaGeneracion[] = {VER_JEXV100, VER_KIPV100, VER_LUNV100, VER_MAVV100,
                                 VER_NORV100, 0};

bool IgualSinMayusculas(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? char(*a - 'A' + 'a') : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? char(*b - 'A' + 'a') : *b;
        if (ca != cb) return false;
    }
    return *a == *b;
}

// The display names are UTF-8 text of this source, but a printer sends its
// version answer in its own code page, CP850. The accented letters that can
// appear in a name, with their CP850 byte.
struct LETRA_CP850 {
    const char* Utf8;
    unsigned char Cp850;
};

const LETRA_CP850 LetrasCp850[] = {
    {"á", 0xA0}, {"é", 0x82}, {"í", 0xA1}, {"ó", 0xA2}, {"ú", 0xA3}, {"ñ", 0xA4}, {"ü", 0x81},
    {"Á", 0xB5}, {"É", 0x90}, {"Í", 0xD6}, {"Ó", 0xE0}, {"Ú", 0xE9}, {"Ñ", 0xA5}, {nullptr, 0}};

// The name as the printer writes it: each accented letter becomes its CP850
// byte; everything else is kept.
std::string EnCp850(const char* Texto) {
    std::string Salida;
    while (*Texto != '\0') {
        const LETRA_CP850* l = LetrasCp850;
        while (l->Utf8 != nullptr && std::strncmp(Texto, l->Utf8, std::strlen(l->Utf8)) != 0) ++l;
        if (l->Utf8 != nullptr) {
            Salida += static_cast<char>(l->Cp850);
            Texto += std::strlen(l->Utf8);
        } else {
            Salida += *Texto++;
        }
    }
    return Salida;
}

// A version answer names the model whether it comes in CP850 (a printer) or
// in the text of this source (the simulated printer).
bool NombraModelo(const char* Answer, const char* PrnName) {
    if (std::strstr(Answer, PrnName) != nullptr) return true;
    std::string Nombre = EnCp850(PrnName);
    return Nombre != PrnName && std::strstr(Answer, Nombre.c_str()) != nullptr;
}

bool EsRegion(int Version, const char* Region) {
    const MODELO* m = Buscar(Version);
    return m != nullptr && m->Region == Region;
}

}  // namespace

// ---- lookups -------------------------------------------------------------------

const MODELO* GetModelo(int Version) { return Buscar(Version); }

const char* ModeloPorDefecto() { return "kal"; }

bool UsaVarianteAlternativa(int Version) {
    return EsImpresorPanama(Version) || EsImpresorVenezuela(Version);
}

bool AbreDnfEnSlip(int Version) { return EsImpresorArgentina(Version) && ImpresorTieneSlip(Version); }

int GetVersionCF(const char* Modelo) {
    LlenarModelos();
    if (Modelo == nullptr) return -1;
    for (const MODELO* m = Modelos; m->Version != 0; ++m)
        if (IgualSinMayusculas(Modelo, m->strModel)) return m->Version;
    return -1;
}

int MatchVersion(const char* Answer) {
    LlenarModelos();
    if (Answer == nullptr) return -1;
    for (const MODELO* m = Modelos; m->Version != 0; ++m)
        if (NombraModelo(Answer, m->PrnName)) return m->Version;
    return -1;
}

const char* GetPrnName(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->PrnName : nullptr;
}

const MenuPage* GetMenuCF(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->Menu : nullptr;
}

const COMMANDSET* GetCommandSet(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->CommandSet : nullptr;
}

const ESTADO_VALOR* GetTblStatusLow(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->StatLow : nullptr;
}

const ESTADO_MASCARA* GetTblStatusHigh(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->StatHigh : nullptr;
}

const ESTADO_DOCUMENTO* GetTblStatusDoc(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->StDoc : nullptr;
}

unsigned int GetNPages(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->NPages : 0;
}

bool PedirNroSerieEnComandoBaja(int Version) {
    const MODELO* m = Buscar(Version);
    return m && m->BajaPideNroSerie;
}

bool ImpresorManejaStatprn(int Version) {
    const MODELO* m = Buscar(Version);
    return m && m->ManejaStatPrn;
}

bool ImpresorManejaCambioDeVelocidad(int Version) {
    const MODELO* m = Buscar(Version);
    return m && m->ManejaCambioVelocidad;
}

bool ImpresorManejaCajon(int Version) {
    const MODELO* m = Buscar(Version);
    return m && m->ManejaCajon;
}

bool ImpresorManejaBajaFiscal(int Version) {
    const MODELO* m = Buscar(Version);
    return m && m->ManejaBajaFiscal;
}

const char* ObtenerMensajeStatprn(int Version) {
    const MODELO* m = Buscar(Version);
    return m ? m->MensajeStatPrn : nullptr;
}

bool EsImpresorArgentina(int Version) { return EsRegion(Version, IMP_ARGENTINA); }
bool EsImpresorPanama(int Version) { return EsRegion(Version, IMP_PANAMA); }
bool EsImpresorVenezuela(int Version) { return EsRegion(Version, IMP_VENEZUELA); }
bool EsImpresorUruguay(int Version) { return EsRegion(Version, IMP_URUGUAY); }

bool ImpresorTieneSlip(int Version) {
    if (EsImpresorArgentina(Version)) return EnLista(ConSlipArgentina, Version);
    if (EsImpresorPanama(Version)) return EnLista(ConSlipPanama, Version);
    return false;
}

// Decided on the id alone: these are the second-generation controllers.
bool EsImpresorSegundaGeneracion(int Version) { return EnLista(SegundaGeneracion, Version); }

// ---- link speed ---------------------------------------------------------------

// 9600 goes first because printers leave the factory at it.
const long Baudios[] = {9600, 115200, 57600, 38400, 19200, 4800, 2400, 1200, 0};

bool KnownSpeed(long Baud) {
    for (int i = 0; Baudios[i] != 0; i++)
        if (Baudios[i] == Baud) return true;
    return false;
}

// Panamanian printers change speed with 0xA6, every other one with 0xA0; the
// other opcode may be an ordinary command of the family (an audit block...).
unsigned char SpeedOpcode(int Version) { return EsImpresorPanama(Version) ? 0xA6 : 0xA0; }

const char* GetModelStrings(int Restart) {
    static int Cursor = 0;
    if (Restart) Cursor = 0;
    if (Modelos[Cursor].Version == 0) return nullptr;
    return Modelos[Cursor++].strModel;
}
