// What each TorvaV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace TorvaV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x40, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento Fiscal
    {0x41, TIPO_FISCAL, 0, nullptr},  // Impresión de Texto Fiscal
    {0x42, TIPO_FISCAL, 0, nullptr},  // Impresión de Item
    {0x55, TIPO_FISCAL, 0, nullptr},  // Operación sobre último Item
    {0x6D, TIPO_FISCAL, 0, nullptr},  // Bonific/Recargo/Envases
    {0x54, TIPO_FISCAL, 0, nullptr},  // Recargo ó Descuento General
    {0x60, TIPO_FISCAL, 0, nullptr},  // Percepciones
    {0x61, TIPO_FISCAL, 0, nullptr},  // Carga IVA No Inscripto
    {0x43, TIPO_CONSULTA, 0, nullptr},  // Subtotal
    {0x44, TIPO_CANCELACION, 3, "C"},  // Pago, calificador C: cancela
    {0x44, TIPO_FISCAL, 0, nullptr},  // Pago
    {0x45, TIPO_CIERRE, 0, nullptr},  // Cierre de Documento Fiscal
    {0x48, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento NO Fiscal / SLIP
    {0x49, TIPO_FISCAL, 0, nullptr},  // Impresión Texto NO Fiscal
    {0x4A, TIPO_CIERRE, 0, nullptr},  // Cierre de Documento NO Fiscal
    {0x39, TIPO_CIERRE_Z, 1, "Z"},  // Cierre Diario Z
    {0x39, TIPO_CIERRE_X, 1, "X"},  // Cierre Diario X
    {0x3A, TIPO_CONSULTA, 0, nullptr},  // Reporte Diario por Fecha
    {0x3B, TIPO_CONSULTA, 0, nullptr},  // Reporte Diario por Z
    {0x3C, TIPO_CONSULTA, 0, nullptr},  // Leer Cierre Z
    {0x37, TIPO_CONSULTA, 0, nullptr},  // Capacidad de Cierres Z
    {0x80, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento NO Fiscal Homologado
    {0x85, TIPO_FISCAL, 0, nullptr},  // Impresión de texto en DNFH
    {0x82, TIPO_FISCAL, 0, nullptr},  // Item Remito / Orden Salida
    {0x83, TIPO_FISCAL, 0, nullptr},  // Item Resumen Cuenta / Cargo Habitación
    {0x84, TIPO_FISCAL, 0, nullptr},  // Item Cotización
    {0x81, TIPO_CIERRE, 0, nullptr},  // Cierre Documento NO Fiscal Homologado
    {0x90, TIPO_CONFIGURACION, 0, nullptr},  // Carga Logotipo Cliente
    {0x91, TIPO_CONFIGURACION, 0, nullptr},  // Reset Logotipo Cliente
    {0x62, TIPO_FISCAL, 0, nullptr},  // Carga de datos del cliente
    {0x5F, TIPO_CONFIGURACION, 0, nullptr},  // Programar Línea Nombre de Fantasía
    {0x5D, TIPO_CONFIGURACION, 0, nullptr},  // Programar Línea de Encabezado ó Cierre
    {0x93, TIPO_FISCAL, 0, nullptr},  // Carga Información Líneas de Remito
    {0x5A, TIPO_FISCAL, 0, nullptr},  // Generar Código de Barras
    {0x65, TIPO_CONFIGURACION, 0, nullptr},  // Config. de Controlador Fiscal por Bloque
    {0x95, TIPO_CONFIGURACION, 0, nullptr},  // Carga Configuración General Completa
    {0x64, TIPO_CONFIGURACION, 0, nullptr},  // Configuración Individual
    {0x92, TIPO_CONSULTA, 0, nullptr},  // Reporte Información Líneas de Fantasía
    {0x5E, TIPO_CONSULTA, 0, nullptr},  // Leer Línea de Encabezado ó Cierre
    {0x94, TIPO_CONSULTA, 0, nullptr},  // Reporte Información Líneas Número de Remito
    {0x66, TIPO_CONSULTA, 0, nullptr},  // Leer Configuración de Controlador Fiscal
    {0x96, TIPO_CONSULTA, 0, nullptr},  // Reporte Configuración General Completa
    {0x58, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de Fecha y Hora
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Leer Fecha y Hora
    {0x63, TIPO_CONFIGURACION, 0, nullptr},  // Cambio Responsabilidad IVA
    {0x97, TIPO_FISCAL, 0, nullptr},  // Carga Líneas de Recibo
    {0x67, TIPO_CONSULTA, 0, nullptr},  // Leer Memoria de Trabajo
    {0x70, TIPO_CONSULTA, 0, nullptr},  // Comenzar Envío de Información de IVA
    {0x71, TIPO_ACCION, 0, nullptr},  // Envío de Siguiente Información de IVA
    {0x98, TIPO_CANCELACION, 0, nullptr},  // Cancelación General
    {0x99, TIPO_ACCION, 0, nullptr},  // Copia de Documento
    {0xA1, TIPO_CONSULTA, 0, nullptr},  // Envia Encuesta (STATPRN)
    {0xB0, TIPO_CONFIGURACION, 0, nullptr},  // Inicialización
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer Datos de Inicialización
    {0x7F, TIPO_CONSULTA, 0, nullptr},  // Leer Versión del Controlador
    {0x6E, TIPO_CONFIGURACION, 0, nullptr},  // Cambio código de Ingresos Brutos
    {0x6A, TIPO_FISCAL, 0, nullptr},  // Datos (1) del Voucher de Tarjeta de Crédito
    {0x6B, TIPO_FISCAL, 0, nullptr},  // Datos (2) del Voucher de Tarjeta de Crédito
    {0x6C, TIPO_FISCAL, 0, nullptr},  // Imprimir Voucher
    {0x74, TIPO_CONFIGURACION, 0, nullptr},  // Programar configuración de hoja del usuario
    {0x75, TIPO_CONSULTA, 0, nullptr},  // Leer configuración de hoja del usuario
    {0x2F, TIPO_ACCION, 0, nullptr},  // Eyectar página
    {0x2B, TIPO_CONSULTA, 0, nullptr},  // Consulta de estado interno del impresor
    {0x78, TIPO_CONFIGURACION, 0, nullptr},  // Cambio fecha de inicio de activididades
    {0x7E, TIPO_CONSULTA, 0, nullptr},  // CAI del último documento A
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace TorvaV100
