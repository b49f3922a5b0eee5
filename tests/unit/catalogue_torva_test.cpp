// The reference family's tables: the command set row by row, its forms and
// answer names, and the menu pages that list it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "actions/config.h"
#include "catalogue/families.h"

namespace {

// Expected shape of one TorvaV100 row. Campos is counted with Filas, and Respuestas is counted
// with Nombres. 0 in either means the pointer itself is null.
struct ComandoEsperado {
    const char* Opcion;
    unsigned char CodOper;
    const char* Descripcion;
    int Campos;          // rows of its form
    const char* BufAux;  // fixed tail
    int Respuestas;      // answer names
};

// Table order. Opcode 0x39 appears twice and 0x3A and 0x3B once each per pair, told apart only by
// BufAux. "\x1c" "D" and "\x1c" "T" are split so the hex escape does not swallow the letter D.
// Descriptions are exact, including the trailing spaces in "Subtotal  " and "Cierre ".
const ComandoEsperado Comandos[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 5},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal / SLIP", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 21},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 21},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 17},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 3, nullptr, 1},
    {"\\", 0x85, "Impresión de texto en DNFH", 0, nullptr, 0},
    {"p", 0x82, "Item Remito / Orden Salida", 3, nullptr, 0},
    {"q", 0x83, "Item Resumen Cuenta / Cargo Habitación", 6, nullptr, 0},
    {"r", 0x84, "Item Cotización", 2, nullptr, 0},
    {"s", 0x81, "Cierre Documento NO Fiscal Homologado", 0, nullptr, 1},
    {"t", 0x90, "Carga Logotipo Cliente", 2, nullptr, 0},
    {"u", 0x91, "Reset Logotipo Cliente", 0, nullptr, 0},
    {"v", 0x62, "Carga de datos del cliente", 5, nullptr, 0},
    {"w", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, 0},
    {"x", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, 0},
    {"y", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"z", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"A", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, 0},
    {"B", 0x95, "Carga Configuración General Completa", 13, nullptr, 0},
    {"C", 0x64, "Configuración Individual", 1, nullptr, 0},
    {"D", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"E", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, 1},
    {"F", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"G", 0x66, "Leer Configuración de Controlador Fiscal", 0, nullptr, 7},
    {"H", 0x96, "Reporte Configuración General Completa", 0, nullptr, 11},
    {"I", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"J", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"K", 0x63, "Cambio Responsabilidad IVA", 1, nullptr, 0},
    {"L", 0x97, "Carga Líneas de Recibo", 1, nullptr, 0},
    {"M", 0x67, "Leer Memoria de Trabajo", 0, nullptr, 19},
    {"N", 0x70, "Comenzar Envío de Información de IVA", 0, nullptr, 6},
    {"O", 0x71, "Envío de Siguiente Información de IVA", 0, nullptr, 6},
    {"P", 0x98, "Cancelación General", 0, nullptr, 0},
    {"Q", 0x99, "Copia de Documento", 0, nullptr, 1},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", 0, nullptr, 0},
    {"W", 0xB0, "Inicialización", 8, nullptr, 0},
    {"X", 0x73, "Leer Datos de Inicialización", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {"@", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
    {"(", 0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", 0, nullptr, 0},
    {")", 0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", 0, nullptr, 0},
    {"%", 0x6C, "Imprimir Voucher", 0, nullptr, 0},
    {"{", 0x74, "Programar configuración de hoja del usuario", 0, nullptr, 0},
    {"}", 0x75, "Leer configuración de hoja del usuario", 0, nullptr, 0},
    {".", 0x2F, "Eyectar página", 0, nullptr, 0},
    {",", 0x2B, "Consulta de estado interno del impresor", 0, nullptr, 0},
    {"[", 0x78, "Cambio fecha de inicio de activididades", 0, nullptr, 0},
    {"?", 0x7E, "CAI del último documento A", 0, nullptr, 0},
};

const int NumComandos = sizeof Comandos / sizeof Comandos[0];

// Counts form rows up to the one with a null Msg; a null form counts 0.
int Filas(const Formatos* f) {
    int n = 0;
    if (f)
        while (f[n].Msg != nullptr) ++n;
    return n;
}

// Counts names up to the null entry; a null list counts 0.
int Nombres(const char* const* r) {
    int n = 0;
    if (r)
        while (r[n] != nullptr) ++n;
    return n;
}

// Finds a row by its menu key, or nullptr. The menu test relies on that null to spot listed keys
// that have no command.
const COMMANDSET* Fila(const char* Opcion) {
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion != nullptr; ++c)
        if (std::strcmp(c->Opcion, Opcion) == 0) return c;
    return nullptr;
}

TEST(TorvaCommandSet, EveryRowAsPublishedInOrder) {
    // Also keeps the lockstep walk below from going past Comandos.
    ASSERT_EQ(67, NumComandos);
    // c advances in step with Comandos, so an inserted, dropped or reordered row misaligns every
    // row after it.
    const COMMANDSET* c = TorvaV100::CommandSet;
    for (const ComandoEsperado& e : Comandos) {
        SCOPED_TRACE(e.Opcion);
        // Stops at a table shorter than expected before its terminator is read as a command.
        ASSERT_NE(nullptr, c->Opcion);
        EXPECT_STREQ(e.Opcion, c->Opcion);
        EXPECT_EQ(e.CodOper, c->CodOper);
        EXPECT_STREQ(e.Descripcion, c->Descripcion);
        EXPECT_EQ(e.Campos, Filas(c->Form));
        // A command without a form holds nullptr, never an empty array. Respuestas follows the
        // same rule below.
        EXPECT_EQ(e.Campos == 0, c->Form == nullptr);
        if (e.BufAux)
            EXPECT_STREQ(e.BufAux, c->BufAux);
        else
            EXPECT_EQ(nullptr, c->BufAux);
        EXPECT_EQ(e.Respuestas, Nombres(c->Respuestas));
        EXPECT_EQ(e.Respuestas == 0, c->Respuestas == nullptr);
        ++c;
    }
    // The terminator row has a null Opcion, opcode 0 and an empty description.
    EXPECT_EQ(nullptr, c->Opcion);
    EXPECT_EQ(0, c->CodOper);
    EXPECT_STREQ("", c->Descripcion);
}

TEST(TorvaCommandSet, KeysAreUniqueAndFormsAndListsCount) {
    std::set<std::string> Claves;
    std::set<const Formatos*> Forms;
    std::set<const char* const*> Listas;
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion != nullptr; ++c) {
        // insert reports false for a key already seen, which flags a duplicate menu key.
        EXPECT_TRUE(Claves.insert(c->Opcion).second) << c->Opcion;
        if (c->Form) Forms.insert(c->Form);
        if (c->Respuestas) Listas.insert(c->Respuestas);
    }
    EXPECT_EQ(67u, Claves.size());
    // 35 distinct forms and 20 distinct answer lists. Copying a shared table, or sharing one that
    // was separate, changes these counts.
    EXPECT_EQ(35u, Forms.size());
    EXPECT_EQ(20u, Listas.size());
    // Shared by commands that differ only in their fixed tail or register.
    EXPECT_EQ(Fila("g")->Respuestas, Fila("h")->Respuestas);
    EXPECT_EQ(Fila("N")->Respuestas, Fila("O")->Respuestas);
    EXPECT_EQ(Fila("i")->Form, Fila("k")->Form);
    EXPECT_EQ(Fila("j")->Form, Fila("l")->Form);
}

TEST(TorvaForms, ActionsSitOnTheirRowsOnly) {
    struct {
        const char* Opcion;
        int Row;
        FieldAction Action;
        const char* Msg;
    } Casos[] = {{"3", 0, ActionText, "Texto Fiscal : "},
                 {"e", 0, ActionText, "Texto No Fiscal : "},
                 {"w", 1, ActionProgText, "Texto de Línea : "},
                 {"x", 1, ActionProgText, "Texto de Línea : "},
                 {"C", 0, TorvaV100::ActionConfigIndiv, ""},
                 {"I", 0, ActionFecha, ""},
                 {"I", 1, ActionHora, ""}};
    int Acciones = 0;
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion != nullptr; ++c)
        for (int i = 0; c->Form && c->Form[i].Msg; ++i) {
            SCOPED_TRACE(std::string(c->Opcion) + " row " + std::to_string(i));
            EXPECT_EQ(nullptr, c->Form[i].Format);
            if (c->Form[i].Action) {
                ++Acciones;
            } else {
                EXPECT_STRNE("", c->Form[i].Msg);
            }
        }
    // Exactly the seven rows in Casos carry an action, so an action added to any other row fails
    // here.
    EXPECT_EQ(7, Acciones);
    for (auto& k : Casos) {
        SCOPED_TRACE(k.Opcion);
        const COMMANDSET* c = Fila(k.Opcion);
        ASSERT_NE(nullptr, c);
        // The stored Action is compared through FieldActionOf, and the prompt on the same row is
        // checked too.
        EXPECT_EQ(k.Action, FieldActionOf(c->Form[k.Row].Action));
        EXPECT_STREQ(k.Msg, c->Form[k.Row].Msg);
    }
}

TEST(TorvaForms, PromptsByteForByte) {
    struct {
        const char* Opcion;
        int Row;
        const char* Msg;
    } Casos[] = {
        {"2", 0,
         "Tipo de documento a abrir : \n'A' ..... Factura A\n'B' ..... Factura B/C\n'a' ..... "
         "Recibo A\n'b' ..... Recibo B/C\n'D' ..... Nota de Débito A\n'E' ..... Nota de Débito "
         "B/C : "},
        {"2", 1, "Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : "},
        {"4", 5,
         "Coeficiente de Impuestos Internos :\n0.nnnnnnnn .......... (ej: 0.12345) Coef. 'K' "
         "para imp. internos porcent.\n[+]0.nnnnnnnn ....... (ej: +0.4563) Coef. 'K' para imp. "
         "internos fijos\n[$]nnnnnn.nnnnnnnn .. (ej: $3.4567) Imp. internos fijos\n"
         "[%]nnnnnn.nnnnnnnn .. (ej: %2.456)  Imp. internos porcentuales : "},
        {"4", 7, "Monto \n'T' ..... Total\nOtro: Base Imponible : "},
        {"b", 1, "Monto (XXXXXXXXX.XX): "},
        {"i", 1, "Fecha Final  (AAMMDD) : "},
        {"q", 1, "Número del comprobante (20 caracteres) :"},
        {"z", 3, "Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) :"},
        {"A", 0, "Límite Tique Factura a Cosumidor Final (XXXXXX.XX) : "},
        {"B", 10,
         "Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... "
         "Re-Imprime\nOtros .. NO Re-Imprime : "},
        {"B", 12, "Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : "},
        {"K", 0,
         "Nueva Responsabilidad \n'I' ... Responsable Inscripto\n'N' ... Responsable No "
         "Inscripto\n'E' ... Exento\n'M' ... Reponsable Monotributo\n'A' ... No Responsable : "},
        {"W", 3, "Fecha de Inicializacion (AAMMDD): "},
        {"@", 0, "Códigos de ingresos brutos: (30 caracteres) : "},
    };
    for (auto& k : Casos) {
        SCOPED_TRACE(std::string(k.Opcion) + " row " + std::to_string(k.Row));
        const COMMANDSET* c = Fila(k.Opcion);
        ASSERT_NE(nullptr, c);
        // Checks the row exists before Form[k.Row] is read.
        ASSERT_LT(k.Row, Filas(c->Form));
        EXPECT_STREQ(k.Msg, c->Form[k.Row].Msg);
    }
}

TEST(TorvaAnswers, NamesInFieldOrder) {
    const char* const Status[] = {"Número de último documento B/C",
                                  "Estado auxiliar del controlador fiscal",
                                  "Número de último documento A",
                                  "Estado de documento",
                                  "Número de última nota de crédito B/C",
                                  "Número de última nota de crédito A",
                                  "Número de último remito"};
    const COMMANDSET* c = Fila("1");
    // All seven names of the status command, in the order of its answer fields.
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(Status[i], c->Respuestas[i]);
    struct {
        const char* Opcion;
        int Index;
        const char* Name;
    } Casos[] = {{"g", 0, "Número de Reporte"},
                 {"g", 5, "Reservado"},
                 {"g", 20, "Número de último remito"},
                 {"m", 0, "Fecha de cierre Z reportado"},
                 {"G", 4, "Calificador de impresión de 'CAMBIO $0.00"},
                 {"H", 10, "Sonido"},
                 {"M", 18, "Número de NC canceladas"},
                 {"N", 1, "Alicuota Iva (reg 1-4) / Monto Total (reg 5)"},
                 {"N", 5, "Monto acumulado de venta neta (BI, para reg 1/3 )"},
                 {"X", 7, "Responsabilidad frente al IVA"},
                 {"s", 0, "Número del DNFH recién emitido"},
                 {"Q", 0, "Número de copia del documento"}};
    for (auto& k : Casos) {
        SCOPED_TRACE(std::string(k.Opcion) + " name " + std::to_string(k.Index));
        const COMMANDSET* r = Fila(k.Opcion);
        // Guards the index before reading the name list.
        ASSERT_LT(k.Index, Nombres(r->Respuestas));
        EXPECT_STREQ(k.Name, r->Respuestas[k.Index]);
    }
}

// ---- menu ---------------------------------------------------------------------

// A menu line as screen cells: one UTF-8 character each, "%%" shown as "%".
std::vector<std::string> Celdas(const char* Linea) {
    // A byte with top bits 10 (a UTF-8 continuation byte) joins the previous cell, so "ó" takes
    // one cell. A continuation byte at the very start becomes its own cell. Example: "a%%ó" gives
    // the cells "a", "%" and "ó".
    std::vector<std::string> v;
    for (const char* p = Linea; *p && *p != '\n'; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80 && !v.empty())
            v.back() += *p;
        else
            v.push_back(std::string(1, *p));
        // Skips the second '%' after its cell was pushed, so "%%" counts once.
        if (p[0] == '%' && p[1] == '%') ++p;
    }
    return v;
}

