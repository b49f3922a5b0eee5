// PalkeV100 (Panamá): the printers of the Panamanian protocol. Amounts carry
// up to four ITBMS rates; the privileged commands (rates, initialisation,
// decommissioning) are filled by the family's guarded dialogs, and texts and
// programmed lines take this protocol's own attribute byte.
#include "catalogue/families.h"
#include "menu_common.h"
#include "catalogue/families/palkev100.h"

namespace PalkeV100 {

// ---- forms ------------------------------------------------------------------

#define FIN_FORM {nullptr, nullptr, nullptr}
// Station prompt shared by forms that open a document. 'T' selects the ticket and 'S' the slip.
// The macro is undefined after the forms so it stays local to them.
#define ESTACION "Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : "
// Close_Df and Close_Dnf both use this prompt, so both closings ask for the same 0 to 3 range.
#define COPIAS "Cantidad de copias (0 a 3) : "
// Used by Daily_Close and Get_Daily_Report. By the prompt, only 'P' prints; any other answer
// leaves the report unprinted.
#define IMPRIME_REPORTE "Impresión del reporte :\n'P' .... Imprime\nOtros .. No imprime : "
// Letters F, C, D and N, shared by Get_Z_By_Document, Send_Mail and Copy_Document. Open_Df uses
// its own letters ('A' for an invoice), so the two sets are not interchangeable.
#define TIPO_DOCUMENTO                                                                   \
    "Tipo de documento :\n'F' .... Factura\n'C' .... Nota de crédito\n"                 \
    "'D' .... Nota de débito\n'N' .... Documento no fiscal : "
// A whole form row, not just a prompt: its text field goes through FA_PalkeV100_ActionProgText
// instead of plain entry. It follows the line-number row in all five programmed-line setters:
// fiscal address, header, trailer, commercial name and buyer data.
#define TEXTO_PROGRAMADO {"Texto : ", nullptr, FA_PalkeV100_ActionProgText}

// Rows are asked in array order, and the FIN_FORM row of three nullptrs ends the list. The last
// three rows describe the invoice that a credit or debit note refers to.
static const Formatos Open_Df[] = {
    {"Tipo de documento a abrir : \n'A' ..... Factura\n'D' ..... Nota de débito\n"
     "'C' ..... Nota de crédito : ",
     nullptr, nullptr},
    {"Nombre o Razón Social del comprador : ", nullptr, nullptr},
    {"RUC o cédula del comprador : ", nullptr, nullptr},
    {"Dirección del comprador : ", nullptr, nullptr},
    {"Número de la factura de referencia : ", nullptr, nullptr},
    {"Número de registro de la impresora de la factura de referencia : ", nullptr, nullptr},
    {"Fecha y hora de la factura de referencia (AAMMDDHHMMSS) : ", nullptr, nullptr},
    FIN_FORM};

// Plain entry with no action. Non-fiscal text, by contrast, passes through
// FA_PalkeV100_ActionPrintText.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, nullptr},
    FIN_FORM};

// The rate is the fourth field; the dialog keeps what the printer reads of it.
static const Formatos Print_Line_Item[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXXX.XXX) : ", nullptr, nullptr},
    {"Precio unitario (XXXXXX.XX) : ", nullptr, nullptr},
    {"", nullptr, FA_PalkeV100_Action_TasaIva},
    {"Calificador de la operación :\n'M' .... Suma monto\n'm' .... Resta monto : ", nullptr, nullptr},
    {"Código del producto : ", nullptr, nullptr},
    FIN_FORM};

// Form of the "4a" row, opcode 0xB3. Its answer uses Resp_LastItemDiscount.
static const Formatos Last_Item_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto del descuento (XXXXXX.XX) : ", nullptr, nullptr},
    FIN_FORM};

// A single qualifier field. Whatever it is set to, the "5" row names the answer with the fourteen
// names of Resp_Subtotal.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n'P' .... Imprime\nOtros .. No imprime : ", nullptr, nullptr},
    FIN_FORM};

