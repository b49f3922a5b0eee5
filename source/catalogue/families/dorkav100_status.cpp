// DorkaV100 keeps auxiliary tables of its own, equal to BrinoV100's; its document
// table and bit texts are BrinoV100's, reached through the registry.
#include "catalogue/families.h"

namespace DorkaV100 {

// Holds DorkaV100's auxiliary status tables. StAuxLow gives a text for each whole state value and
// ends at the {-1, nullptr} row. StAuxHigh gives a text for each flag mask and ends at the {0,
// nullptr} row. Values 0x0C and 0x13 to 0x16 have no StAuxLow row, so such a value reaches only
// the sentinel.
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

// Each mask is a single bit among the top three of a 16-bit word, so one value can carry several
// flags at once: 0xC000 holds both 0x8000 and 0x4000.
const ESTADO_MASCARA StAuxHigh[] = {
    {0x8000, "Operando en modo entrenamiento"},
    {0x4000, "Código de barras almacenado en memoria de trabajo"},
    {0x2000, "Datos del comprador almacenados"},
    {0, nullptr},
};
}  // namespace DorkaV100
