// The faults the page's buttons and the API bring on.
#include "webparts.h"

namespace korvaweb {

namespace {

using korvasim::Printer;
using korvasim::Wire;

void PaperOut(Wire& W, bool On, long) { W.SetPaperOut(On); }
bool PaperIsOut(const Printer& P) { return P.PaperOut(); }
void BusyOnce(Wire& W, bool On, long Ms) { W.Busy(On ? (int)Ms : 0); }
void Corrupt(Wire& W, bool On, long N) { W.CorruptNext(On ? (int)N : 0); }
void Drop(Wire& W, bool On, long N) { W.DropNext(On ? (int)N : 0); }
void GoAway(Wire& W, bool On, long) {
    if (On) W.Disconnect();
}

}  // namespace

const FaultRow Faults[] = {
    {"paper-out", "Sin papel", true, nullptr, 0, PaperOut, PaperIsOut},
    {"busy", "Ocupado (ms)", false, "ms", 600000, BusyOnce, nullptr},
    {"corrupt", "Check erroneo (respuestas)", false, "count", 1000000, Corrupt, nullptr},
    {"drop", "Respuestas perdidas", false, "count", 1000000, Drop, nullptr},
    {"disconnect", "Desconectar", false, nullptr, 0, GoAway, nullptr},
    {nullptr, nullptr, false, nullptr, 0, nullptr, nullptr}};

const FaultRow* FindFault(const std::string& Name) {
    for (const FaultRow* f = Faults; f->Name; f++)
        if (Name == f->Name) return f;
    return nullptr;
}

json FaultsJson(const Printer& P) {
    json out = json::array();
    for (const FaultRow* f = Faults; f->Name; f++) {
        json row = {{"name", f->Name}, {"label", f->Label}, {"held", f->Held}};
        if (f->Held) row["on"] = f->IsOn(P);
        if (f->Amount) row["amount"] = f->Amount;
        out.push_back(row);
    }
    return out;
}

}  // namespace korvaweb
