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

// Row builders, one per family: the family decides every table and flag, so a
// row only names its key, display name and id. Region and NPages stay empty
// here and are filled at start-up (see LlenarModelos).
#define ORNU(k, n, v)                                                                          \
    {nullptr, v, k, n, OrnuV100::CommandSet, OrnuV100::Menu, 0, OrnuV100::StAuxLow,            \
     OrnuV100::StAuxHigh, nullptr, OrnuV100::ErrFiscal, OrnuV100::ErrPrinter, false, false,    \
     nullptr, false, false, LOGICA_NEGATIVA, true}
#define TORVA(k, n, v, baja)                                                                   \
    {nullptr, v, k, n, TorvaV100::CommandSet, TorvaV100::Menu, 0, TorvaV100::StAuxLow,         \
     TorvaV100::StAuxHigh, TorvaV100::StDoc, TorvaV100::ErrFiscal, TorvaV100::ErrPrinter,      \
     baja, true, STATPRN_MensajeError, true, false, LOGICA_NEGATIVA, true}
#define KELPA(k, n, v, low, high)                                                              \
    {nullptr, v, k, n, KelpaV100::CommandSet, KelpaV100::Menu, 0, low, high, KelpaV100::StDoc, \
     TorvaV100::ErrFiscal, TorvaV100::ErrPrinter, true, true, STATPRN_MensajeError, true,      \
     true, LOGICA_NEGATIVA, true}
#define BRINO(k, n, v)                                                                         \
    {nullptr, v, k, n, BrinoV100::CommandSet, BrinoV100::Menu, 0, BrinoV100::StAuxLow,         \
     BrinoV100::StAuxHigh, BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter,      \
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true}
#define DORKA(k, n, v)                                                                         \
    {nullptr, v, k, n, DorkaV100::CommandSet, DorkaV100::Menu, 0, DorkaV100::StAuxLow,         \
     DorkaV100::StAuxHigh, BrinoV100::StDoc, BrinoV100::ErrFiscal, BrinoV100::ErrPrinter,      \
     true, false, nullptr, false, true, LOGICA_NEGATIVA, true}
#define MIREN(k, n, v)                                                                         \
    {nullptr, v, k, n, MirenV100::CommandSet, MirenV100::Menu, 0, MirenV100::StAuxLow,         \
     MirenV100::StAuxHigh, MirenV100::StDoc, MirenV100::ErrFiscal, MirenV100::ErrPrinter,      \
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true}
#define SADOX(k, n, v)                                                                         \
    {nullptr, v, k, n, SadoxV100::CommandSet, SadoxV100::Menu, 0, SadoxV100::StAuxLow,         \
     SadoxV100::StAuxHigh, SadoxV100::StDoc, SadoxV100::ErrFiscal, SadoxV100::ErrPrinter,      \
     true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA, true}
#define ZENTA(k, n, v)                                                                         \
    {nullptr, v, k, n, ZentaV100::CommandSet, ZentaV100::Menu, 0, nullptr, nullptr, nullptr,  \
     ZentaV100::ErrFiscal, ZentaV100::ErrPrinter, true, true, STATPRN_MensajeEspera, true,    \
     true, LOGICA_POSITIVA, false}
#define MIRENUY(k, n, v)                                                                       \
    {nullptr, v, k, n, MirenUyV100::CommandSet, MirenUyV100::Menu, 0, MirenUyV100::StAuxLow,   \
     MirenUyV100::StAuxHigh, MirenUyV100::StDoc, MirenUyV100::ErrFiscal,                       \
     MirenUyV100::ErrPrinter, true, true, STATPRN_MensajeError, true, true, LOGICA_NEGATIVA,   \
     true}
#define CUZA(k, n, v)                                                                          \
    {nullptr, v, k, n, CuzaV100::CommandSet, CuzaV100::Menu, 0, CuzaV100::StAux, nullptr,     \
     nullptr, CuzaV100::ErrFiscal, CuzaV100::ErrPrinter, false, false, nullptr, false, false,  \
     LOGICA_NEGATIVA, true}
#define ANDOR(k, n, v)                                                                         \
    {nullptr, v, k, n, AndorV100::CommandSet, AndorV100::Menu, 0, AndorV100::StAux, nullptr,   \
     nullptr, AndorV100::ErrFiscal, AndorV100::ErrPrinter, false, false, nullptr, false,       \
     false, LOGICA_NEGATIVA, true}
#define VALPA(k, n, v)                                                                         \
    {nullptr, v, k, n, ValpaV100::CommandSet, ValpaV100::Menu, 0, ValpaV100::StAux, nullptr,   \
     nullptr, ValpaV100::ErrFiscal, ValpaV100::ErrPrinter, false, false, nullptr, false,       \
     false, LOGICA_NEGATIVA, true}
#define GAVI(k, n, v)                                                                          \
    {nullptr, v, k, n, GaviV100::CommandSet, GaviV100::Menu, 0, GaviV100::StAuxLow,            \
     GaviV100::StAuxHigh, nullptr, GaviV100::ErrFiscal, GaviV100::ErrPrinter, true, false,     \
     nullptr, false, true, LOGICA_NEGATIVA, true}
