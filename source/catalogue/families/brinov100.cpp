// BrinoV100: pharmacy and delivery homologated documents, paper advance and
// cut, the cash drawer and credit-card vouchers. Command set, forms, answer
// names and the three menu pages.
#include "catalogue/families.h"

namespace BrinoV100 {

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

// Prompts for command 4 (0x42), in frame order. The quantity and amount masks show the expected
// digits on each side of the point. In the last row, 'T' marks the amount as a total and any other
// answer as a taxable base.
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

// Prompts for command 5 (0x55), which acts on the item just sold. In the third row, 'M' asks for a
// surcharge and 'm' for a discount, so changing one letter flips the sign of the operation.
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

// Prompts for command 6 (0x6D). It has the same rows as Last_Item_Discount, with an IVA rate and
// an internal-tax coefficient added between them and a final operation type. A 'B' there means
// bonus or surcharge, and anything else means containers.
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

// Prompts for command 7 (0x54). The rows match Last_Item_Discount field for field, but this table
// is a separate array, so a change to one form does not carry over to the other.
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

// Prompts for command 8 (0x60). The rate comes first, ahead of the description, unlike the other
// amount forms, and the answers are framed in this order.
static const Formatos Perceptions[] = {
    {"Alícuota de IVA (XX.XX) : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command 9 (0x61) takes just the one amount. The terminating all-null row ends the form after it.
static const Formatos Charge_Non_Reg_Tax[] = {
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command a (0x43). Only 'P' in the first field prints the subtotal. The answer is
// read with the six names of Resp_Subtotal whether or not it prints.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command b (0x44). The third field chooses between a payment ('T') and a cancellation
// ('C'). The answer is named by Resp_TotalTender with a single field, change or balance due.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n"
      "'T' .... Pago\n"
      "'C' .... Cancelación : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command e (0x49). It has the same two-row shape as Print_Fiscal_Text: the text, then
// a display identifier.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by commands i and k, both opcode 0x3A. The two rows differ only in the last letter of
// their fifth field (D or T), so this one form serves both reports.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by commands j and l, both opcode 0x3B, in the same way Daily_Close_By_Date is shared by i
// and k. The range runs from the first Z number to the last.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command m (0x3C). The first field takes either a date or a Z number, and the second
// field says which it is. For example, entering 15 then 'Z' asks for cierre Z number 15.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n"
      "'T' .... Fecha\n"
      "'Z' .... Zeta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command o (0x80). The first row offers eight document letters, and case matters: 'R'
// and 'r', 'S' and 's', 'U' and 'u' open different documents.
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
    {"Estación de Impresión :\n"
      "'T' ..... Ticket/Factura\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command q (0x68) asks only for a copy count. DNFH_Delivery is an identical table kept as its own
// array for command r.
static const Formatos DNFH_Pharmacy[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command r (0x69). It matches DNFH_Pharmacy row for row.
static const Formatos DNFH_Delivery[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command s (0x62), five fields in frame order. It offers eight IVA responsibility
// letters and seven document-type qualifiers, with ' ' meaning an unspecified document. The
// address prompt states a 50-character width.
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

static const Formatos Set_Fantasy_Name[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

static const Formatos SetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {"Texto de línea (20 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command w (0x92) sends only the line number. The answer is a single field named by
// Resp_GetFantasyName.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command x (0x5E) takes the same 1-to-20 line numbering as Set_Header_Trailer.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command y (0x94) sends only the line number. The text comes back under Resp_GetRemitNumLine.
static const Formatos GetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command z (0x58) has empty prompts and names an action in the third column for each field. Apart
// from Config_Cf_By_One_Brino, every other form in this file leaves that column null.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// Prompts for command B (0x63). It offers five of the eight letters that Set_Customer_Data accepts
// (I, N, E, M, A).
static const Formatos Change_Iva_Resp[] = {
    {"Nueva Responsabilidad \n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command C (0x65) sets seven configuration fields in this order. Command F reads back ten names
// (Resp_GetConfigData_10), and the last three of those (frame, power-cut reprint, sound) have no
// prompt here.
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

// Command D (0x64) has a single row, with an empty prompt and an action in the third column in
// place of typed prompts.
static const Formatos Config_Cf_By_One_Brino[] = {
    {"", nullptr, FA_BrinoV100_ActionConfigIndiv},
    {nullptr, nullptr, nullptr}};

// Prompts for command E (0x5A). The first field picks one of four symbologies by digit. The last
// field either prints ('P') or programs ('G') the code.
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

// First of the three voucher commands, G (0x6A). It covers the customer, the card and the
// operation. The operation qualifier distinguishes purchase, purchase void, return and return
// void.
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

// Prompts for command H (0x6B): merchant, terminal, batch and authorization data. An entry type of
// '*' means manual and ' ' means swiped band. 'N' and 'F' choose online or offline.
static const Formatos Voucher2[] = {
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
    {"Vendedor : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command I (0x6C) asks only for the number of copies, 1 to 3.
static const Formatos Print_Voucher[] = {
    {"Cantidad de Copias (1 a 3) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by commands K, L and M. Those rows differ only in opcode (0x50, 0x51, 0x52), which picks
// receipt, journal or both, so the line count is the only prompt.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command V (0x78) takes the activity start date in the same AAMMDD layout as the sixth field of
// Init_Eprom.
static const Formatos ChangeIniDate[] = {
    {"Fecha Inicio de Actividades (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Command W (0x6E) takes the gross-income code. The prompt states 30 characters.
static const Formatos ChangeIngBrutos[] = {
    {"Códigos de ingresos brutos: (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Prompts for command X (0xB0), eight fields. Resp_GetInitData, used by command Y, names the same
// eight values in the same order, so the two arrays must change together.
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

static const char* const Resp_StatusRequest[] = {
    "Número de último documento B/C",
    "Estado auxiliar del controlador fiscal",
    "Número de último documento A",
    "Estado de documento",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    nullptr};

// Answer of command 2 (0x40): one field, the number of the document just opened.
static const char* const Resp_OpenDF[] = {
    "Número de documento fiscal recién emitido",
    nullptr};

// Six names for the answer to command a (0x43), in answer order. A count of items comes first,
// then five running amounts.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    "Monto acumulado de impuestos internos",
    nullptr};

// The single answer field of command b (0x44).
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// One name for the answer to command c (0x45). The answer to command p uses the same wording
// through its own array.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Shared by commands g and h, which send the same opcode 0x39 and differ in their fifth field.
// There are 20 names, and the sixth is a reserved slot that keeps the fields after it in position.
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
    nullptr};

// Sixteen names for command m (0x3C). The first two identify the Z close, and the rest follow the
// same totals order as Resp_DailyClose from its seventh name onward.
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
    nullptr};

// The two counts returned by command n (0x37): total Z-close records and records used.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Answer of command o (0x80). The text matches Resp_CloseDNFH but is kept as its own array.
static const char* const Resp_OpenDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

// Answer of command p (0x81). It is the same single name as Resp_OpenDNFH.
static const char* const Resp_CloseDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

// Answer of command w (0x92): one text field.
static const char* const Resp_GetFantasyName[] = {
    "Texto de Línea",
    nullptr};

// Answer of command x (0x5E): one text field.
static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

// Answer of command y (0x94): one text field.
static const char* const Resp_GetRemitNumLine[] = {
    "Texto de Línea",
    nullptr};

// Answer of command A (0x59): date first, then time.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Ten names read back by command F (0x66). The first seven follow the field order of
// Config_Cf_By_Block.
static const char* const Resp_GetConfigData_10[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Sonido",
    nullptr};

// Nineteen names for command O (0x67). They follow the totals order of Resp_DailyClose and end
// with the last remit number and the count of cancelled credit notes.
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

// Shared by commands P (0x70) and Q (0x71). The second name depends on the record number: records
// 1 to 4 carry a rate and record 5 a total. Names 4 to 6 apply only to records 1 and 3.
static const char* const Resp_SendIva[] = {
    "Número de registro",
    "Alicuota Iva (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de Iva/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de IVA No Insc. (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr};

// Answer of command Y (0x73), in the field order of Init_Eprom.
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
    {"1", 0x2A, "Status Fiscal", nullptr, nullptr, Resp_StatusRequest},
    {"2", 0x40, "Apertura de Documento Fiscal", Open_Df, nullptr, Resp_OpenDF},
    {"3", 0x41, "Impresión de Texto Fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Impresión de Item", Print_Line_Item, nullptr, nullptr},
    {"5", 0x55, "Operación sobre último Item", Last_Item_Discount, nullptr, nullptr},
    {"6", 0x6D, "Bonific/Recargo/Envases", Return_Recharge, nullptr, nullptr},
    {"7", 0x54, "Recargo o Descuento General", General_Discount, nullptr, nullptr},
    {"8", 0x60, "Percepciones", Perceptions, nullptr, nullptr},
    {"9", 0x61, "Carga IVA No Inscripto", Charge_Non_Reg_Tax, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal, nullptr, Resp_Subtotal},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", nullptr, nullptr, Resp_CloseDF},
    {"d", 0x48, "Apertura de Documento NO Fiscal", nullptr, nullptr, nullptr},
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
    {"p", 0x81, "Cierre Documento NO Fiscal Homologado", nullptr, nullptr, Resp_CloseDNFH},
    {"q", 0x68, "DNFH Farmacias", DNFH_Pharmacy, nullptr, nullptr},
    {"r", 0x69, "DNFH Reparto", DNFH_Delivery, nullptr, nullptr},
    {"s", 0x62, "Carga de datos de cliente", Set_Customer_Data, nullptr, nullptr},
    {"t", 0x5F, "Carga de líneas de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"u", 0x5D, "Carga de lineas de Header / Trailer", Set_Header_Trailer, nullptr, nullptr},
    {"v", 0x93, "Carga Información Líneas de Remito", SetRemitNumLine, nullptr, nullptr},
    {"w", 0x92, "Reporte Información Líneas de Fantasía", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"x", 0x5E, "Leer lineas de Header / Trailer", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"y", 0x94, "Reporte Información Líneas Número de Remito", GetRemitNumLine, nullptr, Resp_GetRemitNumLine},
    {"z", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"A", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"B", 0x63, "Cambio de Responsabilidad frente al IVA", Change_Iva_Resp, nullptr, nullptr},
    {"C", 0x65, "Carga Configuracion CF", Config_Cf_By_Block, nullptr, nullptr},
    {"D", 0x64, "Carga Configuracion CF Individual", Config_Cf_By_One_Brino, nullptr, nullptr},
    {"E", 0x5A, "Carga Codigo de Barras", Set_Bar_Code, nullptr, nullptr},
    {"F", 0x66, "Leer Configuracion CF", nullptr, nullptr, Resp_GetConfigData_10},
    {"G", 0x6A, "Datos de Voucher 1", Voucher1, nullptr, nullptr},
    {"H", 0x6B, "Datos de Voucher 2", Voucher2, nullptr, nullptr},
    {"I", 0x6C, "Imprimir Voucher", Print_Voucher, nullptr, nullptr},
    {"J", 0x7B, "Apertura de Cajon", nullptr, nullptr, nullptr},
    {"K", 0x50, "Avance de Papel RECEIPT", Paper_Advance, nullptr, nullptr},
    {"L", 0x51, "Avance de Papel JOURNAL", Paper_Advance, nullptr, nullptr},
    {"M", 0x52, "Avance de Papel REC/JOUR", Paper_Advance, nullptr, nullptr},
    {"N", 0x4B, "Corte de Papel DNF", nullptr, nullptr, nullptr},
    {"O", 0x67, "Leer Estado de la Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"P", 0x70, "Inicio Reporte Informacion IVA", nullptr, nullptr, Resp_SendIva},
    {"Q", 0x71, "Resto Reporte Informacion IVA", nullptr, nullptr, Resp_SendIva},
    {"U", 0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"V", 0x78, "Cambio fecha de inicio de activididades", ChangeIniDate, nullptr, nullptr},
    {"W", 0x6E, "Cambio código de Ingresos Brutos", ChangeIngBrutos, nullptr, nullptr},
    {"Z", 0x97, "Carga Líneas Texto de Recibo", nullptr, nullptr, nullptr},
    {"\\", 0x85, "Impresión de texto en DNFH", nullptr, nullptr, nullptr},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", Init_Eprom, nullptr, nullptr},
    {"Y", 0x73, "Leer datos Inicializacion", nullptr, nullptr, Resp_GetInitData},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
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
    " b - Pago                                o - Apertura DNFH\n",
    " c - Cierre Documento Fiscal             p - Cierre DNFH\n",
    "                                         q - DNFH Farmacias\n",
    "* Documentos NO Fiscales                 r - DNFH Reparto\n",
    " d - Abrir DNF                           \\ - Impresión de Texto en DNFH\n",
    " e - Impresión Texto NO Fiscal\n",
    " f - Cierre DNF\n",
    nullptr};

// Second menu page, 21 lines. It holds the configuration, voucher and miscellaneous keys. Every
// key shown here has a row in CommandSet with the same key string.
static const char* const Pagina2[] = {  // 21 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " s - Carga Datos de Cliente              O - Leer  Estado Memoria de Trabajo\n",
    " t - Carga Líneas de Fantasía            P - Inicio Reporte Información IVA\n",
    " u - Carga línea Header/Trailer          Q - Resto  Reporte Información IVA\n",
    " v - Carga Inform. Líneas Número Remito  U - Cancelación General\n",
    " w - Leer  Líneas de Fantasía\n",
    " x - Leer  línea Header/Trailer         * Impresión de Voucher\n",
    " y - Leer  Inform. Líneas Número Remito  G - Datos de Voucher 1\n",
    " z - Cambio Fecha y Hora                 H - Datos de Voucher 2\n",
    " A - Leer Fecha y Hora                   I - Imprimir Voucher\n",
    " B - Cambio Responsab. frente al IVA\n",
    " C - Carga Configur. General            * Comandos Varios\n",
    " D - Carga Configur. Individual          J - Apertura de Cajón\n",
    " E - Carga Código de Barras              K - Avance de Papel Receipt\n",
    " F - Leer  Configur. General             L - Avance de Papel Journal\n",
    " V - Cambio fecha inicio actividades     M - Avance de Papel Rec/Jour\n",
    " W - Cambio código de Ing. Brutos        N - Corte de Papel DNF\n",
    " Z - Carga Líneas Texto Recibo\n",
    nullptr};

// Third page, 13 lines. The keys $, #, ##, R, S and T appear here but have no row in CommandSet.
static const char* const Pagina3[] = {  // 13 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                     * Comandos de Fábrica\n",
    " + - Versión del Controlador             X - Inicialización Memoria Fiscal\n",
    " $ - Repite último comando               ! - Baja Controlador Fiscal\n",
    " # - Set de comandos del impresor        Y - Leer Datos Inicialización\n",
    " ## - Detalle IVAs del último documento\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    "\n",
    "* Mantenimiento\n",
    " T - Enviar ACK\n",
    nullptr};

// Pages in display order. Each page's first line takes the link name, padded or cut to 15
// characters, then page n of MAX_PAGES and the model. For example, a 20-character link name shows
// only its first 15.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
// Menu has no end marker, so this count is what bounds it. Adding a page means updating both Menu
// and this value.
const unsigned int MAX_PAGES = 3;

}  // namespace BrinoV100
