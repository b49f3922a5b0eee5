// The families of the reference protocol's line (KelpaV100, MirenV100,
// MirenUyV100, SadoxV100): their command sets row by row, their forms and
// answer lists, the menu pages that list them and the Uruguayan customer-data
// dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "actions/config.h"
#include "catalogue/families.h"
#include "actions/mirenuyv100.h"
#include "catalogue/hidden.h"
#include "catalogue/intercep.h"
#include "console/scripted.h"
#include "console/utils.h"

namespace {

// One expected command row. Campos is the number of form rows before the null Msg, and Respuestas
// the number of answer names before nullptr. A zero in either means the pointer itself must be
// null.
struct Esperado {
    const char* Opcion;
    unsigned char CodOper;
    const char* Descripcion;
    int Campos;          // rows of its form
    // Text appended after the form fields. It is how "g" and "h" (both 0x39) and "i" and "k" (both
    // 0x3A) differ. The literals are split so a following hex letter such as "D" is not read into
    // the escape.
    const char* BufAux;  // fixed tail
    int Respuestas;      // answer names
};

// The rows in the exact order the command set must hold them. Keys are one or two characters, "\\"
// is a single backslash, and "?" sits between "c" and "d".
const Esperado KelpaV100_Comandos[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"b", 0x44, "Pago", 4, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 0, nullptr, 1},
    {"?", 0x7E, "CAI del último documento A", 0, nullptr, 4},
    {"d", 0x48, "Apertura de Documento NO Fiscal / SLIP", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 1, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 21},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 21},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 17},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 3, nullptr, 1},
    {"p", 0x82, "Item Remito / Orden Salida", 3, nullptr, 0},
    {"q", 0x83, "Item Resumen Cuenta / Cargo Habitación", 6, nullptr, 0},
    {"r", 0x84, "Item Cotización", 2, nullptr, 0},
    {"\\", 0x85, "Impresión de texto en DNFH", 0, nullptr, 0},
    {"&", 0x86, "Impresión de firma en DNFH", 0, nullptr, 0},
    {"s", 0x81, "Cierre Documento NO Fiscal Homologado", 0, nullptr, 1},
    {"t", 0x90, "Carga Logotipo Cliente", 2, nullptr, 0},
    {"u", 0x91, "Reset Logotipo Cliente", 0, nullptr, 0},
    {"v", 0x62, "Carga de datos del cliente", 0, nullptr, 0},
    {"w", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, 0},
    {"x", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, 0},
    {"y", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"z", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"A", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, 0},
    {"B", 0x95, "Carga Configuración General Completa", 17, nullptr, 0},
    {"C", 0x64, "Configuración Individual", 1, nullptr, 0},
    {"D", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"E", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, 1},
    {"F", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"G", 0x66, "Leer Configuración de Controlador Fiscal", 0, nullptr, 7},
    {"H", 0x96, "Reporte Configuración General Completa", 0, nullptr, 15},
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
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", 1, nullptr, 0},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", 1, nullptr, 0},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", 1, nullptr, 0},
    {"=", 0x7B, "Apertura del cajón de dinero", 0, nullptr, 0},
    {"[", 0x78, "Cambio fecha de inicio de activididades", 0, nullptr, 0},
};
// Same opcodes as KelpaV100 in a different order and with different sizes. For example, "b" Pago
// has 5 form rows instead of 4, "g"/"h" have 26 answer names instead of 21, and "s" (0x62) has a
// 5-row form.
const Esperado MirenV100_Comandos[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"b", 0x44, "Pago", 5, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 1, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 1, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 26},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 26},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 17},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 3, nullptr, 1},
    {"p", 0x85, "Impresión de texto en DNFH", 4, nullptr, 0},
    {"q", 0x86, "Impresión de firma en DNFH", 1, nullptr, 0},
    {"r", 0x81, "Cierre Documento NO Fiscal Homologado", 1, nullptr, 1},
    {"s", 0x62, "Carga de datos del cliente", 5, nullptr, 0},
    {"t", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, 0},
    {"u", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, 0},
    {"v", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"w", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"x", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, 0},
    {"y", 0x95, "Carga Configuración General Completa", 17, nullptr, 0},
    {"z", 0x64, "Configuración Individual", 1, nullptr, 0},
    {"A", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"B", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, 1},
    {"C", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"D", 0x66, "Leer Configuración de Controlador Fiscal", 0, nullptr, 17},
    {"E", 0x96, "Reporte Configuración General Completa", 0, nullptr, 17},
    {"F", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"G", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"H", 0x63, "Cambio Responsabilidad IVA", 1, nullptr, 0},
    {"I", 0x97, "Carga Líneas de Recibo", 1, nullptr, 0},
    {"J", 0x67, "Leer Memoria de Trabajo", 0, nullptr, 23},
    {"K", 0x70, "Comenzar Envío de Información de IVA", 1, nullptr, 6},
    {"L", 0x71, "Envío de Siguiente Información de IVA", 0, nullptr, 6},
    {"M", 0x98, "Cancelación General", 0, nullptr, 0},
    {"N", 0x99, "Copia de Documento", 0, nullptr, 1},
    {"O", 0x6A, "Datos (1) del Voucher de Tarjeta de Crédito", 7, nullptr, 0},
    {"P", 0x6B, "Datos (2) del Voucher de Tarjeta de Crédito", 10, nullptr, 0},
    {"Q", 0x6C, "Imprimir Voucher", 2, nullptr, 0},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", 0, nullptr, 0},
    {"W", 0xB0, "Inicialización", 8, nullptr, 0},
    {"X", 0x73, "Leer Datos de Inicialización", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", 1, nullptr, 0},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", 1, nullptr, 0},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", 1, nullptr, 0},
    {"=", 0x7B, "Apertura del cajón de dinero", 0, nullptr, 0},
    {"[", 0x78, "Cambio fecha de inicio de activididades", 1, nullptr, 0},
    {"@", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
};
// Has no homologated-document rows ("o" to "r"). Here "2" has no form, "s" has a single row (the
// customer-data dialog), "W" has 5 rows, and "(" and ")" carry the number-range commands.
const Esperado MirenUyV100_Comandos[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 0, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"b", 0x44, "Pago", 5, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 1, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 1, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 26},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 26},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 17},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"s", 0x62, "Carga de datos del cliente", 1, nullptr, 0},
    {"t", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, 0},
    {"u", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, 0},
    {"v", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"w", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"x", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, 0},
    {"y", 0x95, "Carga Configuración General Completa", 17, nullptr, 0},
    {"z", 0x64, "Configuración Individual", 1, nullptr, 0},
    {"A", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"B", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, 1},
    {"C", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"D", 0x66, "Leer Configuración de Controlador Fiscal", 0, nullptr, 20},
    {"E", 0x96, "Reporte Configuración General Completa", 0, nullptr, 20},
    {"F", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"G", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"I", 0x97, "Carga Líneas de Recibo", 1, nullptr, 0},
    {"J", 0x67, "Leer Memoria de Trabajo", 0, nullptr, 23},
    {"K", 0x70, "Comenzar Envío de Información de IVA", 1, nullptr, 6},
    {"L", 0x71, "Envío de Siguiente Información de IVA", 0, nullptr, 6},
    {"M", 0x98, "Cancelación General", 0, nullptr, 0},
    {"N", 0x99, "Copia de Documento", 0, nullptr, 1},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", 0, nullptr, 0},
    {"W", 0xB0, "Inicialización", 5, nullptr, 0},
    {"X", 0x73, "Leer Datos de Inicialización", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", 1, nullptr, 0},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", 1, nullptr, 0},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", 1, nullptr, 0},
    {"=", 0x7B, "Apertura del cajón de dinero", 0, nullptr, 0},
    {"(", 0x9A, "Rango de validez de números de comprobantes", 5, nullptr, 0},
    {")", 0x9B, "Obtiene rango de validez de números de comprobantes", 1, nullptr, 4},
};
// Commands beyond the single-character keys use two-character keys "a0" to "ad" and "b0" to "ba".
// Here "(" closes a homologated document with 3 answer names.
const Esperado SadoxV100_Comandos[] = {
    {"1", 0x2A, "Status Fiscal", 0, nullptr, 7},
    {"2", 0x40, "Apertura de Documento Fiscal", 2, nullptr, 1},
    {"3", 0x41, "Impresión de Texto Fiscal", 2, nullptr, 0},
    {"4", 0x42, "Impresión de Item", 8, nullptr, 0},
    {"5", 0x55, "Operación sobre último Item", 5, nullptr, 0},
    {"6", 0x6D, "Bonific/Recargo/Envases", 8, nullptr, 0},
    {"7", 0x54, "Recargo ó Descuento General", 5, nullptr, 0},
    {"8", 0x60, "Percepciones", 3, nullptr, 0},
    {"9", 0x61, "Carga IVA No Inscripto", 1, nullptr, 0},
    {"a", 0x43, "Subtotal  ", 3, nullptr, 6},
    {"b", 0x44, "Pago", 5, nullptr, 1},
    {"c", 0x45, "Cierre de Documento Fiscal", 2, nullptr, 1},
    {"d", 0x48, "Apertura de Documento NO Fiscal", 0, nullptr, 0},
    {"e", 0x49, "Impresión Texto NO Fiscal", 2, nullptr, 0},
    {"f", 0x4A, "Cierre de Documento NO Fiscal", 2, nullptr, 0},
    {"g", 0x39, "Cierre Diario Z", 0, "\x1c" "Z", 26},
    {"h", 0x39, "Cierre Diario X", 0, "\x1c" "X", 26},
    {"i", 0x3A, "Reporte Diario por Fecha", 2, "\x1c" "D", 0},
    {"j", 0x3B, "Reporte Diario por Z", 2, "\x1c" "D", 0},
    {"k", 0x3A, "Reporte Global por Rango de Fechas", 2, "\x1c" "T", 0},
    {"l", 0x3B, "Reporte Global por Z", 2, "\x1c" "T", 0},
    {"m", 0x3C, "Leer Cierre Z", 2, nullptr, 17},
    {"n", 0x37, "Capacidad de Cierres Z", 0, nullptr, 2},
    {"o", 0x80, "Apertura de Documento NO Fiscal Homologado", 3, nullptr, 1},
    {"\\", 0x85, "Impresión de texto en DNFH", 4, nullptr, 0},
    {"&", 0x86, "Impresión de firma en DNFH", 1, nullptr, 0},
    {"(", 0x81, "Cierre Documento NO Fiscal Homologado", 2, nullptr, 3},
    {"w", 0x5A, "Generar Código de Barras", 4, nullptr, 0},
    {"x", 0x65, "Config. de Controlador Fiscal por Bloque", 7, nullptr, 0},
    {"y", 0x95, "Carga Configuración General Completa", 17, nullptr, 0},
    {"z", 0x64, "Configuración Individual", 1, nullptr, 0},
    {"D", 0x66, "Leer Configuración de Controlador Fiscal", 0, nullptr, 21},
    {"E", 0x96, "Reporte Configuración General Completa", 0, nullptr, 21},
    {"F", 0x58, "Cambio de Fecha y Hora", 2, nullptr, 0},
    {"G", 0x59, "Leer Fecha y Hora", 0, nullptr, 2},
    {"I", 0x97, "Carga Líneas de Recibo", 1, nullptr, 0},
    {"J", 0x67, "Leer Memoria de Trabajo", 0, nullptr, 23},
    {"K", 0x70, "Comenzar Envío de Información de IVA", 1, nullptr, 6},
    {"L", 0x71, "Envío de Siguiente Información de IVA", 0, nullptr, 6},
    {"M", 0x98, "Cancelación General", 0, nullptr, 0},
    {"N", 0x99, "Copia de Documento", 0, nullptr, 1},
    {"O", 0x87, "Cargar opciones de voucher", 4, nullptr, 0},
    {"P", 0x2C, "Obtener info último error", 0, nullptr, 4},
    {"V", 0xA1, "Envia Encuesta (STATPRN)", 0, nullptr, 0},
    {"W", 0xB0, "Inicialización", 8, nullptr, 0},
    {"X", 0x73, "Leer Datos de Inicialización", 0, nullptr, 8},
    {"+", 0x7F, "Leer Versión del Controlador", 0, nullptr, 0},
    {"{", 0x50, "Avance de N Líneas en Estación de Ticket", 1, nullptr, 0},
    {"}", 0x51, "Avance de N Líneas en Estación de Auditoría", 1, nullptr, 0},
    {"|", 0x52, "Avance de N Líneas en Ticket y Auditoría", 1, nullptr, 0},
    {"=", 0x7B, "Apertura del cajón de dinero", 0, nullptr, 0},
    {"?", 0x7E, "CAI del último documento A", 0, nullptr, 4},
    {":", 0xAA, "Obtener primer bloque de log interno", 0, nullptr, 0},
    {";", 0xAB, "Obtener próximo bloque de log interno", 0, nullptr, 0},
    {"a0", 0x5D, "Programar Línea de Encabezado ó Cierre ", 2, nullptr, 0},
    {"a1", 0x5E, "Leer Línea de Encabezado ó Cierre", 1, nullptr, 1},
    {"a2", 0x5F, "Programar Línea Nombre de Fantasía", 2, nullptr, 0},
    {"a3", 0x92, "Reporte Información Líneas de Fantasía", 1, nullptr, 1},
    {"a4", 0x9E, "Carga líneas de usuario por zona", 4, nullptr, 0},
    {"a5", 0x9F, "Leer líneas de usuario por zona", 3, nullptr, 1},
    {"a6", 0xA2, "Setear parámetros ethernet", 3, nullptr, 0},
    {"a7", 0xA3, "Obtener parámetros ethernet", 0, nullptr, 3},
    {"a8", 0xB2, "Cargar configuración de servidor de mail", 3, nullptr, 0},
    {"a9", 0xB3, "Leer configuración de servidor de mail", 0, nullptr, 3},
    {"aa", 0xB4, "Enviar documento por mail", 3, nullptr, 0},
    {"ab", 0x62, "Carga de datos del cliente", 5, nullptr, 0},
    {"ac", 0x93, "Carga Información Líneas de Remito", 2, nullptr, 0},
    {"ad", 0x94, "Reporte Información Líneas Número de Remito", 1, nullptr, 1},
    {"b0", 0x78, "Cambio fecha de inicio de activididades", 1, nullptr, 0},
    {"b1", 0x6E, "Cambio código de Ingresos Brutos", 1, nullptr, 0},
    {"b2", 0x63, "Cambio Responsabilidad IVA", 1, nullptr, 0},
    {"b3", 0xA4, "Obtener clave pública", 0, nullptr, 0},
    {"b4", 0xA5, "Obtener rango Z auditoría", 0, nullptr, 0},
    {"b5", 0xA6, "Obtener primer bloque de auditoría", 5, nullptr, 0},
    {"b6", 0xA7, "Obtener siguiente bloque de auditoría", 0, nullptr, 0},
    {"b7", 0xA9, "Obtener primer bloque de documento", 5, nullptr, 0},
    {"b8", 0xAC, "Obtener siguiente bloque de documento", 0, nullptr, 0},
    {"b9", 0xB5, "Marcar Zetas borrables", 1, nullptr, 0},
    {"ba", 0xB6, "Reportar Z borrable", 0, nullptr, 1},
};

