// The fiscal memory as text: one "name value" line per item, texts escaped,
// so that a state file survives editors and partial writes are detected.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>

#include "sim/simprinter.h"

namespace korvasim {

namespace {

const char Magic[] = "korva-sim-state 1";

// Texts go out with %XX for every byte outside plain printable ASCII, so a
// line never holds a line end, a separator or a blank.
std::string Escape(const std::string& s) {
    std::string o;
    char b[4];
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7F && c != '%') {
            o += (char)c;
        } else {
            std::snprintf(b, sizeof b, "%%%02X", c);
            o += b;
        }
    }
    return o.empty() ? "%" : o;  // a lone % is the empty text
}

bool Unescape(const std::string& s, std::string& o) {
    o.clear();
    if (s == "%") return true;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '%') {
            o += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return false;
        char h[3] = {s[i + 1], s[i + 2], 0};
        char* end = nullptr;
        long v = std::strtol(h, &end, 16);
        if (end != h + 2) return false;
        o += (char)v;
        i += 2;
    }
    return true;
}

void PutTotals(std::ostringstream& o, const DayTotals& d) {
    o << d.DfEmitted << ' ' << d.DfCancelled << ' ' << d.DnfEmitted << ' ' << d.DnfhEmitted << ' '
      << d.NcCancelled;
    const double* v[] = {&d.Sales, &d.Vat, &d.Ii, &d.Percep, &d.VatNi, &d.NcCredits,
                         &d.NcVat, &d.NcIi, &d.NcPercep, &d.NcVatNi};
    char b[512];  // room for any double: a total is never cut
    for (const double* p : v) {
        std::snprintf(b, sizeof b, " %.2f", *p);
        o << b;
    }
}

// Counters the printer shows in eight digits; one read beyond them was not
// written by a printer, and counting on from it could overflow.
bool Counters(std::initializer_list<long> Values) {
    for (long v : Values)
        if (v < 0 || v > 99999999L) return false;
    return true;
}

// The clock may be set anywhere in 2000-2099: never more than two centuries
// away from the host's, so the printer's time is always a time.
const long long MaxClockOffset = 200LL * 366 * 24 * 3600;

// Amounts as the printer's widest amount field holds them (XXXXXXXXX.XX);
// accumulators of closed documents are never negative. 1e300, nan or a
// negative sum were not written by a printer.
bool Amounts(std::initializer_list<double> Values) {
    for (double v : Values)
        if (!(v >= 0 && v <= 999999999.99)) return false;
    return true;
}

bool GetTotals(std::istringstream& in, DayTotals& d) {
    in >> d.DfEmitted >> d.DfCancelled >> d.DnfEmitted >> d.DnfhEmitted >> d.NcCancelled >>
        d.Sales >> d.Vat >> d.Ii >> d.Percep >> d.VatNi >> d.NcCredits >> d.NcVat >> d.NcIi >>
        d.NcPercep >> d.NcVatNi;
    return !in.fail() &&
           Counters({d.DfEmitted, d.DfCancelled, d.DnfEmitted, d.DnfhEmitted, d.NcCancelled}) &&
           Amounts({d.Sales, d.Vat, d.Ii, d.Percep, d.VatNi, d.NcCredits, d.NcVat, d.NcIi,
                    d.NcPercep, d.NcVatNi});
}

}  // namespace

