// The printer catalogue: table row types, the model registry, menus and the
// status checks. Every table is static, read-only and ended by a sentinel row.
#pragma once
#include <cstddef>

// ---- table rows -----------------------------------------------------------

// The field action of a form row: a dialog that fills one or more fields of
// the command while the builder asks for it. The tables name it by id, and
// the dialogs' own library maps each id to its function, so that the
// catalogue's data carries no dialog with it. The prefix is the family
// whose dialog it is; none for the shared ones.
enum FieldActionId {
    FA_NONE = 0,
    FA_ActionConfigIndiv_BEL,
    FA_ActionConfigIndiv_BELv201,
    FA_ActionConfigIndiv_DEMv100,
    FA_ActionConfigIndiv_DUX,
    FA_ActionConfigIndiv_FAM,
    FA_ActionConfigIndiv_LEM,
    FA_ActionConfigIndiv_NEX_V100,
    FA_ActionConfigIndiv_NUP,
    FA_ActionConfigIndiv_PDWEXv203,
    FA_ActionConfigIndiv_SAB,
    FA_ActionConfigIndiv_VOR,
    FA_ActionConfigIndiv_YADv302,
    FA_ActionFecha,
    FA_ActionHora,
    FA_ActionProgText,
    FA_ActionSetConfigPage_DUX,
    FA_ActionSetConfigPage_SAB,
    FA_ActionText,
    FA_AndorV100_ActionSetSlipCfg,
    FA_BrinoV100_ActionConfigIndiv,
    FA_CuzaV100_ActionConfigIndiv,
    FA_KelpaV100_ActionConfigIndiv,
    FA_MirenUyV100_ActionConfigIndiv,
    FA_MirenUyV100_ActionSetCustomerData,
    FA_MirenV100_ActionConfigIndiv,
    FA_MirenV201_ActionConfigIndiv,
    FA_PalkeV100_ActionConfigIndiv,
    FA_PalkeV100_ActionInitEprom,
    FA_PalkeV100_ActionKillEprom,
    FA_PalkeV100_ActionPrintText,
    FA_PalkeV100_ActionProgText,
    FA_PalkeV100_Action_SetIVARates,
    FA_PalkeV100_Action_TasaIva,
    FA_QuirV100_ActionGetConfig,
    FA_QuirV100_ActionSetConfig,
    FA_SadoxV100_ActionConfigIndiv,
    FA_TorvaV100_ActionConfigIndiv,
    FA_VendaV100_ActionConfigIndiv,
    FA_VendaV100_ActionInitEprom,
    FA_VendaV100_ActionKillEprom,
    FA_VendaV100_ActionProgText,
    FA_VendaV100_Action_SetFiscalCategory,
    FA_VendaV100_Action_SetIVARates,
    FA_VendaV100_Action_TasaIva,
    FA_ZentaV100_ActionGetConfig,
    FA_ZentaV100_ActionSetAtributo,
    FA_ZentaV100_ActionSetConfig,
    FA_ZentaV100_GetDocumentID,
};

// A field action writes one or more fields at Buffer (inside the command
// buffer, zero-filled beyond) and returns how many bytes it wrote.
typedef int (*FieldAction)(unsigned char CodOper, char* Buffer);

// A row's action, written nullptr in the tables when the row has none. The
// catalogue's tables name it by id; a form made elsewhere (a test's) may
// point at its own function instead.
struct FormAction {
    FieldActionId Id;
    FieldAction Own;
    constexpr FormAction(std::nullptr_t = nullptr) : Id(FA_NONE), Own(nullptr) {}
    constexpr FormAction(FieldActionId Id) : Id(Id), Own(nullptr) {}
    constexpr FormAction(FieldAction Own) : Id(FA_NONE), Own(Own) {}
    explicit constexpr operator bool() const { return Id != FA_NONE || Own != nullptr; }
};
constexpr bool operator==(FormAction a, FormAction b) { return a.Id == b.Id && a.Own == b.Own; }
constexpr bool operator!=(FormAction a, FormAction b) { return !(a == b); }
constexpr bool operator==(FormAction a, std::nullptr_t) { return !a; }
constexpr bool operator==(std::nullptr_t, FormAction a) { return !a; }
constexpr bool operator!=(FormAction a, std::nullptr_t) { return static_cast<bool>(a); }
constexpr bool operator!=(std::nullptr_t, FormAction a) { return static_cast<bool>(a); }
// A row's action is not its function: look it up (FieldActionOf) to compare.
bool operator==(FormAction, FieldAction) = delete;
bool operator==(FieldAction, FormAction) = delete;
bool operator!=(FormAction, FieldAction) = delete;
bool operator!=(FieldAction, FormAction) = delete;

