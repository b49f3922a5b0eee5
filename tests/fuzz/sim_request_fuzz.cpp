// The simulated printer's request handling fed frames, repeated frames,
// noise, NAKs and the passing of time, in any order.
//
// What must hold:
//   - a frame repeated (same sequence byte, same request) within half a
//     minute of the one that ran is never executed again: a host's retry
//     must not print a second ticket;
//   - a frame in the other variant, a new-protocol frame to a printer that
//     lacks it, and anything that is not a good frame execute nothing;
//   - any other good frame executes exactly once;
//   - what the printer sends is whole frames, keep-alive bytes and NAKs,
//     never bytes the host would have to skip;
//   - every answer is owed (a command run, a frame refused, a retry or a
//     NAK while nothing was on its way) and comes in order, and a repeated
//     answer is the very bytes of the first.
// Time moves only between steps, in steps that never add up to exactly the
// gap after which the printer drops a half-read frame.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "fuzz_input.h"
#include "link/frame.h"
#include "sim/simwire.h"

using namespace korvalink;
using korvasim::Micros;

namespace {

void Fail(const char* What) {
    std::fprintf(stderr, "simulator: %s\n", What);
    std::abort();
}

// Eight models: the index is three bits of the first byte.
const char* const Models[] = {"kal", "jexv100", "calv100", "lax", "pim", "rux", "sil", "fen"};

const Micros Second = 1000000;
// A retry comes back well inside this; the printer's own window is longer.
const Micros RetryWindow = 29 * Second;

// What the printer owes the host, in the order it must come.
enum Owed { FRESH, AGAIN, REFUSAL };

class Harness {
public:
    korvasim::Wire W;
    FrameReader Mirror;  // the printer's reader, as it should see the line
    FrameReader Output;  // the host's reader, on what the printer sends
    Micros Now = 1000 * Second;
    Micros LastInput = 0;
    std::string LastFrame;  // wire bytes of the last frame built
    bool Executed = false;
    unsigned char ExecSeq = 0;
    std::string ExecRequest;
    Micros ExecAt = 0;
    std::deque<Owed> Due;    // answer frames still to come
    std::string LastAnswer;  // the last fresh answer, as sent

    void Feed(const std::string& Bytes) {
        if (Bytes.empty()) return;
        // The printer drops a frame whose bytes stopped coming 2 s ago.
        if (Mirror.InFrame() && Now - LastInput > 2 * Second) Mirror.Reset();
        LastInput = Now;
        for (unsigned char b : Bytes) {
            long before = W.Executed();
            // An answer is sent again only when nothing is on its way.
            bool idle = W.NextDue() < 0;
            W.Input(&b, 1, Now);
            FrameEvent ev = Mirror.Feed(b);
            long ran = W.Executed() - before;
            if (ev == FRAME_NAK && idle && Executed) Due.push_back(AGAIN);
            if (ev != FRAME_GOOD) {
                if (ran != 0) Fail("executed without a good frame");
                continue;
            }
            Judge(Mirror.Last(), ran, idle);
        }
        Mirror.TakeGarbage(nullptr);
    }

    void Judge(const Frame& F, long Ran, bool Idle) {
        const korvasim::Printer& p = W.Model();
        bool alt = (F.Seq & SeqVariantBit) != 0;
        std::string request = std::string(1, static_cast<char>(F.Start)) + F.Body;
        if (F.Start == SOH && !p.HandlesStatprn()) {
            if (Ran != 0) Fail("executed a frame of a protocol it lacks");
            return;
        }
        if (alt != p.Alternative()) {
            if (Ran != 0) Fail("executed a frame of the other variant");
            Due.push_back(REFUSAL);
            return;
        }
        bool sameAsLast = Executed && F.Seq == ExecSeq && request == ExecRequest;
        if (sameAsLast && Now - ExecAt < RetryWindow && Ran != 0)
            Fail("a retried frame executed twice");
        // Past our window the printer may still count it a retry.
        if (sameAsLast && Ran == 0) {
            if (Idle) Due.push_back(AGAIN);
            return;
        }
        if (Ran != 1) Fail("a new frame not executed once");
        Executed = true;
        ExecSeq = F.Seq;
        ExecRequest = request;
        ExecAt = Now;
        Due.push_back(FRESH);
    }

    // Reads what fell due by Until: whole frames, each one owed, a retry's
    // answer the same bytes as the first.
    void Drain(Micros Until) {
        unsigned char buffer[512];
        for (;;) {
            size_t n = W.Take(buffer, sizeof buffer, Until);
            if (n == 0) break;
            for (size_t i = 0; i < n; ++i) {
                FrameEvent ev = Output.Feed(buffer[i]);
                if (ev == FRAME_BAD) Fail("the printer sent a bad frame");
                if (ev == FRAME_GOOD) Answered(Output.Last().Raw);
            }
        }
        if (Output.TakeGarbage(nullptr) != 0) Fail("the printer sent bytes outside frames");
    }

    void Answered(const std::string& Raw) {
        if (Due.empty()) Fail("an answer nobody asked for");
        Owed o = Due.front();
        Due.pop_front();
        if (o == FRESH) LastAnswer = Raw;
        if (o == AGAIN && Raw != LastAnswer) Fail("a retry got another answer");
    }

    void Pass(Micros Us) { Now += Us; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    fuzz::Input in{Data + 1, Size - 1};
    Harness h;
    if (!h.W.Open(Models[Data[0] % 8])) Fail("model missing");
    // Bytes go out at the line's pace on a serial line, at once otherwise.
    static const long Paces[] = {0, 0, 9600, 1200};
    h.W.SetPacing(Paces[Data[0] >> 3 & 3]);
    while (!in.Empty()) {
        uint8_t op = in.Byte();
        switch (op % 6) {
        case 0: {  // a command
            unsigned char start = (op & 0x40) ? SOH : STX;
            unsigned char seq = fuzz::SeqOf(in.Byte());
            std::string body = in.Bytes(1 + in.Byte() % 48);
            h.LastFrame = BuildFrame(start, seq, body);
            h.Feed(h.LastFrame);
            break;
        }
        case 1:  // the same frame again
            h.Feed(h.LastFrame);
            break;
        case 2:
            h.Feed(in.Bytes(1 + in.Byte() % 32));
            break;
        case 3:
            h.Feed(std::string(1, static_cast<char>((op & 0x40) ? NAK : ACK)));
            break;
        case 4: {
            uint8_t t = in.Byte();
            if (op & 0x80)
                h.W.Busy(10 * t);  // the next command keeps the printer working
            else
                h.Pass(t < 200 ? Micros(t) * 7500 : Micros(3 + (t - 200)) * Second);
            break;
        }
        default:
            h.Drain(h.Now);
            break;
        }
    }
    h.Drain(h.Now + 3600 * Second);
    if (!h.Due.empty()) Fail("an answer never sent");
    return 0;
}
