// The reference document flow: fiscal and non-fiscal documents, closings,
// configuration and the VAT packets, kept in the simulated fiscal memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "catalogue/modelos.h"
#include "sim/simprinter.h"
#include "simfields.h"

namespace korvasim {

namespace {

// Field i of the request, or a shared empty string when the request has fewer fields. Handlers can
// read optional trailing fields without a bounds check, and an absent field compares equal to "".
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
    // A single leading sign is skipped. A lone "+" or "-" then has no digits and is refused below.
    size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    // Only digits and one decimal point get through. "12.5" passes, "1.2.3" fails at the second
    // point, and " 5" fails at the blank.
    for (; i < s.size(); i++) {
        if (s[i] >= '0' && s[i] <= '9') digits = true;
        else if (s[i] == '.' && !point) point = true;
        else return false;
    }
    // "" and "." carry no digit and are refused; "5." and ".5" pass.
    if (!digits) return false;
    // strtod reads text already checked to be sign, digits and point, so it takes the whole
    // string: "-0.50" gives -0.5. "1000000000000" parses but fails the MaxAmount test.
    v = std::strtod(s.c_str(), nullptr);
    return std::fabs(v) < MaxAmount;
}

// Zero-padded to eight characters: 42 gives "00000042" and -5 gives "-0000005". A longer number is
// printed whole; 24 bytes hold any long.
std::string Num(long n) {
    char b[24];
    std::snprintf(b, sizeof b, "%08ld", n);
    return b;
}

// Values under half a cent become zero first, so -0.001 prints as "0.00" and not "-0.00".
std::string Money(double v) {
    char b[512];  // room for any double: an amount is never cut
    if (std::fabs(v) < 0.005) v = 0;
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// Rounded to the cent; amounts too large to hold cents are left alone (a
// hundred times them could overflow).
double Cents(double v) { return std::fabs(v) < 1e15 ? std::round(v * 100.0) / 100.0 : v; }

// Six digits read as YYMMDD. Only the month range 1–12 and the day range 1–31 are checked here, so
// "240231" passes this test and reaches mktime in SetDateTime.
bool ValidDate(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    int m = std::atoi(s.substr(2, 2).c_str()), d = std::atoi(s.substr(4, 2).c_str());
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

// Six digits read as HHMMSS, with hours below 24 and minutes and seconds below 60.
bool ValidTime(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return std::atoi(s.substr(0, 2).c_str()) < 24 && std::atoi(s.substr(2, 2).c_str()) < 60 &&
           std::atoi(s.substr(4, 2).c_str()) < 60;
}

}  // namespace

// Every handler is a static member, so handlers can call one another and the table can point at
// them. Printer::Fiscal finds the row for the opcode and calls Run. A handler reports failure only
// by setting bits in A.Fiscal; Fiscal then clears the answer fields when it sees FIS_BAD_FIELD or
// FIS_BAD_STATE.
struct FiscalOps {
    typedef void (*Op)(Printer& P, const Request& R, Answer& A);
    // MinFields and MaxFields bound the request's field count, and Printer::Fiscal checks them
    // before Run is called. A handler may still read past MinFields: F then yields "" for a field
    // that was not sent.
    struct Row {
        unsigned char Opcode;
        int MinFields, MaxFields;
        Op Run;
    };
    static const Row Table[];

    // Returns void so that handlers can write "return Bad(A, ...)" to set the bit and leave in one
    // statement.
    static void Bad(Answer& A, int Bit) { A.Fiscal |= Bit; }

    // ---- the paper: each document's record, filled as it is printed ----
    static const char* Responsibility(const std::string& Code) {
        // One-letter responsibility codes mapped to their printed names. The {nullptr, nullptr}
        // row ends the scan.
        static const char* const Names[][2] = {
            {"I", "IVA Responsable Inscripto"}, {"N", "IVA Responsable no Inscripto"},
            {"E", "IVA Exento"}, {"M", "Responsable Monotributo"}, {"A", "No Responsable"},
            {"C", "Consumidor Final"}, {"B", "Bienes de Uso"}, {"T", "No Categorizado"},
            {nullptr, nullptr}};
        for (int i = 0; Names[i][0] != nullptr; i++)
            if (Code == Names[i][0]) return Names[i][1];
        // An unknown code gives "". StartRecord still adds that as an empty header line; Customer
        // tests for it and skips it.
        return "";
    }
    // A new document on the roll, headed with what the memory holds now.
    static void StartRecord(Printer& P, const char* Type, const std::string& Letter,
                            const std::string& Title, long Number, bool Fiscal) {
        const FiscalMemory& m = P.Mem;
        DocRecord r;
        r.Type = Type;
        r.Letter = Letter;
        r.Title = Title;
        r.Number = Number;
        r.Fiscal = Fiscal;
        // Date and time come from the printer clock shifted by the ClockOffset that SetDateTime
        // stores.
        r.Date = ClockDate(m.ClockOffset);
        r.Time = ClockTime(m.ClockOffset);
        for (int i = 1; i <= 2; i++)
            if (!PrintedText(m.Fantasy[i]).empty()) r.Header.push_back(PrintedText(m.Fantasy[i]));
        r.Header.push_back(PrintedText(m.Init[1]));
        r.Header.push_back("C.U.I.T. Nro.: " + PrintedText(m.Init[0]));
        r.Header.push_back("Ing. Brutos: " + PrintedText(m.IngBrutos));
        r.Header.push_back(Responsibility(m.Init[7]));
        r.Header.push_back("P.V. Nro.: " + PrintedText(m.Init[4]));
        for (int i = 1; i <= 10; i++)
            if (!PrintedText(m.Header[i]).empty()) r.Header.push_back(PrintedText(m.Header[i]));
        for (int i = 11; i <= 20; i++)
            if (!PrintedText(m.Header[i]).empty()) r.Trailer.push_back(PrintedText(m.Header[i]));
        // Customer lines exist only after a Customer command. OpenDf and OpenDnfh copy them into
        // the new Document before this runs.
        if (P.Cur.Customer) r.Customer = P.Cur.CustomerLines;
        r.Serial = PrintedText(m.Init[2]);
        // The record is moved into the roll; r is not used afterwards.
        P.PaperRoll.Start(std::move(r));
    }
    static void PrintLine(Printer& P, DocLine::Kind K, const std::string& Text, double Amount,
                          double Rate = 0, double Quantity = 0, double Price = 0) {
        // With no document open on the roll the line is dropped without an error bit.
        DocRecord* d = P.PaperRoll.Current();
        if (d == nullptr) return;
        DocLine l;
        l.What = K;
        l.Text = PrintedText(Text);
        l.Amount = Amount;
        l.Rate = Rate;
        l.Quantity = Quantity;
        l.Price = Price;
        d->Lines.push_back(l);
    }
    // The document's totals so far, so a reader of an open document sees
    // its subtotal.
    static void Totals(Printer& P) {
        // The VAT breakdown is cleared and copied again, so calling this after each item never
        // duplicates lines. Change appears only when more was paid than the total: paid 100.00
        // against 87.35 gives 12.65.
        DocRecord* d = P.PaperRoll.Current();
        if (d == nullptr) return;
        d->Vat.clear();
        for (const VatLine& l : P.Cur.Vat) d->Vat.push_back({l.Rate, l.Net, l.Vat});
        d->Total = P.Cur.Total;
        d->VatTotal = VatSum(P);
        d->Paid = P.Cur.Paid;
        d->Change = P.Cur.Paid > P.Cur.Total ? Cents(P.Cur.Paid - P.Cur.Total) : 0;
    }
    // The document's totals as the printer closes it.
    static void FinishRecord(Printer& P, DocState S) {
        // The totals are written before Finish, so the closed record carries the final figures.
        Totals(P);
        P.PaperRoll.Finish(S);
    }
    // A report printed whole at once (closings, audit).
    static void PrintReport(Printer& P, const char* Type, const std::string& Title, long Number,
                            std::vector<std::pair<std::string, std::string>> Figures) {
        // The record is opened and closed in one step. Current() is used right after Start, so
        // this relies on Start leaving the new record current.
        StartRecord(P, Type, "", Title, Number, true);
        P.PaperRoll.Current()->Figures = std::move(Figures);
        P.PaperRoll.Finish(DOC_CLOSED);
    }
    // True only when the open document is exactly of kind K; otherwise FIS_BAD_STATE is set. Idle
    // is the same test with NONE.
    static bool Need(Printer& P, Answer& A, Document::Kind K) {
        if (P.Cur.Open == K) return true;
        A.Fiscal |= FIS_BAD_STATE;
        return false;
    }
    static bool Idle(Printer& P, Answer& A) { return Need(P, A, Document::NONE); }
    // A decommissioned printer issues no more fiscal documents, nor one
    // whose fiscal memory is full or whose clock lost its time.
    static bool Blocked(Printer& P, Answer& A) {
        // Any fault that FaultTable marks StopsFiscal and that the printer currently has blocks
        // fiscal documents, as does a decommissioned memory.
        bool fault = false;
        for (int i = 0; FaultTable[i].Name != nullptr; i++)
            if (FaultTable[i].StopsFiscal && P.HasFault(FaultTable[i].Id)) fault = true;
        if (!P.Mem.Decommissioned && !fault) return false;
        A.Fiscal |= FIS_BAD_STATE;
        return true;
    }
    // Fiscal documents and the credit notes (opened as DNFH) take items.
    static bool Selling(Printer& P, Answer& A) {
        // A credit note is a DNFH opened with CreditNote set (types R, S and x in OpenDnfh), so it
        // takes items like a fiscal document.
        if (P.Cur.Open == Document::FISCAL || (P.Cur.Open == Document::DNFH && P.Cur.CreditNote))
            return true;
        A.Fiscal |= FIS_BAD_STATE;
        return false;
    }
    // 0x06 and 0x07 are the two values Payment sets, so once any payment is taken, further items,
    // texts and adjustments are refused.
    static bool Paid(const Printer& P) { return P.Cur.Aux == 0x06 || P.Cur.Aux == 0x07; }
    static void SetAux(Printer& P, int Fiscal, int Credit) {
        // A credit note gets its own Aux value for the same step.
        P.Cur.Aux = P.Cur.CreditNote ? Credit : Fiscal;
    }
    // Lines merge by rate within 0.001, so 21 and 21.0004 share one line. New rates are appended
    // in first-seen order, and MakePackets and GeneralDiscount depend on that order.
    static void AddVat(Printer& P, double Rate, double Net, double Vat) {
        for (auto& l : P.Cur.Vat)
            if (std::fabs(l.Rate - Rate) < 0.001) {
                l.Net += Net;
                l.Vat += Vat;
                return;
            }
        P.Cur.Vat.push_back({Rate, Net, Vat});
    }
    // The widest amount the family's fields hold (XXXXXXXXX.XX): a sum that
    // would pass it is refused with the overflow bit, never cut short.
    static constexpr double MaxSum = 999999999.99;
    // Whether Added still fits the document's total and the day's.
    static bool Fits(const Printer& P, double Added, Answer& A) {
        // Both the document total and the day's running sum must stay within MaxSum. Credit notes
        // count against NcCredits and other documents against Sales. Example: Sales at
        // 999999000.00, a document total of 500 and Added 600 give a day sum of 1000000100 and set
        // the overflow bit.
        double doc = P.Cur.Total + Added;
        const DayTotals& d = P.Mem.Day;
        double day = (P.Cur.CreditNote ? d.NcCredits : d.Sales) + doc;
        // Absolute values are compared, so a large negative total overflows as well.
        if (std::fabs(doc) <= MaxSum && std::fabs(day) <= MaxSum) return true;
        A.Fiscal |= FIS_OVERFLOW;
        return false;
    }
    // Adds Gross (VAT included when Total, else a net amount) at Rate; the
    // signed amount added, or false with the overflow bit when it no longer fits.
    static bool Sell(Printer& P, Answer& A, double Gross, double Rate, bool Total, double Sign,
                     double& Added) {
        double net, vat;
        // When Total is set, Gross includes VAT: 121 at 21% splits into net 100 and VAT 21.
        // Otherwise Gross is net: 100 at 21% adds VAT 21.
        if (Total) {
            net = Gross / (1.0 + Rate / 100.0);
            vat = Gross - net;
        } else {
            net = Gross;
            vat = Gross * Rate / 100.0;
        }
        // Each part is rounded to the cent before the sign is applied. Added is their sum, so a
        // "m" line subtracts exactly the cents an "M" line would add, and the VAT lines add up to
        // the total.
        net = Cents(net) * Sign;
        vat = Cents(vat) * Sign;
        Added = Cents(net + vat);
        // Fits is checked before any change, so a refused item leaves the VAT lines and the total
        // untouched.
        if (!Fits(P, Added, A)) return false;
        AddVat(P, Rate, net, vat);
        P.Cur.Total = Cents(P.Cur.Total + Added);
        return true;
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

    // Scans the family's document table up to the row whose Valor is 0. A null table gives false.
    static bool HasDocType(const Printer& P, unsigned Code) {
        const ESTADO_DOCUMENTO* d = GetTblStatusDoc(P.Version());
        for (int i = 0; d && d[i].Valor != 0; i++)
            if (d[i].Valor == Code) return true;
        return false;
    }
    // Types, Codes, Kinds, Titles and Letters are parallel arrays indexed by the letter's position
    // in Types, so an entry added to one must be added to all five.
    static void OpenDf(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A) || Blocked(P, A)) return;
        static const char Types[] = "ABCabDET";
        static const int Codes[] = {0x01, 0x02, 0x03, 0x07, 0x08, 0x04, 0x05, 0x02};
        // Only a one-character field is used, and t is tested first because strchr(Types, 0) would
        // match the terminating null and return a non-null pointer.
        char t = F(R, 0).size() == 1 ? F(R, 0)[0] : 0;
        const char* p = t ? std::strchr(Types, t) : nullptr;
        if (p == nullptr) return Bad(A, FIS_BAD_FIELD);
        // A fresh Document clears totals and items but keeps the customer and bar code set while
        // the printer was idle.
        Document next;
        next.Customer = P.Cur.Customer;
        next.CustomerLines = P.Cur.CustomerLines;
        next.BarCode = P.Cur.BarCode;
        P.Cur = next;
        P.Cur.Open = Document::FISCAL;
        P.Cur.Type = t;
        P.Cur.DocCode = Codes[p - Types];
        if (t == 'T' && HasDocType(P, 0x0A)) P.Cur.DocCode = 0x0A;  // families with "Ticket"
        P.Cur.Aux = 0x03;
        // Types A, a and D number against LastA and the others against LastBC. The answer is
        // last+1, but the counter itself advances only in CloseDf, so a cancelled document uses no
        // number. Example: LastA 41 answers "00000042".
        bool a = t == 'A' || t == 'a' || t == 'D';
        long number = (a ? P.Mem.LastA : P.Mem.LastBC) + 1;
        A.Fields.push_back(Num(number));
        static const char* const Kinds[] = {"factura", "factura", "factura", "recibo", "recibo",
                                            "nota-debito", "nota-debito", "tique"};
        static const char* const Titles[] = {"FACTURA", "FACTURA", "FACTURA", "RECIBO", "RECIBO",
                                             "NOTA DE DEBITO", "NOTA DE DEBITO", "TIQUE"};
        static const char* const Letters[] = {"A", "B", "C", "A", "B", "A", "B", ""};
        size_t k = p - Types;
        std::string letter = Letters[k];
        // A letter is appended when there is one: 'B' gives "FACTURA B", while 'T' gives "TIQUE".
        StartRecord(P, Kinds[k], letter, letter.empty() ? Titles[k] : std::string(Titles[k]) + " " + letter,
                    number, true);
    }
    static void FiscalText(Printer& P, const Request& R, Answer& A) {
        // When Selling fails it has already set FIS_BAD_STATE; setting the bit again changes
        // nothing.
        if (!Selling(P, A) || Paid(P)) return Bad(A, FIS_BAD_STATE);
        SetAux(P, 0x04, 0x11);
        PrintLine(P, DocLine::TEXT, F(R, 0), 0);
    }
    static void Item(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        if (Paid(P)) return Bad(A, FIS_BAD_STATE);
        double qty, price, rate;
        // Fields: 0 text, 1 quantity, 2 price, 3 VAT rate in 0–100, and 4 "M" to add or "m" to
        // subtract. The product is checked against MaxAmount here before Sell uses it.
        if (!Amount(F(R, 1), qty) || !Amount(F(R, 2), price) || !Amount(F(R, 3), rate) ||
            rate < 0 || rate > 100 || (F(R, 4) != "M" && F(R, 4) != "m") ||
            std::fabs(qty * price) >= MaxAmount)
            return Bad(A, FIS_BAD_FIELD);
        bool positive = F(R, 4) == "M";
        double added;
        // Field 7 set to "T" or left empty means the price includes VAT; any other value makes it
        // net.
        if (!Sell(P, A, qty * price, rate, F(R, 7) == "T" || F(R, 7).empty(), positive ? 1 : -1,
                  added))
            return;
        // Only added lines count as items, so a document holding only subtractions still has Items
        // 0 for LastItem, GeneralDiscount and Payment.
        if (positive) P.Cur.Items++;
        SetAux(P, 0x03, 0x0D);
        // Kept for LastItem, which adjusts at the rate of the last item.
        P.Cur.LastRate = rate;
        // A subtracted line is recorded with a negative quantity.
        PrintLine(P, DocLine::ITEM, F(R, 0), added, rate, positive ? qty : -qty, price);
        Totals(P);
    }
    // Shared by LastItem, ReturnRecharge and GeneralDiscount. The amount is always taken as
    // VAT-included, must not be negative, and its direction comes only from the "M" or "m" field.
    // AmountAt and SignAt pick the fields, Aux and CreditAux the state set afterwards.
    static void Adjust(Printer& P, const Request& R, Answer& A, size_t AmountAt, size_t SignAt,
                       double Rate, int Aux, int CreditAux, bool NeedItems) {
        if (!Selling(P, A)) return;
        if (Paid(P) || (NeedItems && P.Cur.Items == 0)) return Bad(A, FIS_BAD_STATE);
        double amount;
        if (!Amount(F(R, AmountAt), amount) || amount < 0 ||
            (F(R, SignAt) != "M" && F(R, SignAt) != "m"))
            return Bad(A, FIS_BAD_FIELD);
        double added;
        if (!Sell(P, A, amount, Rate, true, F(R, SignAt) == "M" ? 1 : -1, added)) return;
        SetAux(P, Aux, CreditAux);
        PrintLine(P, DocLine::ADJUSTMENT, F(R, 0), added, Rate);
        Totals(P);
    }
    static void LastItem(Printer& P, const Request& R, Answer& A) {
        // Fields 1 and 2 carry the amount and sign. At least one added item is required.
        Adjust(P, R, A, 1, 2, P.Cur.LastRate, 0x03, 0x0D, true);
    }
    // The rate comes from field 2. When it does not parse, a bad field is reported only if a
    // document is selling; otherwise Selling has already set the state bit.
    static void ReturnRecharge(Printer& P, const Request& R, Answer& A) {
        double rate;
        if (!Amount(F(R, 2), rate)) {
            if (Selling(P, A)) Bad(A, FIS_BAD_FIELD);
            return;
        }
        Adjust(P, R, A, 1, 3, rate, 0x0B, 0x0E, false);
    }
    static void GeneralDiscount(Printer& P, const Request& R, Answer& A) {
        // The rate of the first VAT line, which is the first rate sold. The 21.0 fallback is
        // computed before Adjust checks items, and Adjust refuses a document with no items.
        Adjust(P, R, A, 1, 2, P.Cur.Vat.empty() ? 21.0 : P.Cur.Vat[0].Rate, 0x0A, 0x0F, true);
    }
    // Fields: 0 rate, 1 text, 2 amount. The amount goes to the total whole, with no VAT split, and
    // is kept in Percepts with the amount in its Vat slot so MakePackets can report it.
    static void Perceptions(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        if (Paid(P)) return Bad(A, FIS_BAD_STATE);
        double rate, amount;
        if (!Amount(F(R, 0), rate) || !Amount(F(R, 2), amount)) return Bad(A, FIS_BAD_FIELD);
        if (!Fits(P, Cents(amount), A)) return;
        PrintLine(P, DocLine::PERCEPTION, F(R, 1), Cents(amount), rate);
        P.Cur.Percepts.push_back({rate, 0, Cents(amount)});
        // Both the document's perception sum and its total grow by the same amount.
        P.Cur.Percep = Cents(P.Cur.Percep + amount);
        P.Cur.Total = Cents(P.Cur.Total + amount);
        SetAux(P, 0x08, 0x10);
        Totals(P);
    }
    // Field 0 is the amount. It goes to VatNi and to the total, and MakePackets reports VatNi on
    // the first rate line.
    static void NonRegTax(Printer& P, const Request& R, Answer& A) {
        if (!Selling(P, A)) return;
        double amount;
        if (!Amount(F(R, 0), amount)) return Bad(A, FIS_BAD_FIELD);
        if (!Fits(P, Cents(amount), A)) return;
        PrintLine(P, DocLine::NONREG_TAX, "", Cents(amount));
        P.Cur.VatNi = Cents(P.Cur.VatNi + amount);
        P.Cur.Total = Cents(P.Cur.Total + amount);
        Totals(P);
    }
    // Answer order: items, total, VAT, paid, non-registered VAT. The document is not changed.
    static void Subtotal(Printer& P, const Request&, Answer& A) {
        if (!Selling(P, A)) return;
        A.Fields = {Num(P.Cur.Items), Money(P.Cur.Total), Money(VatSum(P)), Money(P.Cur.Paid),
                    Money(P.Cur.VatNi)};
    }
    // Cancellations are counted by kind: fiscal documents in DfCancelled, credit notes in
    // NcCancelled, other kinds not at all. LastA and LastBC do not move, and the reset drops
    // customer data, leaving only LastCancelled set on the fresh Document.
    static void Cancel(Printer& P) {
        if (P.Cur.Open == Document::FISCAL) P.Mem.Day.DfCancelled++;
        if (P.Cur.Open == Document::DNFH && P.Cur.CreditNote) P.Mem.Day.NcCancelled++;
        FinishRecord(P, DOC_CANCELLED);
        P.Cur = Document();
        P.Cur.LastCancelled = true;
    }
    // Fields: 0 text, 1 amount, 2 qualifier, where "T" pays and "C" cancels the whole document.
    // The answer is the absolute rest. Example: total 87.35, paying 50 answers "37.35" with Aux
    // 0x06; paying 50 more leaves -12.65, answers "12.65" and sets 0x07, after which payments are
    // refused.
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
        // A document with no added items and a total not above zero cannot be paid.
        if (P.Cur.Items == 0 && P.Cur.Total <= 0) return Bad(A, FIS_BAD_STATE);
        // The paid sum obeys the same MaxSum limit as totals.
        if (P.Cur.Paid + amount > MaxSum) return Bad(A, FIS_OVERFLOW);
        PrintLine(P, DocLine::PAYMENT, F(R, 0), Cents(amount));
        P.Cur.Paid = Cents(P.Cur.Paid + amount);
        double rest = Cents(P.Cur.Total - P.Cur.Paid);
        P.Cur.Aux = rest > 0 ? 0x06 : 0x07;
        Totals(P);
        A.Fields.push_back(Money(std::fabs(rest)));
    }
    // The VAT packets of the document just closed; Base is '1' for fiscal
    // documents and '3' for credit notes.
    static void MakePackets(Printer& P, char Base) {
        // Rebuilt from the document being closed, and NextPacket is reset so VatFirst and VatNext
        // read from the start. Each packet is type, rate, VAT, 0, non-registered VAT, net. Fiscal
        // documents use types '1' (rates), '2' (perceptions) and '5' (summary); credit notes use
        // '3', '4' and '6'.
        P.Packets.clear();
        P.NextPacket = 0;
        char b[2] = {Base, 0};
        // The document's non-registered VAT rides on its first rate line, so
        // that the lines add up to the document's total as the bench checks.
        double vatNi = P.Cur.VatNi;
        // vatNi is zeroed after the first line, so the non-registered VAT is counted once. With no
        // rate lines it shows only in the summary.
        for (auto& l : P.Cur.Vat) {
            P.Packets.push_back(
                {b, Money(l.Rate), Money(l.Vat), Money(0), Money(vatNi), Money(l.Net)});
            vatNi = 0;
        }
        b[0] = Base + 1;
        for (auto& l : P.Cur.Percepts)
            P.Packets.push_back({b, Money(l.Rate), Money(l.Vat), Money(0), Money(0), Money(0)});
        b[0] = Base == '1' ? '5' : '6';
        // The summary repeats the whole document: total, VAT, 0, non-registered VAT and net.
        P.Packets.push_back({b, Money(P.Cur.Total), Money(VatSum(P)), Money(0),
                             Money(P.Cur.VatNi), Money(NetSum(P))});
    }
    // The counter advances here and matches the number OpenDf answered. Packets are made before
    // Cur is reset, because they read the document.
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
        FinishRecord(P, DOC_CLOSED);
        P.Cur = Document();
        A.Fields.push_back(Num(n));
        A.BusyMs = 150;
    }
    // Blocked is not consulted, so a non-fiscal document opens even when fiscal ones are refused.
    static void OpenDnf(Printer& P, const Request&, Answer& A) {
        if (!Idle(P, A)) return;
        // The reset also drops any customer data set while idle.
        P.Cur = Document();
        P.Cur.Open = Document::NONFISCAL;
        P.Cur.DocCode = 0x20;
        P.Cur.Aux = 0x05;
        StartRecord(P, "no-fiscal", "", "DOCUMENTO NO FISCAL", 0, false);
    }
    static void DnfText(Printer& P, const Request& R, Answer& A) {
        if (Need(P, A, Document::NONFISCAL)) PrintLine(P, DocLine::TEXT, F(R, 0), 0);
    }
    // A non-fiscal document has no number; it is only counted.
    static void CloseDnf(Printer& P, const Request&, Answer& A) {
        if (!Need(P, A, Document::NONFISCAL)) return;
        P.Mem.Day.DnfEmitted++;
        FinishRecord(P, DOC_CLOSED);
        P.Cur = Document();
        A.BusyMs = 100;
    }
    // Field 0 is "Z" or "X"; only Z is refused when Blocked. Z and X have separate counters. X
    // only reports, while Z also stores a closing and resets the day's totals.
    static void DailyClose(Printer& P, const Request& R, Answer& A) {
        const std::string& k = F(R, 0);
        if (k != "Z" && k != "X") return Bad(A, FIS_BAD_FIELD);
        if (!Idle(P, A) || (k == "Z" && Blocked(P, A))) return;
        FiscalMemory& m = P.Mem;
        DayTotals& d = m.Day;
        long number = k == "Z" ? ++m.ZNumber : ++m.XNumber;
        PrintReport(P, k == "Z" ? "z" : "x", "INFORME DIARIO DE CIERRE " + k, number,
                    {{"Doc. fiscales emitidos", std::to_string(d.DfEmitted)},
                     {"Doc. fiscales cancelados", std::to_string(d.DfCancelled)},
                     {"Doc. no fiscales", std::to_string(d.DnfEmitted)},
                     {"Doc. no fiscales homologados", std::to_string(d.DnfhEmitted)},
                     {"Ult. tique/factura B/C", Num(m.LastBC)},
                     {"Ult. factura A", Num(m.LastA)},
                     {"Ventas", Money(d.Sales)},
                     {"IVA", Money(d.Vat)},
                     {"Impuestos internos", Money(d.Ii)},
                     {"Percepciones", Money(d.Percep)},
                     {"IVA no inscripto", Money(d.VatNi)},
                     {"Ult. nota credito B/C", Num(m.LastNcBC)},
                     {"Ult. nota credito A", Num(m.LastNcA)},
                     {"Notas de credito", Money(d.NcCredits)},
                     {"IVA notas de credito", Money(d.NcVat)},
                     {"Ult. remito", Num(m.LastRemito)}});
        // Built before the reset below, so a Z answers with the day just closed. A literal "0"
        // stands at position six.
        A.Fields = {Num(number), Num(d.DfCancelled), Num(d.DnfhEmitted), Num(d.DnfEmitted),
                    Num(d.DfEmitted), "0", Num(m.LastBC), Num(m.LastA), Money(d.Sales),
                    Money(d.Vat), Money(d.Ii), Money(d.Percep), Money(d.VatNi), Num(m.LastNcBC),
                    Num(m.LastNcA), Money(d.NcCredits), Money(d.NcVat), Money(d.NcIi),
                    Money(d.NcPercep), Money(d.NcVatNi), Num(m.LastRemito)};
        A.BusyMs = k == "Z" ? 600 : 300;
        // An X closing stops here and leaves the day's totals running.
        if (k != "Z") return;
        // The closing keeps a copy of the day's totals and the document counters. The counters
        // themselves carry on across a Z; only DayTotals start over.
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
        // d refers to m.Day, so this clears the memory's day totals.
        d = DayTotals();
    }
    // Audit by date (0x3A) or by Z range (0x3B). Both bounds must be present. Only a printed
    // record is made, echoing the bounds and the count of stored closings, and no fields are
    // answered.
    static void Report(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty() || F(R, 1).empty()) return Bad(A, FIS_BAD_FIELD);
        A.BusyMs = 300;
        bool byDate = R.Opcode == 0x3A;
        PrintReport(P, "auditoria", "INFORME DE AUDITORIA", 0,
                    {{byDate ? "Desde fecha" : "Desde Z", PrintedText(F(R, 0))},
                     {byDate ? "Hasta fecha" : "Hasta Z", PrintedText(F(R, 1))},
                     {"Cierres Z en memoria", std::to_string(P.Mem.Closings.size())}});
    }
    // Field 0 is the key. When field 1 is "T" it is compared as a string with the stored date,
    // which comes from ClockDate; otherwise it is read with atol as a Z number. The first match
    // answers; an empty key never matches, and no match is a bad field.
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
    // A fixed capacity of 2000 beside the number of closings stored.
    static void Capacity(Printer& P, const Request&, Answer& A) {
        A.Fields = {"2000", std::to_string(P.Mem.Closings.size())};
    }
    // Types, Codes, Aux, Kinds, Titles and Letters are parallel arrays, as in OpenDf. The Aux
    // chosen here decides which item command the document accepts: 0x14 for r and t, 0x15 for s
    // and U, 0x13 for u. R, S and x are credit notes and sell like fiscal documents. The bar code
    // is not carried over.
    static void OpenDnfh(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A) || Blocked(P, A)) return;
        static const char Types[] = "RSrstuxU";
        static const int Codes[] = {0x40, 0x41, 0x43, 0x45, 0x46, 0x48, 0x44, 0x47};
        static const int Aux[] = {0x0D, 0x0D, 0x14, 0x14, 0x15, 0x13, 0x0D, 0x15};
        char t = F(R, 0).size() == 1 ? F(R, 0)[0] : 0;
        const char* p = t ? std::strchr(Types, t) : nullptr;
        if (p == nullptr) return Bad(A, FIS_BAD_FIELD);
        Document next;
        next.Customer = P.Cur.Customer;
        next.CustomerLines = P.Cur.CustomerLines;
        P.Cur = next;
        P.Cur.Open = Document::DNFH;
        P.Cur.Type = t;
        P.Cur.DocCode = Codes[p - Types];
        P.Cur.Aux = Aux[p - Types];
        P.Cur.CreditNote = t == 'R' || t == 'S' || t == 'x';
        P.Cur.Remito = t == 'r' || t == 's';
        // last+1 is answered; CloseDnfh advances the counter.
        long number = DnfhCounter(P, t) + 1;
        A.Fields.push_back(Num(number));
        static const char* const Kinds[] = {"nota-credito", "nota-credito", "remito",
                                            "orden-salida", "resumen-cuenta", "presupuesto",
                                            "recibo", "cargo-habitacion"};
        static const char* const Titles[] = {"NOTA DE CREDITO A", "NOTA DE CREDITO B", "REMITO",
                                             "ORDEN DE SALIDA", "RESUMEN DE CUENTA",
                                             "COTIZACION", "RECIBO X", "CARGO A LA HABITACION"};
        static const char* const Letters[] = {"A", "B", "R", "", "", "", "X", ""};
        size_t k = p - Types;
        // A credit note's record is marked fiscal; the other kinds are not.
        StartRecord(P, Kinds[k], Letters[k], Titles[k], number, P.Cur.CreditNote);
    }
    // Returns a reference so that CloseDnfh can advance it in place. R, S and r have counters of
    // their own; s, t, u, x and U all share LastDnfh.
    static long& DnfhCounter(Printer& P, char t) {
        if (t == 'R') return P.Mem.LastNcA;
        if (t == 'S') return P.Mem.LastNcBC;
        if (t == 'r') return P.Mem.LastRemito;
        return P.Mem.LastDnfh;
    }
    // The items of the homologated documents carry no amount the printer
    // adds: each prints as a line of text.
    static bool DnfhItem(Printer& P, Answer& A, int Aux) {
        // Aux must equal the value OpenDnfh gave the type, and these item commands never change
        // it.
        if (P.Cur.Open != Document::DNFH || P.Cur.Aux != Aux) {
            Bad(A, FIS_BAD_STATE);
            return false;
        }
        P.Cur.Items++;
        return true;
    }
    static void ItemRemito(Printer& P, const Request& R, Answer& A) {
        // Prints field 1, " x ", then field 0.
        if (DnfhItem(P, A, 0x14)) PrintLine(P, DocLine::TEXT, F(R, 1) + " x " + F(R, 0), 0);
    }
    static void ItemSummary(Printer& P, const Request& R, Answer& A) {
        // Prints fields 0–2, then " D " and field 3, then " H " and field 4.
        if (DnfhItem(P, A, 0x15))
            PrintLine(P, DocLine::TEXT,
                      F(R, 0) + " " + F(R, 1) + " " + F(R, 2) + " D " + F(R, 3) + " H " + F(R, 4), 0);
    }
    static void ItemQuote(Printer& P, const Request& R, Answer& A) {
        if (DnfhItem(P, A, 0x13)) PrintLine(P, DocLine::TEXT, F(R, 0), 0);
    }
    static void DnfhText(Printer& P, const Request& R, Answer& A) {
        if (Need(P, A, Document::DNFH)) PrintLine(P, DocLine::TEXT, F(R, 0), 0);
    }
    // Credit notes other than 'x' add to the day's credit-note totals and rebuild the packets with
    // base '3'. 'x' takes items like a credit note, but closes without totals or new packets, so
    // the previous packets stay readable.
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
        FinishRecord(P, DOC_CLOSED);
        P.Cur = Document();
        A.Fields.push_back(Num(n));
        A.BusyMs = 150;
    }
    static void Accept(Printer&, const Request&, Answer&) {}
    // Checks only that no document is open.
    static void AcceptIdle(Printer& P, const Request&, Answer& A) { Idle(P, A); }
    // Allowed only while idle, and field 0, the name, is required. Lines: the name, then field 1
    // labelled "C.U.I.T.: " when field 3 is "C" and "Doc.: " otherwise, then the responsibility
    // when field 2 is a known code, then field 4 when it prints non-empty. OpenDf and OpenDnfh
    // carry them into the next document.
    static void Customer(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Cur.Customer = true;
        std::vector<std::string>& c = P.Cur.CustomerLines;
        c = {PrintedText(F(R, 0))};
        if (!F(R, 1).empty()) c.push_back((F(R, 3) == "C" ? "C.U.I.T.: " : "Doc.: ") + PrintedText(F(R, 1)));
        if (*Responsibility(F(R, 2))) c.push_back(Responsibility(F(R, 2)));
        if (!PrintedText(F(R, 4)).empty()) c.push_back(PrintedText(F(R, 4)));
    }
    // One or two digits in 1..Max: "07" with Max 20 gives 7, while "0", "21" and "123" fail. Index
    // 0 is never addressed.
    static bool Line(const Request& R, int Max, int& N) {
        const std::string& s = F(R, 0);
        if (s.empty() || s.size() > 2) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        N = std::atoi(s.c_str());
        return N >= 1 && N <= Max;
    }
    // Lines must hold Max+1 entries, since indices run from 1 to Max. The raw text is stored, and
    // PrintedText is applied when a document is printed.
    static void SetText(Printer& P, const Request& R, Answer& A, std::string* Lines, int Max) {
        int n;
        if (!Idle(P, A)) return;
        if (!Line(R, Max, n)) return Bad(A, FIS_BAD_FIELD);
        Lines[n] = F(R, 1);
    }
    // Reading needs no idle printer, unlike writing.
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
    // Field 1 must be present. The flag is carried into the next fiscal document by OpenDf.
    static void BarCode(Printer& P, const Request& R, Answer& A) {
        if (F(R, 1).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Cur.BarCode = true;
    }
    // Copies up to Count fields starting at From into Config from index 0. An empty field keeps
    // the existing value, so a partial request changes only what it sends.
    static void SetConfig(Printer& P, const Request& R, size_t From, size_t Count) {
        for (size_t i = 0; i < Count && From + i < R.Fields.size(); i++)
            if (!R.Fields[From + i].empty()) P.Mem.Config[i] = R.Fields[From + i];
    }
    // Fields 0–6 go to Config[0..6].
    static void ConfigBlock(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        SetConfig(P, R, 0, 7);
    }
    // Fields 2–12 go to Config[0..10].
    static void ConfigFull(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        SetConfig(P, R, 2, 11);
    }
    // Answers the first seven values, the ones ConfigBlock sets.
    static void GetConfig(Printer& P, const Request&, Answer& A) {
        A.Fields.assign(P.Mem.Config.begin(), P.Mem.Config.begin() + 7);
    }
    static void GetConfigFull(Printer& P, const Request&, Answer& A) { A.Fields = P.Mem.Config; }
    // The date is read as 20YY (tm_year is 100 plus YY) in local time, and tm_isdst -1 lets mktime
    // decide daylight saving. Only an offset from the host clock is stored, so the simulated clock
    // keeps running: setting 10:05:00 while the host shows 10:00:00 on that day stores 300.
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
        P.SetFault(FAULT_CLOCK, false);  // the clock has its time again
    }
    // Both values carry the offset from SetDateTime.
    static void GetDateTime(Printer& P, const Request&, Answer& A) {
        A.Fields = {ClockDate(P.Mem.ClockOffset), ClockTime(P.Mem.ClockOffset)};
    }
    // Only I, N, E, M and A are accepted, fewer codes than Responsibility knows. The size test
    // keeps strchr from matching the terminating null.
    static void IvaResp(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        const std::string& r = F(R, 0);
        if (r.size() != 1 || std::strchr("INEMA", r[0]) == nullptr) return Bad(A, FIS_BAD_FIELD);
        P.Mem.Init[7] = r;
    }
    // Answer order is fixed, with the count of cancelled credit notes last.
    static void WorkingMemory(Printer& P, const Request&, Answer& A) {
        const FiscalMemory& m = P.Mem;
        const DayTotals& d = m.Day;
        A.Fields = {Num(d.DfCancelled), Num(d.DnfEmitted), Num(d.DfEmitted), Num(m.LastBC),
                    Num(m.LastA), Money(d.Sales), Money(d.Vat), Money(d.Ii), Money(d.Percep),
                    Money(d.VatNi), Num(m.LastNcBC), Num(m.LastNcA), Money(d.NcCredits),
                    Money(d.NcVat), Money(d.NcIi), Money(d.NcPercep), Money(d.NcVatNi),
                    Num(m.LastRemito), Num(d.NcCancelled)};
    }
    // Rewinds to the first packet, so the next VatNext returns the second.
    static void VatFirst(Printer& P, const Request& R, Answer& A) {
        P.NextPacket = 0;
        VatNext(P, R, A);
    }
    // After the last packet every call answers a row of "0" and zero amounts.
    static void VatNext(Printer& P, const Request&, Answer& A) {
        if (P.NextPacket < P.Packets.size()) {
            A.Fields = P.Packets[P.NextPacket++];
            return;
        }
        A.Fields = {"0", Money(0), Money(0), Money(0), Money(0), Money(0)};
    }
    // With nothing open this does nothing and sets no bit.
    static void GeneralCancel(Printer& P, const Request&, Answer&) {
        if (P.Cur.Open != Document::NONE) Cancel(P);
    }
    // Refused until at least one fiscal document has been closed (LastA plus LastBC nonzero). The
    // answer is "1" even when no fitting record is still on the roll.
    static void Copy(Printer& P, const Request&, Answer& A) {
        if (!Idle(P, A)) return;
        if (P.Mem.LastA + P.Mem.LastBC == 0) return Bad(A, FIS_BAD_STATE);
        A.Fields.push_back("1");
        A.BusyMs = 150;
        // The copy of the last fiscal document still on the roll.
        for (size_t i = P.PaperRoll.Kept(); i-- > 0;) {
            const DocRecord& d = *P.PaperRoll.At(i);
            // Reports, earlier copies and cancelled documents are skipped. Closed credit notes
            // qualify, since their records are marked fiscal.
            if (!d.Fiscal || d.State != DOC_CLOSED || d.Type == "x" || d.Type == "z" ||
                d.Type == "auditoria" || d.Type == "copia")
                continue;
            // The record is copied before Start adds to the roll.
            DocRecord copy = d;
            copy.Type = "copia";
            copy.Title = "COPIA " + d.Title;
            P.PaperRoll.Start(std::move(copy));
            P.PaperRoll.Finish(DOC_CLOSED);
            break;
        }
    }
    // Always answers a bad state.
    static void InitMemory(Printer&, const Request&, Answer& A) {
        // The fiscal memory is written once, at the factory.
        Bad(A, FIS_BAD_STATE);
    }
    // Eight entries; StartRecord reads Init[0] as the C.U.I.T., [1] as a header line, [2] as the
    // serial, [4] as the P.V. and [7] as the responsibility.
    static void GetInit(Printer& P, const Request&, Answer& A) {
        A.Fields.assign(P.Mem.Init, P.Mem.Init + 8);
    }
    // Stored both for the header and in Init[6], which GetInit answers.
    static void IngBrutos(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (F(R, 0).empty()) return Bad(A, FIS_BAD_FIELD);
        P.Mem.IngBrutos = F(R, 0);
        P.Mem.Init[6] = F(R, 0);
    }
    // When the model's BajaPideNroSerie is set, field 0 must equal the serial in Init[2]. Nothing
    // here clears Decommissioned once it is set.
    static void Decommission(Printer& P, const Request& R, Answer& A) {
        if (!Idle(P, A)) return;
        if (P.Modelo->BajaPideNroSerie && F(R, 0) != P.Mem.Init[2]) return Bad(A, FIS_BAD_FIELD);
        P.Mem.Decommissioned = true;
        A.BusyMs = 300;
    }
    // KnownSpeed decides which rates are accepted; the new rate travels in the answer.
    static void Speed(Printer&, const Request& R, Answer& A) {
        long baud = std::atol(F(R, 0).c_str());
        if (!KnownSpeed(baud)) return Bad(A, FIS_BAD_FIELD);
        A.NewBaud = baud;
    }
};

