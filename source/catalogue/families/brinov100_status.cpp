// BrinoV100: receipts are reported through fiscal status bits 12-14 instead of
// the clock error, bit 14 of the printer word is the cash drawer, and the
// document table holds only the tickets this line prints (not in code order).
#include "catalogue/families.h"

namespace BrinoV100 {

// Indexed by bit position 0 to 15, as the trailing comments show, with one text per bit. The
// nullptr entries at 10, 11 and 15 leave those bits without a message. Entries 12 to 14 hold the
// receipt states that this line reports in the fiscal word.
const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",  // 0
    "Memoria de trabajo no consistente",  // 1
    "Batería baja",  // 2
    "Comando no reconocido",  // 3
    "Campo de datos invalido",  // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",  // 6
    "Memoria fiscal llena, bloqueada o dada de baja",  // 7
    "Memoria fiscal casi llena",  // 8
    "Memoria Fiscal inicializada",  // 9
    nullptr,  // 10
    nullptr,  // 11
    "Recibo abierto",  // 12
    "Recibo abierto en Ticket",  // 13
    "Recibo abierto en Slip",  // 14
    nullptr,  // 15
};

// Sized 15, so indices run 0 to 14 and the cash drawer text sits in the last slot. The nullptr
// entries at 1, 12 and 13 give those bits no text. A message for bit 15 would need the size raised
// to 16.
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
    "Cajón abierto",  // 14
};

// Maps an exact value to its text rather than testing a bit. The list ends with -1, not 0, because
// 0x00 is itself a real state here. Values left out, such as 0x0C or 0x13 to 0x16, have no row to
// match.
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
    {0x0D, "Nota de Crédito abierta.\nSe puede hacer un crédito o una venta"},
    {0x0E, "Nota de crédito abierta.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0F, "Nota de crédito abierta.\nSe realizó un descuento / recargo general"},
    {0x10, "Nota de crédito abierta.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito abierta.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x17, "Un comprobante no fiscal homologado se encuentra abierto"},
    {-1, nullptr},
};

// Each mask is a single bit of the top three, so one word can match several rows: 0xA000 ANDed
// with each mask hits 0x8000 and 0x2000. A mask of 0 ends the list.
const ESTADO_MASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};

// The list ends at code 0, which no document here uses. Each code appears once, so a code finds at
// most one name.
const ESTADO_DOCUMENTO StDoc[] = {
    {0x01, "Tique Factura A"},
    {0x02, "Tique Factura B"},
    {0x03, "Tique Factura C"},
    {0x04, "Tique nota de débito A"},
    {0x05, "Tique nota de débito B"},
    {0x06, "Tique nota de débito C"},
    {0x0A, "Tique B/C"},
    {0x20, "Documento no fiscal"},
    {0x40, "Nota de crédito A"},
    {0x41, "Nota de crédito B"},
    {0x42, "Nota de crédito C"},
    {0x44, "Recibo de uso interno (X)"},
    {0x52, "Pagaré"},
    {0x62, "Comprobante de entrega"},
    {0x61, "Presupuesto"},
    {0, nullptr},
};
}  // namespace BrinoV100
