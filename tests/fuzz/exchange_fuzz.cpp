// One to three commands through the link library against a printer whose
// every move comes from the input: answers good, malformed, late, in the
// other variant or damaged, keep-alive bytes, refusals, noise, silence and
// hang-ups, on a clock that moves only when the printer waits.
//
// What must hold whatever the printer does:
//   - every frame sent for one command is the same frame with the same
//     sequence byte (a retry never reaches the printer as a new command),
//     and there are no more of them than the retries allow;
//   - the next command takes another sequence byte;
//   - a printer gone quiet ends the exchange within a few waits, and one
//     that never spoke is a time-out; the other variant is reported only
//     when the printer spoke it;
//   - an answered command leaves an answer whose status words are the ones
//     UltimoStatus gives, under the sequence byte that was sent.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fake_clock.h"
#include "fuzz_input.h"
#include "link/frame.h"
#include "korvalink.hpp"

using namespace korvalink;

namespace {

void Fail(const char* What) {
    std::fprintf(stderr, "exchange: %s\n", What);
    std::abort();
}

// What the printer saw; kept apart from the peer, which the link deletes
// when it closes.
struct Seen {
    std::vector<Frame> Frames;  // frames of the command under way
    long long QuietMs = 0;      // time waited after the script ran out, this command
    bool Spoke = false;         // any byte given while the command waited
    bool OtherVariant = false;  // an answer of the other variant, or bytes that may hold one
};

std::string Hex4(unsigned V) {
    char t[8];
    std::snprintf(t, sizeof t, "%04X", V & 0xFFFF);
    return t;
}

int Handle = -1;
bool CloseOnKeepAlive = false;

void OnKeepAlive(int, int) {
    if (CloseOnKeepAlive) CloseComFiscal(Handle);
}

class ScriptPeer : public LinkPeer {
public:
    ScriptPeer(fuzz::Input* S, std::shared_ptr<Seen> W) : S(S), W(W) {}

    void Write(const unsigned char* Data, size_t Len) override {
        for (size_t i = 0; i < Len; ++i)
            if (Host.Feed(Data[i]) == FRAME_GOOD) W->Frames.push_back(Host.Last());
    }

    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        if (Gone) return -1;
        for (;;) {
            if (!Out.empty()) {
                // Bytes taken before the command are stale, not an answer.
                if (TimeoutMs > 0) W->Spoke = true;
                return Give(Buffer, Max);
            }
            if (TimeoutMs <= 0) return 0;
            if (S->Empty()) {
                // The link reads in short slices; what counts is the time:
                // four tries of the longest wait, with room to spare.
                W->QuietMs += TimeoutMs;
                if (W->QuietMs > 4 * 10000) Fail("a silent printer holds the exchange");
                fuzzclock::Advance(static_cast<unsigned>(TimeoutMs));
                return 0;
            }
            if (!Act(TimeoutMs)) return Gone ? -1 : 0;
        }
    }

private:
    fuzz::Input* S;
    std::shared_ptr<Seen> W;
    FrameReader Host;
    std::string Out;
    bool Gone = false;

    int Give(unsigned char* Buffer, size_t Max) {
        size_t n = Out.size() < Max ? Out.size() : Max;
        std::memcpy(Buffer, Out.data(), n);
        Out.erase(0, n);
        return static_cast<int>(n);
    }

    // An answer to the host's last frame, Seq and body as given.
    void Answer(unsigned char Seq, const std::string& Body) {
        if (W->Frames.empty() && Host.Last().Body.empty()) return;
        Out += BuildFrame(Host.Last().Start, Seq, Body);
    }

    std::string GoodBody() {
        const Frame& f = Host.Last();
        std::string body(1, f.Body.empty() ? '*' : f.Body[0]);
        std::string printer = Hex4(S->Word());
        body += "\x1c" + printer + "\x1c" + Hex4(S->Word());
        std::string fields = S->Bytes(S->Byte() % 32);
        if (!fields.empty()) body += "\x1c" + fields;
        if (f.Start == SOH) body += (S->Byte() & 1) ? "\x1cS" : "\x1cR";
        return body;
    }

    // One move of the printer. False when the read ends with nothing.
    bool Act(int TimeoutMs) {
        uint8_t op = S->Byte();
        unsigned char seq = Host.Last().Seq;
        switch (op % 10) {
        case 0:
            Answer(seq, GoodBody());
            return true;
        case 1:
            W->OtherVariant = true;
            Answer(seq ^ SeqVariantBit, GoodBody());
            return true;
        case 2:  // a late answer to an earlier command
            Answer(static_cast<unsigned char>(seq == SeqFirst ? SeqLast : seq - 1), GoodBody());
            return true;
        case 3: {  // damaged on the way
            size_t before = Out.size();
            Answer(seq, GoodBody());
            if (Out.size() > before) Out.back() = Out.back() == '0' ? '1' : '0';
            return true;
        }
        case 4:  // any body at all, framed well
            Answer(seq, S->Bytes(1 + S->Byte() % 40));
            return true;
        case 5:
            Out += static_cast<char>((op & 0x10) ? DC4 : DC2);
            CloseOnKeepAlive = op >= 250;
            return true;
        case 6:
            Out += static_cast<char>((op & 0x10) ? ACK : NAK);
            return true;
        case 7:
            W->OtherVariant = true;
            Out += S->Bytes(1 + S->Byte() % 24);
            return true;
        case 8: {  // the printer takes its time
            unsigned ms = 50u * S->Byte();
            if (ms >= static_cast<unsigned>(TimeoutMs)) {
                fuzzclock::Advance(static_cast<unsigned>(TimeoutMs));
                return false;
            }
            fuzzclock::Advance(ms);
            return true;
        }
        default:
            if (op < 200) {  // silence for the whole wait
                fuzzclock::Advance(static_cast<unsigned>(TimeoutMs));
                return false;
            }
            Gone = true;
            return false;
        }
    }
};

