// What each CuzaV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace CuzaV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x2A, TIPO_CONSULTA, 0, nullptr},  // Consulta de estado
    {0x63, TIPO_CONSULTA, 0, nullptr},  // Leer datos de inicialización
    {0x6E, TIPO_CONSULTA, 0, nullptr},  // Leer memoria de trabajo
    {0x69, TIPO_CONSULTA, 0, nullptr},  // Leer fecha y hora
    {0x65, TIPO_CONSULTA, 0, nullptr},  // Leer líneas nombre del contribuyente
    {0x67, TIPO_CONSULTA, 0, nullptr},  // Leer líneas de encabezamiento/cola
    {0x6B, TIPO_CONSULTA, 0, nullptr},  // Leer configuración
    {0x61, TIPO_CONSULTA, 0, nullptr},  // Leer capacidad restante de la memoria fiscal
    {0x7F, TIPO_CONSULTA, 0, nullptr},  // Leer versión del programa
    {0x47, TIPO_CIERRE_Z, 1, "Z"},  // Abrir reporte global diario: Z
    {0x47, TIPO_CIERRE_X, 1, "X"},  // Abrir reporte global diario: X
    {0x48, TIPO_CIERRE, 0, nullptr},  // Cerrar reporte global diario
    {0x4D, TIPO_CONSULTA, 0, nullptr},  // Reporte de memoria por fechas
    {0x4E, TIPO_CONSULTA, 0, nullptr},  // Reporte de memoria por número de Z
    {0x41, TIPO_APERTURA, 0, nullptr},  // Abrir comprobante fiscal
    {0x42, TIPO_CIERRE, 0, nullptr},  // Cerrar comprobante fiscal
    {0x43, TIPO_APERTURA, 0, nullptr},  // Abrir comprobante de devolución
    {0x44, TIPO_CIERRE, 0, nullptr},  // Cerrar comprobante de devolución
    {0x45, TIPO_APERTURA, 0, nullptr},  // Abrir comprobante no fiscal
    {0x46, TIPO_CIERRE, 0, nullptr},  // Cerrar comprobante no fiscal
    {0x49, TIPO_FISCAL, 0, nullptr},  // Imprimir texto libre
    {0x4A, TIPO_FISCAL, 0, nullptr},  // Imprimir texto con monto
    {0x4B, TIPO_FISCAL, 0, nullptr},  // Pago / Cambio
    {0x4C, TIPO_CANCELACION, 0, nullptr},  // Cancelar documento
    {0x71, TIPO_ACCION, 0, nullptr},  // Avanzar papel
    {0x62, TIPO_CONFIGURACION, 0, nullptr},  // Inicialización
    {0x6D, TIPO_CONFIGURACION, 0, nullptr},  // Cargar memoria de trabajo
    {0x68, TIPO_CONFIGURACION, 0, nullptr},  // Ingresar fecha y hora
    {0x64, TIPO_CONFIGURACION, 0, nullptr},  // Programar líneas nombre del contribuyente
    {0x66, TIPO_CONFIGURACION, 0, nullptr},  // Programar líneas de encabezamiento/cola
    {0x6A, TIPO_CONFIGURACION, 0, nullptr},  // Configuración en bloque
    {0x6C, TIPO_CONFIGURACION, 0, nullptr},  // Configuración por parámetros
    {0x72, TIPO_CONFIGURACION, 0, nullptr},  // Cargar modelo de impresora
    {0x73, TIPO_CONSULTA, 0, nullptr},  // Leer modelo de impresora
    {0x74, TIPO_ACCION, 0, nullptr},  // Abrir cajón
    {0x75, TIPO_ACCION, 0, nullptr},  // Avance de página
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace CuzaV100
