// The printer's own faults: the bits each sets, as the printer status table
// of the reference family names them, and what it stops.
#include "sim/simfault.h"

#include "sim/simprinter.h"

namespace korvasim {

const FaultInfo FaultTable[] = {
    {FAULT_PAPER, "papel", "Sin papel", PRN_JOURNAL_OUT | PRN_RECEIPT_OUT, 0, true, false},
    {FAULT_COVER, "tapa", "Tapa abierta", PRN_COVER_OPEN, 0, true, false},
    {FAULT_MECHANICAL, "mecanico", "Error mecánico", PRN_MECHANICAL, 0, true, false},
    {FAULT_OFFLINE, "offline", "Impresor fuera de línea", PRN_OFFLINE, 0, true, false},
    {FAULT_MEMORY_ALMOST_FULL, "memoria-casi-llena", "Memoria fiscal casi llena", 0,
     FIS_MEMORY_ALMOST_FULL, false, false},
    {FAULT_MEMORY_FULL, "memoria-llena", "Memoria fiscal llena", 0, FIS_MEMORY_FULL, false,
     true},
    {FAULT_CLOCK, "reloj", "Reloj sin hora", 0, FIS_CLOCK_ERROR, false, true},
    {FAULT_COUNT, nullptr, nullptr, 0, 0, false, false}};

bool FaultByName(const std::string& Name, Fault& Out) {
    for (int i = 0; FaultTable[i].Name != nullptr; i++)
        if (Name == FaultTable[i].Name) {
            Out = FaultTable[i].Id;
            return true;
        }
    return false;
}

const FaultInfo& FaultOf(Fault F) {
    return FaultTable[F >= 0 && F < FAULT_COUNT ? F : FAULT_COUNT];
}

}  // namespace korvasim
