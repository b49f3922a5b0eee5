// The simulated printer's wire layer: takes the host's bytes, answers with
// frames scheduled in time (keep-alive bytes while busy, pacing at the line
// speed) and plays the faults asked for. The front ends (in-process peer,
// pty, TCP) only move bytes and call Take when bytes fall due.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "link/frame.h"
#include "sim/simprinter.h"

namespace korvasim {

// Microseconds of the front end's monotonic clock.
typedef std::int64_t Micros;
Micros NowMicros();

class Wire {
public:
    Wire();
    // Loads the model; false when the key names none.
    bool Open(const char* Key);
    Printer& Model() { return Prn; }

    // Bytes from the host, arrived at Now.
    void Input(const unsigned char* Data, size_t Len, Micros Now);
    // Copies the bytes due at Now (at most Max) and answers their count.
    size_t Take(unsigned char* Buffer, size_t Max, Micros Now);
    // When the next byte falls due, or -1 when nothing is waiting.
    Micros NextDue();
    bool Gone();

    // Line settings
    void SetPacing(long Baud);     // 0: bytes go out at once
    void SetHostSpeed(long Baud);  // the host's speed, 0 unknown (taken as matching)
    void SetKeepAliveEvery(int Ms);
    // Answer every request in this variant whatever the model (for options).
    void ForceAlternative(int On);  // -1 the model decides, 0 classic, 1 alternative

    // Faults
    void Busy(int Ms);              // the next answer waits Ms, with DC2/DC4 meanwhile
    void BusyEvery(int Ms);         // every answer waits Ms more (0: off)
    void SetPaperOut(bool On);
    void SetFault(Fault F, bool On);  // the printer's own faults (simfault.h)
    // A new printer of the same model (Printer::Reset): a new day, or a
    // new fiscal memory when NewMemory. The line stays as it is.
    void Reset(bool NewMemory);
    void CorruptNext(int Count);    // the next Count answer frames go out with a bad check
    void DropNext(int Count);       // the next Count answer frames are not sent
    void Randomly(int CorruptPercent, int DropPercent, unsigned Seed);
    void Disconnect();              // the printer goes away
    void DisconnectAfter(int Answers);  // ... after that many answers
    // A new host on the line (TCP client): the line starts clean; the
    // printer's memory of its last command stays.
    void Reconnect();

    // The paper and the state, for readers on any thread (the page, the
    // JSON API, korvalink's C calls): copies taken under the lock.
    struct Snapshot {
        std::string Key;   // model key
        std::string Name;  // display name, UTF-8
        unsigned short PrinterWord = 0, FiscalWord = 0;  // as a status request gets them
        FaultSet Faults = 0;
        bool Stateful = false;  // keeps the fiscal memory below
        FiscalMemory Memory;
        Document Current;       // the document being built, in the printer's terms
        bool Printing = false;  // a document is on the roll and not finished
        DocRecord Open;         // that document, when Printing
        long Printed = 0;       // Id of the newest document on the roll
        long Oldest = 0;        // Id of the oldest one still kept
        long Revision = 0;
    };
    Snapshot State();
    std::vector<DocRecord> Documents(long After = 0);  // kept documents above After
    bool Document(long Id, DocRecord& Out);            // false: not kept (or never printed)
    size_t DocumentsKept();                            // documents in memory now
    bool DocumentAt(size_t Index, DocRecord& Out);     // 0 the oldest kept; false beyond
    std::string RollText(long After = 0);              // the kept roll, drawn
    // Grows whenever something a reader may show changed (a command ran,
    // a fault came or went, a reset): a page polls it cheaply.
    long Revision();
    // Appends every document to Path as it is printed; false when it
    // cannot be opened.
    bool SetPaperFile(const std::string& Path);
    // True while an answer (or its keep-alive bytes) waits to go out.
    bool Answering();
    // Columns of the printer's paper, to draw its documents.
    int RollWidth();

    // Called after every command the printer executed (persistence).
    void OnExecuted(std::function<void(const Printer&)> Fn);

    // Counters for tests and the manual's examples.
    long Executed();   // commands run
    long Repeated();   // answers sent again for a repeated sequence byte or a NAK
    long Naks();       // NAKs sent for bad frames

private:
    std::mutex Lock;
    Printer Prn;
    korvalink::FrameReader Reader;
    std::deque<std::pair<Micros, unsigned char>> Queue;
    Micros LastInput = 0;  // when the host's last bytes arrived
    long PaceBaud = 0;
    long HostBaud = 0;
    int KeepAliveMs = 200;
    int Forced = -1;
    int BusyMs = 0;
    int BusyAlwaysMs = 0;
    int CorruptCount = 0, DropCount = 0;
    int CorruptPct = 0, DropPct = 0;
    std::mt19937 Rng;
    bool IsGone = false;
    int AnswersLeft = -1;
    int LastSeq = -1;
    std::string LastRequest;  // start byte and body of the last command run
    Micros LastAt = 0;  // when the last answer left the line (or would have, lost)
    std::string LastAnswer;
    long NExecuted = 0, NRepeated = 0, NNaks = 0;
    long Rev = 0;
    std::function<void(const Printer&)> Executed_;

    bool Alternative() const;
    void OnFrame(const korvalink::Frame& F, Micros Now);
    void Resend(Micros Now);
    Micros Send(const std::string& Bytes, Micros At, bool Faults);
    void Push(unsigned char Byte, Micros At);
    Micros Tail() const;
    Micros LeaveTime(size_t Count, Micros At) const;
    std::string Encode(const korvalink::Frame& Req, unsigned char Seq, const Answer& A,
                       bool NewProtocol);
};

}  // namespace korvasim