// One opcode, 0x44, serves payment, cancellation, discount and surcharge; the third field picks
// the case. The "6" row gives no answer names.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'T' .... Pago\n'C' .... Cancelación\n'D' .... Descuento\n'R' .... Recargo : ",
     nullptr, nullptr},
    {"Código del medio de pago (01 a 20) : ", nullptr, nullptr},
    FIN_FORM};

// One field, the number of copies. The answer's single field is named by Resp_CloseDF.
static const Formatos Close_Df[] = {
    {COPIAS, nullptr, nullptr},
    FIN_FORM};

// Both 'Z' and 'X' go through the "8" row with opcode 0x39. The row names the answer with
// Resp_DailyClose whichever type is chosen.
static const Formatos Daily_Close[] = {
    {"Tipo de cierre :\n'Z' .... Cierre diario Z\n'X' .... Cierre parcial X : ", nullptr, nullptr},
    {IMPRIME_REPORTE, nullptr, nullptr},
    FIN_FORM};

// 'C' returns the period's figures instead of printing them; the viewer
// names them with Resp_DailyCloseByDate_C.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final (AAMMDD) : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' .... Detallado\n'T' .... Global\n'C' .... Cifras sin imprimir : ",
     nullptr, nullptr},
    FIN_FORM};

// Same range form as the report by dates but without the 'C' option. The "a" row gives no answer
// names.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' .... Detallado\n'T' .... Global : ", nullptr, nullptr},
    FIN_FORM};

// The second field tells how to read the first. For example, "42" with 'Z' selects closing number
// 42, while 'T' takes the first field as an AAMMDD date.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n'T' .... Fecha\n'Z' .... Zeta : ", nullptr, nullptr},
    {IMPRIME_REPORTE, nullptr, nullptr},
    FIN_FORM};

// Only the station is asked.
static const Formatos Open_Dnf[] = {
    {ESTACION, nullptr, nullptr},
    FIN_FORM};

// Unlike the empty-prompt dialog rows, this row shows its own prompt and still hands the text to
// FA_PalkeV100_ActionPrintText.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Descripción : ", nullptr, FA_PalkeV100_ActionPrintText},
    FIN_FORM};

// Same copies prompt as Close_Df. The answer is named by Resp_CloseDNF.
static const Formatos Close_Dnf[] = {
    {COPIAS, nullptr, nullptr},
    FIN_FORM};

// Form of the "g" row, opcode 0x50.
static const Formatos Feed_Paper[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    FIN_FORM};

// Both rows have empty prompts and are filled by the shared FA_ActionFecha and FA_ActionHora
// actions. Date comes before time, following row order.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    FIN_FORM};

// One dialog row fills the whole rate command, opcode 0x9E. The "o" row, opcode 0x9F, reads the
// four rates back under Resp_GetIVARates.
static const Formatos Set_IVA_Rates[] = {
    {"", nullptr, FA_PalkeV100_Action_SetIVARates},
    FIN_FORM};

// One dialog row, used by the "q" row with opcode 0x64. Resp_GetConfigData names what "n" reads
// back.
static const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_PalkeV100_ActionConfigIndiv},
    FIN_FORM};

