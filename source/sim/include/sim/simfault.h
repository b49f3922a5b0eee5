// The printer's own faults the simulator brings on at will: their names (for
// korva-sim's orders and options, the JSON API and korvalink's C calls),
// which status bit each sets, and how the printer behaves while it lasts.
#pragma once
#include <string>

namespace korvasim {

enum Fault {
    FAULT_PAPER,              // paper out (journal and receipt)
    FAULT_COVER,              // printer cover open
    FAULT_MECHANICAL,         // mechanical error
    FAULT_OFFLINE,            // printer off-line
    FAULT_MEMORY_ALMOST_FULL, // fiscal memory almost full: a warning only
    FAULT_MEMORY_FULL,        // fiscal memory full: no more fiscal documents
    FAULT_CLOCK,              // the clock lost its time: no fiscal documents until set
    FAULT_COUNT
};

struct FaultInfo {
    Fault Id;
    const char* Name;          // "papel", "tapa", "mecanico", ... ; nullptr ends the table
    const char* Text;          // Spanish description for people
    unsigned short PrinterBits;  // set in the printer status word while it lasts
    unsigned short FiscalBits;   // set in the fiscal status word while it lasts
    bool StopsPrinting;        // commands that move paper are not run
    bool StopsFiscal;          // fiscal documents and closings are refused
};

// Every fault, in Fault order, then a row whose Name is nullptr.
extern const FaultInfo FaultTable[];

// The fault named Name; false when none is.
bool FaultByName(const std::string& Name, Fault& Out);
const FaultInfo& FaultOf(Fault F);

// A set of faults, bit (1 << Fault) each.
typedef unsigned FaultSet;

}  // namespace korvasim
