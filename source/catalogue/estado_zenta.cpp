// The status texts of the second generation, which explains its status
// answer with tables of its own instead of the registry's.
#include "catalogue/estado.h"
#include "catalogue/families.h"
#include "catalogue/zenta.h"

namespace {

using Tavo::Argentina::RG3561::Vantor_Funcs::EstadoAuxiliar;
using namespace Tavo::Argentina::RG3561::Vantor_Funcs;

struct TEXTO_ESTADO {
    int Valor;  // -1 ends the table
    const char* Texto;
};

// The internal states, indexed by their value.
const TEXTO_ESTADO MapaEstadosFiscales[] = {
    {DESCONOCIDO, "Estado desconocido"},
    {NO_INICIALIZADO, "CF No Incializado"},
    {INICIO_JORNADA_FISCAL, "Inicio Jornada Fiscal"},
    {EN_JORNADA_FISCAL, "En Jornada Fiscal"},
    {VENDIENDO_ITEMS, "Vendiendo items"},
    {IMPRIMIENDO_TEXTO_FISCAL, "Imprimiendo texto fiscal"},
    {PAGANDO, "Pagando"},
    {INGRESANDO_OTROS_TRIBUTOS, "Ingresando otros tributos"},
    {REALIZANDO_OPERACION_AJUSTE, "Realizando operación ajuste"},
    {REALIZANDO_OPERACION_GLOBAL_IVA, "Realizando operación global IVA"},
    {REALIZANDO_OPERACION_ANTICIPO, "Realizando operación anticipo"},
    {IMPRIMIENDO_LINEAS_RECIBO, "Imprimiendo lineas de recibo"},
    {IMPRIMIENDO_TEXTO_NO_FISCAL, "Imprimendo texto no fiscal"},
    {CINTA_AUDITORIA_CASI_LLENA, "Cinta de auditoría completa, esperando última zeta"},
    {CINTA_AUDITORIA_LLENA, "Cinta de auditoría completa"},
    {CONTROLADOR_FISCAL_ESPERANDO_BAJA, "Controlador fiscal esperando baja"},
    {CONTROLADOR_FISCAL_DADO_DE_BAJA, "Controlador fiscal dado de baja"},
    {CONTROLADOR_FISCAL_BLOQUEADO, "Controlador fiscal bloqueado"},
    {-1, nullptr}};

// The reported bits of the auxiliary word, in the order they are shown. The
// cashier bit and the reserved ones say nothing to the technician.
const TEXTO_ESTADO MapaEstadosAuxiliares[] = {
    {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_LLENA, "Memoria de auditoría llena"},
    {EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_CASI_LLENA, "Memoria de auditoría casi llena"},
    {EstadoAuxiliar::BIT_DATOS_CLIENTE_ALMACENADOS, "Datos de cliente almacenados"},
    {EstadoAuxiliar::BIT_CODIGO_BARRAS_ALMACENADO, "Código de barras almacenado"},
    {EstadoAuxiliar::BIT_MODO_ENTRENAMIENTO, "Operando en modo entrenamiento"},
    {EstadoAuxiliar::BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO, "El último comprobante fue cancelado"},
    {-1, nullptr}};

}  // namespace

int TextosAuxiliarZenta(unsigned short Word, const char** Out, int Max) {
    int n = 0;
    for (const TEXTO_ESTADO* t = MapaEstadosAuxiliares; t->Texto != nullptr && n < Max; ++t)
        if ((Word & EstadoAuxiliar::Bit(static_cast<EstadoAuxiliar::Bits>(t->Valor))) != 0) Out[n++] = t->Texto;
    return n;
}

const char* TextoEstadoInternoZenta(long Valor) {
    for (const TEXTO_ESTADO* t = MapaEstadosFiscales; t->Texto != nullptr; ++t)
        if (t->Valor == Valor) return t->Texto;
    return nullptr;
}

const char* TextoDocumentoZenta(long Codigo) {
    if (Codigo <= 0) return nullptr;
    for (const ESTADO_DOCUMENTO* d = ZentaV100::StDoc; d->Valor != 0 && d->Mensaje != nullptr; ++d)
        if (static_cast<long>(d->Valor) == Codigo) return d->Mensaje;
    return nullptr;
}
