// The command sets, forms, answer names and menus of the families BrinoV100,
// DorkaV100, OrnuV100, GaviV100, LumoV100 and ZentaV100, and the dialogs of
// the second-generation printers (document types, text attributes, status
// analysis), driven through the scripted console.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "actions/config.h"
#include "catalogue/families.h"
#include "catalogue/zenta.h"
#include "console/scripted.h"
#include "console/utils.h"

namespace {

// Checks that six printer families' command tables, menus and second-generation dialogs match
// fixed expectations. Each family has an expected table of ComandoEsperado rows ending in a null
// row. Familias bundles that table with the family's real command set, menu pages and flags for
// the internal menu keys its models have. The table tests walk the real and expected rows side by
// side, and the menu tests split each menu line into UTF-8 characters so columns and keys can be
// measured. The dialog tests run inside a Sesion, which opens the scripted console; Dialogo feeds
// keystrokes and returns what was written into the field.
struct ComandoEsperado {
    // Menu key of the row, compared with COMMANDSET::Opcion; a null key ends the table and stops
    // the side-by-side walk.
    const char* Opcion;
    // Expected opcode byte; two rows may share one, as the Z and X closings both carry 0x39 and
    // differ only in their tail.
    unsigned char CodOper;
    // Compared byte for byte, so spacing such as the two trailing spaces of "Subtotal  " must
    // match the command set exactly.
    const char* Descripcion;
    // Zero also requires a null Form pointer: a non-null form with no rows fails the test.
    int Campos;          // rows of its form
    // A null tail here requires a null BufAux; MismoTexto treats two nulls as equal and a null
    // against any text as different.
    const char* BufAux;  // fixed tail
    // Zero also requires a null Respuestas pointer, in the same way as Campos and Form.
    int Respuestas;      // answer names
};

// Rows must follow the order of BrinoV100::CommandSet, because the first test advances both tables
// one row at a time rather than looking rows up by key.
const ComandoEsperado Brino[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 6},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo o Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 20},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 20},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 16},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 2, nullptr, 1},
    {"p", 0x81, "Cierre Documento NO Fiscal Homologado", 0, nullptr, 1},
    {"q", 0x68, "DNFH Farmacias", 1, nullptr, 0},
    {"r", 0x69, "DNFH Reparto", 1, nullptr, 0},
    {"s", 0x62, "Carga de datos de cliente", 5, nullptr, 0},
    {"t", 0x5F, "Carga de líneas de Fantasía", 2, nullptr, 0},
    {"u", 0x5D, "Carga de lineas de Header / Trailer", 2, nullptr, 0},
    {"v", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"w", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"x", 0x5E, "Leer lineas de Header / Trailer", 1, nullptr, 1},
    {"y", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"z", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"A", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"B", 0x63, "Cambio de Responsabilidad frente al IVA", 1, nullptr, 0},
    {"C", 0x65, "Carga Configuracion CF", 7, nullptr, 0},
    {"D", 0x64, "Carga Configuracion CF Individual", 1, nullptr, 0},
    {"E", 0x5A, "Carga Codigo de Barras", 4, nullptr, 0},
    {"F", 0x66, "Leer Configuracion CF", 0, nullptr, 10},
    {"G", 0x6A, "Datos de Voucher 1", 7, nullptr, 0},
    {"H", 0x6B, "Datos de Voucher 2", 10, nullptr, 0},
    {"I", 0x6C, "Imprimir Voucher", 1, nullptr, 0},
    {"J", 0x7B, "Apertura de Cajon", 0, nullptr, 0},
    {"K", 0x50, "Avance de Papel RECEIPT", 1, nullptr, 0},
    {"L", 0x51, "Avance de Papel JOURNAL", 1, nullptr, 0},
    {"M", 0x52, "Avance de Papel REC/JOUR", 1, nullptr, 0},
    {"N", 0x4B, "Corte de Papel DNF", 0, nullptr, 0},
    {"O", 0x67, "Leer Estado de la Memoria de Trabajo", 0, nullptr, 19},
    {"P", 0x70, "Inicio Reporte Informacion IVA", 0, nullptr, 6},
    {"Q", 0x71, "Resto Reporte Informacion IVA", 0, nullptr, 6},
    {"U", 0x98, "Cancelación General", 0, nullptr, 0},
    {"V", 0x78, "Cambio fecha de inicio de activididades", 1, nullptr, 0},
    {"W", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
    {"Z", 0x97, "Carga Líneas Texto de Recibo", 0, nullptr, 0},
    {"\\", 0x85, "Impresión de texto en DNFH", 0, nullptr, 0},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", 8, nullptr, 0},
    {"Y", 0x73, "Leer datos Inicializacion", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Unlike the other families, Dorka's document-opening row "2" has no form and sends a fixed tail
// instead.
const ComandoEsperado Dorka[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 4},
    {"2", 0x40, "Apertura de Documento Fiscal", 0, "\x1c" "T\x1c" "T", 0},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo o Descuento General", 5, nullptr, 0},
    {"8", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"9", 0x44, "Pago", 4, nullptr, 1},
    {"a", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"b", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 1},
    {"c", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"d", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 11},
    {"f", 0x39, "Cierre Diario X", 0, "\x1c" "X", 11},
    {"g", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"h", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"i", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"j", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"k", 0x3C, "Leer Cierre Z", 2, nullptr, 7},
    {"l", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"m", 0x68, "DNFH Farmacias", 1, nullptr, 0},
    {"n", 0x69, "DNFH Reparto", 1, nullptr, 0},
    {"o", 0x5F, "Carga de líneas de Fantasía", 2, nullptr, 0},
    {"p", 0x5D, "Carga de lineas de Header / Trailer", 2, nullptr, 0},
    {"q", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"r", 0x5E, "Leer lineas de Header / Trailer", 1, nullptr, 1},
    {"s", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"t", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"u", 0x63, "Cambio de Responsabilidad frente al IVA", 1, nullptr, 0},
    {"v", 0x64, "Carga Configuracion CF Individual", 1, nullptr, 0},
    {"w", 0x5A, "Carga Codigo de Barras", 4, nullptr, 0},
    {"x", 0x66, "Leer Configuracion CF", 0, nullptr, 7},
    {"A", 0x6A, "Datos de Voucher 1", 7, nullptr, 0},
    {"B", 0x6B, "Datos de Voucher 2", 10, nullptr, 0},
    {"C", 0x6C, "Imprimir Voucher", 1, nullptr, 0},
    {"D", 0x7B, "Apertura de Cajon", 0, nullptr, 0},
    {"E", 0x50, "Avance de Papel RECEIPT", 1, nullptr, 0},
    {"F", 0x51, "Avance de Papel JOURNAL", 1, nullptr, 0},
    {"G", 0x52, "Avance de Papel REC/JOUR", 1, nullptr, 0},
    {"H", 0x67, "Leer Estado de la Memoria de Trabajo", 0, nullptr, 8},
    {"I", 0x70, "Inicio Reporte Informacion IVA", 0, nullptr, 6},
    {"J", 0x71, "Resto Reporte Informacion IVA", 0, nullptr, 6},
    {"K", 0x98, "Cancelación General", 0, nullptr, 0},
    {"L", 0x78, "Cambio fecha de inicio de activididades", 1, nullptr, 0},
    {"M", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", 8, nullptr, 0},
    {"Y", 0x73, "Leer datos Inicializacion", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Ornu keeps the Brino layout, but with fewer status answers and extra rows such as slip opening
// and the display message.
const ComandoEsperado Ornu[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 3},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 0},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo o Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 5},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 11},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 11},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 7},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x68, "DNFH Farmacias", 1, nullptr, 0},
    {"p", 0x69, "DNFH Reparto", 1, nullptr, 0},
    {"q", 0x47, "Abrir DNF en slip", 0, nullptr, 0},
    {"r", 0x62, "Carga de datos de cliente", 4, nullptr, 0},
    {"s", 0x5F, "Carga de líneas de Fantasía", 2, nullptr, 0},
    {"t", 0x5D, "Carga de lineas de Header / Trailer", 2, nullptr, 0},
    {"u", 0x5E, "Leer lineas de Header / Trailer", 1, nullptr, 1},
    {"v", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"w", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"x", 0x63, "Cambio de Responsabilidad frente al IVA", 1, nullptr, 0},
    {"y", 0x65, "Carga Configuracion CF", 7, nullptr, 0},
    {"z", 0x64, "Carga Configuracion CF Individual", 2, nullptr, 0},
    {"A", 0x5A, "Carga Codigo de Barras", 4, nullptr, 0},
    {"B", 0x66, "Leer Configuracion CF", 0, nullptr, 7},
    {"C", 0x67, "Leer Estado de la Memoria de Trabajo", 0, nullptr, 8},
    {"D", 0x70, "Inicio Reporte Informacion IVA", 0, nullptr, 6},
    {"E", 0x71, "Resto Reporte Informacion IVA", 0, nullptr, 6},
    {"F", 0x6A, "Datos de Voucher 1", 7, nullptr, 0},
    {"G", 0x6B, "Datos de Voucher 2", 9, nullptr, 0},
    {"H", 0x6C, "Imprimir Voucher", 1, nullptr, 0},
    {"I", 0x7B, "Apertura de Cajon", 0, nullptr, 0},
    {"J", 0xB2, "Mensaje a Display", 1, nullptr, 0},
    {"K", 0x50, "Avance de Papel RECEIPT", 1, nullptr, 0},
    {"L", 0x51, "Avance de Papel JOURNAL", 1, nullptr, 0},
    {"M", 0x52, "Avance de Papel REC/JOUR", 1, nullptr, 0},
    {"N", 0x4B, "Corte de Papel DNF", 0, nullptr, 0},
    {"W", 0x7A, "Formateo de Memoria Fiscal", 0, nullptr, 0},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", 8, nullptr, 0},
    {"Y", 0x73, "Leer datos Inicializacion", 0, nullptr, 8},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// The "J" row with opcode 0, no form and no answers is the single placeholder checked by
