// AndorV100 (Chile): the audit family. Documents, closings and the audit
// reports carry the printer's date and time; nearly every answer begins with
// the same ten status fields, which the longer answers extend.
#include "catalogue/families.h"
#include "menu_common.h"

namespace AndorV100 {

// ---- forms ------------------------------------------------------------------

#define ESTACION "Estación de impresión\n'T' .... Ticket\n'S' .... Slip : "
// Both rows have empty prompts and take their values from the actions; FieldsOf counts each one as
// a single field and reads no Format separators for them.
#define FECHA_HORA {"", nullptr, FA_ActionFecha}, {"", nullptr, FA_ActionHora}
// The row with a null Msg ends a form; FieldsOf stops counting there.
#define FIN_FORM {nullptr, nullptr, nullptr}
#define TIPO_REPORTE "Tipo de reporte :\n'D' .... Detallado\n'R' .... Resumido : "

// Date and time come first, so a fiscal document opens with four fields: date, time, receipt
// number and register number.
static const Formatos AbrirDf[] = {
    FECHA_HORA,
    {"Número de boleta : ", nullptr, nullptr},
    {"Número de caja : ", nullptr, nullptr},
    FIN_FORM};

// Station, text and attribute, in that order; the station prompt takes 'T' or 'S'.
static const Formatos Imprimir[] = {
    {ESTACION, nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Atributo de impresión :\n'N' .... Normal\n'D' .... Doble ancho : ", nullptr, nullptr},
    FIN_FORM};

// The amount is typed with two decimals after the point, as the prompt's mask shows.
static const Formatos VenderItem[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    FIN_FORM};

// The qualifier 'C' marks a cancellation instead of a payment.
static const Formatos Pagar[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Calificador de Pago :\n'T' .... Pago\n'C' .... Cancelación : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos CerrarDf[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    FIN_FORM};

// Here the station comes before the date and time, the reverse of the fiscal opening's order.
static const Formatos AbrirDnf[] = {
    {ESTACION, nullptr, nullptr},
    FECHA_HORA,
    FIN_FORM};

// X and Z closings carry only the printer's date and time, so each counts two fields.
static const Formatos CierreX[] = {FECHA_HORA, FIN_FORM};

static const Formatos CierreZ[] = {FECHA_HORA, FIN_FORM};

static const Formatos AvanzarPapel[] = {
    {"Estación :\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos Interlineado[] = {
    {"Interlineado del slip (en puntos) : ", nullptr, nullptr},
    FIN_FORM};

// Six fields: date, time, two dates in AAMMDD, report type 'D' or 'R', and station.
static const Formatos AuditoriaFechas[] = {
    FECHA_HORA,
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final (AAMMDD) : ", nullptr, nullptr},
    {TIPO_REPORTE, nullptr, nullptr},
    {ESTACION, nullptr, nullptr},
    FIN_FORM};

// The same six-field shape as the date report, with Z numbers in place of dates.
static const Formatos AuditoriaNumeros[] = {
    FECHA_HORA,
    {"Nro. de Z Inicial : ", nullptr, nullptr},
    {"Nro. de Z Final : ", nullptr, nullptr},
    {TIPO_REPORTE, nullptr, nullptr},
    {ESTACION, nullptr, nullptr},
    FIN_FORM};

// Seven fields, the read type choosing transactions or Z closings; the next-read command 0x52 has
// no form and follows on from this one.
static const Formatos LeerPrimeraTransaccion[] = {
    FECHA_HORA,
    {"Tipo de lectura :\n'T' .... Transacciones\n'Z' .... Cierres Z : ", nullptr, nullptr},
    {"Fecha Inicial (AAMMDD) : ", nullptr, nullptr},
    {"Fecha Final (AAMMDD) : ", nullptr, nullptr},
    {"Número inicial : ", nullptr, nullptr},
    {"Número final : ", nullptr, nullptr},
    FIN_FORM};

// Deleting transactions sends only date and time.
static const Formatos BorrarTransacciones[] = {FECHA_HORA, FIN_FORM};

static const Formatos RegistroBorradas[] = {
    {"Número de registro de borrado : ", nullptr, nullptr},
    FIN_FORM};

// The public key is read one block at a time, by the block number given here.
static const Formatos LeerClavePublica[] = {
    {"Número de bloque de la clave : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos InitEprom[] = {
    {"RUT del contribuyente : ", nullptr, nullptr},
    {"Número de serie del impresor : ", nullptr, nullptr},
    FIN_FORM};

// The same shape as the initialisation form; the serial number is asked again as a confirmation.
static const Formatos BajaEprom[] = {
    {"RUT del contribuyente : ", nullptr, nullptr},
    {"Número de serie del impresor (confirmación) : ", nullptr, nullptr},
    FIN_FORM};

// Line numbers run from 1 to 4; the attribute adds centring to the print attributes.
static const Formatos CargaLineas[] = {
    {"Número de línea (1 a 4) : ", nullptr, nullptr},
    {"Texto de línea : ", nullptr, nullptr},
    {"Atributo :\n'N' .... Normal\n'D' .... Doble ancho\n'C' .... Centrado : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos LeerLineas[] = {
    {"Número de línea (1 a 4) : ", nullptr, nullptr},
    FIN_FORM};

static const Formatos ImprimirLineas[] = {
    {ESTACION, nullptr, nullptr},
    FIN_FORM};

// One empty row whose action supplies the values; FieldsOf counts it as one field, and the action
// may add more.
static const Formatos SetSlipCfg[] = {
    {"", nullptr, FA_AndorV100_ActionSetSlipCfg},
    FIN_FORM};

#undef ESTACION
#undef FECHA_HORA
#undef FIN_FORM
#undef TIPO_REPORTE

// ---- answer names -------------------------------------------------------------

// The ten status fields in front of every answer; the viewer reads the
// state character from the second one.
#define ESTADO_COMUN                                                                   \
    "Número de última boleta", "Estado auxiliar del controlador fiscal",               \
        "Número de zeta", "Total del día", "Gran total", "Número de caja",              \
        "Número de serie", "Fecha del documento", "Hora del documento", "Versión"

// The viewer names answer fields from index 2, so Resp_Estado[0] names field 2; fields past the
// null end are listed as "s/n".
static const char* const Resp_Estado[] = {ESTADO_COMUN, nullptr};

// The ten status names, then five subtotal figures from field 12 on.
static const char* const Resp_Subtotal[] = {
    ESTADO_COMUN,
    "Cantidad de items vendidos",
    "Monto subtotal",
    "Monto exento",
    "Monto pagado",
    "Saldo a pagar",
    nullptr};

// Transaction reads have no status block, so field 2 is already the record type.
static const char* const Resp_Transaccion[] = {
    "Tipo de registro",
    "Datos del registro",
    nullptr};

// After the status block come the deletion count, its date and time, and its record number.
static const char* const Resp_RegistroBorradas[] = {
    ESTADO_COMUN,
    "Cantidad de transacciones borradas",
    "Fecha del borrado",
    "Hora del borrado",
    "Número de registro de borrado",
    nullptr};

static const char* const Resp_ClavePublica[] = {ESTADO_COMUN, "Clave pública", nullptr};

static const char* const Resp_LeerLineas[] = {
    ESTADO_COMUN,
    "Número de línea",
    "Texto de línea",
    "Atributo de línea",
    nullptr};

// The slip mode read returns the font, condensed setting, character spacing and line spacing after
// the status block.
static const char* const Resp_ModoSlip[] = {
    ESTADO_COMUN,
    "Tipo de font",
    "Condensado",
    "Espacio entre caracteres",
    "Interlineado",
    nullptr};

#undef ESTADO_COMUN

// ---- command set ------------------------------------------------------------------

const COMMANDSET CommandSet[] = {
    {"1", 0x53, "Status Fiscal", nullptr, nullptr, Resp_Estado},
    {"2", 0x46, "Abrir Documento Fiscal", AbrirDf, nullptr, Resp_Estado},
    {"3", 0x50, "Imprimir", Imprimir, nullptr, Resp_Estado},
    {"4", 0x56, "VenderItem", VenderItem, nullptr, Resp_Estado},
    {"5", 0x55, "Subtotal", nullptr, nullptr, Resp_Subtotal},
    {"6", 0x4F, "Pagar", Pagar, nullptr, Resp_Estado},
    {"7", 0x47, "Cerrar Documento Fiscal", CerrarDf, nullptr, Resp_Estado},
    {"8", 0x48, "Cancelar", nullptr, nullptr, Resp_Estado},
    {"9", 0x4E, "Abrir Documento No Fiscal", AbrirDnf, nullptr, Resp_Estado},
    {"a", 0x4D, "Cerrar Documento No Fiscal", nullptr, nullptr, Resp_Estado},
    {"b", 0x58, "Cierre Diario X", CierreX, nullptr, Resp_Estado},
    {"c", 0x5A, "Cierre Diario Z", CierreZ, nullptr, Resp_Estado},
    {"d", 0x43, "Cortar Papel", nullptr, nullptr, Resp_Estado},
    {"e", 0x41, "Avanzar Papel", AvanzarPapel, nullptr, Resp_Estado},
    {"f", 0x44, "Abrir Cajón", nullptr, nullptr, Resp_Estado},
    {"g", 0x54, "Fijar interlineado de slip", Interlineado, nullptr, Resp_Estado},
    {"h", 0x57, "Reporte de auditoría por rango de fechas", AuditoriaFechas, nullptr, Resp_Estado},
    {"i", 0x59, "Reporte de auditoría por rango de números", AuditoriaNumeros, nullptr, Resp_Estado},
    {"j", 0x51, "Leer primer transacción / Z", LeerPrimeraTransaccion, nullptr, Resp_Transaccion},
    {"k", 0x52, "Leer siguiente transacción / Z", nullptr, nullptr, Resp_Transaccion},
    {"l", 0x45, "Borrar transacciones", BorrarTransacciones, nullptr, Resp_Estado},
    {"m", 0x4A, "Registro transacciones borradas", RegistroBorradas, nullptr, Resp_RegistroBorradas},
    {"n", 0x4C, "Leer clave pública", LeerClavePublica, nullptr, Resp_ClavePublica},
    {"o", 0x49, "Inicializar la Eprom Fiscal", InitEprom, nullptr, Resp_Estado},
    {"p", 0x42, "Baja de controlador fiscal", BajaEprom, nullptr, Resp_Estado},
    {"A", 0x78, "Carga de líneas de contribuyente", CargaLineas, nullptr, Resp_Estado},
    {"B", 0x79, "Leer líneas de contribuyente", LeerLineas, nullptr, Resp_LeerLineas},
    {"C", 0x7A, "Imprimir líneas de contribuyente", ImprimirLineas, nullptr, Resp_Estado},
    {"D", 0x62, "Carga modo de impresión en slip", SetSlipCfg, nullptr, Resp_Estado},
    {"E", 0x61, "Leer modo de impresión en slip", nullptr, nullptr, Resp_ModoSlip},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu -------------------------------------------------------------------------

static const char* const Pagina1[] = {  // 19 lines
    CABECERA_TOVI,
    PAGINA_PRIMERA,
    "\n",
    "* Documentos Fiscales                   * Cierres y Auditoría\n",
    " 1 - Status Fiscal                       b - Cierre Diario X\n",
    " 2 - Abrir Documento Fiscal              c - Cierre Diario Z\n",
    " 3 - Imprimir                            h - Auditoría por fechas\n",
    " 4 - Vender Item                         i - Auditoría por números\n",
    " 5 - Subtotal                            j - Leer primer transacción / Z\n",
    " 6 - Pagar                               k - Leer siguiente transacción / Z\n",
    " 7 - Cerrar Documento Fiscal             l - Borrar transacciones\n",
    " 8 - Cancelar                            m - Registro trans. borradas\n",
    "                                         n - Leer clave pública\n",
    "* Documentos No Fiscales\n",
    " 9 - Abrir Documento No Fiscal          * Comandos de la Impresora\n",
    " a - Cerrar Documento No Fiscal          d - Cortar Papel\n",
    "                                         e - Avanzar Papel\n",
    "                                         f - Abrir Cajón\n",
    "                                         g - Interlineado de slip\n",
    nullptr};

// The internal commands on the right of this page have no row in CommandSet; the factory commands
// 'o' and 'p' do.
static const char* const Pagina2[] = {  // 15 lines
    CABECERA_TOVI,
    PAGINA_ULTIMA,
    "\n",
    "* Líneas de Contribuyente               * Comandos Internos\n",
    " A - Carga de líneas                     # - Set de comandos del impresor\n",
    " B - Leer líneas                         $ - Repite último comando\n",
    " C - Imprimir líneas                     R - Programar Secuencia\n",
    "                                         S - Fin/Ejecución Secuencia\n",
    "* Configuración de Slip                  T - Enviar ACK\n",
    " D - Carga modo de impresión             ! - Baja Controlador Fiscal\n",
    " E - Leer modo de impresión\n",
    "\n",
    "* Comandos de Fábrica\n",
    " o - Inicializar Eprom Fiscal\n",
    " p - Baja de controlador fiscal\n",
    nullptr};

// The pages are shown in array order.
const MenuPage Menu[] = {Pagina1, Pagina2};
// MAX_PAGES must equal the number of entries in Menu.
const unsigned int MAX_PAGES = 2;

}  // namespace AndorV100
