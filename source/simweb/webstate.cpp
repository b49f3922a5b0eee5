// The simulated printer as JSON: what the page shows and CI asserts.
#include <cmath>
#include <cstdio>

#include "catalogue/statuswords.h"
#include "webparts.h"

namespace korvaweb {

namespace {

using korvasim::Printer;

// Amounts are the printer's, to the cent: a sum of floating-point cents
// would otherwise show its rounding noise.
double Cents(double V) { return std::round(V * 100.0) / 100.0; }

std::string Hex(unsigned short W) {
    char b[8];
    std::snprintf(b, sizeof b, "%04X", W);
    return b;
}

json Bits(const std::vector<StatusLine>& Lines) {
    json out = json::array();
    for (const StatusLine& l : Lines) out.push_back({{"bit", l.Bit}, {"text", l.Text}});
    return out;
}

json Words(const Printer& P) {
    korvasim::Answer a = P.Words();
    return {{"printer", {{"word", Hex(a.Printer)},
                         {"bits", Bits(ExplainPrinterStatus(P.Model(), a.Printer))}}},
            {"fiscal", {{"word", Hex(a.Fiscal)},
                        {"bits", Bits(ExplainFiscalStatus(P.Model(), a.Fiscal))}}}};
}

const char* KindName(korvasim::Document::Kind K) {
    switch (K) {
    case korvasim::Document::FISCAL: return "fiscal";
    case korvasim::Document::NONFISCAL: return "nonfiscal";
    case korvasim::Document::DNFH: return "dnfh";
    default: return "none";
    }
}

json OpenDocument(const korvasim::Document& D) {
    json d = {{"open", KindName(D.Open)}};
    if (D.Open == korvasim::Document::NONE) return d;
    d["type"] = std::string(1, D.Type ? D.Type : ' ');
    d["credit_note"] = D.CreditNote;
    d["items"] = D.Items;
    d["total"] = Cents(D.Total);
    d["paid"] = Cents(D.Paid);
    return d;
}

json Day(const korvasim::DayTotals& T) {
    return {{"fiscal_documents", T.DfEmitted},  {"fiscal_cancelled", T.DfCancelled},
            {"nonfiscal", T.DnfEmitted},        {"dnfh", T.DnfhEmitted},
            {"credit_notes_cancelled", T.NcCancelled},
            {"sales", Cents(T.Sales)},          {"vat", Cents(T.Vat)},
            {"internal_taxes", Cents(T.Ii)},    {"perceptions", Cents(T.Percep)},
            {"vat_not_registered", Cents(T.VatNi)},
            {"credits", Cents(T.NcCredits)},    {"credits_vat", Cents(T.NcVat)}};
}

json Counters(const korvasim::FiscalMemory& M) {
    return {{"last_bc", M.LastBC},       {"last_a", M.LastA},
            {"last_credit_bc", M.LastNcBC}, {"last_credit_a", M.LastNcA},
            {"last_remito", M.LastRemito}, {"last_dnfh", M.LastDnfh},
            {"z", M.ZNumber},            {"x", M.XNumber}};
}

}  // namespace

json SummaryJson(Lane& L, int Index) {
    json s = {{"index", Index}, {"address", L.Address}, {"client", L.Client()}};
    L.Sim->Inspect([&](const Printer& P) {
        s["model"] = P.Key();
        s["name"] = P.Model() && P.Model()->PrnName ? P.Model()->PrnName : "";
    });
    return s;
}

json StateJson(Lane& L, int Index) {
    json s = SummaryJson(L, Index);
    s["exchanges"] = L.Sim->Executed();
    L.Sim->Inspect([&](const Printer& P) {
        s["status"] = Words(P);
        s["fiscal_memory"] = P.Stateful();
        s["document"] = OpenDocument(P.Doc());
        s["counters"] = Counters(P.Memory());
        s["day"] = Day(P.Memory().Day);
        s["faults"] = FaultsJson(P);
    });
    return s;
}

}  // namespace korvaweb
