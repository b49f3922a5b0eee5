// The command sets, menus and dialogs of the Panamanian, Venezuelan, Mexican
// and Chilean families: every row against the published command lists, the
// menu pages against the layout the bench prints, and the guarded dialogs
// through the scripted console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "actions/config.h"
#include "catalogue/families.h"
#include "actions/andorv100.h"
#include "catalogue/families/palkev100.h"
#include "catalogue/families/vendav100.h"
#include "catalogue/intercep.h"
#include "catalogue/modelos.h"
#include "console/scripted.h"
#include "console/utils.h"

namespace {

// One published row: key, opcode, description, prompted form rows, fixed
// tail and number of answer names.
struct FILA {
    // Menu key of the row; a row whose key is nullptr ends each table, and every check walks the
    // table up to that row.
    const char* Opcion;
    unsigned char CodOper;
    const char* Descripcion;
    // Number of form rows the command prompts for, compared with ContarForm, which also counts
    // rows whose prompt is the empty string.
    int Campos;
    // Fixed text the command carries without prompting; nullptr when there is none, compared
    // through Texto so that null and null match.
    const char* BufAux;
    // Number of answer names; 0 means the command set holds nullptr there, because a list that
    // exists must hold at least one name.
    int Respuestas;
};

// Rows are in the same order as PalkeV100::CommandSet, because EveryRowAsPublished pairs row i of
// this table with row i of the command set rather than searching by key.
const FILA PalkeV100_Filas[] = {  // 63
    {"1", 0x2A, "Consulta de estado extra", 0, nullptr, 11},
    {"2", 0x40, "Abrir documento fiscal", 7, nullptr, 0},
    {"3", 0x41, "Texto fiscal", 1, nullptr, 0},
    {"4", 0x42, "Venta de item", 6, nullptr, 1},
    {"4a", 0xB3, "Descuento a último item", 2, nullptr, 1},
    {"5", 0x43, "Subtotal", 1, nullptr, 14},
    {"6", 0x44, "Pago/Cancel/Descuento", 4, nullptr, 0},
    {"7", 0x45, "Cerrar documento fiscal", 1, nullptr, 1},
    {"8", 0x39, "Cierre diario 'Z/X'", 2, nullptr, 46},
    {"9", 0x3A, "Reporte diario por fechas", 3, nullptr, 1},
    {"a", 0x3B, "Reporte diario por zetas", 3, nullptr, 0},
    {"b", 0x3C, "Reporte cierre Z individual", 3, nullptr, 46},
    {"c", 0x48, "Abrir DNF", 1, nullptr, 0},
    {"d", 0x49, "Impresión texto no fiscal", 1, nullptr, 0},
    {"e", 0x4A, "Cierre DNF", 1, nullptr, 1},
    {"f", 0x4B, "Cortar papel", 0, nullptr, 0},
    {"g", 0x50, "Avanzar papel", 1, nullptr, 0},
    {"h", 0x7B, "Abrir cajón", 0, nullptr, 0},
    {"i", 0x67, "Obtener memoria de trabajo", 0, nullptr, 42},
    {"j", 0x98, "Cancelación", 0, nullptr, 0},
    {"k", 0x58, "Cambio de fecha y hora", 2, nullptr, 0},
    {"l", 0x59, "Leer fecha y hora", 0, nullptr, 2},
    {"m", 0x73, "Leer datos de inicialización", 0, nullptr, 12},
    {"n", 0x66, "Leer configuración", 0, nullptr, 7},
    {"o", 0x9F, "Leer ivas", 0, nullptr, 4},
    {"p", 0x9E, "Carga ivas", 1, nullptr, 0},
    {"q", 0x64, "Carga configuración", 1, nullptr, 0},
    {"r", 0x5F, "Carga líneas domicilio fiscal", 2, nullptr, 0},
    {"s", 0x92, "Leer líneas domicilio fiscal", 1, nullptr, 1},
    {"t", 0x5D, "Carga líneas de header", 2, nullptr, 0},
    {"u", 0x9A, "Leer líneas de encabezado de documento", 1, nullptr, 1},
    {"v", 0x5E, "Carga líneas de trailer", 2, nullptr, 0},
    {"w", 0x9B, "Leer líneas de cierre de documento", 1, nullptr, 1},
    {"x", 0x5C, "Carga nombre comercial", 2, nullptr, 0},
    {"y", 0x99, "Leer nombre comercial", 1, nullptr, 1},
    {"z", 0x9C, "Carga datos adicionales comprador", 2, nullptr, 0},
    {"A", 0x9D, "Leer datos adicionales comprador", 1, nullptr, 1},
    {"B", 0x80, "Leer nro serie y nro de registro", 0, nullptr, 2},
    {"C", 0x5A, "Cargar código de barras", 4, nullptr, 0},
    {"D", 0x90, "Carga de logotipo", 2, nullptr, 0},
    {"E", 0x91, "Reset de logotipo", 0, nullptr, 0},
    {"F", 0x68, "Leer características del equipo", 0, nullptr, 3},
    {"G", 0xA0, "Obtener clave pública", 0, nullptr, 1},
    {"H", 0xA1, "Obtener rango de zetas por número", 3, nullptr, 2},
    {"I", 0xA2, "Obtener primer bloque de auditoría", 2, nullptr, 3},
    {"J", 0xA3, "Obtener siguiente bloque de auditoría", 0, nullptr, 3},
    {"K", 0xA4, "Obtener número de secuencia de la cinta", 0, nullptr, 1},
    {"M", 0x3D, "Obtener número de Z según documento", 2, nullptr, 2},
    {"N", 0x4D, "Iniciar impresión en Slip/Validador", 2, nullptr, 0},
    {"O", 0x4E, "Imprimir texto en Slip/Validador", 3, nullptr, 0},
    {"P", 0x4F, "Finalizar impresión en Slip/Validador", 0, nullptr, 0},
    {"AA", 0xA7, "Cambiar parámetros de red", 3, nullptr, 0},
    {"BB", 0xA8, "Leer parámetros de red", 0, nullptr, 3},
    {"CC", 0xAE, "Cargar configuración de servidor de mail", 3, nullptr, 0},
    {"DD", 0xAF, "Leer configuración de servidor de mail", 0, nullptr, 3},
    {"EE", 0xB2, "Enviar documento por mail", 3, nullptr, 0},
    {"W", 0xAD, "Copia de documentos", 2, nullptr, 0},
    {"Z", 0x2C, "Leer información de último error", 0, nullptr, 4},
    {"(", 0xAA, "Obtener primer bloque de log interno", 0, nullptr, 0},
    {")", 0xAB, "Obtener siguiente bloque de log interno", 0, nullptr, 0},
    {"+", 0x7F, "Versión del controlador", 0, nullptr, 1},
    {"X", 0xB0, "Inicializar memoria fiscal", 1, nullptr, 0},
    {"!", 0xB1, "Baja controlador fiscal", 1, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Rows "8" and "9" both use opcode 0x39: "8" prompts for nothing and sends the fixed tail FS +
// "Z", while "9" prompts for one field instead.
const FILA VendaV100_Filas[] = {  // 53
    {"1", 0x38, "Status Fiscal", 1, nullptr, 1},
    {"2", 0x40, "Abrir documento fiscal", 7, nullptr, 0},
    {"3", 0x41, "Texto fiscal", 1, nullptr, 0},
    {"4", 0x42, "Venta de item", 5, nullptr, 1},
    {"5", 0x43, "Subtotal", 0, nullptr, 12},
    {"6", 0x44, "Pago/Cancel/Descuento", 4, nullptr, 0},
    {"7", 0x45, "Cerrar documento fiscal", 1, nullptr, 1},
    {"8", 0x39, "Cierre diario 'Z'", 0, "\x1c" "Z", 12},
    {"9", 0x39, "Cierre diario 'X'", 1, nullptr, 12},
    {"a", 0x3A, "Reporte diario por fechas", 3, nullptr, 1},
    {"b", 0x3B, "Reporte diario por zetas", 3, nullptr, 12},
    {"c", 0x3C, "Reporte cierre Z individual", 2, nullptr, 38},
    {"d", 0x48, "Abrir DNF", 0, nullptr, 0},
    {"e", 0x49, "Impresión texto no fiscal", 1, nullptr, 0},
    {"f", 0x4A, "Cierre DNF", 1, nullptr, 0},
    {"g", 0x4B, "Cortar papel", 0, nullptr, 0},
    {"h", 0x50, "Avanzar papel", 1, nullptr, 0},
    {"i", 0x7B, "Abrir cajón", 0, nullptr, 0},
    {"j", 0x2A, "Consulta de estado extra", 0, nullptr, 6},
    {"k", 0x67, "Obtener memoria de trabajo", 0, nullptr, 36},
    {"l", 0x98, "Cancelación", 0, nullptr, 0},
    {"m", 0x58, "Cambio de fecha y hora", 2, nullptr, 0},
    {"n", 0x59, "Leer fecha y hora", 0, nullptr, 2},
    {"o", 0x73, "Leer datos de inicialización", 0, nullptr, 6},
    {"p", 0x66, "Leer configuración", 0, nullptr, 9},
    {"q", 0x9F, "Leer ivas", 0, nullptr, 3},
    {"r", 0x9E, "Carga ivas", 1, nullptr, 0},
    {"s", 0x63, "Cambio categoría fiscal", 1, nullptr, 0},
    {"t", 0x64, "Carga configuración", 1, nullptr, 0},
    {"u", 0x5F, "Carga líneas domicilio fiscal", 2, nullptr, 0},
    {"v", 0x5D, "Carga líneas de header", 2, nullptr, 0},
    {"w", 0x5E, "Carga líneas de trailer", 2, nullptr, 0},
    {"x", 0x9C, "Carga datos adicionales comprador", 2, nullptr, 0},
    {"y", 0x92, "Leer líneas domicilio fiscal", 1, nullptr, 1},
    {"z", 0x9A, "Leer líneas de encabezado de documento", 1, nullptr, 1},
    {"A", 0x9B, "Leer líneas de cierre de documento", 1, nullptr, 1},
    {"B", 0x9D, "Leer datos adicionales comprador", 1, nullptr, 1},
    {"C", 0x80, "Leer nro serie y nro de registro", 0, nullptr, 2},
    {"D", 0x5A, "Cargar código de barras", 4, nullptr, 0},
    {"E", 0x90, "Carga de logotipo", 2, nullptr, 0},
    {"F", 0x91, "Reset de logotipo", 0, nullptr, 0},
    {"G", 0x68, "Leer características del equipo", 0, nullptr, 3},
    {"H", 0xA0, "Obtener clave pública", 0, nullptr, 2},
    {"I", 0xA1, "Obtener rango de zetas por número", 3, nullptr, 2},
    {"J", 0xA2, "Obtener primer bloque de auditoría", 2, nullptr, 3},
    {"K", 0xA3, "Obtener siguiente bloque de auditoría", 0, nullptr, 3},
    {"L", 0xA4, "Obtener número de secuencia de la cinta", 0, nullptr, 1},
    {"M", 0x3D, "Obtener número de Z según documento", 2, nullptr, 2},
    {"(", 0xAA, "Obtener primer bloque de log interno", 0, nullptr, 0},
    {")", 0xAB, "Obtener siguiente bloque de log interno", 0, nullptr, 0},
    {"+", 0x7F, "Versión del controlador", 0, nullptr, 1},
    {"X", 0xB0, "Inicializar memoria fiscal", 1, nullptr, 0},
    {"!", 0xB1, "Baja controlador fiscal", 1, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Keys skip "q" and "r"; only the order matters, since rows are matched by position and
// KeysAreUnique checks that no key repeats.
const FILA CuzaV100_Filas[] = {  // 35
    {"1", 0x2A, "Consulta de estado", 0, nullptr, 3},
    {"2", 0x63, "Leer datos de inicialización", 0, nullptr, 2},
    {"3", 0x6E, "Leer memoria de trabajo", 0, nullptr, 19},
    {"4", 0x69, "Leer fecha y hora", 0, nullptr, 2},
    {"5", 0x65, "Leer líneas nombre del contribuyente", 1, nullptr, 1},
    {"6", 0x67, "Leer líneas de encabezamiento/cola", 1, nullptr, 1},
    {"7", 0x6B, "Leer configuración", 0, nullptr, 6},
    {"8", 0x61, "Leer capacidad restante de la memoria fiscal", 0, nullptr, 2},
    {"9", 0x7F, "Leer versión del programa", 0, nullptr, 1},
    {"a", 0x47, "Abrir reporte global diario", 1, nullptr, 0},
    {"b", 0x48, "Cerrar reporte global diario", 10, nullptr, 9},
    {"c", 0x4D, "Reporte de memoria por fechas", 3, nullptr, 19},
    {"d", 0x4E, "Reporte de memoria por número de Z", 3, nullptr, 19},
    {"e", 0x41, "Abrir comprobante fiscal", 1, nullptr, 0},
    {"f", 0x42, "Cerrar comprobante fiscal", 6, nullptr, 2},
    {"g", 0x43, "Abrir comprobante de devolución", 1, nullptr, 0},
    {"h", 0x44, "Cerrar comprobante de devolución", 6, nullptr, 1},
    {"i", 0x45, "Abrir comprobante no fiscal", 2, nullptr, 0},
    {"j", 0x46, "Cerrar comprobante no fiscal", 0, nullptr, 1},
    {"k", 0x49, "Imprimir texto libre", 2, nullptr, 0},
    {"l", 0x4A, "Imprimir texto con monto", 2, nullptr, 0},
    {"m", 0x4B, "Pago / Cambio", 4, nullptr, 0},
    {"n", 0x4C, "Cancelar documento", 0, nullptr, 0},
    {"o", 0x71, "Avanzar papel", 2, nullptr, 0},
    {"p", 0x62, "Inicialización", 2, nullptr, 0},
    {"s", 0x6D, "Cargar memoria de trabajo", 20, nullptr, 0},
    {"t", 0x68, "Ingresar fecha y hora", 2, nullptr, 0},
    {"u", 0x64, "Programar líneas nombre del contribuyente", 3, nullptr, 0},
    {"v", 0x66, "Programar líneas de encabezamiento/cola", 3, nullptr, 0},
    {"w", 0x6A, "Configuración en bloque", 6, nullptr, 0},
    {"x", 0x6C, "Configuración por parámetros", 1, nullptr, 0},
    {"y", 0x72, "Cargar modelo de impresora", 1, nullptr, 0},
    {"z", 0x73, "Leer modelo de impresora", 0, nullptr, 5},
    {"A", 0x74, "Abrir cajón", 0, nullptr, 0},
    {"B", 0x75, "Avance de página", 0, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Most rows expect 10 answer names; only the transaction reads "j" and "k" expect 2, and a few
// status and read rows expect more.
const FILA AndorV100_Filas[] = {  // 30
    {"1", 0x53, "Status Fiscal", 0, nullptr, 10},
    {"2", 0x46, "Abrir Documento Fiscal", 4, nullptr, 10},
    {"3", 0x50, "Imprimir", 3, nullptr, 10},
    {"4", 0x56, "VenderItem", 2, nullptr, 10},
    {"5", 0x55, "Subtotal", 0, nullptr, 15},
    {"6", 0x4F, "Pagar", 3, nullptr, 10},
    {"7", 0x47, "Cerrar Documento Fiscal", 1, nullptr, 10},
    {"8", 0x48, "Cancelar", 0, nullptr, 10},
    {"9", 0x4E, "Abrir Documento No Fiscal", 3, nullptr, 10},
    {"a", 0x4D, "Cerrar Documento No Fiscal", 0, nullptr, 10},
    {"b", 0x58, "Cierre Diario X", 2, nullptr, 10},
    {"c", 0x5A, "Cierre Diario Z", 2, nullptr, 10},
    {"d", 0x43, "Cortar Papel", 0, nullptr, 10},
    {"e", 0x41, "Avanzar Papel", 2, nullptr, 10},
    {"f", 0x44, "Abrir Cajón", 0, nullptr, 10},
    {"g", 0x54, "Fijar interlineado de slip", 1, nullptr, 10},
    {"h", 0x57, "Reporte de auditoría por rango de fechas", 6, nullptr, 10},
    {"i", 0x59, "Reporte de auditoría por rango de números", 6, nullptr, 10},
    {"j", 0x51, "Leer primer transacción / Z", 7, nullptr, 2},
    {"k", 0x52, "Leer siguiente transacción / Z", 0, nullptr, 2},
    {"l", 0x45, "Borrar transacciones", 2, nullptr, 10},
    {"m", 0x4A, "Registro transacciones borradas", 1, nullptr, 14},
    {"n", 0x4C, "Leer clave pública", 1, nullptr, 11},
    {"o", 0x49, "Inicializar la Eprom Fiscal", 2, nullptr, 10},
    {"p", 0x42, "Baja de controlador fiscal", 2, nullptr, 10},
    {"A", 0x78, "Carga de líneas de contribuyente", 3, nullptr, 10},
    {"B", 0x79, "Leer líneas de contribuyente", 1, nullptr, 13},
    {"C", 0x7A, "Imprimir líneas de contribuyente", 1, nullptr, 10},
    {"D", 0x62, "Carga modo de impresión en slip", 1, nullptr, 10},
    {"E", 0x61, "Leer modo de impresión en slip", 0, nullptr, 14},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Every row of this family expects the same seven answer names.
const FILA ValpaV100_Filas[] = {  // 14
    {"1", 0x53, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x46, "Abrir Documento Fiscal", 0, nullptr, 7},
    {"3", 0x50, "Imprimir", 3, nullptr, 7},
    {"4", 0x47, "Cerrar Documento Fiscal", 1, nullptr, 7},
    {"5", 0x4E, "Abrir Documento No Fiscal", 1, nullptr, 7},
    {"6", 0x4D, "Cerrar Documento No Fiscal", 0, nullptr, 7},
    {"7", 0x58, "Cierre Diario X", 0, nullptr, 7},
    {"8", 0x5A, "Cierre Diario Z", 0, nullptr, 7},
    {"9", 0x49, "Inicializar la Eprom Fiscal", 2, nullptr, 7},
    {"a", 0x42, "Baja de controlador fiscal", 2, nullptr, 7},
    {"b", 0x43, "Cortar Papel", 0, nullptr, 7},
    {"c", 0x41, "Avanzar Papel", 2, nullptr, 7},
    {"d", 0x44, "Abrir Cajón", 0, nullptr, 7},
    {"e", 0x54, "Fijar interlineado de slip", 1, nullptr, 7},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Everything the tests need for one family: its command set, its menu pages, its published rows
// and the model used to query the version.
struct FAMILIA {
    const char* Nombre;
    // Must end with a row whose key is nullptr, opcode is 0 and description is "" (not nullptr),
    // as checked after the row walk.
    const COMMANDSET* CommandSet;
    // Indexed Menu[p][l]: page p, line l; each page is a nullptr-terminated list of lines, with
    // the header, the paging line and a blank line first.
    const MenuPage* Menu;
    // Page count, checked against PaginasEsperadas and against GetNPages for the model's version.
    unsigned int Paginas;
    const FILA* Filas;
    // The first line of every page exactly as stored, printf placeholders included, because the
    // pages are compared unformatted.
    const char* Cabecera;
    // Passed to GetVersionCF to obtain the version that the page count and internal-command checks
    // use.
    const char* Modelo;  // a registry key of the family
};

// Order matters: PaginasEsperadas and the Esperado table in DistinctFormsAndAnswerLists are
// indexed in parallel with this array.
const FAMILIA Familias[] = {
    {"PalkeV100", PalkeV100::CommandSet, PalkeV100::Menu, PalkeV100::MAX_PAGES, PalkeV100_Filas,
     "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", "calv100"},
    {"VendaV100", VendaV100::CommandSet, VendaV100::Menu, VendaV100::MAX_PAGES, VendaV100_Filas,
     "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", "lax"},
    {"CuzaV100", CuzaV100::CommandSet, CuzaV100::Menu, CuzaV100::MAX_PAGES, CuzaV100_Filas,
     "TOVI V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", "pim"},
    {"AndorV100", AndorV100::CommandSet, AndorV100::Menu, AndorV100::MAX_PAGES, AndorV100_Filas,
     "TOVI V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", "rux"},
    {"ValpaV100", ValpaV100::CommandSet, ValpaV100::Menu, ValpaV100::MAX_PAGES, ValpaV100_Filas,
     "TOVI V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", "sil"},
};

// Pages per family in Familias order: PalkeV100 4, VendaV100 3, CuzaV100 2, AndorV100 2, ValpaV100
// 1.
const unsigned int PaginasEsperadas[] = {4, 3, 2, 2, 1};

// Counts rows until the first one whose Msg is nullptr; an empty-string Msg still counts, and a
// null form counts as 0.
int ContarForm(const Formatos* Form) {
    int n = 0;
    while (Form && Form[n].Msg) n++;
    return n;
}

// Counts names up to the terminating nullptr; a null list counts as 0.
int ContarNombres(const char* const* Nombres) {
    int n = 0;
    while (Nombres && Nombres[n]) n++;
    return n;
}

// Turns nullptr into a printable marker so std::string equality can compare optional texts and
// print them on failure.
std::string Texto(const char* s) { return s ? s : "(null)"; }

// Walks the published rows and the command set in lockstep by index, so an inserted or missing row
// shows up as a mismatch on every later row.
TEST(Fam3Tables, EveryRowAsPublished) {
    for (const FAMILIA& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        int i = 0;
        // i is declared outside the loop so that afterwards it indexes the row that must be the
        // command set's terminator.
        for (; f.Filas[i].Opcion; i++) {
            const FILA& e = f.Filas[i];
            const COMMANDSET& r = f.CommandSet[i];
            SCOPED_TRACE(e.Opcion);
            // ASSERT returns from the whole test, so a command set that is too short stops the
            // checks for the remaining families too.
            ASSERT_NE(r.Opcion, nullptr) << "the command set ends too early";
            EXPECT_STREQ(r.Opcion, e.Opcion);
            EXPECT_EQ(r.CodOper, e.CodOper);
            EXPECT_STREQ(r.Descripcion, e.Descripcion);
            EXPECT_EQ(ContarForm(r.Form), e.Campos);
            EXPECT_EQ(Texto(r.BufAux), Texto(e.BufAux));
            EXPECT_EQ(ContarNombres(r.Respuestas), e.Respuestas);
            // An answer list that exists is never empty: nullptr says "none".
            if (r.Respuestas) {
                EXPECT_GT(ContarNombres(r.Respuestas), 0);
            }
            // Rows with an empty prompt are action-only and must have an action; every other
            // prompt must end with " : ", as in "Texto : ".
            for (int k = 0; r.Form && r.Form[k].Msg; k++) {
                const Formatos& fr = r.Form[k];
                if (*fr.Msg == '\0') {
                    EXPECT_NE(fr.Action, nullptr) << "a row without prompt needs its action";
                    continue;
                }
                std::string p = fr.Msg;
                EXPECT_EQ(p.substr(p.size() - 3), " : ") << p;
            }
        }
        // One past the last published row, the command set must hold its terminator; a longer
        // command set fails here.
        EXPECT_EQ(f.CommandSet[i].Opcion, nullptr) << "the command set has more rows";
        EXPECT_EQ(f.CommandSet[i].CodOper, 0);
        EXPECT_STREQ(f.CommandSet[i].Descripcion, "");
    }
}

// Rows share forms and answer lists only where the family does: a list
// shared by mistake relabels the answers of two commands at once.
TEST(Fam3Tables, DistinctFormsAndAnswerLists) {
    // Per family, in Familias order: {distinct form arrays, distinct answer lists}. For example,
    // AndorV100's rows use 22 different forms and only 7 different answer lists.
    const size_t Esperado[][2] = {{41, 31}, {32, 26}, {23, 15}, {22, 7}, {7, 1}};
    // Distinctness is by pointer, so two rows that point at the same array count once, while two
    // separate arrays with equal contents count twice.
    for (size_t i = 0; i < sizeof Familias / sizeof Familias[0]; i++) {
        SCOPED_TRACE(Familias[i].Nombre);
        std::set<const Formatos*> Forms;
        std::set<const char* const*> Listas;
        // Stops at the first null key; rows with a null form or answer list add nothing to either
        // set.
        for (const COMMANDSET* c = Familias[i].CommandSet; c->Opcion != nullptr; ++c) {
            if (c->Form != nullptr) Forms.insert(c->Form);
            if (c->Respuestas != nullptr) Listas.insert(c->Respuestas);
        }
        EXPECT_EQ(Forms.size(), Esperado[i][0]);
        EXPECT_EQ(Listas.size(), Esperado[i][1]);
    }
}

// Compares every pair i < j with strcmp, so "A" and "AA" are different keys, and so are "a" and
// "A".
TEST(Fam3Tables, KeysAreUnique) {
    for (const FAMILIA& f : Familias)
        for (int i = 0; f.CommandSet[i].Opcion; i++)
            for (int j = i + 1; f.CommandSet[j].Opcion; j++)
                EXPECT_STRNE(f.CommandSet[i].Opcion, f.CommandSet[j].Opcion) << f.Nombre;
}

// Which dialog fills which row: a wrong action compiles and prompts, but
// sends the wrong field.
struct ACCION_FILA {
    // Command set to search; a row is found by its key, not by its position.
    const COMMANDSET* CommandSet;
    const char* Opcion;
    int Fila;  // form row, 0-based
    // Expected dialog, compared with the row's stored action after it passes through
    // FieldActionOf.
    FieldAction Action;
    // Expected prompt; "" means the row prints no prompt of its own and leaves the questions to
    // the action.
    const char* Msg;
};

TEST(Fam3Tables, DialogsServeTheirRows) {
    // The same command can have several checked rows; for example, PalkeV100 "k" expects
    // ActionFecha on form row 0 and ActionHora on form row 1.
    const ACCION_FILA Casos[] = {
        {PalkeV100::CommandSet, "4", 3, PalkeV100::Action_TasaIva, ""},
        {PalkeV100::CommandSet, "p", 0, PalkeV100::Action_SetIVARates, ""},
        {PalkeV100::CommandSet, "d", 0, PalkeV100::ActionPrintText, "Descripción : "},
        {PalkeV100::CommandSet, "r", 1, PalkeV100::ActionProgText, "Texto : "},
        {PalkeV100::CommandSet, "t", 1, PalkeV100::ActionProgText, "Texto : "},
        {PalkeV100::CommandSet, "v", 1, PalkeV100::ActionProgText, "Texto : "},
        {PalkeV100::CommandSet, "x", 1, PalkeV100::ActionProgText, "Texto : "},
        {PalkeV100::CommandSet, "z", 1, PalkeV100::ActionProgText, "Texto : "},
        {PalkeV100::CommandSet, "q", 0, PalkeV100::ActionConfigIndiv, ""},
        {PalkeV100::CommandSet, "k", 0, ActionFecha, ""},
        {PalkeV100::CommandSet, "k", 1, ActionHora, ""},
        {PalkeV100::CommandSet, "X", 0, PalkeV100::ActionInitEprom, ""},
        {PalkeV100::CommandSet, "!", 0, PalkeV100::ActionKillEprom, ""},
        {VendaV100::CommandSet, "4", 3, VendaV100::Action_TasaIva, ""},
        {VendaV100::CommandSet, "6", 3, VendaV100::Action_TasaIva, ""},
        {VendaV100::CommandSet, "r", 0, VendaV100::Action_SetIVARates, ""},
        {VendaV100::CommandSet, "s", 0, VendaV100::Action_SetFiscalCategory, ""},
        {VendaV100::CommandSet, "t", 0, VendaV100::ActionConfigIndiv, ""},
        {VendaV100::CommandSet, "u", 1, VendaV100::ActionProgText, "Texto : "},
        {VendaV100::CommandSet, "v", 1, VendaV100::ActionProgText, "Texto : "},
        {VendaV100::CommandSet, "w", 1, VendaV100::ActionProgText, "Texto : "},
        {VendaV100::CommandSet, "x", 1, VendaV100::ActionProgText, "Texto : "},
        {VendaV100::CommandSet, "m", 1, ActionHora, ""},
        {VendaV100::CommandSet, "X", 0, VendaV100::ActionInitEprom, ""},
        {VendaV100::CommandSet, "!", 0, VendaV100::ActionKillEprom, ""},
        {CuzaV100::CommandSet, "x", 0, CuzaV100::ActionConfigIndiv, ""},
        {CuzaV100::CommandSet, "t", 0, ActionFecha, ""},
        {AndorV100::CommandSet, "D", 0, AndorV100::ActionSetSlipCfg, ""},
        {AndorV100::CommandSet, "2", 0, ActionFecha, ""},
        {AndorV100::CommandSet, "9", 2, ActionHora, ""},
        {AndorV100::CommandSet, "c", 1, ActionHora, ""},
        {AndorV100::CommandSet, "j", 0, ActionFecha, ""},
        {AndorV100::CommandSet, "l", 1, ActionHora, ""},
    };
    // For each case, scans to the row with the key, then checks that the form is long enough
    // before reading Form[Fila].
    for (const ACCION_FILA& c : Casos) {
        const COMMANDSET* r = c.CommandSet;
        while (r->Opcion && std::strcmp(r->Opcion, c.Opcion) != 0) r++;
        // A missing key reaches the terminator, and this ASSERT ends the whole test.
        ASSERT_NE(r->Opcion, nullptr) << c.Opcion;
        ASSERT_GT(ContarForm(r->Form), c.Fila) << c.Opcion;
        EXPECT_EQ(FieldActionOf(r->Form[c.Fila].Action), c.Action) << c.Opcion;
        EXPECT_STREQ(r->Form[c.Fila].Msg, c.Msg) << c.Opcion;
    }
    // The Venezuelan non-fiscal text has no attribute menu, unlike the Panamanian.
    EXPECT_EQ(VendaV100::CommandSet[13].Form[0].Action, nullptr);  // "e": plain non-fiscal text
}

// Interception hands variants to some models of these families: the opcode of
// every such row must be one the family's command set offers, or the variant
// can never be chosen from the menu.
TEST(Fam3Tables, InterceptedOpcodesAreInTheFamily) {
    // Counts each interception version that maps to one of these families, so the final check
    // fails if nothing was compared at all.
    int vistos = 0;
    // CmdIntercepted ends at the row whose opcode is 0; each row lists up to six versions and
    // stops early at the first 0.
    for (const CMD_INTERCEPTADO* p = CmdIntercepted; p->CodOper != 0; ++p) {
        for (int i = 0; i < 6 && p->Versiones[i] != 0; i++) {
            // Only versions whose command set is one of the five families here are checked; any
            // other version is skipped by the continue.
            const COMMANDSET* set = GetCommandSet(p->Versiones[i]);
            for (const FAMILIA& f : Familias) {
                if (set != f.CommandSet) continue;
                bool hay = false;
                // Any row with the intercepted opcode is enough; rows that share an opcode, like
                // VendaV100's 0x39, both satisfy it.
                for (int k = 0; set[k].Opcion; k++)
                    if (set[k].CodOper == p->CodOper) hay = true;
                EXPECT_TRUE(hay) << f.Nombre << " lacks opcode " << int(p->CodOper) << " for version "
                                 << p->Versiones[i];
                vistos++;
            }
        }
    }
    // Without this lower bound, a GetCommandSet that returned other pointers would let the test
    // pass while checking nothing.
    EXPECT_GT(vistos, 30);  // tam, dem/hun/fiz, nex/mud and jal/kov are listed
}

// ---- menus --------------------------------------------------------------------

// Characters, not bytes: accented letters are two bytes of source text.
size_t Columnas(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx); for example, "Página" is
    // 7 bytes but 6 columns.
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n++;
    return n;
}

// The key of an entry starting at column Col (0-based), or "".
std::string Entrada(const std::string& Linea, size_t Col) {
    // Work in characters: the right column is placed by character count.
    std::vector<std::string> chars;
    // Splits the line into UTF-8 characters by lead byte: at least 0xF0 means 4 bytes, 0xE0 means
    // 3, 0xC0 means 2, and anything else 1.
    for (size_t i = 0; i < Linea.size();) {
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(Linea[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        chars.push_back(Linea.substr(i, n));
        i += n;
    }
    // Col must be at least 1, because the character before it has to be a space; the line also
    // needs at least Col + 5 characters, and Col itself must not be a space.
    if (chars.size() < Col + 5 || chars[Col - 1] != " " || chars[Col] == " ") return "";
    std::string key;
    size_t k = Col;
    while (k < chars.size() && chars[k] != " ") key += chars[k++];
    if (k + 2 >= chars.size() || chars[k + 1] != "-" || chars[k + 2] != " ") return "";
    // In the menu's printf text "%%" prints a single "%", so that key is reported as "%".
    return key == "%%" ? "%" : key;
}

// Skips the first three lines of each page (header, paging line and blank line) and reads entries
// at column 1 and column 41, left before right, page by page.
std::vector<std::string> ClavesDelMenu(const FAMILIA& f) {
    std::vector<std::string> claves;
    for (unsigned p = 0; p < f.Paginas; p++)
        for (int l = 3; f.Menu[p][l]; l++) {
            std::string linea = f.Menu[p][l];
            for (size_t col : {size_t(1), size_t(41)}) {
                std::string k = Entrada(linea, col);
                if (!k.empty()) claves.push_back(k);
            }
        }
    return claves;
}

// Checks, for each family, the page count, the exact header and paging lines, the line widths and
// the page height.
TEST(Fam3Menus, PagesHeadersAndPagingLines) {
    for (size_t i = 0; i < sizeof Familias / sizeof Familias[0]; i++) {
        const FAMILIA& f = Familias[i];
        SCOPED_TRACE(f.Nombre);
        // ASSERT, because the loop below reads f.Paginas pages from the menu.
        ASSERT_EQ(f.Paginas, PaginasEsperadas[i]);
        // The page count the program reports for the model's version must agree with the family's
        // table.
        EXPECT_EQ(GetNPages(GetVersionCF(f.Modelo)), f.Paginas);
        for (unsigned p = 0; p < f.Paginas; p++) {
            const char* const* pag = f.Menu[p];
            EXPECT_STREQ(pag[0], f.Cabecera);
            // The paging line depends on the page: one page has no keys, the first page has only
            // PGDWN, the last only PGUP, and middle pages both; VendaV100 gets PGDWN, both, then
            // PGUP.
            const char* paginado = "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n";
            if (f.Paginas == 1) paginado = "Probador de Controladores Fiscales\n";
            else if (p == 0) paginado = "Probador de Controladores Fiscales  PGDWN - Sig\n";
            else if (p + 1 == f.Paginas) paginado = "Probador de Controladores Fiscales  PGUP - Prev\n";
            EXPECT_STREQ(pag[1], paginado) << "page " << p + 1;
            EXPECT_STREQ(pag[2], "\n");
            int lineas = 0;
            // Counts every line after the header, so lineas + 1 is the page's full height.
            for (int l = 1; pag[l]; l++, lineas++) {
                std::string s = pag[l];
                ASSERT_FALSE(s.empty());
                EXPECT_EQ(s.back(), '\n');
                // "%%" prints one character; every line leaves the last column free.
                size_t dobles = 0;
                // Counts non-overlapping "%%" pairs, which each print one character.
                for (size_t q = s.find("%%"); q != std::string::npos; q = s.find("%%", q + 2)) dobles++;
                // Subtracts the trailing newline and one column per "%%"; a line of 81 characters,
                // newline included, with one "%%" prints 79 columns and passes.
                EXPECT_LE(Columnas(s) - 1 - dobles, 79u) << s;
                // Heading lines start with "* ", the prefix that PanamanianHeadings looks for.
                if (s[0] == '*') {
                    EXPECT_EQ(s.compare(0, 2, "* "), 0) << s;
                }
            }
            // The whole page, header included, must fit in 22 rows.
            EXPECT_LE(lineas + 1, 22) << "page " << p + 1 << " runs into the prompt row";
        }
    }
}

// Every command key appears exactly once across all the pages; menu keys with no command, like the
// internal ones, are allowed here.
TEST(Fam3Menus, EveryCommandListedOnce) {
    for (const FAMILIA& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        std::vector<std::string> claves = ClavesDelMenu(f);
        for (int i = 0; f.CommandSet[i].Opcion; i++) {
            int veces = 0;
            for (const std::string& k : claves) veces += k == f.CommandSet[i].Opcion;
            EXPECT_EQ(veces, 1) << "key " << f.CommandSet[i].Opcion;
        }
    }
}

// The Panamanian menu groups its commands under the family's own headings.
TEST(Fam3Menus, PanamanianHeadings) {
    // Each heading must be found, and the count of headings must match, so a heading that appears
    // twice while another is missing still fails.
    const char* const Titulos[] = {"Documentos fiscales", "Documentos no fiscales",
                                   "Comandos de control de la impresora", "Comandos de control fiscal",
                                   "Comandos adicionales", "Comandos de configuración", "Cinta de auditoría",
                                   "Impresión en Slip/Validador", "Comandos varios",
                                   "Comandos válidos para QDX/POS-JAL", "Comandos Internos",
                                   "Comandos de Fábrica"};
    std::vector<std::string> vistos;
    for (unsigned p = 0; p < PalkeV100::MAX_PAGES; p++)
        for (int l = 3; PalkeV100::Menu[p][l]; l++) {
            std::string s = PalkeV100::Menu[p][l];
            // Drops the trailing newline before splitting the line into its two columns.
            s.pop_back();
            // Byte offset of the 41st character: accented letters take two bytes.
            size_t corte = 0;
            // corte becomes the byte offset of character 40 (0-based), stepping over continuation
            // bytes, so accented letters on the left do not shift the split.
            for (size_t chars = 0; corte < s.size() && chars < 40; chars++) {
                corte++;
                while (corte < s.size() && (static_cast<unsigned char>(s[corte]) & 0xC0) == 0x80) corte++;
            }
            std::string der = s.substr(corte);
            std::string izq = s.substr(0, corte);
            while (!izq.empty() && izq.back() == ' ') izq.pop_back();
            // A half counts as a heading only if it begins with "* "; the left half has its
            // padding trimmed, but a title on the right is compared as it stands.
            for (const std::string& t : {izq, der})
                if (t.compare(0, 2, "* ") == 0) vistos.push_back(t.substr(2));
        }
    ASSERT_EQ(vistos.size(), sizeof Titulos / sizeof Titulos[0]);
    for (const char* t : Titulos) EXPECT_NE(std::find(vistos.begin(), vistos.end(), t), vistos.end()) << t;
}

// The internal commands appear as the model handles them: "/" only with a
// speed change, "U" only with STATPRN, "##" only for Argentina, and "!" once
// (the family's own row, when it has one, is the same key).
TEST(Fam3Menus, InternalCommandsAsTheModelHandlesThem) {
    for (const FAMILIA& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        // The model's version decides whether "/" and "U" are expected.
        int v = GetVersionCF(f.Modelo);
        std::vector<std::string> claves = ClavesDelMenu(f);
        auto Veces = [&](const char* k) {
            int n = 0;
            for (const std::string& c : claves) n += c == k;
            return n;
        };
        // These five internal keys appear exactly once in every family's menu.
        for (const char* k : {"#", "$", "R", "S", "T"}) EXPECT_EQ(Veces(k), 1) << k;
        EXPECT_EQ(Veces("/"), ImpresorManejaCambioDeVelocidad(v) ? 1 : 0);
        EXPECT_EQ(Veces("U"), ImpresorManejaStatprn(v) ? 1 : 0);
        EXPECT_EQ(Veces("##"), 0);
        // Exactly once, whether or not the family has a "!" row: PalkeV100 and VendaV100 do, while
        // CuzaV100, AndorV100 and ValpaV100 do not.
        EXPECT_EQ(Veces("!"), 1);
    }
}

// ---- dialogs ------------------------------------------------------------------

typedef int (*Action)(unsigned char, char*);

// Begins scripted console input on construction; on destruction it clears any buffer limit and
// ends scripting, even when an ASSERT leaves the test early.
struct Session {
    Session() { Console::Scripted::Begin(); }
    ~Session() {
        SetActionBufferEnd(nullptr);
        Console::Scripted::End();
    }
};

// Shared by every dialog test; dialogs write from Buffer + 1, leaving byte 0 at the opcode
// position.
char Buffer[1024];

// Runs Fn at position 1 of a zeroed command buffer, as the builder does after
// the opcode and its separator; every answer is one line of Keys.
int Dialogo(Action Fn, unsigned char Op, const std::vector<std::string>& Answers, std::string& Written) {
    // Zeroed so that bytes a dialog does not write stay 0, which is what lets tests check
    // Buffer[1] after an escape.
    std::memset(Buffer, 0, sizeof Buffer);
    // Each answer is followed by "\r", which submits it as a line.
    for (const std::string& a : Answers) Console::Scripted::PushText(a + "\r");
    // The return value is the number of bytes written; Written takes exactly that many, or nothing
    // when the count is not positive.
    int n = Fn(Op, Buffer + 1);
    Written.assign(Buffer + 1, n > 0 ? static_cast<size_t>(n) : 0);
    // Answers still queued mean the dialog returned before reading all of them.
    EXPECT_EQ(Console::Scripted::Pending(), 0u) << "the dialog asked fewer questions";
    return n;
}

// Formats the guard code as uppercase hex padded to four digits; the pointers stay valid because
// Textos outlives the call.
std::string Guarda(PalkeV100::GuardFunction g, const std::vector<std::string>& Textos) {
    std::vector<const char*> p;
    for (const std::string& t : Textos) p.push_back(t.c_str());
    char b[16];
    std::snprintf(b, sizeof b, "%04X", g(p.data(), static_cast<int>(p.size())));
    return b;
}

// Field separator, written between fields and before the guard code.
const char FS = 0x1C;

// a and b concatenate to the same characters, so differing codes show the code depends on field
// boundaries; c differs in one final digit.
TEST(Fam3Dialogs, GuardCodesDependOnEveryTextAndFamily) {
    std::vector<std::string> a{"158", "16.00", "8", "12.50"};
    std::vector<std::string> b{"158", "16.0", "08", "12.50"};  // same characters, other fields
    std::vector<std::string> c{"158", "16.00", "8", "12.51"};
    EXPECT_NE(Guarda(PalkeV100::GenKeyPanama, a), Guarda(PalkeV100::GenKeyPanama, b));
    EXPECT_NE(Guarda(PalkeV100::GenKeyPanama, a), Guarda(PalkeV100::GenKeyPanama, c));
    EXPECT_NE(Guarda(VendaV100::GenKeyVenezuela, a), Guarda(VendaV100::GenKeyVenezuela, b));
    EXPECT_NE(Guarda(VendaV100::GenKeyVenezuela, a), Guarda(VendaV100::GenKeyVenezuela, c));
    // The same texts must give a different code in each family, and the same code on every call.
    EXPECT_NE(Guarda(PalkeV100::GenKeyPanama, a), Guarda(VendaV100::GenKeyVenezuela, a));
    EXPECT_EQ(Guarda(PalkeV100::GenKeyPanama, a), Guarda(PalkeV100::GenKeyPanama, a));
    EXPECT_EQ(Guarda(PalkeV100::GenKeyPanama, a).size(), 4u);
}

// "12.345" is cut to its first four characters, "12.3", and the dialog returns 4; an empty answer
// writes nothing and returns 0.
TEST(Fam3Dialogs, VatRateKeepsFourCharacters) {
    Session s;
    std::string w;
    EXPECT_EQ(Dialogo(PalkeV100::Action_TasaIva, 0x42, {"12.345"}, w), 4);
    EXPECT_EQ(w, "12.3");
    EXPECT_NE(Console::Scripted::Output().find("Tasa de IVA : "), std::string::npos);
    EXPECT_EQ(Dialogo(VendaV100::Action_TasaIva, 0x44, {"8"}, w), 1);
    EXPECT_EQ(w, "8");
    EXPECT_EQ(Dialogo(VendaV100::Action_TasaIva, 0x44, {""}, w), 0);
}

// The guard's first text is the opcode in decimal (0x9E is 158), followed by the fields as sent,
// so "16.000" is covered as "16.00".
TEST(Fam3Dialogs, VatRateTables) {
    Session s;
    std::string w;
    int n = Dialogo(VendaV100::Action_SetIVARates, 0x9E, {"16.000", "8", "12.50"}, w);
    std::string g = Guarda(VendaV100::GenKeyVenezuela, {"158", "16.00", "8", "12.50"});
    EXPECT_EQ(w, std::string("16.00") + FS + "8" + FS + "12.50" + FS + g);
    // The returned count covers the fields, the separators and the guard code.
    EXPECT_EQ(n, static_cast<int>(w.size()));
    std::string out = Console::Scripted::Output();
    for (const char* p : {"\nTasa imponible estándar : ", "\nTasa imponible disminuida : ",
                          "\nTasa imponible adicional : "})
        EXPECT_NE(out.find(p), std::string::npos) << p;

    // The Panamanian dialog asks for four rates; an empty fourth rate still sends its field as
    // nothing, so two FS appear in a row before the guard, which then covers "".
    Dialogo(PalkeV100::Action_SetIVARates, 0x9E, {"7", "10.000", "15", ""}, w);
    g = Guarda(PalkeV100::GenKeyPanama, {"158", "7", "10.00", "15", ""});
    EXPECT_EQ(w, std::string("7") + FS + "10.00" + FS + "15" + FS + FS + g);
    EXPECT_NE(Console::Scripted::Output().find("\nTasa imponible ITBMS4 : "), std::string::npos);
}

// Only the first letter of the answer is sent, so "ordinario" goes as "o"; the guard begins with
// "99" because 0x63 is 99.
TEST(Fam3Dialogs, FiscalCategoryKeepsTheFirstLetter) {
    Session s;
    std::string w;
    Dialogo(VendaV100::Action_SetFiscalCategory, 0x63, {"ordinario"}, w);
    EXPECT_EQ(w, std::string("o") + FS + Guarda(VendaV100::GenKeyVenezuela, {"99", "o"}));
    Dialogo(VendaV100::Action_SetFiscalCategory, 0x63, {""}, w);
    // An empty category still sends the separator and a guard code computed over an empty text.
    EXPECT_EQ(w, std::string(1, FS) + Guarda(VendaV100::GenKeyVenezuela, {"99", ""}));
}

// One attribute dialog, the answer typed, and the exact bytes the dialog must write.
struct CasoAtributo {
    Action Fn;
    const char* Respuesta;
    const char* Escrito;
};

TEST(Fam3Dialogs, AttributeMenus) {
    // Uppercase and lowercase select the same byte ("B" and "b" both give 0x7F for programming
    // text), but "b" writes nothing for PalkeV100 printing; unknown or empty answers write
    // nothing.
    const CasoAtributo Casos[] = {
        {PalkeV100::ActionProgText, "B", "\x7f"},  {PalkeV100::ActionProgText, "x", ""},
        {PalkeV100::ActionProgText, "", ""},       {PalkeV100::ActionProgText, "d", "\xf1"},
        {PalkeV100::ActionPrintText, "E", "\xf3"}, {PalkeV100::ActionPrintText, "c", "\xf2"},
        {PalkeV100::ActionPrintText, "b", ""},     {VendaV100::ActionProgText, "b", "\x7f"},
        {VendaV100::ActionProgText, "Centrado", "\xf2"},
    };
    Session s;
    for (const CasoAtributo& c : Casos) {
        std::string w;
        // Every case uses opcode 0x5D, and the count returned must equal the bytes written.
        int n = Dialogo(c.Fn, 0x5D, {c.Respuesta}, w);
        EXPECT_EQ(w, c.Escrito) << c.Respuesta;
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.Escrito)));
    }
    // Output accumulates over the whole session, so these prompts may come from any of the cases
    // above.
    std::string out = Console::Scripted::Output();
    EXPECT_NE(out.find("\n    'b' para borrar la línea ya programada\n"), std::string::npos);
    EXPECT_NE(out.find("<Enter> para continuar con el siguiente campo ... : "), std::string::npos);
}

// 0xB1 is 177, the first guard text; an empty registration still sends FS and a guard code.
TEST(Fam3Dialogs, DecommissionWithEmptyRegistration) {
    Session s;
    std::string w;
    Dialogo(PalkeV100::ActionKillEprom, 0xB1, {""}, w);
    EXPECT_EQ(w, std::string(1, FS) + Guarda(PalkeV100::GenKeyPanama, {"177", ""}));
    EXPECT_NE(Console::Scripted::Output().find("\n\nNúmero de registro de la impresora : "), std::string::npos);
    Dialogo(VendaV100::ActionKillEprom, 0xB1, {"ZPA0001234"}, w);
    EXPECT_EQ(w, std::string("ZPA0001234") + FS + Guarda(VendaV100::GenKeyVenezuela, {"177", "ZPA0001234"}));
}

// The Venezuelan decommission form is one row with no prompt, so its action asks the question
// itself.
TEST(Fam3Dialogs, VenezuelanDecommissionForm) {
    ASSERT_EQ(ContarForm(VendaV100::KillEprom), 1);
    EXPECT_STREQ(VendaV100::KillEprom[0].Msg, "");
    EXPECT_EQ(FieldActionOf(VendaV100::KillEprom[0].Action), VendaV100::ActionKillEprom);
}

// The first rate is answered and ESC comes at the second, so the dialog must throw before writing
// anything; Buffer[1] keeps the 0 from memset.
TEST(Fam3Dialogs, EscapeSendsNoGuardCode) {
    Session s;
    std::memset(Buffer, 0, sizeof Buffer);
    Console::Scripted::PushText("16\r\x1b");
    EXPECT_THROW(VendaV100::Action_SetIVARates(0x9E, Buffer + 1), ESCPressedException);
    EXPECT_EQ(Buffer[1], 0) << "nothing may be written before the last answer";
}

// Eleven answers "C1" to "C11", each followed by FS, then a guard code over "176" (0xB0) and all
// eleven answers.
TEST(Fam3Dialogs, MemoryInitialisation) {
    Session s;
    std::vector<std::string> r;
    for (int i = 1; i <= 11; i++) r.push_back("C" + std::to_string(i));
    std::string w;
    Dialogo(PalkeV100::ActionInitEprom, 0xB0, r, w);
    std::vector<std::string> textos{"176"};
    std::string esperado;
    for (const std::string& t : r) {
        esperado += t + FS;
        textos.push_back(t);
    }
    EXPECT_EQ(w, esperado + Guarda(PalkeV100::GenKeyPanama, textos));
    std::string out = Console::Scripted::Output();
    EXPECT_NE(out.find("\nLínea 1 de Razón Social : "), std::string::npos);
    EXPECT_NE(out.find("\nDV del distribuidor : "), std::string::npos);

    // The Venezuelan dialog takes six answers, and the last is sent as its first letter: "Formal"
    // goes as "F".
    Dialogo(VendaV100::ActionInitEprom, 0xB0, {"A", "B", "C", "J-12345678-9", "ZPA1", "Formal"}, w);
    EXPECT_EQ(w, std::string("A") + FS + "B" + FS + "C" + FS + "J-12345678-9" + FS + "ZPA1" + FS + "F" + FS +
                     Guarda(VendaV100::GenKeyVenezuela, {"176", "A", "B", "C", "J-12345678-9", "ZPA1", "F"}));
}

// An answer longer than the working buffer is cut to 99 characters, and the
// guard code covers what is sent; a command that cannot fit is not sent at all.
TEST(Fam3Dialogs, LongAnswersAreCutAndOversizedCommandsRefused) {
    // A 150-character answer is sent as 99 characters, and the guard code covers only those 99.
    Session s;
    std::string largo(150, 'x');
    std::string w;
    Dialogo(PalkeV100::ActionKillEprom, 0xB1, {largo}, w);
    EXPECT_EQ(w, std::string(99, 'x') + FS + Guarda(PalkeV100::GenKeyPanama, {"177", std::string(99, 'x')}));

    std::memset(Buffer, 0, sizeof Buffer);
    // Limits the dialog to Buffer's 1024 bytes: eleven fields of 99 characters plus a separator
    // each need 1100 bytes from Buffer + 1, so the command is refused after its message is
    // acknowledged.
    SetActionBufferEnd(Buffer + sizeof Buffer);
    for (int i = 0; i < 11; i++) Console::Scripted::PushText(largo + "\r");
    Console::Scripted::PushText(" ");  // the key that acknowledges the message
    EXPECT_THROW(PalkeV100::ActionInitEprom(0xB0, Buffer + 1), ESCPressedException);
    EXPECT_EQ(Buffer[1], 0);
}

// "5", "0" and "x" are not taken as a choice between 1 and 4; "3" is, then "64" lies within 0 to
// 127, giving "3" FS "64", 4 bytes, with every answer consumed.
TEST(Fam3Dialogs, SlipConfiguration) {
    Session s;
    std::string w;
    EXPECT_EQ(Dialogo(AndorV100::ActionSetSlipCfg, 0x62, {"5", "0", "x", "3", "64"}, w), 4);
    EXPECT_EQ(w, std::string("3") + FS + "64");
    std::string out = Console::Scripted::Output();
    EXPECT_NE(out.find("\nSeleccione la configuración a modificar :\n'1' - Tipo de font\n'2' - Condensado\n"
                       "'3' - Espacio entre caracteres\n'4' - Interlineado : "),
              std::string::npos);
    EXPECT_NE(out.find("\nParámetro de la configuración : \nIngrese un número entre 0 y 127 : "),
              std::string::npos);
    // Choice "1" with an empty parameter still sends the choice and its separator, 2 bytes.
    EXPECT_EQ(Dialogo(AndorV100::ActionSetSlipCfg, 0x62, {"1", ""}, w), 2);
    EXPECT_EQ(w, std::string("1") + FS);
}

}  // namespace
