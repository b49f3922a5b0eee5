// What each ValpaV100 command is (see catalogue/kinds.h): one row an opcode,
// and rows of one opcode told apart by a field before its plain row.
#include "catalogue/tipos_familias.h"

namespace ValpaV100 {

const TIPO_DE_COMANDO Tipos[] = {
    {0x53, TIPO_CONSULTA, 0, nullptr},  // Status Fiscal
    {0x46, TIPO_APERTURA, 0, nullptr},  // Abrir Documento Fiscal
    {0x50, TIPO_FISCAL, 0, nullptr},  // Imprimir
    {0x47, TIPO_CIERRE, 0, nullptr},  // Cerrar Documento Fiscal
    {0x4E, TIPO_APERTURA, 0, nullptr},  // Abrir Documento No Fiscal
    {0x4D, TIPO_CIERRE, 0, nullptr},  // Cerrar Documento No Fiscal
    {0x58, TIPO_CIERRE_X, 0, nullptr},  // Cierre Diario X
    {0x5A, TIPO_CIERRE_Z, 0, nullptr},  // Cierre Diario Z
    {0x49, TIPO_CONFIGURACION, 0, nullptr},  // Inicializar la Eprom Fiscal
    {0x42, TIPO_CONFIGURACION, 0, nullptr},  // Baja de controlador fiscal
    {0x43, TIPO_ACCION, 0, nullptr},  // Cortar Papel
    {0x41, TIPO_ACCION, 0, nullptr},  // Avanzar Papel
    {0x44, TIPO_ACCION, 0, nullptr},  // Abrir Cajón
    {0x54, TIPO_CONFIGURACION, 0, nullptr},  // Fijar interlineado de slip
    {0, TIPO_DESCONOCIDO, 0, nullptr}};

}  // namespace ValpaV100
