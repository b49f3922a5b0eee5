// CuzaV100 (México): the fiscal device, which keeps the fiscal memory and
// drives an ordinary printer. Its own command set: status and readings first,
// then the daily report, the receipts, and the device's configuration.
#include "catalogue/families.h"
#include "menu_common.h"

namespace CuzaV100 {

// ---- forms ------------------------------------------------------------------

#define ESTACION "Estación de impresión :\n'T' .... Ticket\n'S' .... Slip : "
// Every form ends with this all-null row. It and the other prompt macros are undefined once the
// forms are built, so they stay local to this block.
#define FIN_FORM {nullptr, nullptr, nullptr}
// Offers three choices for programmed lines; TextoLibre writes its own prompt with only N and D.
#define ATRIBUTO "Atributo de impresión :\n'N' .... Normal\n'D' .... Doble ancho\n'C' .... Centrado : "
// Shared by the report by dates and the report by Z number, so both ask for global or detailed in
// the same words.
#define TIPO_REPORTE "Tipo de reporte :\n'G' .... Global\n'D' .... Detallado : "
// Used by CerrarComprobante and PagoCambio; CerrarDevolucion spells out the same four letters
// under its own title.
#define MEDIO_PAGO "Forma de pago :\n'E' .... Efectivo\n'C' .... Cheque\n'T' .... Tarjeta\n'O' .... Otros : "
// The read form and the program form for taxpayer lines share this prompt, so both take the line
// number in the same range.
#define LINEA_CONTRIBUYENTE "Número de línea (1 a 4) : "
// Numbers 1 to 10 address header lines and 11 to 20 trailer lines, so 12 is the second trailer
// line.
#define LINEA_ENCABEZADO "Línea ( 1 a 10: Encabezamiento; 11 a 20: Cola ) : "

// One-field form for key 5; its answer names a single text field.
static const Formatos LeerLineaContribuyente[] = {
    {LINEA_CONTRIBUYENTE, nullptr, nullptr},
    FIN_FORM};

// One-field form for key 6, answered by Resp_LineaEncabezado.
static const Formatos LeerLineaEncabezado[] = {
    {LINEA_ENCABEZADO, nullptr, nullptr},
    FIN_FORM};

// Picks Z or X when a report is opened with key a. The closing data goes in with key b, whose
// answer lists the Z number, the date and the totals.
static const Formatos AbrirReporteGlobal[] = {
    {"Tipo de reporte :\n'Z' .... Reporte global diario (Z)\n'X' .... Reporte parcial (X) : ", nullptr, nullptr},
    FIN_FORM};

// Ten fields in prompt order: two numbers, seven amounts in the XXXXXXXXX.XX pattern (nine integer
// and two decimal digits) and a free remark.
static const Formatos CerrarReporteGlobal[] = {
    {"Número de caja : ", nullptr, nullptr},
    {"Número de cajero : ", nullptr, nullptr},
    {"Monto total en efectivo (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto total en cheques (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto total en tarjetas (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto total en vales (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto total en otros medios (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto total de retiros (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Fondo inicial de caja (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Observaciones : ", nullptr, nullptr},
    FIN_FORM};

// Dates take two digits each for year, month and day, and the third field picks global or
// detailed. The answer uses Resp_ReporteMemoria, the same names as the report by Z.
static const Formatos ReportePorFechas[] = {
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final (AAMMDD) : ", nullptr, nullptr},
    {TIPO_REPORTE, nullptr, nullptr},
    FIN_FORM};

// Same shape as ReportePorFechas, with a Z-number range in place of dates.
static const Formatos ReportePorZ[] = {
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {TIPO_REPORTE, nullptr, nullptr},
    FIN_FORM};

// Asks only for the station; amounts and payment come later with CerrarComprobante (key f).
static const Formatos AbrirComprobante[] = {
    {ESTACION, nullptr, nullptr},
    FIN_FORM};

// Six fields, with the payment method fifth and the copy count last. The answer gives the number
// of the new receipt and its total.
static const Formatos CerrarComprobante[] = {
    {"Monto total (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto de IVA (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto exento (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto de descuento (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {MEDIO_PAGO, nullptr, nullptr},
    {"Cantidad de copias : ", nullptr, nullptr},
    FIN_FORM};

// A refund opens against the number of the receipt it returns.
static const Formatos AbrirDevolucion[] = {
    {"Número del comprobante original : ", nullptr, nullptr},
    FIN_FORM};

// Mirrors CerrarComprobante but drops the discount and adds a reason. The refund method has its
// own title over the same four letters.
static const Formatos CerrarDevolucion[] = {
    {"Monto total devuelto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto de IVA devuelto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto exento devuelto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Motivo de la devolución : ", nullptr, nullptr},
    {"Forma de reintegro :\n'E' .... Efectivo\n'C' .... Cheque\n'T' .... Tarjeta\n'O' .... Otros : ", nullptr, nullptr},
    {"Cantidad de copias : ", nullptr, nullptr},
    FIN_FORM};

// Asks for the station and a title. Key j then closes the document with no fields and answers with
// its number.
static const Formatos AbrirNoFiscal[] = {
    {ESTACION, nullptr, nullptr},
    {"Título del documento : ", nullptr, nullptr},
    FIN_FORM};

// Offers only two attributes, unlike the three in ATRIBUTO, so centred text is not available here.
static const Formatos TextoLibre[] = {
    {"Texto : ", nullptr, nullptr},
    {"Atributo de impresión :\n'N' .... Normal\n'D' .... Doble ancho : ", nullptr, nullptr},
    FIN_FORM};

// A text line followed by an amount in the nine-plus-two digit pattern.
static const Formatos TextoConMonto[] = {
    {"Texto : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    FIN_FORM};

// Four fields: a description, an amount, whether it is a payment or change, and the method letter
// from MEDIO_PAGO.
static const Formatos PagoCambio[] = {
    {"Descripción del medio de pago : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador :\n'P' .... Pago\n'C' .... Cambio : ", nullptr, nullptr},
    {MEDIO_PAGO, nullptr, nullptr},
    FIN_FORM};

// Asks for the station and a line count; key B, by contrast, takes no fields.
static const Formatos AvanzarPapel[] = {
    {"Estación :\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    FIN_FORM};

// Factory command p. Key 2 reads back the same two fields in the same order.
static const Formatos Inicializacion[] = {
    {"RFC del contribuyente : ", nullptr, nullptr},
    {"Número de serie del dispositivo : ", nullptr, nullptr},
    FIN_FORM};

// The working memory is loaded in the order the device reports it, behind the
// access key of the service technician.
static const Formatos CargarMemoriaTrabajo[] = {
    {"Clave de acceso del técnico : ", nullptr, nullptr},
    {"Número de último comprobante fiscal : ", nullptr, nullptr},
    {"Número de último comprobante de devolución : ", nullptr, nullptr},
    {"Número de último documento no fiscal : ", nullptr, nullptr},
    {"Número de último reporte Z : ", nullptr, nullptr},
    {"Cantidad de comprobantes fiscales del día : ", nullptr, nullptr},
    {"Cantidad de comprobantes de devolución del día : ", nullptr, nullptr},
    {"Cantidad de documentos no fiscales del día : ", nullptr, nullptr},
    {"Cantidad de comprobantes cancelados del día : ", nullptr, nullptr},
    {"Monto acumulado de ventas (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado de IVA (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado exento (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado de descuentos (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado de devoluciones (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado de IVA de devoluciones (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado en efectivo (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado en cheques (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado en tarjetas (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Monto acumulado en otros medios (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Gran total (XXXXXXXXXXX.XX) : ", nullptr, nullptr},
    FIN_FORM};

// Both prompts are empty, and each row names an action instead. The two fields line up with Fecha
// and Hora as key 4 reads them back.
static const Formatos FechaHora[] = {
    {"", nullptr, FA_ActionFecha},
    {"", nullptr, FA_ActionHora},
    FIN_FORM};

// Takes a line number, its text and an attribute; key 5 reads back the text for one line number.
static const Formatos ProgramarLineaContribuyente[] = {
    {LINEA_CONTRIBUYENTE, nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {ATRIBUTO, nullptr, nullptr},
    FIN_FORM};

// Same three fields as the taxpayer form, but for header and trailer lines, which key 6 reads
// back.
static const Formatos ProgramarLineaEncabezado[] = {
    {LINEA_ENCABEZADO, nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {ATRIBUTO, nullptr, nullptr},
    FIN_FORM};

// Six fields in the order key 7 reads them back in Resp_Configuracion. The 40-132 and 60-120
// ranges appear only in the prompt text, and nothing in this form checks them.
static const Formatos ConfiguracionBloque[] = {
    {"Comportamiento ante corte de energía :\n'P' .... Reimprime\nOtros .. No reimprime : ", nullptr, nullptr},
    {"Impresión de header/trailer en DNF Slip :\n'P' .... Imprime\nOtros .. No imprime : ", nullptr, nullptr},
    {"Longitud de línea en ticket (40-132 caracteres) : ", nullptr, nullptr},
    {"Longitud de línea en slip (40-132 caracteres) : ", nullptr, nullptr},
    {"Cantidad de líneas en slip o validación (60-120 líneas) : ", nullptr, nullptr},
    {"Pre-Impresión de header :\n'P' .... Imprime\n'N' .... No imprime : ", nullptr, nullptr},
    FIN_FORM};

// A single row with an empty prompt and the family's own action, unlike the fixed field list of
// the block form.
static const Formatos ConfiguracionParametro[] = {
    {"", nullptr, FA_CuzaV100_ActionConfigIndiv},
    FIN_FORM};

// Key y stores the model code; key z answers with that code first.
static const Formatos CargarModelo[] = {
    {"Código del modelo de impresora : ", nullptr, nullptr},
    FIN_FORM};

#undef ESTACION
#undef FIN_FORM
#undef ATRIBUTO
#undef TIPO_REPORTE
#undef MEDIO_PAGO
#undef LINEA_CONTRIBUYENTE
#undef LINEA_ENCABEZADO

// ---- answer names -------------------------------------------------------------

// The viewer reads the device state from the first character of the first field.
static const char* const Resp_Estado[] = {
    "Estado del dispositivo",
    "Estado de la impresora",
    "Estado del documento",
    nullptr};

// Field names for the answer to key 2, in field order, ended by nullptr.
static const char* const Resp_DatosInicializacion[] = {
    "RFC del contribuyente",
    "Número de serie del dispositivo",
    nullptr};

// Nineteen names: the same fields as CargarMemoriaTrabajo in the same order, minus its leading
// access key.
static const char* const Resp_MemoriaTrabajo[] = {
    "Número de último comprobante fiscal",
    "Número de último comprobante de devolución",
    "Número de último documento no fiscal",
    "Número de último reporte Z",
    "Cantidad de comprobantes fiscales del día",
    "Cantidad de comprobantes de devolución del día",
    "Cantidad de documentos no fiscales del día",
    "Cantidad de comprobantes cancelados del día",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto acumulado exento",
    "Monto acumulado de descuentos",
    "Monto acumulado de devoluciones",
    "Monto acumulado de IVA de devoluciones",
    "Monto acumulado en efectivo",
    "Monto acumulado en cheques",
    "Monto acumulado en tarjetas",
    "Monto acumulado en otros medios",
    "Gran total",
    nullptr};

// Answer to key 4; key t writes the same two fields.
static const char* const Resp_FechaHora[] = {"Fecha", "Hora", nullptr};

// Answer to key 5, one line per request.
static const char* const Resp_LineaContribuyente[] = {"Texto de línea del contribuyente", nullptr};

// Answer to key 6, one line per request.
static const char* const Resp_LineaEncabezado[] = {"Texto de línea de encabezamiento/cola", nullptr};

// Same six items in the same order as ConfiguracionBloque.
static const char* const Resp_Configuracion[] = {
    "Comportamiento ante corte de energía",
    "Impresión de header/trailer en DNF Slip",
    "Longitud de línea en ticket",
    "Longitud de línea en slip",
    "Cantidad de líneas en slip o validación",
    "Pre-Impresión de header",
    nullptr};

// Answer to key 8: the total fiscal memory records, then the records still free.
static const char* const Resp_Capacidad[] = {
    "Cantidad total de registros de la memoria fiscal",
    "Registros de la memoria fiscal disponibles",
    nullptr};

// Key 9 answers with a single field.
static const char* const Resp_Version[] = {"Versión del programa", nullptr};

// Answer to key b: nine fields, starting with the Z number, date and time of the report just
// closed.
static const char* const Resp_CierreReporteGlobal[] = {
    "Número de reporte Z",
    "Fecha del reporte",
    "Hora del reporte",
    "Cantidad de comprobantes fiscales",
    "Cantidad de comprobantes de devolución",
    "Cantidad de documentos no fiscales",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total de devoluciones",
    nullptr};

// Shared by keys c and d: 19 fields, with the date and Z ranges first, then the counts and totals.
static const char* const Resp_ReporteMemoria[] = {
    "Fecha inicial del reporte",
    "Fecha final del reporte",
    "Número de Z inicial",
    "Número de Z final",
    "Cantidad de reportes Z",
    "Cantidad de comprobantes fiscales",
    "Cantidad de comprobantes de devolución",
    "Cantidad de documentos no fiscales",
    "Cantidad de comprobantes cancelados",
    "Monto total de ventas",
    "Monto total de IVA",
    "Monto total exento",
    "Monto total de descuentos",
    "Monto total de devoluciones",
    "Monto total de IVA de devoluciones",
    "Monto total en efectivo",
    "Monto total en cheques",
    "Monto total en tarjetas",
    "Gran total",
    nullptr};

// Answer to key f: the number of the receipt just issued and its total.
static const char* const Resp_CierreComprobante[] = {
    "Número del comprobante fiscal recién emitido",
    "Monto total del comprobante",
    nullptr};

// Key h answers only with the refund document's number.
static const char* const Resp_CierreDevolucion[] = {
    "Número del comprobante de devolución recién emitido",
    nullptr};

// Key j answers only with the number of the non-fiscal document.
static const char* const Resp_CierreNoFiscal[] = {
    "Número del documento no fiscal recién emitido",
    nullptr};

// Answer to key z: five fields, with the model code first, then its name and the ticket and slip
// sizes.
static const char* const Resp_Modelo[] = {
    "Código del modelo de impresora",
    "Nombre del modelo",
    "Longitud de línea en ticket",
    "Longitud de línea en slip",
    "Cantidad de líneas en slip",
    nullptr};

// ---- command set ------------------------------------------------------------------

const COMMANDSET CommandSet[] = {
    {"1", 0x2A, "Consulta de estado", nullptr, nullptr, Resp_Estado},
    {"2", 0x63, "Leer datos de inicialización", nullptr, nullptr, Resp_DatosInicializacion},
    {"3", 0x6E, "Leer memoria de trabajo", nullptr, nullptr, Resp_MemoriaTrabajo},
    {"4", 0x69, "Leer fecha y hora", nullptr, nullptr, Resp_FechaHora},
    {"5", 0x65, "Leer líneas nombre del contribuyente", LeerLineaContribuyente, nullptr, Resp_LineaContribuyente},
    {"6", 0x67, "Leer líneas de encabezamiento/cola", LeerLineaEncabezado, nullptr, Resp_LineaEncabezado},
    {"7", 0x6B, "Leer configuración", nullptr, nullptr, Resp_Configuracion},
    {"8", 0x61, "Leer capacidad restante de la memoria fiscal", nullptr, nullptr, Resp_Capacidad},
    {"9", 0x7F, "Leer versión del programa", nullptr, nullptr, Resp_Version},
    {"a", 0x47, "Abrir reporte global diario", AbrirReporteGlobal, nullptr, nullptr},
    {"b", 0x48, "Cerrar reporte global diario", CerrarReporteGlobal, nullptr, Resp_CierreReporteGlobal},
    {"c", 0x4D, "Reporte de memoria por fechas", ReportePorFechas, nullptr, Resp_ReporteMemoria},
    {"d", 0x4E, "Reporte de memoria por número de Z", ReportePorZ, nullptr, Resp_ReporteMemoria},
    {"e", 0x41, "Abrir comprobante fiscal", AbrirComprobante, nullptr, nullptr},
    {"f", 0x42, "Cerrar comprobante fiscal", CerrarComprobante, nullptr, Resp_CierreComprobante},
    {"g", 0x43, "Abrir comprobante de devolución", AbrirDevolucion, nullptr, nullptr},
    {"h", 0x44, "Cerrar comprobante de devolución", CerrarDevolucion, nullptr, Resp_CierreDevolucion},
    {"i", 0x45, "Abrir comprobante no fiscal", AbrirNoFiscal, nullptr, nullptr},
    {"j", 0x46, "Cerrar comprobante no fiscal", nullptr, nullptr, Resp_CierreNoFiscal},
    {"k", 0x49, "Imprimir texto libre", TextoLibre, nullptr, nullptr},
    {"l", 0x4A, "Imprimir texto con monto", TextoConMonto, nullptr, nullptr},
    {"m", 0x4B, "Pago / Cambio", PagoCambio, nullptr, nullptr},
    {"n", 0x4C, "Cancelar documento", nullptr, nullptr, nullptr},
    {"o", 0x71, "Avanzar papel", AvanzarPapel, nullptr, nullptr},
    {"p", 0x62, "Inicialización", Inicializacion, nullptr, nullptr},
    {"s", 0x6D, "Cargar memoria de trabajo", CargarMemoriaTrabajo, nullptr, nullptr},
    {"t", 0x68, "Ingresar fecha y hora", FechaHora, nullptr, nullptr},
    {"u", 0x64, "Programar líneas nombre del contribuyente", ProgramarLineaContribuyente, nullptr, nullptr},
    {"v", 0x66, "Programar líneas de encabezamiento/cola", ProgramarLineaEncabezado, nullptr, nullptr},
    {"w", 0x6A, "Configuración en bloque", ConfiguracionBloque, nullptr, nullptr},
    {"x", 0x6C, "Configuración por parámetros", ConfiguracionParametro, nullptr, nullptr},
    {"y", 0x72, "Cargar modelo de impresora", CargarModelo, nullptr, nullptr},
    {"z", 0x73, "Leer modelo de impresora", nullptr, nullptr, Resp_Modelo},
    {"A", 0x74, "Abrir cajón", nullptr, nullptr, nullptr},
    {"B", 0x75, "Avance de página", nullptr, nullptr, nullptr},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu -------------------------------------------------------------------------

static const char* const Pagina1[] = {  // 20 lines
    CABECERA_TOVI,
    PAGINA_PRIMERA,
    "\n",
    "* Consultas                             * Comprobantes\n",
    " 1 - Consulta de estado                  e - Abrir comprobante fiscal\n",
    " 2 - Leer datos de inicialización        f - Cerrar comprobante fiscal\n",
    " 3 - Leer memoria de trabajo             g - Abrir comp. de devolución\n",
    " 4 - Leer fecha y hora                   h - Cerrar comp. de devolución\n",
    " 5 - Leer líneas contribuyente           i - Abrir comp. no fiscal\n",
    " 6 - Leer encabezamiento/cola            j - Cerrar comp. no fiscal\n",
    " 7 - Leer configuración                  k - Imprimir texto libre\n",
    " 8 - Capacidad memoria fiscal            l - Imprimir texto con monto\n",
    " 9 - Leer versión del programa           m - Pago / Cambio\n",
    " z - Leer modelo de impresora            n - Cancelar documento\n",
    "\n",
    "* Reportes                              * Impresora\n",
    " a - Abrir reporte global diario         o - Avanzar papel\n",
    " b - Cerrar reporte global diario        A - Abrir cajón\n",
    " c - Memoria por fechas                  B - Avance de página\n",
    " d - Memoria por número de Z\n",
    nullptr};

// Holds configuration keys s to y and factory key p. The internal commands are written out in the
// right column instead of using INTERNOS, so a change to INTERNOS does not reach this page.
static const char* const Pagina2[] = {  // 14 lines
    CABECERA_TOVI,
    PAGINA_ULTIMA,
    "\n",
    "* Configuración                         * Comandos Internos\n",
    " s - Cargar memoria de trabajo           # - Set de comandos del impresor\n",
    " t - Ingresar fecha y hora               $ - Repite último comando\n",
    " u - Prog. líneas contribuyente          R - Programar Secuencia\n",
    " v - Prog. encabezamiento/cola           S - Fin/Ejecución Secuencia\n",
    " w - Configuración en bloque             T - Enviar ACK\n",
    " x - Configuración por parámetros        ! - Baja Controlador Fiscal\n",
    " y - Cargar modelo de impresora\n",
    "\n",
    "* Comandos de Fábrica\n",
    " p - Inicialización\n",
    nullptr};

// With two pages, Pagina1 uses PAGINA_PRIMERA and Pagina2 uses PAGINA_ULTIMA.
const MenuPage Menu[] = {Pagina1, Pagina2};
// States the element count of Menu and must change with it.
const unsigned int MAX_PAGES = 2;

}  // namespace CuzaV100
