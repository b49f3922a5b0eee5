// QuirV100: mavv100 and norv100 on the ZentaV100 command set. Their
// configuration has one item more than the family's, and item and document
// commands answer with the numbers the printer assigned.
#include "catalogue/hidden.h"

namespace QuirV100 {

const Formatos SetConfig[] = {
    {"", nullptr, FA_QuirV100_ActionSetConfig},
    {nullptr, nullptr, nullptr},
};

const Formatos GetConfig[] = {
    {"", nullptr, FA_QuirV100_ActionGetConfig},
    {nullptr, nullptr, nullptr},
};

const char* const Resp_PrintLineItem[] = {
    "Número de item",
    nullptr,
};

const char* const Resp_LastItemDiscount[] = {
    "Número de item afectado",
    nullptr,
};

const char* const Resp_ReturnRecharge[] = {
    "Número de item",
    nullptr,
};

const char* const Resp_Ajuste[] = {
    "Número de item",
    "Subtotal luego del ajuste",
    nullptr,
};

const char* const Resp_OpenDF[] = {
    "Número del comprobante recién abierto",
    "Número de punto de venta",
    nullptr,
};

const char* const Resp_CloseDF[] = {
    "Número del comprobante recién emitido",
    "Tipo de comprobante emitido",
    "Cantidad de hojas impresas",
    nullptr,
};

}  // namespace QuirV100