// Everything one family is checked against. Forms and Listas count distinct pointers, so tables
// shared by several rows count once. Paginas is the expected page count, compared with the
// family's own MaxPages.
struct Familia {
    const char* Nombre;
    const COMMANDSET* Set;
    const Esperado* Filas;
    size_t N;
    size_t Forms;   // distinct forms
    size_t Listas;  // distinct answer lists
    const MenuPage* Menu;
    unsigned MaxPages;
    unsigned Paginas;
    bool Ivas;  // Argentine printers: "##" is theirs
    // The dialog that must sit on the first, message-less row of the 0x64 command.
    FieldAction ConfigIndiv;
    std::set<std::string> Titulos;  // menu headings
};

// The headings of KelpaV100 and MirenV100.
const std::set<std::string> TitulosTorva = {
    "Documentos Fiscales",    "Documentos de Auditoria",   "Documentos NO Fiscales Homologados",
    "Documentos NO Fiscales", "Comandos de Configuración", "Comandos Adicionales",
    "Comandos Internos",      "Mantenimiento",             "Comandos de Fábrica"};

// Fills two fields at once, the table and its element count, so the literal after FILAS(...) in
// each entry below is Forms, not N.
#define FILAS(f) f##_Comandos, sizeof f##_Comandos / sizeof f##_Comandos[0]