// GaviHasOnePlaceholderRow.
const ComandoEsperado Gavi[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 3},
    {"2", 0x40, "Apertura de Documento Fiscal", 1, nullptr, 0},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 5, nullptr, 0},
    {"5", 0x55, "Impresión de texto en timbrado", 3, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 2, nullptr, 3},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 10},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 10},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 10},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"s", 0x5F, "Carga de líneas de Fantasía", 2, nullptr, 0},
    {"t", 0x5D, "Carga de lineas de Header / Trailer", 2, nullptr, 0},
    {"u", 0x5E, "Leer lineas de Header / Trailer", 1, nullptr, 1},
    {"v", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"w", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"C", 0x67, "Leer Estado de la Memoria de Trabajo", 0, nullptr, 9},
    {"D", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"I", 0x7B, "Apertura de Cajon", 0, nullptr, 0},
    {"J", 0x00, "Mensaje a Display", 0, nullptr, 0},
    {"K", 0x50, "Avance de Papel RECEIPT", 1, nullptr, 0},
    {"L", 0x51, "Avance de Papel JOURNAL", 1, nullptr, 0},
    {"M", 0x52, "Avance de Papel REC/JOUR", 1, nullptr, 0},
    {"N", 0x4B, "Corte de Papel DNF", 0, nullptr, 0},
    {"W", 0x7A, "Formateo de Memoria Fiscal", 0, nullptr, 0},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", 3, nullptr, 0},
    {"Y", 0x73, "Leer datos Inicializacion", 0, nullptr, 3},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Lumo has Gavi's fiscal rows plus the audit-block, log and network rows, which are reached by
// upper-case keys.
const ComandoEsperado Lumo[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 3},
    {"2", 0x40, "Apertura de Documento Fiscal", 1, nullptr, 0},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 5, nullptr, 0},
    {"5", 0x55, "Impresión de texto en timbrado", 3, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 2, nullptr, 3},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 0, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 10},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 10},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 10},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x5D, "Carga de lineas de Header / Trailer", 2, nullptr, 0},
    {"p", 0x5E, "Leer lineas de Header / Trailer", 1, nullptr, 1},
    {"q", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"r", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"s", 0x5F, "Carga de líneas de Fantasía", 2, nullptr, 0},
    {"t", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"u", 0x7B, "Apertura de Cajon", 0, nullptr, 0},
    {"w", 0x50, "Avance de Papel RECEIPT", 1, nullptr, 0},
    {"x", 0x51, "Avance de Papel JOURNAL", 1, nullptr, 0},
    {"y", 0x52, "Avance de Papel REC/JOUR", 1, nullptr, 0},
    {"A", 0x67, "Leer Estado de la Memoria de Trabajo", 0, nullptr, 9},
    {"B", 0x2C, "Obtener info último error", 0, nullptr, 4},
    {"C", 0x98, "Cancelación General", 0, nullptr, 0},
    {"D", 0xA6, "Obtener primer bloque de auditoría", 5, nullptr, 0},
    {"E", 0xA7, "Obtener siguiente bloque de auditoría", 0, nullptr, 0},
    {"F", 0xA9, "Obtener primer bloque de documento", 5, nullptr, 0},
    {"G", 0xAC, "Obtener siguiente bloque de documento", 0, nullptr, 0},
    {"H", 0xB5, "Marcar Zetas borrables", 1, nullptr, 0},
    {"I", 0xB6, "Reportar Z borrable", 0, nullptr, 1},
    {"J", 0xAA, "Obtener primer bloque de log interno", 0, nullptr, 0},
    {"K", 0xAB, "Obtener próximo bloque de log interno", 0, nullptr, 0},
    {"L", 0xA2, "Setear parámetros de red", 3, nullptr, 0},
    {"M", 0xA3, "Obtener parámetros de red", 0, nullptr, 3},
    {"W", 0x7A, "Formateo de Memoria Fiscal", 0, nullptr, 0},
    {"X", 0xB0, "Inicializacion de Memoria Fiscal", 3, nullptr, 0},
    {"Y", 0x73, "Leer datos Inicializacion", 0, nullptr, 3},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Zenta uses two-letter keys ("aa", "bc", and so on) next to single ones, and rows such as "M" and
