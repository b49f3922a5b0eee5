// The detail view of an answer ('D' after a command): every answer field beside
// its name, then, for status requests, what the auxiliary status and the
// document state mean for this model. Answers come from a printer and are not
// trusted: short, missing, extra or malformed fields are shown as they are and
// simply explain nothing.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>
#include "catalogue/families.h"
#include "catalogue/zenta.h"
#include "bench/state.h"
#include "bench/viewer.h"
#include "bench/sending.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"

namespace {

const int MAX_CAMPOS = 100;
const char SEP_FS_LF[] = "\x1C\n";
const char SEP_FS[] = "\x1C";
const char SEP_ITEMS[] = "|";
const char SEP_VALOR[] = "=";
const char VACIO[] = "";

const char ESPERA[] = "\n\nPresione una tecla para continuar...";
const char SIN_MENSAJE[] = "<No hay mensaje disponible para éste estado>\n";
const char ANTERIOR_ANULADO[] = "<El documento anterior fue anulado>\n";
const char ANTERIOR_CANCELADO[] = "<El documento anterior fue cancelado>\n";

const unsigned char OP_STATUS = 0x2A;      // '*'
const unsigned char OP_STATUS_VE = 0x38;   // '8'
const unsigned char OP_STATUS_CL = 0x53;   // 'S'
const unsigned char OP_CLAVE_PA = 0xA0;
const unsigned char OP_LEER_CONFIG = 0xAE;
const unsigned char OP_CAPACIDADES = 0xA8;

void EsperarTecla() {
    WaitKey(ESPERA);
}

int Dividir(char* Texto, char** Partes, int Max, const char* Seps, bool ConVacios) {
    const char* previo = setfs(Seps);
    int n = ConVacios ? split2(Texto, Partes, Max) : split(Texto, Partes, Max);
    setfs(previo);
    return n;
}

// Some answers carry texts with line feeds of their own; there only FS
// separates fields.
const char* Separadores(int Version, unsigned char CodOper) {
    if (Version == VER_RUX && (CodOper == 'Q' || CodOper == 'R')) return SEP_FS;
    if (EsImpresorPanama(Version) && CodOper == OP_CLAVE_PA) return SEP_FS;
    return SEP_FS_LF;
}

// A status word is four hexadecimal digits. The test stops at the first
// character that is not a digit, so a short field is never read past its end.
bool EsPalabra(const char* Campo) {
    for (int i = 0; i < 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(Campo[i]))) return false;
    return true;
}

// A decimal state number; anything else matches no table row.
bool LeerDecimal(const char* Campo, int& Valor) {
    if (*Campo == '\0' || std::strlen(Campo) > 9) return false;
    Valor = 0;
    for (const char* p = Campo; *p != '\0'; p++) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
        Valor = Valor * 10 + (*p - '0');
    }
    return true;
}

// ---- table lookups (the tables end with a sentinel row) -------------------

const char* BuscarValor(const ESTADO_VALOR* Tabla, int Clave) {
    if (Tabla == nullptr) return nullptr;
    for (; Tabla->Valor != -1 && Tabla->Mensaje != nullptr; Tabla++)
        if (static_cast<unsigned char>(Tabla->Valor) == Clave) return Tabla->Mensaje;
    return nullptr;
}

const char* BuscarDocumento(const ESTADO_DOCUMENTO* Tabla, unsigned Clave) {
    if (Tabla == nullptr) return nullptr;
    for (; Tabla->Valor != 0 && Tabla->Mensaje != nullptr; Tabla++)
        if (Tabla->Valor == Clave) return Tabla->Mensaje;
    return nullptr;
}

// ---- listing ------------------------------------------------------------------

const size_t ANCHO_NOMBRE = 45;  // names are right-aligned in this many columns

// Length of the UTF-8 sequence starting at p, or 0 when p starts none.
size_t LargoUtf8(const unsigned char* p) {
    if (*p < 0x80) return 1;
    size_t n = 0;
    if (*p >= 0xC2 && *p <= 0xDF) n = 2;
    else if (*p >= 0xE0 && *p <= 0xEF) n = 3;
    else if (*p >= 0xF0 && *p <= 0xF4) n = 4;
    else return 0;
    for (size_t i = 1; i < n; i++)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return n;
}