// KelpaV100, for example, must have 36 distinct forms, 21 distinct answer lists and 3 menu pages.
// The 68 expected rows come from FILAS.
const Familia Familias[] = {
    {"KelpaV100", KelpaV100::CommandSet, FILAS(KelpaV100), 36, 21, KelpaV100::Menu, KelpaV100::MAX_PAGES, 3, true,
     KelpaV100::ActionConfigIndiv, TitulosTorva},
    {"MirenV100", MirenV100::CommandSet, FILAS(MirenV100), 42, 19, MirenV100::Menu, MirenV100::MAX_PAGES, 3, true,
     MirenV100::ActionConfigIndiv, TitulosTorva},
    {"MirenUyV100", MirenUyV100::CommandSet, FILAS(MirenUyV100), 33, 19, MirenUyV100::Menu, MirenUyV100::MAX_PAGES, 3,
     false, MirenUyV100::ActionConfigIndiv,
     {"Documentos Fiscales", "Documentos de Auditoria", "Documentos NO Fiscales", "Comandos de Configuración",
      "Comandos Adicionales", "Comandos Internos", "Mantenimiento", "Comandos de Fábrica"}},
    {"SadoxV100", SadoxV100::CommandSet, FILAS(SadoxV100), 48, 25, SadoxV100::Menu, SadoxV100::MAX_PAGES, 5, true,
     SadoxV100::ActionConfigIndiv,
     {"Documentos Fiscales", "Documentos de Auditoria", "Documentos NO Fiscales Homologados",
      "Documentos NO Fiscales", "Comandos de Configuración", "Configuración de red y mail", "Líneas de usuario",
      "Datos de cliente y nro de remito", "Datos fiscales", "Comandos de auditoría", "Comandos Adicionales",
      "Comandos de log", "Comandos Internos", "Mantenimiento", "Comandos de Fábrica"}},
};

