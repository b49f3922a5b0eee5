// TorvaV100, the reference family: the texts that explain its status words,
// the auxiliary status field and the document-state field of its status answer.
// Several families reuse these tables through the registry, and the texts of
// the others are written against them, so keep every text byte for byte.
#include "catalogue/families.h"

namespace TorvaV100 {

// Bit n of the fiscal status word; a null entry is a bit with no meaning.
const char* const ErrFiscal[16] = {
    "Memoria Fiscal dañada",                   // 0
    "Memoria de trabajo no consistente",       // 1
    nullptr,                                   // 2
    "Comando no reconocido",                   // 3
    "Campo de datos invalido",                 // 4
    "Comando invalido para el estado fiscal",  // 5
    "Desborde de acumulador",                  // 6
    "Memoria fiscal llena",                    // 7
    "Memoria fiscal casi llena",               // 8
    "Memoria Fiscal inicializada",             // 9
    nullptr,                                   // 10
    "Error en reloj",                          // 11
    "Documento fiscal abierto",                // 12
    "Documento abierto",                       // 13
    "Comando extra sobre STATPRN",             // 14
    nullptr,                                   // 15
};

// Bits 0-14 of the printer status word (bit 15 only says "an error is set").
const char* const ErrPrinter[15] = {
    "Impresor Ocupado",                 // 0
    nullptr,                            // 1
    "Error Mecánico de Impresor",       // 2
    "Impresor Off-Line",                // 3
    "Falta Papel Journal",              // 4
    "Falta Papel Receipt",              // 5
    "Buffer de impresión lleno",        // 6
    "Buffer de impresión vacío",        // 7
    "Cobertura de Slip abierta",        // 8
    "Papel presente en Slip",           // 9
    "Cobertura de validación abierta",  // 10
    "Papel presente en validación",     // 11
    nullptr,                            // 12
    nullptr,                            // 13
    nullptr,                            // 14
};

// Low byte of the auxiliary status: the fiscal state. 0 is a real state,
// which is why the table ends at -1.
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
    {0x0E, "Nota de crédito o Recibo X abierto.\nSe realizó una bonificación / recargo / devolución de envases"},
    {0x0F, "Nota de crédito o Recibo X abierto.\nSe realizó un descuento / recargo general"},
    {0x10, "Nota de crédito o Recibo X abierto.\nSe ha emitido el comando de percepciones"},
    {0x11, "Nota de crédito o Recibo X abierto.\nSe acaba de escribir una línea de texto"},
    {0x12, "Recibo X abierto.\nSe acaba de imprimir una línea con el concepto del recibo"},
    {0x13, "Una cotización se encuentra abierta"},
    {0x14, "Un remito / orden de salida se encuentra abierto"},
    {0x15, "Un resumen de cuenta / cargo a la habitación se encuentra abierto"},
    {0x16, "Controlador Fiscal Bloqueado"},
    {0x17, "Un comprobante no fiscal homologado MOX se encuentra abierto"},
    {-1, nullptr},
};

// High byte of the auxiliary status: independent flags, several may apply.
const ESTADO_MASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};

// High byte of the document-state field: the document in progress.
const ESTADO_DOCUMENTO StDoc[] = {
    {0x01, "Factura A"},
    {0x02, "Factura B"},
    {0x03, "Factura C"},
    {0x04, "Nota de débito A"},
    {0x05, "Nota de débito B"},
    {0x06, "Nota de débito C"},
    {0x07, "Recibo A"},
    {0x08, "Recibo B"},
    {0x09, "Recibo C"},
    {0x20, "Documento no fiscal"},
    {0x40, "Nota de crédito A"},
    {0x41, "Nota de crédito B"},
    {0x42, "Nota de crédito C"},
    {0x43, "Remito"},
    {0x44, "Recibo de uso interno (X)"},
    {0x45, "Orden de salida"},
    {0x46, "Resumen de cuenta"},
    {0x47, "Cargo a la habitación"},
    {0x48, "Cotización"},
    {0x49, "Voucher"},
    {0x50, "Cláusulas de crédito en cuota fija"},
    {0x51, "Cláusulas de seguro de desemplo"},
    {0x52, "Pagaré"},
    {0x53, "Póliza de seguro de garantía complementaria"},
    {0x54, "Recordatorio"},
    {0x55, "Solicitud de crédito"},
    {0x56, "Comunicación con nuestros clientes"},
    {0x57, "Ofrecimiento de crédito en efectivo"},
    {0x58, "Ofrecimiento de tarjeta de crédito"},
    {0x59, "Minuta de crédito"},
    {0x5A, "Ofrecimiento de pasaporte"},
    {0x5B, "Renovación de crédito"},
    {0x5C, "Adelanto de remuneración"},
    {0x5D, "Solicitud de tarjeta de débito"},
    {0x5E, "Solicitud de clave de tarjeta"},
    {0x5F, "Rescate de mercadería"},
    {0x60, "Ingresos y egresos internos de la sucursal"},
    {0, nullptr},
};

}  // namespace TorvaV100
