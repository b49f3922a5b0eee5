// ValpaV100 (Chile): the same tables as AndorV100.
#include "catalogue/families.h"

namespace ValpaV100 {

// One entry per bit of the 16-bit fiscal status word, indexed by bit number. Only bits 0-5, 7 and
// 8 carry text, and a null entry gives nothing to show.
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

// Bits 0-14 of the printer status word, in the same 15-entry layout as TorvaV100's ErrPrinter.
// Only bits 2, 3, 5, 8 and 14 have text.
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

// Keyed by the state character, read from the second answer field named in Resp_Estado, rather
// than by a number. The -1 entry ends the lookup.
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
}  // namespace ValpaV100
