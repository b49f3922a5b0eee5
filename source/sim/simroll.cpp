// The paper roll: documents kept in order (the newest ones in memory, all of
// them on the paper file) and each one laid out as a receipt.
#include "sim/simroll.h"

#include <cmath>
#include <cstdio>

#include "platform/cp850.h"
#include "platform/files.h"

namespace korvasim {

namespace {

const char* const StateNames[] = {"abierto", "cerrado", "anulado"};
const char* const KindNames[] = {"texto", "item", "ajuste", "percepcion", "impuesto", "pago"};

// Characters of a UTF-8 text (continuation bytes do not count).
size_t Columns(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n++;
    return n;
}

// The first Max characters of s.
std::string Cut(const std::string& s, size_t Max) {
    size_t n = 0, i = 0;
    for (; i < s.size(); i++) {
        if (((unsigned char)s[i] & 0xC0) != 0x80) {
            if (n == Max) break;
            n++;
        }
    }
    return s.substr(0, i);
}

std::string Spaces(size_t n) { return std::string(n, ' '); }

// Left text and right text on one line; the left one gives way.
std::string Both(const std::string& Left, const std::string& Right, size_t W) {
    size_t r = Columns(Right);
    if (r >= W) return Cut(Right, W) + "\n";
    std::string l = Cut(Left, W - r - (Left.empty() ? 0 : 1));
    return l + Spaces(W - r - Columns(l)) + Right + "\n";
}

// A description, its rate and its amount on one line: the description gives
// way, never the rate.
std::string Described(const std::string& Text, const std::string& Rate, const std::string& Amount,
                      size_t W) {
    size_t fixed = Columns(Rate) + 1 + Columns(Amount) + 1;
    if (fixed >= W) return Both(Text + " " + Rate, Amount, W);
    return Both(Cut(Text, W - fixed) + " " + Rate, Amount, W);
}

std::string Center(const std::string& s, size_t W) {
    std::string t = Cut(s, W);
    return Spaces((W - Columns(t)) / 2) + t + "\n";
}

// A text as the printer prints it: on as many lines as it takes.
std::string Wrapped(const std::string& s, size_t W) {
    if (s.empty()) return "\n";
    std::string out, rest = s;
    while (!rest.empty()) {
        std::string line = Cut(rest, W);
        out += line + "\n";
        rest = rest.substr(line.size());
    }
    return out;
}

std::string Money(double v) {
    char b[48];
    if (std::fabs(v) < 0.005) v = 0;
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// A quantity without the zeros a printer leaves out.
std::string Quantity(double v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string s = b;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Rate(double v) { return "(" + Money(v) + ")"; }

std::string DateText(const std::string& d) {
    if (d.size() != 6) return d;
    return d.substr(4, 2) + "/" + d.substr(2, 2) + "/" + d.substr(0, 2);
}

std::string TimeText(const std::string& t) {
    if (t.size() != 6) return t;
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

std::string Number(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "%08ld", n);
    return b;
}

std::string DrawLine(const DocLine& L, size_t W) {
    switch (L.What) {
    case DocLine::TEXT:
        return Wrapped(L.Text, W);
    case DocLine::ITEM: {
        std::string out;
        if (std::fabs(L.Quantity - 1.0) > 0.00005)
            out += Quantity(L.Quantity) + " x " + Money(L.Price) + "\n";
        return out + Described(L.Text, Rate(L.Rate), Money(L.Amount), W);
    }
    case DocLine::ADJUSTMENT:
        return Described(L.Text, Rate(L.Rate), Money(L.Amount), W);
    case DocLine::PERCEPTION:
        return Described(L.Text, Money(L.Rate) + "%", Money(L.Amount), W);
    case DocLine::NONREG_TAX:
        return Both("IVA no inscripto", Money(L.Amount), W);
    case DocLine::PAYMENT:
        return Both(L.Text.empty() ? "Pago" : L.Text, Money(L.Amount), W);
    }
    return "";
}

// Total and payments of a document that sold; the documents of letter A
// discriminate the VAT, the others show prices with it.
std::string DrawTotals(const DocRecord& R, size_t W) {
    std::string out;
    if (R.Letter == "A") {
        double net = 0;
        for (const DocVat& v : R.Vat) net += v.Net;
        out += Both("SUBTOTAL", Money(net), W);
        for (const DocVat& v : R.Vat) out += Both("IVA " + Money(v.Rate) + "%", Money(v.Vat), W);
    }
    out += Both("TOTAL", Money(R.Total), W);
    for (const DocLine& L : R.Lines)
        if (L.What == DocLine::PAYMENT) out += DrawLine(L, W);
    if (R.Change > 0.004) out += Both("SU VUELTO", Money(R.Change), W);
    return out;
}

bool Sells(const DocRecord& R) {
    for (const DocLine& L : R.Lines)
        if (L.What == DocLine::ITEM || L.What == DocLine::ADJUSTMENT) return true;
    return !R.Vat.empty();
}

}  // namespace

std::string PrintedText(const std::string& Cp850) {
    std::string out;
    size_t i = 0;
    if (!Cp850.empty()) {
        unsigned char first = (unsigned char)Cp850[0];
        if (first == 0x7F) return out;
        if ((first & 0xF1) == 0xF0 && first != 0xF0) i = 1;
    }
    for (; i < Cp850.size(); i++) {
        unsigned char c = (unsigned char)Cp850[i];
        if (c < 0x20 || c == 0x7F) continue;
        unsigned u = platform::Cp850ToUnicode(c);
        if (u < 0x80) {
            out += (char)u;
        } else if (u < 0x800) {
            out += (char)(0xC0 | (u >> 6));
            out += (char)(0x80 | (u & 0x3F));
        } else {
            out += (char)(0xE0 | (u >> 12));
            out += (char)(0x80 | ((u >> 6) & 0x3F));
            out += (char)(0x80 | (u & 0x3F));
        }
    }
    return out;
}

const char* DocStateName(DocState S) {
    return S >= DOC_OPEN && S <= DOC_CANCELLED ? StateNames[S] : "";
}

const char* DocLineKindName(DocLine::Kind K) {
    return K >= DocLine::TEXT && K <= DocLine::PAYMENT ? KindNames[K] : "";
}

std::string DrawDocument(const DocRecord& R, int Width) {
    size_t W = Width >= 16 ? (size_t)Width : 16;
    std::string rule(W, '-');
    rule += "\n";
    std::string out;
    for (const std::string& h : R.Header) out += Center(h, W);
    out += Both("Fecha " + DateText(R.Date), "Hora " + TimeText(R.Time), W);
    std::string number = R.Number > 0 ? "Nro. " + Number(R.Number) : "";
    if (Columns(R.Title) + 1 + Columns(number) <= W) out += Both(R.Title, number, W);
    else out += Center(R.Title, W) + Both("", number, W);
    if (!R.Customer.empty()) {
        out += rule;
        for (const std::string& c : R.Customer) out += Wrapped(c, W);
    }
    out += rule;
    bool sells = Sells(R);
    for (const DocLine& L : R.Lines)
        if (!(sells && L.What == DocLine::PAYMENT)) out += DrawLine(L, W);
    for (const auto& f : R.Figures) out += Both(f.first, f.second, W);
    if (R.State == DOC_OPEN) {
        // Only what the printer has printed so far: its totals once the
        // first payment came, never the closing lines it has not reached.
        bool paying = false;
        for (const DocLine& L : R.Lines) paying = paying || L.What == DocLine::PAYMENT;
        if (sells && paying) out += rule + DrawTotals(R, W);
        return out;
    }
    if (sells) {
        out += rule;
        out += DrawTotals(R, W);
    }
    if (R.State == DOC_CANCELLED) out += Center("*** ANULADO ***", W);
    if (!R.Trailer.empty()) out += rule;
    for (const std::string& t : R.Trailer) out += Center(t, W);
    if (R.Fiscal) out += Center("CF  Reg. " + R.Serial, W);
    else if (R.Type == "no-fiscal") out += Center("DOCUMENTO NO FISCAL", W);
    else out += Center("NO VALIDO COMO FACTURA", W);
    out += std::string(W, '=') + "\n";
    return out;
}

void Roll::SetKeep(size_t Max) {
    KeepMax = Max ? Max : 1;
    Trim();
}

bool Roll::SetPaperFile(const std::string& Path) {
    Paper.reset();
    if (Path.empty()) return true;
    // Text mode: the paper's lines end as the platform's text files do
    // (CR LF on Windows).
    Paper.reset(platform::OpenFile(Path.c_str(), "a"));
    return Paper != nullptr;
}

DocRecord& Roll::Start(DocRecord R) {
    if (Printing) Finish(DOC_CANCELLED);
    R.Id = ++LastId;
    R.State = DOC_OPEN;
    Docs.push_back(std::move(R));
    Printing = true;
    Trim();
    return Docs.back();
}

DocRecord* Roll::Current() { return Printing && !Docs.empty() ? &Docs.back() : nullptr; }

void Roll::Finish(DocState S) {
    DocRecord* d = Current();
    if (d == nullptr) return;
    d->State = S == DOC_OPEN ? DOC_CLOSED : S;
    Printing = false;
    if (Paper) {
        std::string text = DrawDocument(*d, Columns_) + "\n";
        std::fwrite(text.data(), 1, text.size(), Paper.get());
        std::fflush(Paper.get());
    }
}

long Roll::Oldest() const { return Docs.empty() ? 0 : Docs.front().Id; }

std::vector<DocRecord> Roll::Since(long After) const {
    std::vector<DocRecord> out;
    for (const DocRecord& d : Docs)
        if (d.Id > After) out.push_back(d);
    return out;
}

const DocRecord* Roll::Find(long Id) const {
    for (const DocRecord& d : Docs)
        if (d.Id == Id) return &d;
    return nullptr;
}

std::string Roll::Text(long After) const {
    std::string out;
    for (const DocRecord& d : Docs)
        if (d.Id > After) out += DrawDocument(d, Columns_) + "\n";
    return out;
}

void Roll::Clear() {
    if (Printing) Finish(DOC_CANCELLED);
    Docs.clear();
}

// The document being printed is never dropped, however small the window.
void Roll::Trim() {
    while (Docs.size() > KeepMax && !(Printing && Docs.size() == 1)) Docs.pop_front();
}

}  // namespace korvasim
