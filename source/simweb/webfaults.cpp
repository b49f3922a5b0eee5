// The faults the page's buttons and the API bring on: the printer's own
// (their table is the simulator's) and the line's.
#include "webparts.h"

namespace korvaweb {

namespace {

using korvasim::Wire;

// Each line fault has a setter that takes the requested amount, narrowed from long to int, and a
// clearer that sets the same counter back to 0.
void BusyOnce(Wire& W, long Ms) { W.Busy((int)Ms); }
void NotBusy(Wire& W) { W.Busy(0); }
void Corrupt(Wire& W, long N) { W.CorruptNext((int)N); }
void NoCorrupt(Wire& W) { W.CorruptNext(0); }
void Drop(Wire& W, long N) { W.DropNext((int)N); }
void NoDrop(Wire& W) { W.DropNext(0); }
// The amount is ignored, so the "desconectar" row carries no amount and its page button posts an
// empty body.
void GoAway(Wire& W, long) { W.Disconnect(); }
void ComeBack(Wire& W) { W.EndDisconnect(); }

}  // namespace

// The all-null row ends the table, and every loop over it stops at the first null Name, so it must
// stay last.
const LineFault LineFaults[] = {
    {"ocupado", "Ocupado (ms)", "ms", 600000, -1, BusyOnce, NotBusy},
    {"corromper", "Check erróneo (respuestas)", "cantidad", 1000000, 1, Corrupt, NoCorrupt},
    {"perder", "Respuestas perdidas", "cantidad", 1000000, 1, Drop, NoDrop},
    {"desconectar", "Desconectar", nullptr, 0, 0, GoAway, ComeBack},
    {nullptr, nullptr, nullptr, 0, 0, nullptr, nullptr}};

// Exact, case-sensitive match on the name; returns nullptr when nothing matches.
const LineFault* FindLineFault(const std::string& Name) {
    for (const LineFault* f = LineFaults; f->Name; f++)
        if (Name == f->Name) return f;
    return nullptr;
}

// The simulator's held faults come first, each marked active from bit Id of On (with On = 4, the
// row whose Id is 2 is active). The line faults follow, which are never marked active.
json FaultsJson(korvasim::FaultSet On) {
    json out = json::array();
    for (const korvasim::FaultInfo* f = korvasim::FaultTable; f->Name; f++)
        out.push_back({{"nombre", f->Name}, {"texto", f->Text}, {"sostenida", true},
                       {"activa", ((On >> f->Id) & 1u) != 0}});
    for (const LineFault* f = LineFaults; f->Name; f++) {
        json row = {{"nombre", f->Name}, {"texto", f->Text}, {"sostenida", false}};
        // Only rows that name an amount get "cantidad"; the page draws those as a button plus a
        // number input whose value is posted under that key.
        if (f->Amount) row["cantidad"] = f->Amount;
        out.push_back(row);
    }
    return out;
}

}  // namespace korvaweb
