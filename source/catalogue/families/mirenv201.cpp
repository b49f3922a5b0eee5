// MirenV201: the second firmware of the COP printers (copv201), which added
// the colour and copy-id items to the individual configuration and reports
// them in both configuration readings.
#include "catalogue/hidden.h"

namespace MirenV201 {

const Formatos Config_Cf_By_One[] = {
    {"", nullptr, FA_MirenV201_ActionConfigIndiv},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_GetConfigData[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Número de copias de documentos",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Chequeo de desborde en el documento",
    "Chequeo de tapa abierta",
    "Impresión ID de copias",
    "Color alternativo de impresión",
    nullptr,
};

}  // namespace MirenV201
