// The kind of each command. Until every family's table is written, only the
// two queries every model shares are known; anything else counts as a change.
#include "catalogue/kinds.h"

namespace {

struct KindName {
    TipoComando Tipo;
    const char* Nombre;
};

const KindName Nombres[] = {
    {TIPO_CONSULTA, "consulta"},
    {TIPO_FISCAL, "operación fiscal"},
    {TIPO_APERTURA, "apertura de documento"},
    {TIPO_CIERRE, "cierre de documento"},
    {TIPO_CANCELACION, "cancelación de documento"},
    {TIPO_CIERRE_Z, "cierre Z"},
    {TIPO_CIERRE_X, "informe X"},
    {TIPO_CONFIGURACION, "configuración"},
    {TIPO_DESCONOCIDO, nullptr}};

}  // namespace

TipoComando TipoDeComando(int Version, unsigned char CodOper) {
    (void)Version;
    if (CodOper == 0x2A || CodOper == 0xA1) return TIPO_CONSULTA;  // status, STATPRN
    return TIPO_DESCONOCIDO;
}

bool ComandoCambiaEstado(int Version, unsigned char CodOper) {
    return TipoDeComando(Version, CodOper) != TIPO_CONSULTA;
}

const char* NombreTipoComando(TipoComando Tipo) {
    for (const KindName* n = Nombres; n->Nombre != nullptr; ++n)
        if (n->Tipo == Tipo) return n->Nombre;
    return "desconocido";
}
