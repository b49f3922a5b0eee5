// The status checks shown after every command: the two status words of the
// answer, explained bit by bit with the texts of the model's family.
#include "bench/status.h"
#include "catalogue/estado.h"
#include "console/utils.h"

namespace {

const int MaxTextos = 16;

}  // namespace

void CheckFiscalStatus(int Version, unsigned short FiscalStatus) {
    ShowLine("Fiscal Status: [%04x]\n", FiscalStatus);
    const char* textos[MaxTextos];
    int n = TextosEstadoFiscal(Version, FiscalStatus, textos, MaxTextos);
    for (int i = 0; i < n; i++) ShowLine("%s\n", textos[i]);
}

void CheckPrinterStatus(int Version, unsigned short PrinterStatus) {
    ShowLine("\nPrinter Status: [%04x]\n", PrinterStatus);
    const char* textos[MaxTextos];
    int n = TextosEstadoImpresor(Version, PrinterStatus, textos, MaxTextos);
    for (int i = 0; i < n; i++) ShowLine("%s\n", textos[i]);
}
