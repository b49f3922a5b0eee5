// ZentaV100: the second-generation printers. Documents are named by numeric
// type codes and text attributes travel in a field of their own, so several
// forms call the family's own dialogs. Command set, forms, answer names and
// the five menu pages.
#include "catalogue/zenta.h"
#include "catalogue/families.h"

namespace ZentaV100 {

// ---- forms: one row per prompted field, in frame order ----------------------

static const Formatos Status_Request[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {nullptr, nullptr, nullptr}};

// Same single row as the status request: the frame of opcode 0x40 carries only the document type,
// which comes from FA_ZentaV100_GetDocumentID and not from typed text. The all-null row that ends
// this and every other table here marks the end of the form, since no table keeps a count of its
// rows.
static const Formatos Open_Df[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {nullptr, nullptr, nullptr}};

// Opcode 0x41 sends three fields in this order: text, attributes, display identifier. The middle
// row has an empty prompt and names FA_ZentaV100_ActionSetAtributo, so the attributes travel in a
// field of their own. Moving that row moves the attribute field's position in the frame.
static const Formatos Print_Fiscal_Text[] = {
    {"Texto Fiscal : ", nullptr, nullptr},
    {"", nullptr, FA_ZentaV100_ActionSetAtributo},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Fourteen fields of the item sale (opcode 0x42), in frame order. The masks give the digits on
// each side of the point: XXXXX.XXXXXXXXXX is five integer and ten decimal digits for the
// quantity, and the price allows nine and ten. The internal tax amount is read as a fixed amount
// or a coefficient according to the field just before it.
static const Formatos Print_Line_Item[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Cantidad (XXXXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Precio unitario (XXXXXXXXX.XXXXXXXXXX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Calificador de la operación :\n"
      "'M' .... Suma\n"
      "'m' .... Resta : ",
     nullptr, nullptr},
    {"Impuestos internos :\n"
      "'0' .... Sin impuestos internos\n"
      "'1' .... Fijos\n"
      "'2' .... Porcentuales : ",
     nullptr, nullptr},
    {"Monto o coeficiente de impuestos internos : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Tipo de precio :\n"
      "'T' .... Precio total (IVA incluido)\n"
      "'B' .... Precio base : ",
     nullptr, nullptr},
    {"Unidades de referencia : ", nullptr, nullptr},
    {"Código de producto (GTIN) : ", nullptr, nullptr},
    {"Código interno : ", nullptr, nullptr},
    {"Unidad de medida (código) : ", nullptr, nullptr},
    {"Condición frente al IVA del item :\n"
      "'G' .... Gravado\n"
      "'E' .... Exento\n"
      "'N' .... No gravado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Acts on the last item sold (opcode 0x55). It has no tax rate field, unlike Return_Recharge
// below. 'M' or 'm' in the third field chooses a surcharge or a discount. The amount mask allows
// nine integer and two decimal digits.
static const Formatos Last_Item_Discount[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Tipo de precio :\n"
      "'T' .... Precio total (IVA incluido)\n"
      "'B' .... Precio base : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Form of opcode 0x6D. Besides surcharges and discounts, the operation type field chooses
// packaging ('E') or an advance payment ('A'). This is why it carries its own tax rate, internal
// tax fields and product code, which General_Adjust lacks.
static const Formatos Return_Recharge[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Tasa de IVA (XX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Impuestos internos :\n"
      "'0' .... Sin impuestos internos\n"
      "'1' .... Fijos\n"
      "'2' .... Porcentuales : ",
     nullptr, nullptr},
    {"Monto o coeficiente de impuestos internos : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Tipo de precio :\n"
      "'T' .... Precio total (IVA incluido)\n"
      "'B' .... Precio base : ",
     nullptr, nullptr},
    {"Tipo de operación :\n"
      "'B' .... Bonificación/Recargo\n"
      "'E' .... Envases\n"
      "'A' .... Anticipo : ",
     nullptr, nullptr},
    {"Código de producto : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Adjustment on the whole document (opcode 0x54). Its last field chooses between an adjustment 'A'
// and a general bonus 'B'. No tax rate is asked, so the amount is not tied to one rate.
static const Formatos General_Adjust[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n"
      "'M' .... Recargo\n"
      "'m' .... Descuento : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Tipo de precio :\n"
      "'T' .... Precio total (IVA incluido)\n"
      "'B' .... Precio base : ",
     nullptr, nullptr},
    {"Tipo de operación :\n"
      "'A' .... Ajuste\n"
      "'B' .... Bonificación general : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Other taxes (opcode 0x61): tax code first, then description, taxable base and amount. The codes
// offered skip 7 and 8, going from 6 straight to 9 for the rest.
static const Formatos Other_Taxes[] = {
    {"Código de tributo :\n"
      "'1' .... Impuestos nacionales\n"
      "'2' .... Impuestos provinciales\n"
      "'3' .... Impuestos municipales\n"
      "'4' .... Impuestos internos\n"
      "'5' .... Ingresos brutos\n"
      "'6' .... Percepción de IVA\n"
      "'9' .... Otros : ",
     nullptr, nullptr},
    {"Descripción : ", nullptr, nullptr},
    {"Base imponible (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Subtotal (opcode 0x43). Per its prompt, only 'P' prints the subtotal and any other character
// suppresses printing. The answer fields are named by Resp_Subtotal.
static const Formatos Subtotal[] = {
    {"Calificador de Impresión :\n"
      "'P' .... Imprime\n"
      "Otros .. No imprime : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Payment (opcode 0x44). The qualifier field chooses between 'T', a payment, and 'C', a
// cancellation, so the same opcode can cancel the document. The last three fields give the payment
// method code, the number of instalments and the coupon.
static const Formatos Total_Tender[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Descripción adicional : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n"
      "'T' .... Pago\n"
      "'C' .... Cancelación : ",
     nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Código de forma de pago : ", nullptr, nullptr},
    {"Cantidad de cuotas : ", nullptr, nullptr},
    {"Número de cupón : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Closing a fiscal document (opcode 0x45) asks only for the number of copies and the customer's
// e-mail. The document type is not asked here; it was chosen when the document was opened.
static const Formatos Close_Df[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {"Dirección de correo electrónico del cliente : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Non-fiscal text (opcode 0x49) repeats Print_Fiscal_Text field for field, with the attribute row
// in the second position. The two tables are separate, so a change to one does not reach the
// other.
static const Formatos Print_Non_Fiscal_Text[] = {
    {"Texto No Fiscal : ", nullptr, nullptr},
    {"", nullptr, FA_ZentaV100_ActionSetAtributo},
    {"Identificador de Display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Item void (opcode 0x53) takes the item number. Its answer, Resp_VoidItem, gives the count of
// items left in the document.
static const Formatos Void_Item[] = {
    {"Número de item a anular : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Arithmetic query (opcode 0x47). Per the prompt, the item number matters when the qualifier is
// 'I' and asks for one item; 'T' asks for the document totals. The answer fields are named by
// Resp_ArithmeticInfo.
static const Formatos Arithmetic_Info[] = {
    {"Calificador de consulta :\n"
      "'T' .... Totales del comprobante\n"
      "'I' .... Un item : ",
     nullptr, nullptr},
    {"Número de item : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Audit report by dates (opcode 0x3A). Dates are typed as AAMMDD, so six digits, for example
// 240131. 'T' asks for a global report and 'D' for a detailed one.
static const Formatos Audit_By_Date[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {"Tipo de reporte :\n"
      "'T' .... Global\n"
      "'D' .... Detallado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same layout as Audit_By_Date, but the range is given in Z numbers; used by opcode 0x3B.
static const Formatos Audit_By_Z[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {"Tipo de reporte :\n"
      "'T' .... Global\n"
      "'D' .... Detallado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Customer data (opcode 0x62): two name lines and three address lines come before the document
// type, so the type code is the sixth field. The two-digit codes are sent as typed, for example
// '80' for CUIT.
static const Formatos Set_Customer_Data[] = {
    {"Nombre ó Razón Social (línea 1) : ", nullptr, nullptr},
    {"Nombre ó Razón Social (línea 2) : ", nullptr, nullptr},
    {"Domicilio (línea 1) : ", nullptr, nullptr},
    {"Domicilio (línea 2) : ", nullptr, nullptr},
    {"Domicilio (línea 3) : ", nullptr, nullptr},
    {"Tipo de documento ... \n"
      "'80' .... CUIT\n"
      "'86' .... CUIL\n"
      "'87' .... CDI\n"
      "'89' .... LE\n"
      "'90' .... LC\n"
      "'94' .... Pasaporte\n"
      "'96' .... DNI\n"
      "'99' .... Sin identificar : ",
     nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n"
      "'1' .... Responsable Inscripto\n"
      "'4' .... Exento\n"
      "'5' .... Consumidor Final\n"
      "'6' .... Responsable Monotributo\n"
      "'7' .... No Categorizado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Delivery note lines (opcode 0x93). The document type comes from FA_ZentaV100_GetDocumentID in
// the second field, between the line number, '1' to '3', and the point of sale.
static const Formatos SetRemitNumLine[] = {
    {"Número de línea ( '1' - '3' ) : ", nullptr, nullptr},
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Punto de venta : ", nullptr, nullptr},
    {"Número de comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Reads back one delivery note line (opcode 0x94) by its number. The three answer fields named by
// Resp_GetRemitNumLine mirror the last three fields of SetRemitNumLine.
static const Formatos GetRemitNumLine[] = {
    {"Número de línea ( '1' - '3' ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Donation beneficiary (opcode 0xB7). It offers the same document type codes as Set_Customer_Data,
// but here the type is the second field.
static const Formatos Set_Donation[] = {
    {"Nombre ó Razón Social del beneficiario : ", nullptr, nullptr},
    {"Tipo de documento ... \n"
      "'80' .... CUIT\n"
      "'86' .... CUIL\n"
      "'87' .... CDI\n"
      "'89' .... LE\n"
      "'90' .... LC\n"
      "'94' .... Pasaporte\n"
      "'96' .... DNI\n"
      "'99' .... Sin identificar : ",
     nullptr, nullptr},
    {"Número de documento : ", nullptr, nullptr},
    {"Domicilio del beneficiario : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Carrier data for delivery notes (opcode 0xB8). The carrier is identified by a typed CUIT in the
// second field, while the driver gets a document type code and a number of its own.
static const Formatos Set_Carrier[] = {
    {"Nombre ó Razón Social del transportista : ", nullptr, nullptr},
    {"C.U.I.T. del transportista : ", nullptr, nullptr},
    {"Domicilio del transportista : ", nullptr, nullptr},
    {"Nombre del chofer : ", nullptr, nullptr},
    {"Tipo de documento ... \n"
      "'80' .... CUIT\n"
      "'86' .... CUIL\n"
      "'87' .... CDI\n"
      "'89' .... LE\n"
      "'90' .... LC\n"
      "'94' .... Pasaporte\n"
      "'96' .... DNI\n"
      "'99' .... Sin identificar : ",
     nullptr, nullptr},
    {"Número de documento del chofer : ", nullptr, nullptr},
    {"Dominio del vehículo : ", nullptr, nullptr},
    {"Dominio del acoplado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Barcode (opcode 0x5A). Codes 1 to 4 choose the symbology. 'N' in the third field prints the
// digits under the bars. 'P' prints the code and 'G' stores it.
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

// One receipt line per call (opcode 0x97). The prompt states a limit of 106 characters.
static const Formatos Set_Receipt_Info[] = {
    {"Texto de línea (hasta 106 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The whole frame of opcode 0xAD is built by FA_ZentaV100_ActionSetConfig; the form has no typed
// prompt.
static const Formatos Set_Config[] = {
    {"", nullptr, FA_ZentaV100_ActionSetConfig},
    {nullptr, nullptr, nullptr}};

// Like Set_Config, the fields of opcode 0xAE come entirely from FA_ZentaV100_ActionGetConfig. The
// answer is a single value, named by Resp_GetConfig.
static const Formatos Get_Config[] = {
    {"", nullptr, FA_ZentaV100_ActionGetConfig},
    {nullptr, nullptr, nullptr}};

// Date and time (opcode 0x58) are both filled by shared actions, FA_ActionFecha and then
// FA_ActionHora, in that order, so the date field comes first in the frame.
static const Formatos Set_Date_Time[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    {nullptr, nullptr, nullptr}};

// User lines per zone (opcode 0x9E). The attribute field, from FA_ZentaV100_ActionSetAtributo,
// follows the text and precedes the document selector 'F', 'N' or 'T'.
static const Formatos Set_User_Line[] = {
    {"Zona de impresión :\n"
      "'1' .... Encabezado\n"
      "'2' .... Cola\n"
      "'3' .... Nombre de fantasía\n"
      "'4' .... Domicilio comercial : ",
     nullptr, nullptr},
    {"Número de línea : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {"", nullptr, FA_ZentaV100_ActionSetAtributo},
    {"Documentos en que se imprime :\n"
      "'F' .... Fiscales\n"
      "'N' .... No fiscales\n"
      "'T' .... Todos : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Reading a user line (opcode 0x9F) takes the same zone, line number and document selector as
// Set_User_Line, but no text or attributes. Those come back in the answer, named by
// Resp_GetUserLine.
static const Formatos Get_User_Line[] = {
    {"Zona de impresión :\n"
      "'1' .... Encabezado\n"
      "'2' .... Cola\n"
      "'3' .... Nombre de fantasía\n"
      "'4' .... Domicilio comercial : ",
     nullptr, nullptr},
    {"Número de línea : ", nullptr, nullptr},
    {"Documentos en que se imprime :\n"
      "'F' .... Fiscales\n"
      "'N' .... No fiscales\n"
      "'T' .... Todos : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Logo load (opcode 0x90) runs over several calls: 'I' starts it, 'C' continues it and 'F' ends
// it. Each byte of the BMP file is typed as two hex characters, one per nibble; for example, byte
// 0x4D becomes the two characters '4' and 'D'.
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

// Network settings (opcode 0xA2): IP address, mask and gateway. The read-back answer,
// Resp_Ethernet, adds the MAC address as a fourth field.
static const Formatos Set_Ethernet[] = {
    {"Dirección IP : ", nullptr, nullptr},
    {"Máscara de red : ", nullptr, nullptr},
    {"Puerta de enlace (gateway) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Mail server (opcode 0xB2). The three fields match, in order, the three answer names of Resp_Mail
// read by opcode 0xB3.
static const Formatos Set_Mail[] = {
    {"Dirección IP del servidor de mail (SMTP) : ", nullptr, nullptr},
    {"Puerto del servidor de mail : ", nullptr, nullptr},
    {"Dirección de correo del remitente : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Opcode 0xB5 takes one Z number; per its prompt, it is the last Z that may be erased.
static const Formatos Mark_Erasable_Z[] = {
    {"Número de la última Z que puede borrarse : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// First audit block (opcode 0xA6). The first field decides how the next two are read: 'F' takes
// AAMMDD dates, 'Z' takes Z numbers. The format is compressed 'C' or text 'T', and the content is
// the full audit 'A' or only the Z summary 'R'.
static const Formatos Audit_First_Block[] = {
    {"Tipo de rango :\n"
      "'F' .... Por fechas (AAMMDD)\n"
      "'Z' .... Por número de zeta : ",
     nullptr, nullptr},
    {"Fecha o número de Z inicial : ", nullptr, nullptr},
    {"Fecha o número de Z final : ", nullptr, nullptr},
    {"Formato de la descarga :\n"
      "'C' .... Comprimido\n"
      "'T' .... Texto : ",
     nullptr, nullptr},
    {"Contenido :\n"
      "'A' .... Auditoría completa\n"
      "'R' .... Sólo resumen de zetas : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// First document block (opcode 0xA9). The document type comes from FA_ZentaV100_GetDocumentID
// ahead of the number range. The point of sale is the last field, after the download format.
static const Formatos Doc_First_Block[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Número de comprobante inicial : ", nullptr, nullptr},
    {"Número de comprobante final : ", nullptr, nullptr},
    {"Formato de la descarga :\n"
      "'C' .... Comprimido\n"
      "'T' .... Texto : ",
     nullptr, nullptr},
    {"Punto de venta : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// First AFIP report block (opcode 0x76). It uses the same range fields as Audit_First_Block, with
// no format or content fields.
static const Formatos Afip_First_Block[] = {
    {"Tipo de rango :\n"
      "'F' .... Por fechas (AAMMDD)\n"
      "'Z' .... Por número de zeta : ",
     nullptr, nullptr},
    {"Fecha o número de Z inicial : ", nullptr, nullptr},
    {"Fecha o número de Z final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Opcode 0xB9 turns an AAMMDD date range into a Z range, returned as the two fields of
// Resp_ZByDates.
static const Formatos Z_By_Dates[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final  (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The reverse of Z_By_Dates: opcode 0xBA turns a Z range into the dates named by Resp_DatesByZ.
static const Formatos Dates_By_Z[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Accumulators of one Z (opcode 0x8A). The document type from FA_ZentaV100_GetDocumentID sits
// between the Z number and the 'D' per-document or 'G' global selector.
static const Formatos Send_Zeta_Info[] = {
    {"Número de zeta : ", nullptr, nullptr},
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Acumulados a informar :\n"
      "'D' .... Detalle por documento\n"
      "'G' .... Globales : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Accumulators of working memory (opcode 0x8B) need only the document type, filled by
// FA_ZentaV100_GetDocumentID.
static const Formatos Send_Memory_Info[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {nullptr, nullptr, nullptr}};

// Accumulators of one document (opcode 0x8C): document type, then its number. Opcodes 0x8A to 0x8D
// all name their answer with Resp_SendInfo.
static const Formatos Send_Doc_Info[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Número de comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Opcode 0x78 takes the new start date of activities in AAMMDD form.
static const Formatos ChangeIniDate[] = {
    {"Fecha Inicio de Actividades (AAMMDD) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Opcode 0x6E takes the gross income code; the prompt states a length of 30 characters.
static const Formatos ChangeIngBrutos[] = {
    {"Códigos de ingresos brutos: (30 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Opcode 0x63 offers the same VAT responsibility codes as the last field of Set_Customer_Data: 1,
// 4, 5, 6 and 7.
static const Formatos Change_Iva_Resp[] = {
    {"Responsabilidad frente al IVA ... \n"
      "'1' .... Responsable Inscripto\n"
      "'4' .... Exento\n"
      "'5' .... Consumidor Final\n"
      "'6' .... Responsable Monotributo\n"
      "'7' .... No Categorizado : ",
     nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Sends a stored document by e-mail (opcode 0xB4). The type and number pick the document, then
// comes the recipient's address.
static const Formatos Send_Mail[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Número de comprobante : ", nullptr, nullptr},
    {"Dirección de correo del destinatario : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Copy of a chosen document (opcode 0xAF): type from FA_ZentaV100_GetDocumentID, then number.
// Copying the last document (opcode 0x99) needs no form.
static const Formatos Copy_Doc[] = {
    {"", nullptr, FA_ZentaV100_GetDocumentID},
    {"Número de comprobante : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// One form shared by three opcodes, 0x50, 0x51 and 0x52, which differ only in the station
// advanced. A change here reaches all three.
static const Formatos Paper_Advance[] = {
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Printer capability query (opcode 0xA8): the capability letter, the station 'T' or 'S', and a
// free extra parameter. The answer is a single value, named by Resp_PrinterCaps.
static const Formatos Printer_Caps[] = {
    {"Capacidad a consultar :\n"
      "'A' .... Ancho de impresión\n"
      "'E' .... Estaciones disponibles\n"
      "'C' .... Cajón de dinero\n"
      "'L' .... Logotipo : ",
     nullptr, nullptr},
    {"Estación de Impresión :\n"
      "'T' ..... Ticket\n"
      "'S' ..... Slip : ",
     nullptr, nullptr},
    {"Parámetro adicional : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// ---- answer names, in the order of the answer fields ----------------------

static const char* const Resp_StatusRequest[] = {
    "Estado auxiliar del controlador fiscal",
    "Estado interno",
    "Comprobante en curso",
    "Comprobante informado",
    "Número de último comprobante emitido",
    "Cantidad de comprobantes emitidos",
    "Cantidad de comprobantes cancelados",
    nullptr};

// Each answer table gives the display names of the answer fields, in order, and ends with a null
// entry.
static const char* const Resp_OpenDF[] = {
    "Número del comprobante recién abierto",
    nullptr};

// Names of the eight subtotal answer fields of opcode 0x43, in the order the printer sends them.
static const char* const Resp_Subtotal[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de impuestos internos",
    "Monto acumulado de otros tributos",
    "Monto neto gravado",
    "Monto exento",
    nullptr};

// One field: per its name, the change due, or the amount still unpaid after a payment.
static const char* const Resp_TotalTender[] = {
    "Vuelto o monto por saldar",
    nullptr};

// Answer to the close (opcode 0x45): the number of the issued document, then the number of sheets
// printed.
static const char* const Resp_CloseDF[] = {
    "Número del comprobante recién emitido",
    "Cantidad de hojas impresas",
    nullptr};

// Single answer field of the item void, opcode 0x53.
static const char* const Resp_VoidItem[] = {
    "Cantidad de items que quedan en el comprobante",
    nullptr};

// Fourteen names for the arithmetic query (opcode 0x47). The answer has the same layout whether
// 'T' or 'I' was asked.
static const char* const Resp_ArithmeticInfo[] = {
    "Cantidad de items",
    "Monto total",
    "Monto de IVA",
    "Monto pagado",
    "Monto de otros tributos",
    "Monto de impuestos internos fijos",
    "Monto de impuestos internos porcentuales",
    "Monto exento",
    "Monto no gravado",
    "Monto neto gravado",
    "Monto de ajustes",
    "Monto de bonificaciones",
    "Monto de anticipos",
    "Vuelto",
    nullptr};

// Counts of VAT rates and of other taxes in the document, for opcode 0x2E, which sends no fields.
static const char* const Resp_TaxCount[] = {
    "Cantidad de alícuotas de IVA",
    "Cantidad de otros tributos",
    nullptr};

// Last error (opcode 0x2C): the command that failed, the error code, the field number, that
// field's content and the description.
static const char* const Resp_LastError[] = {
    "Comando que originó el error",
    "Código de error",
    "Número de campo erróneo",
    "Contenido del campo erróneo",
    "Descripción del error",
    nullptr};

// Names of the Z close answer. Opcode 0x39 is sent with its fixed field "Z", set in CommandSet,
// and this list has 21 names.
static const char* const Resp_DailyCloseZ[] = {
    "Número de Zeta",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Otros Tributos de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último remito",
    "Número de NC canceladas",
    "Número de último Documento M",
    "Número de última nota de crédito M",
    nullptr};

// The X close shares opcode 0x39 with the Z close; only the fixed field "X" differs. Its answer
// has 15 fields: the first fifteen names of the Z list, with the first renamed.
static const char* const Resp_DailyCloseX[] = {
    "Número de X",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Otros Tributos de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    nullptr};

// Two counts from opcode 0x37: the total Z records, and how many of them are used.
static const char* const Resp_HistoryCapacity[] = {
    "Cantidad total de registros de cierre Z",
    "Registros de cierre Z utilizados",
    nullptr};

// Answer of opcode 0x94: type, point of sale and number of the delivery note line asked for.
static const char* const Resp_GetRemitNumLine[] = {
    "Tipo de comprobante",
    "Punto de venta",
    "Número de comprobante",
    nullptr};

// The configuration read gives back one value; which parameter it belongs to was chosen by
// FA_ZentaV100_ActionGetConfig.
static const char* const Resp_GetConfig[] = {
    "Valor del parámetro",
    nullptr};

// Date and time read by opcode 0x59, in the same order as Set_Date_Time writes them.
static const char* const Resp_GetDateTime[] = {
    "Fecha",
    "Hora",
    nullptr};

// A user line read back: its text, then its attributes, the same fields that Set_User_Line sends.
static const char* const Resp_GetUserLine[] = {
    "Texto de línea",
    "Atributos del texto",
    nullptr};

// Four fields: the three of Set_Ethernet plus the MAC address.
static const char* const Resp_Ethernet[] = {
    "Dirección IP",
    "Máscara de red",
    "Puerta de enlace",
    "Dirección MAC",
    nullptr};

// Mail server settings, in the order of Set_Mail.
static const char* const Resp_Mail[] = {
    "Dirección IP del servidor de mail",
    "Puerto del servidor de mail",
    "Dirección de correo del remitente",
    nullptr};

// One field from opcode 0xB6: the last Z marked as erasable through Mark_Erasable_Z.
static const char* const Resp_ErasableZ[] = {
    "Última Z que puede borrarse",
    nullptr};

// The Z range that matches the dates sent with Z_By_Dates.
static const char* const Resp_ZByDates[] = {
    "Número de Z inicial",
    "Número de Z final",
    nullptr};

// The date range that matches the Z numbers sent with Dates_By_Z.
static const char* const Resp_DatesByZ[] = {
    "Fecha inicial",
    "Fecha final",
    nullptr};

// Shared by opcodes 0x8A to 0x8D; only the record type is named, and any later fields of those
// answers get no name.
static const char* const Resp_SendInfo[] = {
    "Tipo de registro",
    nullptr};

// Seven initialisation fields read by opcode 0x73. The start date and VAT responsibility match
// what ChangeIniDate and Change_Iva_Resp write.
static const char* const Resp_GetInitData[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Número de registro",
    "Número de punto de venta",
    "Fecha de Inicio de Actividades",
    "Ingresos Brutos",
    "Responsabilidad frente al IVA",
    nullptr};

// Answer of opcode 0x99, which copies the last document.
static const char* const Resp_Copy[] = {
    "Número de copia del documento",
    nullptr};

// The value of the capability asked for with Printer_Caps.
static const char* const Resp_PrinterCaps[] = {
    "Valor de la capacidad",
    nullptr};

// Last connection (opcode 0x48): date, time and the client's IP address.
static const char* const Resp_LastConnection[] = {
    "Fecha de la última conexión",
    "Hora de la última conexión",
    "Dirección IP del cliente",
    nullptr};

// Version answer of opcode 0x7F: six fields, from the device name to the serial number.
static const char* const Resp_Version[] = {
    "Nombre del equipo",
    "Marca",
    "Modelo",
    "Versión del firmware",
    "Fecha del firmware",
    "Número de serie",
    nullptr};

// ---- command set: row order is the order of the # listing -------------------

const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Status Fiscal", Status_Request, nullptr, Resp_StatusRequest},
    {"2", 0x40, "Apertura de Documento Fiscal", Open_Df, nullptr, Resp_OpenDF},
    {"3", 0x41, "Impresión de Texto Fiscal", Print_Fiscal_Text, nullptr, nullptr},
    {"4", 0x42, "Impresión de Item", Print_Line_Item, nullptr, nullptr},
    {"5", 0x55, "Operación sobre último Item", Last_Item_Discount, nullptr, nullptr},
    {"6", 0x6D, "Bonific/Recargo/Envases/Anticipo", Return_Recharge, nullptr, nullptr},
    {"7", 0x54, "Ajuste/Bonif.General", General_Adjust, nullptr, nullptr},
    {"9", 0x61, "Otros tributos", Other_Taxes, nullptr, nullptr},
    {"a", 0x43, "Subtotal  ", Subtotal, nullptr, Resp_Subtotal},
    {"b", 0x44, "Pago", Total_Tender, nullptr, Resp_TotalTender},
    {"c", 0x45, "Cierre de Documento Fiscal", Close_Df, nullptr, Resp_CloseDF},
    {"e", 0x49, "Impresión Texto NO Fiscal", Print_Non_Fiscal_Text, nullptr, nullptr},
    {"o", 0x53, "Anular item", Void_Item, nullptr, Resp_VoidItem},
    {"p", 0x47, "Consultar información aritmética", Arithmetic_Info, nullptr, Resp_ArithmeticInfo},
    {"q", 0x2E, "Consultar cantidad de ivas/otros tributos", nullptr, nullptr, Resp_TaxCount},
    {"M", 0x98, "Cancelación General", nullptr, nullptr, nullptr},
    {"P", 0x2C, "Obtener info último error", nullptr, nullptr, Resp_LastError},
    {"g", 0x39, "Cierre Diario Z", nullptr, "\x1c" "Z", Resp_DailyCloseZ},
    {"h", 0x39, "Cierre Diario X", nullptr, "\x1c" "X", Resp_DailyCloseX},
    {"i", 0x3A, "Reporte de auditoría por fechas", Audit_By_Date, nullptr, nullptr},
    {"k", 0x3B, "Reporte de auditoría por número de zeta", Audit_By_Z, nullptr, nullptr},
    {"n", 0x37, "Capacidad de Cierres Z", nullptr, nullptr, Resp_HistoryCapacity},
    {"aa", 0x62, "Carga de datos del cliente", Set_Customer_Data, nullptr, nullptr},
    {"ab", 0x93, "Carga Información Líneas de Remito", SetRemitNumLine, nullptr, nullptr},
    {"ac", 0x94, "Reporte Información Líneas Número de Remito", GetRemitNumLine, nullptr, Resp_GetRemitNumLine},
    {"ad", 0xB7, "Carga de datos beneficiario de donación", Set_Donation, nullptr, nullptr},
    {"ae", 0xB8, "Carga de datos transportista de remito", Set_Carrier, nullptr, nullptr},
    {"af", 0x5A, "Generar Código de Barras", Set_Bar_Code, nullptr, nullptr},
    {"ag", 0x97, "Carga Líneas de Recibo", Set_Receipt_Info, nullptr, nullptr},
    {"ba", 0xAD, "Programar configuración", Set_Config, nullptr, nullptr},
    {"bb", 0xAE, "Leer configuración", Get_Config, nullptr, Resp_GetConfig},
    {"bc", 0x58, "Cambio de Fecha y Hora", Set_Date_Time, nullptr, nullptr},
    {"bd", 0x59, "Leer Fecha y Hora", nullptr, nullptr, Resp_GetDateTime},
    {"be", 0x9E, "Carga líneas de usuario por zona", Set_User_Line, nullptr, nullptr},
    {"bf", 0x9F, "Leer líneas de usuario por zona", Get_User_Line, nullptr, Resp_GetUserLine},
    {"bg", 0x90, "Carga Logotipo Cliente", Set_Logo_Custom, nullptr, nullptr},
    {"bh", 0x91, "Reset Logotipo Cliente", nullptr, nullptr, nullptr},
    {"bi", 0xA2, "Setear parámetros ethernet", Set_Ethernet, nullptr, nullptr},
    {"bj", 0xA3, "Obtener parámetros ethernet", nullptr, nullptr, Resp_Ethernet},
    {"bk", 0xB2, "Cargar configuración de servidor de mail", Set_Mail, nullptr, nullptr},
    {"bl", 0xB3, "Leer configuración de servidor de mail", nullptr, nullptr, Resp_Mail},
    {"bm", 0xB5, "Marcar Zetas borrables", Mark_Erasable_Z, nullptr, nullptr},
    {"bn", 0xB6, "Reportar Z borrable", nullptr, nullptr, Resp_ErasableZ},
    {"ca", 0xA6, "Obtener primer bloque de auditoría", Audit_First_Block, nullptr, nullptr},
    {"cb", 0xA7, "Obtener siguiente bloque de auditoría", nullptr, nullptr, nullptr},
    {"cc", 0xA9, "Obtener primer bloque de documento", Doc_First_Block, nullptr, nullptr},
    {"cd", 0xAC, "Obtener siguiente bloque de documento", nullptr, nullptr, nullptr},
    {"ce", 0x76, "Obtener primer bloque de reporte AFIP", Afip_First_Block, nullptr, nullptr},
    {"cf", 0x77, "Obtener siguiente bloque de reporte AFIP", nullptr, nullptr, nullptr},
    {"cg", 0xB9, "Obtener rango de zetas según rango de fechas", Z_By_Dates, nullptr, Resp_ZByDates},
    {"ch", 0xBA, "Obtener rango de fechas según rango de zetas", Dates_By_Z, nullptr, Resp_DatesByZ},
    {"da", 0x8A, "Inicio reporte acumulados de una Zeta", Send_Zeta_Info, nullptr, Resp_SendInfo},
    {"db", 0x8B, "Inicio reporte acumulados de memoria de trabajo", Send_Memory_Info, nullptr, Resp_SendInfo},
    {"dc", 0x8C, "Inicio reporte acumulados de un documento", Send_Doc_Info, nullptr, Resp_SendInfo},
    {"dd", 0x8D, "Envío de Siguiente Información de Zeta/Acumulados", nullptr, nullptr, Resp_SendInfo},
    {"ea", 0x78, "Cambio fecha de inicio de activididades", ChangeIniDate, nullptr, nullptr},
    {"eb", 0x6E, "Cambio código de Ingresos Brutos", ChangeIngBrutos, nullptr, nullptr},
    {"ec", 0x63, "Cambio Responsabilidad IVA", Change_Iva_Resp, nullptr, nullptr},
    {"ed", 0x73, "Leer Datos de Inicialización", nullptr, nullptr, Resp_GetInitData},
    {"fa", 0xB4, "Enviar documento por mail", Send_Mail, nullptr, nullptr},
    {"fb", 0x99, "Copiar último documento", nullptr, nullptr, Resp_Copy},
    {"fc", 0xAF, "Copiar documento", Copy_Doc, nullptr, nullptr},
    {"fd", 0x50, "Avance de N Líneas en Estación de Ticket", Paper_Advance, nullptr, nullptr},
    {"fe", 0x51, "Avance de N Líneas en Estación de Auditoría", Paper_Advance, nullptr, nullptr},
    {"ff", 0x52, "Avance de N Líneas en Ticket y Auditoría", Paper_Advance, nullptr, nullptr},
    {"fg", 0x7B, "Apertura del cajón de dinero", nullptr, nullptr, nullptr},
    {"fh", 0xAA, "Obtener primer bloque de log interno", nullptr, nullptr, nullptr},
    {"fi", 0xAB, "Obtener próximo bloque de log interno", nullptr, nullptr, nullptr},
    {"fj", 0xA8, "Leer capacidades del impresor", Printer_Caps, nullptr, Resp_PrinterCaps},
    {"fk", 0x48, "Consultar última conexión", nullptr, nullptr, Resp_LastConnection},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", nullptr, nullptr, nullptr},
    {"+", 0x7F, "Leer Versión del Controlador", nullptr, nullptr, Resp_Version},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu --------------------------------------------------------------------

// Line 1 of each page is a format (link, page, pages, model); the other lines
// are formats without arguments.
static const char* const Pagina1[] = {  // 20 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGDWN - Sig\n",
    "\n",
    "* Comprobantes en general               * Documentos de Auditoria\n",
    " 1 - Status Fiscal                       g - Cierre Diario 'Z'\n",
    " 2 - Abrir Comprobante                   h - Cierre Diario 'X'\n",
    " 3 - Texto Fiscal                        i - Auditoría por fechas\n",
    " 4 - Venta de Item                       k - Auditoría por número de zeta\n",
    " 5 - Operación sobre último Item         n - Capacidad de Cierres Z\n",
    " 6 - Bonif/Recargo/Envases/Anticipo\n",
    " 7 - Ajuste/Bonif.General               * Comprobante no fiscal genérico\n",
    " 9 - Otros tributos                      e - Texto NO Fiscal\n",
    " a - Subtotal\n",
    " b - Pago\n",
    " c - Cierre de Comprobante\n",
    " o - Anular item\n",
    " p - Consultar información aritmética\n",
    " q - Cantidad de ivas/otros tributos\n",
    " M - Cancelación General\n",
    " P - Obtener info último error\n",
    nullptr};

// Page 2 of the menu. Its second line offers both PGUP and PGDWN; the first page offers only PGDWN
// and the last only PGUP. The keys printed here are typed into the text and must be kept in step
// with CommandSet by hand.
static const char* const Pagina2[] = {  // 19 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Configuración de datos cliente, comprobantes asociados y otros\n",
    " aa - Carga Datos de Cliente            * Configuración general\n",
    " ab - Carga Líneas de Remito             ba - Programar configuración\n",
    " ac - Leer  Líneas de Remito             bb - Leer configuración\n",
    " ad - Datos beneficiario de donación     bc - Cambio Fecha y Hora\n",
    " ae - Datos transportista de remito      bd - Leer Fecha y Hora\n",
    " af - Carga Código de Barras             be - Carga líneas de usuario por zona\n",
    " ag - Carga Líneas de Recibo             bf - Leer líneas de usuario por zona\n",
    "                                         bg - Carga Logotipo\n",
    "                                         bh - Reset Logotipo\n",
    "                                         bi - Setear parámetros ethernet\n",
    "                                         bj - Obtener parámetros ethernet\n",
    "                                         bk - Carga servidor de mail\n",
    "                                         bl - Leer servidor de mail\n",
    "                                         bm - Marcar Zetas borrables\n",
    "                                         bn - Reportar Z borrable\n",
    nullptr};

// Page 3: audit blocks and accumulators. The "first block" and "next block" keys come in pairs,
// matching the opcode pairs in CommandSet.
static const char* const Pagina3[] = {  // 12 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Comandos de auditoría                 * Envio acumulados\n",
    " ca - Primer bloque de auditoría         da - Acumulados de una Zeta\n",
    " cb - Siguiente bloque de auditoría      db - Acumulados de memoria de trabajo\n",
    " cc - Primer bloque de documento         dc - Acumulados de un documento\n",
    " cd - Siguiente bloque de documento      dd - Siguiente información acumulada\n",
    " ce - Primer bloque de reporte AFIP\n",
    " cf - Siguiente bloque reporte AFIP\n",
    " cg - Rango de zetas según fechas\n",
    " ch - Rango de fechas según zetas\n",
    nullptr};

// Page 4: fiscal data on the left and additional commands on the right. Keys fd, fe and ff all
// open the shared Paper_Advance form.
static const char* const Pagina4[] = {  // 15 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
    "\n",
    "* Datos fiscales                        * Comandos Adicionales\n",
    " ea - Cambio fecha inicio actividades    fa - Enviar documento por mail\n",
    " eb - Cambio código de Ing. Brutos       fb - Copiar último documento\n",
    " ec - Cambio Responsab. frente al IVA    fc - Copiar documento\n",
    " ed - Leer Datos Inicialización          fd - Avance de Papel Ticket\n",
    "                                         fe - Avance de Papel Auditoría\n",
    "                                         ff - Avance de Papel Ticket/Auditoría\n",
    "                                         fg - Apertura de Cajón\n",
    "                                         fh - Primer bloque de log interno\n",
    "                                         fi - Próximo bloque de log interno\n",
    "                                         fj - Leer capacidades del impresor\n",
    "                                         fk - Consultar última conexión\n",
    nullptr};

// Last page, so only PGUP is offered. Of its keys, only + and V have rows in CommandSet above.
static const char* const Pagina5[] = {  // 11 lines
    "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n",
    "Probador de Controladores Fiscales  PGUP - Prev\n",
    "\n",
    "* Comandos Internos                     * Mantenimiento\n",
    " + - Versión del Controlador             T - Enviar ACK\n",
    " / - Cambio de Velocidad                 U - Protocolo Nuevo\n",
    " $ - Repite último comando               V - STATPRN\n",
    " # - Set de comandos del impresor\n",
    " ## - Detalle IVAs del último documento\n",
    " R - Programar Secuencia\n",
    " S - Fin/Ejecución Secuencia\n",
    nullptr};

// Pages are listed in display order; the page shown as 1 is the first entry.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};
// Nothing ties this count to the size of Menu, so adding or removing a page means changing both.
const unsigned int MAX_PAGES = 5;

}  // namespace ZentaV100
