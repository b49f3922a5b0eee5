// Records and state as JSON, through nlohmann-json: the one place that
// decides the names a JSON reader sees.
#include "sim/simjson.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace korvasim {

namespace {

using nlohmann::json;

// Amounts as the printer shows them: two decimals, never 0.30000000000000004.
double Cents(double v) { return std::round(v * 100.0) / 100.0; }

// Pads a status word to four uppercase hex digits, so 0x600 reads "0600"; the eight-byte buffer
// holds the four digits and the terminator.
std::string Hex4(unsigned short w) {
    char b[8];
    std::snprintf(b, sizeof b, "%04X", w);
    return b;
}

// Every line carries its kind, text and amount rounded to cents; only ITEM lines add quantity and
// price, which are written unrounded, and ITEM, ADJUSTMENT and PERCEPTION lines add the rate.
json LineJson(const DocLine& L) {
    json j = {{"clase", DocLineKindName(L.What)}, {"texto", L.Text}, {"importe", Cents(L.Amount)}};
    if (L.What == DocLine::ITEM) {
        j["cantidad"] = L.Quantity;
        j["precio"] = L.Price;
    }
    if (L.What == DocLine::ITEM || L.What == DocLine::ADJUSTMENT || L.What == DocLine::PERCEPTION)
        j["tasa"] = L.Rate;
    return j;
}

// ITEM lines are written twice, once among all lines in "lineas" and again in "items", so a reader
// can take items without filtering; "rollo" holds the document as DrawDocument renders it at Width
// columns.
json Record(const DocRecord& R, int Width) {
    json lines = json::array(), items = json::array(), vat = json::array(), figures = json::array();
    for (const DocLine& L : R.Lines) {
        lines.push_back(LineJson(L));
        if (L.What == DocLine::ITEM) items.push_back(LineJson(L));
    }
    for (const DocVat& v : R.Vat)
        vat.push_back({{"tasa", v.Rate}, {"neto", Cents(v.Net)}, {"iva", Cents(v.Vat)}});
    // Each figure pair becomes one entry holding its first and second value, in the order the
    // record keeps them.
    for (const auto& f : R.Figures) figures.push_back({f.first, f.second});
    return {{"id", R.Id},           {"tipo", R.Type},         {"letra", R.Letter},
            {"titulo", R.Title},    {"numero", R.Number},     {"fecha", R.Date},
            {"hora", R.Time},       {"estado", DocStateName(R.State)},
            {"fiscal", R.Fiscal},   {"encabezado", R.Header}, {"cola", R.Trailer},
            {"cliente", R.Customer}, {"lineas", lines},       {"items", items},
            {"iva", vat},           {"total", Cents(R.Total)}, {"iva_total", Cents(R.VatTotal)},
            {"pagado", Cents(R.Paid)}, {"vuelto", Cents(R.Change)}, {"cifras", figures},
            {"rollo", DrawDocument(R, Width)}};
}

// Document counts are written as they stand, while every money total goes through Cents.
json Totals(const DayTotals& d) {
    return {{"emitidos", d.DfEmitted},     {"cancelados", d.DfCancelled},
            {"no_fiscales", d.DnfEmitted}, {"no_fiscales_homologados", d.DnfhEmitted},
            {"nc_canceladas", d.NcCancelled}, {"ventas", Cents(d.Sales)},
            {"iva", Cents(d.Vat)},         {"impuestos_internos", Cents(d.Ii)},
            {"percepciones", Cents(d.Percep)}, {"iva_no_inscripto", Cents(d.VatNi)},
            {"nc_creditos", Cents(d.NcCredits)}, {"nc_iva", Cents(d.NcVat)}};
}

}  // namespace

// Compact output; invalid UTF-8 in any text becomes the replacement character instead of making
// nlohmann-json throw.
std::string RecordJson(const DocRecord& R, int Width) { return Record(R, Width).dump(-1, ' ', false, json::error_handler_t::replace); }

