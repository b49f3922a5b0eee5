// The status checks shown after every command: the two status words of the
// answer, explained bit by bit with the texts of the model's family.
#include "bench/status.h"
#include "catalogue/modelos.h"
#include "console/utils.h"

namespace {

const int CAJON_BIT = 14;

bool BitSet(unsigned short Word, int Bit) {
    return (Word & (1u << Bit)) != 0;
}

// The drawer bit reads one way or the other depending on how the maker wired
// the drawer sensor, so the text comes from the model's own sense.
const char* EstadoCajon(const MODELO* Model, bool BitOn) {
    bool abierto = (Model->CondicionCajon == LOGICA_NEGATIVA) ? BitOn : !BitOn;
    return abierto ? "abierto" : "cerrado";
}

}  // namespace

void CheckFiscalStatus(int Version, unsigned short FiscalStatus) {
    ShowLine("Fiscal Status: [%04x]\n", FiscalStatus);
    if (FiscalStatus == 0) return;
    const MODELO* Model = GetModelo(Version);
    if (Model == nullptr || Model->FiscalStatus == nullptr) return;
    for (int bit = 0; bit < 16; bit++)
        if (BitSet(FiscalStatus, bit) && Model->FiscalStatus[bit] != nullptr)
            ShowLine("%s\n", Model->FiscalStatus[bit]);
}

void CheckPrinterStatus(int Version, unsigned short PrinterStatus) {
    ShowLine("\nPrinter Status: [%04x]\n", PrinterStatus);
    if (PrinterStatus == 0) return;
    const MODELO* Model = GetModelo(Version);
    if (Model == nullptr) return;
    // Bit 15 only repeats that some other bit is set: it has no text.
    for (int bit = 0; bit < 15; bit++) {
        bool on = BitSet(PrinterStatus, bit);
        if (bit == CAJON_BIT && Model->ManejaCajon) {
            // The drawer is always reported, open or closed, once the word is
            // not zero: a closed drawer is news too for a technician testing it.
            ShowLine("Cajón de dinero %s\n", EstadoCajon(Model, on));
        } else if (on && Model->PrinterStatus != nullptr && Model->PrinterStatus[bit] != nullptr) {
            ShowLine("%s\n", Model->PrinterStatus[bit]);
        }
    }
}
