// A printer for the link tests: speaks the link protocol byte by byte, with
// faults on demand (refusals, corrupted or dropped answers, keep-alive bytes,
// noise, the other variant, STATPRN), and records what the host sent.
#pragma once
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/frame.h"
#include "korvalink.hpp"
#include "platform/handle.h"

namespace linktest {

using korvalink::Frame;

inline long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

inline std::string Hex4(unsigned V) {
    char t[8];
    std::snprintf(t, sizeof t, "%04X", V & 0xFFFF);
    return t;
}

struct PrinterScript {
    bool Alternative = false;   // speaks sequence bytes 0xA0..0xFF
    bool NewProtocol = false;   // answers SOH frames (handles STATPRN)
    unsigned short PrinterStatus = 0x0000;
    unsigned short FiscalStatus = 0x0600;
    std::string Fields = "\x1c" "abc";  // after the status words
    int KeepAlives = 0;         // DC2/DC4 before each fresh answer
    int KeepAliveGapMs = 0;     // before each of them
    unsigned char KeepAliveByte = korvalink::DC2;
    std::string KeepAliveNoise; // bytes sent before each keep-alive byte
    int StaleAnswers = 0;       // answers of another sequence byte, one each KeepAliveGapMs
    int DelayMs = 0;            // before the answer itself
    int ExtraDelayFirstMs = 0;  // more of it for the first command executed
    int NakFirst = 0;           // frames refused with NAK
    int DropFirst = 0;          // frames ignored
    int CorruptFirst = 0;       // answers sent with a bad check
    int StatprnFirst = 0;       // answers of class 'S' (new protocol)
    std::string Noise;          // bytes sent before each answer
    bool CloseOnFrame = false;  // vanish on the first frame
    bool CloseForAnswer = false; // run each new command, then vanish instead of answering
};

class ScriptedPrinter {
public:
    struct Out {
        long long Due;
        std::string Bytes;
        bool Close;
    };

    explicit ScriptedPrinter(const PrinterScript& S) : Script(S) {}

    void Input(const unsigned char* Data, size_t Len) {
        std::lock_guard<std::mutex> g(M);
        for (size_t i = 0; i < Len; ++i) Take(Reader.Feed(Data[i]));
    }

    // The next output whose time has come, or false (Due tells when).
    bool Next(Out* O, long long* Due) {
        std::lock_guard<std::mutex> g(M);
        if (Pending.empty()) {
            *Due = -1;
            return false;
        }
        if (Pending.front().Due > NowMs()) {
            *Due = Pending.front().Due;
            return false;
        }
        *O = Pending.front();
        Pending.pop_front();
        return true;
    }

    std::vector<Frame> Frames() {
        std::lock_guard<std::mutex> g(M);
        return Received;
    }
    int Executed() {
        std::lock_guard<std::mutex> g(M);
        return ExecutedCount;
    }
    int NaksSeen() {
        std::lock_guard<std::mutex> g(M);
        return Naks;
    }
    int AcksSeen() {
        std::lock_guard<std::mutex> g(M);
        return Acks;
    }

    // No more faults from now on: the script's counters of refused, lost,
    // damaged and late answers run out.
    void Quiet() {
        std::lock_guard<std::mutex> g(M);
        Script.NakFirst = Script.DropFirst = Script.CorruptFirst = 0;
        Script.DelayMs = Script.ExtraDelayFirstMs = 0;
        Script.CloseForAnswer = false;
    }

    long Speed = 9600;  // set by the in-process peer

private:
    PrinterScript Script;
    std::mutex M;
    korvalink::FrameReader Reader;
    std::deque<Out> Pending;
    std::vector<Frame> Received;
    int ExecutedCount = 0, Naks = 0, Acks = 0;
    bool HasLast = false;
    unsigned char LastSeq = 0;
    std::string LastAnswer;

    void Emit(long long Due, const std::string& Bytes, bool Close = false) {
        Pending.push_back(Out{Due, Bytes, Close});
    }

    // The answer as it goes out this time: damaged while CorruptFirst lasts.
    std::string Damaged(const std::string& Answer) {
        if (Script.CorruptFirst <= 0) return Answer;
        --Script.CorruptFirst;
        std::string bad = Answer;
        char& last = bad[bad.size() - 1];
        last = last == '0' ? '1' : '0';
        return bad;
    }

    void Take(korvalink::FrameEvent Ev) {
        long long now = NowMs();
        switch (Ev) {
        case korvalink::FRAME_NAK:
            ++Naks;
            if (HasLast) Emit(now, Damaged(LastAnswer));
            return;
        case korvalink::FRAME_ACK:
            ++Acks;
            return;
        case korvalink::FRAME_BAD:
            Emit(now, std::string(1, static_cast<char>(korvalink::NAK)));
            return;
        case korvalink::FRAME_GOOD:
            OnFrame(Reader.Last(), now);
            return;
        default:
            return;
        }
    }