// Rows until the null Msg. A null form counts 0, so it matches Campos == 0.
int Filas(const Formatos* f) {
    int n = 0;
    if (f)
        while (f[n].Msg != nullptr) ++n;
    return n;
}

// Names until nullptr. A null list counts 0.
int Nombres(const char* const* r) {
    int n = 0;
    if (r)
        while (r[n] != nullptr) ++n;
    return n;
}

// Linear search by key, null when absent. The calls below that dereference the result need the key
// to exist in every family, as "g", "h", "i", "j", "k", "l", "{", "|" and "z" do.
const COMMANDSET* Fila(const COMMANDSET* Set, const char* Opcion) {
    for (const COMMANDSET* c = Set; c->Opcion != nullptr; ++c)
        if (std::strcmp(c->Opcion, Opcion) == 0) return c;
    return nullptr;
}

// ---- command sets -------------------------------------------------------------

TEST(Fam1CommandSets, EveryRowAsPublishedInOrder) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        const COMMANDSET* c = f.Set;
        // Walks the set and the expected table in step. A missing row stops the family at the
        // ASSERT, and an extra one fails the sentinel check after the loop.
        for (size_t i = 0; i < f.N; ++i) {
            const Esperado& e = f.Filas[i];
            SCOPED_TRACE(e.Opcion);
            ASSERT_NE(nullptr, c->Opcion);
            EXPECT_STREQ(e.Opcion, c->Opcion);
            EXPECT_EQ(e.CodOper, c->CodOper);
            EXPECT_STREQ(e.Descripcion, c->Descripcion);
            EXPECT_EQ(e.Campos, Filas(c->Form));
            // Zero fields must go with a null form, never with an empty one.
            EXPECT_EQ(e.Campos == 0, c->Form == nullptr);
            if (e.BufAux)
                EXPECT_STREQ(e.BufAux, c->BufAux);
            else
                EXPECT_EQ(nullptr, c->BufAux);
            EXPECT_EQ(e.Respuestas, Nombres(c->Respuestas));
            EXPECT_EQ(e.Respuestas == 0, c->Respuestas == nullptr);
            ++c;
        }
        // The set ends with a sentinel row: null key, opcode 0 and an empty description.
        EXPECT_EQ(nullptr, c->Opcion);
        EXPECT_EQ(0, c->CodOper);
        EXPECT_STREQ("", c->Descripcion);
    }
}

