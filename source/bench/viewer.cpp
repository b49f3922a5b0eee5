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
#include "catalogue/estado.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"

namespace {

const int MAX_CAMPOS = 100;
const char SEP_ITEMS[] = "|";
const char SEP_VALOR[] = "=";
const char VACIO[] = "";

const char ESPERA[] = "\n\nPresione una tecla para continuar...";
const char SIN_MENSAJE[] = "<No hay mensaje disponible para éste estado>\n";


void EsperarTecla() {
    WaitKey(ESPERA);
}

int Dividir(char* Texto, char** Partes, int Max, const char* Seps, bool ConVacios) {
    const char* previo = setfs(Seps);
    int n = ConVacios ? split2(Texto, Partes, Max) : split(Texto, Partes, Max);
    setfs(previo);
    return n;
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

const int MaxTextos = 16;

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
    const char* msg = TextoAuxiliarBajo(Version, bajo);
    if (msg != nullptr)
        ShowLine("%s.\n", msg);
    else
        ShowLine("%s", SIN_MENSAJE);

    ShowLine("\nByte Superior [%c%c] : \n", Campo[0], Campo[1]);
    const char* textos[MaxTextos];
    int n = TextosAuxiliarAlto(Version, valor, textos, MaxTextos);
    for (int i = 0; i < n; i++) ShowLine("%s.\n", textos[i]);
    if (n == 0) ShowLine("%s", SIN_MENSAJE);
}

void ExplicarDocumento(int Version, const char* Campo, bool Anulado) {
    ShowLine("\nEstado del documento: \n");
    if (!EsPalabra(Campo)) return;  // no state sent: claim nothing
    unsigned valor = static_cast<unsigned>(xtoi(Campo)) & 0xFFFF;
    unsigned actual = valor >> 8;
    if (actual != 0) {
        const char* doc = TextoDocumento(Version, actual);
        if (doc != nullptr) ShowLine("Documento Actual: %s\n", doc);
        return;
    }
    if (valor == 1) ShowLine("<%s>\n", Anulado ? ANTERIOR_ANULADO : ANTERIOR_CANCELADO);
    ShowLine("%s\n", SIN_DOCUMENTO);
}

// The printers with a single status table send a state character.
void ExplicarCaracterDeEstado(int Version, const char* Campo) {
    ShowLine("\n\nSignificado del estado auxiliar: \n\n");
    if (Campo[0] == '\0') return;
    const char* msg = TextoAuxiliarBajo(Version, static_cast<unsigned char>(Campo[0]));
    if (msg != nullptr) ShowLine("%s.\n", msg);
}

void ExplicarEstadoVenezuela(const char* Campo) {
    ShowLine("\n\nSignificado del estado auxiliar [%s]: \n", Campo);
    int clave;
    if (!LeerDecimal(Campo, clave)) return;
    const char* msg = TextoEstadoVenezuela(clave);
    if (msg != nullptr) ShowLine("%s.\n", msg);
}

void ExplicarStatus(int Version, const ExplicacionEstado& E, char** Campos) {
    switch (E.Clase) {
    case ESTADO_CARACTER: ExplicarCaracterDeEstado(Version, Campos[E.CampoAuxiliar]); break;
    case ESTADO_VENEZUELA: ExplicarEstadoVenezuela(Campos[E.CampoAuxiliar]); break;
    case ESTADO_ZENTA: ZentaV100::AnalizarRespuestaStatus(Campos); break;
    case ESTADO_AUXILIAR:
        ExplicarAuxiliar(Version, Campos[E.CampoAuxiliar]);
        if (E.CampoDocumento >= 0) ExplicarDocumento(Version, Campos[E.CampoDocumento], E.Anulado);
        break;
    case ESTADO_NINGUNO: break;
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
    const char* seps = SeparadoresRespuesta(Version, CodOper);
    int NCampos = Dividir(FiscalAnswer, Campos, MAX_CAMPOS, seps, true);

    const char* const* nombres = ElegirRespuestas(Version, CommandPtr, Campos, NCampos, Respuestas);
    if (nombres == nullptr) {
        EsperarTecla();
        return;
    }
    ListarCampos(Campos, NCampos, nombres);

    ExplicacionEstado estado = ExplicacionDeEstado(Version, CodOper);
    if (estado.Clase == ESTADO_NINGUNO) {
        if (RespuestaConItems(Version, CodOper)) ListarItems(Campos[2]);
        EsperarTecla();
        return;
    }
    ExplicarStatus(Version, estado, Campos);
    EsperarTecla();
}