// "P" sit between the lower-case ones, because this order has to match ZentaV100::CommandSet row
// for row.
const ComandoEsperado Zenta[] = {
    {"1", 0x2A, "Status Fiscal", 1, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 1, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 3, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 14, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 4, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases/Anticipo", 10, nullptr, 0},
    {"7", 0x54, "Ajuste/Bonif.General", 6, nullptr, 0},
    {"9", 0x61, "Otros tributos", 4, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 2, nullptr, 8},
    {"b", 0x44, "Pago", 8, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 2, nullptr, 2},
    {"e", 0x49, "Impresión Texto NO Fiscal", 3, nullptr, 0},
    {"o", 0x53, "Anular item", 1, nullptr, 1},
    {"p", 0x47, "Consultar información aritmética", 2, nullptr, 14},
    {"q", 0x2E, "Consultar cantidad de ivas/otros tributos", 0, nullptr, 2},
    {"M", 0x98, "Cancelación General", 0, nullptr, 0},
    {"P", 0x2C, "Obtener info último error", 0, nullptr, 5},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 21},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 15},
    {"i", 0x3A, "Reporte de auditoría por fechas", 3, nullptr, 0},
    {"k", 0x3B, "Reporte de auditoría por número de zeta", 3, nullptr, 0},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"aa", 0x62, "Carga de datos del cliente", 8, nullptr, 0},
    {"ab", 0x93, "Carga Información Líneas de Remito", 4, nullptr, 0},
    {"ac", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 3},
    {"ad", 0xB7, "Carga de datos beneficiario de donación", 4, nullptr, 0},
    {"ae", 0xB8, "Carga de datos transportista de remito", 8, nullptr, 0},
    {"af", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"ag", 0x97, "Carga Líneas de Recibo", 1, nullptr, 0},
    {"ba", 0xAD, "Programar configuración", 1, nullptr, 0},
    {"bb", 0xAE, "Leer configuración", 1, nullptr, 1},
    {"bc", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"bd", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"be", 0x9E, "Carga líneas de usuario por zona", 5, nullptr, 0},
    {"bf", 0x9F, "Leer líneas de usuario por zona", 3, nullptr, 2},
    {"bg", 0x90, "Carga Logotipo Cliente", 2, nullptr, 0},
    {"bh", 0x91, "Reset Logotipo Cliente", 0, nullptr, 0},
    {"bi", 0xA2, "Setear parámetros ethernet", 3, nullptr, 0},
    {"bj", 0xA3, "Obtener parámetros ethernet", 0, nullptr, 4},
    {"bk", 0xB2, "Cargar configuración de servidor de mail", 3, nullptr, 0},
    {"bl", 0xB3, "Leer configuración de servidor de mail", 0, nullptr, 3},
    {"bm", 0xB5, "Marcar Zetas borrables", 1, nullptr, 0},
    {"bn", 0xB6, "Reportar Z borrable", 0, nullptr, 1},
    {"ca", 0xA6, "Obtener primer bloque de auditoría", 5, nullptr, 0},
    {"cb", 0xA7, "Obtener siguiente bloque de auditoría", 0, nullptr, 0},
    {"cc", 0xA9, "Obtener primer bloque de documento", 5, nullptr, 0},
    {"cd", 0xAC, "Obtener siguiente bloque de documento", 0, nullptr, 0},
    {"ce", 0x76, "Obtener primer bloque de reporte AFIP", 3, nullptr, 0},
    {"cf", 0x77, "Obtener siguiente bloque de reporte AFIP", 0, nullptr, 0},
    {"cg", 0xB9, "Obtener rango de zetas según rango de fechas", 2, nullptr, 2},
    {"ch", 0xBA, "Obtener rango de fechas según rango de zetas", 2, nullptr, 2},
    {"da", 0x8A, "Inicio reporte acumulados de una Zeta", 3, nullptr, 1},
    {"db", 0x8B, "Inicio reporte acumulados de memoria de trabajo", 1, nullptr, 1},
    {"dc", 0x8C, "Inicio reporte acumulados de un documento", 2, nullptr, 1},
    {"dd", 0x8D, "Envío de Siguiente Información de Zeta/Acumulados", 0, nullptr, 1},
    {"ea", 0x78, "Cambio fecha de inicio de activididades", 1, nullptr, 0},
    {"eb", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
    {"ec", 0x63, "Cambio Responsabilidad IVA", 1, nullptr, 0},
    {"ed", 0x73, "Leer Datos de Inicialización", 0, nullptr, 7},
    {"fa", 0xB4, "Enviar documento por mail", 3, nullptr, 0},
    {"fb", 0x99, "Copiar último documento", 0, nullptr, 1},
    {"fc", 0xAF, "Copiar documento", 2, nullptr, 0},
    {"fd", 0x50, "Avance de N Líneas en Estación de Ticket", 1, nullptr, 0},
    {"fe", 0x51, "Avance de N Líneas en Estación de Auditoría", 1, nullptr, 0},
    {"ff", 0x52, "Avance de N Líneas en Ticket y Auditoría", 1, nullptr, 0},
    {"fg", 0x7B, "Apertura del cajón de dinero", 0, nullptr, 0},
    {"fh", 0xAA, "Obtener primer bloque de log interno", 0, nullptr, 0},
    {"fi", 0xAB, "Obtener próximo bloque de log interno", 0, nullptr, 0},
    {"fj", 0xA8, "Leer capacidades del impresor", 3, nullptr, 1},
    {"fk", 0x48, "Consultar última conexión", 0, nullptr, 3},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", 0, nullptr, 0},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 6},
    {nullptr, 0, nullptr, 0, nullptr, 0}};

// Ties a family's real tables to its expected rows, so every test can loop over Familias instead
// of naming each namespace.
struct Familia {
    // Used as the SCOPED_TRACE label, so a failure names the family.
    const char* Nombre;
    const COMMANDSET* CommandSet;
    const ComandoEsperado* Esperado;
    // Array of pages; each page is a null-terminated list of lines.
    const MenuPage* Menu;
    // Page count written out by hand, which the menu test compares with MAX_PAGES.
    unsigned int Paginas;
    // Bounds the page loops of Entradas and the menu tests.
    unsigned int MAX_PAGES;
    // Internal commands the family's models have.
    bool Velocidad, Protocolo, Ivas, Baja;
};