struct Formatos {
    const char* Msg;     // prompt; "" asks nothing; nullptr ends the form
    const char* Format;  // printf format for the answer, nullptr = "%s"
    FormAction Action;   // called before the prompt, or nullptr
};

struct COMMANDSET {
    const char* Opcion;  // typed key; nullptr ends the command set
    unsigned char CodOper;
    const char* Descripcion;
    const Formatos* Form;
    const char* BufAux;             // fixed tail, begins with FS, or nullptr
    const char* const* Respuestas;  // answer names, nullptr-terminated, or nullptr
};

typedef const char* const* MenuPage;  // lines, nullptr-terminated

struct ESTADO_VALOR {
    signed char Valor;  // -1 ends the table
    const char* Mensaje;
};

struct ESTADO_MASCARA {
    unsigned int Mascara;  // 0 ends the table
    const char* Mensaje;
};

struct ESTADO_DOCUMENTO {
    unsigned int Valor;  // 0 ends the table
    const char* Mensaje;
};

enum LOGICA_CAJON { LOGICA_POSITIVA = 0, LOGICA_NEGATIVA = 1 };

struct MODELO {
    const char* Region;
    int Version;
    const char* strModel;
    const char* PrnName;
    const COMMANDSET* CommandSet;
    const MenuPage* Menu;
    unsigned int NPages;
    const ESTADO_VALOR* StatLow;
    const ESTADO_MASCARA* StatHigh;
    const ESTADO_DOCUMENTO* StDoc;
    const char* const* FiscalStatus;   // 16 entries
    const char* const* PrinterStatus;  // 15 entries
    bool BajaPideNroSerie;
    bool ManejaStatPrn;
    const char* MensajeStatPrn;
    bool ManejaCambioVelocidad;
    bool ManejaCajon;
    LOGICA_CAJON CondicionCajon;
    bool ManejaBajaFiscal;
};

// ---- version ids ----------------------------------------------------------

enum PrinterVersions {
    VER_BAX_CIR_DOV = 1, VER_GUL_HIX_FEN = 2, VER_JOR = 3, VER_KAL = 4, VER_LEM = 5,
    VER_MOX = 6, VER_NUP = 7, VER_TEV = 8, VER_SIL = 9, VER_ULM = 10, VER_QUO = 11,
    VER_SAB = 12, VER_TAM = 13, VER_WUM = 14, VER_PIM = 15, VER_RUX = 16,
    VER_ULMV201 = 17, VER_VOR = 18, VER_QUOV201 = 19, VER_MOXV201 = 20, VER_YAD = 21,
    VER_PAV = 22, VER_ZIN = 23, VER_WEX = 24, VER_BEL = 25, VER_PAVV201 = 26,
    VER_RIT = 27, VER_PAVV202 = 28, VER_YADV201 = 29, VER_ZINV201 = 30,
    VER_WEXV101 = 31, VER_YADV302 = 32, VER_UVOV100 = 33, VER_WEXV203 = 34,
    VER_DUX = 35, VER_PAVV303 = 36, VER_WEXV102 = 37, VER_LAX = 38, VER_YADV403 = 39,
    VER_YADV504 = 40, VER_COPV100 = 41, VER_PAVV203 = 42, VER_DUXV101 = 43,
    VER_FAMV100 = 44, VER_HOBV100 = 45, VER_VIXV100 = 46, VER_CALV100 = 47,
    VER_DUXV202 = 48, VER_ZINV302 = 49, VER_BELV201 = 50, VER_DEMV100 = 51,
    VER_FIZV100 = 52, VER_GATV100 = 53, VER_HUNV100 = 54, VER_MUDV100 = 55,
    VER_NEXV100 = 56, VER_COPUYV100 = 57, VER_JALV100 = 58, VER_GIMV100 = 59,
    VER_COPV201 = 60, VER_ZOKV100 = 61, VER_YELV100 = 62, VER_BRIV100 = 63,
    VER_JEXV100 = 64, VER_KOVV100 = 65, VER_KIPV100 = 66, VER_LUNV100 = 67,
    VER_MAVV100 = 68, VER_NORV100 = 69
};