std::string Printer::SaveState() const {
    std::ostringstream o;
    const FiscalMemory& m = Mem;
    o << Magic << '\n';
    o << "model " << KeyText << '\n';
    o << "numbers " << m.LastBC << ' ' << m.LastA << ' ' << m.LastNcBC << ' ' << m.LastNcA << ' '
      << m.LastRemito << ' ' << m.LastDnfh << ' ' << m.ZNumber << ' ' << m.XNumber << '\n';
    o << "clock " << m.ClockOffset << '\n';
    o << "decommissioned " << (m.Decommissioned ? 1 : 0) << '\n';
    o << "day ";
    PutTotals(o, m.Day);
    o << '\n';
    for (const ZRecord& z : m.Closings) {
        o << "z " << z.Number << ' ' << Escape(z.Date) << ' ' << z.LastBC << ' ' << z.LastA << ' '
          << z.LastNcBC << ' ' << z.LastNcA << ' ' << z.LastRemito << ' ';
        PutTotals(o, z.Totals);
        o << '\n';
    }
    for (size_t i = 0; i < m.Config.size(); i++) o << "config " << i << ' ' << Escape(m.Config[i]) << '\n';
    for (int i = 1; i <= 20; i++) o << "header " << i << ' ' << Escape(m.Header[i]) << '\n';
    for (int i = 1; i <= 2; i++) o << "fantasy " << i << ' ' << Escape(m.Fantasy[i]) << '\n';
    for (int i = 1; i <= 2; i++) o << "remit " << i << ' ' << Escape(m.Remit[i]) << '\n';
    for (int i = 0; i < 8; i++) o << "init " << i << ' ' << Escape(m.Init[i]) << '\n';
    o << "iibb " << Escape(m.IngBrutos) << '\n';
    o << "end\n";
    return o.str();
}

// Reads into a copy and takes it only when the whole text is sound, so a
// damaged file leaves the printer as it was.
bool Printer::LoadState(const std::string& Text) {
    std::istringstream lines(Text);
    std::string line;
    if (!std::getline(lines, line) || line != Magic) return false;
    FiscalMemory m = Mem;
    m.Closings.clear();
    bool ended = false;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string name, text;
        in >> name;
        if (name == "end") {
            ended = true;
            break;
        }
        if (name == "model") {
            in >> text;
            if (text != KeyText) return false;  // another printer's memory
        } else if (name == "numbers") {
            in >> m.LastBC >> m.LastA >> m.LastNcBC >> m.LastNcA >> m.LastRemito >> m.LastDnfh >>
                m.ZNumber >> m.XNumber;
            if (!Counters({m.LastBC, m.LastA, m.LastNcBC, m.LastNcA, m.LastRemito, m.LastDnfh,
                           m.ZNumber, m.XNumber}))
                return false;
        } else if (name == "clock") {
            in >> m.ClockOffset;
            if (m.ClockOffset < -MaxClockOffset || m.ClockOffset > MaxClockOffset) return false;
        } else if (name == "decommissioned") {
            int d = -1;
            in >> d;
            if (d != 0 && d != 1) return false;
            m.Decommissioned = d != 0;
        } else if (name == "day") {
            if (!GetTotals(in, m.Day)) return false;
        } else if (name == "z") {
            ZRecord z;
            std::string date;
            in >> z.Number >> date >> z.LastBC >> z.LastA >> z.LastNcBC >> z.LastNcA >> z.LastRemito;
            if (in.fail() || !Unescape(date, z.Date) || !GetTotals(in, z.Totals) ||
                !Counters({z.Number, z.LastBC, z.LastA, z.LastNcBC, z.LastNcA, z.LastRemito}) ||
                m.Closings.size() >= 100000)
                return false;
            m.Closings.push_back(z);
        } else if (name == "config" || name == "header" || name == "fantasy" || name == "remit" ||
                   name == "init") {
            long i = -1;
            in >> i >> text;
            std::string value;
            if (in.fail() || !Unescape(text, value)) return false;
            std::string* slot = nullptr;
            if (name == "config" && i >= 0 && i < (long)m.Config.size()) slot = &m.Config[i];
            if (name == "header" && i >= 1 && i <= 20) slot = &m.Header[i];
            if (name == "fantasy" && i >= 1 && i <= 2) slot = &m.Fantasy[i];
            if (name == "remit" && i >= 1 && i <= 2) slot = &m.Remit[i];
            if (name == "init" && i >= 0 && i < 8) slot = &m.Init[i];
            if (slot == nullptr) return false;
            *slot = value;
        } else if (name == "iibb") {
            in >> text;
            if (in.fail() || !Unescape(text, m.IngBrutos)) return false;
        } else {
            return false;
        }
        if (in.fail()) return false;
    }
    if (!ended) return false;  // cut short
    Mem = m;
    return true;
}

}  // namespace korvasim
