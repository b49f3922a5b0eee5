// What each AndorV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace AndorV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x53, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x46, TIPO_APERTURA, 0, nullptr},  // Abrir Documento Fiscal
    {0x50, TIPO_FISCAL, 0, nullptr},  // Imprimir
    {0x56, TIPO_FISCAL, 0, nullptr},  // VenderItem
    {0x55, TIPO_CONSULTA, 0, nullptr},  // Subtotal
    {0x4F, TIPO_CANCELACION, 3, "C"},  // Pagar, calificador C: cancela
    {0x4F, TIPO_FISCAL, 0, nullptr},  // Pagar
    {0x47, TIPO_CIERRE, 0, nullptr},  // Cerrar Documento Fiscal
    {0x48, TIPO_CANCELACION, 0, nullptr},  // Cancelar
    {0x4E, TIPO_APERTURA, 0, nullptr},  // Abrir Documento No Fiscal
    {0x4D, TIPO_CIERRE, 0, nullptr},  // Cerrar Documento No Fiscal
    {0x58, TIPO_CIERRE_X, 0, nullptr},  // Cierre Diario X
    {0x5A, TIPO_CIERRE_Z, 0, nullptr},  // Cierre Diario Z
    {0x43, TIPO_ACCION, 0, nullptr},  // Cortar Papel
    {0x41, TIPO_ACCION, 0, nullptr},  // Avanzar Papel
    {0x44, TIPO_ACCION, 0, nullptr},  // Abrir Cajón
    {0x54, TIPO_CONFIGURACION, 0, nullptr},  // Fijar interlineado de slip
    {0x57, TIPO_CONSULTA, 0, nullptr},  // Reporte de auditoría por rango de fechas
    {0x59, TIPO_CONSULTA, 0, nullptr},  // Reporte de auditoría por rango de números
    {0x51, TIPO_CONSULTA, 0, nullptr},  // Leer primer transacción / Z
    {0x52, TIPO_ACCION, 0, nullptr},  // Leer siguiente transacción / Z
    {0x45, TIPO_CONFIGURACION, 0, nullptr},  // Borrar transacciones
    {0x4A, TIPO_CONFIGURACION, 0, nullptr},  // Registro transacciones borradas
    {0x4C, TIPO_CONSULTA, 0, nullptr},  // Leer clave pública
    {0x49, TIPO_CONFIGURACION, 0, nullptr},  // Inicializar la Eprom Fiscal
    {0x42, TIPO_CONFIGURACION, 0, nullptr},  // Baja de controlador fiscal
    {0x78, TIPO_CONFIGURACION, 0, nullptr},  // Carga de líneas de contribuyente
    {0x79, TIPO_CONSULTA, 0, nullptr},  // Leer líneas de contribuyente
    {0x7A, TIPO_ACCION, 0, nullptr},  // Imprimir líneas de contribuyente
    {0x62, TIPO_CONFIGURACION, 0, nullptr},  // Carga modo de impresión en slip
    {0x61, TIPO_CONSULTA, 0, nullptr},  // Leer modo de impresión en slip
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace AndorV100
