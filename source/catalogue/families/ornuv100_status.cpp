// OrnuV100 (the two printer series): the early states only, and no document-state
// field in its status answer.
#include "catalogue/families.h"

namespace OrnuV100 {

// Sixteen messages, one per position 0 to 15. A nullptr marks a position that has no text in this
// family (2, 10 and 15).
const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    nullptr,  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // 7
    "Memoria fiscal casi llena",  // 8
    "Memoria Fiscal inicializada",  // 9
    nullptr,  // 10
    "Error en reloj",  // 11
    "Recibo abierto",  // 12
    "Recibo abierto en Ticket",  // 13
    "Recibo abierto en Slip",  // 14
    nullptr,  // 15
};

// Fifteen printer messages for positions 0 to 14. Positions 1 and 12 to 14 are nullptr and carry
// no text.
const char* const ErrPrinter[15] = {
    "Impresor Ocupado",  // 0
    nullptr,  // 1
    "Error Mecánico de Impresor",  // 2
    "Impresor Off-Line",  // 3
    "Falta Papel Journal",  // 4
    "Falta Papel Receipt",  // 5
    "Buffer de impresión lleno",  // 6
    "Buffer de impresión vacío",  // 7
    "Cobertura de Slip abierta",  // 8
    "Papel presente en Slip",  // 9
    "Cobertura de validación abierta",  // 10
    "Papel presente en validación",  // 11
    nullptr,  // 12
    nullptr,  // 13
    nullptr,  // 14
};

// Each row is matched by its exact value, from 0x00 to 0x0B, and the {-1, nullptr} row ends the
// table. A value outside that range matches no row.
const ESTADO_VALOR StAuxLow[] = {
    {0x00, "Memoria fiscal no formateada"},
    {0x01, "Memoria fiscal no inicializada"},
    {0x02, "No hay ningún comprobante abierto"},
    {0x03, "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada"},
    {0x04, "Comprobante fiscal abierto.\nSe acaba de imprimir un texto fiscal"},
    {0x05, "Un comprobante no fiscal se encuentra abierto"},
    {0x06, "Comprobrobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobrobante fiscal abierto.\nSe saldó el monto"},
    {0x08, "Comprobrobante fiscal abierto.\nSe ha emitido el comando de percepciones"},
    {0x09, "El controlador ha sido dado de baja"},
    {0x0A, "Comprobante fiscal abierto.\nSe realizó un descuento / recargo general"},
    {0x0B, "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {-1, nullptr},
};

// Each row tests a single bit, so several rows can hold at once. For example, 0xC000 matches the
// first two rows and not 0x2000. The {0, nullptr} row ends the table.
const ESTADO_MASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};
}  // namespace OrnuV100
