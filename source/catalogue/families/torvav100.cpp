// The reference family: the fiscal printers of the TorvaV100 protocol. Its
// command set, the field forms behind each command, the names of the answer
// fields and the three menu pages.
#include "catalogue/families.h"

namespace TorvaV100 {

// ---- forms: one row per prompted field, in frame order ----------------------

static const Formatos Open_Df[] = {
    {"Tipo de documento a abrir : \n"
      "'A' ..... Factura A\n"
      "'B' ..... Factura B/C\n"
      "'a' ..... Recibo A\n"
      "'b' ..... Recibo B/C\n"
      "'D' ..... Nota de Débito A\n"
      "'E' ..... Nota de Débito B/C : ",
     nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Two fields: the text, which carries FA_ActionText as its third member, and a display identifier
// with no action. Like every form here it ends with an all-null row.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight fields in frame order. The pictures give digit counts: quantity XXX.XXXXXXXXXX allows
// three integer and ten decimal digits, and amount XXXXXX.XXXX allows six and four. The sign comes
// as 'm' (negative) or 'M' (positive), and the last field takes 'T' for a total amount or anything
// else for a taxable base.
static const Formatos Print_Line_Item[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Monto (XXXXXX.XXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n'm' ..... Negativa\n'M' ..... Positiva : ", nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n"
      "0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n"
      "[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n"
      "[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
      "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n'T' ..... Total\nOtro: Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same five fields, in the same order, as General_Discount; 'M' marks a surcharge and 'm' a
// discount.
static const Formatos Last_Item_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'M' .... Recargo\n'm' .... Descuento : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Unlike the last-item and general discounts, this form asks for a VAT rate and the internal-tax
// coefficient as well. Its last field picks bonus or surcharge with 'B' and containers with any
// other value.
static const Formatos Return_Recharge[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'M' .... Recargo\n'm' .... Descuento : ", nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n"
      "0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n"
      "[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n"
      "[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
      "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {"Tipo de Operacion :\n"
      "'B' .... Bonificación/Recargo\n"
      "Otros .. Envases : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Kept as its own array although its rows match Last_Item_Discount; the command rows keyed "5" and
// "7" each point at their own form.
static const Formatos General_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'M' .... Recargo\n'm' .... Descuento : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n'T' .... Total\nOtros .. Base Imponible : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The VAT rate comes first here, ahead of description and amount, unlike the other forms that
// carry a description.
static const Formatos Perceptions[] = {
    {"Alícuota de IVA (XX.XX) : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// A single amount field with two decimals.
static const Formatos Charge_Non_Reg_Tax[] = {
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Printing happens only for 'P'; any other character means no print.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n'P' .... Imprime\nOtros .. No imprime : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// 'T' records a payment and 'C' a cancellation; the answer is named by Resp_TotalTender.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX): ", nullptr, nullptr},
    {"Calificador de Pago :\n'T' .... Pago\n'C' .... Cancelación : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Mirrors Print_Fiscal_Text, with the same text action on its first field.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by rows i and k, which also share command 0x3A and differ only in the fourth member,
// "\x1c" "D" against "\x1c" "T". That string is split into two literals because "\x1cD" would be
// read as one hex escape, D being a hex digit.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by rows j and l under command 0x3B, which are again told apart only by the D or T suffix
// string; both fields are Z numbers, start then end.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One field holds either a date in AAMMDD form or a Z number, and the qualifier says which: 'T'
// for a date, 'Z' for a Z number, so 57 with 'Z' asks for close 57.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n'T' .... Fecha\n'Z' .... Zeta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight document kinds are chosen by a case-sensitive letter, so 'R' is credit note A but 'r' a
// delivery note. The third field is the homologated document number.
static const Formatos Open_DNFH[] = {
    {"Calificador de Tipo de DNFH : ... \n"
      "'R' .... Nota de crédito A\n"
      "'S' .... Nota de crédito B/C\n"
      "'r' .... Remito\n"
      "'s' .... Orden de salida\n"
      "'t' .... Resumen de cuenta\n"
      "'u' .... Cotización\n"
      "'x' .... Recibo X\n"
      "'U' .... Cargo a la habitación : ",
     nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Description of up to 108 characters, quantity with four decimals, and a display qualifier whose
// default is '0'.
static const Formatos Item_Remito[] = {
    {"Descripción de Item (108 caracteres) : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXX) : ", nullptr, nullptr},
    {"Calificador de Campo de Display ... \n"
      "'0' .... No Modifica (default)\n"
      "'1' .... Escribe en display \n"
      "'2' .... Incrementa cantidad de repeticiones : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Both a debit and a credit amount are asked for, and the voucher number takes up to 20
// characters.
static const Formatos Item_Sumary[] = {
    {"Fecha del comprobante (AAMMDD) : ", nullptr, nullptr},
    {"Número del comprobante (20 caracteres) :", nullptr, nullptr},
    {"Descripción del comprobante : ", nullptr, nullptr},
    {"Monto Debe  (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto Haber (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de campo de display ... \n"
      "'0' .... No modifica (default) \n"
      "'1' .... Escribe en el display \n"
      "'2' .... Incrementa cantidad de repeticiones : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Only a description and a display qualifier; unlike Item_Remito there is no quantity.
static const Formatos Item_Quotation[] = {
    {"Descripción de Item (hasta 120 caracteres) : ", nullptr, nullptr},
    {"Calificador de campo de Display ... \n"
      "'0' .... No Modifica\n"
      "'1' .... Escribe en display\n"
      "'2' .... Incrementa cantidad de repeticiones : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The logo is loaded over several calls in order: 'I' to start, 'C' while loading is in progress,
// and 'F' to finish. Each file byte is sent as two bytes, one holding the upper nibble and one the
// lower, so a byte 0xA7 goes as one byte for A and one for 7.
static const Formatos Set_Logo_Custom[] = {
    {"Calificador de Tipo de Información ... \n"
      "'I' ... Comienzo de carga del logotipo.\n"
      "'C' ... Carga logotipo en curso.\n"
      "'F' ... Fin de carga del logotipo : ",
     nullptr, nullptr},
    {"Datos del archivo .BMP del logotipo ... \n"
      "(Cada byte del archivo se desglosa en 2 bytes (hexa) en\n"
      "donde uno tiene el nibble superior y el otro el nibble inferior) : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Five fields. Responsibility takes one of eight letters, and the document qualifier one of eight
// codes: 'C' for CUIT, digits '0' to '4' for other document kinds, and a space for an unspecified
// one.
static const Formatos Set_Customer_Data[] = {
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n"
      "'I' .... Inscripto\n"
      "'N' .... No Inscripto\n"
      "'E' .... Exento\n"
      "'B' .... Bienes de Uso\n"
      "'C' .... Consumidor Final\n"
      "'M' .... Responsable Monotributo\n"
      "'A' .... No Responsable \n"
      "'T' .... No Categorizado : ",
     nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n"
      "'C' .... CUIT\n"
      "'0' .... LE\n"
      "'1' .... LC\n"
      "'2' .... DNI\n"
      "'3' .... Pasaporte\n"
      "'4' .... CI\n"
      "' ' .... Documento no especificado : ",
     nullptr, nullptr},
    {"Domicilio Comercial (50 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Line number 1 or 2, then the text, which carries FA_ActionProgText.
static const Formatos Set_Fantasy_Name[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

// One numbering covers both areas: 1 to 10 are header lines and 11 to 20 trailer lines, so 13 is
// the third trailer line.
static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

// Text is limited to 20 characters and, unlike the fantasy-name and header forms, has no action on
// it.
static const Formatos SetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {"Texto de línea (20 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Type '1' to '4' picks EAN13, EAN8, UPCA or I2OF5; 'N' prints the digits, and the last qualifier
// either prints ('P') or programs ('G') the code.
static const Formatos Set_Bar_Code[] = {
    {"Tipo de Código ... \n"
      "'1' .... EAN13\n"
      "'2' .... EAN8\n"
      "'3' .... UPCA\n"
      "'4' .... I2OF5 : ",
     nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n"
      "( 'N'-Imprime Números; Otro No Imprime ) : ",
     nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) :", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Seven fields whose order matches the seven answer names of Resp_GetConfigData, which reads them
// back; copies range from 1 to 3 here.
static const Formatos Config_Cf_By_Block[] = {
    {"Límite Tique Factura a Cosumidor Final (XXXXXX.XX) : ", nullptr, nullptr},
    {"Limite de Ticket Factura Otros (XXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje IVA No Inscripto (XX.XX) : ", nullptr, nullptr},
    {"Copias de Factura (1~3) : ", nullptr, nullptr},
    {"Leyenda CAMBIO $0.00 :\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Leyendas Con.Final, Ing Brut, etc.\n"
      "'P' .... Imprime\n"
      "Otros .. No Imprime :",
     nullptr, nullptr},
    {"Corte de papel ... \n"
      "'F' .... Total\n"
      "'P' .... Parcial\n"
      "'N' .... No Corta :",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Thirteen fields. The last eleven match Resp_GetConfigFull name by name, so the two leading
// qualifiers (print the report, load defaults for absent parameters) have no counterpart in the
// read-back answer. Copies run '0' to '4' here, against 1 to 3 in the block form.
static const Formatos Set_Config_Full[] = {
    {"Calif. de Impresión de Reporte:\n"
      "'P' .... Imprime\n"
      "Otros .. No Imprime : ",
     nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n"
      "'P' .... Carga\n"
      "Otros .. NO Carga : ",
     nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje de IVA NO inscripto (XX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n"
      "'0' .... No Copias \n"
      "'1' .... Original \n"
      "'2' .... Duplicado \n"
      "'3' .... Triplicado \n"
      "'4' .... Cuadruplicado : ",
     nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n"
      "'P' .... Imprime\n"
      "Otros .. NO Imprime : ",
     nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n"
      "'P' .... Imprime\n"
      "Otros .. NO Imprime : ",
     nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n"
      "'F' .... Total\n"
      "'P' .... Parcial\n"
      "'N' .... NO Corta : ",
     nullptr, nullptr},
    {"Calif. de impresión de marco:\n"
      "'P' .... Imprime\n"
      "Otros .. NO Imprime : ",
     nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\n"
      "por corte de energía: \n"
      "'P' .... Re-Imprime\n"
      "Otros .. NO Re-Imprime : ",
     nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The only field row has an empty prompt and hands input over to FA_TorvaV100_ActionConfigIndiv,
// the only action in this file named for this family.
static const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_TorvaV100_ActionConfigIndiv},
    {nullptr, nullptr, nullptr}};

// Read forms take just the line number, and the answer list for each has one entry, the line text.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Uses the same 1 to 20 numbering as Set_Header_Trailer.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Uses the same 1 or 2 line choice as SetRemitNumLine.
static const Formatos GetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Both rows have empty prompts and carry FA_ActionFecha and FA_ActionHora, in that order, matching
// the Fecha-then-Hora order of Resp_GetDateTime.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// Five codes, a subset of the eight offered in Set_Customer_Data; 'B', 'C' and 'T' are not offered
// here.
static const Formatos Change_Iva_Resp[] = {
    {"Nueva Responsabilidad \n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// A single line of up to 106 characters per call.
static const Formatos Set_Receipt_Info[] = {
    {"Texto de línea (hasta 106 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight fields in the same order as the eight names of Resp_GetInitData, which reads them back;
// the third field is named 'Código de registro' in that answer.
static const Formatos Init_Eprom[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"MBM y Nro.de Serie : ", nullptr, nullptr},
    {"Fecha de Inicializacion (AAMMDD): ", nullptr, nullptr},
    {"Nro. de POS: ", nullptr, nullptr},
    {"Fecha Inicio de Actividades (AAMMDD): ", nullptr, nullptr},
    {"Ingresos Brutos : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA\n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// A single field of up to 30 characters.
static const Formatos ChangeIngBrutos[] = {
    {"Códigos de ingresos brutos: (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// ---- answer names, in the order of the answer fields ----------------------

static const char* const Resp_StatusRequest[] = {
    "Número de último documento B/C",
    "Estado auxiliar del controlador fiscal",
    "Número de último documento A",
    "Estado de documento",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Número de último remito",
    nullptr};

// One name per answer field, ending with nullptr, the same layout as every answer list here.
static const char* const Resp_OpenDF[] = {
    "Número de documento fiscal recién emitido",
    nullptr};

// Five answer fields: item count, sales, VAT, amount paid so far and non-registered VAT.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    nullptr};

// The single field is the change due or the balance still to pay.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Same single field as Resp_OpenDF: the number of the document just issued.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Used by both row g (Z) and row h (X), which send the same command 0x39 and differ only in the
// "\x1c" "Z" or "\x1c" "X" string. It has twenty-one names, and 'Reservado' at position 6 keeps
// every later name on its own field.
static const char* const Resp_DailyClose[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Reservado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    nullptr};

// Seventeen names: the close date and number, then the same fifteen that Resp_DailyClose lists
// from position 7 onward.
static const char* const Resp_GetDailyReport[] = {
    "Fecha de cierre Z reportado",
    "Número de cierre Z reportado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    nullptr};

// Total and used Z-close records; their difference is what remains, so 2000 and 150 leave 1850.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Identical to Resp_CloseDNFH, since opening and closing both answer with the DNFH number.
static const char* const Resp_OpenDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

static const char* const Resp_CloseDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

// Each read of a programmed line answers with the line text alone; the same holds for the two
// lists below.
static const char* const Resp_GetFantasyName[] = {
    "Texto de Línea",
    nullptr};

static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

static const char* const Resp_GetRemitNumLine[] = {
    "Texto de Línea",
    nullptr};

// Seven names, in the order of the seven fields of Config_Cf_By_Block.
static const char* const Resp_GetConfigData[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    nullptr};

// Eleven names: the seven of Resp_GetConfigData followed by frame, power-cut reprint, balance
// payment description and sound, matching fields 3 to 13 of Set_Config_Full.
static const char* const Resp_GetConfigFull[] = {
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
    nullptr};

// Date then time, in the order Set_Date_Time prompts for them.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Nineteen names. Unlike the daily close list there is no report number, DNFH count or reserved
// field, and a count of cancelled credit notes comes last.
static const char* const Resp_GetWorkingMemory[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de NC canceladas",
    nullptr};

// Shared by row N, which starts the VAT report, and row O, which sends the next record. The second
// field depends on the record number: a VAT rate for records 1 to 4 and a total for record 5.
static const char* const Resp_SendIva[] = {
    "Número de registro",
    "Alicuota Iva (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de Iva/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de IVA No Insc. (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr};

// The single field is the copy number of the document.
static const char* const Resp_Copy[] = {
    "Número de copia del documento",
    nullptr};

// Eight names matching Init_Eprom field by field.
static const char* const Resp_GetInitData[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Código de registro",
    "Fecha de inicialización",
    "Número de POS",
    "Fecha de Inicio de Actividades",
    "Ingresos Brutos",
    "Responsabilidad frente al IVA",
    nullptr};

// ---- command set: row order is the order of the # listing -------------------

// Rows without form or answer names for commands that only some models of the
// family understand get both from interception.
const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Status Fiscal", nullptr, nullptr, Resp_StatusRequest},
    {"2", 0x40, "Apertura de Documento Fiscal", Open_Df, nullptr, Resp_OpenDF},
    {"3", 0x41, "Impresión de Texto Fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Impresión de Item", Print_Line_Item, nullptr, nullptr},
    {"5", 0x55, "Operación sobre último Item", Last_Item_Discount, nullptr, nullptr},
    {"6", 0x6D, "Bonific/Recargo/Envases", Return_Recharge, nullptr, nullptr},
    {"7", 0x54, "Recargo ó Descuento General", General_Discount, nullptr, nullptr},
    {"8", 0x60, "Percepciones", Perceptions, nullptr, nullptr},
    {"9", 0x61, "Carga IVA No Inscripto", Charge_Non_Reg_Tax, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal, nullptr, Resp_Subtotal},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", nullptr, nullptr, Resp_CloseDF},
    {"d", 0x48, "Apertura de Documento NO Fiscal / SLIP", nullptr, nullptr, nullptr},
    {"e", 0x49, "Impresión Texto NO Fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"g", 0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_DailyClose},
    {"h", 0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_DailyClose},
    {"i", 0x3A, "Reporte Diario por Fecha", Daily_Close_By_Date, "\x1c" "D", nullptr},
    {"j", 0x3B, "Reporte Diario por Z", Daily_Close_By_Z_Num, "\x1c" "D", nullptr},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", Daily_Close_By_Date, "\x1c" "T", nullptr},
    {"l", 0x3B, "Reporte Global por Z", Daily_Close_By_Z_Num, "\x1c" "T", nullptr},
    {"m", 0x3C, "Leer Cierre Z", Get_Daily_Report, nullptr, Resp_GetDailyReport},
    {"n", 0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_HistoryCapacity},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", Open_DNFH, nullptr, Resp_OpenDNFH},
    {"\\", 0x85, "Impresión de texto en DNFH", nullptr, nullptr, nullptr},
    {"p", 0x82, "Item Remito / Orden Salida", Item_Remito, nullptr, nullptr},
    {"q", 0x83, "Item Resumen Cuenta / Cargo Habitación", Item_Sumary, nullptr, nullptr},
    {"r", 0x84, "Item Cotización", Item_Quotation, nullptr, nullptr},
    {"s", 0x81, "Cierre Documento NO Fiscal Homologado", nullptr, nullptr, Resp_CloseDNFH},
    {"t", 0x90, "Carga Logotipo Cliente", Set_Logo_Custom, nullptr, nullptr},
    {"u", 0x91, "Reset Logotipo Cliente", nullptr, nullptr, nullptr},
    {"v", 0x62, "Carga de datos del cliente", Set_Customer_Data, nullptr, nullptr},
    {"w", 0x5F, "Programar Línea Nombre de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"x", 0x5D, "Programar Línea de Encabezado ó Cierre ", Set_Header_Trailer, nullptr, nullptr},
    {"y", 0x93, "Carga Información Líneas de Remito", SetRemitNumLine, nullptr, nullptr},
    {"z", 0x5A, "Generar Código de Barras", Set_Bar_Code, nullptr, nullptr},
    {"A", 0x65, "Config. de Controlador Fiscal por Bloque", Config_Cf_By_Block, nullptr, nullptr},
    {"B", 0x95, "Carga Configuración General Completa", Set_Config_Full, nullptr, nullptr},
    {"C", 0x64, "Configuración Individual", Config_Cf_By_One, nullptr, nullptr},
    {"D", 0x92, "Reporte Información Líneas de Fantasía", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"E", 0x5E, "Leer Línea de Encabezado ó Cierre", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"F", 0x94, "Reporte Información Líneas Número de Remito", GetRemitNumLine, nullptr, Resp_GetRemitNumLine},
    {"G", 0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, Resp_GetConfigData},
    {"H", 0x96, "Reporte Configuración General Completa", nullptr, nullptr, Resp_GetConfigFull},
    {"I", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"J", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"K", 0x63, "Cambio Responsabilidad IVA", Change_Iva_Resp, nullptr, nullptr},
    {"L", 0x97, "Carga Líneas de Recibo", Set_Receipt_Info, nullptr, nullptr},
    {"M", 0x67, "Leer Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"N", 0x70, "Comenzar Envío de Información de IVA", nullptr, nullptr, Resp_SendIva},
    {"O", 0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, Resp_SendIva},
    {"P", 0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"Q", 0x99, "Copia de Documento", nullptr, nullptr, Resp_Copy},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"W", 0xB0, "Inicialización", Init_Eprom, nullptr, nullptr},
    {"X", 0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_GetInitData},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"@", 0x6E, "Cambio código de Ingresos Brutos", ChangeIngBrutos, nullptr, nullptr},
    {"(", 0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {")", 0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", nullptr, nullptr, nullptr},
    {"%", 0x6C, "Imprimir Voucher", nullptr, nullptr, nullptr},
    {"{", 0x74, "Programar configuración de hoja del usuario", nullptr, nullptr, nullptr},
    {"}", 0x75, "Leer configuración de hoja del usuario", nullptr, nullptr, nullptr},
    {".", 0x2F, "Eyectar página", nullptr, nullptr, nullptr},
    {",", 0x2B, "Consulta de estado interno del impresor", nullptr, nullptr, nullptr},
    {"[", 0x78, "Cambio fecha de inicio de activididades", nullptr, nullptr, nullptr},
    {"?", 0x7E, "CAI del último documento A", nullptr, nullptr, nullptr},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu --------------------------------------------------------------------

// Line 1 of each page is a format (link, page, pages, model); every other line
// is printed as a format without arguments, hence "%%" for a percent sign.
static const char* const Pagina1[] = {  // 21 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       g - Cierre Diario 'Z'\n",
    " 2 - Abrir Documento Fiscal              h - Cierre Diario 'X'\n",
    " 3 - Texto Fiscal                        i - Reporte Diario por Rango de Fechas\n",
    " 4 - Venta de Item                       j - Reporte Diario por Rango de Z\n",
    " 5 - Descuento/Recargo Ultimo Item       k - Reporte Global por Rango de Fechas\n",
    " 6 - Bonif/Recargo/Envases               l - Reporte Global por Rango de Z\n",
    " 7 - Descuento/Recargo General           m - Reporte Cierre Z individual\n",
    " 8 - Percepciones                        n - Reporte Estado Cierres Diarios Z\n",
    " 9 - Carga IVA No Inscripto\n",
    " a - Subtotal\n",
    " b - Pago                               * Documentos NO Fiscales Homologados\n",
    " c - Cierre Documento Fiscal             o - Apertura DNFH\n",
    "                                         p - Item Remito / Orden Salida\n",
    "* Documentos NO Fiscales                 q - Item Resumen Cuenta / Cargo Hab.\n",
    " d - Abrir DNF / SLIP                    r - Item Cotización\n",
    " e - Impresión Texto NO Fiscal           s - Cierre DNFH\n",
    " f - Cierre DNF\n",
    nullptr};

// Uses the same header format as every page: %-15.15s pads or cuts the first argument to exactly
// 15 characters, so COM1 gets eleven trailing spaces, and the two %d give page and page count, as
// in 2/3. Being the middle page, its second line offers both PGUP and PGDWN.
static const char* const Pagina2[] = {  // 22 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " t - Carga Logotipo                      L - Carga Líneas Texto Recibo\n",
    " u - Reset Logotipo                      M - Leer  Estado Memoria de Trabajo\n",
    " v - Carga Datos de Cliente              N - Inicio Reporte Información IVA\n",
    " w - Carga Inform. Líneas de Fantasía    O - Resto  Reporte Información IVA\n",
    " x - Carga línea Header/Trailer          P - Cancelación General\n",
    " y - Carga Inform. Líneas Número Remito  Q - Copia de Documentos\n",
    " z - Carga Código de Barras\n",
    " A - Carga Configur. General Original\n",
    " B - Carga Configur. General Completa\n",
    " C - Carga Configur. Individual\n",
    " D - Leer  Inform. Líneas de Fantasía\n",
    " E - Leer  línea Header/Trailer\n",
    " F - Leer  Inform. Líneas Número Remito\n",
    " G - Leer  Configur. General Original\n",
    " H - Leer  Configur. General Completa\n",
    " I - Cambio Fecha y Hora                 ? - CAI último documento A\n",
    " J - Leer Fecha y Hora                   [ - Cambio fecha inicio actividades\n",
    " K - Cambio Responsab. frente al IVA     @ - Cambio código de Ing. Brutos\n",
    nullptr};

static const char* const Pagina3[] = {  // 20 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                      ( - Datos de Voucher 1\n",
    " / - Cambio de Velocidad                 ) - Datos de Voucher 2\n",
    " + - Versión del Controlador             %% - Imprimir Voucher\n",
    " $ - Repite último comando               \\ - Impresión de Texto en DNFH\n",
    " # - Set de comandos del impresor\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    "\n",
    "* Mantenimiento                         * Comandos válidos para SAB/DUX\n",
    " T - Enviar ACK                          { - Configuración de hoja o logo\n",
    " U - Protocolo Nuevo                     } - Leer configuración de hoja o Logo\n",
    " V - STATPRN\n",
    "                                        * Comando válido para SAB\n",
    " * Comandos de Fábrica                   . - Eyectar página\n",
    " W - Inicialización Memoria Fiscal       , - Consulta de estado interno del imp.\n",
    " ! - Baja Controlador Fiscal\n",
    " X - Leer Datos Inicialización\n",
    nullptr};

// Array order is page order: Pagina1 offers only PGDWN, Pagina3 only PGUP.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
// Kept by hand at the number of entries in Menu, since nothing derives it from the array; adding a
// page means changing both.
const unsigned int MAX_PAGES = 3;

}  // namespace TorvaV100
