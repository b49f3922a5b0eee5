// ZentaV100 (second generation): only the bit texts go through the registry. The
// status answer is explained by its own analysis, which names documents by the
// numeric type codes of this table (decimal codes, unique, so order is free).
#include "catalogue/families.h"

namespace ZentaV100 {

const char* const ErrFiscal[16] = {
    "Error memoria fiscal",  // 0
    "Error memoria de trabajo",  // 1
    "Error memoria de auditoría",  // 2
    "Error general",  // 3
    "Error de parámetro",  // 4
    "Error de estado fiscal",  // 5
    "Error aritmético",  // 6
    "Memoria fiscal llena",  // 7
    "Memoria fiscal casi llena",  // 8
    "Memoria fiscal inicializada",  // 9
    nullptr,  // 10
    nullptr,  // 11
    "Documento fiscal abierto",  // 12
    "Documento abierto",  // 13
    nullptr,  // 14
    "Error de ejecución",  // 15
};

const char* const ErrPrinter[15] = {
    "Impresor Ocupado",  // 0
    nullptr,  // 1
    "Error Mecánico de Impresor",  // 2
    "Impresor Off-Line",  // 3
    "Falta Papel Journal",  // 4
    "Falta Papel Receipt",  // 5
    nullptr,  // 6
    nullptr,  // 7
    "Tapa abierta",  // 8
    nullptr,  // 9
    nullptr,  // 10
    nullptr,  // 11
    nullptr,  // 12
    nullptr,  // 13
    nullptr,  // 14
};

const ESTADO_DOCUMENTO StDoc[] = {
    {1, "Factura A"},
    {2, "Nota de débito A"},
    {3, "Nota de crédito A"},
    {4, "Recibo A"},
    {6, "Factura B"},
    {7, "Nota de débito B"},
    {8, "Nota de crédito B"},
    {9, "Recibo B"},
    {11, "Factura C"},
    {12, "Nota de débito C"},
    {13, "Nota de crédito C"},
    {15, "Recibo C"},
    {51, "Factura M"},
    {52, "Nota de débito M"},
    {53, "Nota de crédito M"},
    {54, "Recibo M"},
    {81, "Tique Factura A"},
    {82, "Tique Factura B"},
    {83, "Tique"},
    {91, "Remito R"},
    {110, "Tique Nota de Crédito"},
    {111, "Tique Factura C"},
    {112, "Tique Nota de Crédito A"},
    {113, "Tique Nota de Crédito B"},
    {114, "Tique Nota de Crédito C"},
    {115, "Tique Nota de Débito A"},
    {116, "Tique Nota de Débito B"},
    {117, "Tique Nota de Débito C"},
    {118, "Tique Factura M"},
    {119, "Tique Nota de Crédito M"},
    {120, "Tique Nota de Débito M"},
    {80, "Informe Diario de Cierre"},
    {904, "Informe de Auditoria"},
    {901, "Remito X"},
    {902, "Recibo X"},
    {903, "Presupuesto X"},
    {907, "Comprobante Donación"},
    {910, "No Fiscal Genérico"},
    {923, "Mensaje del controlador fiscal"},
    {940, "Detalle de ventas"},
    {951, "Cambio de fecha/hora"},
    {952, "Cambio categorización iva"},
    {953, "Cambio de inscripción de ingresos brutos"},
    {0, nullptr},
};

// Answer layouts the detail view swaps in for answers whose shape depends on
// the command's own fields or on the answer itself.

// The accumulator reports (opcodes 0x8A to 0x8D) answer one record at a time; its
// first field says the record's kind and so its layout. '1': fiscal documents
// of one type, summed over a Z or the working memory.
const char* const Resp_SendZetaInfo_Detalle_DF[] = {
    "Tipo de registro",
    "Tipo de comprobante",
    "Número inicial",
    "Número final",
    "Cantidad de comprobantes cancelados",
    "Monto total",
    "Monto total gravado",
    "Monto total no gravado",
    "Monto total exento",
    "Monto total de IVA",
    "Monto total de otros tributos",
    "Alícuota IVA 1",
    "Monto IVA 1",
    "Monto neto IVA 1",
    "Alícuota IVA 2",
    "Monto IVA 2",
    "Monto neto IVA 2",
    "Alícuota IVA 3",
    "Monto IVA 3",
    "Monto neto IVA 3",
    nullptr,
};

// '1' for one document (0x8C): the figures of that document.
const char* const Resp_SendDocInfo_Detalle_DF[] = {
    "Tipo de registro",
    "Tipo de comprobante",
    "Número de comprobante",
    "Fecha",
    "Hora",
    "Monto total",
    "Monto total gravado",
    "Monto total no gravado",
    "Monto total exento",
    "Monto total de IVA",
    "Monto total de otros tributos",
    "Alícuota IVA 1",
    "Monto IVA 1",
    "Monto neto IVA 1",
    "Alícuota IVA 2",
    "Monto IVA 2",
    "Monto neto IVA 2",
    "Alícuota IVA 3",
    "Monto IVA 3",
    "Monto neto IVA 3",
    nullptr,
};

// '2': homologated non-fiscal documents that add to the totals.
const char* const Resp_SendZetaInfo_Detalle_DNFH[] = {
    "Tipo de registro",
    "Tipo de comprobante",
    "Número inicial",
    "Número final",
    "Cantidad de comprobantes cancelados",
    "Monto total",
    nullptr,
};

// '3': homologated non-fiscal documents that add nothing.
const char* const Resp_SendZetaInfo_Detalle_DNFHNoAcum[] = {
    "Tipo de registro",
    "Tipo de comprobante",
    "Número inicial",
    "Número final",
    nullptr,
};

// '4': the totals of the whole period.
const char* const Resp_SendZetaInfo_Global[] = {
    "Tipo de registro",
    "Número de Zeta",
    "Fecha de la Zeta",
    "Hora de la Zeta",
    "Cantidad de DF emitidos",
    "Cantidad de DF cancelados",
    "Cantidad de DNFH emitidos",
    "Cantidad de DNF emitidos",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total de otros tributos",
    "Monto total de notas de crédito",
    "Monto total de IVA de notas de crédito",
    "Otros tributos de notas de crédito",
    nullptr,
};

}  // namespace ZentaV100
