// The reference document flow: fiscal and non-fiscal documents, closings,
// configuration and the VAT packets, kept in the simulated fiscal memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "catalogue/modelos.h"
#include "sim/simprinter.h"

namespace korvasim {

namespace {

const std::string& F(const Request& R, size_t i) {
    static const std::string empty;
    return i < R.Fields.size() ? R.Fields[i] : empty;
}

// The largest amount a field or an item may come to: twelve integer digits,
// beyond any ticket, and small enough that every total of a lifetime of
// documents stays finite and is written whole in answers and in the state.
const double MaxAmount = 1e12;

// A number field as a printer reads it: an optional sign, decimal digits and
// at most one decimal point, within MaxAmount. Blanks, exponents,
// hexadecimal, infinities and NaN are not numbers to a printer; false for
// them and for anything else that is not one ("Campo de datos invalido").
bool Amount(const std::string& s, double& v) {
    size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < s.size(); i++) {
        if (s[i] >= '0' && s[i] <= '9') digits = true;
        else if (s[i] == '.' && !point) point = true;
        else return false;
    }
    if (!digits) return false;
    v = std::strtod(s.c_str(), nullptr);
    return std::fabs(v) < MaxAmount;
}

std::string Num(long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%08ld", n);
    return b;
}

std::string Money(double v) {
    char b[512];  // room for any double: an amount is never cut
    if (std::fabs(v) < 0.005) v = 0;
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// Rounded to the cent; amounts too large to hold cents are left alone (a
// hundred times them could overflow).
double Cents(double v) { return std::fabs(v) < 1e15 ? std::round(v * 100.0) / 100.0 : v; }

bool ValidDate(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int m = std::atoi(s.substr(2, 2).c_str()), d = std::atoi(s.substr(4, 2).c_str());
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

bool ValidTime(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::atoi(s.substr(0, 2).c_str()) < 24 && std::atoi(s.substr(2, 2).c_str()) < 60 &&
           std::atoi(s.substr(4, 2).c_str()) < 60;
}

}  // namespace

struct FiscalOps {
    typedef void (*Op)(Printer& P, const Request& R, Answer& A);
    struct Row {
        unsigned char Opcode;
        int MinFields, MaxFields;
        Op Run;
    };
    static const Row Table[];

    static void Bad(Answer& A, int Bit) { A.Fiscal |= Bit; }
    static bool Need(Printer& P, Answer& A, Document::Kind K) {
        if (P.Cur.Open == K) return true;
        A.Fiscal |= FIS_BAD_STATE;
        return false;
    }
    static bool Idle(Printer& P, Answer& A) { return Need(P, A, Document::NONE); }
    // A decommissioned printer issues no more fiscal documents.
    static bool Blocked(Printer& P, Answer& A) {
        if (!P.Mem.Decommissioned) return false;
        A.Fiscal |= FIS_BAD_STATE;
        return true;
    }
    // Fiscal documents and the credit notes (opened as DNFH) take items.
    static bool Selling(Printer& P, Answer& A) {
        if (P.Cur.Open == Document::FISCAL || (P.Cur.Open == Document::DNFH && P.Cur.CreditNote))
            return true;
        A.Fiscal |= FIS_BAD_STATE;
        return false;
    }
    static bool Paid(const Printer& P) { return P.Cur.Aux == 0x06 || P.Cur.Aux == 0x07; }
    static void SetAux(Printer& P, int Fiscal, int Credit) {
        P.Cur.Aux = P.Cur.CreditNote ? Credit : Fiscal;
    }
    static void AddVat(Printer& P, double Rate, double Net, double Vat) {
        for (auto& l : P.Cur.Vat)
            if (std::fabs(l.Rate - Rate) < 0.001) {
                l.Net += Net;
                l.Vat += Vat;
                return;
            }
        P.Cur.Vat.push_back({Rate, Net, Vat});
    }
    // Adds Gross (VAT included when Total, else a net amount) at Rate.
    static void Sell(Printer& P, double Gross, double Rate, bool Total, double Sign) {
        double net, vat;
        if (Total) {
            net = Gross / (1.0 + Rate / 100.0);
            vat = Gross - net;
        } else {
            net = Gross;
            vat = Gross * Rate / 100.0;
        }
        net = Cents(net) * Sign;
        vat = Cents(vat) * Sign;
        AddVat(P, Rate, net, vat);
        P.Cur.Total = Cents(P.Cur.Total + net + vat);
    }
    static double VatSum(const Printer& P) {
        double s = 0;
        for (auto& l : P.Cur.Vat) s += l.Vat;
        return Cents(s);
    }
    static double NetSum(const Printer& P) {
        double s = 0;
        for (auto& l : P.Cur.Vat) s += l.Net;
        return Cents(s);
    }

    static bool HasDocType(const Printer& P, unsigned Code) {
        const ESTADO_DOCUMENTO* d = GetTblStatusDoc(P.Version());
        for (int i = 0; d && d[i].Valor != 0; i++)
            if (d[i].Valor == Code) return true;
        return false;
    }
    static void OpenDf(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A) || Blocked(P, A)) return;
        static const char Types[] = "ABCabDET";
        static const int Codes[] = {0x01, 0x02, 0x03, 0x07, 0x08, 0x04, 0x05, 0x02};
        char t = F(R, 0).size() == 1 ? F(R, 0)[0] : 0;
        const char* p = t ? std::strchr(Types, t) : nullptr;
        if (p == nullptr) return Bad(A, FIS_BAD_FIELD);
        bool keepCustomer = P.Cur.Customer, keepBar = P.Cur.BarCode;
        P.Cur = Document();
        P.Cur.Customer = keepCustomer;
        P.Cur.BarCode = keepBar;
        P.Cur.Open = Document::FISCAL;
        P.Cur.Type = t;
        P.Cur.DocCode = Codes[p - Types];
        if (t == 'T' && HasDocType(P, 0x0A)) P.Cur.DocCode = 0x0A;  // families with "Ticket"
        P.Cur.Aux = 0x03;
        bool a = t == 'A' || t == 'a' || t == 'D';
        A.Fields.push_back(Num((a ? P.Mem.LastA : P.Mem.LastBC) + 1));
    }
    static void FiscalText(Printer& P, const Request&, Answer& A) {
        if (!Selling(P, A) || Paid(P)) return Bad(A, FIS_BAD_STATE);
        SetAux(P, 0x04, 0x11);
    }
    static void Item(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        if (Paid(P)) return Bad(A, FIS_BAD_STATE);
        double qty, price, rate;
        if (!Amount(F(R, 1), qty) || !Amount(F(R, 2), price) || !Amount(F(R, 3), rate) ||
            rate < 0 || rate > 100 || (F(R, 4) != "M" && F(R, 4) != "m") ||
            std::fabs(qty * price) >= MaxAmount)
            return Bad(A, FIS_BAD_FIELD);
        bool positive = F(R, 4) == "M";
        Sell(P, qty * price, rate, F(R, 7) == "T" || F(R, 7).empty(), positive ? 1 : -1);
        if (positive) P.Cur.Items++;
        SetAux(P, 0x03, 0x0D);
        P.Cur.LastRate = rate;
    }
    static void Adjust(Printer& P, const Request& R, Answer& A, size_t AmountAt, size_t SignAt,
                       double Rate, int Aux, int CreditAux, bool NeedItems) {
        if (!Selling(P, A)) return;
        if (Paid(P) || (NeedItems && P.Cur.Items == 0)) return Bad(A, FIS_BAD_STATE);
        double amount;
        if (!Amount(F(R, AmountAt), amount) || amount < 0 ||
            (F(R, SignAt) != "M" && F(R, SignAt) != "m"))
            return Bad(A, FIS_BAD_FIELD);
        Sell(P, amount, Rate, true, F(R, SignAt) == "M" ? 1 : -1);
        SetAux(P, Aux, CreditAux);
    }
    static void LastItem(Printer& P, const Request& R, Answer& A) {
        Adjust(P, R, A, 1, 2, P.Cur.LastRate, 0x03, 0x0D, true);
    }
    static void ReturnRecharge(Printer& P, const Request& R, Answer& A) {
        double rate;
        if (!Amount(F(R, 2), rate)) {
            if (Selling(P, A)) Bad(A, FIS_BAD_FIELD);
            return;
        }
        Adjust(P, R, A, 1, 3, rate, 0x0B, 0x0E, false);
    }
    static void GeneralDiscount(Printer& P, const Request& R, Answer& A) {
        Adjust(P, R, A, 1, 2, P.Cur.Vat.empty() ? 21.0 : P.Cur.Vat[0].Rate, 0x0A, 0x0F, true);
    }
    static void Perceptions(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        if (Paid(P)) return Bad(A, FIS_BAD_STATE);
        double rate, amount;
        if (!Amount(F(R, 0), rate) || !Amount(F(R, 2), amount)) return Bad(A, FIS_BAD_FIELD);
        P.Cur.Percepts.push_back({rate, 0, Cents(amount)});
        P.Cur.Percep = Cents(P.Cur.Percep + amount);
        P.Cur.Total = Cents(P.Cur.Total + amount);
        SetAux(P, 0x08, 0x10);
    }
    static void NonRegTax(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        double amount;
        if (!Amount(F(R, 0), amount)) return Bad(A, FIS_BAD_FIELD);
        P.Cur.VatNi = Cents(P.Cur.VatNi + amount);
        P.Cur.Total = Cents(P.Cur.Total + amount);
    }
    static void Subtotal(Printer& P, const Request&, Answer& A) {
        if (!Selling(P, A)) return;
        A.Fields = {Num(P.Cur.Items), Money(P.Cur.Total), Money(VatSum(P)), Money(P.Cur.Paid),
                    Money(P.Cur.VatNi)};
    }
    static void Cancel(Printer& P) {
        if (P.Cur.Open == Document::FISCAL) P.Mem.Day.DfCancelled++;
        if (P.Cur.Open == Document::DNFH && P.Cur.CreditNote) P.Mem.Day.NcCancelled++;
        P.Cur = Document();
        P.Cur.LastCancelled = true;
    }
    static void Payment(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        const std::string& q = F(R, 2);
        if (q == "C") {
            Cancel(P);
            A.Fields.push_back(Money(0));
            return;
        }
        double amount;
        if (q != "T" || !Amount(F(R, 1), amount) || amount <= 0) return Bad(A, FIS_BAD_FIELD);
        if (P.Cur.Aux == 0x07) return Bad(A, FIS_BAD_STATE);  // already settled
        if (P.Cur.Items == 0 && P.Cur.Total <= 0) return Bad(A, FIS_BAD_STATE);
        P.Cur.Paid = Cents(P.Cur.Paid + amount);
        double rest = Cents(P.Cur.Total - P.Cur.Paid);
        P.Cur.Aux = rest > 0 ? 0x06 : 0x07;
        A.Fields.push_back(Money(std::fabs(rest)));
    }
    // The VAT packets of the document just closed; Base is '1' for fiscal
    // documents and '3' for credit notes.
    static void MakePackets(Printer& P, char Base) {
        P.Packets.clear();
        P.NextPacket = 0;
        char b[2] = {Base, 0};
        // The document's non-registered VAT rides on its first rate line, so
        // that the lines add up to the document's total as the bench checks.
        double vatNi = P.Cur.VatNi;
        for (auto& l : P.Cur.Vat) {
            P.Packets.push_back(
                {b, Money(l.Rate), Money(l.Vat), Money(0), Money(vatNi), Money(l.Net)});
            vatNi = 0;
        }
        b[0] = Base + 1;
        for (auto& l : P.Cur.Percepts)
            P.Packets.push_back({b, Money(l.Rate), Money(l.Vat), Money(0), Money(0), Money(0)});
        b[0] = Base == '1' ? '5' : '6';
        P.Packets.push_back({b, Money(P.Cur.Total), Money(VatSum(P)), Money(0),
                             Money(P.Cur.VatNi), Money(NetSum(P))});
    }
    static void CloseDf(Printer& P, const Request&, Answer& A) {
        if (!Need(P, A, Document::FISCAL)) return;
        bool a = P.Cur.Type == 'A' || P.Cur.Type == 'a' || P.Cur.Type == 'D';
        long n = a ? ++P.Mem.LastA : ++P.Mem.LastBC;
        DayTotals& d = P.Mem.Day;
        d.DfEmitted++;
        d.Sales = Cents(d.Sales + P.Cur.Total);
        d.Vat = Cents(d.Vat + VatSum(P));
        d.Percep = Cents(d.Percep + P.Cur.Percep);
        d.VatNi = Cents(d.VatNi + P.Cur.VatNi);
        MakePackets(P, '1');
        P.Cur = Document();
        A.Fields.push_back(Num(n));
        A.BusyMs = 150;
    }
    static void OpenDnf(Printer& P, const Request&, Answer& A) {
        if (!Idle(P, A)) return;
        P.Cur = Document();
        P.Cur.Open = Document::NONFISCAL;
        P.Cur.DocCode = 0x20;
        P.Cur.Aux = 0x05;
    }
    static void DnfText(Printer& P, const Request&, Answer& A) { Need(P, A, Document::NONFISCAL); }
    static void CloseDnf(Printer& P, const Request&, Answer& A) {
        if (!Need(P, A, Document::NONFISCAL)) return;
        P.Mem.Day.DnfEmitted++;
        P.Cur = Document();
        A.BusyMs = 100;
    }
    static void DailyClose(Printer& P, const Request& R, Answer& A) {
        const std::string& k = F(R, 0);
        if (k != "Z" && k != "X") return Bad(A, FIS_BAD_FIELD);
        if (!Idle(P, A)) return;
        FiscalMemory& m = P.Mem;
        DayTotals& d = m.Day;
        long number = k == "Z" ? ++m.ZNumber : ++m.XNumber;
        A.Fields = {Num(number), Num(d.DfCancelled), Num(d.DnfhEmitted), Num(d.DnfEmitted),
                    Num(d.DfEmitted), "0", Num(m.LastBC), Num(m.LastA), Money(d.Sales),
                    Money(d.Vat), Money(d.Ii), Money(d.Percep), Money(d.VatNi), Num(m.LastNcBC),
                    Num(m.LastNcA), Money(d.NcCredits), Money(d.NcVat), Money(d.NcIi),
                    Money(d.NcPercep), Money(d.NcVatNi), Num(m.LastRemito)};
        A.BusyMs = k == "Z" ? 600 : 300;
        if (k != "Z") return;
        ZRecord z;
        z.Number = number;
        z.Date = ClockDate(m.ClockOffset);
        z.LastBC = m.LastBC;
        z.LastA = m.LastA;
        z.LastNcBC = m.LastNcBC;
        z.LastNcA = m.LastNcA;
        z.LastRemito = m.LastRemito;
        z.Totals = d;
        m.Closings.push_back(z);
        d = DayTotals();
    }
    static void Report(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty() || F(R, 1).empty()) return Bad(A, FIS_BAD_FIELD);
        A.BusyMs = 300;
    }
    static void ReadZ(Printer& P, const Request& R, Answer& A) {
        const std::string& key = F(R, 0);
        bool byDate = F(R, 1) == "T";
        for (const ZRecord& z : P.Mem.Closings) {
            bool hit = byDate ? z.Date == key : z.Number == std::atol(key.c_str());
            if (!hit || key.empty()) continue;
            const DayTotals& d = z.Totals;
            A.Fields = {z.Date, Num(z.Number), Num(z.LastBC), Num(z.LastA), Money(d.Sales),
                        Money(d.Vat), Money(d.Ii), Money(d.Percep), Money(d.VatNi),
                        Num(z.LastNcBC), Num(z.LastNcA), Money(d.NcCredits), Money(d.NcVat),
                        Money(d.NcIi), Money(d.NcPercep), Money(d.NcVatNi), Num(z.LastRemito)};
            return;
        }
        Bad(A, FIS_BAD_FIELD);
    }
    static void Capacity(Printer& P, const Request&, Answer& A) {
        A.Fields = {"2000", std::to_string(P.Mem.Closings.size())};
    }
    static void OpenDnfh(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A) || Blocked(P, A)) return;
        static const char Types[] = "RSrstuxU";
        static const int Codes[] = {0x40, 0x41, 0x43, 0x45, 0x46, 0x48, 0x44, 0x47};
        static const int Aux[] = {0x0D, 0x0D, 0x14, 0x14, 0x15, 0x13, 0x0D, 0x15};
        char t = F(R, 0).size() == 1 ? F(R, 0)[0] : 0;
        const char* p = t ? std::strchr(Types, t) : nullptr;
        if (p == nullptr) return Bad(A, FIS_BAD_FIELD);
        bool keepCustomer = P.Cur.Customer;
        P.Cur = Document();
        P.Cur.Customer = keepCustomer;
        P.Cur.Open = Document::DNFH;
        P.Cur.Type = t;
        P.Cur.DocCode = Codes[p - Types];
        P.Cur.Aux = Aux[p - Types];
        P.Cur.CreditNote = t == 'R' || t == 'S' || t == 'x';
        P.Cur.Remito = t == 'r' || t == 's';
        A.Fields.push_back(Num(DnfhCounter(P, t) + 1));
    }
    static long& DnfhCounter(Printer& P, char t) {
        if (t == 'R') return P.Mem.LastNcA;
        if (t == 'S') return P.Mem.LastNcBC;
        if (t == 'r') return P.Mem.LastRemito;
        return P.Mem.LastDnfh;
    }
    static void DnfhItem(Printer& P, const Request&, Answer& A, int Aux) {
        if (P.Cur.Open != Document::DNFH || P.Cur.Aux != Aux) return Bad(A, FIS_BAD_STATE);
        P.Cur.Items++;
    }
    static void ItemRemito(Printer& P, const Request& R, Answer& A) { DnfhItem(P, R, A, 0x14); }
    static void ItemSummary(Printer& P, const Request& R, Answer& A) { DnfhItem(P, R, A, 0x15); }
    static void ItemQuote(Printer& P, const Request& R, Answer& A) { DnfhItem(P, R, A, 0x13); }
    static void DnfhText(Printer& P, const Request&, Answer& A) { Need(P, A, Document::DNFH); }
    static void CloseDnfh(Printer& P, const Request&, Answer& A) {
        if (!Need(P, A, Document::DNFH)) return;
        long n = ++DnfhCounter(P, P.Cur.Type);
        DayTotals& d = P.Mem.Day;
        d.DnfhEmitted++;
        if (P.Cur.CreditNote && P.Cur.Type != 'x') {
            d.NcCredits = Cents(d.NcCredits + P.Cur.Total);
            d.NcVat = Cents(d.NcVat + VatSum(P));
            d.NcPercep = Cents(d.NcPercep + P.Cur.Percep);
            d.NcVatNi = Cents(d.NcVatNi + P.Cur.VatNi);
            MakePackets(P, '3');
        }
        P.Cur = Document();
        A.Fields.push_back(Num(n));
        A.BusyMs = 150;
    }
    static void Accept(Printer&, const Request&, Answer&) {}
    static void AcceptIdle(Printer& P, const Request&, Answer& A) { Idle(P, A); }
    static void Customer(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Cur.Customer = true;
    }
    static bool Line(const Request& R, int Max, int& N) {
        const std::string& s = F(R, 0);
        if (s.empty() || s.size() > 2) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        N = std::atoi(s.c_str());
        return N >= 1 && N <= Max;
    }
    static void SetText(Printer& P, const Request& R, Answer& A, std::string* Lines, int Max) {
        int n;
        if (!Idle(P, A)) return;
        if (!Line(R, Max, n)) return Bad(A, FIS_BAD_FIELD);
        Lines[n] = F(R, 1);
    }
    static void GetText(const Request& R, Answer& A, const std::string* Lines, int Max) {
        int n;
        if (!Line(R, Max, n)) return Bad(A, FIS_BAD_FIELD);
        A.Fields.push_back(Lines[n]);
    }
    static void SetFantasy(Printer& P, const Request& R, Answer& A) { SetText(P, R, A, P.Mem.Fantasy, 2); }
    static void SetHeader(Printer& P, const Request& R, Answer& A) { SetText(P, R, A, P.Mem.Header, 20); }
    static void SetRemit(Printer& P, const Request& R, Answer& A) { SetText(P, R, A, P.Mem.Remit, 2); }
    static void GetFantasy(Printer& P, const Request& R, Answer& A) { GetText(R, A, P.Mem.Fantasy, 2); }
    static void GetHeader(Printer& P, const Request& R, Answer& A) { GetText(R, A, P.Mem.Header, 20); }
    static void GetRemit(Printer& P, const Request& R, Answer& A) { GetText(R, A, P.Mem.Remit, 2); }
    static void BarCode(Printer& P, const Request& R, Answer& A) {
        if (F(R, 1).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Cur.BarCode = true;
    }
    static void SetConfig(Printer& P, const Request& R, size_t From, size_t Count) {
        for (size_t i = 0; i < Count && From + i < R.Fields.size(); i++)
            if (!R.Fields[From + i].empty()) P.Mem.Config[i] = R.Fields[From + i];
    }
    static void ConfigBlock(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        SetConfig(P, R, 0, 7);
    }
    static void ConfigFull(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        SetConfig(P, R, 2, 11);
    }
    static void GetConfig(Printer& P, const Request&, Answer& A) {
        A.Fields.assign(P.Mem.Config.begin(), P.Mem.Config.begin() + 7);
    }
    static void GetConfigFull(Printer& P, const Request&, Answer& A) { A.Fields = P.Mem.Config; }
    static void SetDateTime(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        const std::string &d = F(R, 0), &t = F(R, 1);
        if (!ValidDate(d) || !ValidTime(t)) return Bad(A, FIS_BAD_FIELD);
        std::tm want{};
        want.tm_year = 100 + std::atoi(d.substr(0, 2).c_str());
        want.tm_mon = std::atoi(d.substr(2, 2).c_str()) - 1;
        want.tm_mday = std::atoi(d.substr(4, 2).c_str());
        want.tm_hour = std::atoi(t.substr(0, 2).c_str());
        want.tm_min = std::atoi(t.substr(2, 2).c_str());
        want.tm_sec = std::atoi(t.substr(4, 2).c_str());
        want.tm_isdst = -1;
        std::time_t w = std::mktime(&want);
        if (w == (std::time_t)-1) return Bad(A, FIS_BAD_FIELD);
        P.Mem.ClockOffset = (long)(w - std::time(nullptr));
    }
    static void GetDateTime(Printer& P, const Request&, Answer& A) {
        A.Fields = {ClockDate(P.Mem.ClockOffset), ClockTime(P.Mem.ClockOffset)};
    }
    static void IvaResp(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        const std::string& r = F(R, 0);
        if (r.size() != 1 || std::strchr("INEMA", r[0]) == nullptr) return Bad(A, FIS_BAD_FIELD);
        P.Mem.Init[7] = r;
    }
    static void WorkingMemory(Printer& P, const Request&, Answer& A) {
        const FiscalMemory& m = P.Mem;
        const DayTotals& d = m.Day;
        A.Fields = {Num(d.DfCancelled), Num(d.DnfEmitted), Num(d.DfEmitted), Num(m.LastBC),
                    Num(m.LastA), Money(d.Sales), Money(d.Vat), Money(d.Ii), Money(d.Percep),
                    Money(d.VatNi), Num(m.LastNcBC), Num(m.LastNcA), Money(d.NcCredits),
                    Money(d.NcVat), Money(d.NcIi), Money(d.NcPercep), Money(d.NcVatNi),
                    Num(m.LastRemito), Num(d.NcCancelled)};
    }
    static void VatFirst(Printer& P, const Request& R, Answer& A) {
        P.NextPacket = 0;
        VatNext(P, R, A);
    }
    static void VatNext(Printer& P, const Request&, Answer& A) {
        if (P.NextPacket < P.Packets.size()) {
            A.Fields = P.Packets[P.NextPacket++];
            return;
        }
        A.Fields = {"0", Money(0), Money(0), Money(0), Money(0), Money(0)};
    }
    static void GeneralCancel(Printer& P, const Request&, Answer&) {
        if (P.Cur.Open != Document::NONE) Cancel(P);
    }
    static void Copy(Printer& P, const Request&, Answer& A) {
        if (!Idle(P, A)) return;
        if (P.Mem.LastA + P.Mem.LastBC == 0) return Bad(A, FIS_BAD_STATE);
        A.Fields.push_back("1");
        A.BusyMs = 150;
    }
    static void InitMemory(Printer&, const Request&, Answer& A) {
        // The fiscal memory is written once, at the factory.
        Bad(A, FIS_BAD_STATE);
    }
    static void GetInit(Printer& P, const Request&, Answer& A) {
        A.Fields.assign(P.Mem.Init, P.Mem.Init + 8);
    }
    static void IngBrutos(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Mem.IngBrutos = F(R, 0);
        P.Mem.Init[6] = F(R, 0);
    }
    static void Decommission(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (P.Modelo->BajaPideNroSerie && F(R, 0) != P.Mem.Init[2]) return Bad(A, FIS_BAD_FIELD);
        P.Mem.Decommissioned = true;
        A.BusyMs = 300;
    }
    static void Speed(Printer&, const Request& R, Answer& A) {
        long baud = std::atol(F(R, 0).c_str());
        if (!KnownSpeed(baud)) return Bad(A, FIS_BAD_FIELD);
        A.NewBaud = baud;
    }
};