TEST(Fam1CommandSets, KeysUniqueFormsAndListsCount) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        std::set<std::string> Claves;
        std::set<const Formatos*> Forms;
        std::set<const char* const*> Listas;
        for (const COMMANDSET* c = f.Set; c->Opcion != nullptr; ++c) {
            // insert returns false for a key already seen, so every duplicate is reported.
            EXPECT_TRUE(Claves.insert(c->Opcion).second) << c->Opcion;
            size_t n = std::strlen(c->Opcion);
            EXPECT_TRUE(n == 1 || n == 2) << c->Opcion;
            if (c->Form) Forms.insert(c->Form);
            if (c->Respuestas) Listas.insert(c->Respuestas);
        }
        EXPECT_EQ(f.N, Claves.size());
        // Distinct pointers are counted, so rows sharing a form or list count once, as "g"/"h" and
        // "i"/"k" do.
        EXPECT_EQ(f.Forms, Forms.size());
        EXPECT_EQ(f.Listas, Listas.size());
        // Commands that differ only in their fixed tail share form and names.
        EXPECT_EQ(Fila(f.Set, "g")->Respuestas, Fila(f.Set, "h")->Respuestas);
        EXPECT_EQ(Fila(f.Set, "i")->Form, Fila(f.Set, "k")->Form);
        EXPECT_EQ(Fila(f.Set, "j")->Form, Fila(f.Set, "l")->Form);
        EXPECT_EQ(Fila(f.Set, "{")->Form, Fila(f.Set, "|")->Form);
    }
}

// Every model of these families finds in its command set each opcode that
// interception adapts for it, so no variant is left unreachable.
TEST(Fam1CommandSets, InterceptedOpcodesAreInTheFamilySet) {
    // Modelos ends at Version 0. Only models that use one of these four command sets are checked.
    for (const MODELO* m = Modelos; m->Version != 0; ++m) {
        bool Nuestra = false;
        for (const Familia& f : Familias) Nuestra = Nuestra || m->CommandSet == f.Set;
        if (!Nuestra) continue;
        for (const CMD_INTERCEPTADO* p = CmdIntercepted; p->CodOper != 0; ++p) {
            bool Listado = false;
            // A row lists at most six versions and stops early at a zero.
            for (int i = 0; i < 6 && p->Versiones[i] != 0; ++i) Listado = Listado || p->Versiones[i] == m->Version;
            if (!Listado) continue;
            bool Esta = false;
            // Any row with the intercepted opcode is enough, whatever its key.
            for (const COMMANDSET* c = m->CommandSet; c->Opcion != nullptr; ++c) Esta = Esta || c->CodOper == p->CodOper;
            EXPECT_TRUE(Esta) << m->strModel << " " << std::hex << int(p->CodOper);
        }
    }
}

TEST(Fam1CommandSets, VariantsReachTheFamilyRows) {
    struct {
        int Version;
        const COMMANDSET* Set;
        const char* Opcion;
        const Formatos* Form;
        const char* const* Respuestas;
    } Casos[] = {
        {VER_ULM, KelpaV100::CommandSet, "c", Close_Df_NUP, Resp_CloseDF_NUP},
        {VER_WEXV203, KelpaV100::CommandSet, "&", PrintSignDNFH_WEXv203, nullptr},
        {VER_WEXV203, KelpaV100::CommandSet, "v", Set_Customer_Data_PAV, nullptr},
        {VER_ULMV201, KelpaV100::CommandSet, "[", ChangeIniDate_NUP, nullptr},
        {VER_COPV201, MirenV100::CommandSet, "z", MirenV201::Config_Cf_By_One, nullptr},
    };
    for (auto& k : Casos) {
        SCOPED_TRACE(k.Opcion);
        // The variant is applied to a copy of the row, so the family table is read again
        // afterwards for comparison.
        COMMANDSET Copia = *Fila(k.Set, k.Opcion);
        EXPECT_TRUE(AplicarVariante(k.Version, Copia.CodOper, Copia));
        EXPECT_EQ(k.Form, Copia.Form);
        // A case with null Respuestas leaves the answer list unchecked.
        if (k.Respuestas) {
            EXPECT_EQ(k.Respuestas, Copia.Respuestas);
        }
    }
    // A model no variant lists keeps its family's row.
    COMMANDSET Copia = *Fila(MirenV100::CommandSet, "z");
    // The result is false when no variant lists the model, and the copy keeps the family's form.
    EXPECT_FALSE(AplicarVariante(VER_COPV100, Copia.CodOper, Copia));
    EXPECT_EQ(Fila(MirenV100::CommandSet, "z")->Form, Copia.Form);
}

