// The wire layer of the simulated printer: frames in, frames out, in time.
#include "sim/simwire.h"
#include "platform/clock.h"

#include <algorithm>
#include <cstdio>

namespace korvasim {

using namespace korvalink;

Micros NowMicros() { return static_cast<Micros>(platform::MonotonicMicrosecs()); }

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
    std::lock_guard<std::mutex> g(Lock);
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
            NNaks++;
            Push(NAK, Now);
            break;
        case FRAME_NAK:
            // The host got our answer damaged: send it again.
            if (!LastAnswer.empty() && Queue.empty()) Resend(Now);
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
        Send(Encode(F, seq, Prn.Refuse(), newProtocol), Now, true);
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
        if (Queue.empty() && !LastAnswer.empty()) Resend(Now);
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
    Answer A = Prn.Execute(R, newProtocol);
    NExecuted++;
    Rev++;
    LastSeq = F.Seq;
    LastRequest = request;
    LastAnswer = Encode(F, F.Seq, A, newProtocol);
    int busy = A.BusyMs + BusyMs + BusyAlwaysMs;
    BusyMs = 0;
    // A command that came while an earlier one still held the line speaks
    // after all of that one's bytes: its keep-alives and answer start there.
    Micros start = std::max(Now, Tail());
    // While working the printer tells the host it is alive.
    for (int t = 0; t < busy; t += KeepAliveMs) {
        Push((t / KeepAliveMs) % 2 ? DC4 : DC2, start + (Micros)t * 1000);
    }
    LastAt = Send(LastAnswer, start + (Micros)busy * 1000, true);
    if (A.NewBaud != 0) {
        // The answer went out at the old speed; what follows uses the new one.
        Prn.SetSpeed(A.NewBaud);
        if (PaceBaud > 0) PaceBaud = A.NewBaud;
    }
    if (Executed_) Executed_(Prn);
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

Micros Wire::Tail() const { return Queue.empty() ? 0 : Queue.back().first; }

// When the last of Count bytes handed over at At would leave: the line
// sends in order, so never before what is already waiting.
Micros Wire::LeaveTime(size_t Count, Micros At) const {
    Micros due = std::max(At, Tail());
    if (PaceBaud > 0) due += (Micros)Count * (10000000LL / PaceBaud);
    return due;
}

void Wire::Push(unsigned char Byte, Micros At) {
    if (Queue.size() >= MaxQueued) return;
    Queue.emplace_back(LeaveTime(1, At), Byte);
}

// The last answer again, for a retry or a NAK; the repeat window starts anew.
void Wire::Resend(Micros Now) {
    NRepeated++;
    LastAt = Send(LastAnswer, Now, true);
}

// One answer frame onto the line, through the faults asked for. Answers
// when its last byte leaves, or would have when the frame is lost.
Micros Wire::Send(const std::string& Bytes, Micros At, bool Faults) {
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
            return leaves;
        }
    }
    if (drop || Queue.size() + Bytes.size() > MaxQueued) return leaves;  // whole frames only
    std::string out = Bytes;
    // A different last check digit: the host sees a bad check and asks again.
    if (corrupt && !out.empty()) out.back() = out.back() == '0' ? '1' : '0';
    for (unsigned char b : out) Push(b, At);
    return leaves;
}

size_t Wire::Take(unsigned char* Buffer, size_t Max, Micros Now) {
    std::lock_guard<std::mutex> g(Lock);
    size_t n = 0;
    while (n < Max && !Queue.empty() && Queue.front().first <= Now) {
        Buffer[n++] = Queue.front().second;
        Queue.pop_front();
    }
    return n;
}

Micros Wire::NextDue() {
    std::lock_guard<std::mutex> g(Lock);
    return Queue.empty() ? -1 : Queue.front().first;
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
}

void Wire::BusyEvery(int Ms) {
    std::lock_guard<std::mutex> g(Lock);
    BusyAlwaysMs = Ms > 0 ? Ms : 0;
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

void Wire::CorruptNext(int Count) {
    std::lock_guard<std::mutex> g(Lock);
    CorruptCount = Count;
}

void Wire::DropNext(int Count) {
    std::lock_guard<std::mutex> g(Lock);
    DropCount = Count;
}

void Wire::Randomly(int CorruptPercent, int DropPercent, unsigned Seed) {
    std::lock_guard<std::mutex> g(Lock);
    CorruptPct = CorruptPercent;
    DropPct = DropPercent;
    Rng.seed(Seed);
}

void Wire::Disconnect() {
    std::lock_guard<std::mutex> g(Lock);
    IsGone = true;
    Queue.clear();
}

void Wire::DisconnectAfter(int Answers) {
    std::lock_guard<std::mutex> g(Lock);
    AnswersLeft = Answers > 0 ? Answers + 1 : -1;
}

bool Wire::Answering() {
    std::lock_guard<std::mutex> g(Lock);
    return !Queue.empty();
}

int Wire::RollWidth() {
    std::lock_guard<std::mutex> g(Lock);
    return Prn.Paper().Width();
}

void Wire::OnExecuted(std::function<void(const Printer&)> Fn) {
    std::lock_guard<std::mutex> g(Lock);
    Executed_ = std::move(Fn);
}

long Wire::Executed() {
    std::lock_guard<std::mutex> g(Lock);
    return NExecuted;
}

long Wire::Repeated() {
    std::lock_guard<std::mutex> g(Lock);
    return NRepeated;
}

long Wire::Naks() {
    std::lock_guard<std::mutex> g(Lock);
    return NNaks;
}

}  // namespace korvasim
