// OrnuV100: the two printer series BAX/CIR/DOV and GUL/HIX/FEN, with a slip
// station for non-fiscal documents and a customer display. Command set,
// forms, answer names and the three menu pages.
#include "catalogue/families.h"

namespace OrnuV100 {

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
    {"Estación de Impresión :\n"
      "'T' ..... Ticket/Factura\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Texts go to these printers as typed: they take no attribute byte (double
// width, centred, bold) and no deletion mark in front of a text, so the
// text rows ask no such questions.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight prompts. The quantity allows ten decimals and the amount four, and the last answer says
// whether that amount is the total or the taxable base. The internal-tax coefficient takes four
// notations, told apart by a leading '+', '$', '%' or no sign at all.
static const Formatos Print_Line_Item[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Monto (XXXXXX.XXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Operación \n"
      "'m' ..... Negativa\n"
      "'M' ..... Positiva : ",
     nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n"
      "0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n"
      "[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n"
      "[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
      "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto \n"
      "'T' ..... Total\n"
      "Otro: Base Imponible : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form of command '5', which works on the last item. 'M' adds a surcharge, 'm' a discount, and the
// final answer again picks total or taxable base.
static const Formatos Last_Item_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n"
      "'T' .... Total\n"
      "Otros .. Base Imponible : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight prompts for command '6'. Unlike the last-item form, it also asks for the VAT rate and the
// internal-tax coefficient. Its last answer separates bonus or surcharge ('B') from containers
// (any other answer).
static const Formatos Return_Recharge[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Coeficiente de Impuestos Internos :\n"
      "0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' para imp. internos porcent.\n"
      "[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. internos fijos\n"
      "[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
      "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n"
      "'T' .... Total\n"
      "Otros .. Base Imponible : ",
     nullptr, nullptr},
    {"Tipo de Operacion :\n"
      "'B' .... Bonificación/Recargo\n"
      "Otros .. Envases : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Asks the same five fields in the same order as Last_Item_Discount, but serves command '7', the
// general discount or surcharge.
static const Formatos General_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Monto :\n"
      "'T' .... Total\n"
      "Otros .. Base Imponible : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The VAT rate comes first here, before description and amount, unlike the other forms, which open
// with the description.
static const Formatos Perceptions[] = {
    {"Alícuota de IVA (XX.XX) : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// A single amount for command '9', the non-registered VAT charge.
static const Formatos Charge_Non_Reg_Tax[] = {
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Any answer other than 'P' leaves the subtotal unprinted. Command 'a' answers with the five
// fields named in Resp_Subtotal_5.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// 'T' records a payment and 'C' a cancellation. Command 'b' answers with one field, the change or
// the amount still owed.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n"
      "'T' .... Pago\n"
      "'C' .... Cancelación : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Matches Print_Fiscal_Text for non-fiscal documents: just the text and a display identifier, with
// no attribute or deletion prompt.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by commands 'i' and 'k'. They send the same command byte 0x3A and differ only in the
// fixed trailing field: 'D' in the daily report and 'T' in the global one.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same pairing as the date form. Commands 'j' and 'l' share byte 0x3B and are told apart by the
// trailing 'D' or 'T'.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The first answer is either a date or a Z number. The qualifier after it says which ('T' for a
// date, 'Z' for a closing), so it has to agree with the value typed before it.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n"
      "'T' .... Fecha\n"
      "'Z' .... Zeta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form of command 'o', a copy count only. DNFH_Delivery holds the same single row in a separate
// table.
static const Formatos DNFH_Pharmacy[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form of command 'p', with the same single prompt as DNFH_Pharmacy.
static const Formatos DNFH_Delivery[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Four prompts, as the suffix counts. The responsibility list here is wider than in
// Change_Iva_Resp, adding 'B', 'C' and 'T'. A blank answer to the document qualifier means no
// document type is given.
static const Formatos Set_Customer_Data_4[] = {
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
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Fantasy_Name[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One line number covers both areas: 1 to 10 address the header and 11 to 20 the trailer. For
// example, 12 is the second trailer line.
static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Takes the same line number as Set_Header_Trailer. Command 'u' answers with the line's text,
// named in Resp_GetHeaderTrailer.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Both rows leave the prompt empty and name a function in the third slot, the only form in this
// file that does so. The date row comes before the time row.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// Offers the same five letters as Init_Eprom's responsibility prompt, a narrower set than the
// customer-data form.
static const Formatos Change_Iva_Resp[] = {
    {"Nueva Responsabilidad \n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Seven values sent as one block by command 'y'. Resp_GetConfigData names the values that command
// 'B' reads back, in this same order.
static const Formatos Config_Cf_By_Block[] = {
    {"Límite Tique Factura a Consumidor Final (XXXXXX.XX) : ", nullptr, nullptr},
    {"Límite de Ticket Factura Otros (XXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje IVA No Inscripto (XX.XX) : ", nullptr, nullptr},
    {"Copias de Factura (1~3) : ", nullptr, nullptr},
    {"Leyenda CAMBIO $0.00 :\n"
      "'P' .... Imprime\n"
      "Otros .. No Imprime : ",
     nullptr, nullptr},
    {"Leyendas Con.Final, Ing Brut, etc.\n"
      "'P' .... Imprime\n"
      "Otros .. No Imprime : ",
     nullptr, nullptr},
    {"Corte de papel ... \n"
      "'F' .... Total\n"
      "'P' .... Parcial\n"
      "'N' .... No Corta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Sets one value at a time. The letter picks one of the seven block items (for example 'O' for
// copies, 'P' for paper cut), and the second answer carries its value.
static const Formatos Config_Cf_By_One_Ornu[] = {
    {"Parámetro a configurar :\n"
      "'N' .... Límite para consumidor final\n"
      "'F' .... Límite para ticket factura A\n"
      "'I' .... Porcentaje de IVA No Inscripto\n"
      "'O' .... Copias de documentos\n"
      "'C' .... Impresión de CAMBIO $0.00\n"
      "'L' .... Impresión de leyendas opcionales\n"
      "'P' .... Corte de papel : ",
     nullptr, nullptr},
    {"Valor del parámetro : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Code types run from '1' to '4'. A 'G' answer in the last field programs the code instead of
// printing it as 'P' does.
static const Formatos Set_Bar_Code[] = {
    {"Tipo de Código ... \n"
      "'1' .... EAN13\n"
      "'2' .... EAN8\n"
      "'3' .... UPCA\n"
      "'4' .... I2OF5 : ",
     nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n( 'N'-Imprime Números; Otro No Imprime ) : ", nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Voucher data of command 'F'. Command 'G' carries the second part and 'H' prints. The expiry date
// is typed as AAMM, year before month.
static const Formatos Voucher1[] = {
    {"Nombre de cliente : ", nullptr, nullptr},
    {"Nombre de tarjeta : ", nullptr, nullptr},
    {"Calificador de la operación : \n"
      "'C' .... Compra\n"
      "'V' .... Anulación de la compra\n"
      "'D' .... Devolución\n"
      "'A' .... Anulación de la devolución : ",
     nullptr, nullptr},
    {"Número de la tarjeta : ", nullptr, nullptr},
    {"Fecha de vencimiento de tarjeta (AAMM) : ", nullptr, nullptr},
    {"Tipo de tarjeta :\n"
      "'D' .... Débito\n"
      "'C' .... Crédito : ",
     nullptr, nullptr},
    {"Cantidad de Cuotas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Nine prompts, as the suffix says. Entry type '*' means manual entry and a blank means card
// stripe, while 'N' and 'F' mark the operation as online or offline.
static const Formatos Voucher2_9[] = {
    {"Código del comercio : ", nullptr, nullptr},
    {"Número de terminal : ", nullptr, nullptr},
    {"Número de lote : ", nullptr, nullptr},
    {"Número de cupón : ", nullptr, nullptr},
    {"Tipo de ingreso de datos :\n"
      "'*' .... Manual\n"
      "' ' .... Banda : ",
     nullptr, nullptr},
    {"Operación :\n"
      "'N' .... OnLine\n"
      "'F' .... OffLine : ",
     nullptr, nullptr},
    {"Número de autorización : ", nullptr, nullptr},
    {"Importe de la operación : ", nullptr, nullptr},
    {"Número del comprobante fiscal : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The prompt limits the copy count to 1 to 3.
static const Formatos Print_Voucher[] = {
    {"Cantidad de Copias (1 a 3) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One free-text field for the customer display, sent by command 'J' with byte 0xB2.
static const Formatos Display_Message[] = {
    {"Texto del mensaje para el display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by commands 'K', 'L' and 'M'. The same line count goes out under bytes 0x50, 0x51 and
// 0x52, and only the byte chooses receipt, journal or both.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Factory form of command 'X'. Command 'Y' returns its eight answers in the same order under
// Resp_GetInitData, where the series prompt appears as the registration code.
static const Formatos Init_Eprom[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"MBM y Nro.de Serie : ", nullptr, nullptr},
    {"Fecha de Inicializacion (AAMMDD) : ", nullptr, nullptr},
    {"Nro. de POS : ", nullptr, nullptr},
    {"Fecha Inicio de Actividades (AAMMDD) : ", nullptr, nullptr},
    {"Ingresos Brutos : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA\n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// ---- answer names, in the order of the answer fields ----------------------

static const char* const Resp_StatusRequest_3[] = {
    "Número de último documento B/C",
    "Estado auxiliar del controlador fiscal",
    "Número de último documento A",
    nullptr};

// Five names for command 'a', matching the _5 suffix. Every numbered suffix in this file matches
// its count of rows.
static const char* const Resp_Subtotal_5[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    nullptr};

// Single answer field of command 'b'.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Command 'c' closes the fiscal document without a form and answers only with the number just
// issued.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Shared by 'g' and 'h', which both send byte 0x39 with a trailing 'Z' or 'X', so both closings
// report these eleven fields.
static const char* const Resp_DailyClose_11[] = {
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
    "Monto Acumulado de IVA No Insc de DF",
    nullptr};

// Seven fields for command 'm'. The first two identify the stored Z record, and unlike the daily
// close it carries no perception or non-registered VAT sums.
static const char* const Resp_GetDailyReport_7[] = {
    "Fecha de cierre Z reportado",
    "Número de cierre Z reportado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    nullptr};

// Total Z record slots and those already used. The free slots are the first minus the second; for
// example, 2000 and 150 leave 1850.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Single answer field of command 'u'.
static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

// Date and time, in the same order that Set_Date_Time writes them.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Answer names for command 'B', item for item as in Config_Cf_By_Block. The letters N, F, I, O, C,
// L, P of the individual form follow this same order.
static const char* const Resp_GetConfigData[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    nullptr};

// These eight fields are entries two to nine of Resp_DailyClose_11: no report number, no
// perceptions and no non-registered VAT.
static const char* const Resp_GetWorkingMemory_8[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    nullptr};

// Shared by 'D' and 'E'. Record 5 uses the second field for the total amount, while records 1 to 4
// put a VAT rate there, and the last three fields apply only to records 1 and 3.
static const char* const Resp_SendIva[] = {
    "Número de registro",
    "Alicuota Iva (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de Iva/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de IVA No Insc. (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr};

// Eight names, one for each of Init_Eprom's prompts and in the same order.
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

const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Status Fiscal", nullptr, nullptr, Resp_StatusRequest_3},
    {"2", 0x40, "Apertura de Documento Fiscal", Open_Df, nullptr, nullptr},
    {"3", 0x41, "Impresión de Texto Fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Impresión de Item", Print_Line_Item, nullptr, nullptr},
    {"5", 0x55, "Operación sobre último Item", Last_Item_Discount, nullptr, nullptr},
    {"6", 0x6D, "Bonific/Recargo/Envases", Return_Recharge, nullptr, nullptr},
    {"7", 0x54, "Recargo o Descuento General", General_Discount, nullptr, nullptr},
    {"8", 0x60, "Percepciones", Perceptions, nullptr, nullptr},
    {"9", 0x61, "Carga IVA No Inscripto", Charge_Non_Reg_Tax, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal, nullptr, Resp_Subtotal_5},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", nullptr, nullptr, Resp_CloseDF},
    {"d", 0x48, "Apertura de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"e", 0x49, "Impresión Texto NO Fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"g", 0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_DailyClose_11},
    {"h", 0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_DailyClose_11},
    {"i", 0x3A, "Reporte Diario por Fecha", Daily_Close_By_Date, "\x1c" "D", nullptr},
    {"j", 0x3B, "Reporte Diario por Z", Daily_Close_By_Z_Num, "\x1c" "D", nullptr},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", Daily_Close_By_Date, "\x1c" "T", nullptr},
    {"l", 0x3B, "Reporte Global por Z", Daily_Close_By_Z_Num, "\x1c" "T", nullptr},
    {"m", 0x3C, "Leer Cierre Z", Get_Daily_Report, nullptr, Resp_GetDailyReport_7},
    {"n", 0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_HistoryCapacity},
    {"o", 0x68, "DNFH Farmacias", DNFH_Pharmacy, nullptr, nullptr},
    {"p", 0x69, "DNFH Reparto", DNFH_Delivery, nullptr, nullptr},
    {"q", 0x47, "Abrir DNF en slip", nullptr, nullptr, nullptr},
    {"r", 0x62, "Carga de datos de cliente", Set_Customer_Data_4, nullptr, nullptr},
    {"s", 0x5F, "Carga de líneas de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"t", 0x5D, "Carga de lineas de Header / Trailer", Set_Header_Trailer, nullptr, nullptr},
    {"u", 0x5E, "Leer lineas de Header / Trailer", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"v", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"w", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"x", 0x63, "Cambio de Responsabilidad frente al IVA", Change_Iva_Resp, nullptr, nullptr},
    {"y", 0x65, "Carga Configuracion CF", Config_Cf_By_Block, nullptr, nullptr},
    {"z", 0x64, "Carga Configuracion CF Individual", Config_Cf_By_One_Ornu, nullptr, nullptr},
    {"A", 0x5A, "Carga Codigo de Barras", Set_Bar_Code, nullptr, nullptr},
    {"B", 0x66, "Leer Configuracion CF", nullptr, nullptr, Resp_GetConfigData},
    {"C", 0x67, "Leer Estado de la Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory_8},
    {"D", 0x70, "Inicio Reporte Informacion IVA", nullptr, nullptr, Resp_SendIva},
    {"E", 0x71, "Resto Reporte Informacion IVA", nullptr, nullptr, Resp_SendIva},
    {"F", 0x6A, "Datos de Voucher 1", Voucher1, nullptr, nullptr},
    {"G", 0x6B, "Datos de Voucher 2", Voucher2_9, nullptr, nullptr},
    {"H", 0x6C, "Imprimir Voucher", Print_Voucher, nullptr, nullptr},
    {"I", 0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"J", 0xB2, "Mensaje a Display", Display_Message, nullptr, nullptr},
    {"K", 0x50, "Avance de Papel RECEIPT", Paper_Advance, nullptr, nullptr},
    {"L", 0x51, "Avance de Papel JOURNAL", Paper_Advance, nullptr, nullptr},
    {"M", 0x52, "Avance de Papel REC/JOUR", Paper_Advance, nullptr, nullptr},
    {"N", 0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
    {"W", 0x7A, "Formateo de Memoria Fiscal", nullptr, nullptr, nullptr},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", Init_Eprom, nullptr, nullptr},
    {"Y", 0x73, "Leer datos Inicializacion", nullptr, nullptr, Resp_GetInitData},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu --------------------------------------------------------------------

// Line 1 of each page is a format (link, page, pages, model); the other lines
// are formats without arguments.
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
    " a - Subtotal                           * Documentos NO Fiscales Homologados\n",
    " b - Pago                                o - DNFH Farmacias\n",
    " c - Cierre Documento Fiscal             p - DNFH Reparto\n",
    "\n",
    "* Documentos NO Fiscales                * Documentos NO Fiscales en SLIP\n",
    " d - Abrir DNF                           q - Abrir DNF en Slip\n",
    " e - Impresión Texto NO Fiscal\n",
    " f - Cierre DNF\n",
    nullptr};

// The second page holds the configuration commands 'r' to 'B' and the additional, voucher and
// miscellaneous ones 'C' to 'N'. Its header line takes the same four arguments as page 1.
static const char* const Pagina2[] = {  // 20 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " r - Carga Datos de Cliente              C - Leer  Estado Memoria de Trabajo\n",
    " s - Carga Líneas de Fantasía            D - Inicio Reporte Información IVA\n",
    " t - Carga línea Header/Trailer          E - Resto  Reporte Información IVA\n",
    " u - Leer  línea Header/Trailer\n",
    " v - Cambio Fecha y Hora                * Impresión de Voucher\n",
    " w - Leer Fecha y Hora                   F - Datos de Voucher 1\n",
    " x - Cambio Responsab. frente al IVA     G - Datos de Voucher 2\n",
    " y - Carga Configur. General             H - Imprimir Voucher\n",
    " z - Carga Configur. Individual\n",
    " A - Carga Código de Barras             * Comandos Varios\n",
    " B - Leer  Configur. General             I - Apertura de Cajón\n",
    "                                         J - Mensaje a Display\n",
    "                                         K - Avance de Papel Receipt\n",
    "                                         L - Avance de Papel Journal\n",
    "                                         M - Avance de Papel Rec/Jour\n",
    "                                         N - Corte de Papel DNF\n",
    nullptr};

// Of the keys listed here, only 'W', 'X' and 'Y' have rows in CommandSet. '$', '#', '##', 'R',
// 'S', 'T' and '!' have none there.
static const char* const Pagina3[] = {  // 12 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                     * Comandos de Fábrica\n",
    " $ - Repite último comando               W - Formateo de Memoria Fiscal\n",
    " # - Set de comandos del impresor        X - Inicialización Memoria Fiscal\n",
    " ## - Detalle IVAs del último documento  ! - Baja Controlador Fiscal\n",
    " R - Programar Secuencia                 Y - Leer Datos Inicialización\n",
    " S - Fin/Ejecución Secuencia\n",
    "\n",
    "* Mantenimiento\n",
    " T - Enviar ACK\n",
    nullptr};

// Pages in display order, first to third.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
// Matches the three entries of Menu.
const unsigned int MAX_PAGES = 3;

}  // namespace OrnuV100