// Commands of the bench's own maintenance: known whatever the family table.
bool Maintenance(int Version, unsigned char Op) { return Op == SpeedOpcode(Version) || Op == 0xB1; }

// Ends at the row with a null Run. Lookup stops at the first match. Report sits under both 0x3A
// and 0x3B and tells them apart by R.Opcode. Speed sits under 0xA0 and 0xA6, and Fiscal keeps only
// the one SpeedOpcode gives for the version.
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

// Finds the handler, checks the command against the family's table and the field counts and
// formats, runs it, then writes the status words and, unless a field or state error was set, fits
// the answer to the family's row.
Answer Printer::Fiscal(const Request& Req, const COMMANDSET* Row) {
    Answer A;
    const FiscalOps::Row* op = nullptr;
    for (int i = 0; FiscalOps::Table[i].Run != nullptr; i++)
        if (FiscalOps::Table[i].Opcode == Req.Opcode) {
            op = &FiscalOps::Table[i];
            break;
        }
    // The speed row of the other opcode is treated as a command without fiscal effect.
    if (op && op->Run == FiscalOps::Speed && Req.Opcode != SpeedOpcode(Version()))
        op = nullptr;
    const COMMANDSET* set = Modelo->CommandSet;
    // A family without a command table accepts every command.
    bool noTable = set == nullptr || set[0].Opcion == nullptr;
    if (op == nullptr) {
        // Commands without fiscal effect: the family table alone decides.
        BaseWords(A);
        // With a table but no row the command is unknown; otherwise the answer is fitted to the
        // row.
        if (Row == nullptr && !noTable) A.Fiscal |= FIS_UNKNOWN_CMD;
        else FitAnswer(A, Row);
        return A;
    }
    // Maintenance commands pass even when the family's table has no row for them.
    if (Row == nullptr && !noTable && !Maintenance(Version(), Req.Opcode)) {
        BaseWords(A);
        A.Fiscal |= FIS_UNKNOWN_CMD;
        return A;
    }
    // A copy, so the default "T" below never alters the caller's request.
    Request Eff = Req;
    // A family whose opening prompts nothing (no form, no tail) opens a ticket.
    if (Eff.Opcode == 0x40 && Eff.Fields.empty() && Row && Row->Form == nullptr)
        Eff.Fields.push_back("T");
    int n = (int)Eff.Fields.size();
    // The count and the prompt formats are checked before Run, so handlers see only field counts
    // within their row's bounds.
    if (n < op->MinFields || n > op->MaxFields || !FieldsFit(Row, Eff)) {
        BaseWords(A);
        A.Fiscal |= FIS_BAD_FIELD;
        return A;
    }
    op->Run(*this, Eff, A);
    // The handler's bits are kept aside while BaseWords writes the status words from the state the
    // command left, then ORed back in.
    unsigned short errors = A.Fiscal;
    BaseWords(A);  // status words after the command
    A.Fiscal |= errors;
    // On a field or state error the answer carries no fields and no busy time. An overflow keeps
    // both and is still fitted to the row.
    if (errors & (FIS_BAD_FIELD | FIS_BAD_STATE)) {
        A.Fields.clear();
        A.BusyMs = 0;
        return A;
    }
    FitAnswer(A, Row);
    return A;
}

}  // namespace korvasim
