// What each ZentaV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace ZentaV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x40, TIPO_APERTURA, 0, nullptr},  // Apertura de Documento Fiscal
    {0x41, TIPO_FISCAL, 0, nullptr},  // Impresión de Texto Fiscal
    {0x42, TIPO_FISCAL, 0, nullptr},  // Impresión de Item
    {0x55, TIPO_FISCAL, 0, nullptr},  // Operación sobre último Item
    {0x6D, TIPO_FISCAL, 0, nullptr},  // Bonific/Recargo/Envases/Anticipo
    {0x54, TIPO_FISCAL, 0, nullptr},  // Ajuste/Bonif.General
    {0x61, TIPO_FISCAL, 0, nullptr},  // Otros tributos
    {0x43, TIPO_CONSULTA, 0, nullptr},  // Subtotal
    {0x44, TIPO_CANCELACION, 4, "C"},  // Pago, calificador C: cancela
    {0x44, TIPO_FISCAL, 0, nullptr},  // Pago
    {0x45, TIPO_CIERRE, 0, nullptr},  // Cierre de Documento Fiscal
    {0x49, TIPO_FISCAL, 0, nullptr},  // Impresión Texto NO Fiscal
    {0x53, TIPO_FISCAL, 0, nullptr},  // Anular item
    {0x47, TIPO_CONSULTA, 0, nullptr},  // Consultar información aritmética
    {0x2E, TIPO_CONSULTA, 0, nullptr},  // Consultar cantidad de ivas/otros tributos
    {0x98, TIPO_CANCELACION, 0, nullptr},  // Cancelación General
    {0x2C, TIPO_CONSULTA, 0, nullptr},  // Obtener info último error
    {0x39, TIPO_CIERRE_Z, 1, "Z"},  // Cierre Diario Z
    {0x39, TIPO_CIERRE_X, 1, "X"},  // Cierre Diario X
    {0x3A, TIPO_CONSULTA, 0, nullptr},  // Reporte de auditoría por fechas
    {0x3B, TIPO_CONSULTA, 0, nullptr},  // Reporte de auditoría por número de zeta
    {0x37, TIPO_CONSULTA, 0, nullptr},  // Capacidad de Cierres Z
    {0x62, TIPO_FISCAL, 0, nullptr},  // Carga de datos del cliente
    {0x93, TIPO_FISCAL, 0, nullptr},  // Carga Información Líneas de Remito
    {0x94, TIPO_CONSULTA, 0, nullptr},  // Reporte Información Líneas Número de Remito
    {0xB7, TIPO_FISCAL, 0, nullptr},  // Carga de datos beneficiario de donación
    {0xB8, TIPO_FISCAL, 0, nullptr},  // Carga de datos transportista de remito
    {0x5A, TIPO_FISCAL, 0, nullptr},  // Generar Código de Barras
    {0x97, TIPO_FISCAL, 0, nullptr},  // Carga Líneas de Recibo
    {0xAD, TIPO_CONFIGURACION, 0, nullptr},  // Programar configuración
    {0xAE, TIPO_CONSULTA, 0, nullptr},  // Leer configuración
    {0x58, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de Fecha y Hora
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Leer Fecha y Hora
    {0x9E, TIPO_CONFIGURACION, 0, nullptr},  // Carga líneas de usuario por zona
    {0x9F, TIPO_CONSULTA, 0, nullptr},  // Leer líneas de usuario por zona
    {0x90, TIPO_CONFIGURACION, 0, nullptr},  // Carga Logotipo Cliente
    {0x91, TIPO_CONFIGURACION, 0, nullptr},  // Reset Logotipo Cliente
    {0xA2, TIPO_CONFIGURACION, 0, nullptr},  // Setear parámetros ethernet
    {0xA3, TIPO_CONSULTA, 0, nullptr},  // Obtener parámetros ethernet
    {0xB2, TIPO_CONFIGURACION, 0, nullptr},  // Cargar configuración de servidor de mail
    {0xB3, TIPO_CONSULTA, 0, nullptr},  // Leer configuración de servidor de mail
    {0xB5, TIPO_CONFIGURACION, 0, nullptr},  // Marcar Zetas borrables
    {0xB6, TIPO_CONFIGURACION, 0, nullptr},  // Reportar Z borrable
    {0xA6, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de auditoría
    {0xA7, TIPO_ACCION, 0, nullptr},  // Obtener siguiente bloque de auditoría
    {0xA9, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de documento
    {0xAC, TIPO_ACCION, 0, nullptr},  // Obtener siguiente bloque de documento
    {0x76, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de reporte AFIP
    {0x77, TIPO_ACCION, 0, nullptr},  // Obtener siguiente bloque de reporte AFIP
    {0xB9, TIPO_CONSULTA, 0, nullptr},  // Obtener rango de zetas según rango de fechas
    {0xBA, TIPO_CONSULTA, 0, nullptr},  // Obtener rango de fechas según rango de zetas
    {0x8A, TIPO_CONSULTA, 0, nullptr},  // Inicio reporte acumulados de una Zeta
    {0x8B, TIPO_CONSULTA, 0, nullptr},  // Inicio reporte acumulados de memoria de trabajo
    {0x8C, TIPO_CONSULTA, 0, nullptr},  // Inicio reporte acumulados de un documento
    {0x8D, TIPO_ACCION, 0, nullptr},  // Envío de Siguiente Información de Zeta/Acumulados
    {0x78, TIPO_CONFIGURACION, 0, nullptr},  // Cambio fecha de inicio de activididades
    {0x6E, TIPO_CONFIGURACION, 0, nullptr},  // Cambio código de Ingresos Brutos
    {0x63, TIPO_CONFIGURACION, 0, nullptr},  // Cambio Responsabilidad IVA
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer Datos de Inicialización
    {0xB4, TIPO_ACCION, 0, nullptr},  // Enviar documento por mail
    {0x99, TIPO_ACCION, 0, nullptr},  // Copiar último documento
    {0xAF, TIPO_ACCION, 0, nullptr},  // Copiar documento
    {0x50, TIPO_ACCION, 0, nullptr},  // Avance de N Líneas en Estación de Ticket
    {0x51, TIPO_ACCION, 0, nullptr},  // Avance de N Líneas en Estación de Auditoría
    {0x52, TIPO_ACCION, 0, nullptr},  // Avance de N Líneas en Ticket y Auditoría
    {0x7B, TIPO_ACCION, 0, nullptr},  // Apertura del cajón de dinero
    {0xAA, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de log interno
    {0xAB, TIPO_ACCION, 0, nullptr},  // Obtener próximo bloque de log interno
    {0xA8, TIPO_CONSULTA, 0, nullptr},  // Leer capacidades del impresor
    {0x48, TIPO_CONSULTA, 0, nullptr},  // Consultar última conexión
    {0xA1, TIPO_CONSULTA, 0, nullptr},  // Envia Encuesta (STATPRN)
    {0x7F, TIPO_CONSULTA, 0, nullptr},  // Leer Versión del Controlador
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace ZentaV100
