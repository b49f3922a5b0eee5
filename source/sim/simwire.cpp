// The wire layer of the simulated printer: frames in, frames out, in time.
#include "sim/simwire.h"
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace korvasim {

using namespace korvalink;

Micros NowMicros() { return static_cast<Micros>(platform::MonotonicMicrosecs()); }

long long WallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
// Longest pause the printer allows between two bytes of one frame.
const Micros FrameGapMicros = 2000000;
// How long after its last word on a command the printer still takes the same
// frame for a retry. A host retries within seconds of the answer it missed;
// the same frame much later comes from a new host that happened to start at
// the same sequence byte.
const Micros RepeatWindowMicros = 30LL * 1000000;
// Bytes waiting for the line at most: a host that floods a paced line gets
// its later answers lost, as from a printer whose output buffer overflowed,
// instead of the simulator's memory growing without end.
const size_t MaxQueued = 64 * 1024;
}  // namespace

Wire::Wire() : Rng(1) {}

bool Wire::Open(const char* Key) {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Open(Key);
}

bool Wire::Alternative() const { return Forced >= 0 ? Forced == 1 : Prn.Alternative(); }

void Wire::Input(const unsigned char* Data, size_t Len, Micros Now) {
    Saving save;
    std::function<void(const Saving&)> saver;
    {
        std::lock_guard<std::mutex> g(Lock);
        Feed(Data, Len, Now);
        if (!SaveDue || !Save_) return;
        // A copy under the lock; the disk is written outside it, so the
        // page, the API and a callback that calls the Wire never wait for
        // it. The caller (the front end's serving thread) does wait: what
        // it sends next, the answer included, leaves only once the fiscal
        // memory that answer reports is on the disk.
        SaveDue = false;
        save.Text = SaveTextLocked();
        save.Serial = ++SaveSerial;
        saver = Save_;
    }
    saver(save);
}

void Wire::Feed(const unsigned char* Data, size_t Len, Micros Now) {
    if (IsGone) return;
    // At another line speed the printer sees only noise: it stays silent.
    if (HostBaud != 0 && HostBaud != Prn.Speed()) {
        Reader.Reset();
        return;
    }
    // A frame whose bytes stopped coming long ago was left by a host that
    // went away mid-frame: the new bytes are not its continuation.
    if (Reader.InFrame() && Now - LastInput > FrameGapMicros) Reader.Reset();
    LastInput = Now;
    for (size_t i = 0; i < Len; i++) {
        switch (Reader.Feed(Data[i])) {
        case FRAME_GOOD:
            OnFrame(Reader.Last(), Now);
            break;
        case FRAME_BAD:
            // A frame cut short by a new start byte: the new frame is the
            // host's word now, and a NAK would read as its refusal.
            if (Reader.Receiving()) break;
            Count.Naks++;
            Rev++;
            Logged(-1, -1, "", "nak");
            Push(NAK, Now);
            break;
        case FRAME_NAK:
            // The host got our answer damaged: send it again.
            if (!LastAnswer.empty() && Queue.empty()) {
                Exchange& e = Logged(LastSeq, (unsigned char)LastRequest[1],
                                     Prn.CommandName(LastRequest.substr(1)), "reenviado");
                Words(e, LastAnswer);
                Resend(Now, &e);
            }
            break;
        default:
            break;  // ACK, keep-alive bytes and garbage are ignored
        }
    }
    Reader.TakeGarbage(nullptr);
}

