// Which answer names label an answer. A command row names its answer fields,
// but some families lay an answer out by the command's own fields or by the
// answer itself. The bench's detail view labels the fields with the list
// chosen here, and the simulated printer answers as many fields, so both
// must choose alike.
#include <cctype>
#include <cstring>

#include "catalogue/families.h"
#include "catalogue/families/vendav100.h"
#include "catalogue/modelos.h"
#include "base/text.h"

namespace {

const char FS = 0x1C;
// The separators the bench splits the report-by-dates request with.
const char SEP_FS_LF[] = "\x1C\n";
const int MAX_PARTES_COMANDO = 10;

const unsigned char OP_STATUS_VE = 0x38;   // '8'
const unsigned char OP_POR_FECHAS = 0x3A;  // ':'

const char* Campo(const char* const* Campos, int NCampos, int i) {
    return (Campos != nullptr && i < NCampos && Campos[i] != nullptr) ? Campos[i] : "";
}

// A status word is four hexadecimal digits. The test stops at the first
// character that is not a digit, so a short field is never read past its end.
bool EsPalabra(const char* Texto) {
    for (int i = 0; i < 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(Texto[i]))) return false;
    return true;
}

// The first character of the command's first field, or 0 when it has none.
char PrimerCaracterDelComando(const char* Comando) {
    if (Comando[0] == '\0' || Comando[1] != FS) return '\0';
    return Comando[2];
}

// The report by dates asked for its figures: opcode and exactly three fields,
// the third one beginning with 'C'. Split on a copy: "$" repeats the frame.
bool EsReportePorFechasConCifras(const char* Comando) {
    char copia[1024];
    std::strncpy(copia, Comando, sizeof copia - 1);
    copia[sizeof copia - 1] = '\0';
    char* partes[MAX_PARTES_COMANDO];
    const char* previo = setfs(SEP_FS_LF);
    int n = split2(copia, partes, MAX_PARTES_COMANDO);
    setfs(previo);
    return n == 4 && partes[3][0] == 'C';
}

const char* const* RespuestasAcumuladosZenta(unsigned char CodOper, char Registro) {
    switch (Registro) {
        case '1':
            return CodOper == 0x8C ? ZentaV100::Resp_SendDocInfo_Detalle_DF
                                   : ZentaV100::Resp_SendZetaInfo_Detalle_DF;
        case '2': return ZentaV100::Resp_SendZetaInfo_Detalle_DNFH;
        case '3': return ZentaV100::Resp_SendZetaInfo_Detalle_DNFHNoAcum;
        case '4': return ZentaV100::Resp_SendZetaInfo_Global;
        default: return nullptr;
    }
}

}  // namespace

const char* const* ElegirRespuestas(int Version, const char* Comando, const char* const* Campos,
                                    int NCampos, const char* const* Respuestas) {
    if (Comando == nullptr) Comando = "";
    const unsigned char CodOper = static_cast<unsigned char>(Comando[0]);
    if (Version == VER_RUX) {
        const char* Fiscal = Campo(Campos, NCampos, 1);
        if (EsPalabra(Fiscal) && (xtoi(Fiscal) & 0x8000) != 0) return AndorV100::RespStatus;
        return Respuestas;
    }
    if (EsImpresorVenezuela(Version) && CodOper == OP_STATUS_VE)
        return VendaV100::RespuestasStatus(PrimerCaracterDelComando(Comando));
    if (CodOper == OP_POR_FECHAS && EsImpresorVenezuela(Version))
        return EsReportePorFechasConCifras(Comando) ? VendaV100::Resp_DailyCloseByDate_C
                                                    : Respuestas;
    if (CodOper == OP_POR_FECHAS && EsImpresorPanama(Version))
        return EsReportePorFechasConCifras(Comando) ? PalkeV100::Resp_DailyCloseByDate_C
                                                    : Respuestas;
    if (EsImpresorArgentina(Version) && EsImpresorSegundaGeneracion(Version) &&
        CodOper >= 0x8A && CodOper <= 0x8D) {
        const char* const* r = RespuestasAcumuladosZenta(CodOper, Campo(Campos, NCampos, 2)[0]);
        return r != nullptr ? r : Respuestas;
    }
    return Respuestas;
}
