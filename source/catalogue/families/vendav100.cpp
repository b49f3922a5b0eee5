// VendaV100 (Venezuela): the Panamanian protocol with three VAT rates, the
// fiscal category of the issuer and a status request whose answer depends on
// the kind of query. The privileged commands are filled by the family's
// guarded dialogs.
#include "catalogue/families.h"
#include "menu_common.h"
#include "catalogue/families/vendav100.h"

namespace VendaV100 {

// ---- forms ------------------------------------------------------------------

#define FIN_FORM {nullptr, nullptr, nullptr}
#define ESTACION "Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : "
// Shared prompt for Close_Df and Close_Dnf. The range 0 to 3 appears only in the prompt text;
// nothing in these tables checks it.
#define COPIAS "Cantidad de copias (0 a 3) : "
// Used by Get_Z_By_Document. Its letters (F for an invoice) differ from Open_Df's (A for an
// invoice), so the two prompts cannot stand in for each other.
#define TIPO_DOCUMENTO                                                                   \
    "Tipo de documento :\n'F' .... Factura\n'C' .... Nota de crédito\n"                 \
    "'D' .... Nota de débito\n'N' .... Documento no fiscal : "
// A whole form row, not just a prompt: the "Texto : " field handed to FA_VendaV100_ActionProgText.
// It is the second row of Set_Fiscal_Address, Set_Header, Set_Trailer and Set_Buyer_Data, right
// after the line number.
#define TEXTO_PROGRAMADO {"Texto : ", nullptr, FA_VendaV100_ActionProgText}

// The first field names the kind of query; the viewer labels each kind's
// answer with its own list (Resp_Status_N and the others).
static const Formatos Status_Request[] = {
    {"Tipo de consulta :\n"
     "'N' .... Números de documentos y contadores\n"
     "'E' .... Identificación, fecha y hora\n"
     "'O' .... Totales del día\n"
     "'A' .... Acumulados de la tasa A ('B', 'C', 'D', 'P', 'Q', 'R' las demás)\n"
     "'T' .... Firmware y memoria fiscal : ",
     nullptr, nullptr},
    FIN_FORM};

// Seven fields for 0x40 (key "2"): document type, the buyer's name, RIF and address, then the
// affected invoice's number, machine registration and date. The command-set row gives no answer
// list.
static const Formatos Open_Df[] = {
    {"Tipo de documento a abrir : \n'A' ..... Factura\n'D' ..... Nota de débito\n"
     "'C' ..... Nota de crédito : ",
     nullptr, nullptr},
    {"Nombre o Razón Social del comprador : ", nullptr, nullptr},
    {"RIF o cédula del comprador : ", nullptr, nullptr},
    {"Dirección del comprador : ", nullptr, nullptr},
    {"Número de la factura afectada : ", nullptr, nullptr},
    {"Número de registro de la máquina de la factura afectada : ", nullptr, nullptr},
    {"Fecha de la factura afectada (AAMMDD) : ", nullptr, nullptr},
    FIN_FORM};

// The one field of Texto fiscal (0x41, key "3"), which names no answer.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, nullptr},
    FIN_FORM};

// Quantity has four integer and three decimal digits, and price six and two. The fourth row has an
// empty prompt and hands the field to FA_VendaV100_Action_TasaIva, so the rate sits between price
// and qualifier; moving the row changes the field order. The answer is named by Resp_Item.
static const Formatos Print_Line_Item[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXXX.XXX) : ", nullptr, nullptr},
    {"Precio unitario (XXXXXX.XX) : ", nullptr, nullptr},
    {"", nullptr, FA_VendaV100_Action_TasaIva},
    {"Calificador de la operación :\n'M' .... Suma monto\n'm' .... Resta monto : ", nullptr, nullptr},
    FIN_FORM};

// A discount or surcharge carries the rate it is taxed at.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'T' .... Pago\n'C' .... Cancelación\n'D' .... Descuento\n'R' .... Recargo : ",
     nullptr, nullptr},
    {"", nullptr, FA_VendaV100_Action_TasaIva},
    FIN_FORM};