// Order matters: DistinctFormsAndAnswerLists and SharedDialogsSitOnTheirRowsOnly index their own
// arrays by position in this one.
const Familia Familias[] = {
    {"BrinoV100", BrinoV100::CommandSet, Brino, BrinoV100::Menu, 3, BrinoV100::MAX_PAGES, false, false, true, true},
    {"DorkaV100", DorkaV100::CommandSet, Dorka, DorkaV100::Menu, 3, DorkaV100::MAX_PAGES, false, false, true, true},
    {"OrnuV100", OrnuV100::CommandSet, Ornu, OrnuV100::Menu, 3, OrnuV100::MAX_PAGES, false, false, true, true},
    {"GaviV100", GaviV100::CommandSet, Gavi, GaviV100::Menu, 3, GaviV100::MAX_PAGES, false, false, false, true},
    {"LumoV100", LumoV100::CommandSet, Lumo, LumoV100::Menu, 4, LumoV100::MAX_PAGES, true, false, false, true},
    {"ZentaV100", ZentaV100::CommandSet, Zenta, ZentaV100::Menu, 5, ZentaV100::MAX_PAGES, true, true, true, false},
};

// Counts form rows up to the first row with a null Msg; a null form counts as 0. A row with an
// empty Msg still counts, since only a null Msg ends the form.
int Filas(const Formatos* f) {
    int n = 0;
    for (; f != nullptr && f->Msg != nullptr; ++f) n++;
    return n;
}

// Counts names up to the first null entry; a null list gives 0, and the loop body itself advances
// n.
int Nombres(const char* const* r) {
    int n = 0;
    for (; r != nullptr && r[n] != nullptr; ) n++;
    return n;
}

// Two nulls are equal and a null against text is not, so a null expected tail can never match an
// empty-string tail.
bool MismoTexto(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

// Characters of a UTF-8 text, so that accented letters take one column.
std::vector<std::string> Caracteres(const std::string& s) {
    // Each element holds one character's bytes, so an index into the vector is a screen column.
    std::vector<std::string> v;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: "é" is C3 A9, and C3 is at least C0, so both bytes go
        // into one element. A stray continuation byte below C0 becomes an element on its own.
        if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
        v.push_back(s.substr(i, n));
        i += n;
    }
    return v;
}

// Concatenates the characters from column Col to the end; a Col past the end gives "".
std::string Desde(const std::vector<std::string>& c, size_t Col) {
    std::string s;
    for (size_t i = Col; i < c.size(); i++) s += c[i];
    return s;
}

// The key of a menu entry that starts at character Col (" k - name"), or "".
std::string ClaveEn(const std::vector<std::string>& c, size_t Col) {
    // For " 1 - Status Fiscal" at column 0: c[0] is a space and c[1] is not, so the key gathers
    // "1" up to the next space, and the " - " after it confirms an entry. A heading such as "*
    // Mantenimiento" fails the first check.
    if (Col >= c.size() || c[Col] != " " || Col + 1 >= c.size() || c[Col + 1] == " ") return "";
    std::string Clave;
    size_t i = Col + 1;
    for (; i < c.size() && c[i] != " "; i++) Clave += c[i];
    // A key only counts if " - " follows it straight away; otherwise the word is plain text on the
    // line.
    if (Desde(c, i).compare(0, 3, " - ") != 0) return "";
    return Clave;
}

// Every entry of a family menu, in page order.
std::vector<std::string> Entradas(const Familia& f) {
    std::vector<std::string> Claves;
    // Pages are visited in order, so keys come out in the order in which the menu shows them.
    for (unsigned p = 0; p < f.MAX_PAGES; p++) {
        for (int l = 3; f.Menu[p][l] != nullptr; l++) {
            std::string Linea(f.Menu[p][l]);
            // The newline is dropped before splitting, so the last element of a line is text.
            if (!Linea.empty() && Linea.back() == '\n') Linea.pop_back();
            std::vector<std::string> c = Caracteres(Linea);
            // Each menu line holds two columns of entries: the left one starts at character 0 and
            // the right one at character 40.
            for (size_t Col : {size_t(0), size_t(40)}) {
                std::string k = ClaveEn(c, Col);
                if (!k.empty()) Claves.push_back(k);
            }
        }
    }
    return Claves;
}

// Linear search by exact key; gives nullptr when no row matches. The set must end in a row with a
// null Opcion.
const COMMANDSET* Fila(const COMMANDSET* Set, const char* Opcion) {
    for (const COMMANDSET* c = Set; c->Opcion != nullptr; ++c)
        if (std::strcmp(c->Opcion, Opcion) == 0) return c;
    return nullptr;
}

// Counts exact matches, so "#" and "##" are counted apart.
size_t Veces(const std::vector<std::string>& v, const std::string& x) {
    size_t n = 0;
    for (const std::string& s : v) n += s == x;
    return n;
}

// Checks each family's command set row by row against its expected table, including the terminator
// that follows the last row.
TEST(FamilyCommandSets, RowsKeysOpcodesDescriptionsFormsTailsAndAnswers) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        const COMMANDSET* c = f.CommandSet;
        const ComandoEsperado* e = f.Esperado;
        // Both pointers advance together, and the expected table's null row decides when to stop.
        for (; e->Opcion != nullptr; ++c, ++e) {
            // ASSERT ends this family's check at once if the real set is shorter, so c is never
            // read past its terminator.
            ASSERT_NE(nullptr, c->Opcion) << "missing row " << e->Opcion;
            // Nested inside the family trace, so a failure reports both the family and the key.
            SCOPED_TRACE(e->Opcion);
            EXPECT_STREQ(e->Opcion, c->Opcion);
            EXPECT_EQ(e->CodOper, c->CodOper);
            EXPECT_STREQ(e->Descripcion, c->Descripcion);
            EXPECT_EQ(e->Campos, Filas(c->Form));
            // A form with no rows must be a null pointer, not an empty list.
            EXPECT_EQ(e->Campos == 0, c->Form == nullptr);
            EXPECT_TRUE(MismoTexto(e->BufAux, c->BufAux));
            EXPECT_EQ(e->Respuestas, Nombres(c->Respuestas));
            // In the same way, a command without answers must have a null Respuestas.
            EXPECT_EQ(e->Respuestas == 0, c->Respuestas == nullptr);
        }
        // After the last expected row, the real set must be at its terminator; a longer set fails
        // here. The terminator's description must be "" rather than null.
        EXPECT_EQ(nullptr, c->Opcion);
        EXPECT_EQ(0, c->CodOper);
        EXPECT_STREQ("", c->Descripcion);
    }
}

// Prompts name their field and end in " : "; answer names are real names.
TEST(FamilyCommandSets, PromptsAndAnswerNamesAreWritten) {
    // Checks the wording of every prompt and answer name in every family's forms.
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        for (const COMMANDSET* c = f.CommandSet; c->Opcion != nullptr; ++c) {
            SCOPED_TRACE(c->Opcion);
            for (const Formatos* r = c->Form; r != nullptr && r->Msg != nullptr; ++r) {
                std::string m(r->Msg);
                // An empty prompt marks a row that a dialog fills, so it must carry an Action.
                if (m.empty()) {
                    EXPECT_NE(nullptr, r->Action);
                    continue;
                }
                // Six characters leave room for at least three characters of name before the
                // closing " : ".
                ASSERT_GE(m.size(), 6u);
                EXPECT_EQ(" : ", m.substr(m.size() - 3));
                // Rejects the generic "Campo " placeholder text in prompts.
                EXPECT_EQ(std::string::npos, m.find("Campo "));
            }
            // Each answer name must be at least four bytes and must not be a generic placeholder.
            for (int i = 0; c->Respuestas != nullptr && c->Respuestas[i] != nullptr; i++) {
                EXPECT_GE(std::strlen(c->Respuestas[i]), 4u);
                EXPECT_EQ(std::string::npos, std::string(c->Respuestas[i]).find("Campo "));
            }
        }
    }
}