// Counts the lines of a page up to its null entry.
int Lineas(MenuPage p) {
    int n = 0;
    while (p[n]) ++n;
    return n;
}

TEST(TorvaMenu, PagesHeadersAndPaging) {
    ASSERT_EQ(3u, TorvaV100::MAX_PAGES);
    // Line counts per page, including the header, paging and blank lines.
    const int Cuenta[] = {21, 22, 20};
    const char* const Paginado[] = {"Probador de Controladores Fiscales  PGDWN - Sig\n",
                                    "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n",
                                    "Probador de Controladores Fiscales  PGUP - Prev\n"};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        MenuPage Pagina = TorvaV100::Menu[p];
        EXPECT_EQ(Cuenta[p], Lineas(Pagina));
        // Each header must match exactly, with "KORVA " before the shared version text the
        // registry looks for.
        EXPECT_STREQ("KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", Pagina[0]);
        EXPECT_STREQ(Paginado[p], Pagina[1]);
        EXPECT_STREQ("\n", Pagina[2]);
        // Every line after the header must end in a newline; the header's own is checked by the
        // STREQ above.
        for (int i = 1; Pagina[i]; ++i) {
            size_t n = std::strlen(Pagina[i]);
            EXPECT_TRUE(n > 0 && Pagina[i][n - 1] == '\n') << Pagina[i];
        }
    }
}