void Wire::OnFrame(const Frame& F, Micros Now) {
    bool newProtocol = F.Start == SOH;
    // A printer without STATPRN does not know the new protocol's frames.
    if (newProtocol && !Prn.HandlesStatprn()) return;
    bool alt = (F.Seq & SeqVariantBit) != 0;
    if (alt != Alternative()) {
        // The other variant: answered in our own, as not understood.
        unsigned char seq = alt ? (F.Seq & ~SeqVariantBit) : (F.Seq | SeqVariantBit);
        Answer refused = Prn.Refuse();
        Exchange& e = Logged(F.Seq, (unsigned char)F.Body[0], Prn.CommandName(F.Body),
                             "otra-variante");
        e.PrinterWord = refused.Printer;
        e.FiscalWord = refused.Fiscal;
        Send(Encode(F, seq, refused, newProtocol), Now, true, &e);
        return;
    }
    std::string request = std::string(1, (char)F.Start) + F.Body;
    // The window runs from the printer's last word on the command (its
    // answer, sent again or lost on the way), never from the request: a
    // command that kept the printer busy for most of it is still retried
    // safely when its answer is lost.
    bool recent = Now - LastAt < RepeatWindowMicros;
    if ((int)F.Seq == LastSeq && request == LastRequest && recent) {
        // A retry: the command already ran. Its answer again, unless it is
        // still on its way.
        Count.Repeats++;
        Rev++;
        Exchange& e = Logged(F.Seq, (unsigned char)F.Body[0], Prn.CommandName(F.Body), "repetido");
        Words(e, LastAnswer);
        if (Queue.empty() && !LastAnswer.empty()) Resend(Now, &e);
        else e.Faults.push_back("respuesta-en-curso");
        return;
    }
    Request R;
    R.Opcode = (unsigned char)F.Body[0];
    size_t p = 1;
    while (p < F.Body.size() && F.Body[p] == (char)FS) {
        size_t e = F.Body.find((char)FS, p + 1);
        if (e == std::string::npos) e = F.Body.size();
        R.Fields.push_back(F.Body.substr(p + 1, e - p - 1));
        p = e;
    }
    std::string name = Prn.CommandName(F.Body);
    Answer A = Prn.Execute(R, newProtocol);
    Count.Executed++;
    Rev++;
    LastSeq = F.Seq;
    LastRequest = request;
    LastAnswer = Encode(F, F.Seq, A, newProtocol);
    // Refused: a command the printer did not take, or took in the wrong
    // state or with a bad field, or one that overflowed.
    bool refused = (A.Fiscal & (FIS_UNKNOWN_CMD | FIS_BAD_FIELD | FIS_BAD_STATE | FIS_OVERFLOW)) != 0;
    Exchange& e = Logged(F.Seq, R.Opcode, name, refused ? "rechazado" : "ejecutado");
    e.PrinterWord = A.Printer;
    e.FiscalWord = A.Fiscal;
    int busy = A.BusyMs + BusyMs + BusyAlwaysMs;
    if (BusyMs + BusyAlwaysMs > 0)
        e.Faults.push_back("ocupado " + std::to_string(BusyMs + BusyAlwaysMs) + " ms");
    BusyMs = 0;
    // A command that came while an earlier one still held the line speaks
    // after all of that one's bytes: its keep-alives and answer start there.
    Micros start = std::max(Now, Tail());
    // While working the printer tells the host it is alive.
    for (int t = 0; t < busy; t += KeepAliveMs) {
        Push((t / KeepAliveMs) % 2 ? DC4 : DC2, start + (Micros)t * 1000, true);
    }
    LastAt = Send(LastAnswer, start + (Micros)busy * 1000, true, &e);
    if (A.NewBaud != 0) {
        // The answer went out at the old speed; what follows uses the new one.
        Prn.SetSpeed(A.NewBaud);
        if (PaceBaud > 0) PaceBaud = A.NewBaud;
    }
    // The state file is written when the fiscal memory changed, after the
    // lock is let go (Input).
    if (Save_) {
        std::string memory = Prn.SaveState();
        if (memory != SavedMemory) {
            SavedMemory = memory;
            SaveDue = true;
        }
    }
}