// ---- forms ----------------------------------------------------------------------

// A prompt names its field and ends where the answer is typed; a coded field
// lists its codes one a line as 'X' .... meaning.
TEST(Fam1Forms, PromptsNameTheFieldAndListTheirCodes) {
    for (const Familia& f : Familias)
        for (const COMMANDSET* c = f.Set; c->Opcion != nullptr; ++c)
            for (int i = 0; c->Form && c->Form[i].Msg; ++i) {
                SCOPED_TRACE(std::string(f.Nombre) + " " + c->Opcion + " row " + std::to_string(i));
                const Formatos& r = c->Form[i];
                // Forms here carry no format string. Every row is a plain prompt or a dialog.
                EXPECT_EQ(nullptr, r.Format);
                std::string m = r.Msg;
                // A row with an empty message has no prompt to check, but it must carry the dialog
                // that asks for the field.
                if (m.empty()) {
                    EXPECT_NE(nullptr, r.Action);
                    continue;
                }
                // Rules out leftover placeholder prompts such as "Campo 1".
                for (char d = '0'; d <= '9'; ++d) EXPECT_EQ(std::string::npos, m.find(std::string("Campo ") + d));
                size_t Fin = m.find_last_not_of(' ');
                // A prompt of spaces only stops the whole test here, not just this row.
                ASSERT_NE(std::string::npos, Fin);
                EXPECT_EQ(':', m[Fin]) << m;
                size_t Inicio = 0;
                // Each pass moves Inicio just past a line feed and searches for the next one from
                // there, so every line after the first is inspected.
                for (size_t nl = m.find('\n'); nl != std::string::npos; nl = m.find('\n', Inicio)) {
                    Inicio = nl + 1;
                    if (m.compare(Inicio, 1, "'") != 0) continue;
                    // 'X' followed by a run of dots and the meaning
                    EXPECT_EQ('\'', m[Inicio + 2]) << m.substr(Inicio, 20);
                    EXPECT_EQ(0u, m.compare(Inicio + 3, 4, " ...")) << m.substr(Inicio, 20);
                }
            }
}

TEST(Fam1Forms, ActionsSitOnTheirRowsOnly) {
    struct Caso {
        const char* Opcion;
        int Row;
        FieldAction Action;
    };
    // The complete list of rows that carry a dialog in each family, by key and row index.
    const std::map<std::string, std::vector<Caso>> Casos = {
        {"KelpaV100",
         {{"3", 0, ActionText}, {"e", 0, ActionText}, {"w", 1, ActionProgText}, {"x", 1, ActionProgText},
          {"C", 0, KelpaV100::ActionConfigIndiv}, {"I", 0, ActionFecha}, {"I", 1, ActionHora}}},
        {"MirenV100",
         {{"3", 0, ActionText}, {"e", 0, ActionText}, {"t", 1, ActionProgText}, {"u", 1, ActionProgText},
          {"z", 0, MirenV100::ActionConfigIndiv}, {"F", 0, ActionFecha}, {"F", 1, ActionHora}}},
        {"MirenUyV100",
         {{"3", 0, ActionText}, {"e", 0, ActionText}, {"s", 0, MirenUyV100::ActionSetCustomerData},
          {"t", 1, ActionProgText}, {"u", 1, ActionProgText}, {"z", 0, MirenUyV100::ActionConfigIndiv},
          {"F", 0, ActionFecha}, {"F", 1, ActionHora}}},
        {"SadoxV100",
         {{"3", 0, ActionText}, {"e", 0, ActionText}, {"z", 0, SadoxV100::ActionConfigIndiv},
          {"F", 0, ActionFecha}, {"F", 1, ActionHora}, {"a0", 1, ActionProgText}, {"a2", 1, ActionProgText},
          {"a4", 2, ActionProgText}}},
    };
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        const std::vector<Caso>& Lista = Casos.at(f.Nombre);
        size_t Acciones = 0;
        for (const COMMANDSET* c = f.Set; c->Opcion != nullptr; ++c)
            for (int i = 0; c->Form && c->Form[i].Msg; ++i)
                if (c->Form[i].Action) ++Acciones;
        // Counting every row with an action in the set shows that none sits on a row missing from
        // the list.
        EXPECT_EQ(Lista.size(), Acciones);
        for (const Caso& k : Lista) {
            SCOPED_TRACE(std::string(k.Opcion) + " row " + std::to_string(k.Row));
            const COMMANDSET* c = Fila(f.Set, k.Opcion);
            ASSERT_NE(nullptr, c);
            ASSERT_LT(k.Row, Filas(c->Form));
            EXPECT_EQ(k.Action, FieldActionOf(c->Form[k.Row].Action));
        }
        // The individual configuration belongs to the family's own dialog.
        bool Config = false;
        // The 0x64 row's first row must hold no prompt and the family's own dialog. If several
        // rows had that opcode, the last would decide.
        for (const COMMANDSET* c = f.Set; c->Opcion != nullptr; ++c)
            if (c->CodOper == 0x64) Config = FieldActionOf(c->Form[0].Action) == f.ConfigIndiv && c->Form[0].Msg[0] == 0;
        EXPECT_TRUE(Config);
    }
}

