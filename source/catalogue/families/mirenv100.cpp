// MirenV100: the cop printers. The TorvaV100 protocol with its keys
// rearranged from 'p' on, paper advance, cash drawer and card vouchers, and
// an individual configuration of its own. Command set, forms, answer names
// and menu.
#include "catalogue/families.h"

namespace MirenV100 {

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

// A separate copy of GaviV100's form of the same name, since each is static to its file; changing
// one leaves the other as it is.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight fields, the first five as in GaviV100's item form. The internal-tax prompt offers four
// forms told apart by their first character: a bare 0.nnnnnnnn, a leading '+', a '$' or a '%'. The
// last field takes 'T' for a total amount and any other character for a taxable base.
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

// Key 5 sends opcode 0x55, which in GaviV100 prints on stamped paper, so opcodes of one family
// cannot be read with another family's table. In the qualifier, 'M' is a surcharge and 'm' a
// discount.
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

// Key 6 (0x6D): eight fields, adding a VAT rate and an internal-tax coefficient to the discount
// fields. In the last field only 'B' means bonus or surcharge; any other character means
// containers.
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

// Key 7 (0x54) has exactly the fields of Last_Item_Discount, kept as a second array so that each
// form can change on its own.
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

// Key 8 (0x60): the rate comes first, ahead of the description, unlike the discount forms, which
// open with the description.
static const Formatos Perceptions[] = {
    {"Alícuota de IVA (XX.XX) : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key 9 (0x61) takes only an amount.
static const Formatos Charge_Non_Reg_Tax[] = {
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Three fields, one more than GaviV100's: a description sits between the print qualifier and the
// display identifier. Resp_Subtotal names six answer fields, against GaviV100's three.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Five fields. The qualifier stays third, 'T' for a payment and 'C' for a cancellation, and a
// further description of the means of payment follows the display identifier.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX): ", nullptr, nullptr},
    {"Calificador de Pago :\n"
      "'T' .... Pago\n"
      "'C' .... Cancelación : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Descripción adicional del medio de pago : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Unlike GaviV100, whose key c sends no fields, the close here asks for the number of copies.
static const Formatos Close_Df[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same two fields as the fiscal text form, with the text again going through FA_ActionText.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key f closes the non-fiscal document with a copy count, while key d still opens it with no
// fields.
static const Formatos Close_DNF[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by keys i and k (0x3A), told apart by the "\x1c" "D" or "\x1c" "T" suffix; each date is
// six digits, AAMMDD.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Shared by keys j and l (0x3B) in the same way.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key m: the first field holds a date or a Z number, and the second, 'T' or 'Z', says which.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n"
      "'T' .... Fecha\n"
      "'Z' .... Zeta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key o (0x80) opens the document that keys p and q write on and key r closes. The first field
// picks the kind by letter and the second the station, 'T' or 'S'.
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
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Four fields; here the station comes last, after the display identifier, whereas Open_DNFH asks
// for it second.
static const Formatos Print_Info_DNFH[] = {
    {"Identificación del campo : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Estación de Impresión :\n"
      "'T' ..... Ticket\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One choice: '1' for the customer's signature, '2' for the business's, '3' for both.
static const Formatos Print_Sign_DNFH[] = {
    {"Firma a imprimir ...\n"
      "'1' .... Firma del cliente\n"
      "'2' .... Firma del comercio\n"
      "'3' .... Ambas firmas : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key r takes only a copy count; its answer name, in Resp_CloseDNFH, reads the same as the one key
// o gets back.
static const Formatos Close_DNFH[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key s (0x62): five fields. In the document qualifier a single space is one of the listed values,
// meaning the document is unspecified. The address allows 50 characters.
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
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

static const Formatos SetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {"Texto de línea (20 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key w (0x5A): four fields. The last qualifier is 'P' to print the code or 'G' to program it; the
// third is 'N' to print the digits, and any other character leaves them out.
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

// Key x (0x65): seven fields. Copies here run from 1 to 3, while Set_Config_Full takes '0' to '4'.
// Key D (0x66) reads the configuration back and names its fields with Resp_GetConfigData.
static const Formatos Config_Cf_By_Block[] = {
    {"Límite Tique Factura a Cosumidor Final (XXXXXX.XX) : ", nullptr, nullptr},
    {"Limite de Ticket Factura Otros (XXXXXX.XX) : ", nullptr, nullptr},
    {"Porcentaje IVA No Inscripto (XX.XX) : ", nullptr, nullptr},
    {"Copias de Factura (1~3) : ", nullptr, nullptr},
    {"Leyenda CAMBIO $0.00 :\n"
      "'P' .... Imprime\n"
      "Otros .. No Imprime : ",
     nullptr, nullptr},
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

// Key y (0x95): seventeen fields. The first two are qualifiers, for report printing and for
// loading defaults into absent parameters, and have no answer name. Fields 3 to 17 are the
// settings that Resp_GetConfigData names as answer fields 1 to 15 when key E (0x96) reads them
// back, so field n here matches answer n minus 2.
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
    {"Descripción del Medio de Pago para Saldo: \n"
      "(80 caracteres) : ",
     nullptr, nullptr},
    {"Sonido:\n"
      "'P' .... Habilita\n"
      "Otros .. NO Habilita : ",
     nullptr, nullptr},
    {"Alto de la hoja:\n"
      "'M' .... Reducido\n"
      "'A' .... A4\n"
      "'O' .... Oficio : ",
     nullptr, nullptr},
    {"Ancho de la hoja:\n"
      "'M' .... Reducido\n"
      "'N' .... Normal : ",
     nullptr, nullptr},
    {"Estación de impresión del reporte X/Z:\n"
      "'T' .... Ticket\n"
      "'S' .... Slip : ",
     nullptr, nullptr},
    {"Modo de impresión:\n"
      "'M' .... Ticket + Tractor\n"
      "'A' .... Tractor : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key z (0x64): the only row has an empty prompt and hands the whole form to
// FA_MirenV100_ActionConfigIndiv, so that action, not this table, sets which fields are sent.
static const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_MirenV100_ActionConfigIndiv},
    {nullptr, nullptr, nullptr}};

// Key A (0x92): one field, line '1' or '2'.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key B (0x5E) uses the same 1 to 20 numbering as Set_Header_Trailer.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key C (0x94): line '1' or '2', as set by key v.
static const Formatos GetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key F (0x58): both prompts are empty. FA_ActionFecha fills the first field and FA_ActionHora the
// second, the order in which Resp_GetDateTime names them for key G.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// Key H (0x63): five letters, the same set as Init_Eprom's last field and fewer than
// Set_Customer_Data's eight, which add 'B', 'C' and 'T'.
static const Formatos Change_Iva_Resp[] = {
    {"Nueva Responsabilidad \n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key I (0x97): one line of up to 106 characters.
static const Formatos Set_Receipt_Info[] = {
    {"Texto de línea (hasta 106 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key K (0x70) takes this choice of source; key L (0x71) has no form. The menu calls K the start
// of the VAT report and L the rest, so K goes first. Resp_SendIva names the answers of both.
static const Formatos Send_First_Iva[] = {
    {"Información de IVA de ...\n"
      "'F' .... Último documento fiscal\n"
      "'N' .... Última nota de crédito\n"
      "'Z' .... Último cierre Z : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key O (0x6A) is the first of three voucher commands: O and P take the data and Q (0x6C) prints,
// the order in which the menu lists them. The expiry date is four digits, AAMM.
static const Formatos Set_Voucher1[] = {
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

// Key P (0x6B): ten fields. The input type is '*' for manual entry or a space for the band, and
// the operation is 'N' for online or 'F' for offline.
static const Formatos Set_Voucher2[] = {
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

// Key Q takes copies 1 to 3 and the station, 'T' or 'S'.
static const Formatos Print_Voucher[] = {
    {"Cantidad de Copias (1 a 3) : ", nullptr, nullptr},
    {"Estación de Impresión :\n"
      "'T' ..... Ticket\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key W (0xB0): eight fields that key X (0x73) reads back in the same order, named by
// Resp_GetInitData. The third prompt, 'MBM y Nro.de Serie', comes back named 'Código de registro'.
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

// Shared by keys {, } and | (0x50 to 0x52). The count runs from 1 to 99, and only the opcode says
// which station advances.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar (1 a 99) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key [ (0x78): one AAMMDD date, the same item Init_Eprom sets as its sixth field.
static const Formatos Change_Ini_Date[] = {
    {"Fecha de inicio de actividades (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key @ (0x6E): up to 30 characters, the item Init_Eprom asks for as its seventh field.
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

// Key 2's answer is one number, whereas GaviV100's open has no named answer.
static const char* const Resp_OpenDF[] = {
    "Número de documento fiscal recién emitido",
    nullptr};

// Key a's six answer names; the first three match GaviV100's Resp_Subtotal_3.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    "Monto acumulado de impuestos internos",
    nullptr};

// Key b: one field for the change given or the amount still owed.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Key c: one number, as for the open.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Shared by keys g and h (0x39). Twenty-six names; 'Reservado' holds the sixth place so that every
// later name stays aligned with its answer field, and removing it would shift all twenty names
// after it by one.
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
    "Número de NC Emitidas",
    "Número de NC Canceladas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    nullptr};

// Key m: seventeen names. The first two identify the Z close, and the rest are its totals and last
// numbers.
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

// Key n: the total count and the used count of Z-close records.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Key o's answer; Resp_CloseDNFH, for key r, carries the same text in its own array.
static const char* const Resp_OpenDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

static const char* const Resp_CloseDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

// Keys A, B and C each read one line, so each of these three lists holds a single name.
static const char* const Resp_GetFantasyName[] = {
    "Texto de Línea",
    nullptr};

static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

static const char* const Resp_GetRemitNumLine[] = {
    "Texto de Línea",
    nullptr};

// Shared by keys D and E. Names 1 to 15 follow Set_Config_Full's fields 3 to 17; the last two, the
// overflow and open-cover checks, have no field in either configuration form.
static const char* const Resp_GetConfigData[] = {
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
    "Chequeo de desborde en el documento",
    "Chequeo de tapa abierta",
    nullptr};

// Key G: 'Fecha' then 'Hora', the order in which key F fills them.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Key J: twenty-three names. The credit-note counts come as 'canceladas' then 'Emitidas' here, the
// reverse of their order in Resp_DailyClose, so names cannot be moved between the two lists by
// position.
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
    "Número de NC Emitidas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    nullptr};

// Shared by keys K and L. The second field is a rate for registers 1 to 4 and a total for register
// 5, and the last three fields apply to registers 1 and 3.
static const char* const Resp_SendIva[] = {
    "Número de registro",
    "Alicuota Iva (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de Iva/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de IVA No Insc. (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr};

// Key N (0x99) sends no fields and gets back one number.
static const char* const Resp_Copy[] = {
    "Número de copia del documento",
    nullptr};

// Key X's answer, in the order Init_Eprom writes the fields.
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
    {"7", 0x54, "Recargo ó Descuento General", General_Discount, nullptr, nullptr},
    {"8", 0x60, "Percepciones", Perceptions, nullptr, nullptr},
    {"9", 0x61, "Carga IVA No Inscripto", Charge_Non_Reg_Tax, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal, nullptr, Resp_Subtotal},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", Close_Df, nullptr, Resp_CloseDF},
    {"d", 0x48, "Apertura de Documento NO Fiscal", nullptr, nullptr, nullptr},
    {"e", 0x49, "Impresión Texto NO Fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", Close_DNF, nullptr, nullptr},
    {"g", 0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_DailyClose},
    {"h", 0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_DailyClose},
    {"i", 0x3A, "Reporte Diario por Fecha", Daily_Close_By_Date, "\x1c" "D", nullptr},
    {"j", 0x3B, "Reporte Diario por Z", Daily_Close_By_Z_Num, "\x1c" "D", nullptr},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", Daily_Close_By_Date, "\x1c" "T", nullptr},
    {"l", 0x3B, "Reporte Global por Z", Daily_Close_By_Z_Num, "\x1c" "T", nullptr},
    {"m", 0x3C, "Leer Cierre Z", Get_Daily_Report, nullptr, Resp_GetDailyReport},
    {"n", 0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_HistoryCapacity},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", Open_DNFH, nullptr, Resp_OpenDNFH},
    {"p", 0x85, "Impresión de texto en DNFH", Print_Info_DNFH, nullptr, nullptr},
    {"q", 0x86, "Impresión de firma en DNFH", Print_Sign_DNFH, nullptr, nullptr},
    {"r", 0x81, "Cierre Documento NO Fiscal Homologado", Close_DNFH, nullptr, Resp_CloseDNFH},
    {"s", 0x62, "Carga de datos del cliente", Set_Customer_Data, nullptr, nullptr},
    {"t", 0x5F, "Programar Línea Nombre de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"u", 0x5D, "Programar Línea de Encabezado ó Cierre ", Set_Header_Trailer, nullptr, nullptr},
    {"v", 0x93, "Carga Información Líneas de Remito", SetRemitNumLine, nullptr, nullptr},
    {"w", 0x5A, "Generar Código de Barras", Set_Bar_Code, nullptr, nullptr},
    {"x", 0x65, "Config. de Controlador Fiscal por Bloque", Config_Cf_By_Block, nullptr, nullptr},
    {"y", 0x95, "Carga Configuración General Completa", Set_Config_Full, nullptr, nullptr},
    {"z", 0x64, "Configuración Individual", Config_Cf_By_One, nullptr, nullptr},
    {"A", 0x92, "Reporte Información Líneas de Fantasía", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"B", 0x5E, "Leer Línea de Encabezado ó Cierre", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"C", 0x94, "Reporte Información Líneas Número de Remito", GetRemitNumLine, nullptr, Resp_GetRemitNumLine},
    {"D", 0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, Resp_GetConfigData},
    {"E", 0x96, "Reporte Configuración General Completa", nullptr, nullptr, Resp_GetConfigData},
    {"F", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"G", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"H", 0x63, "Cambio Responsabilidad IVA", Change_Iva_Resp, nullptr, nullptr},
    {"I", 0x97, "Carga Líneas de Recibo", Set_Receipt_Info, nullptr, nullptr},
    {"J", 0x67, "Leer Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"K", 0x70, "Comenzar Envío de Información de IVA", Send_First_Iva, nullptr, Resp_SendIva},
    {"L", 0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, Resp_SendIva},
    {"M", 0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"N", 0x99, "Copia de Documento", nullptr, nullptr, Resp_Copy},
    {"O", 0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", Set_Voucher1, nullptr, nullptr},
    {"P", 0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", Set_Voucher2, nullptr, nullptr},
    {"Q", 0x6C, "Imprimir Voucher", Print_Voucher, nullptr, nullptr},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"W", 0xB0, "Inicialización", Init_Eprom, nullptr, nullptr},
    {"X", 0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_GetInitData},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", Paper_Advance, nullptr, nullptr},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", Paper_Advance, nullptr, nullptr},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", Paper_Advance, nullptr, nullptr},
    {"=", 0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"[", 0x78, "Cambio fecha de inicio de activididades", Change_Ini_Date, nullptr, nullptr},
    {"@", 0x6E, "Cambio código de Ingresos Brutos", ChangeIngBrutos, nullptr, nullptr},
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
    " a - Subtotal                           * Documentos NO Fiscales Homologados\n",
    " b - Pago                                o - Apertura DNFH\n",
    " c - Cierre Documento Fiscal             p - Impresión de Texto en DNFH\n",
    "                                         q - Impresión de Firma en DNFH\n",
    "* Documentos NO Fiscales                 r - Cierre DNFH\n",
    " d - Abrir DNF / SLIP\n",
    " e - Impresión Texto NO Fiscal\n",
    " f - Cierre DNF\n",
    nullptr};

static const char* const Pagina2[] = {  // 20 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " s - Carga Datos de Cliente              I - Carga Líneas Texto Recibo\n",
    " t - Carga Inform. Líneas de Fantasía    J - Leer  Estado Memoria de Trabajo\n",
    " u - Carga línea Header/Trailer          K - Inicio Reporte Información IVA\n",
    " v - Carga Inform. Líneas Número Remito  L - Resto  Reporte Información IVA\n",
    " w - Carga Código de Barras              M - Cancelación General\n",
    " x - Carga Configur. General Original    N - Copia de Documentos\n",
    " y - Carga Configur. General Completa    { - Avance de Papel Ticket\n",
    " z - Carga Configur. Individual          } - Avance de Papel Auditoría\n",
    " A - Leer  Inform. Líneas de Fantasía    | - Avance de Papel Ticket y Auditoría\n",
    " B - Leer  línea Header/Trailer          = - Apertura de Cajón\n",
    " C - Leer  Inform. Líneas Número Remito  [ - Cambio fecha inicio actividades\n",
    " D - Leer  Configur. General Original    @ - Cambio código de Ing. Brutos\n",
    " E - Leer  Configur. General Completa\n",
    " F - Cambio Fecha y Hora\n",
    " G - Leer Fecha y Hora\n",
    " H - Cambio Responsab. frente al IVA\n",
    nullptr};

// The last page. It shows '/', '##' and 'U', which menu_common.h marks as only for models that
// handle them. '$', '#', 'R', 'S', 'T' and '!' have no CommandSet row, since they are the bench's
// internal commands. 'V' sends 0xA1 with no form and no named answer.
static const char* const Pagina3[] = {  // 21 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                      O - Datos de Voucher 1\n",
    " / - Cambio de Velocidad                 P - Datos de Voucher 2\n",
    " + - Versión del Controlador             Q - Imprimir Voucher\n",
    " $ - Repite último comando\n",
    " # - Set de comandos del impresor\n",
    " ## - Detalle de IVAs último documento\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    "\n",
    "* Mantenimiento\n",
    " T - Enviar ACK\n",
    " U - Protocolo Nuevo\n",
    " V - STATPRN\n",
    "\n",
    "* Comandos de Fábrica\n",
    " W - Inicialización Memoria Fiscal\n",
    " ! - Baja Controlador Fiscal\n",
    " X - Leer Datos Inicialización\n",
    nullptr};

// Three pages in paging order; MAX_PAGES must equal this count, so adding a page changes both.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;

}  // namespace MirenV100
