// The simulated printer as the page shows it: the simulator's own JSON of
// its state, with the status bits explained in the texts korva uses.
#include "catalogue/modelos.h"
#include "catalogue/statuswords.h"
#include "sim/simjson.h"
#include "webparts.h"

namespace korvaweb {

namespace {

json Bits(const std::vector<StatusLine>& Lines) {
    json out = json::array();
    for (const StatusLine& l : Lines) out.push_back({{"bit", l.Bit}, {"texto", l.Text}});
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
    const MODELO* model = GetModelo(GetVersionCF(s.Key.c_str()));
    j["indice"] = Index;
    j["direccion"] = L.Address;
    j["cliente"] = L.Client();
    j["comandos"] = L.Sim->Executed();
    j["bits_impresor"] = Bits(ExplainPrinterStatus(model, s.PrinterWord));
    j["bits_fiscal"] = Bits(ExplainFiscalStatus(model, s.FiscalWord));
    j["documento"] = s.Printing ? json::parse(korvasim::RecordJson(s.Open, L.Sim->RollWidth()),
                                              nullptr, false)
                                : json(nullptr);
    j["botones"] = FaultsJson(s.Faults);
    return j;
}

}  // namespace korvaweb
