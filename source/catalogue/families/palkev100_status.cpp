// PalkeV100 (Panamá): its own fiscal-day states; in the printer word only the
// drawer, the mechanism, off-line and paper out mean anything.
#include "catalogue/families.h"

namespace PalkeV100 {

const char* const ErrFiscal[16] = {
    "Memoria Fiscal llena o dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    "Error en RTC",  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena o CF bloqueado",  // 7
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
    "Gaveta de dinero abierta",  // 0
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
    {0x07, "Cinta de auditoría completa, esperando última Zeta"},
    {0x08, "Cinta de auditoría completa"},
    {0x09, "Memoria fiscal llena"},
    {0x0A, "Controlador fiscal dado de baja"},
    {0x0B, "Controlador fiscal bloqueado"},
    {0x0C, "Inicializando el controlador fiscal"},
    {0x0D, "Dando de baja el controlador fiscal"},
    {0x0E, "Cambiando categoría fiscal"},
    {0x0F, "Realizando cierre Z"},
    {0x10, "Cerrando un documento fiscal"},
    {0x11, "Cerrando un documento no fiscal"},
    {0x12, "Comprobante fiscal abierto. Se acaba de realizar un descuento"},
    {0x13, "Comprobante fiscal abierto. Se acaba de realizar un pago"},
    {0x14, "Imprimiendo en Slip"},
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

// Answer layouts the detail view swaps in for answers whose shape depends on
// the command's own fields or on the answer itself.

// The report by dates (opcode ':') asked with the code 'C' in its third field
// returns the summed figures of the period instead of printing them.
const char* const Resp_DailyCloseByDate_C[] = {
    "Fecha inicial",
    "Fecha final",
    "Cantidad de reportes Z",
    "Monto total de ventas",
    "Monto total de ITBMS",
    "Monto total exento",
    "Monto total de notas de crédito",
    "Monto total de ITBMS de notas de crédito",
    "Cantidad de documentos fiscales",
    "Cantidad de documentos no fiscales",
    nullptr,
};

}  // namespace PalkeV100