Wire::Exchange& Wire::Logged(int Seq, int Opcode, const std::string& Command, const char* Verdict) {
    if (Log.size() >= LOG_KEEP) Log.pop_front();
    Log.emplace_back();
    Exchange& e = Log.back();
    e.Id = ++LogId;
    e.WallMs = WallMillis();
    e.Seq = Seq;
    e.Opcode = Opcode;
    e.Command = Command;
    e.Verdict = Verdict;
    return e;
}

// The status words of an answer frame, for its exchange in the log.
void Wire::Words(Exchange& E, const std::string& AnswerFrame) const {
    Frame f;
    FrameReader r;
    for (unsigned char c : AnswerFrame)
        if (r.Feed(c) == FRAME_GOOD) f = r.Last();
    // body: opcode, FS, four digits, FS, four digits
    if (f.Body.size() < 11) return;
    E.PrinterWord = (unsigned short)std::strtoul(f.Body.substr(2, 4).c_str(), nullptr, 16);
    E.FiscalWord = (unsigned short)std::strtoul(f.Body.substr(7, 4).c_str(), nullptr, 16);
}

std::string Wire::Encode(const Frame& Req, unsigned char Seq, const Answer& A, bool NewProtocol) {
    char w[16];
    std::string body(1, Req.Body.empty() ? '\0' : Req.Body[0]);
    std::snprintf(w, sizeof w, "%c%04X%c%04X", FS, A.Printer, FS, A.Fiscal);
    body += w;
    for (const std::string& f : A.Fields) {
        body += (char)FS;
        body += f;
    }
    if (NewProtocol) {
        body += (char)FS;
        body += A.Statprn ? 'S' : 'R';
    }
    return BuildFrame(NewProtocol ? SOH : STX, Seq, body);
}

Micros Wire::Tail() const { return Queue.empty() ? 0 : Queue.back().At; }

// When the last of Count bytes handed over at At would leave: the line
// sends in order, so never before what is already waiting.
Micros Wire::LeaveTime(size_t Count, Micros At) const {
    Micros due = std::max(At, Tail());
    if (PaceBaud > 0) due += (Micros)Count * (10000000LL / PaceBaud);
    return due;
}

void Wire::Push(unsigned char Byte, Micros At, bool KeepAlive) {
    if (Queue.size() >= MaxQueued) return;
    Queue.push_back({LeaveTime(1, At), Byte, KeepAlive});
}

// The last answer again, for a retry or a NAK; the repeat window starts anew.
void Wire::Resend(Micros Now, Exchange* E) {
    Count.Resent++;
    LastAt = Send(LastAnswer, Now, true, E);
}

// One answer frame onto the line, through the faults asked for. Answers
// when its last byte leaves, or would have when the frame is lost.
Micros Wire::Send(const std::string& Bytes, Micros At, bool Faults, Exchange* E) {
    Micros leaves = LeaveTime(Bytes.size(), At);
    if (Faults && AnswersLeft == 0) return leaves;
    bool drop = false, corrupt = false;
    if (Faults) {
        if (DropCount > 0) {
            DropCount--;
            drop = true;
        } else if (CorruptCount > 0) {
            CorruptCount--;
            corrupt = true;
        } else {
            std::uniform_int_distribution<int> pct(0, 99);
            if (DropPct > 0 && pct(Rng) < DropPct) drop = true;
            else if (CorruptPct > 0 && pct(Rng) < CorruptPct) corrupt = true;
        }
        if (AnswersLeft > 0 && --AnswersLeft == 0) {
            IsGone = true;
            Queue.clear();
            if (E) E->Faults.push_back("desconexion");
            return leaves;
        }
    }
    bool full = Queue.size() + Bytes.size() > MaxQueued;
    if (drop || full) {  // whole frames only
        Count.Lost++;
        if (E) E->Faults.push_back(drop ? "perdida" : "perdida-linea-llena");
        return leaves;
    }
    std::string out = Bytes;
    // A different last check digit: the host sees a bad check and asks again.
    if (corrupt && !out.empty()) {
        out.back() = out.back() == '0' ? '1' : '0';
        Count.Damaged++;
        if (E) E->Faults.push_back("corrompida");
    }
    for (unsigned char b : out) Push(b, At);
    return leaves;
}