// ---- menus --------------------------------------------------------------------------

// A menu line as screen cells: one UTF-8 character each, "%%" shown as "%".
std::vector<std::string> Celdas(const char* Linea) {
    // Builds screen cells for width checks.
    std::vector<std::string> v;
    for (const char* p = Linea; *p && *p != '\n'; ++p) {
        // A continuation byte joins the previous cell, so "ó" is one cell.
        if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80 && !v.empty())
            v.back() += *p;
        else
            v.push_back(std::string(1, *p));
        // The line is a printf format, so "%%" is shown as one "%". The second '%' is skipped
        // after its cell is pushed.
        if (p[0] == '%' && p[1] == '%') ++p;
    }
    return v;
}

std::string Texto(const std::vector<std::string>& c, size_t Desde, size_t Hasta) {
    std::string s;
    // Joins the cells from Desde up to Hasta, stopping early at the end of the line.
    for (size_t i = Desde; i < Hasta && i < c.size(); ++i) s += c[i];
    return s;
}

// The key of an entry starting at column Col+1 (" k - name"), or "".
std::string Clave(const std::vector<std::string>& c, size_t Col) {
    // An entry is " k - name": the key starts at Col, and a space at Col (blank) or '*' (heading)
    // means no entry. At least four cells are needed, for a one-cell key followed by " - ".
    if (c.size() < Col + 4 || c[Col] == " " || c[Col] == "*") return "";
    // The key is one cell when the next cell is a space, otherwise two. For "a0 - ..." at Col 1,
    // Fin is 3, cells 3 to 5 read " - ", and the key is "a0".
    size_t Fin = c[Col + 1] == " " ? Col + 1 : Col + 2;
    if (Texto(c, Fin, Fin + 3) != " - ") return "";
    return Texto(c, Col, Fin);
}

TEST(Fam1Menus, PagesHeadersAndPaging) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        // The expected count must match the family's own MaxPages before pages are read.
        ASSERT_EQ(f.Paginas, f.MaxPages);
        for (unsigned p = 0; p < f.MaxPages; ++p) {
            SCOPED_TRACE(p + 1);
            MenuPage Pagina = f.Menu[p];
            // The first line is a format string filled in when the page is drawn, so its raw text
            // is compared.
            EXPECT_STREQ("KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n", Pagina[0]);
            // The paging hint depends on the page's position: only "next" on the first page, only
            // "previous" on the last, both in between.
            const char* Paginado = p == 0                ? "Probador de Controladores Fiscales  PGDWN - Sig\n"
                                   : p == f.MaxPages - 1 ? "Probador de Controladores Fiscales  PGUP - Prev\n"
                                                         : "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n";
            EXPECT_STREQ(Paginado, Pagina[1]);
            EXPECT_STREQ("\n", Pagina[2]);
            int n = 1;
            // Counts the page's lines up to its null terminator, checking each from index 1 again
            // for a closing line feed and the 80-cell width.
            for (; Pagina[n]; ++n) {
                size_t Largo = std::strlen(Pagina[n]);
                EXPECT_TRUE(Largo > 0 && Pagina[n][Largo - 1] == '\n') << Pagina[n];
                EXPECT_LE(Celdas(Pagina[n]).size(), 80u) << Pagina[n];
            }
            // The prompt sits on row 24: a page holds at most 22 lines.
            EXPECT_LE(n, 22);
        }
    }
}

TEST(Fam1Menus, TwoColumnsListEveryCommandOnceUnderTheFamilyHeadings) {
    for (const Familia& f : Familias) {
        SCOPED_TRACE(f.Nombre);
        // Keys with a menu entry but no command-set row. "##" belongs only to the Argentine
        // families.
        std::set<std::string> Internos = {"/", "$", "#", "R", "S", "T", "U", "!"};
        if (f.Ivas) Internos.insert("##");
        // A multiset, so a key listed twice counts 2 and fails the once-only check.
        std::multiset<std::string> Listadas;
        std::set<std::string> Titulos;
        for (unsigned p = 0; p < f.MaxPages; ++p)
            for (int i = 3; f.Menu[p][i]; ++i) {
                std::vector<std::string> c = Celdas(f.Menu[p][i]);
                SCOPED_TRACE(f.Menu[p][i]);
                // A second column starts at column 41 (heading) or 42 (entry).
                if (c.size() > 40) {
                    EXPECT_EQ(" ", c[39]);
                    EXPECT_TRUE(c[40] == "*" || (c[40] == " " && c[41] != " "));
                }
                if (!c.empty() && c[0] == "*") {
                    std::string t = Texto(c, 2, c.size() > 40 ? 40 : c.size());
                    // Left headings run from cell 2 up to cell 40, with trailing spaces trimmed. A
                    // heading of spaces only becomes "".
                    Titulos.insert(t.substr(0, t.find_last_not_of(' ') + 1));
                }
                // A right heading runs from cell 42 to the end of the line.
                if (c.size() > 40 && c[40] == "*") Titulos.insert(Texto(c, 42, c.size()));
                for (size_t Col : {size_t(1), size_t(41)}) {
                    std::string k = Clave(c, Col);
                    if (k.empty()) continue;
                    // The cell before each key must be blank, so the key is not the tail of other
                    // text.
                    EXPECT_EQ(" ", c[Col - 1]);
                    Listadas.insert(k);
                }
            }
        for (const COMMANDSET* c = f.Set; c->Opcion != nullptr; ++c)
            EXPECT_EQ(1u, Listadas.count(c->Opcion)) << "entradas en el menú: " << c->Opcion;
        for (const std::string& k : Internos) EXPECT_EQ(1u, Listadas.count(k)) << "interno: " << k;
        for (const std::string& k : Listadas)
            EXPECT_TRUE(Fila(f.Set, k.c_str()) != nullptr || Internos.count(k)) << "entrada sin comando: " << k;
        EXPECT_EQ(f.Titulos, Titulos);
    }
}