    void OnFrame(const Frame& F, long long Now) {
        Received.push_back(F);
        if (Script.CloseOnFrame) {
            Emit(Now, "", true);
            return;
        }
        if (Script.DropFirst > 0) {
            --Script.DropFirst;
            return;
        }
        if (F.Start == korvalink::SOH && !Script.NewProtocol) return;
        if (Script.NakFirst > 0) {
            --Script.NakFirst;
            Emit(Now, std::string(1, static_cast<char>(korvalink::NAK)));
            return;
        }
        bool alt = (F.Seq & korvalink::SeqVariantBit) != 0;
        if (alt != Script.Alternative) {  // not our variant: refused, not executed
            Emit(Now, Answer(F));
            return;
        }
        if (HasLast && F.Seq == LastSeq) {  // a repetition: answer from memory
            Emit(Now, Damaged(LastAnswer));
            return;
        }
        int extra = ExecutedCount == 0 ? Script.ExtraDelayFirstMs : 0;
        ++ExecutedCount;
        HasLast = true;
        LastSeq = F.Seq;
        LastAnswer = Answer(F);
        if (Script.CloseForAnswer) {
            Emit(Now, "", true);
            return;
        }
        long long due = Now;
        if (!Script.Noise.empty()) Emit(due, Script.Noise);
        for (int i = 0; i < Script.KeepAlives; ++i) {
            due += Script.KeepAliveGapMs;
            Emit(due, Script.KeepAliveNoise + std::string(1, static_cast<char>(Script.KeepAliveByte)));
        }
        for (int i = 0; i < Script.StaleAnswers; ++i) {
            Frame old = F;
            old.Seq = static_cast<unsigned char>(F.Seq ^ 0x01);  // same variant, earlier command
            due += Script.KeepAliveGapMs;
            Emit(due, Answer(old));
        }
        Emit(due + Script.DelayMs + extra, Damaged(LastAnswer));
    }

    std::string Answer(const Frame& F) {
        bool alt = (F.Seq & korvalink::SeqVariantBit) != 0;
        unsigned short fiscal = Script.FiscalStatus;
        if (alt != Script.Alternative) fiscal |= 0x0008;  // not recognised
        unsigned char seq = Script.Alternative ? (F.Seq | korvalink::SeqVariantBit)
                                               : (F.Seq & ~korvalink::SeqVariantBit);
        std::string body(1, F.Body[0]);
        body += "\x1c" + Hex4(Script.PrinterStatus) + "\x1c" + Hex4(fiscal) + Script.Fields;
        if (F.Start == korvalink::SOH) {
            body += "\x1c";
            body += Script.StatprnFirst > 0 ? 'S' : 'R';
            if (Script.StatprnFirst > 0) --Script.StatprnFirst;
        }
        return korvalink::BuildFrame(F.Start, seq, body);
    }
};

// The scripted printer as an in-process link peer.
class InProcessPeer : public korvalink::LinkPeer {
public:
    explicit InProcessPeer(std::shared_ptr<ScriptedPrinter> P) : Printer(P) {}
    void Write(const unsigned char* Data, size_t Len) override { Printer->Input(Data, Len); }
    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        if (Gone) return -1;
        long long deadline = NowMs() + TimeoutMs;
        for (;;) {
            if (!Held.empty()) return Give(Buffer, Max);
            ScriptedPrinter::Out o;
            long long due = -1;
            if (Printer->Next(&o, &due)) {
                if (o.Close) {
                    Gone = true;
                    return -1;
                }
                Held = o.Bytes;
                continue;
            }
            long long wake = due < 0 ? deadline : (due < deadline ? due : deadline);
            long long now = NowMs();
            if (now >= deadline) return 0;
            if (wake > now) std::this_thread::sleep_for(std::chrono::milliseconds(wake - now));
        }
    }
    void SetSpeed(korva_int32 Baud) override { Printer->Speed = Baud; }

private:
    std::shared_ptr<ScriptedPrinter> Printer;
    std::string Held;
    bool Gone = false;

    int Give(unsigned char* Buffer, size_t Max) {
        size_t n = Held.size() < Max ? Held.size() : Max;
        for (size_t i = 0; i < n; ++i) Buffer[i] = static_cast<unsigned char>(Held[i]);
        Held.erase(0, n);
        return static_cast<int>(n);
    }
};

// The scripted printer on a descriptor (pty master, accepted socket), run by
// a thread until stopped or until the script closes the line.
class FdPrinter {
public:
    typedef int (*ReadFn)(platform::Handle, unsigned char*, size_t, int);
    typedef int (*WriteFn)(platform::Handle, const unsigned char*, size_t);
    typedef void (*CloseFn)(platform::Handle);

    FdPrinter(std::shared_ptr<ScriptedPrinter> P, platform::Handle Fd, ReadFn R, WriteFn W, CloseFn C)
        : Printer(P), Fd(Fd), Rd(R), Wr(W), Cl(C), Worker([this] { Run(); }) {}
    ~FdPrinter() {
        Stop = true;
        Worker.join();
        if (Fd >= 0) Cl(Fd);
    }

private:
    std::shared_ptr<ScriptedPrinter> Printer;
    platform::Handle Fd;
    ReadFn Rd;
    WriteFn Wr;
    CloseFn Cl;
    std::atomic<bool> Stop{false};
    std::thread Worker;

    void Run() {
        unsigned char buffer[4096];
        while (!Stop) {
            int n = Rd(Fd, buffer, sizeof buffer, 5);
            if (n > 0) Printer->Input(buffer, static_cast<size_t>(n));
            ScriptedPrinter::Out o;
            long long due;
            while (Printer->Next(&o, &due)) {
                if (o.Close) {
                    Cl(Fd);
                    Fd = -1;
                    return;
                }
                Wr(Fd, reinterpret_cast<const unsigned char*>(o.Bytes.data()), o.Bytes.size());
            }
        }
    }
};

}  // namespace linktest