// ---- regions --------------------------------------------------------------

extern const char* const IMP_ARGENTINA;
extern const char* const IMP_PANAMA;
extern const char* const IMP_VENEZUELA;
extern const char* const IMP_URUGUAY;
extern const char* const IMP_MEXICO;
extern const char* const IMP_CHILE;
extern const char* const IMP_CABA;

// ---- the registry -----------------------------------------------------------

extern MODELO Modelos[];  // 73 rows and the terminator; Region and NPages filled at start-up

int GetVersionCF(const char* Modelo);
int MatchVersion(const char* Answer);
const char* GetPrnName(int Version);
const MenuPage* GetMenuCF(int Version);
const COMMANDSET* GetCommandSet(int Version);
const ESTADO_VALOR* GetTblStatusLow(int Version);
const ESTADO_MASCARA* GetTblStatusHigh(int Version);
const ESTADO_DOCUMENTO* GetTblStatusDoc(int Version);
unsigned int GetNPages(int Version);
bool PedirNroSerieEnComandoBaja(int Version);
bool ImpresorManejaStatprn(int Version);
bool ImpresorManejaCambioDeVelocidad(int Version);
bool ImpresorManejaCajon(int Version);
bool ImpresorManejaBajaFiscal(int Version);
const char* ObtenerMensajeStatprn(int Version);
bool EsImpresorArgentina(int Version);
bool EsImpresorPanama(int Version);
bool EsImpresorVenezuela(int Version);
bool EsImpresorUruguay(int Version);
bool ImpresorTieneSlip(int Version);
bool EsImpresorSegundaGeneracion(int Version);
const char* GetModelStrings(int Restart);
// The registry row of a version id (first row of a series), or nullptr.
const MODELO* GetModelo(int Version);
// The model's key when none is named (a simulated printer, the server's).
const char* ModeloPorDefecto();
// Whether the model speaks the alternative protocol variant: the Panamá and
// Venezuela printers speak only that one.
bool UsaVarianteAlternativa(int Version);

// ---- the slip station ----------------------------------------------------------

// Opening a non-fiscal document, on the ticket and on the slip station.
const unsigned char CMD_ABRIR_DNF = 0x48;
const unsigned char CMD_ABRIR_DNF_SLIP = 0x47;
// An Argentine printer with a slip station opens non-fiscal documents on
// either station: its family row knows only the ticket's opcode.
bool AbreDnfEnSlip(int Version);

// ---- link speed ---------------------------------------------------------------

// The speeds a controller can be switched to, in the order detection tries
// them; 0 ends the table.
extern const long Baudios[];
bool KnownSpeed(long Baud);
// The opcode of the speed-change command of a model.
unsigned char SpeedOpcode(int Version);

// ---- answer names ---------------------------------------------------------------

// The answer names that label one answer of model Version: the command row's
// list Respuestas, unless the command sent (Comando: the opcode, then each
// field after an FS) or the answer (Campos: its NCampos fields, the two status
// words first; fields beyond read as empty) lay the answer out otherwise.
// nullptr when the answer has no layout to show (a Venezuelan status query of
// a kind the printer does not know).
const char* const* ElegirRespuestas(int Version, const char* Comando, const char* const* Campos,
                                    int NCampos, const char* const* Respuestas);

// ---- the messages of the wait for STATPRN ------------------------------------

extern const char STATPRN_MensajeEspera[];
extern const char STATPRN_MensajeError[];