#define LUMO(k, n, v)                                                                          \
    {nullptr, v, k, n, LumoV100::CommandSet, LumoV100::Menu, 0, LumoV100::StAuxLow,            \
     LumoV100::StAuxHigh, nullptr, LumoV100::ErrFiscal, LumoV100::ErrPrinter, true, false,     \
     nullptr, true, true, LOGICA_NEGATIVA, true}
#define PALKE(k, n, v)                                                                         \
    {nullptr, v, k, n, PalkeV100::CommandSet, PalkeV100::Menu, 0, PalkeV100::StAuxLow,         \
     PalkeV100::StAuxHigh, PalkeV100::StDoc, PalkeV100::ErrFiscal, PalkeV100::ErrPrinter,      \
     false, false, nullptr, true, false, LOGICA_POSITIVA, false}
#define VENDA(k, n, v)                                                                         \
    {nullptr, v, k, n, VendaV100::CommandSet, VendaV100::Menu, 0, VendaV100::StAuxLow,         \
     VendaV100::StAuxHigh, VendaV100::StDoc, VendaV100::ErrFiscal, VendaV100::ErrPrinter,      \
     false, false, nullptr, false, false, LOGICA_NEGATIVA, true}

// A display name that contains another one must come first, or detection
// would stop at the less specific model.
MODELO Modelos[] = {
    ORNU("bax", "BAX/CIR/DOV", VER_BAX_CIR_DOV),                           // 0
    ORNU("cir", "BAX/CIR/DOV", VER_BAX_CIR_DOV),                           // 1
    ORNU("dov", "BAX/CIR/DOV", VER_BAX_CIR_DOV),                           // 2
    ORNU("fen", "GUL/HIX/FEN", VER_GUL_HIX_FEN),                           // 3
    ORNU("gul", "GUL/HIX/FEN", VER_GUL_HIX_FEN),                           // 4
    ORNU("hix", "GUL/HIX/FEN", VER_GUL_HIX_FEN),                           // 5
    TORVA("jor", "QDX JOR", VER_JOR, false),                               // 6
    TORVA("kal", "QDX/P-KALF", VER_KAL, false),                            // 7
    TORVA("lem", "QDX/P-LEMF", VER_LEM, true),                             // 8
    TORVA("moxv201", "QDX/P-MOXF V: 02.01", VER_MOXV201, true),            // 9
    TORVA("mox", "QDX/P-MOXF", VER_MOX, true),                             // 10
    TORVA("nup", "QDX/P-NUPF", VER_NUP, true),                             // 11
    TORVA("pavv303", "QDX/P-PAVF V: 03.03", VER_PAVV303, true),            // 12
    TORVA("pavv203", "QDX/P-PAVF V: 02.03", VER_PAVV203, true),            // 13
    TORVA("pavv202", "QDX/P-PAVF V: 02.02", VER_PAVV202, true),            // 14
    TORVA("pavv201", "QDX/P-PAVF V: 02.01", VER_PAVV201, true),            // 15
    TORVA("pav", "QDX/P-PAVF V: 01.00", VER_PAV, true),                    // 16
    TORVA("quov201", "QDX/QUO V: 02.01", VER_QUOV201, true),               // 17
    TORVA("quo", "QDX/QUO", VER_QUO, false),                               // 18
    TORVA("rit", "QDX/RIT V: 01.00", VER_RIT, true),                       // 19
    TORVA("sab", "QDX/SAB", VER_SAB, true),                                // 20
    TORVA("tev", "TEV - Versión 1.00 - 02/08/2000", VER_TEV, false),       // 21
    KELPA("ulmv201", "QDX/P-ULMF V: 02.01", VER_ULMV201, TorvaV100::StAuxLow,
          TorvaV100::StAuxHigh),  // 22
    KELPA("ulm", "QDX/P-ULMF", VER_ULM, TorvaV100::StAuxLow, TorvaV100::StAuxHigh),  // 23
    KELPA("vor", "vor", VER_VOR, TorvaV100::StAuxLow, TorvaV100::StAuxHigh),         // 24
    KELPA("wex", "QDX/P-WEXF V: 01.00", VER_WEX, TorvaV100::StAuxLow,
          TorvaV100::StAuxHigh),  // 25
    KELPA("wexv101", "QDX/P-WEXF V: 01.01", VER_WEXV101, TorvaV100::StAuxLow,
          TorvaV100::StAuxHigh),  // 26
    KELPA("wexv102", "QDX/P-WEXF V: 01.02", VER_WEXV102, TorvaV100::StAuxLow,
          TorvaV100::StAuxHigh),  // 27
    KELPA("wexv203", "QDX/P-WEXF V: 02.03", VER_WEXV203, KelpaV100::StAuxLow,
          KelpaV100::StAuxHigh),                                           // 28
    BRINO("yad", "QDX/P-YADF - Versión 1.00", VER_YAD),                    // 29
    BRINO("yadv201", "QDX/P-YADF - Versión 02.01", VER_YADV201),           // 30
    BRINO("yadv302", "QDX/P-YADF - Versión 03.02", VER_YADV302),           // 31
    BRINO("yadv403", "QDX/P-YADF - Versión 04.03", VER_YADV403),           // 32
    BRINO("yadv504", "QDX/P-YADF - Versión 05.04", VER_YADV504),           // 33
    BRINO("zin", "QDX/P-ZINF - Versión 1.00", VER_ZIN),                    // 34
    BRINO("zinv201", "QDX/P-ZINF - Versión 02.01", VER_ZINV201),           // 35
    BRINO("zinv302", "QDX/P-ZINF - Versión 03.02", VER_ZINV302),           // 36
    DORKA("bel", "QDX/PT-BELF - Versión 1.00", VER_BEL),                   // 37
    DORKA("belv201", "QDX/PT-BELF - Versión 02.01", VER_BELV201),          // 38
    MIREN("copv100", "QDX/P-COPF V: 01.00", VER_COPV100),                  // 39
    MIREN("copv201", "QDX/P-COPF V: 02.01", VER_COPV201),                  // 40
    TORVA("dux", "QDX/DUX V: 01.00", VER_DUX, true),                       // 41
    TORVA("duxv101", "QDX/DUX V: 01.01", VER_DUXV101, true),               // 42
    TORVA("duxv202", "QDX/DUX V: 02.02", VER_DUXV202, true),               // 43
    TORVA("famv100", "QDX/P-FAMF V: 01.00", VER_FAMV100, true),            // 44
    TORVA("gimv100", "QDX/P-GIMF V: 01.00", VER_GIMV100, true),            // 45
    SADOX("hobv100", "QDX/P-HOBF V: 01.00", VER_HOBV100),                  // 46
    ZENTA("jexv100", "QDX/PT-JEXF V: 01.00", VER_JEXV100),                 // 47
    ZENTA("kipv100", "QDX/PT-KIPF V: 01.00", VER_KIPV100),                 // 48
    ZENTA("lunv100", "LUN V: 01.00", VER_LUNV100),                         // 49
    ZENTA("mavv100", "P-QDX-MAV V: 01.00", VER_MAVV100),                   // 50
    ZENTA("norv100", "P-QDX-NOR V: 01.00", VER_NORV100),                   // 51
    MIRENUY("copuyv100", "QDX/P-COPFUY V: 01.00", VER_COPUYV100),          // 52
    CUZA("pim", "DF PIM MEXICO", VER_PIM),                                 // 53
    ANDOR("rux", "QDX/P-RUX", VER_RUX),                                    // 54
    VALPA("sil", "sil", VER_SIL),                                          // 55
    VALPA("tam", "QDX/P-TAM", VER_TAM),                                    // 56
    GAVI("uvov100", "QDX UVO - Versión 01.00", VER_UVOV100),               // 57
    GAVI("vixv100", "QDX/PT-VIX", VER_VIXV100),                            // 58
    GAVI("wum", "QDX WUM", VER_WUM),                                       // 59
    GAVI("yelv100", "QDX/PT-YEL - Versión 01.00", VER_YELV100),            // 60
    LUMO("zokv100", "QDX/PT-ZOK V: 01.00", VER_ZOKV100),                   // 61
    LUMO("briv100", "QDX/PH-BRI V: 01.00", VER_BRIV100),                   // 62
    PALKE("calv100", "QDX/PT-CAL", VER_CALV100),                           // 63
    PALKE("demv100", "QDX/DEM", VER_DEMV100),                              // 64
    PALKE("fizv100", "QDX/P-FIZ", VER_FIZV100),                            // 65
    PALKE("gatv100", "QDX/PH-GAT", VER_GATV100),                           // 66
    PALKE("hunv100", "QDX/P-HUN", VER_HUNV100),                            // 67
    PALKE("jalv100", "QDX/POS-JAL", VER_JALV100),                          // 68
    PALKE("kovv100", "QDX/PH-KOV - V: 01.00", VER_KOVV100),                // 69
    VENDA("lax", "QDX/PT-LAX", VER_LAX),                                   // 70
    VENDA("mudv100", "QDX/P-MUD", VER_MUDV100),                            // 71
    VENDA("nexv100", "QDX/NEX", VER_NEXV100),                              // 72
    {nullptr, 0, "", "", nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, false,
     false, nullptr, false, false, LOGICA_NEGATIVA, false}};

#undef ORNU
#undef TORVA
#undef KELPA
#undef BRINO
#undef DORKA
#undef MIREN
#undef SADOX
#undef ZENTA
#undef MIRENUY
#undef CUZA
#undef ANDOR
#undef VALPA
#undef GAVI
#undef LUMO
#undef PALKE
#undef VENDA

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

const char* GetModelStrings(int Restart) {
    static int Cursor = 0;
    if (Restart) Cursor = 0;
    if (Modelos[Cursor].Version == 0) return nullptr;
    return Modelos[Cursor++].strModel;
}