// Forms and answer lists are shared between rows; each family owns this many.
TEST(FamilyCommandSets, DistinctFormsAndAnswerLists) {
    // Pairs of distinct forms and distinct answer lists, in Familias order: Brino has 36 forms and
    // 18 lists, and Zenta has 47 and 27.
    const size_t Formas[][2] = {{36, 18}, {28, 15}, {31, 13}, {17, 12}, {21, 15}, {47, 27}};
    for (size_t i = 0; i < 6; i++) {
        SCOPED_TRACE(Familias[i].Nombre);
        // Bundles the family's set with its two expected counts so the loop body reads from one
        // place.
        struct {
            const COMMANDSET* Set;
            size_t Formas, Listas;
        } const k = {Familias[i].CommandSet, Formas[i][0], Formas[i][1]};
        // Sets keyed by pointer: rows that point at the same form or list count once, so the
        // counts measure sharing, not the number of rows.
        std::set<const Formatos*> DeLaFamilia;
        std::set<const char* const*> Listas;
        for (const COMMANDSET* c = k.Set; c->Opcion != nullptr; ++c) {
            if (c->Form != nullptr) DeLaFamilia.insert(c->Form);
            if (c->Respuestas != nullptr) Listas.insert(c->Respuestas);
        }
        EXPECT_EQ(k.Formas, DeLaFamilia.size());
        EXPECT_EQ(k.Listas, Listas.size());
    }
}

// The one placeholder row: its display-message command has no opcode.
TEST(FamilyCommandSets, GaviHasOnePlaceholderRow) {
    // Counts rows whose opcode byte is 0 and requires exactly one, the Gavi display-message row.
    int Vacios = 0;
    for (const COMMANDSET* c = GaviV100::CommandSet; c->Opcion != nullptr; ++c)
        if (c->CodOper == 0) {
            Vacios++;
            EXPECT_STREQ("J", c->Opcion);
            EXPECT_STREQ("Mensaje a Display", c->Descripcion);
        }
    EXPECT_EQ(1, Vacios);
}

// Counts the rows whose Action, passed through FieldActionOf, equals a; a null form gives 0.
int FilasConAccion(const Formatos* f, FieldAction a) {
    int n = 0;
    for (; f != nullptr && f->Msg != nullptr; ++f) n += FieldActionOf(f->Action) == a;
    return n;
}

// Which forms call which dialogs: each dialog fills one field of its own.
TEST(FamilyCommandSets, FormsCallTheirDialogs) {
    struct {
        const COMMANDSET* Set;
        const char* Opcion;
        FieldAction Accion;
    } const Casos[] = {
        {ZentaV100::CommandSet, "1", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "2", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "ab", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "da", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "db", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "dc", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "cc", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "fc", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "fa", ZentaV100::GetDocumentID},
        {ZentaV100::CommandSet, "3", ZentaV100::ActionSetAtributo},
        {ZentaV100::CommandSet, "e", ZentaV100::ActionSetAtributo},
        {ZentaV100::CommandSet, "be", ZentaV100::ActionSetAtributo},
        {ZentaV100::CommandSet, "ba", ZentaV100::ActionSetConfig},
        {ZentaV100::CommandSet, "bb", ZentaV100::ActionGetConfig},
        {ZentaV100::CommandSet, "bc", ActionFecha},
        {BrinoV100::CommandSet, "D", BrinoV100::ActionConfigIndiv},
        {DorkaV100::CommandSet, "v", ActionConfigIndiv_BEL},
    };
    // The key is looked up with Fila, so the checks here don't depend on the order of rows.
    for (const auto& k : Casos) {
        SCOPED_TRACE(k.Opcion);
        const COMMANDSET* c = Fila(k.Set, k.Opcion);
        // ASSERT stops this case if the key is missing, before c is read.
        ASSERT_NE(nullptr, c);
        EXPECT_EQ(1, FilasConAccion(c->Form, k.Accion));
    }
    // Opcodes whose forms ask for a document type, and only those.
    const unsigned char ConTipo[] = {0x2A, 0x40, 0x93, 0x8A, 0x8B, 0x8C, 0xA9, 0xAF, 0xB4};
    // Reverse check over every Zenta row: the document-type dialog appears once exactly when the
    // opcode is in ConTipo, and never otherwise.
    for (const COMMANDSET* c = ZentaV100::CommandSet; c->Opcion != nullptr; ++c) {
        // memchr scans ConTipo as raw bytes; sizeof gives its 9 entries, since each one is a
        // single byte.
        bool Espera = std::memchr(ConTipo, c->CodOper, sizeof ConTipo) != nullptr;
        EXPECT_EQ(Espera ? 1 : 0, FilasConAccion(c->Form, ZentaV100::GetDocumentID)) << c->Opcion;
    }
}