const char* const Commands[] = {"*", ("@\x1c" "T\x1c" "A"), "\xA1", ("B\x1c\x02\x03\x1b\x1c" "x")};

bool HexWord(const char* P, unsigned short* W) {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        char c = P[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    *W = static_cast<unsigned short>(v);
    return true;
}

void CheckAnswered(int Result, bool Protocol, unsigned char Seq) {
    if (Result == KL_STATPRN && !Protocol) Fail("STATPRN without the new protocol");
    char text[1024];
    if (UltimaRespuesta(Handle, text, sizeof text) != KL_OK) Fail("answered but no answer");
    unsigned short fiscal = 0, printer = 0, p = 0, f = 0;
    if (UltimoStatus(Handle, &fiscal, &printer) != KL_OK) Fail("answered but no status");
    if (std::strlen(text) < 9 || text[4] != '\x1c' || !HexWord(text, &p) || !HexWord(text + 5, &f))
        Fail("answer without its two status words");
    if (p != printer || f != fiscal) Fail("status words differ from the answer's");
    int sent = -1, received = -2, command = 0;
    ObtenerNumeroDePaquetes(Handle, &sent, &received, &command);
    if (sent != Seq || received != Seq) Fail("answer taken under another sequence byte");
}

bool KnownResult(int R) {
    static const int Known[] = {KL_OK,       KL_STATPRN,   KL_OTHER_VARIANT, KL_ERR_TIMEOUT,
                                KL_ERR_FRAME, KL_ERR_GONE, KL_ERR_CLOSED,   1};
    for (int i = 0; Known[i] != 1; ++i)
        if (Known[i] == R) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    uint8_t mode = Data[0], picks = Data[1];
    fuzz::Input script{Data + 2, Size - 2};
    bool protocol = mode & 2;
    int retries = 1 + (mode >> 2 & 3);
    int commands = 1 + (mode >> 4) % 3;
    SetModoEpson(mode & 1);
    ProtocolMode(protocol ? 255 : 0);
    SetCommandRetries(retries);
    SetKeepAliveHandler(OnKeepAlive);
    CloseOnKeepAlive = false;

    auto seen = std::make_shared<Seen>();
    Handle = OpenPeerFiscal(new ScriptPeer(&script, seen));
    if (Handle < 0) Fail("cannot open a link");
    int lastSeq = -1;
    for (int c = 0; c < commands; ++c) {
        const char* command = Commands[picks >> (2 * c) & 3];
        seen->Frames.clear();
        seen->QuietMs = 0;
        seen->Spoke = seen->OtherVariant = false;
        int result = MandaPaqueteFiscal(Handle, command);
        if (!KnownResult(result)) Fail("unknown result");
        const std::vector<Frame>& frames = seen->Frames;
        if (frames.size() > static_cast<size_t>(retries)) Fail("more frames than retries");
        for (const Frame& f : frames)
            if (f.Seq != frames[0].Seq || f.Body != command) Fail("a retry differs from the frame");
        if (!frames.empty()) {
            if (frames[0].Seq == lastSeq) Fail("a new command under the last sequence byte");
            lastSeq = frames[0].Seq;
        }
        if (result == KL_OK || result == KL_STATPRN) {
            if (frames.empty()) Fail("answered before anything was sent");
            CheckAnswered(result, protocol, frames[0].Seq);
        }
        // Detection tells a printer at another speed (noise) from one in
        // the other variant, and both from one that is not there.
        if (result == KL_OTHER_VARIANT && !seen->OtherVariant) Fail("other variant never seen");
        if (!seen->Spoke && result != KL_ERR_TIMEOUT && result != KL_ERR_GONE && result != KL_ERR_CLOSED)
            Fail("silence not reported as a time-out");
        // Closed by the handler: the handle is gone.
        if (result == KL_ERR_CLOSED && CloseComFiscal(Handle) != KL_ERR_HANDLE) Fail("closed link still open");
        if (result == KL_ERR_GONE || result == KL_ERR_CLOSED) break;
    }
    CloseComFiscal(Handle);  // may already be closed by the keep-alive handler
    Handle = -1;
    return 0;
}
