// The frame codec shared by the library and the simulated printer.
#include <gtest/gtest.h>

#include <string>

#include "link/frame.h"

using namespace korvalink;

namespace {

// Builds a byte string from integer codes, each narrowed to char, so control bytes and bytes above
// 0x7F can be written inline; for example, Bytes({0x02, 0x03}) gives a two-byte string.
std::string Bytes(std::initializer_list<int> L) {
    std::string s;
    for (int b : L) s += static_cast<char>(b);
    return s;
}

// Feeds every byte; answers the events other than FRAME_NONE in order.
std::vector<FrameEvent> FeedAll(FrameReader& R, const std::string& S) {
    std::vector<FrameEvent> out;
    // Iterating as unsigned char keeps bytes 0x80..0xFF non-negative when they are handed to Feed.
    for (unsigned char b : S) {
        FrameEvent e = R.Feed(b);
        if (e != FRAME_NONE) out.push_back(e);
    }
    return out;
}

}  // namespace

// Each expected wire form is start, sequence, body, ETX, then the byte sum as four upper-case hex
// digits. In the third case the 0x1B placed before the body's 0x03 is the escape, and
// 02+21+42+1C+1B+03+03 gives A2.
TEST(LinkFrame, BuildsStartSeqBodyEtxAndSum) {
    struct Case {
        unsigned char Start, Seq;
        std::string Body, Wire;
    } cases[] = {
        // 02+20+2A+03 = 4F
        {STX, 0x20, "*", Bytes({0x02, 0x20, '*', 0x03}) + "004F"},
        // 01+A1+7F+03 = 124
        {SOH, 0xA1, "\x7f", Bytes({0x01, 0xA1, 0x7F, 0x03}) + "0124"},
        // a field holding ETX travels escaped; the sum covers the escape
        {STX, 0x21, Bytes({'B', 0x1C, 0x03}),
         Bytes({0x02, 0x21, 'B', 0x1C, 0x1B, 0x03, 0x03}) + "00A2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Wire, BuildFrame(c.Start, c.Seq, c.Body)) << c.Body;
}

// Two ranges are checked: 0x20..0x7F, which wraps from 0x7F to 0x20, and 0xA0..0xFF, which wraps
// from 0xFF to 0xA0. A byte of neither range, 0x00, is moved to 0x20.
TEST(LinkFrame, SequenceBytesStayInTheirVariantAndWrap) {
    const int cases[][2] = {{0x20, 0x21}, {0x7E, 0x7F}, {0x7F, 0x20}, {0xA0, 0xA1},
                            {0xFF, 0xA0}, {0x00, 0x20}};
    for (const auto& c : cases) EXPECT_EQ(c[1], NextSeq(static_cast<unsigned char>(c[0]))) << c[0];
}

TEST(LinkFrame, ReaderRoundTripsAnyBody) {
    std::string every;
    // Bytes 1 through 255 include STX, SOH and ETX, so a framing byte inside a body must neither
    // end nor restart the frame. The 5000-byte body exercises length.
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    const std::string bodies[] = {"*", std::string("\xb1\x1c") + "12345", every,
                                  std::string(5000, 'x')};
    for (unsigned char start : {STX, SOH}) {
        for (const std::string& body : bodies) {
            FrameReader r;
            std::string wire = BuildFrame(start, 0x45, body);
            // Exactly one event must come out of the whole wire. Last() then holds the decoded
            // fields, with Raw equal to the bytes as sent.
            ASSERT_EQ(std::vector<FrameEvent>{FRAME_GOOD}, FeedAll(r, wire));
            EXPECT_EQ(start, r.Last().Start);
            EXPECT_EQ(0x45, r.Last().Seq);
            EXPECT_EQ(body, r.Last().Body);
            EXPECT_EQ(wire, r.Last().Raw);
        }
    }
}

TEST(LinkFrame, ReaderEventsBetweenFrames) {
    std::string good = BuildFrame(STX, 0x30, "*");
    std::string bad = good;
    // Flipping the low bit of the last check digit spoils the check; for this frame "005F" becomes
    // "005G".
    bad[bad.size() - 1] ^= 1;
    std::string lower = BuildFrame(STX, 0x30, std::string(1, static_cast<char>(0xFF)));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        const char* What;
        std::string Wire;
        std::vector<FrameEvent> Events;
    } cases[] = {
        {"noise then frame", "xyz\xff" + good, {FRAME_GOOD}},
        {"keep-alive bytes", Bytes({0x12, 0x14}) + good, {FRAME_KEEPALIVE, FRAME_KEEPALIVE, FRAME_GOOD}},
        {"nak and ack", Bytes({0x15, 0x06}), {FRAME_NAK, FRAME_ACK}},
        {"bad check", bad + good, {FRAME_BAD, FRAME_GOOD}},
        {"lower-case check digits", lower, {FRAME_GOOD}},
        {"check that is not hex", good.substr(0, good.size() - 1) + "G", {FRAME_BAD}},
        {"frame cut by a new start", good.substr(0, 3) + good, {FRAME_BAD, FRAME_GOOD}},
        // a sender that died after ETX or amid the check digits
        {"frame cut after its ETX", good.substr(0, 4) + good, {FRAME_BAD, FRAME_GOOD}},
        {"frame cut amid its check", good.substr(0, 6) + good, {FRAME_BAD, FRAME_GOOD}},
        {"new-protocol start amid a check", good.substr(0, 5) + BuildFrame(SOH, 0x30, "*"),
         {FRAME_BAD, FRAME_GOOD}},
        {"keep-alive inside a frame is data", Bytes({0x02, 0x30, '*', 0x12, 0x03}) + "0071",
         {FRAME_GOOD}},
        {"empty body", Bytes({0x02, 0x30, 0x03}) + "0035", {FRAME_BAD}},
    };
    // A fresh reader per case keeps state left by one wire from reaching the next. good is 02 30
    // 2A 03 followed by four digits, so substr(0,3) stops inside the body, substr(0,4) right after
    // ETX, substr(0,5) after one check digit and substr(0,6) after two. In each of these cuts the
    // following start byte must end the cut frame as FRAME_BAD. The empty-body wire has a correct
    // sum, 02+30+03 = 35, and is still rejected.
    for (const Case& c : cases) {
        FrameReader r;
        EXPECT_EQ(c.Events, FeedAll(r, c.Wire)) << c.What;
    }
}

TEST(LinkFrame, ReaderCountsNoiseAndKeepsASample) {
    FrameReader r;
    FeedAll(r, std::string(100, 'z') + BuildFrame(STX, 0x30, "*"));
    std::string sample;
    // TakeGarbage answers the count of bytes dropped outside frames and copies the first 64 of
    // them into the sample. The second call shows the count was reset, and that a null sample is
    // accepted.
    EXPECT_EQ(100u, r.TakeGarbage(&sample));
    EXPECT_EQ(std::string(64, 'z'), sample);
    EXPECT_EQ(0u, r.TakeGarbage(nullptr));
}

TEST(LinkFrame, OversizedFrameIsSkippedAndTheNextOneRead) {
    FrameReader r;
    // The body alone is ten bytes past MaxFrameBytes, so the frame is rejected once, as a single
    // FRAME_BAD, and the reader picks up the next STX.
    std::string huge = BuildFrame(STX, 0x30, std::string(MaxFrameBytes + 10, 'x'));
    std::string good = BuildFrame(STX, 0x31, "*");
    EXPECT_EQ((std::vector<FrameEvent>{FRAME_BAD, FRAME_GOOD}), FeedAll(r, huge + good));
    EXPECT_EQ(0x31, r.Last().Seq);
    // Raw of the following frame is within the limit, so none of the oversized bytes were kept in
    // front of it.
    EXPECT_LE(r.Last().Raw.size(), MaxFrameBytes);
}

// The size limit against a start byte: however long the frame in progress has
// grown, a start byte begins the next frame, which must arrive whole.
TEST(LinkFrame, SizeLimitAtItsBoundary) {
    const std::string good = BuildFrame(STX, 0x31, "*");
    // BuildFrame adds 7 bytes to a body that needs no escapes.
    const std::string exact = BuildFrame(STX, 0x30, std::string(MaxFrameBytes - 7, 'x'));
    const std::string over = BuildFrame(STX, 0x30, std::string(MaxFrameBytes - 6, 'x'));
    // A frame still arriving, its body far from ended.
    const std::string open = BuildFrame(STX, 0x30, std::string(MaxFrameBytes + 100, 'x'));
    ASSERT_EQ(MaxFrameBytes, exact.size());
    struct Case {
        const char* What;
        std::string Wire;
        std::vector<FrameEvent> Events;
    } cases[] = {
        {"a frame of exactly the limit", exact + good, {FRAME_GOOD, FRAME_GOOD}},
        {"one byte over the limit", over + good, {FRAME_BAD, FRAME_GOOD}},
        {"cut one byte short of the limit", open.substr(0, MaxFrameBytes - 1) + good,
         {FRAME_BAD, FRAME_GOOD}},
        {"cut at exactly the limit", open.substr(0, MaxFrameBytes) + good, {FRAME_BAD, FRAME_GOOD}},
        {"cut one byte past the limit", open.substr(0, MaxFrameBytes + 1) + good,
         {FRAME_BAD, FRAME_GOOD}},
    };
    // In every case the second frame, with sequence 0x31 and body "*", must be the one Last()
    // holds.
    for (const Case& c : cases) {
        FrameReader r;
        EXPECT_EQ(c.Events, FeedAll(r, c.Wire)) << c.What;
        EXPECT_EQ(0x31, r.Last().Seq) << c.What;
        EXPECT_EQ("*", r.Last().Body) << c.What;
    }
}

// A sequence byte of neither variant makes the frame malformed, whatever its
// check says: echoed back it could be a control byte of the framing.
TEST(LinkFrame, SequenceByteOfNeitherVariantIsMalformed) {
    const struct {
        int Seq;
        FrameEvent Event;
    } cases[] = {{0x20, FRAME_GOOD}, {0x7F, FRAME_GOOD}, {0xA0, FRAME_GOOD}, {0xFF, FRAME_GOOD},
                 {0x00, FRAME_BAD},  {0x12, FRAME_BAD},  {0x1F, FRAME_BAD},  {0x80, FRAME_BAD},
                 {0x9F, FRAME_BAD}};
    // Each case checks that the reader and ValidSeq agree. The ends of 0x20..0x7F and 0xA0..0xFF
    // are valid, while 0x00, 0x12, 0x1F, 0x80 and 0x9F are rejected even though BuildFrame gave
    // them a correct check.
    for (const auto& c : cases) {
        FrameReader r;
        std::string wire = BuildFrame(STX, static_cast<unsigned char>(c.Seq), "*");
        EXPECT_EQ(std::vector<FrameEvent>{c.Event}, FeedAll(r, wire)) << c.Seq;
        EXPECT_EQ(c.Event == FRAME_GOOD, ValidSeq(static_cast<unsigned char>(c.Seq))) << c.Seq;
    }
}