// ---- the Uruguayan customer data ------------------------------------------------------------

struct Sesion {
    // Starts the scripted console for one case. The destructor clears the buffer limit before
    // ending the script, so a limit set by one case does not carry into the next.
    Sesion() { Console::Scripted::Begin(); }
    ~Sesion() {
        SetActionBufferEnd(nullptr);
        Console::Scripted::End();
    }
};

TEST(MirenUyCustomerData, WritesFiveFieldsWithTheFixedOnesInPlace) {
    struct {
        const char* Nombre;
        const char* Teclas;
        // Expected output: name, RUT, the fixed "I" and "C", then the address, all joined by FS.
        std::string Bytes;
    } Casos[] = {
        {"todo", "ACME S.A.\n211234560018\nAv. 18 de Julio 1234\n",
         "ACME S.A.\x1c" "211234560018\x1cI\x1c" "C\x1c" "Av. 18 de Julio 1234"},
        {"vacío", "\n\n\n", "\x1c\x1cI\x1c" "C\x1c"},
        {"sólo domicilio", "\n\nRambla 5\n", "\x1c\x1cI\x1c" "C\x1cRambla 5"},
        {"sin domicilio", "Juan Pérez\n12345678\n\n", "Juan Pérez\x1c" "12345678\x1cI\x1c" "C\x1c"},
    };
    for (auto& k : Casos) {
        SCOPED_TRACE(k.Nombre);
        Sesion s;
        char Buffer[1024] = {};
        Console::Scripted::PushText(k.Teclas);
        // The dialog writes from Buffer + 1 and returns the byte count. With three empty lines
        // that count is 6: "\x1c\x1cI\x1cC\x1c".
        int n = MirenUyV100::ActionSetCustomerData(0x62, Buffer + 1);
        EXPECT_EQ(static_cast<int>(k.Bytes.size()), n);
        // The guard keeps a negative return from making a huge string length.
        EXPECT_EQ(k.Bytes, std::string(Buffer + 1, n > 0 ? size_t(n) : 0));
        // The written bytes must be followed by a NUL.
        EXPECT_EQ(0, Buffer[1 + n]);
        // Every scripted key must have been consumed, so no extra prompt is left waiting.
        EXPECT_EQ(0u, Console::Scripted::Pending());
        std::string t = Console::Scripted::Output();
        // The three prompts must appear in the order name, RUT, address.
        size_t a = t.find("\nNombre o Razón Social : "), b = t.find("\nRUT : "), c = t.find("\nDomicilio comercial : ");
        EXPECT_TRUE(a != std::string::npos && a < b && b != std::string::npos && b < c && c != std::string::npos) << t;
    }
}

TEST(MirenUyCustomerData, EscapeAbandonsTheCommand) {
    Sesion s;
    char Buffer[1024] = {};
    // Escape comes right after the name, so the dialog throws before the address prompt is shown.
    Console::Scripted::PushText("ACME\n\x1b");
    EXPECT_THROW(MirenUyV100::ActionSetCustomerData(0x62, Buffer + 1), ESCPressedException);
    EXPECT_EQ(std::string::npos, Console::Scripted::Output().find("Domicilio comercial"));
}

// The customer's name and address are typed freely; what does not fit in the
// command is refused before anything is sent.
TEST(MirenUyCustomerData, AnswerThatDoesNotFitIsRefused) {
    Sesion s;
    char Buffer[1024] = {};
    // Room ends at Buffer + 16, leaving 15 bytes from Buffer + 1. Name and RUT with the fixed
    // fields need at least 22: 4 + 1 + 12 + 1 + 1 + 1 + 1 + 1.
    SetActionBufferEnd(Buffer + 16);
    Console::Scripted::PushText("ACME\n211234560018\n");
    // The refusal is reported with the same exception as Escape, so the command is abandoned.
    EXPECT_THROW(MirenUyV100::ActionSetCustomerData(0x62, Buffer + 1), ESCPressedException);
    EXPECT_NE(std::string::npos, Console::Scripted::Output().find("no tiene lugar"));
    // The last byte within the limit is still zero, so the partial answer was not copied up to the
    // limit.
    EXPECT_EQ(0, Buffer[15]);
}

}  // namespace
