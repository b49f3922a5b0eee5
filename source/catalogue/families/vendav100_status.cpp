// VendaV100 (Venezuela): PalkeV100's tables with its own decommissioning states,
// and StAux_IF, the printer state of the Venezuelan status answer, keyed by
// the decimal number the printer sends.
#include "catalogue/families.h"
#include "catalogue/families/vendav100.h"

namespace VendaV100 {

const char* const ErrFiscal[16] = {
    "Memoria Fiscal llena o dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    "Error en RTC",  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // 7
    "Memoria fiscal casi llena",  // 8
    nullptr,  // 9
    nullptr,  // 10
    "Es necesario hacer un cierre Z",  // 11
    "Documento fiscal abierto",  // 12
    "Documento abierto",  // 13
    nullptr,  // 14
    nullptr,  // 15
};

const char* const ErrPrinter[15] = {
    nullptr,  // 0
    nullptr,  // 1
    "Error Mecánico de Impresor",  // 2
    "Impresor Off-Line",  // 3
    nullptr,  // 4
    nullptr,  // 5
    nullptr,  // 6
    nullptr,  // 7
    nullptr,  // 8
    nullptr,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    nullptr,  // 13
    "Impresora sin papel",  // 14
};

const ESTADO_VALOR StAuxLow[] = {
    {0x00, "Controlador fiscal no inicializado"},
    {0x01, "Inicio de jornada fiscal"},
    {0x02, "En jornada fiscal"},
    {0x03, "Un comprobante fiscal se encuentra abierto. Venta habilitada"},
    {0x04, "Comprobante fiscal abierto. Se acaba de imprimir un texto fiscal"},
    {0x05, "Esperando cierre de comprobante fiscal. Se realizó un cierre parcial"},
    {0x06, "Un comprobante no fiscal se encuentra abierto"},
    {0x07, "El controlador ha sido dado de baja o está presto a ser dado de baja"},
    {0x08, "Cinta de auditoría completa"},
    {0x09, "Esperando para dar de baja"},
    {0x0A, "Controlador fiscal dado de baja"},
    {0x0B, "Controlador fiscal bloqueado"},
    {0x0C, "Inicializando el controlador fiscal"},
    {0x0D, "Dando de baja el controlador fiscal"},
    {0x0E, "Cambiando categoría fiscal"},
    {0x0F, "Realizando cierre Z"},
    {0x10, "Cerrando un documento fiscal"},
    {0x11, "Cerrando un documento no fiscal"},
    {-1, nullptr},
};

const ESTADO_MASCARA StAuxHigh[] = {
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0, nullptr},
};

const ESTADO_DOCUMENTO StDoc[] = {
    {0x01, "Factura"},
    {0x02, "Nota de débito"},
    {0x03, "Nota de crédito"},
    {0x04, "Documento no fiscal"},
    {0, nullptr},
};

const ESTADO_VALOR StAux_IF[] = {
    {0, "Impresora lista para abrir un comprobante"},
    {1, "Comprobante fiscal en curso"},
    {2, "Documento no fiscal en curso"},
    {3, "Slip activo"},
    {4, "Mas de un día desde el último reporte Z"},
    {5, "Primeras líneas descriptivas de un comprobante fiscal impresas"},
    {8, "Equipo bloqueado a la espera de un cierre Z"},
    {10, "Error crítico. Error en BCC RAM"},
    {11, "Error crítico. Error en BCC ROM"},
    {12, "Error crítico. Error de formato de fecha en RAM"},
    {13, "Error crítico. Error de formato de datos al realizar una Z"},
    {-1, nullptr},
};

// Answer layouts the detail view swaps in for answers whose shape depends on
// the command's own fields or on the answer itself.

// The status request (opcode '8') answers a different layout for each kind of
// query named by its first field; the state number is always the second field.
// 'N': document numbers and counters.
const char* const Resp_Status_N[] = {
    "Modo de operación",
    "Estado de la impresora",
    "Número de última factura",
    "Número de última nota de débito",
    "Número de última nota de crédito",
    "Número de último documento no fiscal",
    "Número de último reporte Z",
    "Cantidad de facturas del día",
    "Cantidad de notas de crédito del día",
    "Cantidad de documentos no fiscales del día",
    nullptr,
};

// 'E': the machine's identity, date and time.
const char* const Resp_Status_E[] = {
    "Modo de operación",
    "Estado de la impresora",
    "Fecha",
    "Hora",
    "Número de registro de la máquina",
    "RIF del contribuyente",
    "Número de serie de la memoria fiscal",
    nullptr,
};

// 'O': the day's totals.
const char* const Resp_Status_O[] = {
    "Modo de operación",
    "Estado de la impresora",
    "Monto acumulado de ventas del día",
    "Monto acumulado de IVA del día",
    "Monto acumulado de notas de crédito del día",
    "IVA acumulado de notas de crédito del día",
    "Monto acumulado exento del día",
    nullptr,
};

// 'A' to 'D', 'P', 'Q', 'R': the accumulators of one tax rate.
const char* const Resp_Status_ABCDPQR[] = {
    "Modo de operación",
    "Estado de la impresora",
    "Tasa de IVA",
    "Monto acumulado de base imponible",
    "Monto acumulado de IVA",
    "Base imponible acumulada en notas de crédito",
    "IVA acumulado en notas de crédito",
    nullptr,
};

// 'T': firmware and fiscal memory.
const char* const Resp_Status_T[] = {
    "Modo de operación",
    "Estado de la impresora",
    "Versión del firmware",
    "Fecha del firmware",
    "Capacidad restante de la memoria fiscal",
    "Cantidad de reportes Z emitidos",
    nullptr,
};

// The report by dates (opcode ':') asked with the code 'C' in its third field
// returns the summed figures of the period instead of printing them.
const char* const Resp_DailyCloseByDate_C[] = {
    "Fecha inicial",
    "Fecha final",
    "Cantidad de reportes Z",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total exento",
    "Monto total de notas de crédito",
    "Monto total de IVA de notas de crédito",
    "Cantidad de documentos fiscales",
    "Cantidad de documentos no fiscales",
    nullptr,
};

const char* const* RespuestasStatus(char Consulta) {
    switch (Consulta) {
        case 'N': return Resp_Status_N;
        case 'E': return Resp_Status_E;
        case 'O': return Resp_Status_O;
        case 'A': case 'B': case 'C': case 'D': case 'P': case 'Q': case 'R':
            return Resp_Status_ABCDPQR;
        case 'T': return Resp_Status_T;
        default: return nullptr;
    }
}

}  // namespace VendaV100