size_t Wire::Take(unsigned char* Buffer, size_t Max, Micros Now) {
    std::lock_guard<std::mutex> g(Lock);
    size_t n = 0;
    while (n < Max && !Queue.empty() && Queue.front().At <= Now) {
        if (Queue.front().KeepAlive) Count.KeepAlives++;
        Buffer[n++] = Queue.front().Byte;
        Queue.pop_front();
    }
    return n;
}

Micros Wire::NextDue() {
    std::lock_guard<std::mutex> g(Lock);
    return Queue.empty() ? -1 : Queue.front().At;
}

bool Wire::Gone() {
    std::lock_guard<std::mutex> g(Lock);
    return IsGone;
}

void Wire::SetPacing(long Baud) {
    std::lock_guard<std::mutex> g(Lock);
    PaceBaud = Baud > 0 ? Baud : 0;
}

void Wire::SetHostSpeed(long Baud) {
    std::lock_guard<std::mutex> g(Lock);
    HostBaud = Baud;
}

void Wire::SetKeepAliveEvery(int Ms) {
    std::lock_guard<std::mutex> g(Lock);
    KeepAliveMs = Ms > 0 ? Ms : 200;
}

void Wire::ForceAlternative(int On) {
    std::lock_guard<std::mutex> g(Lock);
    Forced = On;
}

void Wire::Busy(int Ms) {
    std::lock_guard<std::mutex> g(Lock);
    BusyMs = Ms > 0 ? Ms : 0;
    Rev++;
}

void Wire::BusyEvery(int Ms) {
    std::lock_guard<std::mutex> g(Lock);
    BusyAlwaysMs = Ms > 0 ? Ms : 0;
    Rev++;
}

void Wire::Reconnect() {
    std::lock_guard<std::mutex> g(Lock);
    Reader.Reset();
    Queue.clear();
    IsGone = false;
    if (AnswersLeft == 0) AnswersLeft = -1;  // that fault has happened
    // The printer keeps its last command and answer: behind a converter it
    // never sees the TCP session, and the host whose answer the lost
    // connection took retries the same frame from its new connection.
}

void Wire::SetPaperOut(bool On) { SetFault(FAULT_PAPER, On); }

void Wire::SetFault(Fault F, bool On) {
    std::lock_guard<std::mutex> g(Lock);
    Prn.SetFault(F, On);
    Rev++;
}

void Wire::Reset(bool NewMemory) {
    std::lock_guard<std::mutex> g(Lock);
    Prn.Reset(NewMemory);
    // The last answer belonged to the printer that was: a retry of its
    // command must not be answered from the new one's memory.
    LastSeq = -1;
    LastRequest.clear();
    LastAnswer.clear();
    // A printer as new: no fault of the line is left, queued, counted or
    // drawn at random, and nothing of the old printer goes out any more.
    BusyMs = BusyAlwaysMs = 0;
    CorruptCount = DropCount = 0;
    CorruptPct = DropPct = 0;
    AnswersLeft = -1;
    IsGone = false;
    Queue.clear();
    Reader.Reset();
    Rev++;
}

