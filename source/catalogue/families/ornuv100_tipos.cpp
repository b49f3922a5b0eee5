// What each OrnuV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace OrnuV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x40, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento Fiscal
    {0x41, TIPO_FISCAL, 0, nullptr},  // Impresión de Texto Fiscal
    {0x42, TIPO_FISCAL, 0, nullptr},  // Impresión de Item
    {0x55, TIPO_FISCAL, 0, nullptr},  // Operación sobre último Item
    {0x6D, TIPO_FISCAL, 0, nullptr},  // Bonific/Recargo/Envases
    {0x54, TIPO_FISCAL, 0, nullptr},  // Recargo o Descuento General
    {0x60, TIPO_FISCAL, 0, nullptr},  // Percepciones
    {0x61, TIPO_FISCAL, 0, nullptr},  // Carga IVA No Inscripto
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
    {0x68, TIPO_FISCAL, 0, nullptr},  // DNFH Farmacias
    {0x69, TIPO_FISCAL, 0, nullptr},  // DNFH Reparto
    {0x47, TIPO_APERTURA, 0, nullptr},  // Abrir DNF en slip
    {0x62, TIPO_FISCAL, 0, nullptr},  // Carga de datos de cliente
    {0x5F, TIPO_CONFIGURACION, 0, nullptr},  // Carga de líneas de Fantasía
    {0x5D, TIPO_CONFIGURACION, 0, nullptr},  // Carga de lineas de Header / Trailer
    {0x5E, TIPO_CONSULTA, 0, nullptr},  // Leer lineas de Header / Trailer
    {0x58, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de Fecha y Hora
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Leer Fecha y Hora
    {0x63, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de Responsabilidad frente al IVA
    {0x65, TIPO_CONFIGURACION, 0, nullptr},  // Carga Configuracion CF
    {0x64, TIPO_CONFIGURACION, 0, nullptr},  // Carga Configuracion CF Individual
    {0x5A, TIPO_FISCAL, 0, nullptr},  // Carga Codigo de Barras
    {0x66, TIPO_CONSULTA, 0, nullptr},  // Leer Configuracion CF
    {0x67, TIPO_CONSULTA, 0, nullptr},  // Leer Estado de la Memoria de Trabajo
    {0x70, TIPO_CONSULTA, 0, nullptr},  // Inicio Reporte Informacion IVA
    {0x71, TIPO_ACCION, 0, nullptr},  // Resto Reporte Informacion IVA
    {0x6A, TIPO_FISCAL, 0, nullptr},  // Datos de Voucher 1
    {0x6B, TIPO_FISCAL, 0, nullptr},  // Datos de Voucher 2
    {0x6C, TIPO_FISCAL, 0, nullptr},  // Imprimir Voucher
    {0x7B, TIPO_ACCION, 0, nullptr},  // Apertura de Cajon
    {0xB2, TIPO_ACCION, 0, nullptr},  // Mensaje a Display
    {0x50, TIPO_ACCION, 0, nullptr},  // Avance de Papel RECEIPT
    {0x51, TIPO_ACCION, 0, nullptr},  // Avance de Papel JOURNAL
    {0x52, TIPO_ACCION, 0, nullptr},  // Avance de Papel REC/JOUR
    {0x4B, TIPO_ACCION, 0, nullptr},  // Corte de Papel DNF
    {0x7A, TIPO_CONFIGURACION, 0, nullptr},  // Formateo de Memoria Fiscal
    {0xB0, TIPO_CONFIGURACION, 0, nullptr},  // Inicializacion de Memoria Fiscal
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer datos Inicializacion
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace OrnuV100
