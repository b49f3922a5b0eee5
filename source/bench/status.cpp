// The status checks shown after every command: the two status words of the
// answer, explained bit by bit with the texts of the model's family.
#include "bench/status.h"
#include "catalogue/modelos.h"
#include "catalogue/statuswords.h"
#include "console/utils.h"

void CheckFiscalStatus(int Version, unsigned short FiscalStatus) {
    ShowLine("Fiscal Status: [%04x]\n", FiscalStatus);
    for (const StatusLine& l : ExplainFiscalStatus(GetModelo(Version), FiscalStatus))
        ShowLine("%s\n", l.Text.c_str());
}

void CheckPrinterStatus(int Version, unsigned short PrinterStatus) {
    ShowLine("\nPrinter Status: [%04x]\n", PrinterStatus);
    for (const StatusLine& l : ExplainPrinterStatus(GetModelo(Version), PrinterStatus))
        ShowLine("%s\n", l.Text.c_str());
}
