// NumbaV100: the POS line of the Panamanian printers (jalv100, kovv100). It
// speaks the PalkeV100 command set with longer item lines, ranged audit
// downloads and closings that report every ITBMS rate per document type.
#include "catalogue/hidden.h"

namespace NumbaV100 {

// Seven prompts, asked in this order. The ITBMS answer is a rate code from 0 to 3 rather than a
// percentage, and the qualifier letter chooses between adding or subtracting an amount and
// applying or reversing a bonus.
const Formatos PrintLineItem[] = {
    {"Descripción (hasta 40 caracteres) : ", nullptr, nullptr},
    {"Cantidad (XXXXX.XXX) : ", nullptr, nullptr},
    {"Precio unitario (XXXXXXX.XX) : ", nullptr, nullptr},
    {"Tasa de ITBMS ...\n'0' .... Exento\n'1' .... Tasa 1\n'2' .... Tasa 2\n'3' .... Tasa 3 : ", nullptr, nullptr},
    {"Calificador de la operación ...\n'M' .... Suma monto\n'm' .... Resta monto\n'R' .... Bonificación\n'r' .... Anulación de bonificación : ", nullptr, nullptr},
    {"Código del producto (hasta 20 caracteres) : ", nullptr, nullptr},
    {"Unidad de medida ...\n'U' .... Unidad\n'K' .... Kilogramo\n'L' .... Litro\n'M' .... Metro : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Both bounds are document numbers. Like every form here, the table ends with an all-null row that
// closes the prompt list.
const Formatos GetZRange[] = {
    {"Número de documento inicial : ", nullptr, nullptr},
    {"Número de documento final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// The first answer decides how the next two are read. With 'F' they are AAMMDD dates and with 'Z'
// they are closing numbers, so the same two rows serve both kinds of range.
const Formatos GetAuditFirstBlock[] = {
    {"Tipo de rango ...\n'F' .... Por fechas\n'Z' .... Por número de zeta : ", nullptr, nullptr},
    {"Inicio del rango (fecha AAMMDD o número de Z) : ", nullptr, nullptr},
    {"Fin del rango (fecha AAMMDD o número de Z) : ", nullptr, nullptr},
    {"Formato de la información ...\n'C' .... Comprimida\n'N' .... Sin comprimir : ", nullptr, nullptr},
    {"Incluir documentos no fiscales ...\n'P' .... Incluye\nOtros .. No incluye : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Copies range from 0 to 3, and any letter other than 'P' leaves the paper uncut.
const Formatos CloseDF[] = {
    {"Cantidad de copias (0 a 3) : ", nullptr, nullptr},
    {"Corte de papel ...\n'P' .... Corta\nOtros .. No corta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Holds the same two rows as CloseDF, in a table of its own.
const Formatos CloseDNF[] = {
    {"Cantidad de copias (0 a 3) : ", nullptr, nullptr},
    {"Corte de papel ...\n'P' .... Corta\nOtros .. No corta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// The sums of one document type, rate by rate.
#define NUMBA_ACUMULADOS(doc)                                                             \
    "Ventas exentas de " doc, "Base imponible tasa 1 de " doc, "ITBMS tasa 1 de " doc,    \
        "Base imponible tasa 2 de " doc, "ITBMS tasa 2 de " doc,                          \
        "Base imponible tasa 3 de " doc, "ITBMS tasa 3 de " doc, "Total de " doc

// What a closing and a stored Z record hold after their three leading
// fields; the working memory holds the same without the audit tape.
#define NUMBA_CUERPO_Z                                                                   \
    "Número de documentos fiscales cancelados",                                          \
        "Número de documentos no fiscales emitidos",                                     \
        "Número de primera factura del día", "Número de última factura del día",         \
        "Número de primera nota de crédito del día",                                     \
        "Número de última nota de crédito del día",                                      \
        "Número de primera nota de débito del día",                                      \
        "Número de última nota de débito del día", NUMBA_ACUMULADOS("facturas"),         \
        NUMBA_ACUMULADOS("notas de crédito"), NUMBA_ACUMULADOS("notas de débito"),       \
        "Total de descuentos", "Total de recargos", "Total de anulaciones de items",     \
        "Total de ajustes por redondeo", "Cantidad de facturas emitidas",                \
        "Cantidad de notas de crédito emitidas", "Cantidad de notas de débito emitidas", \
        "Gran total de facturas", "Gran total de notas de crédito",                      \
        "Gran total de notas de débito"

// Three leading fields come first. Then come the 42 names of NUMBA_CUERPO_Z: 8 document numbers, 3
// × 8 per-type sums, and 10 totals and counts. Two audit-tape fields follow, for 47 names before
// the null end.
const char* const Resp_DailyClose[] = {
    "Número de cierre Z",
    "Fecha del cierre",
    "Hora del cierre",
    NUMBA_CUERPO_Z,
    "Número de documentos en la cinta de auditoría",
    "Número de secuencia de la cinta de auditoría",
    nullptr,
};

// The document in progress takes the place of the three closing fields, and the two audit-tape
// fields are absent, so the list holds 1 + 42 = 43 names.
const char* const Resp_GetWorkingMemory[] = {
    "Número de documento en curso",
    NUMBA_CUERPO_Z,
    nullptr,
};

// Same shape as Resp_DailyClose, with 3 + 42 + 2 = 47 names. Here the leading three name the Z
// record that was asked for rather than a closing just made.
const char* const Resp_GetRecordZ[] = {
    "Número de cierre Z reportado",
    "Fecha del cierre Z reportado",
    "Hora del cierre Z reportado",
    NUMBA_CUERPO_Z,
    "Número de documentos en la cinta de auditoría",
    "Número de secuencia de la cinta de auditoría",
    nullptr,
};

}  // namespace NumbaV100
