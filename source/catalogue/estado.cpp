// The status texts of every model, looked up once for all who explain an
// answer. The tables end with a sentinel row.
#include "catalogue/estado.h"

#include "catalogue/families.h"
#include "catalogue/modelos.h"

// Unlike the viewer's copies, these three texts carry no angle brackets or line feed, so whoever
// shows them frames them.
const char ANTERIOR_ANULADO[] = "El documento anterior fue anulado";
const char ANTERIOR_CANCELADO[] = "El documento anterior fue cancelado";
const char SIN_DOCUMENTO[] = "Actualmente no hay un documento abierto";

namespace {

// Bit 14 of the printer status word is the drawer sensor; for a model with a drawer it yields a
// text whether the bit is on or off.
const int CAJON_BIT = 14;

// A status answer is explained only for '*', for '8' on Venezuelan and Panamanian printers, and
// for 'S' on Chilean ones; 0xAE and 0xA8 answers pack items instead.
const unsigned char OP_STATUS = 0x2A;     // '*'
const unsigned char OP_STATUS_VE = 0x38;  // '8'
const unsigned char OP_STATUS_CL = 0x53;  // 'S'
const unsigned char OP_CLAVE_PA = 0xA0;
const unsigned char OP_LEER_CONFIG = 0xAE;
const unsigned char OP_CAPACIDADES = 0xA8;

const char SEP_FS_LF[] = "\x1C\n";
const char SEP_FS[] = "\x1C";

bool BitSet(unsigned short Word, int Bit) { return (Word & (1u << Bit)) != 0; }

// The drawer bit reads one way or the other depending on how the maker wired
// the drawer sensor, so the text comes from the model's own sense.
const char* EstadoCajon(const MODELO* Model, bool BitOn) {
    // With negative logic a set bit means open; otherwise a clear bit does, so bit 14 on reads
    // "abierto" only under LOGICA_NEGATIVA.
    bool abierto = (Model->CondicionCajon == LOGICA_NEGATIVA) ? BitOn : !BitOn;
    return abierto ? "Cajón de dinero abierto" : "Cajón de dinero cerrado";
}

// The Chilean printers ask for their status with 'S', not '*'.
bool EsChileno(int Version) {
    return Version == VER_SIL || Version == VER_TAM || Version == VER_RUX;
}

// Only the low byte of each row's Valor is compared, so a key outside 0..255 never matches; a null
// table or the -1 sentinel gives nullptr.
const char* BuscarValor(const ESTADO_VALOR* Tabla, int Clave) {
    if (Tabla == nullptr) return nullptr;
    for (; Tabla->Valor != -1 && Tabla->Mensaje != nullptr; Tabla++)
        if (static_cast<unsigned char>(Tabla->Valor) == Clave) return Tabla->Mensaje;
    return nullptr;
}

}  // namespace

// Bits are walked from 0 upward and only set bits with a text are kept, so Out and Bits stay
// parallel: 0x0005 with texts at bits 0 and 2 gives 2, Bits {0, 2}.
int TextosEstadoFiscal(int Version, unsigned short Word, const char** Out, int Max, int* Bits) {
    const MODELO* Model = GetModelo(Version);
    if (Word == 0 || Model == nullptr || Model->FiscalStatus == nullptr) return 0;
    int n = 0;
    for (int bit = 0; bit < 16 && n < Max; bit++)
        if (BitSet(Word, bit) && Model->FiscalStatus[bit] != nullptr) {
            if (Bits != nullptr) Bits[n] = bit;
            Out[n++] = Model->FiscalStatus[bit];
        }
    return n;
}

int TextosEstadoImpresor(int Version, unsigned short Word, const char** Out, int Max, int* Bits) {
    const MODELO* Model = GetModelo(Version);
    if (Word == 0 || Model == nullptr) return 0;
    int n = 0;
    // Only bits 0 to 14 are read, one per printer text; a zero word has already returned, so then
    // not even the drawer is listed.
    for (int bit = 0; bit < 15 && n < Max; bit++) {
        bool on = BitSet(Word, bit);
        const char* texto = nullptr;
        // The drawer text takes the place of any PrinterStatus text for bit 14.
        if (bit == CAJON_BIT && Model->ManejaCajon)
            texto = EstadoCajon(Model, on);
        else if (on && Model->PrinterStatus != nullptr)
            texto = Model->PrinterStatus[bit];
        if (texto == nullptr) continue;
        if (Bits != nullptr) Bits[n] = bit;
        Out[n++] = texto;
    }
    return n;
}

const char* SeparadoresRespuesta(int Version, unsigned char CodOper) {
    if (Version == VER_RUX && (CodOper == 'Q' || CodOper == 'R')) return SEP_FS;
    if (EsImpresorPanama(Version) && CodOper == OP_CLAVE_PA) return SEP_FS;
    return SEP_FS_LF;
}

bool RespuestaConItems(int Version, unsigned char CodOper) {
    bool latino = EsImpresorVenezuela(Version) || EsImpresorPanama(Version);
    return !latino && EsImpresorArgentina(Version) &&
           (CodOper == OP_LEER_CONFIG || CodOper == OP_CAPACIDADES);
}

// The tests run in this order, so a Chilean 'S' answer takes the state-character case first; a
// Venezuelan or Panamanian answer that passes the earlier tests explains fields 2 and 3, the only
// case whose last member is true.
ExplicacionEstado ExplicacionDeEstado(int Version, unsigned char CodOper) {
    bool latino = EsImpresorVenezuela(Version) || EsImpresorPanama(Version);
    bool estado = CodOper == OP_STATUS || (latino && CodOper == OP_STATUS_VE) ||
                  (EsChileno(Version) && CodOper == OP_STATUS_CL);
    if (!estado) return {ESTADO_NINGUNO, -1, -1, false};
    if (EsChileno(Version) || Version == VER_PIM)
        return {ESTADO_CARACTER, Version == VER_PIM ? 2 : 3, -1, false};
    if (EsImpresorVenezuela(Version) && CodOper == OP_STATUS_VE)
        return {ESTADO_VENEZUELA, 3, -1, false};
    if (latino) return {ESTADO_AUXILIAR, 2, 3, true};
    if (EsImpresorSegundaGeneracion(Version)) return {ESTADO_ZENTA, -1, -1, false};
    // Field -1 means no document word is explained, here because the model has no document table.
    return {ESTADO_AUXILIAR, 3, GetTblStatusDoc(Version) != nullptr ? 5 : -1, false};
}

const char* TextoAuxiliarBajo(int Version, int Valor) {
    return BuscarValor(GetTblStatusLow(Version), Valor);
}

// Every row whose mask shares a bit with Word is kept, in table order, up to Max; a zero mask ends
// the table.
int TextosAuxiliarAlto(int Version, unsigned Word, const char** Out, int Max) {
    int n = 0;
    const ESTADO_MASCARA* alto = GetTblStatusHigh(Version);
    for (; alto != nullptr && alto->Mascara != 0 && alto->Mensaje != nullptr && n < Max; alto++)
        if ((alto->Mascara & Word) != 0) Out[n++] = alto->Mensaje;
    return n;
}

// The sentinel row has Valor 0, so code 0 never finds a text.
const char* TextoDocumento(int Version, unsigned Actual) {
    const ESTADO_DOCUMENTO* t = GetTblStatusDoc(Version);
    for (; t != nullptr && t->Valor != 0 && t->Mensaje != nullptr; t++)
        if (t->Valor == Actual) return t->Mensaje;
    return nullptr;
}

const char* TextoEstadoVenezuela(int Valor) { return BuscarValor(VendaV100::StAux_IF, Valor); }
