// CuzaV100 (México, the fiscal device): one status table, keyed by the state
// character the device sends first in its status field.
#include "catalogue/families.h"

namespace CuzaV100 {

// Supplies the CuzaV100 status texts: ErrFiscal and ErrPrinter map a position to a message,
// ErrFiscal over positions 0 to 15 and ErrPrinter over 0 to 14, while StAux pairs a state letter
// with a description. A nullptr at a position means that position has no text, so a lookup must
// test for null before printing.
const char* const ErrFiscal[16] = {
    "Error en chequeo de memoria fiscal",  // 0
    "Error en chequeo de memoria de trabajo",  // 1
    "Batería baja",  // 2
    "Comando desconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena",  // 7
    "Memoria fiscal casi llena",  // 8
    "Dispositivo en modo fiscal",  // 9
    nullptr,  // 10
    nullptr,  // 11
    "Comprobante fiscal abierto",  // 12
    "Documento abierto",  // 13
    nullptr,  // 14
    nullptr,  // 15
};

// Declared with 15 entries, so the last valid index is 14, one less than in ErrFiscal.
const char* const ErrPrinter[15] = {
    "Impresor desconocido",  // 0
    nullptr,  // 1
    "Error de Impresora",  // 2
    "Impresora Off-Line",  // 3
    "Falta papel de la tira de auditoría",  // 4
    "Falta Papel de documentos",  // 5
    nullptr,  // 6
    nullptr,  // 7
    "Tapa de impresora abierta",  // 8
    nullptr,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    nullptr,  // 13
    "Cajón abierto",  // 14
};

// The {-1, nullptr} row ends the list; new states go above it.
const ESTADO_VALOR StAux[] = {
    {'R', "Reset"},
    {'E', "En espera"},
    {'F', "En emisión de comprobante fiscal"},
    {'D', "En emisión de comprobante de devolución"},
    {'N', "En emisión de documento no fiscal"},
    {'Z', "En emisión de reporte global diario (Z)"},
    {'B', "Dispositivo Bloqueado"},
    {'L', "Memoria fiscal llena"},
    {-1, nullptr},
};
}  // namespace CuzaV100
