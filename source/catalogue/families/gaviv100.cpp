// GaviV100: the reduced command set of the Buenos Aires city printers, with
// text on stamped paper. Its display-message row has no opcode: the printer
// takes no such command, so choosing it sends nothing. Command set, forms,
// answer names and the three menu pages.
#include "catalogue/families.h"

namespace GaviV100 {

// ---- forms: one row per prompted field, in frame order ----------------------

static const Formatos Open_Df_Ticket[] = {
    {"Tipo de documento a abrir : \n"
      "'T' ..... Tique\n"
      "'A' ..... Factura A\n"
      "'B' ..... Factura B/C : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The text field takes FA_ActionText as its action, while the display identifier is a plain
// prompt; Print_Non_Fiscal_Text and Print_Stamped_Text repeat this shape.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The _5 suffix is the field count, as with the other numbered names in this file (Subtotal_2,
// Init_Eprom_3, Resp_DailyClose_10), so a field added here should change the name with it. The
// last field takes 'm' for a negative line and 'M' for a positive one.
static const Formatos Print_Line_Item_5[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Monto (XXXXXX.XXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n"
      "'m' ..... Negativa\n"
      "'M' ..... Positiva : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Used by key 5 (0x55): the line number on the stamped paper comes first, before the text, and the
// text again goes through FA_ActionText.
static const Formatos Print_Stamped_Text[] = {
    {"Número de línea del papel timbrado : ", nullptr, nullptr},
    {"Texto : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Only 'P' asks for printing; any other character, a space included, leaves the subtotal
// unprinted. Resp_Subtotal_3 names the answer.
static const Formatos Subtotal_2[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The third field, the payment qualifier, is the one the GaviV100 type table checks: the row
// {0x44, TIPO_CANCELACION, 3, "C"} classes a 'C' here as a cancellation, and any other value falls
// to the plain 0x44 row as a payment.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n"
      "'T' .... Pago\n"
      "'C' .... Cancelación : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key e (0x49); there is no open or close form for the non-fiscal document, since keys d and f
// send their opcodes without fields.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by keys i and k, both opcode 0x3A; only their fixed suffix differs, "\x1c" "D" for the
// daily report and "\x1c" "T" for the global one. Each date is six digits in AAMMDD order.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Keys j and l share this form in the same way under opcode 0x3B, again told apart only by the D
// or T suffix.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One field carries either a date or a Z number; the second field, 'T' or 'Z', says which of the
// two the first holds.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n"
      "'T' .... Fecha\n"
      "'Z' .... Zeta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The line is 1 or 2, and its text goes through FA_ActionProgText rather than FA_ActionText, as in
// Set_Header_Trailer.
static const Formatos Set_Fantasy_Name[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

// Key u (0x5E) uses the same 1 to 20 numbering to read one line back; Resp_GetHeaderTrailer names
// the single answer field.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Both prompts are empty: FA_ActionFecha fills the first field and FA_ActionHora the second, the
// order in which Resp_GetDateTime names them when key w reads them back.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// Key D (0x92) reads back one of the two lines that key s stores.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by keys K, L and M (0x50, 0x51, 0x52); only the opcode says which paper moves.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key X (0xB0) writes these three fields and key Y (0x73) reads them back; Resp_GetInitData_3
// names them in the same order: CUIT, name, POS number.
static const Formatos Init_Eprom_3[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"Nro. de POS : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// ---- answer names, in the order of the answer fields ----------------------

static const char* const Resp_StatusRequest_3[] = {
    "Número de último documento B/C",
    "Estado auxiliar del controlador fiscal",
    "Número de último documento A",
    nullptr};

// Names the three answer fields of key a; the form Subtotal_2 only chooses whether the subtotal is
// printed.
static const char* const Resp_Subtotal_3[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    nullptr};

// One field; the same name stands for the change given or the amount still owed.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Key c's answer; its close form is empty, and this number is the only answer field named.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Shared by keys g and h, which send the same opcode 0x39 and so get answers of the same shape,
// told apart only by the Z or X suffix.
static const char* const Resp_DailyClose_10[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    nullptr};

// Key m's answer: the first two fields identify which Z close the other eight describe.
static const char* const Resp_GetDailyReport_10[] = {
    "Fecha de cierre Z reportado",
    "Número de cierre Z reportado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    nullptr};

// Two counts for key n: all Z-close records and those already used.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// A single name, since key u reads one line per command.
static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Equals Resp_DailyClose_10 with its first name, the report number, dropped, so the other nine
// names line up field for field.
static const char* const Resp_GetWorkingMemory_9[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    nullptr};

// Key D's single answer field: one fantasy line per command.
static const char* const Resp_GetFantasyName[] = {
    "Texto de Línea",
    nullptr};

// Key Y's answer, in the order Init_Eprom_3 writes the fields.
static const char* const Resp_GetInitData_3[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Número de POS",
    nullptr};

// ---- command set: row order is the order of the # listing -------------------

const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Status Fiscal", nullptr, nullptr, Resp_StatusRequest_3},
    {"2", 0x40, "Apertura de Documento Fiscal", Open_Df_Ticket, nullptr, nullptr},
    {"3", 0x41, "Impresión de Texto Fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Impresión de Item", Print_Line_Item_5, nullptr, nullptr},
    {"5", 0x55, "Impresión de texto en timbrado", Print_Stamped_Text, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal_2, nullptr, Resp_Subtotal_3},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", nullptr, nullptr, Resp_CloseDF},
    {"d", 0x48, "Apertura de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"e", 0x49, "Impresión Texto NO Fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"g", 0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_DailyClose_10},
    {"h", 0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_DailyClose_10},
    {"i", 0x3A, "Reporte Diario por Fecha", Daily_Close_By_Date, "\x1c" "D", nullptr},
    {"j", 0x3B, "Reporte Diario por Z", Daily_Close_By_Z_Num, "\x1c" "D", nullptr},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", Daily_Close_By_Date, "\x1c" "T", nullptr},
    {"l", 0x3B, "Reporte Global por Z", Daily_Close_By_Z_Num, "\x1c" "T", nullptr},
    {"m", 0x3C, "Leer Cierre Z", Get_Daily_Report, nullptr, Resp_GetDailyReport_10},
    {"n", 0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_HistoryCapacity},
    {"s", 0x5F, "Carga de líneas de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"t", 0x5D, "Carga de lineas de Header / Trailer", Set_Header_Trailer, nullptr, nullptr},
    {"u", 0x5E, "Leer lineas de Header / Trailer", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"v", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"w", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"C", 0x67, "Leer Estado de la Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory_9},
    {"D", 0x92, "Reporte Información Líneas de Fantasía", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"I", 0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"J", 0x00, "Mensaje a Display", nullptr, nullptr, nullptr},
    {"K", 0x50, "Avance de Papel RECEIPT", Paper_Advance, nullptr, nullptr},
    {"L", 0x51, "Avance de Papel JOURNAL", Paper_Advance, nullptr, nullptr},
    {"M", 0x52, "Avance de Papel REC/JOUR", Paper_Advance, nullptr, nullptr},
    {"N", 0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
    {"W", 0x7A, "Formateo de Memoria Fiscal", nullptr, nullptr, nullptr},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", Init_Eprom_3, nullptr, nullptr},
    {"Y", 0x73, "Leer datos Inicializacion", nullptr, nullptr, Resp_GetInitData_3},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu --------------------------------------------------------------------

// Line 1 of each page is a format (link, page, pages, model); the other lines
// are formats without arguments.
static const char* const Pagina1[] = {  // 17 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Documentos Fiscales                   * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       g - Cierre Diario 'Z'\n",
    " 2 - Abrir Documento Fiscal              h - Cierre Diario 'X'\n",
    " 3 - Texto Fiscal                        i - Reporte Diario por Rango de Fechas\n",
    " 4 - Venta de Item                       j - Reporte Diario por Rango de Z\n",
    " 5 - Texto en papel timbrado             k - Reporte Global por Rango de Fechas\n",
    " a - Subtotal                            l - Reporte Global por Rango de Z\n",
    " b - Pago                                m - Reporte Cierre Z individual\n",
    " c - Cierre Documento Fiscal             n - Reporte Estado Cierres Diarios Z\n",
    "\n",
    "* Documentos NO Fiscales\n",
    " d - Abrir DNF\n",
    " e - Impresión Texto NO Fiscal\n",
    " f - Cierre DNF\n",
    nullptr};

// The middle page, so its second line offers both PGUP and PGDWN. It holds the configuration reads
// and writes plus the paper, drawer and display keys.
static const char* const Pagina2[] = {  // 13 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " s - Carga Líneas de Fantasía            C - Leer  Estado Memoria de Trabajo\n",
    " t - Carga línea Header/Trailer\n",
    " u - Leer  línea Header/Trailer         * Comandos Varios\n",
    " v - Cambio Fecha y Hora                 I - Apertura de Cajón\n",
    " w - Leer Fecha y Hora                   J - Mensaje a Display\n",
    " D - Leer  Líneas de Fantasía            K - Avance de Papel Receipt\n",
    "                                         L - Avance de Papel Journal\n",
    "                                         M - Avance de Papel Rec/Jour\n",
    "                                         N - Corte de Papel DNF\n",
    nullptr};

// The last page offers only PGUP. The keys $, #, R, S, T and ! have no CommandSet row: they are
// the bench's internal commands, the same ones menu_common.h gathers in INTERNOS.
static const char* const Pagina3[] = {  // 12 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                     * Comandos de Fábrica\n",
    " + - Versión del Controlador             W - Formateo de Memoria Fiscal\n",
    " $ - Repite último comando               X - Inicialización Memoria Fiscal\n",
    " # - Set de comandos del impresor        ! - Baja Controlador Fiscal\n",
    " R - Programar Secuencia                 Y - Leer Datos Inicialización\n",
    " S - Fin/Ejecución Secuencia\n",
    "\n",
    "* Mantenimiento\n",
    " T - Enviar ACK\n",
    nullptr};

// Pages are in paging order, and each page array ends with nullptr. MAX_PAGES must equal the
// number of entries here, so adding or removing a page changes both.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;

}  // namespace GaviV100