// The shared text and date dialogs, row by row. The city printers (Gavi,
// Lumo) ask for double width on every printed text, the stamped-paper text
// included, and for deletion or attributes on programmed lines; the Brino line
// (Brino, Dorka, Ornu) takes its texts as typed. A row missing from a list
// must carry none of these dialogs.
TEST(FamilyCommandSets, SharedDialogsSitOnTheirRowsOnly) {
    // Expected field: key, row index in the form, dialog, and the exact prompt text of that row.
    struct Caso {
        const char* Opcion;
        int Row;
        FieldAction Accion;
        const char* Msg;
    };
    // The dialogs that several families share; any field bound to one of them must appear in that
    // family's list.
    const FieldAction Compartidas[] = {ActionText, ActionRichText, ActionProgText, ActionFecha,
                                       ActionHora};
    // One list per family, indexed like Familias. Date and time fields have an empty prompt
    // because the dialog does the asking.
    const std::vector<Caso> PorFamilia[] = {
        {{"z", 0, ActionFecha, ""}, {"z", 1, ActionHora, ""}},    // Brino
        {{"s", 0, ActionFecha, ""}, {"s", 1, ActionHora, ""}},    // Dorka
        {{"v", 0, ActionFecha, ""}, {"v", 1, ActionHora, ""}},    // Ornu
        {{"3", 0, ActionText, "Texto Fiscal : "},                 // Gavi
         {"5", 1, ActionText, "Texto : "},
         {"e", 0, ActionText, "Texto No Fiscal : "},
         {"s", 1, ActionProgText, "Texto de Línea : "},
         {"t", 1, ActionProgText, "Texto de Línea : "},
         {"v", 0, ActionFecha, ""},
         {"v", 1, ActionHora, ""}},
        {{"3", 0, ActionText, "Texto Fiscal : "},                 // Lumo
         {"5", 1, ActionText, "Texto : "},
         {"e", 0, ActionText, "Texto No Fiscal : "},
         {"o", 1, ActionProgText, "Texto de Línea : "},
         {"q", 0, ActionFecha, ""},
         {"q", 1, ActionHora, ""},
         {"s", 1, ActionProgText, "Texto de Línea : "}},
        {{"bc", 0, ActionFecha, ""}, {"bc", 1, ActionHora, ""}},  // Zenta
    };
    for (size_t f = 0; f < 6; f++) {
        SCOPED_TRACE(Familias[f].Nombre);
        const std::vector<Caso>& Lista = PorFamilia[f];
        // Forward check: each listed row exists, is inside its form, and has the right dialog and
        // prompt.
        for (const Caso& k : Lista) {
            SCOPED_TRACE(std::string(k.Opcion) + " row " + std::to_string(k.Row));
            const COMMANDSET* c = Fila(Familias[f].CommandSet, k.Opcion);
            ASSERT_NE(nullptr, c);
            // ASSERT keeps c->Form[k.Row] from being read past the end of the form.
            ASSERT_LT(k.Row, Filas(c->Form));
            EXPECT_EQ(k.Accion, FieldActionOf(c->Form[k.Row].Action));
            EXPECT_STREQ(k.Msg, c->Form[k.Row].Msg);
        }
        // Reverse check: every field in the family bound to a shared dialog must match a listed
        // key and row.
        for (const COMMANDSET* c = Familias[f].CommandSet; c->Opcion != nullptr; ++c)
            for (int i = 0; i < Filas(c->Form); i++) {
                bool Compartida = false;
                // Compares the field's action against each shared dialog in turn; a single match
                // marks the row as shared.
                for (FieldAction a : Compartidas) Compartida |= FieldActionOf(c->Form[i].Action) == a;
                if (!Compartida) continue;
                bool Listada = false;
                for (const Caso& k : Lista) Listada |= std::strcmp(k.Opcion, c->Opcion) == 0 && k.Row == i;
                EXPECT_TRUE(Listada) << c->Opcion << " row " << i << " " << c->Form[i].Msg;
            }
    }
}

// Checks the fixed lines of each menu page, and the width and column layout of every line.
TEST(FamilyMenus, PagesHeadersAndPagingLines) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        // Paginas is written out by hand in Familias, so this catches a family whose page count
        // changed.
        EXPECT_EQ(f.Paginas, f.MAX_PAGES);
        for (unsigned p = 0; p < f.MAX_PAGES; p++) {
            SCOPED_TRACE(p + 1);
            const char* const* Pagina = f.Menu[p];
            EXPECT_STREQ("KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", Pagina[0]);
            // The first page offers only the next page, the last only the previous one, and middle
            // pages both. Every family has at least three pages, so no page is both first and
            // last.
            const char* Paginado = p == 0                ? "Probador de Controladores Fiscales  PGDWN - Sig\n"
                                   : p + 1 == f.MAX_PAGES ? "Probador de Controladores Fiscales  PGUP - Prev\n"
                                                          : "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n";
            EXPECT_STREQ(Paginado, Pagina[1]);
            EXPECT_STREQ("\n", Pagina[2]);
            int Lineas = 0;
            // Starts at 1, not 0, because only the header may contain '%'; a '%' on any other line
            // fails below.
            for (int l = 1; Pagina[l] != nullptr; l++) {
                Lineas++;
                std::string Linea(Pagina[l]);
                // Every line must end in a newline; it is removed before measuring.
                ASSERT_EQ('\n', Linea.back());
                Linea.pop_back();
                // Width is counted in characters rather than bytes, so an accented letter counts
                // as one column.
                EXPECT_LE(Caracteres(Linea).size(), 79u) << Linea;
                EXPECT_EQ(std::string::npos, Linea.find('%')) << Linea;
                // Headings stand at columns 1 and 41.
                std::vector<std::string> c = Caracteres(Linea);
                // A heading in the left column is "* " at character 0.
                if (!c.empty() && c[0] == "*") {
                    EXPECT_EQ(" ", c[1]);
                }
                // A heading in the right column starts at character 40 and must be preceded by a
                // space.
                if (c.size() > 40 && c[40] == "*") {
                    EXPECT_EQ(" ", c[39]);
                }
            }
            // The page fits above the prompt line of the command loop.
            EXPECT_LE(Lineas, 22);
        }
    }
}

// Checks that each command key is listed exactly once, and that the internal keys appear or not
// according to the family's flags.
TEST(FamilyMenus, EveryCommandOnceAndTheInternalCommandsOfTheFamily) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        // Keys are collected from both columns of every page.
        std::vector<std::string> Claves = Entradas(f);
        for (const COMMANDSET* c = f.CommandSet; c->Opcion != nullptr; ++c)
            EXPECT_EQ(1u, Veces(Claves, c->Opcion)) << c->Opcion;
        // An internal key that the model lacks may be a command of the family
        // (BrinoV100's "U"), listed as such.
        struct {
            const char* Clave;
            bool Tiene;
        } const Internos[] = {{"#", true},          {"$", true},          {"R", true},
                              {"S", true},          {"T", true},          {"/", f.Velocidad},
                              {"U", f.Protocolo},   {"##", f.Ivas},       {"!", f.Baja}};
        for (const auto& k : Internos) {
            // The expected count adds one when the key is also a command: Brino has "U" as a
            // command and Protocolo false, giving 0 + 1 = 1, while Zenta has no "U" command but
            // Protocolo true, giving 1 + 0.
            size_t Comando = Fila(f.CommandSet, k.Clave) != nullptr ? 1 : 0;
            EXPECT_EQ((k.Tiene ? 1u : 0u) + Comando, Veces(Claves, k.Clave)) << k.Clave;
        }
    }
}

// Every heading of the second-generation menu, in page order.
TEST(FamilyMenus, ZentaHeadings) {
    // Collects heading texts from both columns of every Zenta page, in page order.
    std::vector<std::string> Titulos;
    for (unsigned p = 0; p < ZentaV100::MAX_PAGES; p++)
        for (int l = 3; ZentaV100::Menu[p][l] != nullptr; l++) {
            std::string Linea(ZentaV100::Menu[p][l]);
            // Removes the newline, which PagesHeadersAndPagingLines requires at the end of every
            // line.
            Linea.pop_back();
            std::vector<std::string> c = Caracteres(Linea);
            for (size_t Col : {size_t(0), size_t(40)}) {
                std::string Resto = Desde(c, Col);
                // Only text starting with "* " at column 0 or 40 is a heading.
                if (Resto.compare(0, 2, "* ") != 0) continue;
                size_t Fin = Resto.find("  ");
                // Cuts at the first double space: in "* Datos fiscales   ..." the text after "* "
                // runs up to that gap, so "Datos fiscales" is kept. Without a gap, the rest of the
                // line is kept.
                Titulos.push_back(Resto.substr(2, Fin == std::string::npos ? Fin : Fin - 2));
            }
        }
    const std::vector<std::string> Esperados = {
        "Comprobantes en general", "Documentos de Auditoria", "Comprobante no fiscal genérico",
        "Configuración de datos cliente, comprobantes asociados y otros", "Configuración general",
        "Comandos de auditoría", "Envio acumulados", "Datos fiscales", "Comandos Adicionales",
        "Comandos Internos", "Mantenimiento"};
    // The whole vector is compared, so order, count and spelling all matter.
    EXPECT_EQ(Esperados, Titulos);
}

