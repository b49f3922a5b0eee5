// What each GaviV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace GaviV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x40, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento Fiscal
    {0x41, TIPO_FISCAL, 0, nullptr},  // Impresión de Texto Fiscal
    {0x42, TIPO_FISCAL, 0, nullptr},  // Impresión de Item
    {0x55, TIPO_FISCAL, 0, nullptr},  // Impresión de texto en timbrado
    {0x43, TIPO_CONSULTA, 0, nullptr},  // Subtotal
    {0x44, TIPO_CANCELACION, 3, "C"},  // Pago, calificador C: cancela
    {0x44, TIPO_FISCAL, 0, nullptr},  // Pago
    {0x45, TIPO_CIERRE, 0, nullptr},  // Cierre de Documento Fiscal
    {0x48, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento NO Fiscal
    {0x49, TIPO_FISCAL, 0, nullptr},  // Impresión Texto NO Fiscal
    {0x4A, TIPO_CIERRE, 0, nullptr},  // Cierre de Documento NO Fiscal
    {0x39, TIPO_CIERRE_Z, 1, "Z"},  // Cierre Diario Z
    {0x39, TIPO_CIERRE_X, 1, "X"},  // Cierre Diario X
    {0x3A, TIPO_CONSULTA, 0, nullptr},  // Reporte Diario por Fecha
    {0x3B, TIPO_CONSULTA, 0, nullptr},  // Reporte Diario por Z
    {0x3C, TIPO_CONSULTA, 0, nullptr},  // Leer Cierre Z
    {0x37, TIPO_CONSULTA, 0, nullptr},  // Capacidad de Cierres Z
    {0x5F, TIPO_CONFIGURACION, 0, nullptr},  // Carga de líneas de Fantasía
    {0x5D, TIPO_CONFIGURACION, 0, nullptr},  // Carga de lineas de Header / Trailer
    {0x5E, TIPO_CONSULTA, 0, nullptr},  // Leer lineas de Header / Trailer
    {0x58, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de Fecha y Hora
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Leer Fecha y Hora
    {0x67, TIPO_CONSULTA, 0, nullptr},  // Leer Estado de la Memoria de Trabajo
    {0x92, TIPO_CONSULTA, 0, nullptr},  // Reporte Información Líneas de Fantasía
    {0x7B, TIPO_ACCION, 0, nullptr},  // Apertura de Cajon
    {0x00, TIPO_ACCION, 0, nullptr},  // Mensaje a Display
    {0x50, TIPO_ACCION, 0, nullptr},  // Avance de Papel RECEIPT
    {0x51, TIPO_ACCION, 0, nullptr},  // Avance de Papel JOURNAL
    {0x52, TIPO_ACCION, 0, nullptr},  // Avance de Papel REC/JOUR
    {0x4B, TIPO_ACCION, 0, nullptr},  // Corte de Papel DNF
    {0x7A, TIPO_CONFIGURACION, 0, nullptr},  // Formateo de Memoria Fiscal
    {0xB0, TIPO_CONFIGURACION, 0, nullptr},  // Inicializacion de Memoria Fiscal
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer datos Inicializacion
    {0x7F, TIPO_CONSULTA, 0, nullptr},  // Leer Versión del Controlador
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace GaviV100
