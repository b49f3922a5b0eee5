// What each VendaV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace VendaV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x38, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x40, TIPO_APERTURA, 0, nullptr},  // Abrir documento fiscal
    {0x41, TIPO_FISCAL, 0, nullptr},  // Texto fiscal
    {0x42, TIPO_FISCAL, 0, nullptr},  // Venta de item
    {0x43, TIPO_CONSULTA, 0, nullptr},  // Subtotal
    {0x44, TIPO_CANCELACION, 3, "C"},  // Pago/Cancel/Descuento, calificador C: cancela
    {0x44, TIPO_FISCAL, 0, nullptr},  // Pago/Cancel/Descuento
    {0x45, TIPO_CIERRE, 0, nullptr},  // Cerrar documento fiscal
    {0x39, TIPO_CIERRE_Z, 1, "Z"},  // Cierre diario 'Z'
    {0x39, TIPO_CIERRE_X, 1, "X"},  // Cierre diario 'X'
    {0x39, TIPO_CONSULTA, 1, "x"},  // Cierre diario 'X' (cifras sin imprimir)
    {0x3A, TIPO_CONSULTA, 0, nullptr},  // Reporte diario por fechas
    {0x3B, TIPO_CONSULTA, 0, nullptr},  // Reporte diario por zetas
    {0x3C, TIPO_CONSULTA, 0, nullptr},  // Reporte cierre Z individual
    {0x48, TIPO_APERTURA, 0, nullptr},  // Abrir DNF
    {0x49, TIPO_FISCAL, 0, nullptr},  // Impresión texto no fiscal
    {0x4A, TIPO_CIERRE, 0, nullptr},  // Cierre DNF
    {0x4B, TIPO_ACCION, 0, nullptr},  // Cortar papel
    {0x50, TIPO_ACCION, 0, nullptr},  // Avanzar papel
    {0x7B, TIPO_ACCION, 0, nullptr},  // Abrir cajón
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Consulta de estado extra
    {0x67, TIPO_CONSULTA, 0, nullptr},  // Obtener memoria de trabajo
    {0x98, TIPO_CANCELACION, 0, nullptr},  // Cancelación
    {0x58, TIPO_CONFIGURACION, 0, nullptr},  // Cambio de fecha y hora
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Leer fecha y hora
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer datos de inicialización
    {0x66, TIPO_CONSULTA, 0, nullptr},  // Leer configuración
    {0x9F, TIPO_CONSULTA, 0, nullptr},  // Leer ivas
    {0x9E, TIPO_CONFIGURACION, 0, nullptr},  // Carga ivas
    {0x63, TIPO_CONFIGURACION, 0, nullptr},  // Cambio categoría fiscal
    {0x64, TIPO_CONFIGURACION, 0, nullptr},  // Carga configuración
    {0x5F, TIPO_CONFIGURACION, 0, nullptr},  // Carga líneas domicilio fiscal
    {0x5D, TIPO_CONFIGURACION, 0, nullptr},  // Carga líneas de header
    {0x5E, TIPO_CONFIGURACION, 0, nullptr},  // Carga líneas de trailer
    {0x9C, TIPO_FISCAL, 0, nullptr},  // Carga datos adicionales comprador
    {0x92, TIPO_CONSULTA, 0, nullptr},  // Leer líneas domicilio fiscal
    {0x9A, TIPO_CONSULTA, 0, nullptr},  // Leer líneas de encabezado de documento
    {0x9B, TIPO_CONSULTA, 0, nullptr},  // Leer líneas de cierre de documento
    {0x9D, TIPO_CONSULTA, 0, nullptr},  // Leer datos adicionales comprador
    {0x80, TIPO_CONSULTA, 0, nullptr},  // Leer nro serie y nro de registro
    {0x5A, TIPO_FISCAL, 0, nullptr},  // Cargar código de barras
    {0x90, TIPO_CONFIGURACION, 0, nullptr},  // Carga de logotipo
    {0x91, TIPO_CONFIGURACION, 0, nullptr},  // Reset de logotipo
    {0x68, TIPO_CONSULTA, 0, nullptr},  // Leer características del equipo
    {0xA0, TIPO_CONSULTA, 0, nullptr},  // Obtener clave pública
    {0xA1, TIPO_CONSULTA, 0, nullptr},  // Obtener rango de zetas por número
    {0xA2, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de auditoría
    {0xA3, TIPO_ACCION, 0, nullptr},  // Obtener siguiente bloque de auditoría
    {0xA4, TIPO_CONSULTA, 0, nullptr},  // Obtener número de secuencia de la cinta
    {0x3D, TIPO_CONSULTA, 0, nullptr},  // Obtener número de Z según documento
    {0xAA, TIPO_CONSULTA, 0, nullptr},  // Obtener primer bloque de log interno
    {0xAB, TIPO_ACCION, 0, nullptr},  // Obtener siguiente bloque de log interno
    {0x7F, TIPO_CONSULTA, 0, nullptr},  // Versión del controlador
    {0xB0, TIPO_CONFIGURACION, 0, nullptr},  // Inicializar memoria fiscal
    {0xB1, TIPO_CONFIGURACION, 0, nullptr},  // Baja controlador fiscal
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace VendaV100