// ---- second-generation dialogs ----------------------------------------------

struct Sesion {
    Sesion() { Console::Scripted::Begin(); }
    ~Sesion() {
        // Clears the action buffer end before the scripted console closes, the reverse of the
        // order of setup.
        SetActionBufferEnd(nullptr);
        Console::Scripted::End();
    }
    // Everything the dialogs printed since Begin.
    std::string Texto() const { return Console::Scripted::Output(); }
};

// Runs one dialog on queued keystrokes. It returns the dialog's byte count and copies that many
// bytes into Escrito, or nothing when the count is 0 or negative.
int Dialogo(FieldAction Fn, unsigned char CodOper, const std::string& Teclas, std::string& Escrito) {
    // Static, so the buffer outlives each call; it is zeroed every time so earlier answers can't
    // leak into the next one.
    static char Buffer[1024];
    std::memset(Buffer, 0, sizeof Buffer);
    Console::Scripted::PushText(Teclas);
    // The dialog writes from the second byte, leaving Buffer[0] as a zero byte in front of the
    // field.
    int n = Fn(CodOper, Buffer + 1);
    Escrito.assign(Buffer + 1, n > 0 ? static_cast<size_t>(n) : 0);
    return n;
}

size_t Cuenta(const std::string& Pajar, const std::string& Aguja) {
    size_t n = 0;
    // Searches again from p + 1, so overlapping matches are counted.
    for (size_t p = Pajar.find(Aguja); p != std::string::npos; p = Pajar.find(Aguja, p + 1)) n++;
    return n;
}

// Opening a fiscal document offers only the sale types, and an answer is accepted only when it is
// on the list.
TEST(GetDocumentID, OpenFiscalDocumentOffersSaleDocumentsOnly) {
    Sesion s;
    std::string Escrito;
    // 5 is no type and 80 is not offered here: both are asked again.
    EXPECT_EQ(2, Dialogo(ZentaV100::GetDocumentID, 0x40, "5\r080\r081\r", Escrito));
    // The answer "081" is written as "81" with a length of 2, so leading zeros are dropped.
    EXPECT_EQ("81", Escrito);
    std::string t = s.Texto();
    // A position of 0 means the output starts with this text, with no hint line before the list.
    EXPECT_EQ(0u, t.find("\nIdentificador de comprobante...\n001 ... Factura A\n002 ... Nota de débito A\n"));
    for (const char* No : {"080 ... ", "904 ... ", "923 ... ", "940 ... ", "951 ... ", "952 ... ", "953 ... "})
        EXPECT_EQ(std::string::npos, t.find(No)) << No;
    EXPECT_NE(std::string::npos, t.find("083 ... Tique\n"));
    EXPECT_NE(std::string::npos, t.find("907 ... Comprobante Donación\n"));
    // The last offered type is printed with " : " in place of a newline, so the final entry also
    // serves as the prompt; here that is 910.
    EXPECT_NE(std::string::npos, t.find("910 ... No Fiscal Genérico : "));
    EXPECT_EQ(std::string::npos, t.find("910 ... No Fiscal Genérico\n"));
    EXPECT_EQ(std::string::npos, t.find("Indicar el tipo"));
}

// A status request lists every type in ascending code order, so 953 comes last and is the prompt.
TEST(GetDocumentID, StatusRequestOffersEveryTypeInCodeOrder) {
    Sesion s;
    std::string Escrito;
    // Three digits are typed and three bytes are written, because there is no leading zero to
    // drop.
    EXPECT_EQ(3, Dialogo(ZentaV100::GetDocumentID, 0x2A, "953\r", Escrito));
    EXPECT_EQ("953", Escrito);
    std::string t = s.Texto();
    // 42 types listed, the last one is the prompt.
    EXPECT_EQ(42u, Cuenta(t.substr(0, t.find("953 ... ")), " ... "));
    EXPECT_NE(std::string::npos,
              t.find("940 ... Detalle de ventas\n951 ... Cambio de fecha/hora\n952 ... Cambio categorización iva\n"
                     "953 ... Cambio de inscripción de ingresos brutos : "));
    // Types are sorted by code: 054 comes before 080, and 080 before 081.
    EXPECT_LT(t.find("080 ... Informe Diario de Cierre\n"), t.find("081 ... Tique Factura A\n"));
    EXPECT_LT(t.find("054 ... Recibo M\n"), t.find("080 ... "));
}

TEST(GetDocumentID, EmptyAnswerLeavesTheFieldEmpty) {
    // One row per opcode that has the type dialog, other than 0x2A and 0x40, which are covered
    // above.
    struct {
        unsigned char CodOper;
        bool Nota;       // the working-memory hint
        bool Informes;   // 904 and the notices offered
        bool Cierre;     // 80 offered
    } const Casos[] = {
        {0x8B, true, true, false}, {0x8A, false, true, false}, {0x8C, false, true, false},
        {0x93, false, false, false}, {0xA9, false, true, true},  {0xAF, false, true, true},
        {0xB4, false, true, true},
    };
    // A fresh Sesion per case, so each output is checked by itself.
    for (const auto& k : Casos) {
        SCOPED_TRACE(static_cast<int>(k.CodOper));
        Sesion s;
        std::string Escrito;
        // A bare Enter returns 0 and writes nothing, which leaves the field empty.
        EXPECT_EQ(0, Dialogo(ZentaV100::GetDocumentID, k.CodOper, "\r", Escrito));
        EXPECT_EQ("", Escrito);
        std::string t = s.Texto();
        // The hint and the list heading must open the output only for 0x8B; for every other opcode
        // they must not.
        EXPECT_EQ(k.Nota, t.find("\nIndicar el tipo de comprobante a chequear o tipear <enter>\n"
                                 "para ver todos los documentos.\n\nIdentificador de comprobante...\n") == 0);
        EXPECT_EQ(k.Informes, t.find("904 ... Informe de Auditoria\n") != std::string::npos);
        EXPECT_EQ(k.Cierre, t.find("080 ... Informe Diario de Cierre\n") != std::string::npos);
        // The last offered type decides the prompt: 953 when the notices are listed, otherwise
        // 910.
        EXPECT_NE(std::string::npos, t.find(k.Informes ? "953 ... Cambio de inscripción de ingresos brutos : "
                                                       : "910 ... No Fiscal Genérico : "));
    }
}

TEST(GetDocumentID, EscapeAbandonsTheCommand) {
    Sesion s;
    std::string Escrito;
    // Escape is reported by throwing ESCPressedException, not by a return value, so the caller can
    // abandon the whole command.
    EXPECT_THROW(Dialogo(ZentaV100::GetDocumentID, 0x40, "\x1b", Escrito), ESCPressedException);
}

