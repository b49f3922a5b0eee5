// The model layer: per registry model, what the printer answers. Detection
// reads the status and version answers, so those follow the registry row
// exactly; every other command follows the family command set.
#include "sim/simprinter.h"

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "catalogue/families.h"
#include "catalogue/intercep.h"
#include "catalogue/modelos.h"
#include "catalogue/rollo.h"
#include "platform/clock.h"
#include "platform/cp850.h"
#include "platform/localtime.h"
#include "simfields.h"

namespace korvasim {

namespace {

// Families whose printers keep the reference document flow.
const COMMANDSET* const ReferenceSets[] = {
    TorvaV100::CommandSet, KelpaV100::CommandSet, MirenV100::CommandSet,
    MirenUyV100::CommandSet, SadoxV100::CommandSet, nullptr};

bool IsReferenceSet(const COMMANDSET* Set) {
    for (int i = 0; ReferenceSets[i] != nullptr; i++)
        if (ReferenceSets[i] == Set) return true;
    return false;
}

bool Contains(const char* Text, const char* Word) {
    // Case-insensitive search, enough for the answer names.
    size_t n = std::strlen(Word);
    for (const char* p = Text; *p; p++) {
        size_t i = 0;
        while (i < n && p[i] &&
               std::tolower((unsigned char)p[i]) == std::tolower((unsigned char)Word[i]))
            i++;
        if (i == n) return true;
    }
    return false;
}

int CountNames(const char* const* Names) {
    int n = 0;
    while (Names && Names[n]) n++;
    return n;
}

// The printer's clock: local time moved by Offset seconds (all zero if the
// C library cannot convert it).
std::tm LocalClock(long Offset) {
    return platform::LocalTime(std::time(nullptr) + Offset);
}

}  // namespace

std::string ClockDate(long Offset) {
    std::tm tmv = LocalClock(Offset);
    char b[64];
    std::snprintf(b, sizeof b, "%02d%02d%02d", tmv.tm_year % 100, tmv.tm_mon + 1, tmv.tm_mday);
    return b;
}

std::string ClockTime(long Offset) {
    std::tm tmv = LocalClock(Offset);
    char b[64];
    std::snprintf(b, sizeof b, "%02d%02d%02d", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
    return b;
}

std::string PlausibleValue(const char* Name, long Counter) {
    char b[32];
    if (Name == nullptr) Name = "";
    if (Contains(Name, "fecha")) return ClockDate(0);
    if (Contains(Name, "hora")) return ClockTime(0);
    if (Contains(Name, "monto") || Contains(Name, "total") || Contains(Name, "importe") ||
        Contains(Name, "precio") || Contains(Name, "vuelto")) return "0.00";
    if (Contains(Name, "estado") || Contains(Name, "status")) return "0000";
    if (Contains(Name, "porcentaje") || Contains(Name, "alicuota") || Contains(Name, "tasa"))
        return "21.00";
    if (Contains(Name, "calif") || Contains(Name, "sonido")) return "P";
    if (Contains(Name, "texto") || Contains(Name, "descrip") || Contains(Name, "nombre") ||
        Contains(Name, "raz"))
        return "KORVA SIMULADOR";
    std::snprintf(b, sizeof b, "%08ld", Counter);
    return b;
}

bool Printer::Open(const char* Key) {
    if (Key == nullptr || *Key == 0) Key = ModeloPorDefecto();
    int v = GetVersionCF(Key);
    if (v <= 0) return false;
    const MODELO* m = nullptr;
    // The series share one id; keep the row of the very key asked for.
    for (int i = 0; Modelos[i].Version != 0; i++)
        if (Modelos[i].Version == v && Modelos[i].strModel &&
            std::strlen(Modelos[i].strModel) == std::strlen(Key)) {
            bool same = true;
            for (size_t k = 0; Key[k]; k++)
                if (std::tolower((unsigned char)Key[k]) != Modelos[i].strModel[k]) same = false;
            if (same) { m = &Modelos[i]; break; }
        }
    if (m == nullptr) m = GetModelo(v);
    if (m == nullptr) return false;
    Modelo = m;
    KeyText = m->strModel;
    Reference = IsReferenceSet(m->CommandSet);
    PaperRoll.SetWidth(AnchoRollo(m->Version));
    Mem = FiscalMemory();
    Mem.Config = {"1000.00", "1000.00", "10.50", "2", "P", "P", "F",
                  "P", "P", "Efectivo", "P"};
    Mem.Init[0] = "20123456786";
    Mem.Init[1] = "KORVA SIMULADOR";
    Mem.Init[2] = "QDX0000000001";
    Mem.Init[3] = "200101";
    Mem.Init[4] = "0001";
    Mem.Init[5] = "200101";
    Mem.Init[6] = "901-123456-7";
    Mem.Init[7] = "I";
    Mem.IngBrutos = Mem.Init[6];
    Cur = Document();
    return true;
}

int Printer::Version() const { return Modelo ? Modelo->Version : 0; }

bool Printer::Alternative() const {
    return Modelo && UsaVarianteAlternativa(Modelo->Version);
}

bool Printer::HandlesStatprn() const { return Modelo && Modelo->ManejaStatPrn; }

void Printer::SetFault(Fault F, bool On) {
    if (F < 0 || F >= FAULT_COUNT) return;
    if (On) Faults_ |= 1u << F;
    else Faults_ &= ~(1u << F);
}

// While one of these lasts the printer moves no paper.
bool Printer::Stopped() const {
    for (int i = 0; FaultTable[i].Name != nullptr; i++)
        if (FaultTable[i].StopsPrinting && HasFault(FaultTable[i].Id)) return true;
    return false;
}

void Printer::FaultBits(Answer& A) const {
    for (int i = 0; FaultTable[i].Name != nullptr; i++)
        if (HasFault(FaultTable[i].Id)) {
            A.Printer |= FaultTable[i].PrinterBits;
            A.Fiscal |= FaultTable[i].FiscalBits;
        }
}

void Printer::Reset(bool NewMemory) {
    long speed = Baud;
    if (NewMemory) {
        std::string key = KeyText;  // Open replaces KeyText
        Open(key.c_str());
    } else {
        Cur = Document();
        Mem.Day = DayTotals();
    }
    Baud = speed;
    Faults_ = 0;
    HasPending = false;
    Packets.clear();
    NextPacket = 0;
    PaperRoll.Clear();
}

void Printer::Words(unsigned short& PrinterWord, unsigned short& FiscalWord) const {
    Answer A;
    BaseWords(A);
    PrinterWord = A.Printer;
    FiscalWord = A.Fiscal;
}

void Printer::BaseWords(Answer& A) const {
    int v = Version();
    bool chile = v == VER_SIL || v == VER_TAM || v == VER_RUX;
    A.Printer = 0;
    A.Fiscal = chile ? 0 : FIS_INITIALISED;
    if (Reference) {
        if (Cur.Open == Document::FISCAL) A.Fiscal |= FIS_FISCAL_OPEN;
        if (Cur.Open != Document::NONE) A.Fiscal |= FIS_DOC_OPEN;
    }
    FaultBits(A);
}

Answer Printer::Refuse() const {
    Answer A;
    BaseWords(A);
    A.Fiscal |= FIS_UNKNOWN_CMD;
    return A;
}

// Commands that move paper: refused while the paper is out.
bool Printer::Prints(unsigned char Op) const { return ImprimeEnRollo(Version(), Op); }

const COMMANDSET* Printer::FindRow(unsigned char Op, const Request& Req) const {
    const COMMANDSET* set = Modelo ? Modelo->CommandSet : nullptr;
    if (set == nullptr) return nullptr;
    const COMMANDSET* first = nullptr;
    for (int i = 0; set[i].Opcion != nullptr; i++) {
        if (set[i].CodOper != Op || Op == 0) continue;
        if (first == nullptr) first = &set[i];
        // Rows that share an opcode differ by their fixed tail (Z or X...).
        const char* tail = set[i].BufAux;
        if (tail && *tail == 0x1C && !Req.Fields.empty() && Req.Fields.back() == tail + 1) {
            first = &set[i];
            break;
        }
    }
    return Laid(Req, Intercepted(Op, first));
}

// A model version may answer a command with another list than its family's
// (and know commands the family lacks): the interception table says so.
const COMMANDSET* Printer::Intercepted(unsigned char Op, const COMMANDSET* Row) const {
    COMMANDSET Adapted = Row ? *Row : COMMANDSET{"", Op, "", nullptr, nullptr, nullptr};
    if (!AplicarVariante(Version(), Op, Adapted)) return Row;
    Effective = Adapted;
    return &Effective;
}

const char* const* Printer::AnswerNames(const COMMANDSET* Row) const {
    return Row ? Row->Respuestas : nullptr;
}

// Some answers are laid out by the request itself (the Venezuelan status
// query by its kind, the report by dates of Panama and Venezuela by its third
// field). The bench reads them with the list the catalogue chooses, so the
// printer answers as many fields; the answer is not made yet, so nothing of
// it takes part in the choice. A kind the printer does not know keeps the
// row's own list.
const COMMANDSET* Printer::Laid(const Request& Req, const COMMANDSET* Row) const {
    if (Row == nullptr) return Row;
    std::string Frame(1, static_cast<char>(Req.Opcode));
    for (const std::string& f : Req.Fields) Frame += '\x1c' + f;
    const char* const* names =
        ElegirRespuestas(Version(), Frame.c_str(), nullptr, 0, Row->Respuestas);
    if (names == nullptr || names == Row->Respuestas) return Row;
    Relaid = *Row;
    Relaid.Respuestas = names;
    return &Relaid;
}

// The family table says how many fields a command answers; the simulator's
// own values fill the front, plausible values the rest.
void Printer::FitAnswer(Answer& A, const COMMANDSET* Row) const {
    const char* const* names = AnswerNames(Row);
    if (names == nullptr) return;
    int n = CountNames(names);
    if ((int)A.Fields.size() > n) A.Fields.resize(n);
    for (int i = (int)A.Fields.size(); i < n; i++)
        A.Fields.push_back(PlausibleValue(names[i], i + 1));
}

// An Argentine printer with a slip station opens its non-fiscal document
// there with 0x47, which its family table does not list (the bench chooses it
// instead of 0x48 through the slip question): the same document, on the slip.
Request Printer::Station(const Request& Req) const {
    if (Req.Opcode != 0x47 || !EsImpresorArgentina(Version()) || !ImpresorTieneSlip(Version()))
        return Req;
    const COMMANDSET* set = Modelo->CommandSet;
    for (int i = 0; set != nullptr && set[i].Opcion != nullptr; i++)
        if (set[i].CodOper == 0x47) return Req;  // the family's own 0x47
    Request R = Req;
    R.Opcode = 0x48;
    return R;
}

std::string Printer::CommandName(const std::string& Body) const {
    Request r;
    if (Body.empty()) return "";
    r.Opcode = (unsigned char)Body[0];
    size_t p = 1;
    while (p < Body.size() && Body[p] == '\x1c') {
        size_t e = Body.find('\x1c', p + 1);
        if (e == std::string::npos) e = Body.size();
        r.Fields.push_back(Body.substr(p + 1, e - p - 1));
        p = e;
    }
    const COMMANDSET* row = FindRow(Station(r).Opcode, r);
    std::string name = row && row->Descripcion ? row->Descripcion : "";
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) return name;
    char b[16];
    std::snprintf(b, sizeof b, "comando %02X", r.Opcode);
    return b;
}

Answer Printer::Execute(const Request& Asked, bool NewProtocol) {
    const Request Req = Station(Asked);
    if (Req.Opcode == 0xA1 && HandlesStatprn()) {
        if (Stopped()) {
            Answer A;
            BaseWords(A);
            A.Statprn = NewProtocol;
            return A;
        }
        if (HasPending) {
            HasPending = false;
            return Run(Pending);
        }
        Answer A;
        BaseWords(A);
        return A;
    }
    if (NewProtocol && HasPending) {
        // The host must poll the waiting command first.
        Answer A;
        BaseWords(A);
        A.Fiscal |= FIS_EXTRA_ON_STATPRN;
        A.Statprn = true;
        return A;
    }
    if (Stopped() && Prints(Req.Opcode)) {
        Answer A;
        BaseWords(A);
        if (NewProtocol && HandlesStatprn()) {
            Pending = Req;
            HasPending = true;
            A.Statprn = true;
        }
        return A;
    }
    Answer A = Run(Req);
    FaultBits(A);
    return A;
}

Answer Printer::Run(const Request& Req) {
    if (Req.Opcode == 0x2A) return Status(Req);
    if (Req.Opcode == 0x7F) return Version(Req);
    const COMMANDSET* row = FindRow(Req.Opcode, Req);
    if (Reference) return Fiscal(Req, row);
    return Generic(Req, row);
}

Answer Printer::Status(const Request& Req) {
    Answer A;
    BaseWords(A);
    int v = Version();
    char b[32];
    if (v == VER_RUX || v == VER_TAM || v == VER_SIL) {
        // The Chilean printers do not know this request; they answer with
        // "command unknown" and tell who they are in a status field.
        A.Fiscal |= FIS_UNKNOWN_CMD;
        if (v == VER_SIL)
            A.Fields = {"00000001", "J", "00000000", "00000000", "0", "0", "0"};
        else
            A.Fields = {v == VER_RUX ? "QDX/P-RUX" : "QDX/P-TAM", "J", "00000000"};
        return A;
    }
    if (v == VER_BAX_CIR_DOV) {
        // The first series answers only the first field of the family's
        // list, the last B/C document: detection tells the two series apart
        // by this one field.
        A.Fields = {"00000000"};
        return A;
    }
    if (v == VER_GUL_HIX_FEN) {
        // Last B/C document, then the auxiliary status: in the fiscal day.
        A.Fields = {"00000000", "0002"};
        return A;
    }
    if (Reference) {
        int aux = Mem.Decommissioned && Cur.Open == Document::NONE ? 0x09 : Cur.Aux & 0xFF;
        if (Cur.Customer) aux |= 0x2000;
        if (Cur.BarCode) aux |= 0x4000;
        int doc = Cur.Open != Document::NONE ? (Cur.DocCode << 8) : (Cur.LastCancelled ? 1 : 0);
        std::snprintf(b, sizeof b, "%08ld", Mem.LastBC);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%04X", aux);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%08ld", Mem.LastA);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%04X", doc);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%08ld", Mem.LastNcBC);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%08ld", Mem.LastNcA);
        A.Fields.push_back(b);
        std::snprintf(b, sizeof b, "%08ld", Mem.LastRemito);
        A.Fields.push_back(b);
    } else if (EsImpresorSegundaGeneracion(v)) {
        // Auxiliary word, internal state "in fiscal day", no document.
        A.Fields = {"0000", "3", "0", "0", "00000000", "0", "0"};
    } else if (v == VER_PIM) {
        A.Fields = {"E"};  // waiting
    } else if (EsImpresorPanama(v) || EsImpresorVenezuela(v)) {
        A.Fields = {"0002", "0000"};  // in fiscal day, no document
    } else {
        // The auxiliary status and the document state where the viewer
        // reads them: no document open.
        A.Fields = {"00000000", "0002", "00000000", "0000"};
    }
    FitAnswer(A, FindRow(0x2A, Req));
    return A;
}

