// The simulated printer's model layer: what one registry model answers to a
// command, with the fiscal memory of the reference document flow. It knows
// nothing of frames or time; the wire layer (simwire.h) wraps it.
#pragma once
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "sim/simfault.h"
#include "sim/simroll.h"

namespace korvasim {

struct Request {
    unsigned char Opcode = 0;
    std::vector<std::string> Fields;
};

struct Answer {
    unsigned short Printer = 0;  // printer status word
    unsigned short Fiscal = 0;   // fiscal status word
    std::vector<std::string> Fields;
    int BusyMs = 0;        // how long the printer works before answering
    bool Statprn = false;  // new protocol: answer carries the 'S' class
    long NewBaud = 0;      // the printer changes its speed once this is sent
};

// Printer status bits the simulator sets.
enum {
    PRN_BUSY = 0x0001,
    PRN_MECHANICAL = 0x0004,
    PRN_OFFLINE = 0x0008,
    PRN_JOURNAL_OUT = 0x0010,
    PRN_RECEIPT_OUT = 0x0020,
    PRN_BUFFER_EMPTY = 0x0080,
    PRN_COVER_OPEN = 0x0100
};

// Fiscal status bits the simulator sets.
enum {
    FIS_UNKNOWN_CMD = 0x0008,
    FIS_BAD_FIELD = 0x0010,
    FIS_BAD_STATE = 0x0020,
    FIS_OVERFLOW = 0x0040,
    FIS_MEMORY_FULL = 0x0080,
    FIS_MEMORY_ALMOST_FULL = 0x0100,
    FIS_INITIALISED = 0x0200,
    FIS_CLOCK_ERROR = 0x0800,
    FIS_FISCAL_OPEN = 0x1000,
    FIS_DOC_OPEN = 0x2000,
    FIS_EXTRA_ON_STATPRN = 0x4000
};

// One amount per VAT rate of the document being built or just closed.
struct VatLine {
    double Rate = 0;
    double Net = 0;
    double Vat = 0;
};

// Accumulators of one fiscal day (between Z closings).
struct DayTotals {
    long DfEmitted = 0, DfCancelled = 0, DnfEmitted = 0, DnfhEmitted = 0;
    long NcCancelled = 0;
    double Sales = 0, Vat = 0, Ii = 0, Percep = 0, VatNi = 0;
    double NcCredits = 0, NcVat = 0, NcIi = 0, NcPercep = 0, NcVatNi = 0;
};

// One stored Z closing, as the daily report read-back gives it.
struct ZRecord {
    long Number = 0;
    std::string Date;  // AAMMDD
    long LastBC = 0, LastA = 0, LastNcBC = 0, LastNcA = 0, LastRemito = 0;
    DayTotals Totals;
};

// What survives a power cycle: the fiscal memory and the configuration.
struct FiscalMemory {
    long LastBC = 0, LastA = 0, LastNcBC = 0, LastNcA = 0, LastRemito = 0;
    long LastDnfh = 0, ZNumber = 0, XNumber = 0;
    DayTotals Day;
    std::vector<ZRecord> Closings;
    std::vector<std::string> Config;  // values of the full configuration, in answer order
    std::string Header[21];           // 1..20: header (1-10) and trailer (11-20) lines
    std::string Fantasy[3];           // 1..2
    std::string Remit[3];             // 1..2
    std::string Init[8];              // initialisation data, in answer order
    std::string IngBrutos;
    long ClockOffset = 0;  // seconds added to the host clock
    bool Decommissioned = false;
};

// The document being built.
struct Document {
    enum Kind { NONE, FISCAL, NONFISCAL, DNFH };
    Kind Open = NONE;
    char Type = 0;          // letter of the open command
    int DocCode = 0;        // document-state code (high byte)
    int Aux = 0x02;         // auxiliary status low byte
    bool CreditNote = false;
    bool Remito = false;
    long Items = 0;
    double Total = 0, Paid = 0, Percep = 0, VatNi = 0;
    double LastRate = 21;   // rate of the last item, for its discount
    std::vector<VatLine> Vat;
    std::vector<VatLine> Percepts;
    bool LastCancelled = false;
    bool Customer = false;  // customer data stored for the next document
    std::vector<std::string> CustomerLines;  // that data as printed (UTF-8)
    bool BarCode = false;   // bar code stored for the next document
};

class Printer {
public:
    // Takes the registry model of the key; false when the key names none.
    bool Open(const char* Key);
    const MODELO* Model() const { return Modelo; }
    const char* Key() const { return KeyText.c_str(); }
    int Version() const;
    bool Alternative() const;    // speaks only the alternative variant
    bool HandlesStatprn() const; // answers the new protocol
    bool Stateful() const { return Reference; }