TEST(TorvaMenu, TwoColumnsListEveryCommandAndNothingElse) {
    // Keys that appear in the menu but have no row in CommandSet.
    const std::set<std::string> Internos = {"/", "$", "#", "R", "S", "T", "U", "!"};
    std::set<std::string> Listadas;
    for (unsigned p = 0; p < TorvaV100::MAX_PAGES; ++p)
        for (int i = 3; TorvaV100::Menu[p][i]; ++i) {
            std::vector<std::string> c = Celdas(TorvaV100::Menu[p][i]);
            SCOPED_TRACE(TorvaV100::Menu[p][i]);
            // A second column starts at column 41 (heading) or 42 (entry).
            if (c.size() > 41) {
                EXPECT_EQ(" ", c[39]);
                EXPECT_TRUE(c[40] == "*" || (c[40] == " " && c[41] != " "));
            }
            for (size_t Col : {size_t(1), size_t(41)}) {
                // Cells 1 and 41 hold keys. A line too short, a blank or a heading '*' there is no
                // entry.
                if (c.size() < Col + 4 || c[Col] == " " || c[Col] == "*") continue;
                // Only a key followed by " - " is counted; any other text in that column is
                // skipped. Example: " 1 - Status Fiscal" gives c[1]="1", c[2]=" ", c[3]="-" and
                // c[4]=" ".
                if (c[Col + 1] != " " || c[Col + 2] != "-" || c[Col + 3] != " ") continue;
                EXPECT_EQ(" ", c[Col - 1]);
                // A set, so the count of 1 below checks only that a key is listed, not that it
                // appears once.
                Listadas.insert(c[Col]);
            }
        }
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion != nullptr; ++c)
        EXPECT_EQ(1u, Listadas.count(c->Opcion)) << "sin entrada en el menú: " << c->Opcion;
    // The reverse check: each listed key must have a command row or be one of Internos.
    for (const std::string& k : Listadas)
        EXPECT_TRUE(Fila(k.c_str()) != nullptr || Internos.count(k)) << "entrada sin comando: " << k;
}

}  // namespace
