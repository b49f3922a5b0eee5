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
#include <vector>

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

    // Faults. Each applies from the next frame the printer receives: one
    // already answered (its bytes on their way) is not touched.
    void Busy(int Ms);              // the next answer waits Ms, with DC2/DC4 meanwhile
    void BusyEvery(int Ms);         // every answer waits Ms more (0: off)
    void SetPaperOut(bool On);
    void SetFault(Fault F, bool On);  // the printer's own faults (simfault.h)
    // A new printer of the same model (Printer::Reset): a new day, or a
    // new fiscal memory when NewMemory. A printer as new: every fault ends,
    // the printer's own and the line's, held, queued or counted (those of
    // the options too), and an answer not yet sent is never sent.
    void Reset(bool NewMemory);
    void CorruptNext(int Count);    // the next Count answer frames go out with a bad check
    void DropNext(int Count);       // the next Count answer frames are not sent
    void Randomly(int CorruptPercent, int DropPercent, unsigned Seed);
    void Disconnect();              // the printer goes away
    void DisconnectAfter(int Answers);  // ... after that many answers
    void EndDisconnect();           // ends both: the printer is back on the line
    // A new host on the line (TCP client): the line starts clean; the
    // printer's memory of its last command stays.
    void Reconnect();

    // What the line did, since the printer was opened.
    struct Counters {
        long Executed = 0;    // commands run
        long Repeats = 0;     // frames taken for a retry: answered again, not run
        long Resent = 0;      // answers sent again (for a retry or the host's NAK)
        long Naks = 0;        // frames refused with NAK
        long Damaged = 0;     // answers sent with a bad check (a fault asked for)
        long Lost = 0;        // answers never sent (a fault, or the line's buffer full)
        long KeepAlives = 0;  // DC2/DC4 bytes that left
    };
    // The line's faults still to come.
    struct Pending {
        int BusyMs = 0;               // the next answer's delay
        int BusyEveryMs = 0;          // every answer's
        int Corrupt = 0, Drop = 0;    // answers still to damage, to lose
        int CorruptPercent = 0, DropPercent = 0;
        int DisconnectAfter = -1;     // answers before the printer goes, -1: none
        bool Gone = false;            // the printer is off the line
    };
    // One exchange of the conversation, as the page and the API list them.
    struct Exchange {
        long Id = 0;              // from 1; grows for ever (resets included)
        long long WallMs = 0;     // when the frame came: ms since 1970, UTC
        int Seq = -1;             // its sequence byte; -1 for a frame refused with NAK
        int Opcode = -1;          // -1 when not known
        std::string Command;      // the command's name in the catalogue
        std::string Verdict;      // "ejecutado", "repetido", "rechazado", "nak",
                                  // "reenviado" (the host's NAK), "otra-variante"
        unsigned short PrinterWord = 0, FiscalWord = 0;  // of the answer
        std::vector<std::string> Faults;  // the line's faults applied to the answer
    };
    enum { LOG_KEEP = 200 };  // exchanges kept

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
        Counters Count;
        Pending Due;
        long LastExchange = 0;  // Id of the newest exchange, 0 none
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

    // The exchanges kept whose Id is above After, oldest first.
    std::vector<Exchange> Exchanges(long After = 0);

    // The printer's memory of its last command: what a repetition of it is
    // recognised by, kept in the state file so that a restarted printer
    // still knows it. Wall clock, since it outlives the process.
    struct LastFrame {
        int Seq = -1;             // -1: none
        std::string Request;      // start byte and body
        std::string Answer;       // the whole answer frame
        long long LeavesWallMs = 0;  // when its answer leaves (left) the line
    };
    // What is written when the fiscal memory changed: the memory's text
    // (Printer::SaveState) with the last frame, and a number that orders
    // the writes.
    struct Saving {
        std::string Text;
        long Serial = 0;
    };
    // Called after a command that changed the fiscal memory, outside the
    // line's lock (the disk never holds the line): Fn may call the Wire.
    void OnSave(std::function<void(const Saving&)> Fn);
    // The text to keep now, last frame included (Printer::SaveState and
    // the frame), and to take back at a start: false when not sound.
    std::string SaveText();
    bool LoadText(const std::string& Text);

    // Counters for tests and the manual's examples.
    long Executed();   // commands run
    long Repeated();   // answers sent again for a repeated sequence byte or a NAK
    long Naks();       // NAKs sent for bad frames

private:
    struct Out {
        Micros At;
        unsigned char Byte;
        bool KeepAlive;
    };
    std::mutex Lock;
    Printer Prn;
    korvalink::FrameReader Reader;
    std::deque<Out> Queue;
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
    Counters Count;
    std::deque<Exchange> Log;
    long LogId = 0;
    long Rev = 0;
    std::function<void(const Saving&)> Save_;
    std::string SavedMemory;  // the memory's text at the last save
    long SaveSerial = 0;
    bool SaveDue = false;     // a command changed the memory: save after the lock

    bool Alternative() const;
    void Feed(const unsigned char* Data, size_t Len, Micros Now);
    void OnFrame(const korvalink::Frame& F, Micros Now);
    void Resend(Micros Now, Exchange* E);
    Micros Send(const std::string& Bytes, Micros At, bool Faults, Exchange* E);
    void Push(unsigned char Byte, Micros At, bool KeepAlive = false);
    Micros Tail() const;
    Micros LeaveTime(size_t Count, Micros At) const;
    std::string Encode(const korvalink::Frame& Req, unsigned char Seq, const Answer& A,
                       bool NewProtocol);
    Exchange& Logged(int Seq, int Opcode, const std::string& Command, const char* Verdict);
    void Words(Exchange& E, const std::string& AnswerFrame) const;
    std::string SaveTextLocked();
    Micros FromWall(long long WallMs) const;
};

// Milliseconds since 1970, UTC, of the system clock.
long long WallMillis();

}  // namespace korvasim
