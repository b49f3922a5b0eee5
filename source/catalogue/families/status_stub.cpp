// Placeholder status tables, replaced family by family.
#include "catalogue/families.h"

namespace OrnuV100 {
// Only the end row is present, value -1 with no name, so this family's low auxiliary-status table
// holds no entries yet.
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
// The mask table likewise holds just its end row, mask 0 with no name.
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
// Empty braces make all 16 pointers null, and the array still keeps its fixed size of 16.
const char* const ErrFiscal[16] = {};
// All 15 printer error names are null pointers.
const char* const ErrPrinter[15] = {};
}

namespace KelpaV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
// The document-state table has only its end row, 0 with no name.
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
}

namespace BrinoV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace DorkaV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
}

namespace MirenV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace SadoxV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace ZentaV100 {
// ZentaV100 defines no auxiliary-status tables here, only the document table and the two error
// arrays.
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace MirenUyV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace CuzaV100 {
// CuzaV100, AndorV100 and ValpaV100 each keep a single StAux table instead of a low and high pair,
// and it is empty apart from its -1 end row.
const ESTADO_VALOR StAux[] = {{-1, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace AndorV100 {
const ESTADO_VALOR StAux[] = {{-1, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace ValpaV100 {
const ESTADO_VALOR StAux[] = {{-1, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace GaviV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace LumoV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace PalkeV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}

namespace VendaV100 {
const ESTADO_VALOR StAuxLow[] = {{-1, nullptr}};
const ESTADO_MASCARA StAuxHigh[] = {{0, nullptr}};
// VendaV100 alone has a second value table, StAux_IF, which also holds only its -1 end row.
const ESTADO_VALOR StAux_IF[] = {{-1, nullptr}};
const ESTADO_DOCUMENTO StDoc[] = {{0, nullptr}};
const char* const ErrFiscal[16] = {};
const char* const ErrPrinter[15] = {};
}
