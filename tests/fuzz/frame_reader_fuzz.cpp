// The frame reader fed whatever a line can deliver, then two well-formed
// frames. Whatever came before, the second frame must arrive whole: a frame
// cut short by noise may cost the frame that cuts it, never the one after.
// The first arrives whole too when the noise left the reader between frames.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "link/frame.h"

using namespace korvalink;

namespace {

void Fail(const char* What) {
    std::fprintf(stderr, "frame reader: %s\n", What);
    std::abort();
}

// Feeds Bytes and answers the event of the last byte; every event before it
// must leave the frame alone (nothing good or bad before the end).
FrameEvent FeedWhole(FrameReader& R, const std::string& Bytes, bool Clean) {
    FrameEvent last = FRAME_NONE;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        last = R.Feed(static_cast<unsigned char>(Bytes[i]));
        if (Clean && i + 1 < Bytes.size() && last != FRAME_NONE) Fail("event inside a frame");
        if (R.Last().Raw.size() > MaxFrameBytes) Fail("frame beyond its bound");
    }
    return last;
}

void ExpectFrame(const FrameReader& R, FrameEvent Ev, unsigned char Start, unsigned char Seq,
                 const std::string& Body, const std::string& Wire) {
    if (Ev != FRAME_GOOD) Fail("well-formed frame not taken");
    const Frame& f = R.Last();
    if (f.Start != Start || f.Seq != Seq) Fail("start or sequence byte changed");
    if (f.Body != Body) Fail("body changed");
    if (f.Raw != Wire) Fail("raw bytes differ from the wire");
    if (R.InFrame()) Fail("still in a frame after its check digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 3) return 0;
    unsigned char seq = fuzz::SeqOf(Data[0]);
    unsigned char start = (Data[1] & 1) ? SOH : STX;
    size_t bodyLen = Data[2];
    Data += 3;
    Size -= 3;
    if (bodyLen > Size) bodyLen = Size;
    std::string body(reinterpret_cast<const char*>(Data), bodyLen);
    std::string noise(reinterpret_cast<const char*>(Data + bodyLen), Size - bodyLen);
    if (body.empty()) body = "*";

    std::string first = BuildFrame(start, seq, body);
    unsigned char seq2 = NextSeq(seq);
    std::string second = BuildFrame(start, seq2, body);

    // Alone, the frame is read back exactly.
    FrameReader fresh;
    ExpectFrame(fresh, FeedWhole(fresh, first, true), start, seq, body, first);

    FrameReader r;
    size_t fed = 0;
    for (unsigned char b : noise) {
        r.Feed(b);
        ++fed;
        if (r.Last().Raw.size() > MaxFrameBytes) Fail("frame beyond its bound");
    }
    bool between = !r.InFrame();
    if (r.TakeGarbage(nullptr) > fed) Fail("more garbage than bytes");
    FrameEvent ev = FeedWhole(r, first, false);
    if (between) ExpectFrame(r, ev, start, seq, body, first);
    ExpectFrame(r, FeedWhole(r, second, true), start, seq2, body, second);
    return 0;
}