// Option n sets bit n-1, so 1, 2, 3 and 4 give 1, 2, 4 and 8. "2,4" gives 2 + 8 = 10, written "A".
// Empty parts, out-of-range numbers and non-numbers add nothing, so "7" or a bare Enter give "0".
TEST(ActionSetAtributo, OptionsBecomeOneHexadecimalDigit) {
    struct {
        const char* Teclas;
        const char* Escrito;
    } const Casos[] = {
        {"2,4\r", "A"},  {"1 3, 3\r", "5"}, {"7\r", "0"},          {"\r", "0"},
        {"1,2,3,4\r", "F"}, {",,  2\r", "2"}, {"0, -1, 44, x\r", "0"},
    };
    for (const auto& k : Casos) {
        SCOPED_TRACE(k.Teclas);
        Sesion s;
        std::string Escrito;
        // The dialog always writes exactly one digit, even when no option is chosen.
        EXPECT_EQ(1, Dialogo(ZentaV100::ActionSetAtributo, 0x41, k.Teclas, Escrito));
        EXPECT_EQ(k.Escrito, Escrito);
        // The option menu is printed before the digit is read, and the checks require the output
        // to start with it.
        EXPECT_EQ(0u, s.Texto().find("\nAtributos del texto : \n\n"
                                     "Nota 1: Para ingresar el valor por omisión tipear <enter>.\n"
                                     "Npta 2: Es posible ingresar más de una opción de atributo separando cada\n"
                                     "una por el caracter ',' (ejemplo '2,4') : \n\n"
                                     "1 ... Borrado de texto o línea no programada\n"
                                     "2 ... Texto en doble ancho\n"
                                     "3 ... Texto Centrado\n"
                                     "4 ... Texto en negrita : "));
    }
}

// Only the first sixteen parts count.
TEST(ActionSetAtributo, PartsBeyondTheSixteenthAreIgnored) {
    Sesion s;
    std::string Escrito;
    // Sixteen "1" parts set bit 1; the "4" is the seventeenth part and is dropped, so the digit
    // stays "1".
    EXPECT_EQ(1, Dialogo(ZentaV100::ActionSetAtributo, 0x49, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,4\r", Escrito));
    EXPECT_EQ("1", Escrito);
}

// Builds a nine-field status answer with the auxiliary word at index 2, the internal state at 3
// and the current document at 4. It then returns what AnalizarRespuestaStatus printed.
std::string Analisis(const char* Aux, const char* Estado, const char* Doc) {
    Sesion s;
    const char* Campos[] = {"0000", "0000", Aux, Estado, Doc, "", "", "", ""};
    ZentaV100::AnalizarRespuestaStatus(Campos);
    return s.Texto();
}

// Printed for an auxiliary word without any known bit, or for a state without a text.
const char* const SinMensaje = "<No hay mensaje disponible para este estado>\n";

// The auxiliary word is printed as four upper-case hex digits ("003f" as "003F"), followed by one
// line per known bit. Word 0021 has bits 0x01 and 0x20, giving two lines. A document of "0" prints
// the no-document line, a known type prints "Documento Actual:", and an unknown type prints
// nothing after its heading.
TEST(AnalizarRespuestaStatus, AuxiliaryWordStateAndDocument) {
    struct {
        const char *Aux, *Estado, *Doc;
        std::string Esperado;
    } const Casos[] = {
        {"0021", "3", "0",
         "\n\nSignificado del estado auxiliar [0021]: \nMemoria de auditoría llena\n"
         "El último comprobante fue cancelado\n\nEstado interno [3]: \nEn Jornada Fiscal\n"
         "\nComprobante en curso: \nActualmente no hay un documento abierto\n"},
        {"0040", "18", "83",
         "\n\nSignificado del estado auxiliar [0040]: \n" + std::string(SinMensaje) + "\nEstado interno [18]: \n" +
             SinMensaje + "\nComprobante en curso: \nDocumento Actual: Tique\n"},
        {"0000", "17", "5",
         "\n\nSignificado del estado auxiliar [0000]: \n" + std::string(SinMensaje) +
             "\nEstado interno [17]: \nControlador fiscal bloqueado\n\nComprobante en curso: \n"},
        {"003f", "0", "953",
         "\n\nSignificado del estado auxiliar [003F]: \nMemoria de auditoría llena\nMemoria de auditoría casi llena\n"
         "Datos de cliente almacenados\nCódigo de barras almacenado\nOperando en modo entrenamiento\n"
         "El último comprobante fue cancelado\n\nEstado interno [0]: \nEstado desconocido\n"
         "\nComprobante en curso: \nDocumento Actual: Cambio de inscripción de ingresos brutos\n"},
        // A short auxiliary field reads as written with leading zeros.
        {"4", "1", "", "\n\nSignificado del estado auxiliar [0004]: \nDatos de cliente almacenados\n"
                       "\nEstado interno [1]: \nCF No Incializado\n"
                       "\nComprobante en curso: \nActualmente no hay un documento abierto\n"},
        {"FF80", "-2", "-1",
         "\n\nSignificado del estado auxiliar [FF80]: \n" + std::string(SinMensaje) + "\nEstado interno [-2]: \n" +
             SinMensaje + "\nComprobante en curso: \n"},
    };
    // The auxiliary word traces each case, since the words differ from case to case.
    for (const auto& k : Casos) {
        SCOPED_TRACE(k.Aux);
        EXPECT_EQ(k.Esperado, Analisis(k.Aux, k.Estado, k.Doc));
    }
}

// Checks that the word held by EstadoAuxiliar and its individual bits read back consistently, for
// several sample values.
TEST(EstadoAuxiliar, WordAndBitsAgree) {
    using Tavo::Argentina::RG3561::Vantor_Funcs::EstadoAuxiliar;
    // Covers no bits, all bits, a mixed word, and the high and low bits together.
    for (unsigned v : {0x0000u, 0x0021u, 0x8001u, 0xFFFFu, 0x1234u}) {
        EstadoAuxiliar e(static_cast<unsigned short>(v));
        // Building from a word and reading it back with ToInteger gives the same value.
        EXPECT_EQ(v, e.ToInteger());
        // The full-audit-memory flag is bit 0x0001 of the word.
        EXPECT_EQ((v & 1) != 0, e.Test(EstadoAuxiliar::BIT_MEMORIA_AUDITORIA_LLENA));
        EXPECT_EQ((v & 0x40) != 0, e.Test(EstadoAuxiliar::BIT_CAJERO_ACTIVO));
        // The named field for the cancelled last document follows bit 0x0020 of the word.
        EXPECT_EQ((v & 0x20) != 0, e.UltimoComprobanteFueCancelado == 1);
    }
    // Bit() turns the flag's index into its mask, here 0x0020.
    EXPECT_EQ(0x0020, EstadoAuxiliar::Bit(EstadoAuxiliar::BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO));
}

}  // namespace
