// AndorV100 (Chile): one status table keyed by the state character.
#include "catalogue/families.h"

namespace AndorV100 {

const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    "Archivo de transacciones no consistente",  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    nullptr,  // 6
    "Archivo de transacciones lleno",  // 7
    "Archivo de transacciones casi lleno",  // 8
    nullptr,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    nullptr,  // 13
    nullptr,  // 14
    nullptr,  // 15
};

const char* const ErrPrinter[15] = {
    nullptr,  // 0
    nullptr,  // 1
    "Error de Impresora / Impresora Ocupada",  // 2
    "Impresora Off-Line",  // 3
    nullptr,  // 4
    "Falta Papel",  // 5
    nullptr,  // 6
    nullptr,  // 7
    "Tapa de impresora abierta",  // 8
    nullptr,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    nullptr,  // 13
    "Gaveta de dinero abierta",  // 14
};

const ESTADO_VALOR StAux[] = {
    {'U', "Impresor no inicializado"},
    {'B', "Impresor dado de baja"},
    {'I', "Inicio de jornada fiscal"},
    {'J', "Impresor en jornada fiscal"},
    {'F', "Impresor en documento fiscal"},
    {'N', "Impresor en documento no fiscal"},
    {'S', "Impresor bloqueado"},
    {-1, nullptr},
};

// Answer layouts the detail view swaps in for answers whose shape depends on
// the command's own fields or on the answer itself.

// With an error pending (bit 15 of the fiscal word) the printer answers any command
// with its status layout instead of the command's own; the detail view reads it
// with these names. The state character stays in the second field, as in the
// status request.
const char* const RespStatus[] = {
    "Código de retorno",
    "Estado del impresor",
    "Número de último documento fiscal",
    "Número de último documento no fiscal",
    "Número de último cierre Z",
    "Fecha",
    "Hora",
    "Monto acumulado del día",
    "Cantidad de documentos fiscales del día",
    "Cantidad de documentos cancelados del día",
    nullptr,
};

}  // namespace AndorV100
