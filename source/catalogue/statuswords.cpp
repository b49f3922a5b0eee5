// The status words in the family's texts.
#include "catalogue/statuswords.h"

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

std::vector<StatusLine> ExplainFiscalStatus(const MODELO* Model, unsigned short Word) {
    std::vector<StatusLine> out;
    if (Word == 0 || Model == nullptr || Model->FiscalStatus == nullptr) return out;
    for (int bit = 0; bit < 16; bit++)
        if (BitSet(Word, bit) && Model->FiscalStatus[bit] != nullptr)
            out.push_back({bit, Model->FiscalStatus[bit]});
    return out;
}

std::vector<StatusLine> ExplainPrinterStatus(const MODELO* Model, unsigned short Word) {
    std::vector<StatusLine> out;
    if (Word == 0 || Model == nullptr) return out;
    // Bit 15 only repeats that some other bit is set: it has no text.
    for (int bit = 0; bit < 15; bit++) {
        bool on = BitSet(Word, bit);
        if (bit == CAJON_BIT && Model->ManejaCajon) {
            // A closed drawer is news too for a technician testing it.
            out.push_back({bit, std::string("Cajón de dinero ") + EstadoCajon(Model, on)});
        } else if (on && Model->PrinterStatus != nullptr && Model->PrinterStatus[bit] != nullptr) {
            out.push_back({bit, Model->PrinterStatus[bit]});
        }
    }
    return out;
}
