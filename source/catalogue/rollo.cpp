// The roll of each family: its width and, for the families whose document
// flow is known command by command, the commands that print.
#include "catalogue/rollo.h"

#include "catalogue/families.h"

namespace {

// The commands of the reference document flow that move paper; 0 ends.
const unsigned char ImprimenReferencia[] = {
    0x40, 0x41, 0x42, 0x55, 0x6D, 0x54, 0x60, 0x61, 0x44, 0x45, 0x48, 0x49, 0x4A,
    0x39, 0x3A, 0x3B, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x99, 0x5A, 0x6C, 0};

struct ROLLO_FAMILIA {
    const COMMANDSET* CommandSet;  // nullptr ends: every other family
    int Columnas;
    const unsigned char* Imprimen;  // nullptr when not known
};

// The others print on the most common ticket paper.
const ROLLO_FAMILIA Rollos[] = {
    {TorvaV100::CommandSet, 40, ImprimenReferencia},
    {KelpaV100::CommandSet, 42, ImprimenReferencia},
    {MirenV100::CommandSet, 48, ImprimenReferencia},
    {MirenUyV100::CommandSet, 48, ImprimenReferencia},
    {SadoxV100::CommandSet, 32, ImprimenReferencia},
    {nullptr, 40, nullptr}};

const ROLLO_FAMILIA& RolloDe(int Version) {
    const COMMANDSET* Set = GetCommandSet(Version);
    const ROLLO_FAMILIA* r = Rollos;
    while (r->CommandSet != nullptr && r->CommandSet != Set) ++r;
    return *r;
}

}  // namespace

int AnchoRollo(int Version) { return RolloDe(Version).Columnas; }

bool ImprimeEnRollo(int Version, unsigned char CodOper) {
    const unsigned char* p = RolloDe(Version).Imprimen;
    if (p == nullptr) return CodOper != 0x2A && CodOper != 0x7F;
    for (; *p != 0; ++p)
        if (*p == CodOper) return true;
    return false;
}
