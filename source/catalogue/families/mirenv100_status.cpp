// MirenV100: the reference tables with its own ticket document names and the
// two credit-note adjustment states in the order this firmware reports them.
#include "catalogue/families.h"

namespace MirenV100 {

// Each message sits at the position shown in its trailing comment, and that position is the index
// that selects it. Positions 2, 10 and 15 hold nullptr and have no text, so any lookup must check
// for null before using the string.
const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    nullptr,  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena",  // 7
    "Memoria fiscal casi llena",  // 8
    "Memoria Fiscal inicializada",  // 9
    nullptr,  // 10
    "Error en reloj",  // 11
    "Documento fiscal abierto",  // 12
    "Documento abierto",  // 13
    "Comando extra sobre STATPRN",  // 14
    nullptr,  // 15
};

// The array has 15 slots, so only indexes 0 to 14 are valid, one fewer than ErrFiscal. Positions
// 1, 12, 13 and 14 hold nullptr and have no message, so a lookup must test for null before
// printing.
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

// Codes run without gaps from 0x00 to 0x17, each paired with its text. Some texts contain a
// newline to split them over two lines. The length is not declared, so a scan must stop at the
// {-1, nullptr} entry. The sentinel uses -1 rather than 0 because 0x00 is a real state here.
const ESTADO_VALOR StAuxLow[] = {
    {0x00, "Memoria fiscal no formateada"},
    {0x01, "Memoria fiscal no inicializada"},
    {0x02, "No hay ningún comprobante abierto"},
    {0x03, "Un comprobante fiscal se encuentra abierto.\nLa venta se encuentra habilitada"},
    {0x04, "Comprobante fiscal abierto.\nSe acaba de imprimir un texto fiscal"},
    {0x05, "Un comprobante no fiscal se encuentra abierto"},
    {0x06, "Comprobante fiscal abierto.\nSe realizó al menos un pago"},
    {0x07, "Comprobante fiscal abierto.\nSe saldó el monto"},
    {0x08, "Comprobante fiscal abierto.\nSe ha emitido el comando de percepciones"},
    {0x09, "Memoria dada de baja o en espera de dar de baja"},
    {0x0A, "Comprobante fiscal abierto.\nSe realizó un descuento / recargo general"},
    {0x0B, "Comprobante fiscal abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0C, "Recibo fiscal abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x0D, "Nota de Crédito o Recibo X abierto.\nSe puede hacer un crédito o una venta"},
    {0x0E, "Nota de crédito o Recibo X abierto.\nSe realizó un descuento / recargo general"},
    {0x0F, "Nota de crédito o Recibo X abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x10, "Nota de crédito o Recibo X abierto.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito o Recibo X abierto.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x13, "Una cotización se encuentra abierta"},
    {0x14, "Un remito / orden de salida se encuentra abierto"},
    {0x15, "Un resumen de cuenta / cargo a la habitación se encuentra abierto"},
    {0x16, "Controlador Fiscal Bloqueado"},
    {0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
    {-1, nullptr},
};

// Each mask is one of the top three bits of a 16-bit word, so they do not overlap. If a word is
// tested bit by bit, more than one can match: 0xA000 contains both 0x8000 and 0x2000. Since no
// mask is zero, {0, nullptr} can safely end the list.
const ESTADO_MASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};

// The codes have gaps: 0x01 to 0x0A, 0x20, 0x40 to 0x48, 0x50 to 0x52, 0x56, and 0x61 to 0x6D. A
// lookup therefore has to compare each entry's code rather than index by it. For example, 0x43 is
// found at the fifteenth entry, not at position 0x43. Zero is not a document code, so {0, nullptr}
// marks the end.
const ESTADO_DOCUMENTO StDoc[] = {
    {0x01, "Ticket factura A"},
    {0x02, "Ticket factura B"},
    {0x03, "Ticket factura C"},
    {0x04, "Ticket nota de débito A"},
    {0x05, "Ticket nota de débito B"},
    {0x06, "Ticket nota de débito C"},
    {0x07, "Recibo A"},
    {0x08, "Recibo B"},
    {0x09, "Recibo C"},
    {0x0A, "Ticket"},
    {0x20, "Documento no fiscal"},
    {0x40, "Ticket nota de crédito A"},
    {0x41, "Ticket nota de crédito B"},
    {0x42, "Ticket nota de crédito C"},
    {0x43, "Remito"},
    {0x44, "Recibo de uso interno (X)"},
    {0x45, "Orden de salida"},
    {0x46, "Resumen de cuenta"},
    {0x47, "Cargo a la habitación"},
    {0x48, "Cotización"},
    {0x50, "Cláusulas de crédito en cuota fija"},
    {0x51, "Cláusulas de seguro de desemplo"},
    {0x52, "Pagaré"},
    {0x56, "Comunicación con nuestros clientes"},
    {0x61, "Presupuesto"},
    {0x62, "Comprobante de entrega"},
    {0x63, "Estacionamiento"},
    {0x64, "Cobro de servicio"},
    {0x65, "Ingreso de dinero"},
    {0x66, "Retiro de dinero"},
    {0x67, "Talón de cambio"},
    {0x68, "Talón de reparto"},
    {0x69, "Talón de regalo"},
    {0x6A, "Talón de cuenta corriente"},
    {0x6B, "Aviso de operación de crédito"},
    {0x6C, "Cupón de promoción"},
    {0x6D, "Uso interno farmacia"},
    {0, nullptr},
};
}  // namespace MirenV100