// Copy count for 0x45 (key "7"), whose answer is named by Resp_CloseDF.
static const Formatos Close_Df[] = {
    {COPIAS, nullptr, nullptr},
    FIN_FORM};

// 'X' prints and 'x' only returns the figures, and both are named by Resp_DailyClose. The Z row on
// the same opcode 0x39 takes no form; its field comes from the fixed string in its command-set
// row.
static const Formatos Daily_Close_X[] = {
    {"Calificador del reporte X :\n'X' .... Imprime el reporte\n'x' .... Devuelve las cifras sin imprimir : ",
     nullptr, nullptr},
    FIN_FORM};

// 'C' returns the period's figures instead of printing them; the viewer
// names them with Resp_DailyCloseByDate_C.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final (AAMMDD) : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' .... Detallado\n'T' .... Global\n'C' .... Cifras sin imprimir : ",
     nullptr, nullptr},
    FIN_FORM};

// Unlike Daily_Close_By_Date, the report type offers no 'C', so this form (0x3B, key "b") always
// asks for a printed report.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {"Tipo de reporte :\n'D' .... Detallado\n'T' .... Global : ", nullptr, nullptr},
    FIN_FORM};

// The first field holds either a date or a Z number, and the second says which: 'T' for a date,
// 'Z' for a zeta. For example, "240131" with 'T' is a date, while "15" with 'Z' is Z number 15.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n'T' .... Fecha\n'Z' .... Zeta : ", nullptr, nullptr},
    FIN_FORM};

// Single text field for 0x49 (key "e"), sent while a non-fiscal document is open.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, nullptr},
    FIN_FORM};

// Same content as Close_Df but a separate array, used by Cierre DNF (0x4A, key "f"), which names
// no answer.
static const Formatos Close_Dnf[] = {
    {COPIAS, nullptr, nullptr},
    FIN_FORM};

// Only a line count. Unlike ValpaV100's AvanzarPapel, there is no station field for 0x50.
static const Formatos Feed_Paper[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    FIN_FORM};

// Both rows have empty prompts and are handed to the shared FA_ActionFecha and FA_ActionHora, date
// first, for 0x58 (key "m").
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    FIN_FORM};

// One row handed to FA_VendaV100_Action_SetIVARates for 0x9E (key "r"). The rates are read back
// with 0x9F (key "q"), named by Resp_GetIVARates.
static const Formatos Set_IVA_Rates[] = {
    {"", nullptr, FA_VendaV100_Action_SetIVARates},
    FIN_FORM};

// Filled by FA_VendaV100_Action_SetFiscalCategory for 0x63 (key "s"). The category comes back as
// the sixth field of Resp_GetInitData.
static const Formatos Set_Fiscal_Category[] = {
    {"", nullptr, FA_VendaV100_Action_SetFiscalCategory},
    FIN_FORM};

// One row handed to FA_VendaV100_ActionConfigIndiv for 0x64 (key "t"). The result can be read with
// 0x66 (key "p"), named by Resp_GetConfigData.
static const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_VendaV100_ActionConfigIndiv},
    FIN_FORM};