// Records keep the order of Docs; an empty vector gives "[]".
std::string DocumentsJson(const std::vector<DocRecord>& Docs, int Width) {
    json a = json::array();
    for (const DocRecord& d : Docs) a.push_back(Record(d, Width));
    return a.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string StateJson(const Wire::Snapshot& S) {
    json faults = json::array();
    // FaultTable ends at the entry with a null Name; each entry whose Id bit is set in S.Faults
    // adds its name, so Faults 0b101 lists the entries with Id 0 and 2.
    for (int i = 0; FaultTable[i].Name != nullptr; i++)
        if ((S.Faults >> FaultTable[i].Id) & 1u) faults.push_back(FaultTable[i].Name);
    const FiscalMemory& m = S.Memory;
    json j = {{"modelo", S.Key},
              {"nombre", S.Name},
              {"status_impresor", Hex4(S.PrinterWord)},
              {"status_fiscal", Hex4(S.FiscalWord)},
              {"fallas", faults},
              {"memoria_fiscal", S.Stateful},
              {"impresos", S.Printed},
              {"mas_antiguo", S.Oldest},
              {"revision", S.Revision}};
    // The key is always present: it holds the open document's id while printing and null
    // otherwise.
    j["documento_abierto"] = S.Printing ? json(S.Open.Id) : json(nullptr);
    const Wire::Counters& c = S.Count;
    j["linea"] = {{"ejecutados", c.Executed}, {"repetidos", c.Repeats}, {"reenviados", c.Resent},
                  {"nak", c.Naks},            {"danados", c.Damaged},   {"perdidos", c.Lost},
                  {"keepalives", c.KeepAlives}};
    const Wire::Pending& d = S.Due;
    // A negative DisconnectAfter means no disconnection is scheduled and is written as null.
    j["pendientes"] = {{"ocupado_ms", d.BusyMs},
                       {"ocupado_siempre_ms", d.BusyEveryMs},
                       {"corromper", d.Corrupt},
                       {"perder", d.Drop},
                       {"corromper_pct", d.CorruptPercent},
                       {"perder_pct", d.DropPercent},
                       {"desconectar_tras", d.DisconnectAfter >= 0 ? json(d.DisconnectAfter) : json(nullptr)},
                       {"desconectado", d.Gone}};
    // "en_curso" stays null unless the printer keeps state and has a document open.
    const Document& cur = S.Current;
    j["en_curso"] = S.Stateful && cur.Open != Document::NONE
                        ? json{{"items", cur.Items}, {"total", Cents(cur.Total)}, {"pagado", Cents(cur.Paid)}}
                        : json(nullptr);
    j["ultimo_intercambio"] = S.LastExchange;
    // Without fiscal memory these keys are left out altogether rather than written as null.
    if (S.Stateful) {
        j["contadores"] = {{"ultimo_bc", m.LastBC},       {"ultimo_a", m.LastA},
                           {"ultima_nc_bc", m.LastNcBC},  {"ultima_nc_a", m.LastNcA},
                           {"ultimo_remito", m.LastRemito}, {"ultimo_dnfh", m.LastDnfh},
                           {"ultimo_z", m.ZNumber},       {"ultimo_x", m.XNumber}};
        j["dia"] = Totals(m.Day);
        j["dado_de_baja"] = m.Decommissioned;
    }
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ExchangesJson(const std::vector<Wire::Exchange>& List) {
    json a = json::array();
    // One buffer serves every exchange; masking with 0xFF keeps the text at two hex digits.
    char op[8];
    for (const Wire::Exchange& e : List) {
        std::snprintf(op, sizeof op, "%02X", e.Opcode & 0xFF);
        a.push_back({{"id", e.Id},
                     {"ms", e.WallMs},
                     {"secuencia", e.Seq >= 0 ? json(e.Seq) : json(nullptr)},
                     {"opcode", e.Opcode >= 0 ? json(op) : json(nullptr)},
                     {"comando", e.Command},
                     {"veredicto", e.Verdict},
                     {"status_impresor", Hex4(e.PrinterWord)},
                     {"status_fiscal", Hex4(e.FiscalWord)},
                     {"fallas", e.Faults}});
    }
    return a.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace korvasim
