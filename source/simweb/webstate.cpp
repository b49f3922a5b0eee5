// The simulated printer as the page shows it: the simulator's own JSON of
// its state, with the status bits explained in the texts korva uses.
#include "catalogue/modelos.h"
#include "catalogue/estado.h"
#include "sim/simjson.h"
#include "webparts.h"

namespace korvaweb {

namespace {

const int MaxTextos = 16;

// Each set bit that the model's table names, with its text.
json Bits(int (*Textos)(int, unsigned short, const char**, int, int*), int Version,
          unsigned short Word) {
    const char* textos[MaxTextos];
    int bits[MaxTextos];
    int n = Textos(Version, Word, textos, MaxTextos, bits);
    json out = json::array();
    for (int i = 0; i < n; i++) out.push_back({{"bit", bits[i]}, {"texto", textos[i]}});
    return out;
}

}  // namespace

json SummaryJson(Lane& L, int Index) {
    korvasim::Wire::Snapshot s = L.Sim->State();
    return {{"indice", Index}, {"modelo", s.Key}, {"nombre", s.Name},
            {"direccion", L.Address}, {"cliente", L.Client()}};
}

json StateJson(Lane& L, int Index) {
    korvasim::Wire::Snapshot s = L.Sim->State();
    json j = json::parse(korvasim::StateJson(s), nullptr, false);
    if (!j.is_object()) j = json::object();
    int version = GetVersionCF(s.Key.c_str());
    j["indice"] = Index;
    j["direccion"] = L.Address;
    j["cliente"] = L.Client();
    j["comandos"] = L.Sim->Executed();
    j["bits_impresor"] = Bits(TextosEstadoImpresor, version, s.PrinterWord);
    j["bits_fiscal"] = Bits(TextosEstadoFiscal, version, s.FiscalWord);
    j["documento"] = s.Printing ? json::parse(korvasim::RecordJson(s.Open, L.Sim->RollWidth()),
                                              nullptr, false)
                                : json(nullptr);
    j["botones"] = FaultsJson(s.Faults);
    return j;
}

}  // namespace korvaweb