// Commands of the bench's own maintenance: known whatever the family table.
bool Maintenance(int Version, unsigned char Op) { return Op == SpeedOpcode(Version) || Op == 0xB1; }

const FiscalOps::Row FiscalOps::Table[] = {
    {0x40, 1, 4, OpenDf},        {0x41, 1, 4, FiscalText},    {0x42, 5, 10, Item},
    {0x55, 3, 6, LastItem},      {0x6D, 4, 9, ReturnRecharge}, {0x54, 3, 6, GeneralDiscount},
    {0x60, 3, 4, Perceptions},   {0x61, 1, 2, NonRegTax},      {0x43, 0, 4, Subtotal},
    {0x44, 3, 6, Payment},       {0x45, 0, 2, CloseDf},        {0x48, 0, 2, OpenDnf},
    {0x49, 1, 3, DnfText},       {0x4A, 0, 2, CloseDnf},       {0x39, 1, 2, DailyClose},
    {0x3A, 2, 4, Report},        {0x3B, 2, 4, Report},         {0x3C, 1, 3, ReadZ},
    {0x37, 0, 1, Capacity},      {0x80, 1, 4, OpenDnfh},       {0x82, 1, 4, ItemRemito},
    {0x83, 1, 7, ItemSummary},   {0x84, 1, 3, ItemQuote},      {0x85, 0, 5, DnfhText},
    {0x81, 0, 2, CloseDnfh},     {0x90, 1, 3, AcceptIdle},     {0x91, 0, 2, AcceptIdle},
    {0x62, 1, 6, Customer},      {0x5F, 2, 3, SetFantasy},     {0x5D, 2, 3, SetHeader},
    {0x93, 2, 3, SetRemit},      {0x5A, 2, 5, BarCode},        {0x65, 7, 8, ConfigBlock},
    {0x95, 13, 20, ConfigFull},  {0x64, 1, 4, AcceptIdle},     {0x92, 1, 2, GetFantasy},
    {0x5E, 1, 2, GetHeader},     {0x94, 1, 2, GetRemit},       {0x66, 0, 1, GetConfig},
    {0x96, 0, 1, GetConfigFull}, {0x58, 2, 3, SetDateTime},    {0x59, 0, 1, GetDateTime},
    {0x63, 1, 2, IvaResp},       {0x97, 1, 2, AcceptIdle},     {0x67, 0, 1, WorkingMemory},
    {0x70, 0, 1, VatFirst},      {0x71, 0, 1, VatNext},        {0x98, 0, 1, GeneralCancel},
    {0x99, 0, 2, Copy},          {0xB0, 1, 14, InitMemory},    {0x73, 0, 1, GetInit},
    {0x6E, 1, 2, IngBrutos},     {0xA0, 1, 1, Speed},
    {0xA6, 1, 1, Speed},         {0xB1, 0, 1, Decommission},   {0, 0, 0, nullptr}};

