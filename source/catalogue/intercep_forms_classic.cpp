// Variant forms and answer lists of the classic models of the reference
// family (lem, mox, nup, sab, vor, quov201 and the Kelpa ulm line that
// shares their closing commands) and of the Chilean tam.
#include "catalogue/intercep.h"

// ---- lem / mox ---------------------------------------------------------------

// The lem firmware added the page height to the full configuration.
const Formatos Set_Config_Full_LEM[] = {
    {"Calif. de Impresión de Reporte:\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n'P' .... Carga\nOtros .. NO Carga : ", nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA NO inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n'0' .... No Copias \n'1' .... Original \n'2' .... Duplicado \n'3' .... Triplicado \n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n'F' .... Total\n'P' .... Parcial\n'N' .... NO Corta : ", nullptr, nullptr},
    {"Calif. de impresión de marco:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... Re-Imprime\nOtros .. NO Re-Imprime : ", nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {"Alto de la hoja:\n'M' .... Reducido\n'A' .... A4 : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// A single entry with an empty prompt that names FA_ActionConfigIndiv_LEM as its third member,
// then the all-null terminator. Any per-item configuration input for lem therefore goes through
// that function rather than through fixed prompts here, so adding an item means changing the
// function, not this table.
const Formatos Config_Cf_By_One_LEM[] = {
    {"", nullptr, FA_ActionConfigIndiv_LEM},
    {nullptr, nullptr, nullptr},
};

// Three prompts: a description of up to 108 characters, a quantity written as five integer digits
// and ten decimals (for example 00012.5000000000), and a display qualifier whose default, '0',
// leaves the display as it is.
const Formatos Item_Remito_LEM[] = {
    {"Descripción de Item (hasta 108 caracteres) : ", nullptr, nullptr},
    {"Cantidad (XXXXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Calificador de Campo de Display ... \n'0' .... No Modifica (default)\n'1' .... Escribe en display \n'2' .... Incrementa cantidad de repeticiones : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Eight prompts, in the order the printer takes them. The internal-tax prompt takes four forms
// chosen by prefix: a bare 0.nnnnnnnn is a 'K' coefficient for percentage taxes, '+' marks a 'K'
// coefficient for fixed taxes, '$' a fixed amount and '%' a percentage amount. The last prompt
// treats 'T' as a price that includes IVA; any other answer is read as the taxable base.
const Formatos Print_Line_Item_LEM[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXXXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Monto (XXXXXXX.XXXXXXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Negativa\n'M' ..... Positiva : ", nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total (precio con IVA)\nOtro: Base Imponible (precio sin IVA) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Twelve answer names for lem's fourteen configuration prompts. The first two prompts (report
// printing and default loading) have no name here, so name n matches prompt n+2. For example,
// "Sonido" is the eleventh name and the thirteenth prompt.
const char* const Resp_GetConfigFull_LEM[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    nullptr,
};

// Six subtotal fields. Unlike the pav list in the later forms, this one still reports the IVA No
// Inscripto total and has no perceptions total, though both lists have six names.
const char* const Resp_Subtotal_LEM[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    "Monto acumulado de impuestos internos",
    nullptr,
};

// ---- mox: homologated documents, customer data and card vouchers ------------

const Formatos Open_DNFH_MOX[] = {
    {"Calificador de Tipo de DNFH : ... \n'R' .... Nota de crédito A\n'S' .... Nota de crédito B/C\n'r' .... Remito\n's' .... Orden de salida\n't' .... Resumen de cuenta\n'u' .... Cotización\n'x' .... Recibo X\n'U' .... Cargo a la habitación\n':' .... Cláusulas de crédito en cuota fija\n';' .... Cláusulas de seguro de desempleo\n'<' .... Pagaré\n'=' .... Póliza de seguro de garantía complementaria\n'>' .... Recordatorio\n'?' .... Solicitud de crédito : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Three prompts: field identifier, text and display identifier. The wex v2.03 variant keeps these
// three and adds a fourth for the print station.
const Formatos PrintInfo_MOX[] = {
    {"Identificación del campo : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Five customer prompts. The IVA list here still offers 'N' (No Inscripto) and 'B' (Bienes de
// Uso). The pav variant removes both and adds 'V' and 'W', which keeps each list at nine choices.
const Formatos Set_Customer_Data_MOX[] = {
    {"Nombre ó Razón Social (hasta 50 caracteres) : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'N' .... No Inscripto\n'E' .... Exento\n'B' .... Bienes de Uso\n'C' .... Consumidor Final\n'M' .... Responsable Monotributo\n'A' .... No Responsable \n'T' .... No Categorizado\n'S' .... Monotributista Social : ", nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Domicilio Comercial (hasta 3 líneas de 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// The card voucher is entered across two forms, and this first one holds seven cardholder and card
// fields. The expiry is four digits, two for the year and then two for the month. The leading
// newline on the instalment prompt starts it on a fresh line after the card-type menu.
const Formatos SetVoucher1_MOX[] = {
    {"Nombre de cliente : ", nullptr, nullptr},
    {"Nombre de tarjeta : ", nullptr, nullptr},
    {"Calificador de la operación : \n'C' .... Compra\n'V' .... Anulación de la compra\n'D' .... Devolución\n'A' .... Anulación de la devolución : ", nullptr, nullptr},
    {"Número de la tarjeta : ", nullptr, nullptr},
    {"Fecha de vencimiento de tarjeta (AAMM): ", nullptr, nullptr},
    {"Tipo de tarjeta :\n'D' .... Débito\n'C' .... Crédito : ", nullptr, nullptr},
    {"\nCantidad de Cuotas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Second half of the voucher: ten merchant, terminal, batch and authorisation fields. Entry type
// '*' means keyed by hand, and a space means swiped. This form and SetVoucher1_MOX together make
// up one voucher, which PrintVoucher_MOX then prints.
const Formatos SetVoucher2_MOX[] = {
    {"Código del comercio : ", nullptr, nullptr},
    {"Número de terminal : ", nullptr, nullptr},
    {"Número de lote : ", nullptr, nullptr},
    {"Número de cupón : ", nullptr, nullptr},
    {"Tipo de ingreso de datos :\n'*' .... Manual\n' ' .... Banda : ", nullptr, nullptr},
    {"Operación :\n'N' .... OnLine\n'F' .... OffLine : ", nullptr, nullptr},
    {"Número de autorización : ", nullptr, nullptr},
    {"Importe de la operación : ", nullptr, nullptr},
    {"Número del comprobante fiscal : ", nullptr, nullptr},
    {"Vendedor : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Two prompts: a copy count from 1 to 3 and the station, 'T' for ticket or 'S' for slip.
const Formatos PrintVoucher_MOX[] = {
    {"Cantidad de Copias (1 a 3) : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// ---- nup: the full configuration of the slip and sheet printers ----------------

const Formatos Set_Config_Full_NUP[] = {
    {"Calif. de Impresión de Reporte:\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n'P' .... Carga\nOtros .. NO Carga : ", nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA NO inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n'0' .... No Copias \n'1' .... Original \n'2' .... Duplicado \n'3' .... Triplicado \n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n'F' .... Total\n'P' .... Parcial\n'N' .... NO Corta : ", nullptr, nullptr},
    {"Calif. de impresión de marco:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... Re-Imprime\nOtros .. NO Re-Imprime : ", nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {"Alto de la hoja:\n'M' .... Reducido\n'A' .... A4 : ", nullptr, nullptr},
    {"Ancho de la hoja:\n'M' .... Reducido\n'N' .... Normal : ", nullptr, nullptr},
    {"Estación de impresión del reporte X/Z:\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Modo de impresión:\n'M' .... Ticket + Tractor\n'A' .... Tractor : ", nullptr, nullptr},
    {"Hoja de cheque con talón de inicio:\n'P' .... Habilita\nOtros .. No habilita : ", nullptr, nullptr},
    {"Impresión de cheques por lote:\n'P' .... Habilita\nOtros .. No habilita : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Same one-entry pattern as lem. nup's per-item input comes from FA_ActionConfigIndiv_NUP, with no
// prompt text in the table.
const Formatos Config_Cf_By_One_NUP[] = {
    {"", nullptr, FA_ActionConfigIndiv_NUP},
    {nullptr, nullptr, nullptr},
};

// A single copy-count prompt. Close_Df_NUP and Close_DNFH_NUP have identical content but are
// separate arrays, so editing one leaves the other two as they are.
const Formatos Close_DNF_NUP[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// One six-digit date prompt in the order year, month, day, two digits each.
const Formatos ChangeIniDate_NUP[] = {
    {"Fecha (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Copy-count prompt for closing a fiscal document. Its content is the same as Close_DNF_NUP.
const Formatos Close_Df_NUP[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Copy-count prompt for closing a homologated document. Its content is the same as Close_DNF_NUP.
const Formatos Close_DNFH_NUP[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Seventeen names for the nineteen prompts of Set_Config_Full_NUP. As with lem, the first two
// prompts have no answer name, so the nup-only items (from "Ancho de la hoja" to "Impresión de
// cheques por lote") fill the last five places.
const char* const Resp_GetConfigFull_NUP[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Hoja de cheque con talón de inicio",
    "Impresión de cheques por lote",
    nullptr,
};

// Two answers when a fiscal document closes: its number and the count of numbered sheets.
const char* const Resp_CloseDF_NUP[] = {
    "Número del documento fiscal recién emitido",
    "Cantidad de hojas numeradas",
    nullptr,
};

// The homologated-document counterpart of Resp_CloseDF_NUP, with the same two-field layout.
const char* const Resp_CloseDNFH_NUP[] = {
    "Número del DNFH recién emitido",
    "Cantidad de hojas numeradas",
    nullptr,
};

// The second firmware of the ulm printers reports the due date of the
// printing authorisation (CAI) with every closed document.
const char* const Resp_CloseDF_PDULMV201[] = {
    "Número del documento fiscal recién emitido",
    "Cantidad de hojas numeradas",
    "Fecha de vencimiento del CAI",
    nullptr,
};

// The homologated-document counterpart of Resp_CloseDF_PDULMV201: the nup pair plus the CAI due
// date as a third field.
const char* const Resp_CloseDNFH_PDULMV201[] = {
    "Número del DNFH recién emitido",
    "Cantidad de hojas numeradas",
    "Fecha de vencimiento del CAI",
    nullptr,
};

// ---- sab: the sheet printer ------------------------------------------------------

const Formatos Set_Config_Full_SAB[] = {
    {"Calif. de Impresión de Reporte:\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n'P' .... Carga\nOtros .. NO Carga : ", nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA NO inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n'0' .... No Copias \n'1' .... Original \n'2' .... Duplicado \n'3' .... Triplicado \n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n'F' .... Total\n'P' .... Parcial\n'N' .... NO Corta : ", nullptr, nullptr},
    {"Calif. de impresión de marco:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... Re-Imprime\nOtros .. NO Re-Imprime : ", nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {"Alto de la hoja:\n'C' .... Carta\n'A' .... A4\n'a' .... A4 rotada\n'O' .... Oficio\n'o' .... Oficio rotada\n'U' .... Definida por el usuario : ", nullptr, nullptr},
    {"Ancho de la hoja:\n'M' .... Reducido\n'N' .... Normal : ", nullptr, nullptr},
    {"Estación de impresión del reporte X/Z:\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Modo de impresión:\n'M' .... Ticket + Tractor\n'A' .... Tractor : ", nullptr, nullptr},
    {"Hoja de cheque con talón de inicio:\n'P' .... Habilita\nOtros .. No habilita : ", nullptr, nullptr},
    {"Impresión de cheques por lote:\n'P' .... Habilita\nOtros .. No habilita : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// sab's per-item configuration input comes from FA_ActionConfigIndiv_SAB. The entry has no prompt
// text.
const Formatos Config_Cf_By_One_SAB[] = {
    {"", nullptr, FA_ActionConfigIndiv_SAB},
    {nullptr, nullptr, nullptr},
};

// Page configuration input is built by FA_ActionSetConfigPage_SAB instead of fixed prompts. Its
// answers are named by Resp_ConfigPage_SAB.
const Formatos Set_ConfigPage_SAB[] = {
    {"", nullptr, FA_ActionSetConfigPage_SAB},
    {nullptr, nullptr, nullptr},
};

// One selector for the page item to read: 'F' the background logo, 'H' the user sheet, 'A'
// auto-ejection.
const Formatos Get_ConfigPage_SAB[] = {
    {"Identificación del item a leer ...\n'F' ... Logo de fondo de hoja\n'H' ... Hoja de usuario\n'A' ... Autoeyección : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// The sheet printer keeps a second image, printed under every page.
const Formatos Set_Logo_Custom_SAB[] = {
    {"Calificador de Tipo de Información ... \n'I' ... Comienzo de carga del logotipo.\n'C' ... Carga logotipo en curso.\n'F' ... Fin de carga del logotipo.\n'B' ... Comienzo de carga del logo de fondo de hoja.\n'b' ... Carga del logo de fondo de hoja en curso.\n'E' ... Fin de carga del logo de fondo de hoja : ", nullptr, nullptr},
    {"Datos del archivo .BMP del logotipo ... \n(Cada byte del archivo se desglosa en 2 bytes (hexa) en\ndonde uno tiene el nibble superior y el otro el nibble inferior) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// One selector for which stored image to erase: 'C' the customer logo or 'F' the background logo.
// These match the two images that Set_Logo_Custom_SAB loads.
const Formatos Res_Logo_Custom_SAB[] = {
    {"Logotipo a borrar ...\n'C' ... Logotipo del cliente\n'F' ... Logo de fondo de hoja : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Two answers for a page-configuration read: the parameter and its programming string.
const char* const Resp_ConfigPage_SAB[] = {
    "Parámetro",
    "String de programación",
    nullptr,
};

// ---- vor -----------------------------------------------------------------------

// vor is initialised with its addresses and the establishment number, and
// protected by an initialisation key.
const Formatos Init_Eprom_VOR[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"MBM y Nro.de Serie : ", nullptr, nullptr},
    {"Fecha de Inicializacion (AAMMDD): ", nullptr, nullptr},
    {"Nro. de POS: ", nullptr, nullptr},
    {"Fecha Inicio de Actividades (AAMMDD): ", nullptr, nullptr},
    {"Ingresos Brutos : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA\n'I' ... Responsable Inscripto\n'N' ... Responsable No Inscripto\n'E' ... Exento\n'M' ... Reponsable Monotributo\n'A' ... No Responsable : ", nullptr, nullptr},
    {"Domicilio Comercial (hasta 40 caracteres) : ", nullptr, nullptr},
    {"Domicilio Fiscal (hasta 40 caracteres) : ", nullptr, nullptr},
    {"Número de Establecimiento (XXXX) : ", nullptr, nullptr},
    {"Clave de Inicialización (8 dígitos) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Eighteen prompts. The page height adds 'O' (Oficio) to lem's two sizes. The last prompt is an
// audit-station switch in place of nup's two cheque options.
const Formatos Set_Config_Full_VOR[] = {
    {"Calif. de Impresión de Reporte:\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n'P' .... Carga\nOtros .. NO Carga : ", nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA NO inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n'0' .... No Copias \n'1' .... Original \n'2' .... Duplicado \n'3' .... Triplicado \n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n'F' .... Total\n'P' .... Parcial\n'N' .... NO Corta : ", nullptr, nullptr},
    {"Calif. de impresión de marco:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... Re-Imprime\nOtros .. NO Re-Imprime : ", nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {"Alto de la hoja:\n'M' .... Reducido\n'A' .... A4\n'O' .... Oficio : ", nullptr, nullptr},
    {"Ancho de la hoja:\n'M' .... Reducido\n'N' .... Normal : ", nullptr, nullptr},
    {"Estación de impresión del reporte X/Z:\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Modo de impresión:\n'M' .... Ticket + Tractor\n'A' .... Tractor : ", nullptr, nullptr},
    {"Impresión en estación de auditoría:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// vor's per-item configuration input comes from FA_ActionConfigIndiv_VOR. The entry has no prompt
// text.
const Formatos Config_Cf_By_One_VOR[] = {
    {"", nullptr, FA_ActionConfigIndiv_VOR},
    {nullptr, nullptr, nullptr},
};

// Nineteen answers. The first eleven follow the first eleven Init_Eprom_VOR prompts in order: the
// third is named as a registration code, and the initialisation key is never echoed. The last
// eight report fiscal-memory and firmware data that the form does not ask for.
const char* const Resp_GetInitData_VOR[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Código de registro",
    "Fecha de inicialización",
    "Número de POS",
    "Fecha de Inicio de Actividades",
    "Ingresos Brutos",
    "Responsabilidad frente al IVA",
    "Domicilio comercial",
    "Domicilio fiscal",
    "Número de establecimiento",
    "Número de serie de la memoria fiscal",
    "Versión del firmware",
    "Fecha del firmware",
    "Capacidad de la memoria fiscal (cierres Z)",
    "Cierres Z registrados",
    "Fecha del último cierre Z",
    "Número del último cierre Z",
    "Estado de la memoria fiscal",
    nullptr,
};

// Sixteen names for the eighteen prompts of Set_Config_Full_VOR. The two leading prompts have no
// name, so "Impresión en estación de auditoría" is last in both lists.
const char* const Resp_GetConfigFull_VOR[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Impresión en estación de auditoría",
    nullptr,
};

// ---- quov201 and the later lines that took its closing answers -----------------

const char* const Resp_CloseDF_QUOV201[] = {
    "Número del documento fiscal recién emitido",
    "Cantidad de hojas numeradas",
    "Código del CAI",
    nullptr,
};

// The homologated-document counterpart of Resp_CloseDF_QUOV201. A third field, the CAI code,
// follows nup's two.
const char* const Resp_CloseDNFH_QUOV201[] = {
    "Número del DNFH recién emitido",
    "Cantidad de hojas numeradas",
    "Código del CAI",
    nullptr,
};

// Four answers: the document, the first and last numbers of its range, and the CAI code.
const char* const Resp_CAILastDocA_QUOV201[] = {
    "Documento",
    "Número inicial",
    "Número final",
    "Código CAI",
    nullptr,
};

// ---- tam (Chile): every answer carries the same ten fields ----------------------

const Formatos AbrirDf_TAM[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {"Número de boleta : ", nullptr, nullptr},
    {"Número de caja : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Here the station prompt comes before the date and time entries. In AbrirDf_TAM the date and time
// come first, so the two openings do not share a field order.
const Formatos AbrirDnf_TAM[] = {
    {"Estación de impresión\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr},
};

// Only the date and time entries, filled by FA_ActionFecha and FA_ActionHora, with no prompts for
// the operator.
const Formatos CierreX_TAM[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr},
};

// Same content as CierreX_TAM, but a separate array.
const Formatos CierreZ_TAM[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr},
};

// The ten answer names used for tam. They run from the last receipt number, through the day and
// grand totals, to the document's date, time and version.
const char* const Resp_TAM[] = {
    "Número de última boleta",
    "Estado auxiliar del controlador fiscal",
    "Número de zeta",
    "Total del día",
    "Gran total",
    "Número de caja",
    "Número de serie",
    "Fecha del documento",
    "Hora del documento",
    "Versión",
    nullptr,
};