// The name right-aligned and cut to the column width. The catalogue's names
// are UTF-8 text, where one accented letter takes two bytes but one column,
// so columns are counted by characters; a name that is not UTF-8 (a printer's
// CP850 text) takes one column per byte.
std::string NombreEnColumna(const char* Nombre) {
    std::vector<size_t> Largos;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(Nombre);
    for (size_t i = 0; p[i] != '\0';) {
        size_t n = LargoUtf8(p + i);
        if (n == 0) {
            Largos.assign(std::strlen(Nombre), 1);
            break;
        }
        Largos.push_back(n);
        i += n;
    }
    std::string Texto;
    size_t Columnas = Largos.size() < ANCHO_NOMBRE ? Largos.size() : ANCHO_NOMBRE;
    Texto.assign(ANCHO_NOMBRE - Columnas, ' ');
    size_t Bytes = 0;
    for (size_t i = 0; i < Columnas; i++) Bytes += Largos[i];
    Texto.append(Nombre, Bytes);
    return Texto;
}

void ListarCampos(char** Campos, int NCampos, const char* const* Nombres) {
    bool quedanNombres = Nombres != nullptr;
    for (int i = 2; i < NCampos; i++) {
        const char* nombre = "s/n";
        if (quedanNombres) {
            if (Nombres[i - 2] == nullptr)
                quedanNombres = false;
            else
                nombre = Nombres[i - 2];
        }
        if (Campos[i][0] != '\0')
            ShowLine("\n%s = %s", NombreEnColumna(nombre).c_str(), AnswerText(Campos[i]).c_str());
    }
}

// Configuration and capability reads pack "name=value" items separated by '|'
// into one field.
void ListarItems(const char* Campo) {
    static char copia[2000];
    std::strncpy(copia, Campo, sizeof copia - 1);
    copia[sizeof copia - 1] = '\0';
    char* items[MAX_CAMPOS];
    int n = Dividir(copia, items, MAX_CAMPOS, SEP_ITEMS, false);
    for (int i = 0; i < n; i++) {
        char item[200];
        std::strncpy(item, items[i], sizeof item - 1);
        item[sizeof item - 1] = '\0';
        char* partes[2];
        if (Dividir(item, partes, 2, SEP_VALOR, false) == 2)
            ShowLine("%s = %s\n", NombreEnColumna(AnswerText(partes[0]).c_str()).c_str(),
                     AnswerText(partes[1]).c_str());
    }
}

// ---- status meanings ------------------------------------------------------------

void ExplicarAuxiliar(int Version, const char* Campo) {
    ShowLine("\n\nSignificado del estado auxiliar: \n\n");
    if (!EsPalabra(Campo)) {
        // Not a status word: show what came, with no meaning attached.
        char c[4] = {' ', ' ', ' ', ' '};
        for (int i = 0; i < 4 && Campo[i] != '\0'; i++) c[i] = Campo[i];
        ShowLine("Byte Inferior [%c%c]: \n", c[2], c[3]);
        ShowLine("%s", SIN_MENSAJE);
        ShowLine("\nByte Superior [%c%c] : \n", c[0], c[1]);
        ShowLine("%s", SIN_MENSAJE);
        return;
    }
    int bajo = xntoi(Campo + 2, 2);
    unsigned valor = static_cast<unsigned>(xtoi(Campo)) & 0xFFFF;

    ShowLine("Byte Inferior [%02X]: \n", bajo);
    const char* msg = BuscarValor(GetTblStatusLow(Version), bajo);
    if (msg != nullptr)
        ShowLine("%s.\n", msg);
    else
        ShowLine("%s", SIN_MENSAJE);

    ShowLine("\nByte Superior [%c%c] : \n", Campo[0], Campo[1]);
    bool alguno = false;
    const ESTADO_MASCARA* alto = GetTblStatusHigh(Version);
    for (; alto != nullptr && alto->Mascara != 0 && alto->Mensaje != nullptr; alto++) {
        if ((alto->Mascara & valor) != 0) {
            ShowLine("%s.\n", alto->Mensaje);
            alguno = true;
        }
    }
    if (!alguno) ShowLine("%s", SIN_MENSAJE);
}

