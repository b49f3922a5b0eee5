// SadoxV100: the hob printers. The TorvaV100 protocol grown with user lines
// by zone, Ethernet and mail settings, audit and document block download,
// erasable Z marks and the internal log (two-character keys). Command set,
// forms, answer names and the five menu pages.
#include "catalogue/families.h"

namespace SadoxV100 {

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

// Form for key 3 only. The text row carries FA_ActionText in its third slot instead of nullptr, so
// that field is not just a typed answer. The display identifier follows it as the second frame
// field.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight fields, all plain prompts, asked and framed in this order for key 4. The last one reads
// 'T' as Total and any other character as Base Imponible. So 'T' with amount 121.00 sends a total,
// while 'X' with the same amount sends a taxable base.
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

// Five fields for key 5, identical in order and wording to General_Discount. They stay separate
// arrays, so editing one form never changes the other command.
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

// Form for key 6, with eight fields. It differs from Last_Item_Discount by adding a VAT rate
// third, the internal-tax coefficient fifth and the operation type last. For that last field, 'B'
// picks Bonificación/Recargo and any other character picks Envases.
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

// Form for key 7. It has the same five rows as Last_Item_Discount, so the qualifier 'M' means
// surcharge and 'm' means discount here as well.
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

// Key 8 asks for the rate before the description, unlike the item forms, which start with the
// description. Field order in this array is the frame order, so it must not be sorted to match
// them.
static const Formatos Perceptions[] = {
    {"Alícuota de IVA (XX.XX) : ", nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// A single amount field is the whole frame for key 9.
static const Formatos Charge_Non_Reg_Tax[] = {
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The print qualifier comes first. 'P' prints the subtotal and anything else does not. The answer
// to key a is named by Resp_Subtotal.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key b. 'T' pays and 'C' cancels. The fifth field is an extra payment-method
// description.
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

// Form for key c. 'M' in the second field asks the printer to mail the document; any other
// character does not. Close_DNF and Close_DNFH repeat these two rows as separate arrays.
static const Formatos Close_Df[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {"Envío del documento por mail :\n"
      "'M' .... Envía por mail\n"
      "Otros .. No envía : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same shape as Print_Fiscal_Text, and also with FA_ActionText on the text row, but used by key e
// inside a non-fiscal document.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, FA_ActionText},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Closing form for key f. Its rows are identical to Close_Df's.
static const Formatos Close_DNF[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {"Envío del documento por mail :\n"
      "'M' .... Envía por mail\n"
      "Otros .. No envía : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form shared by keys i and k. They send the same two YYMMDD dates and differ only in the fixed
// trailing field that CommandSet appends: 'D' for i and 'T' for k.
static const Formatos Daily_Close_By_Date[] = {
    {"Fecha Inicial (AAMMDD): ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form shared by keys j and l, which differ the same way as i and k. For example, start 10 and end
// 12 asks for the range of Z closes 10 through 12.
static const Formatos Daily_Close_By_Z_Num[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The first field holds either a date or a Z number, and the second says which one it is. For
// example, "240115" goes with 'T' and "37" goes with 'Z'. Key m names the answer with
// Resp_GetDailyReport.
static const Formatos Get_Daily_Report[] = {
    {"Fecha (AAMMDD) o Nro. de Z : ", nullptr, nullptr},
    {"Calificador :\n"
      "'T' .... Fecha\n"
      "'Z' .... Zeta : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key o, with three fields. The document type is one of eight letters, and case matters:
// 'R' and 'r' are different documents. The station and the DNFH number follow it.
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

static const Formatos Print_Info_DNFH[] = {
    {"Identificación del campo : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Estación de Impresión :\n"
      "'T' ..... Ticket\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The single field for key & chooses the customer signature, the merchant signature or both, as
// '1', '2' or '3'.
static const Formatos Print_Sign_DNFH[] = {
    {"Firma a imprimir ...\n"
      "'1' .... Firma del cliente\n"
      "'2' .... Firma del comercio\n"
      "'3' .... Ambas firmas : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Closing form for key (. Its rows are identical to Close_Df's. The answer is named by
// Resp_CloseDNFH.
static const Formatos Close_DNFH[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {"Envío del documento por mail :\n"
      "'M' .... Envía por mail\n"
      "Otros .. No envía : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key w. The type is '1' to '4'. The last field is 'P' to print or 'G' to program the
// code.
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

// Seven-field form for key x. Its limits use six integer digits, while Set_Config_Full allows nine
// for the similar limits.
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

// Seventeen fields for key y. The first two are only qualifiers: print a report, and load defaults
// for missing parameters. The other fifteen, from the consumer limit through the print mode,
// follow the first fifteen names in Resp_GetConfigData in the same order.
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

// Key z has one row with an empty prompt. The whole field is left to
// FA_SadoxV100_ActionConfigIndiv, which is specific to this family.
static const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_SadoxV100_ActionConfigIndiv},
    {nullptr, nullptr, nullptr}};

// Two rows with empty prompts, handled by FA_ActionFecha and then FA_ActionHora. The date field
// therefore comes before the time field in the frame for key F.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Receipt_Info[] = {
    {"Texto de línea (hasta 106 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Starts the VAT report for key K. 'F', 'N' or 'Z' picks the last fiscal document, the last credit
// note or the last Z close. Key L continues the report with no form, and both keys name their
// answers with Resp_SendIva.
static const Formatos Send_First_Iva[] = {
    {"Información de IVA de ...\n"
      "'F' .... Último documento fiscal\n"
      "'N' .... Última nota de crédito\n"
      "'Z' .... Último cierre Z : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key O, with four fields. The copies field takes 1 to 3, and the two signature options
// each print only on 'P'.
static const Formatos Set_Voucher_Options[] = {
    {"Cantidad de copias del voucher (1 a 3) : ", nullptr, nullptr},
    {"Estación de Impresión :\n"
      "'T' ..... Ticket\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {"Impresión de la firma del cliente :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Impresión de la aclaración de la firma :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Eight fields for key W. Their order matches the names in Resp_GetInitData, which key X uses,
// though the printer answers with "Código de registro" where this form asks for the model and
// serial number.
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

// One form shared by keys {, } and |. They differ only in command byte, and each asks for a count
// from 1 to 99.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar (1 a 99) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

// Key a1 sends only the line number. Its answer is the single "Texto de Línea" name.
static const Formatos Get_Header_Trailer[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_Fantasy_Name[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea : ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr}};

// Key a3 asks for a line number from '1' to '2'. The prompt wording differs from
// Set_Fantasy_Name's, but it is the same field.
static const Formatos Get_Fantasy_Name[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

static const Formatos Set_User_Lines[] = {
    {"Zona de impresión ... \n"
      "'1' .... Encabezado\n"
      "'2' .... Pie\n"
      "'3' .... Después del total : ",
     nullptr, nullptr},
    {"Número de línea (1 a 10) : ", nullptr, nullptr},
    {"Texto : ", nullptr, FA_ActionProgText},
    {"Documentos en que se imprime ... \n"
      "'T' .... Todos\n"
      "'F' .... Documentos fiscales\n"
      "'N' .... Documentos no fiscales : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same as Set_User_Lines without the text row. A read for key a5 therefore names the line by zone,
// number and document class.
static const Formatos Get_User_Lines[] = {
    {"Zona de impresión ... \n"
      "'1' .... Encabezado\n"
      "'2' .... Pie\n"
      "'3' .... Después del total : ",
     nullptr, nullptr},
    {"Número de línea (1 a 10) : ", nullptr, nullptr},
    {"Documentos en que se imprime ... \n"
      "'T' .... Todos\n"
      "'F' .... Documentos fiscales\n"
      "'N' .... Documentos no fiscales : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key a6. Each address is typed in dotted nnn.nnn.nnn.nnn form. The order IP, mask,
// gateway matches Resp_GetEthernet.
static const Formatos Set_Ethernet[] = {
    {"Dirección IP (nnn.nnn.nnn.nnn) : ", nullptr, nullptr},
    {"Máscara de subred (nnn.nnn.nnn.nnn) : ", nullptr, nullptr},
    {"Puerta de enlace (nnn.nnn.nnn.nnn) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key a8 asks for three fields in the same order that Resp_GetMailServer names them for key a9.
static const Formatos Set_Mail_Server[] = {
    {"Dirección IP del servidor de mail : ", nullptr, nullptr},
    {"Puerto del servidor de mail : ", nullptr, nullptr},
    {"Dirección de mail del remitente : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key aa. It accepts only four document types ('A', 'B', 'R', 'S'), then the document
// number and the recipient address.
static const Formatos Send_Doc_Mail[] = {
    {"Tipo de documento ... \n"
      "'A' .... Factura A\n"
      "'B' .... Factura B/C\n"
      "'R' .... Nota de crédito A\n"
      "'S' .... Nota de crédito B/C : ",
     nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Dirección de mail del destinatario : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key ab, with five fields. Responsibility takes one of eight letters. The document-kind
// field accepts a space, for "not specified", as a valid answer besides 'C' and '0' to '4'.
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

// Form for key ac. It takes line '1' or '2' and a text of 20 characters.
static const Formatos SetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {"Texto de línea (20 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key ad sends only the line number. The answer is named by Resp_GetRemitNumLine.
static const Formatos GetRemitNumLine[] = {
    {"Número de línea ( '1' - '2' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key b0 takes one YYMMDD date.
static const Formatos Change_Ini_Date[] = {
    {"Fecha de inicio de actividades (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key b1 takes one gross-income code of up to 30 characters.
static const Formatos ChangeIngBrutos[] = {
    {"Códigos de ingresos brutos: (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key b2. It has the same five letters as the last field of Init_Eprom, without 'B', 'C'
// or 'T' from Set_Customer_Data.
static const Formatos Change_Iva_Resp[] = {
    {"Nueva Responsabilidad \n"
      "'I' ... Responsable Inscripto\n"
      "'N' ... Responsable No Inscripto\n"
      "'E' ... Exento\n"
      "'M' ... Reponsable Monotributo\n"
      "'A' ... No Responsable : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Five fields for key b5. The range type decides whether start and end are read as YYMMDD dates or
// Z numbers. For example, 'Z' with 5 and 9 covers Z closes 5 to 9. Key b6 has no form, so range
// and format are asked only here.
static const Formatos Get_First_Audit_Block[] = {
    {"Tipo de rango ... \n"
      "'F' .... Por fechas\n"
      "'Z' .... Por número de Z : ",
     nullptr, nullptr},
    {"Inicio del rango (AAMMDD o Nro. de Z) : ", nullptr, nullptr},
    {"Fin del rango (AAMMDD o Nro. de Z) : ", nullptr, nullptr},
    {"Formato de la información ... \n"
      "'C' .... Comprimida\n"
      "'N' .... No comprimida : ",
     nullptr, nullptr},
    {"Contenido ... \n"
      "'A' .... Auditoría completa\n"
      "'R' .... Sólo resumen : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form for key b7. Unlike Send_Doc_Mail, it adds 'r' for remito. It then asks for the number
// range, the format, and whether the original or the duplicate copy is wanted. Key b8 has no form
// of its own.
static const Formatos Get_First_Doc_Block[] = {
    {"Tipo de documento ... \n"
      "'A' .... Factura A\n"
      "'B' .... Factura B/C\n"
      "'R' .... Nota de crédito A\n"
      "'S' .... Nota de crédito B/C\n"
      "'r' .... Remito : ",
     nullptr, nullptr},
    {"Número de documento inicial : ", nullptr, nullptr},
    {"Número de documento final : ", nullptr, nullptr},
    {"Formato de la información ... \n"
      "'C' .... Comprimida\n"
      "'N' .... No comprimida : ",
     nullptr, nullptr},
    {"Ejemplar ... \n"
      "'O' .... Original\n"
      "'D' .... Duplicado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Key b9 takes one Z number. Key ba reads the result back through Resp_ErasableZ.
static const Formatos Mark_Erasable_Z[] = {
    {"Número de la última Z a marcar como borrable : ", nullptr, nullptr},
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

// Key 2 has one answer field. The "recién emitido" wording is shared with Resp_CloseDF.
static const char* const Resp_OpenDF[] = {
    "Número de documento fiscal recién emitido",
    nullptr};

// Six answer fields for key a, named in answer order.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de IVA No Inscripto",
    "Monto acumulado de impuestos internos",
    nullptr};

// Key b has one answer field, holding either change or the amount still owed.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Key c has one answer field, the number of the document just issued.
static const char* const Resp_CloseDF[] = {
    "Número del documento fiscal recién emitido",
    nullptr};

// Names shared by keys g and h, which send the same command byte with the fixed field 'Z' or 'X'.
// Both answers are read with these 26 names, including a "Reservado" field at position 6.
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

// Answer of key m. The first two names are the date and number of the reported Z. The 15 names
// after them repeat Resp_DailyClose from "último Documento B/C" through "último remito", in the
// same order.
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

// Key n answers with the total number of Z records and how many are used. For example, 2000 and
// 150 would leave 1850 free.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Key o has one answer name.
static const char* const Resp_OpenDNFH[] = {
    "Número del DNFH recién emitido",
    nullptr};

// Key ( answers with three fields: the number, the count of numbered sheets and the expiry date of
// the CAI.
static const char* const Resp_CloseDNFH[] = {
    "Número del DNFH recién emitido",
    "Cantidad de hojas numeradas",
    "Fecha de vencimiento del CAI",
    nullptr};

// Shared by keys D and E. Each answer field takes the name at its position, so inserting a name
// moves every later one. The last six, from overflow checking to automatic audit erasure, have no
// field in Set_Config_Full.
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
    "Chequeo de desbordes en el documento",
    "Chequeo de tapa abierta",
    "Impresión ID de copias",
    "Usar color alternativo de impresión",
    "Color alternativo de impresión",
    "Borrado automático auditoría",
    nullptr};

// Key G answers with two fields, the date first.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// Answer names for key J, kept apart from Resp_DailyClose because names are matched by position
// and the two orders differ. For example, here the cancelled credit notes come before the issued
// ones.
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

// Key K and each following L read one record with these six names. Record 5 carries a total where
// records 1 to 4 carry a rate, and the last three names apply only to records 1 and 3.
static const char* const Resp_SendIva[] = {
    "Número de registro",
    "Alicuota Iva (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de Iva/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de IVA No Insc. (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr};

// Key N has one answer field, the copy number.
static const char* const Resp_Copy[] = {
    "Número de copia del documento",
    nullptr};

// Key P answers with code, text, command and the number of the field that caused the error, in
// that order.
static const char* const Resp_LastError[] = {
    "Código de error",
    "Descripción del error",
    "Comando que produjo el error",
    "Número de campo con error",
    nullptr};

// Answer of key X. The eight names follow the field order of Init_Eprom.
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

// Key ? answers with the document, the first and last numbers of its range, and the CAI code.
static const char* const Resp_CAILastDocA[] = {
    "Documento",
    "Número inicial",
    "Número final",
    "Código CAI",
    nullptr};

// One-field answer for key a1. The next three arrays hold the same single name but stay separate
// per command.
static const char* const Resp_GetHeaderTrailer[] = {
    "Texto de Línea",
    nullptr};

// Answer name for key a3.
static const char* const Resp_GetFantasyName[] = {
    "Texto de Línea",
    nullptr};

// Answer name for key a5.
static const char* const Resp_GetUserLines[] = {
    "Texto de Línea",
    nullptr};

// Answer names for key a7, in the same order as the Set_Ethernet prompts.
static const char* const Resp_GetEthernet[] = {
    "Dirección IP",
    "Máscara de subred",
    "Puerta de enlace",
    nullptr};

// Answer names for key a9, following the Set_Mail_Server order.
static const char* const Resp_GetMailServer[] = {
    "Dirección IP del servidor de mail",
    "Puerto del servidor de mail",
    "Dirección de mail del remitente",
    nullptr};

// Answer name for key ad.
static const char* const Resp_GetRemitNumLine[] = {
    "Texto de Línea",
    nullptr};

// Key ba has one answer field, the last Z marked as erasable.
static const char* const Resp_ErasableZ[] = {
    "Número de la última Z borrable",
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
    {"\\", 0x85, "Impresión de texto en DNFH", Print_Info_DNFH, nullptr, nullptr},
    {"&", 0x86, "Impresión de firma en DNFH", Print_Sign_DNFH, nullptr, nullptr},
    {"(", 0x81, "Cierre Documento NO Fiscal Homologado", Close_DNFH, nullptr, Resp_CloseDNFH},
    {"w", 0x5A, "Generar Código de Barras", Set_Bar_Code, nullptr, nullptr},
    {"x", 0x65, "Config. de Controlador Fiscal por Bloque", Config_Cf_By_Block, nullptr, nullptr},
    {"y", 0x95, "Carga Configuración General Completa", Set_Config_Full, nullptr, nullptr},
    {"z", 0x64, "Configuración Individual", Config_Cf_By_One, nullptr, nullptr},
    {"D", 0x66, "Leer Configuración de Controlador Fiscal", nullptr, nullptr, Resp_GetConfigData},
    {"E", 0x96, "Reporte Configuración General Completa", nullptr, nullptr, Resp_GetConfigData},
    {"F", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"G", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"I", 0x97, "Carga Líneas de Recibo", Set_Receipt_Info, nullptr, nullptr},
    {"J", 0x67, "Leer Memoria de Trabajo", nullptr, nullptr, Resp_GetWorkingMemory},
    {"K", 0x70, "Comenzar Envío de Información de IVA", Send_First_Iva, nullptr, Resp_SendIva},
    {"L", 0x71, "Envío de Siguiente Información de IVA", nullptr, nullptr, Resp_SendIva},
    {"M", 0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"N", 0x99, "Copia de Documento", nullptr, nullptr, Resp_Copy},
    {"O", 0x87, "Cargar opciones de voucher", Set_Voucher_Options, nullptr, nullptr},
    {"P", 0x2C, "Obtener info último error", nullptr, nullptr, Resp_LastError},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"W", 0xB0, "Inicialización", Init_Eprom, nullptr, nullptr},
    {"X", 0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_GetInitData},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, nullptr},
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", Paper_Advance, nullptr, nullptr},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", Paper_Advance, nullptr, nullptr},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", Paper_Advance, nullptr, nullptr},
    {"=", 0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"?", 0x7E, "CAI del último documento A", nullptr, nullptr, Resp_CAILastDocA},
    {":", 0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {";", 0xAB, "Obtener próximo bloque de log interno", nullptr, nullptr, nullptr},
    {"a0", 0x5D, "Programar Línea de Encabezado ó Cierre ", Set_Header_Trailer, nullptr, nullptr},
    {"a1", 0x5E, "Leer Línea de Encabezado ó Cierre", Get_Header_Trailer, nullptr, Resp_GetHeaderTrailer},
    {"a2", 0x5F, "Programar Línea Nombre de Fantasía", Set_Fantasy_Name, nullptr, nullptr},
    {"a3", 0x92, "Reporte Información Líneas de Fantasía", Get_Fantasy_Name, nullptr, Resp_GetFantasyName},
    {"a4", 0x9E, "Carga líneas de usuario por zona", Set_User_Lines, nullptr, nullptr},
    {"a5", 0x9F, "Leer líneas de usuario por zona", Get_User_Lines, nullptr, Resp_GetUserLines},
    {"a6", 0xA2, "Setear parámetros ethernet", Set_Ethernet, nullptr, nullptr},
    {"a7", 0xA3, "Obtener parámetros ethernet", nullptr, nullptr, Resp_GetEthernet},
    {"a8", 0xB2, "Cargar configuración de servidor de mail", Set_Mail_Server, nullptr, nullptr},
    {"a9", 0xB3, "Leer configuración de servidor de mail", nullptr, nullptr, Resp_GetMailServer},
    {"aa", 0xB4, "Enviar documento por mail", Send_Doc_Mail, nullptr, nullptr},
    {"ab", 0x62, "Carga de datos del cliente", Set_Customer_Data, nullptr, nullptr},
    {"ac", 0x93, "Carga Información Líneas de Remito", SetRemitNumLine, nullptr, nullptr},
    {"ad", 0x94, "Reporte Información Líneas Número de Remito", GetRemitNumLine, nullptr, Resp_GetRemitNumLine},
    {"b0", 0x78, "Cambio fecha de inicio de activididades", Change_Ini_Date, nullptr, nullptr},
    {"b1", 0x6E, "Cambio código de Ingresos Brutos", ChangeIngBrutos, nullptr, nullptr},
    {"b2", 0x63, "Cambio Responsabilidad IVA", Change_Iva_Resp, nullptr, nullptr},
    {"b3", 0xA4, "Obtener clave pública", nullptr, nullptr, nullptr},
    {"b4", 0xA5, "Obtener rango Z auditoría", nullptr, nullptr, nullptr},
    {"b5", 0xA6, "Obtener primer bloque de auditoría", Get_First_Audit_Block, nullptr, nullptr},
    {"b6", 0xA7, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"b7", 0xA9, "Obtener primer bloque de documento", Get_First_Doc_Block, nullptr, nullptr},
    {"b8", 0xAC, "Obtener siguiente bloque de documento", nullptr, nullptr, nullptr},
    {"b9", 0xB5, "Marcar Zetas borrables", Mark_Erasable_Z, nullptr, nullptr},
    {"ba", 0xB6, "Reportar Z borrable", nullptr, nullptr, Resp_ErasableZ},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu --------------------------------------------------------------------

// Line 1 of each page is a format (link, page, pages, model); every other line
// is printed as a format without arguments, hence "%%" for a percent sign.
static const char* const Pagina1[] = {  // 22 lines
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
    " c - Cierre Documento Fiscal             \\ - Impresión de Texto en DNFH\n",
    " ? - CAI último documento A              & - Impresión de Firma en DNFH\n",
    "                                         ( - Cierre DNFH\n",
    "* Documentos NO Fiscales\n",
    " d - Abrir DNF / SLIP\n",
    " e - Impresión Texto NO Fiscal\n",
    " f - Cierre DNF\n",
    nullptr};

// Page two of the menu lists only keys that have a CommandSet row. Its second line offers PGUP and
// PGDWN.
static const char* const Pagina2[] = {  // 14 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de Configuración             * Comandos Adicionales\n",
    " w - Carga Código de Barras              J - Leer  Estado Memoria de Trabajo\n",
    " x - Carga Configur. General Original    K - Inicio Reporte Información IVA\n",
    " y - Carga Configur. General Completa    L - Resto  Reporte Información IVA\n",
    " z - Carga Configur. Individual          M - Cancelación General\n",
    " D - Leer  Configur. General Original    N - Copia de Documentos\n",
    " E - Leer  Configur. General Completa    P - Información Último Error\n",
    " F - Cambio Fecha y Hora                 { - Avance de Papel Ticket\n",
    " G - Leer Fecha y Hora                   } - Avance de Papel Auditoría\n",
    " I - Carga Líneas Texto Recibo           | - Avance de Papel Ticket y Auditoría\n",
    " O - Carga Opciones de Voucher           = - Apertura de Cajón\n",
    nullptr};

// Page three covers the two-character keys a0 to b2. Each letter-digit pair must match a row in
// CommandSet exactly.
static const char* const Pagina3[] = {  // 17 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Líneas de usuario                     * Datos de cliente y nro de remito\n",
    " a0 - Carga línea Header/Trailer         ab - Carga Datos de Cliente\n",
    " a1 - Leer  línea Header/Trailer         ac - Carga Líneas Número de Remito\n",
    " a2 - Carga Líneas de Fantasía           ad - Leer  Líneas Número de Remito\n",
    " a3 - Leer  Líneas de Fantasía\n",
    " a4 - Carga Líneas de Usuario por Zona  * Datos fiscales\n",
    " a5 - Leer  Líneas de Usuario por Zona   b0 - Cambio fecha inicio actividades\n",
    "                                         b1 - Cambio código de Ing. Brutos\n",
    "* Configuración de red y mail            b2 - Cambio Responsab. frente al IVA\n",
    " a6 - Carga Parámetros Ethernet\n",
    " a7 - Leer  Parámetros Ethernet\n",
    " a8 - Carga Servidor de Mail\n",
    " a9 - Leer  Servidor de Mail\n",
    " aa - Enviar Documento por Mail\n",
    nullptr};

// Page four lists the audit, document-block and log keys. The "first" and "next" keys sit side by
// side in each pair.
static const char* const Pagina4[] = {  // 12 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de auditoría                 * Comandos de log\n",
    " b3 - Obtener Clave Pública              : - Primer Bloque de Log Interno\n",
    " b4 - Obtener Rango Z Auditoría          ; - Próximo Bloque de Log Interno\n",
    " b5 - Primer Bloque de Auditoría\n",
    " b6 - Siguiente Bloque de Auditoría\n",
    " b7 - Primer Bloque de Documento\n",
    " b8 - Siguiente Bloque de Documento\n",
    " b9 - Marcar Zetas Borrables\n",
    " ba - Reportar Z Borrable\n",
    nullptr};

// Last page, so the second line offers only PGUP. Of its keys, only +, V, W and X have rows in
// CommandSet. The others, such as /, $, #, R, S, T, U and !, do not.
static const char* const Pagina5[] = {  // 21 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos\n",
    " / - Cambio de Velocidad\n",
    " + - Versión del Controlador\n",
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

// The pages appear in display order. MAX_PAGES below holds the same count as this array.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};
// Must equal the number of entries in Menu, which is five. Adding or removing a page means
// changing both.
const unsigned int MAX_PAGES = 5;

}  // namespace SadoxV100
