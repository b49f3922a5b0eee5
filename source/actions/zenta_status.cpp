// Status answer of the second-generation printers. For now the three fields
// that carry the controller's state are shown by name, as the printer sent
// them; their bit-by-bit and code meanings arrive with the family's dialogs.
#include "catalogue/zenta.h"
#include "core/utils.h"

namespace ZentaV100 {

namespace {
const char* Campo(const char* const* Fields, int i) {
    return (Fields != nullptr && Fields[i] != nullptr) ? Fields[i] : "";
}
}  // namespace

void AnalizarRespuestaStatus(const char* const* Fields) {
    ShowLine("\n\nEstado auxiliar del controlador fiscal: %s\n", Campo(Fields, 2));
    ShowLine("Estado interno: %s\n", Campo(Fields, 3));
    ShowLine("Comprobante en curso: %s\n", Campo(Fields, 4));
}

}  // namespace ZentaV100