// A printer speaks its own code page, CP850: the catalogue's display names
// are UTF-8 source text.
static std::string PrinterText(const char* Utf8) {
    std::string out;
    const unsigned char* p = (const unsigned char*)Utf8;
    size_t size = std::strlen(Utf8), i = 0;
    while (i < size) {
        unsigned cp = p[i];
        size_t n = p[i] < 0x80 ? 1 : platform::Utf8Sequence(p + i, size - i, &cp);
        int c = n > 0 ? platform::UnicodeToCp850(cp) : -1;
        out += c >= 0 ? (char)c : '?';
        i += n > 0 ? n : 1;
    }
    return out;
}

Answer Printer::Version(const Request& Req) {
    Answer A;
    BaseWords(A);
    int v = Version();
    if (v == VER_BAX_CIR_DOV || v == VER_GUL_HIX_FEN || v == VER_RUX || v == VER_TAM ||
        v == VER_SIL) {
        // Neither printer series nor the Chilean printers know this request.
        A.Fiscal |= FIS_UNKNOWN_CMD;
        return A;
    }
    std::string name = PrinterText(Modelo->PrnName);
    A.Fields.push_back(name);
    FitAnswer(A, FindRow(0x7F, Req));
    if (A.Fields.empty()) A.Fields.push_back(name);
    A.Fields[0] = name;
    return A;
}

Answer Printer::Generic(const Request& Req, const COMMANDSET* Row) {
    Answer A;
    BaseWords(A);
    const COMMANDSET* set = Modelo->CommandSet;
    bool noTable = set == nullptr || set[0].Opcion == nullptr;
    if (Req.Opcode == SpeedOpcode(Version())) {
        long baud = Req.Fields.empty() ? 0 : std::atol(Req.Fields[0].c_str());
        if (!KnownSpeed(baud)) {
            A.Fiscal |= FIS_BAD_FIELD;
            return A;
        }
        A.NewBaud = baud;
        FitAnswer(A, Row);
        return A;
    }
    if (Row == nullptr && !noTable && !Maintenance(Version(), Req.Opcode)) {
        A.Fiscal |= FIS_UNKNOWN_CMD;
        return A;
    }
    if (!FieldsFit(Row, Req)) {
        A.Fiscal |= FIS_BAD_FIELD;
        return A;
    }
    FitAnswer(A, Row);
    return A;
}

}  // namespace korvasim