Answer Printer::Fiscal(const Request& Req, const COMMANDSET* Row) {
    Answer A;
    const FiscalOps::Row* op = nullptr;
    for (int i = 0; FiscalOps::Table[i].Run != nullptr; i++)
        if (FiscalOps::Table[i].Opcode == Req.Opcode) {
            op = &FiscalOps::Table[i];
            break;
        }
    if (op && op->Run == FiscalOps::Speed && Req.Opcode != SpeedOpcode(Version()))
        op = nullptr;
    const COMMANDSET* set = Modelo->CommandSet;
    bool noTable = set == nullptr || set[0].Opcion == nullptr;
    if (op == nullptr) {
        // Commands without fiscal effect: the family table alone decides.
        BaseWords(A);
        if (Row == nullptr && !noTable) A.Fiscal |= FIS_UNKNOWN_CMD;
        else FitAnswer(A, Row);
        return A;
    }
    if (Row == nullptr && !noTable && !Maintenance(Version(), Req.Opcode)) {
        BaseWords(A);
        A.Fiscal |= FIS_UNKNOWN_CMD;
        return A;
    }
    Request Eff = Req;
    // A family whose opening prompts nothing (no form, no tail) opens a ticket.
    if (Eff.Opcode == 0x40 && Eff.Fields.empty() && Row && Row->Form == nullptr)
        Eff.Fields.push_back("T");
    int n = (int)Eff.Fields.size();
    if (n < op->MinFields || n > op->MaxFields) {
        BaseWords(A);
        A.Fiscal |= FIS_BAD_FIELD;
        return A;
    }
    op->Run(*this, Eff, A);
    unsigned short errors = A.Fiscal;
    BaseWords(A);  // status words after the command
    A.Fiscal |= errors;
    if (errors & (FIS_BAD_FIELD | FIS_BAD_STATE)) {
        A.Fields.clear();
        A.BusyMs = 0;
        return A;
    }
    FitAnswer(A, Row);
    return A;
}

}  // namespace korvasim