void ExplicarDocumento(int Version, const char* Campo, const char* LineaAnterior) {
    ShowLine("\nEstado del documento: \n");
    if (!EsPalabra(Campo)) return;  // no state sent: claim nothing
    unsigned valor = static_cast<unsigned>(xtoi(Campo)) & 0xFFFF;
    unsigned actual = valor >> 8;
    if (actual != 0) {
        const char* doc = BuscarDocumento(GetTblStatusDoc(Version), actual);
        if (doc != nullptr) ShowLine("Documento Actual: %s\n", doc);
        return;
    }
    if (valor == 1) ShowLine("%s", LineaAnterior);
    ShowLine("Actualmente no hay un documento abierto\n");
}

// The Chilean printers ask for their status with 'S', not '*': that answer
// carries the state character their table explains.
bool EsChileno(int Version) {
    return Version == VER_SIL || Version == VER_TAM || Version == VER_RUX;
}

// The printers with a single status table send a state character.
void ExplicarCaracterDeEstado(int Version, char** Campos) {
    ShowLine("\n\nSignificado del estado auxiliar: \n\n");
    const char* campo = (Version == VER_PIM) ? Campos[2] : Campos[3];
    if (campo[0] == '\0') return;
    const char* msg = BuscarValor(GetTblStatusLow(Version), static_cast<unsigned char>(campo[0]));
    if (msg != nullptr) ShowLine("%s.\n", msg);
}

void ExplicarEstadoVenezuela(char** Campos) {
    ShowLine("\n\nSignificado del estado auxiliar [%s]: \n", Campos[3]);
    int clave;
    if (!LeerDecimal(Campos[3], clave)) return;
    const char* msg = BuscarValor(VendaV100::StAux_IF, clave);
    if (msg != nullptr) ShowLine("%s.\n", msg);
}

void ExplicarStatus(int Version, unsigned char CodOper, char** Campos) {
    bool latino = EsImpresorVenezuela(Version) || EsImpresorPanama(Version);
    if (EsChileno(Version) || Version == VER_PIM) {
        ExplicarCaracterDeEstado(Version, Campos);
    } else if (EsImpresorVenezuela(Version) && CodOper == OP_STATUS_VE) {
        ExplicarEstadoVenezuela(Campos);
    } else if (latino) {
        ExplicarAuxiliar(Version, Campos[2]);
        ExplicarDocumento(Version, Campos[3], ANTERIOR_ANULADO);
    } else if (EsImpresorSegundaGeneracion(Version)) {
        ZentaV100::AnalizarRespuestaStatus(Campos);
    } else {
        ExplicarAuxiliar(Version, Campos[3]);
        if (GetTblStatusDoc(Version) != nullptr)
            ExplicarDocumento(Version, Campos[5], ANTERIOR_CANCELADO);
    }
}

}  // namespace

void VerRespuesta(const char* CommandPtr, char* FiscalAnswer, const char* const* Respuestas) {
    ClearScreen();
    static char sinRespuesta[1];
    sinRespuesta[0] = '\0';
    if (FiscalAnswer == nullptr) FiscalAnswer = sinRespuesta;
    if (CommandPtr == nullptr) CommandPtr = VACIO;
    const unsigned char CodOper = static_cast<unsigned char>(CommandPtr[0]);

    // Fields the answer lacks stay empty texts, so their keys match nothing.
    char* Campos[MAX_CAMPOS];
    for (char*& c : Campos) c = const_cast<char*>(VACIO);
    const char* seps = Separadores(Version, CodOper);
    int NCampos = Dividir(FiscalAnswer, Campos, MAX_CAMPOS, seps, true);

    const char* const* nombres = ElegirRespuestas(Version, CommandPtr, Campos, NCampos, Respuestas);
    if (nombres == nullptr) {
        EsperarTecla();
        return;
    }
    ListarCampos(Campos, NCampos, nombres);

    bool latino = EsImpresorVenezuela(Version) || EsImpresorPanama(Version);
    bool explicar = CodOper == OP_STATUS || (latino && CodOper == OP_STATUS_VE) ||
                    (EsChileno(Version) && CodOper == OP_STATUS_CL);
    if (!explicar) {
        if (!latino && EsImpresorArgentina(Version) &&
            (CodOper == OP_LEER_CONFIG || CodOper == OP_CAPACIDADES))
            ListarItems(Campos[2]);
        EsperarTecla();
        return;
    }
    ExplicarStatus(Version, CodOper, Campos);
    EsperarTecla();
}