    // Runs one command. NewProtocol: the request came in the new protocol,
    // so a STATPRN condition is answered with the 'S' class.
    Answer Execute(const Request& Req, bool NewProtocol);

    // The command a request's body (opcode and fields) names, as the
    // catalogue calls it for this model ("comando XX" when it has none).
    std::string CommandName(const std::string& Body) const;

    // An answer to a request the printer does not understand at all (the
    // other protocol variant): only the status words, "command unknown".
    Answer Refuse() const;

    // Faults
    void SetPaperOut(bool On) { SetFault(FAULT_PAPER, On); }
    bool PaperOut() const { return HasFault(FAULT_PAPER); }
    void SetFault(Fault F, bool On);
    bool HasFault(Fault F) const { return (Faults_ >> F) & 1u; }
    FaultSet Faults() const { return Faults_; }

    // A new printer of the same model: NewMemory false starts a new day
    // (the open document and the day's totals go, the fiscal memory stays);
    // true a new fiscal memory as from the factory. Faults end, the roll
    // starts empty; the speed and the paper file stay.
    void Reset(bool NewMemory);

    // The status words as a status request would get them now.
    void Words(unsigned short& PrinterWord, unsigned short& FiscalWord) const;

    // The paper roll and its records.
    Roll& Paper() { return PaperRoll; }
    const Roll& Paper() const { return PaperRoll; }

    // The speed the printer itself runs at; the speed-change command sets it.
    long Speed() const { return Baud; }
    void SetSpeed(long B) { Baud = B; }

    // Persistence of the fiscal memory (text, one item per line).
    std::string SaveState() const;
    bool LoadState(const std::string& Text);  // false: not a state text; nothing changed

    const FiscalMemory& Memory() const { return Mem; }
    const Document& Doc() const { return Cur; }

private:
    const MODELO* Modelo = nullptr;
    std::string KeyText;
    bool Reference = false;
    FaultSet Faults_ = 0;
    Roll PaperRoll;
    long Baud = 9600;
    FiscalMemory Mem;
    Document Cur;
    bool HasPending = false;
    Request Pending;
    // VAT packets of the last document, read with 0x70/0x71.
    std::vector<std::vector<std::string>> Packets;
    size_t NextPacket = 0;
    mutable COMMANDSET Effective{};  // family row as interception adapts it
    mutable COMMANDSET Relaid{};     // that row with the names the request lays out

    Request Station(const Request& Req) const;
    Answer Run(const Request& Req);
    Answer Status(const Request& Req);
    Answer Version(const Request& Req);
    Answer Generic(const Request& Req, const COMMANDSET* Row);
    Answer Fiscal(const Request& Req, const COMMANDSET* Row);
    void BaseWords(Answer& A) const;
    bool Stopped() const;
    void FaultBits(Answer& A) const;
    bool Prints(unsigned char Opcode) const;
    const COMMANDSET* FindRow(unsigned char Opcode, const Request& Req) const;
    const char* const* AnswerNames(const COMMANDSET* Row) const;
    const COMMANDSET* Intercepted(unsigned char Op, const COMMANDSET* Row) const;
    const COMMANDSET* Laid(const Request& Req, const COMMANDSET* Row) const;
    void FitAnswer(Answer& A, const COMMANDSET* Row) const;

    // reference document flow (simfiscal.cpp)
    friend struct FiscalOps;
};

// Speed change and decommission: the bench sends them whatever the family.
bool Maintenance(int Version, unsigned char Opcode);

// Values the simulator writes into a field named Name when it keeps no
// state for it.
std::string PlausibleValue(const char* Name, long Counter);
// Date and time of the printer clock, AAMMDD and HHMMSS.
std::string ClockDate(long Offset);
std::string ClockTime(long Offset);

}  // namespace korvasim