static const Formatos Set_Fiscal_Address[] = {
    {"Número de línea de domicilio fiscal (1 a 3) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Only the line number is asked. The answer is the single name in Resp_GetFiscalAddress.
static const Formatos Get_Fiscal_Address[] = {
    {"Número de línea de domicilio fiscal (1 a 3) : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos Set_Header[] = {
    {"Número de línea de encabezado (1 a 8) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Takes the same 1 to 8 range as Set_Header.
static const Formatos Get_Header[] = {
    {"Número de línea de encabezado (1 a 8) : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos Set_Trailer[] = {
    {"Número de línea de cierre (1 a 8) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Takes the same 1 to 8 range as Set_Trailer.
static const Formatos Get_Trailer[] = {
    {"Número de línea de cierre (1 a 8) : ", nullptr, nullptr},
    FIN_FORM};

// Only two lines exist here, 1 to 2. They are set with 0x5C and read back with 0x99.
static const Formatos Set_Fantasy_Name[] = {
    {"Número de línea del nombre comercial (1 a 2) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Takes the same 1 to 2 range as Set_Fantasy_Name.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea del nombre comercial (1 a 2) : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos Set_Buyer_Data[] = {
    {"Número de línea de datos adicionales (1 a 3) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Takes the same 1 to 3 range as Set_Buyer_Data.
static const Formatos Get_Buyer_Data[] = {
    {"Número de línea de datos adicionales (1 a 3) : ", nullptr, nullptr},
    FIN_FORM};

// The type is a digit from '1' to '4'. The last field either prints the code ('P') or only stores
// it ('G').
static const Formatos Set_Bar_Code[] = {
    {"Tipo de Código ... \n'1' .... EAN13\n'2' .... EAN8\n'3' .... UPCA\n'4' .... I2OF5 : ",
     nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n( 'N'-Imprime Números; Otro No Imprime ) : ", nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) : ", nullptr, nullptr},
    FIN_FORM};

// A logo is loaded over several commands with opcode 0x90: one 'I' to start, as many 'C' as the
// data needs, then 'F'. Each file byte is sent as two hex characters, so the byte 0x3F travels as
// '3' and 'F'. The "E" row, opcode 0xA0... resets it with 0x91.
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
    FIN_FORM};

// The third field chooses between dates ('F') and documents ('D'). Either way the answer carries
// only the two names in Resp_GetZRange.
static const Formatos Get_Z_Range[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {"Información pedida :\n'F' .... Fechas de las zetas\n'D' .... Documentos de las zetas : ",
     nullptr, nullptr},
    FIN_FORM};

// The "I" row sets the Z range here. The "J" row, opcode 0xA3, asks for nothing, and both answer
// with the same three names.
static const Formatos Get_Audit_First_Block[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    FIN_FORM};

// The document is identified by its type letter and its number. The answer gives the Z number and
// date under Resp_GetZByDocument.
static const Formatos Get_Z_By_Document[] = {
    {TIPO_DOCUMENTO, nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    FIN_FORM};

// Used by "N", the first of the slip sequence: "N" opens, "O" prints each line, "P" ends. The line
// count is given up front.
static const Formatos Open_Slip[] = {
    {"Tipo de documento en slip :\n'S' .... Slip\n'V' .... Validación : ", nullptr, nullptr},
    {"Cantidad de líneas del documento : ", nullptr, nullptr},
    FIN_FORM};

// Each line goes to the numbered position with attribute 'N' (normal) or 'D' (double width).
static const Formatos Print_Slip_Text[] = {
    {"Número de línea : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Atributo de impresión :\n'N' .... Normal\n'D' .... Doble ancho : ", nullptr, nullptr},
    FIN_FORM};

// Three fields, read back by the "BB" row under the same three names in the same order.
static const Formatos Set_Network[] = {
    {"Dirección IP : ", nullptr, nullptr},
    {"Máscara de red : ", nullptr, nullptr},
    {"Puerta de enlace : ", nullptr, nullptr},
    FIN_FORM};

// Read back by the "DD" row under Resp_GetMailServer, field for field.
static const Formatos Set_Mail_Server[] = {
    {"Servidor SMTP : ", nullptr, nullptr},
    {"Puerto del servidor SMTP : ", nullptr, nullptr},
    {"Dirección de correo del remitente : ", nullptr, nullptr},
    FIN_FORM};

// Same document selection as Copy_Document, plus the recipient address. Used by the "EE" row,
// opcode 0xB2.
static const Formatos Send_Mail[] = {
    {TIPO_DOCUMENTO, nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Dirección de correo del destinatario : ", nullptr, nullptr},
    FIN_FORM};

// Used by the "W" row, opcode 0xAD. No answer names are given.
static const Formatos Copy_Document[] = {
    {TIPO_DOCUMENTO, nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    FIN_FORM};

// A single empty-prompt dialog row supplies all of the "X" command, opcode 0xB0.
static const Formatos Init_Eprom[] = {
    {"", nullptr, FA_PalkeV100_ActionInitEprom},
    FIN_FORM};

// A single empty-prompt dialog row supplies all of the "!" command, opcode 0xB1.
static const Formatos Kill_Eprom[] = {
    {"", nullptr, FA_PalkeV100_ActionKillEprom},
    FIN_FORM};

#undef FIN_FORM
#undef ESTACION
#undef COPIAS
#undef IMPRIME_REPORTE
#undef TIPO_DOCUMENTO
#undef TEXTO_PROGRAMADO

// ---- answer names -------------------------------------------------------------

// The viewer reads the auxiliary status from the first field and the
// document state from the second.
static const char* const Resp_StatusRequest[] = {
    "Estado auxiliar del controlador fiscal",
    "Estado de documento",
    "Número de última factura",
    "Número de última nota de crédito",
    "Número de última nota de débito",
    "Número de último documento no fiscal",
    "Número de último cierre Z",
    "Cantidad de facturas del día",
    "Cantidad de notas de crédito del día",
    "Cantidad de notas de débito del día",
    "Cantidad de documentos no fiscales del día",
    nullptr};

// One name: the document's running total after the sale.
static const char* const Resp_Item[] = {"Monto acumulado del documento", nullptr};

// The discount on the last item answers with the same running total as a sale.
static const char* const Resp_LastItemDiscount[] = {"Monto acumulado del documento", nullptr};

// Fourteen names: item count, total and exempt amount first, then a base and tax pair for each of
// the four rates, then discounts, surcharges and amount paid.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto total del documento",
    "Monto exento",
    "Base imponible ITBMS1",
    "Monto de ITBMS1",
    "Base imponible ITBMS2",
    "Monto de ITBMS2",
    "Base imponible ITBMS3",
    "Monto de ITBMS3",
    "Base imponible ITBMS4",
    "Monto de ITBMS4",
    "Monto de descuentos",
    "Monto de recargos",
    "Monto pagado",
    nullptr};

// One name for the number the closing returns.
static const char* const Resp_CloseDF[] = {"Número del documento fiscal recién emitido", nullptr};

// The sums of one document type, rate by rate.
#define ACUMULADOS(doc)                                                                     \
    "Ventas exentas de " doc, "Base imponible ITBMS1 de " doc, "ITBMS1 de " doc,            \
        "Base imponible ITBMS2 de " doc, "ITBMS2 de " doc, "Base imponible ITBMS3 de " doc, \
        "ITBMS3 de " doc, "Base imponible ITBMS4 de " doc, "ITBMS4 de " doc, "Total de " doc

// What the working memory holds; a closing and a stored Z record put their
// number, date and time in front and the audit tape behind.
#define CUERPO_Z                                                                            \
    "Número de documentos fiscales cancelados", "Número de documentos no fiscales emitidos", \
        "Número de última factura", "Número de última nota de crédito",                     \
        "Número de última nota de débito", ACUMULADOS("facturas"),                          \
        ACUMULADOS("notas de crédito"), ACUMULADOS("notas de débito"),                      \
        "Total de descuentos", "Total de recargos", "Total de anulaciones de items",         \
        "Cantidad de facturas emitidas", "Cantidad de notas de crédito emitidas",            \
        "Cantidad de notas de débito emitidas", "Gran total de ventas"

// Three leading names, the 42 names of CUERPO_Z (5 counters, 3 × 10 sums, 3 totals, 3 counts,
// grand total), then the tape sequence: 46 in all. A name added to CUERPO_Z shifts all three lists
// that use it.
static const char* const Resp_DailyClose[] = {
    "Número de cierre Z",
    "Fecha del cierre",
    "Hora del cierre",
    CUERPO_Z,
    "Número de secuencia de la cinta de auditoría",
    nullptr};

// A stored Z record read back: the same layout as the closing that made it.
static const char* const Resp_GetDailyReport[] = {
    "Número de cierre Z",
    "Fecha del cierre",
    "Hora del cierre",
    CUERPO_Z,
    "Número de secuencia de la cinta de auditoría",
    nullptr};

// Only the 42 body names, with no number, date, time or tape sequence. Field k here is therefore
// field k + 3 of a Z closing.
static const char* const Resp_GetWorkingMemory[] = {CUERPO_Z, nullptr};

#undef ACUMULADOS
#undef CUERPO_Z

// One name. The 'C' variant, with ten names, is defined in palkev100_status.cpp.
static const char* const Resp_DailyCloseByDate[] = {"Cantidad de reportes Z del período", nullptr};

// One name for the number of the closed non-fiscal document.
static const char* const Resp_CloseDNF[] = {"Número del documento no fiscal recién emitido", nullptr};

// The date is the first field and the time the second, the same order in which Set_Date_Time asks
// them.
static const char* const Resp_GetDateTime[] = {"Fecha", "Hora", nullptr};

// Twelve names: three company-name lines, RUC, DV and registration, then three distributor names
// with their RUC and DV, and the initialisation date.
static const char* const Resp_GetInitData[] = {
    "Línea 1 de Razón Social",
    "Línea 2 de Razón Social",
    "Línea 3 de Razón Social",
    "RUC del emisor",
    "DV del emisor",
    "Número de Registro de la impresora",
    "Nombre 1 del distribuidor",
    "Nombre 2 del distribuidor",
    "Nombre 3 del distribuidor",
    "RUC del distribuidor",
    "DV del distribuidor",
    "Fecha de inicialización",
    nullptr};

// Seven names read with opcode 0x66. They are written one at a time through Config_Cf_By_One.
static const char* const Resp_GetConfigData[] = {
    "Tipo de corte del papel de facturas",
    "Calificador de precio de venta",
    "Calificador de formato de montos/cantid/porcentajes.",
    "Cadena de caracteres del signo monetario",
    "Tipo de display",
    "Impresión de marco",
    "Impresión de ajuste por redondeo",
    nullptr};

// Rates 1 to 4, in the same order as the base and tax pairs of Resp_Subtotal.
static const char* const Resp_GetIVARates[] = {
    "Tasa imponible ITBMS1",
    "Tasa imponible ITBMS2",
    "Tasa imponible ITBMS3",
    "Tasa imponible ITBMS4",
    nullptr};

// Each of these one-name answers returns a single programmed line: the one picked by the number
// field of the matching Get_ form.
static const char* const Resp_GetFiscalAddress[] = {"Texto de línea de domicilio fiscal", nullptr};
static const char* const Resp_GetHeader[] = {"Texto de línea de encabezado", nullptr};
static const char* const Resp_GetTrailer[] = {"Texto de línea de cierre", nullptr};
static const char* const Resp_GetFantasyName[] = {"Texto de línea del nombre comercial", nullptr};
static const char* const Resp_GetBuyerData[] = {"Texto de línea de datos adicionales", nullptr};

// Read with opcode 0x80 and no fields.
static const char* const Resp_GetSerial[] = {
    "Número de serie",
    "Número de registro de la impresora",
    nullptr};

// Read with opcode 0x68 and no fields.
static const char* const Resp_GetFeatures[] = {
    "Modelo del equipo",
    "Versión del firmware",
    "Cantidad de columnas de impresión",
    nullptr};

// Read with opcode 0xA0 and no fields.
static const char* const Resp_GetPublicKey[] = {"Clave pública", nullptr};

// The meaning of these two values depends on the 'F' or 'D' chosen in Get_Z_Range.
static const char* const Resp_GetZRange[] = {
    "Primer dato del rango",
    "Último dato del rango",
    nullptr};

// Total block count, this block's number, and its data.
static const char* const Resp_AuditBlock[] = {
    "Cantidad de bloques",
    "Número de bloque",
    "Datos del bloque",
    nullptr};

// The same three names as Resp_AuditBlock, so first and following blocks read alike.
static const char* const Resp_AuditNextBlock[] = {
    "Cantidad de bloques",
    "Número de bloque",
    "Datos del bloque",
    nullptr};

// Read with opcode 0xA4 and no fields.
static const char* const Resp_GetTapeSequence[] = {"Número de secuencia de la cinta", nullptr};

// Answers the Get_Z_By_Document form.
static const char* const Resp_GetZByDocument[] = {
    "Número de Z",
    "Fecha de la Z",
    nullptr};

// The same three names, in the same order, as the prompts of Set_Network.
static const char* const Resp_GetNetwork[] = {
    "Dirección IP",
    "Máscara de red",
    "Puerta de enlace",
    nullptr};

// The same three names, in the same order, as the prompts of Set_Mail_Server.
static const char* const Resp_GetMailServer[] = {
    "Servidor SMTP",
    "Puerto del servidor SMTP",
    "Dirección de correo del remitente",
    nullptr};

// The third field echoes the opcode of the command that failed, and the fourth gives the field
// number that was rejected.
static const char* const Resp_LastError[] = {
    "Código de error",
    "Descripción del error",
    "Código de operación del comando",
    "Número de campo erróneo",
    nullptr};

// One name, read with opcode 0x7F.
static const char* const Resp_Version[] = {"Versión del controlador", nullptr};

// ---- command set ------------------------------------------------------------------

// The "!" row is never reached through the menu key: the bench's own "!"
// comes first, and these printers are not decommissioned from the bench.
const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Consulta de estado extra", nullptr, nullptr, Resp_StatusRequest},
    {"2", 0x40, "Abrir documento fiscal", Open_Df, nullptr, nullptr},
    {"3", 0x41, "Texto fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Venta de item", Print_Line_Item, nullptr, Resp_Item},
    {"4a", 0xB3, "Descuento a último item", Last_Item_Discount, nullptr, Resp_LastItemDiscount},
    {"5", 0x43, "Subtotal", Subtotal, nullptr, Resp_Subtotal},
    {"6", 0x44, "Pago/Cancel/Descuento", Total_Tender, nullptr, nullptr},
    {"7", 0x45, "Cerrar documento fiscal", Close_Df, nullptr, Resp_CloseDF},
    {"8", 0x39, "Cierre diario 'Z/X'", Daily_Close, nullptr, Resp_DailyClose},
    {"9", 0x3A, "Reporte diario por fechas", Daily_Close_By_Date, nullptr, Resp_DailyCloseByDate},
    {"a", 0x3B, "Reporte diario por zetas", Daily_Close_By_Z_Num, nullptr, nullptr},
    {"b", 0x3C, "Reporte cierre Z individual", Get_Daily_Report, nullptr, Resp_GetDailyReport},
    {"c", 0x48, "Abrir DNF", Open_Dnf, nullptr, nullptr},
    {"d", 0x49, "Impresión texto no fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"e", 0x4A, "Cierre DNF", Close_Dnf, nullptr, Resp_CloseDNF},
    {"f", 0x4B, "Cortar papel", nullptr, nullptr, nullptr},
    {"g", 0x50, "Avanzar papel", Feed_Paper, nullptr, nullptr},
    {"h", 0x7B, "Abrir cajón", nullptr, nullptr, nullptr},
    {"i", 0x67, "Obtener memoria de trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"j", 0x98, "Cancelación", nullptr, nullptr, nullptr},
    {"k", 0x58, "Cambio de fecha y hora", Set_Date_Time, nullptr, nullptr},
    {"l", 0x59, "Leer fecha y hora", nullptr, nullptr, Resp_GetDateTime},
    {"m", 0x73, "Leer datos de inicialización", nullptr, nullptr, Resp_GetInitData},
    {"n", 0x66, "Leer configuración", nullptr, nullptr, Resp_GetConfigData},
    {"o", 0x9F, "Leer ivas", nullptr, nullptr, Resp_GetIVARates},
    {"p", 0x9E, "Carga ivas", Set_IVA_Rates, nullptr, nullptr},
    {"q", 0x64, "Carga configuración", Config_Cf_By_One, nullptr, nullptr},
    {"r", 0x5F, "Carga líneas domicilio fiscal", Set_Fiscal_Address, nullptr, nullptr},
    {"s", 0x92, "Leer líneas domicilio fiscal", Get_Fiscal_Address, nullptr, Resp_GetFiscalAddress},
    {"t", 0x5D, "Carga líneas de header", Set_Header, nullptr, nullptr},
    {"u", 0x9A, "Leer líneas de encabezado de documento", Get_Header, nullptr, Resp_GetHeader},
    {"v", 0x5E, "Carga líneas de trailer", Set_Trailer, nullptr, nullptr},
    {"w", 0x9B, "Leer líneas de cierre de documento", Get_Trailer, nullptr, Resp_GetTrailer},
    {"x", 0x5C, "Carga nombre comercial", Set_Fantasy_Name, nullptr, nullptr},
    {"y", 0x99, "Leer nombre comercial", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"z", 0x9C, "Carga datos adicionales comprador", Set_Buyer_Data, nullptr, nullptr},
    {"A", 0x9D, "Leer datos adicionales comprador", Get_Buyer_Data, nullptr, Resp_GetBuyerData},
    {"B", 0x80, "Leer nro serie y nro de registro", nullptr, nullptr, Resp_GetSerial},
    {"C", 0x5A, "Cargar código de barras", Set_Bar_Code, nullptr, nullptr},
    {"D", 0x90, "Carga de logotipo", Set_Logo_Custom, nullptr, nullptr},
    {"E", 0x91, "Reset de logotipo", nullptr, nullptr, nullptr},
    {"F", 0x68, "Leer características del equipo", nullptr, nullptr, Resp_GetFeatures},
    {"G", 0xA0, "Obtener clave pública", nullptr, nullptr, Resp_GetPublicKey},
    {"H", 0xA1, "Obtener rango de zetas por número", Get_Z_Range, nullptr, Resp_GetZRange},
    {"I", 0xA2, "Obtener primer bloque de auditoría", Get_Audit_First_Block, nullptr, Resp_AuditBlock},
    {"J", 0xA3, "Obtener siguiente bloque de auditoría", nullptr, nullptr, Resp_AuditNextBlock},
    {"K", 0xA4, "Obtener número de secuencia de la cinta", nullptr, nullptr, Resp_GetTapeSequence},
    {"M", 0x3D, "Obtener número de Z según documento", Get_Z_By_Document, nullptr, Resp_GetZByDocument},
    {"N", 0x4D, "Iniciar impresión en Slip/Validador", Open_Slip, nullptr, nullptr},
    {"O", 0x4E, "Imprimir texto en Slip/Validador", Print_Slip_Text, nullptr, nullptr},
    {"P", 0x4F, "Finalizar impresión en Slip/Validador", nullptr, nullptr, nullptr},
    {"AA", 0xA7, "Cambiar parámetros de red", Set_Network, nullptr, nullptr},
    {"BB", 0xA8, "Leer parámetros de red", nullptr, nullptr, Resp_GetNetwork},
    {"CC", 0xAE, "Cargar configuración de servidor de mail", Set_Mail_Server, nullptr, nullptr},
    {"DD", 0xAF, "Leer configuración de servidor de mail", nullptr, nullptr, Resp_GetMailServer},
    {"EE", 0xB2, "Enviar documento por mail", Send_Mail, nullptr, nullptr},
    {"W", 0xAD, "Copia de documentos", Copy_Document, nullptr, nullptr},
    {"Z", 0x2C, "Leer información de último error", nullptr, nullptr, Resp_LastError},
    {"(", 0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {")", 0xAB, "Obtener siguiente bloque de log interno", nullptr, nullptr, nullptr},
    {"+", 0x7F, "Versión del controlador", nullptr, nullptr, Resp_Version},
    {"X", 0xB0, "Inicializar memoria fiscal", Init_Eprom, nullptr, nullptr},
    {"!", 0xB1, "Baja controlador fiscal", Kill_Eprom, nullptr, nullptr},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu -------------------------------------------------------------------------

static const char* const Pagina1[] = {  // 21 lines
    CABECERA_KORVA,
    PAGINA_PRIMERA,
    "\n",
    "* Documentos fiscales                   * Comandos de control fiscal\n",
    " 2 - Abrir documento fiscal              1 - Consulta de estado extra\n",
    " 3 - Texto fiscal                        8 - Cierre diario 'Z/X'\n",
    " 4 - Venta de item                       9 - Reporte diario por fechas\n",
    " 4a - Descuento a último item            a - Reporte diario por zetas\n",
    " 5 - Subtotal                            b - Reporte cierre Z individual\n",
    " 6 - Pago/Cancel/Descuento               i - Obtener memoria de trabajo\n",
    " 7 - Cerrar documento fiscal             j - Cancelación\n",
    "\n",
    "* Documentos no fiscales\n",
    " c - Abrir DNF\n",
    " d - Impresión texto no fiscal\n",
    " e - Cierre DNF\n",
    "\n",
    "* Comandos de control de la impresora\n",
    " f - Cortar papel\n",
    " g - Avanzar papel\n",
    " h - Abrir cajón\n",
    nullptr};

// Every key shown must also be a key of a CommandSet row. 'm' is listed on the last page rather
// than here.
static const char* const Pagina2[] = {  // 20 lines
    CABECERA_KORVA,
    PAGINA_MEDIA,
    "\n",
    "* Comandos de configuración             * Comandos adicionales\n",
    " k - Cambio de fecha y hora              B - Leer nro serie y registro\n",
    " l - Leer fecha y hora                   C - Cargar código de barras\n",
    " n - Leer configuración                  D - Carga de logotipo\n",
    " o - Leer ivas                           E - Reset de logotipo\n",
    " p - Carga ivas                          F - Leer características equipo\n",
    " q - Carga configuración                 G - Obtener clave pública\n",
    " r - Carga líneas domicilio fiscal       + - Versión del controlador\n",
    " s - Leer líneas domicilio fiscal\n",
    " t - Carga líneas de header\n",
    " u - Leer líneas de encabezado\n",
    " v - Carga líneas de trailer\n",
    " w - Leer líneas de cierre\n",
    " x - Carga nombre comercial\n",
    " y - Leer nombre comercial\n",
    " z - Carga datos adic. comprador\n",
    " A - Leer datos adic. comprador\n",
    nullptr};

// Covers audit tape, slip printing, network, mail and log commands. The log rows "(" and ")" give
// no answer names.
static const char* const Pagina3[] = {  // 18 lines
    CABECERA_KORVA,
    PAGINA_MEDIA,
    "\n",
    "* Cinta de auditoría                    * Comandos válidos para QDX/POS-JAL\n",
    " H - Rango de zetas por número           M - Nro. de Z según documento\n",
    " I - Primer bloque de auditoría          W - Copia de documentos\n",
    " J - Siguiente bloque de auditoría       AA - Cambiar parámetros de red\n",
    " K - Nro. de secuencia de la cinta       BB - Leer parámetros de red\n",
    "                                         CC - Cargar servidor de mail\n",
    "* Impresión en Slip/Validador            DD - Leer servidor de mail\n",
    " N - Iniciar impresión en Slip           EE - Enviar documento por mail\n",
    " O - Imprimir texto en Slip\n",
    " P - Finalizar impresión en Slip\n",
    "\n",
    "* Comandos varios\n",
    " Z - Información de último error\n",
    " ( - Primer bloque de log interno\n",
    " ) - Siguiente bloque de log\n",
    nullptr};

// The internal keys '#', '$', '/', 'R', 'S' and 'T' have no rows in this family's CommandSet.
static const char* const Pagina4[] = {  // 10 lines
    CABECERA_KORVA,
    PAGINA_ULTIMA,
    "\n",
    "* Comandos Internos                     * Comandos de Fábrica\n",
    " # - Set de comandos del impresor        X - Inicializar memoria fiscal\n",
    " $ - Repite último comando               m - Leer datos de inicialización\n",
    " / - Cambio de Velocidad                 ! - Baja (no habilitada en Panamá)\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    " T - Enviar ACK\n",
    nullptr};

// Four pages: the first uses PAGINA_PRIMERA, the middle two PAGINA_MEDIA, and the last
// PAGINA_ULTIMA.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4};
// Kept apart from Menu, so adding or removing a page means changing both.
const unsigned int MAX_PAGES = 4;

}  // namespace PalkeV100