Wire::Snapshot Wire::State() {
    std::lock_guard<std::mutex> g(Lock);
    Snapshot s;
    s.Key = Prn.Key();
    s.Name = Prn.Model() && Prn.Model()->PrnName ? Prn.Model()->PrnName : "";
    Prn.Words(s.PrinterWord, s.FiscalWord);
    s.Faults = Prn.Faults();
    s.Stateful = Prn.Stateful();
    s.Memory = Prn.Memory();
    s.Current = Prn.Doc();
    Roll& r = Prn.Paper();
    if (const DocRecord* d = r.Current()) {
        s.Printing = true;
        s.Open = *d;
    }
    s.Printed = r.Printed();
    s.Oldest = r.Oldest();
    s.Revision = Rev;
    s.Count = Count;
    s.Due.BusyMs = BusyMs;
    s.Due.BusyEveryMs = BusyAlwaysMs;
    s.Due.Corrupt = CorruptCount;
    s.Due.Drop = DropCount;
    s.Due.CorruptPercent = CorruptPct;
    s.Due.DropPercent = DropPct;
    // AnswersLeft counts the answer that takes the printer away.
    s.Due.DisconnectAfter = AnswersLeft > 0 ? AnswersLeft - 1 : -1;
    s.Due.Gone = IsGone;
    s.LastExchange = LogId;
    return s;
}

std::vector<DocRecord> Wire::Documents(long After) {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().Since(After);
}

bool Wire::Document(long Id, DocRecord& Out) {
    std::lock_guard<std::mutex> g(Lock);
    const DocRecord* d = Prn.Paper().Find(Id);
    if (d == nullptr) return false;
    Out = *d;
    return true;
}

size_t Wire::DocumentsKept() {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().Kept();
}

bool Wire::DocumentAt(size_t Index, DocRecord& Out) {
    std::lock_guard<std::mutex> g(Lock);
    const DocRecord* d = Prn.Paper().At(Index);
    if (d == nullptr) return false;
    Out = *d;
    return true;
}

std::string Wire::RollText(long After) {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().Text(After);
}

long Wire::Revision() {
    std::lock_guard<std::mutex> g(Lock);
    return Rev;
}

bool Wire::SetPaperFile(const std::string& Path) {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().SetPaperFile(Path);
}

void Wire::CorruptNext(int N) {
    std::lock_guard<std::mutex> g(Lock);
    CorruptCount = N > 0 ? N : 0;
    Rev++;
}

void Wire::DropNext(int N) {
    std::lock_guard<std::mutex> g(Lock);
    DropCount = N > 0 ? N : 0;
    Rev++;
}

void Wire::Randomly(int CorruptPercent, int DropPercent, unsigned Seed) {
    std::lock_guard<std::mutex> g(Lock);
    CorruptPct = CorruptPercent;
    DropPct = DropPercent;
    Rng.seed(Seed);
    Rev++;
}

void Wire::Disconnect() {
    std::lock_guard<std::mutex> g(Lock);
    IsGone = true;
    Queue.clear();
    Rev++;
}

void Wire::DisconnectAfter(int Answers) {
    std::lock_guard<std::mutex> g(Lock);
    AnswersLeft = Answers > 0 ? Answers + 1 : -1;
    Rev++;
}

void Wire::EndDisconnect() {
    std::lock_guard<std::mutex> g(Lock);
    IsGone = false;
    AnswersLeft = -1;
    Rev++;
}

bool Wire::Answering() {
    std::lock_guard<std::mutex> g(Lock);
    return !Queue.empty();
}

int Wire::RollWidth() {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().Width();
}

void Wire::OnSave(std::function<void(const Saving&)> Fn) {
    std::lock_guard<std::mutex> g(Lock);
    Save_ = std::move(Fn);
    SavedMemory = Prn.SaveState();
}

std::vector<Wire::Exchange> Wire::Exchanges(long After) {
    std::lock_guard<std::mutex> g(Lock);
    std::vector<Exchange> out;
    for (const Exchange& e : Log)
        if (e.Id > After) out.push_back(e);
    return out;
}

long Wire::Executed() {
    std::lock_guard<std::mutex> g(Lock);
    return Count.Executed;
}

long Wire::Repeated() {
    std::lock_guard<std::mutex> g(Lock);
    return Count.Resent;
}

long Wire::Naks() {
    std::lock_guard<std::mutex> g(Lock);
    return Count.Naks;
}

}  // namespace korvasim