// Line number (1 to 3), then the text row, for 0x5F (key "u"). Its read counterpart
// Get_Fiscal_Address asks only for the number.
static const Formatos Set_Fiscal_Address[] = {
    {"Número de línea de domicilio fiscal (1 a 3) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// For 0x92 (key "y"); the single answer field is named by Resp_GetFiscalAddress.
static const Formatos Get_Fiscal_Address[] = {
    {"Número de línea de domicilio fiscal (1 a 3) : ", nullptr, nullptr},
    FIN_FORM};

// Header lines run 1 to 8, for 0x5D (key "v"). They are read back through Get_Header with 0x9A.
static const Formatos Set_Header[] = {
    {"Número de línea de encabezado (1 a 8) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Read side of Set_Header, for 0x9A (key "z").
static const Formatos Get_Header[] = {
    {"Número de línea de encabezado (1 a 8) : ", nullptr, nullptr},
    FIN_FORM};

// Written with 0x5E (key "w"). TorvaV100's Tipos lists 0x5E as a read, so opcodes cannot be copied
// across families.
static const Formatos Set_Trailer[] = {
    {"Número de línea de cierre (1 a 8) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Read side of Set_Trailer, for 0x9B (key "A").
static const Formatos Get_Trailer[] = {
    {"Número de línea de cierre (1 a 8) : ", nullptr, nullptr},
    FIN_FORM};

// Extra buyer lines run 1 to 3, for 0x9C (key "x"), read back with 0x9D.
static const Formatos Set_Buyer_Data[] = {
    {"Número de línea de datos adicionales (1 a 3) : ", nullptr, nullptr},
    TEXTO_PROGRAMADO,
    FIN_FORM};

// Read side of Set_Buyer_Data, for 0x9D (key "B").
static const Formatos Get_Buyer_Data[] = {
    {"Número de línea de datos adicionales (1 a 3) : ", nullptr, nullptr},
    FIN_FORM};

// Four fields for 0x5A (key "D"): code type '1' to '4', the code, then whether the digits print
// ('N' prints, any other letter does not), then 'P' to print or 'G' to program.
static const Formatos Set_Bar_Code[] = {
    {"Tipo de Código ... \n'1' .... EAN13\n'2' .... EAN8\n'3' .... UPCA\n'4' .... I2OF5 : ",
     nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n( 'N'-Imprime Números; Otro No Imprime ) : ", nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) : ", nullptr, nullptr},
    FIN_FORM};

// The logo is sent in several commands (0x90): 'I' starts, 'C' continues and 'F' ends. Each file
// byte becomes two hex characters, so a 1000-byte BMP takes 2000 characters. The "F" row (0x91)
// resets the logo and takes no form.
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

// The last field chooses 'F' for dates or 'D' for documents. Resp_GetZRange names the answer the
// same way in both cases.
static const Formatos Get_Z_Range[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {"Información pedida :\n'F' .... Fechas de las zetas\n'D' .... Documentos de las zetas : ",
     nullptr, nullptr},
    FIN_FORM};

// Only the first-block command (0xA2, key "J") takes the Z range. The next-block command (0xA3,
// key "K") has no form, and both answers are named by Resp_AuditBlock.
static const Formatos Get_Audit_First_Block[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    FIN_FORM};

// Document type from TIPO_DOCUMENTO, then its number, for 0x3D (key "M"). The answer is named by
// Resp_GetZByDocument.
static const Formatos Get_Z_By_Document[] = {
    {TIPO_DOCUMENTO, nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    FIN_FORM};

// One row handed to FA_VendaV100_ActionInitEprom for 0xB0 (key "X").
static const Formatos Init_Eprom[] = {
    {"", nullptr, FA_VendaV100_ActionInitEprom},
    FIN_FORM};

#undef FIN_FORM
#undef ESTACION
#undef COPIAS
#undef TIPO_DOCUMENTO
#undef TEXTO_PROGRAMADO

// Also sent by the bench's own "!" for these printers.
const Formatos KillEprom[] = {
    {"", nullptr, FA_VendaV100_ActionKillEprom},
    {nullptr, nullptr, nullptr}};

// ---- answer names -------------------------------------------------------------

// What the viewer shows when it does not swap in the list of the query kind.
static const char* const Resp_Status[] = {"Modo de operación", nullptr};

// Answer of the item sale (0x42): the document's running total after that item.
static const char* const Resp_Item[] = {"Monto acumulado del documento", nullptr};

// Twelve names for Subtotal (0x43), which sends no form. Each of the three rates appears as a
// taxable base followed by its VAT, in the order standard, reduced, additional.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto total del documento",
    "Monto exento",
    "Base imponible tasa estándar",
    "IVA tasa estándar",
    "Base imponible tasa disminuida",
    "IVA tasa disminuida",
    "Base imponible tasa adicional",
    "IVA tasa adicional",
    "Monto de descuentos",
    "Monto de recargos",
    "Monto pagado",
    nullptr};

// One field, the number of the document just closed by 0x45.
static const char* const Resp_CloseDF[] = {"Número del documento fiscal recién emitido", nullptr};

// Shared by both 0x39 rows, Z and X. It has the same twelve names as Resp_DailyCloseByZ, but the
// two are kept as separate arrays.
static const char* const Resp_DailyClose[] = {
    "Número de cierre Z",
    "Fecha del cierre",
    "Hora del cierre",
    "Número de última factura",
    "Número de última nota de crédito",
    "Número de última nota de débito",
    "Número de último documento no fiscal",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total exento",
    "Monto total de notas de crédito",
    "Monto total de IVA de notas de crédito",
    nullptr};

// The report over a range of zetas sums them into the layout of one closing.
static const char* const Resp_DailyCloseByZ[] = {
    "Número de cierre Z",
    "Fecha del cierre",
    "Hora del cierre",
    "Número de última factura",
    "Número de última nota de crédito",
    "Número de última nota de débito",
    "Número de último documento no fiscal",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total exento",
    "Monto total de notas de crédito",
    "Monto total de IVA de notas de crédito",
    nullptr};

// Names the one answer field of the by-date report (0x3A), the count of Z reports in the period.
static const char* const Resp_DailyCloseByDate[] = {"Cantidad de reportes Z del período", nullptr};

// The sums of one document type, rate by rate.
#define ACUMULADOS(doc)                                                                     \
    "Ventas exentas de " doc, "Base imponible tasa estándar de " doc,                       \
        "IVA tasa estándar de " doc, "Base imponible tasa disminuida de " doc,              \
        "IVA tasa disminuida de " doc, "Base imponible tasa adicional de " doc,             \
        "IVA tasa adicional de " doc, "Total de " doc

// What the working memory holds; a stored Z record puts its number, date and
// time in front.
#define CUERPO_Z                                                                            \
    "Número de documentos fiscales cancelados", "Número de documentos no fiscales emitidos", \
        "Número de última factura", "Número de última nota de crédito",                     \
        "Número de última nota de débito", ACUMULADOS("facturas"),                          \
        ACUMULADOS("notas de crédito"), ACUMULADOS("notas de débito"),                      \
        "Total de descuentos", "Total de recargos", "Cantidad de facturas emitidas",         \
        "Cantidad de notas de crédito emitidas", "Cantidad de notas de débito emitidas",     \
        "Gran total de ventas"

// Three names for the stored Z, then CUERPO_Z, which expands to 35 names, for 38 in all. Adjacent
// literals join, so ACUMULADOS("facturas") gives "Ventas exentas de facturas" and seven more.
static const char* const Resp_GetDailyReport[] = {
    "Número de cierre Z reportado",
    "Fecha del cierre Z reportado",
    "Hora del cierre Z reportado",
    CUERPO_Z,
    nullptr};

// One name for the document in progress, then the 35 of CUERPO_Z, for 36 names. It serves 0x67
// (key "k"), which sends no fields.
static const char* const Resp_GetWorkingMemory[] = {"Número de documento en curso", CUERPO_Z, nullptr};

#undef ACUMULADOS
#undef CUERPO_Z

// The viewer reads the auxiliary status from the first field and the
// document state from the second.
static const char* const Resp_StatusExtra[] = {
    "Estado auxiliar del controlador fiscal",
    "Estado de documento",
    "Número de última factura",
    "Número de última nota de crédito",
    "Número de última nota de débito",
    "Número de último documento no fiscal",
    nullptr};

// Date, then time, for 0x59 (key "n"), the read side of Set_Date_Time.
static const char* const Resp_GetDateTime[] = {"Fecha", "Hora", nullptr};

// Answer of 0x73 (key "o"). The sixth field is the category that Set_Fiscal_Category changes.
static const char* const Resp_GetInitData[] = {
    "Línea 1 de Razón Social",
    "Línea 2 de Razón Social",
    "Línea 3 de Razón Social",
    "Número de Registro de Información Fiscal (RIF)",
    "Número de Registro de la impresora",
    "Categoría fiscal del emisor",
    nullptr};

// Nine configuration fields returned by 0x66 (key "p"), which sends no form.
static const char* const Resp_GetConfigData[] = {
    "Tipo de corte del papel de facturas",
    "Calificador de precio de venta",
    "Calificador de formato de montos/cantid/porcentajes.",
    "Cadena de caracteres del signo monetario",
    "Tipo de display",
    "Impresión de línea de RIF centrada",
    "Impresión de línea de Razon Social centrada",
    "Impresión de marco",
    "Aviso error RTC",
    nullptr};

// The three rates in the same order as the base/VAT pairs of Resp_Subtotal.
static const char* const Resp_GetIVARates[] = {
    "Tasa imponible estándar",
    "Tasa imponible disminuida",
    "Tasa imponible adicional",
    nullptr};

// Each read of a programmed line answers with one text field. The line number is chosen in the
// matching Get_ form.
static const char* const Resp_GetFiscalAddress[] = {"Texto de línea de domicilio fiscal", nullptr};
// Answer of 0x9A, the header line chosen in Get_Header.
static const char* const Resp_GetHeader[] = {"Texto de línea de encabezado", nullptr};
// Answer of 0x9B, the trailer line chosen in Get_Trailer.
static const char* const Resp_GetTrailer[] = {"Texto de línea de cierre", nullptr};
// Answer of 0x9D, the buyer line chosen in Get_Buyer_Data.
static const char* const Resp_GetBuyerData[] = {"Texto de línea de datos adicionales", nullptr};

// Answer of 0x80 (key "C"), which sends no fields.
static const char* const Resp_GetSerial[] = {
    "Número de serie",
    "Número de registro de la máquina",
    nullptr};

// Answer of 0x68 (key "G"), which sends no fields.
static const char* const Resp_GetFeatures[] = {
    "Modelo del equipo",
    "Versión del firmware",
    "Cantidad de columnas de impresión",
    nullptr};

// Answer of 0xA0 (key "H"): the key and the date it was generated.
static const char* const Resp_GetPublicKey[] = {
    "Clave pública",
    "Fecha de generación de la clave",
    nullptr};

// Whether these two values are dates or document numbers depends on the 'F' or 'D' field of
// Get_Z_Range.
static const char* const Resp_GetZRange[] = {
    "Primer dato del rango",
    "Último dato del rango",
    nullptr};

// Shared by the first-block and next-block audit commands (0xA2 and 0xA3).
static const char* const Resp_AuditBlock[] = {
    "Cantidad de bloques",
    "Número de bloque",
    "Datos del bloque",
    nullptr};

// Answer of 0xA4 (key "L"), which takes no form.
static const char* const Resp_GetTapeSequence[] = {"Número de secuencia de la cinta", nullptr};

// Z number and date found from the document given in Get_Z_By_Document.
static const char* const Resp_GetZByDocument[] = {
    "Número de Z",
    "Fecha de la Z",
    nullptr};

// Answer of 0x7F (key "+").
static const char* const Resp_Version[] = {"Versión del controlador", nullptr};

// ---- command set ------------------------------------------------------------------

// The "!" row is reached through the bench's own "!", which comes first and
// sends the same form after asking for confirmation.
const COMMANDSET CommandSet[] = {
    {"1", 0x38, "Status Fiscal", Status_Request, nullptr, Resp_Status},
    {"2", 0x40, "Abrir documento fiscal", Open_Df, nullptr, nullptr},
    {"3", 0x41, "Texto fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Venta de item", Print_Line_Item, nullptr, Resp_Item},
    {"5", 0x43, "Subtotal", nullptr, nullptr, Resp_Subtotal},
    {"6", 0x44, "Pago/Cancel/Descuento", Total_Tender, nullptr, nullptr},
    {"7", 0x45, "Cerrar documento fiscal", Close_Df, nullptr, Resp_CloseDF},
    {"8", 0x39, "Cierre diario 'Z'", nullptr, "\x1c" "Z", Resp_DailyClose},
    {"9", 0x39, "Cierre diario 'X'", Daily_Close_X, nullptr, Resp_DailyClose},
    {"a", 0x3A, "Reporte diario por fechas", Daily_Close_By_Date, nullptr, Resp_DailyCloseByDate},
    {"b", 0x3B, "Reporte diario por zetas", Daily_Close_By_Z_Num, nullptr, Resp_DailyCloseByZ},
    {"c", 0x3C, "Reporte cierre Z individual", Get_Daily_Report, nullptr, Resp_GetDailyReport},
    {"d", 0x48, "Abrir DNF", nullptr, nullptr, nullptr},
    {"e", 0x49, "Impresión texto no fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"f", 0x4A, "Cierre DNF", Close_Dnf, nullptr, nullptr},
    {"g", 0x4B, "Cortar papel", nullptr, nullptr, nullptr},
    {"h", 0x50, "Avanzar papel", Feed_Paper, nullptr, nullptr},
    {"i", 0x7B, "Abrir cajón", nullptr, nullptr, nullptr},
    {"j", 0x2A, "Consulta de estado extra", nullptr, nullptr, Resp_StatusExtra},
    {"k", 0x67, "Obtener memoria de trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"l", 0x98, "Cancelación", nullptr, nullptr, nullptr},
    {"m", 0x58, "Cambio de fecha y hora", Set_Date_Time, nullptr, nullptr},
    {"n", 0x59, "Leer fecha y hora", nullptr, nullptr, Resp_GetDateTime},
    {"o", 0x73, "Leer datos de inicialización", nullptr, nullptr, Resp_GetInitData},
    {"p", 0x66, "Leer configuración", nullptr, nullptr, Resp_GetConfigData},
    {"q", 0x9F, "Leer ivas", nullptr, nullptr, Resp_GetIVARates},
    {"r", 0x9E, "Carga ivas", Set_IVA_Rates, nullptr, nullptr},
    {"s", 0x63, "Cambio categoría fiscal", Set_Fiscal_Category, nullptr, nullptr},
    {"t", 0x64, "Carga configuración", Config_Cf_By_One, nullptr, nullptr},
    {"u", 0x5F, "Carga líneas domicilio fiscal", Set_Fiscal_Address, nullptr, nullptr},
    {"v", 0x5D, "Carga líneas de header", Set_Header, nullptr, nullptr},
    {"w", 0x5E, "Carga líneas de trailer", Set_Trailer, nullptr, nullptr},
    {"x", 0x9C, "Carga datos adicionales comprador", Set_Buyer_Data, nullptr, nullptr},
    {"y", 0x92, "Leer líneas domicilio fiscal", Get_Fiscal_Address, nullptr, Resp_GetFiscalAddress},
    {"z", 0x9A, "Leer líneas de encabezado de documento", Get_Header, nullptr, Resp_GetHeader},
    {"A", 0x9B, "Leer líneas de cierre de documento", Get_Trailer, nullptr, Resp_GetTrailer},
    {"B", 0x9D, "Leer datos adicionales comprador", Get_Buyer_Data, nullptr, Resp_GetBuyerData},
    {"C", 0x80, "Leer nro serie y nro de registro", nullptr, nullptr, Resp_GetSerial},
    {"D", 0x5A, "Cargar código de barras", Set_Bar_Code, nullptr, nullptr},
    {"E", 0x90, "Carga de logotipo", Set_Logo_Custom, nullptr, nullptr},
    {"F", 0x91, "Reset de logotipo", nullptr, nullptr, nullptr},
    {"G", 0x68, "Leer características del equipo", nullptr, nullptr, Resp_GetFeatures},
    {"H", 0xA0, "Obtener clave pública", nullptr, nullptr, Resp_GetPublicKey},
    {"I", 0xA1, "Obtener rango de zetas por número", Get_Z_Range, nullptr, Resp_GetZRange},
    {"J", 0xA2, "Obtener primer bloque de auditoría", Get_Audit_First_Block, nullptr, Resp_AuditBlock},
    {"K", 0xA3, "Obtener siguiente bloque de auditoría", nullptr, nullptr, Resp_AuditBlock},
    {"L", 0xA4, "Obtener número de secuencia de la cinta", nullptr, nullptr, Resp_GetTapeSequence},
    {"M", 0x3D, "Obtener número de Z según documento", Get_Z_By_Document, nullptr, Resp_GetZByDocument},
    {"(", 0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {")", 0xAB, "Obtener siguiente bloque de log interno", nullptr, nullptr, nullptr},
    {"+", 0x7F, "Versión del controlador", nullptr, nullptr, Resp_Version},
    {"X", 0xB0, "Inicializar memoria fiscal", Init_Eprom, nullptr, nullptr},
    {"!", 0xB1, "Baja controlador fiscal", KillEprom, nullptr, nullptr},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu -------------------------------------------------------------------------

static const char* const Pagina1[] = {  // 20 lines
    CABECERA_KORVA,
    PAGINA_PRIMERA,
    "\n",
    "* Documentos fiscales                   * Comandos de control fiscal\n",
    " 2 - Abrir documento fiscal              1 - Status Fiscal\n",
    " 3 - Texto fiscal                        j - Consulta de estado extra\n",
    " 4 - Venta de item                       8 - Cierre diario 'Z'\n",
    " 5 - Subtotal                            9 - Cierre diario 'X'\n",
    " 6 - Pago/Cancel/Descuento               a - Reporte diario por fechas\n",
    " 7 - Cerrar documento fiscal             b - Reporte diario por zetas\n",
    "                                         c - Reporte cierre Z individual\n",
    "* Documentos no fiscales                 k - Obtener memoria de trabajo\n",
    " d - Abrir DNF                           l - Cancelación\n",
    " e - Impresión texto no fiscal\n",
    " f - Cierre DNF\n",
    "\n",
    "* Comandos de control de la impresora\n",
    " g - Cortar papel\n",
    " h - Avanzar papel\n",
    " i - Abrir cajón\n",
    nullptr};

// Configuration and additional commands. The "o" key is not here but on Pagina3, with the factory
// commands.
static const char* const Pagina2[] = {  // 19 lines
    CABECERA_KORVA,
    PAGINA_MEDIA,
    "\n",
    "* Comandos de configuración             * Comandos adicionales\n",
    " m - Cambio de fecha y hora              C - Leer nro serie y registro\n",
    " n - Leer fecha y hora                   D - Cargar código de barras\n",
    " p - Leer configuración                  E - Carga de logotipo\n",
    " q - Leer ivas                           F - Reset de logotipo\n",
    " r - Carga ivas                          G - Leer características equipo\n",
    " s - Cambio categoría fiscal             H - Obtener clave pública\n",
    " t - Carga configuración                 + - Versión del controlador\n",
    " u - Carga líneas domicilio fiscal\n",
    " v - Carga líneas de header\n",
    " w - Carga líneas de trailer\n",
    " x - Carga datos adic. comprador\n",
    " y - Leer líneas domicilio fiscal\n",
    " z - Leer líneas de encabezado\n",
    " A - Leer líneas de cierre\n",
    " B - Leer datos adic. comprador\n",
    nullptr};

// The internal keys #, $, R, S and T have no CommandSet row. The "(" and ")" rows name no answer
// fields.
static const char* const Pagina3[] = {  // 14 lines
    CABECERA_KORVA,
    PAGINA_ULTIMA,
    "\n",
    "* Cinta de auditoría                    * Comandos Internos\n",
    " I - Rango de zetas por número           # - Set de comandos del impresor\n",
    " J - Primer bloque de auditoría          $ - Repite último comando\n",
    " K - Siguiente bloque de auditoría       R - Programar Secuencia\n",
    " L - Nro. de secuencia de la cinta       S - Fin/Ejecución Secuencia\n",
    " M - Nro. de Z según documento           T - Enviar ACK\n",
    "\n",
    "* Comandos varios                       * Comandos de Fábrica\n",
    " ( - Primer bloque de log interno        X - Inicializar memoria fiscal\n",
    " ) - Siguiente bloque de log             o - Leer datos de inicialización\n",
    "                                         ! - Baja controlador fiscal\n",
    nullptr};

// Pages in the order first, middle and last, matching each page's PAGINA_ marker.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
// Must equal Menu's entry count and is kept in step by hand.
const unsigned int MAX_PAGES = 3;

}  // namespace VendaV100
