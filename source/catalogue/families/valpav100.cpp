// ValpaV100 (Chile): the smallest command set of the catalogue. Every answer
// carries the same status fields, so one answer list serves every command.
#include "catalogue/families.h"
#include "menu_common.h"

namespace ValpaV100 {

// ---- forms ------------------------------------------------------------------

static const Formatos Imprimir[] = {
    {"Estación de impresión\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Atributo de impresión :\n'N' .... Normal\n'D' .... Doble ancho : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The single field is the copy count for Cerrar Documento Fiscal (0x47, key "4"). Like every form
// here, the list ends at the all-null row, and that row is what tells the form's length.
static const Formatos CerrarDf[] = {
    {"Cantidad de copias : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// The one field picks the station for Abrir Documento No Fiscal (0x4E, key "5"). Its prompt is the
// same text as the first row of Imprimir, written out again rather than shared, so changing one
// leaves the other as it was.
static const Formatos AbrirDnf[] = {
    {"Estación de impresión\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Two fields for Inicializar la Eprom Fiscal (0x49, key "9"). The rows are in field order,
// taxpayer RUT first and printer serial number second.
static const Formatos InitEprom[] = {
    {"RUT del contribuyente : ", nullptr, nullptr},
    {"Número de serie del impresor : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Same shape as InitEprom (RUT, then serial number), but the serial is asked for as a
// confirmation. It belongs to the "a" row (0x42); the menu's "!" is listed among the internal
// commands, not in CommandSet.
static const Formatos BajaEprom[] = {
    {"RUT del contribuyente : ", nullptr, nullptr},
    {"Número de serie del impresor (confirmación) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Station first, then the line count, for Avanzar Papel (0x41, key "c"). Swapping the rows would
// swap the order in which the two fields are sent.
static const Formatos AvanzarPapel[] = {
    {"Estación :\n'T' .... Ticket\n'S' .... Slip : ", nullptr, nullptr},
    {"Cantidad de líneas a avanzar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// Single field, the slip spacing in dots, for Fijar interlineado de slip (0x54, key "e").
static const Formatos Interlineado[] = {
    {"Interlineado del slip (en puntos) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr}};

// ---- answer names: the status block every answer carries ---------------------

// The viewer reads the state character from the second field.
static const char* const Resp_Estado[] = {
    "Número de última boleta",
    "Estado auxiliar del controlador fiscal",
    "Número de zeta",
    "Total del día",
    "Gran total",
    "Número de caja",
    "Número de serie",
    nullptr};

// ---- command set ----------------------------------------------------------------

// Opening a document and the closings take no fields here; the printer that
// needs date and time with them (tam) gets its forms from interception.
const COMMANDSET CommandSet[] = {
    {"1", 0x53, "Status Fiscal", nullptr, nullptr, Resp_Estado},
    {"2", 0x46, "Abrir Documento Fiscal", nullptr, nullptr, Resp_Estado},
    {"3", 0x50, "Imprimir", Imprimir, nullptr, Resp_Estado},
    {"4", 0x47, "Cerrar Documento Fiscal", CerrarDf, nullptr, Resp_Estado},
    {"5", 0x4E, "Abrir Documento No Fiscal", AbrirDnf, nullptr, Resp_Estado},
    {"6", 0x4D, "Cerrar Documento No Fiscal", nullptr, nullptr, Resp_Estado},
    {"7", 0x58, "Cierre Diario X", nullptr, nullptr, Resp_Estado},
    {"8", 0x5A, "Cierre Diario Z", nullptr, nullptr, Resp_Estado},
    {"9", 0x49, "Inicializar la Eprom Fiscal", InitEprom, nullptr, Resp_Estado},
    {"a", 0x42, "Baja de controlador fiscal", BajaEprom, nullptr, Resp_Estado},
    {"b", 0x43, "Cortar Papel", nullptr, nullptr, Resp_Estado},
    {"c", 0x41, "Avanzar Papel", AvanzarPapel, nullptr, Resp_Estado},
    {"d", 0x44, "Abrir Cajón", nullptr, nullptr, Resp_Estado},
    {"e", 0x54, "Fijar interlineado de slip", Interlineado, nullptr, Resp_Estado},
    {nullptr, 0, "", nullptr, nullptr, nullptr}};

// ---- menu -------------------------------------------------------------------------

static const char* const Pagina1[] = {  // 20 lines
    CABECERA_TOVI,
    PAGINA_UNICA,
    "\n",
    "* Documentos Fiscales                   * Comandos de la Impresora\n",
    " 1 - Status Fiscal                       b - Cortar Papel\n",
    " 2 - Abrir Documento Fiscal              c - Avanzar Papel\n",
    " 3 - Imprimir                            d - Abrir Cajón\n",
    " 4 - Cerrar Documento Fiscal             e - Interlineado de slip\n",
    "\n",
    "* Documentos No Fiscales                * Comandos de Fábrica\n",
    " 5 - Abrir Documento No Fiscal           9 - Inicializar Eprom Fiscal\n",
    " 6 - Cerrar Documento No Fiscal          a - Baja de controlador fiscal\n",
    "\n",
    "* Cierres Diarios                       * Comandos Internos\n",
    " 7 - Cierre Diario X                     # - Set de comandos del impresor\n",
    " 8 - Cierre Diario Z                     $ - Repite último comando\n",
    "                                         R - Programar Secuencia\n",
    "                                         S - Fin/Ejecución Secuencia\n",
    "                                         T - Enviar ACK\n",
    "                                         ! - Baja Controlador Fiscal\n",
    nullptr};

// The only page. The keys it shows match the first column of CommandSet, apart from the internal
// commands #, $, R, S, T and !, which have no row there.
const MenuPage Menu[] = {Pagina1};
// Must equal the number of entries in Menu. Nothing derives it from the array, so adding a page
// means changing both.
const unsigned int MAX_PAGES = 1;

}  // namespace ValpaV100
