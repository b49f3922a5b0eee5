// The simulated printer's wire layer byte by byte, and its fiscal memory
// written to a state file and read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "link/frame.h"
#include "sim/simstatefile.h"
#include "sim/simwire.h"

namespace {

using namespace korvalink;

const korvasim::Micros Later = 1LL << 60;  // every scheduled byte is due

std::string Feed(korvasim::Wire& W, const std::string& Bytes) {
    W.Input(reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size(), 0);
    unsigned char out[8192];
    size_t n = W.Take(out, sizeof out, Later);
    return std::string(reinterpret_cast<char*>(out), n);
}

// The frames in Bytes (keep-alive bytes skipped).
std::vector<Frame> Frames(const std::string& Bytes) {
    FrameReader r;
    std::vector<Frame> f;
    for (unsigned char c : Bytes)
        if (r.Feed(c) == FRAME_GOOD) f.push_back(r.Last());
    return f;
}

std::string Body(const char* Text) {
    std::string s(Text);
    for (char& c : s)
        if (c == '|') c = FS;
    return s;
}

TEST(SimWire, FramingChecksAndRetries) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));

    // A bad check is refused with NAK and runs nothing.
    std::string bad = BuildFrame(STX, 0x30, "*");
    bad.back() = bad.back() == '0' ? '1' : '0';
    EXPECT_EQ(Feed(w, bad), std::string(1, (char)NAK));
    EXPECT_EQ(w.Executed(), 0);

    // Noise and ACK before a frame are skipped.
    std::string out = Feed(w, std::string("\x06zz\x7f", 4) + BuildFrame(STX, 0x31, Body("@|B|T")));
    std::vector<Frame> f = Frames(out);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Start, STX);
    EXPECT_EQ(f[0].Seq, 0x31);
    EXPECT_EQ(f[0].Body.substr(0, 11), Body("@|0000|3200"));

    // The same frame again (a host retry) gets the same answer and is not run.
    EXPECT_EQ(Feed(w, BuildFrame(STX, 0x31, Body("@|B|T"))), out);
    EXPECT_EQ(w.Executed(), 1);
    EXPECT_EQ(w.Repeated(), 1);
    // A NAK from the host asks for the last answer again.
    EXPECT_EQ(Feed(w, std::string(1, (char)NAK)), out);
    // The same sequence byte with another command is a new command.
    Feed(w, BuildFrame(STX, 0x31, "*"));
    EXPECT_EQ(w.Executed(), 2);
}

TEST(SimWire, VariantsAndTheNewProtocol) {
    struct Case {
        const char* Key;
        unsigned char Start, Seq;
        bool Silent;
        unsigned char AnswerStart, AnswerSeq;
        bool Unknown;  // fiscal bit 3 in the answer
        char Class;    // 0: no class field
    } cases[] = {
        {"kal", STX, 0x40, false, STX, 0x40, false, 0},
        {"kal", STX, 0xC0, false, STX, 0x40, true, 0},   // other variant
        {"kal", SOH, 0x40, false, SOH, 0x40, false, 'R'},
        {"yad", SOH, 0x40, true, 0, 0, false, 0},         // no STATPRN: silence
        {"lax", STX, 0x40, false, STX, 0xC0, true, 0},    // Venezuela: alternative only
        {"calv100", STX, 0xC5, false, STX, 0xC5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " seq " + std::to_string(c.Seq));
        korvasim::Wire w;
        ASSERT_TRUE(w.Open(c.Key));
        std::string out = Feed(w, BuildFrame(c.Start, c.Seq, "*"));
        if (c.Silent) {
            EXPECT_TRUE(out.empty());
            continue;
        }
        std::vector<Frame> f = Frames(out);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].Start, c.AnswerStart);
        EXPECT_EQ(f[0].Seq, c.AnswerSeq);
        unsigned fiscal = std::stoul(f[0].Body.substr(7, 4), nullptr, 16);
        EXPECT_EQ((fiscal & 0x0008) != 0, c.Unknown);
        std::string tail = f[0].Body.substr(f[0].Body.size() - 2);
        if (c.Class) EXPECT_EQ(tail, std::string(1, (char)FS) + c.Class);
        else EXPECT_NE(tail[0], (char)FS);
    }
}

TEST(SimWire, WrongLineSpeedIsSilence) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    w.SetHostSpeed(19200);
    EXPECT_TRUE(Feed(w, BuildFrame(STX, 0x20, "*")).empty());
    w.SetHostSpeed(9600);
    EXPECT_EQ(Frames(Feed(w, BuildFrame(STX, 0x21, "*"))).size(), 1u);
}

// A host that died mid-frame (the bench killed, a cable pulled) must not cost
// the next host its first command: detection tries each speed only once.
TEST(SimWire, FrameLeftHalfWayDoesNotSpoilTheNextOne) {
    std::string old = BuildFrame(STX, 0x40, Body("A|x") + "\x03" "y|0");
    std::string next = BuildFrame(STX, 0x21, "*");
    struct Case {
        const char* What;
        size_t Cut;                 // bytes of the old frame that arrived
        korvasim::Micros GapMicros; // before the next host's bytes
    } cases[] = {
        {"cut amid the body", 4, 0},
        {"cut right after ETX", old.size() - 4, 0},
        {"cut amid the check", old.size() - 2, 0},
        // after an escape the next byte is data, a start byte included: only
        // the pause tells the old frame from the new host
        {"cut right after an escape, next host seconds later", old.find((char)ESC) + 1,
         3000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        korvasim::Wire w;
        ASSERT_TRUE(w.Open("kal"));
        w.Input(reinterpret_cast<const unsigned char*>(old.data()), c.Cut, 1000000);
        w.Input(reinterpret_cast<const unsigned char*>(next.data()), next.size(),
                1000000 + c.GapMicros);
        unsigned char out[1024];
        std::string got(reinterpret_cast<char*>(out), w.Take(out, sizeof out, Later));
        EXPECT_EQ(got.find((char)NAK), std::string::npos);
        std::vector<Frame> f = Frames(got);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].Seq, 0x21);
        EXPECT_EQ(w.Executed(), 1);
    }
}

// A host flooding a slow paced line: the answers that cannot leave in time
// are lost, the simulator's memory is not.
TEST(SimWire, FloodOnAPacedLineKeepsTheQueueBounded) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    w.SetPacing(1200);
    std::string flood;
    for (int i = 0; i < 5000; i++) flood += BuildFrame(STX, (unsigned char)(0x20 + i % 90), "*");
    w.Input(reinterpret_cast<const unsigned char*>(flood.data()), flood.size(), 0);
    std::vector<unsigned char> out(1 << 20);
    size_t n = w.Take(out.data(), out.size(), Later);
    EXPECT_GT(n, 32u * 1024);
    EXPECT_LE(n, 64u * 1024);
    std::vector<Frame> sent = Frames(std::string(out.begin(), out.begin() + n));
    EXPECT_EQ(sent.size() * sent.at(0).Raw.size(), n);  // whole frames, none cut
    // Once the line has drained, the printer answers again.
    std::string next = BuildFrame(STX, 0x7E, "\x7f");
    w.Input(reinterpret_cast<const unsigned char*>(next.data()), next.size(), Later);
    n = w.Take(out.data(), out.size(), Later + 1000000000LL);
    EXPECT_EQ(Frames(std::string(out.begin(), out.begin() + n)).size(), 1u);
}

TEST(SimWire, BusyAnswersComeAfterKeepAlivesInTime) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    w.Busy(500);
    std::string frame = BuildFrame(STX, 0x22, "*");
    w.Input(reinterpret_cast<const unsigned char*>(frame.data()), frame.size(), 0);
    unsigned char out[512];
    // Before 500 ms only DC2/DC4 bytes are due.
    size_t n = w.Take(out, sizeof out, 450000);
    ASSERT_EQ(n, 3u);
    for (size_t i = 0; i < n; i++) EXPECT_TRUE(out[i] == DC2 || out[i] == DC4);
    EXPECT_EQ(w.NextDue(), 500000);
    n = w.Take(out, sizeof out, 500000);
    EXPECT_EQ(out[0], STX);
}

// Whatever the host sends, the printer answers every good frame and never
// breaks: noise, random opcodes, random fields, on printers of every kind.
TEST(SimWire, RandomInputNeverBreaksThePrinter) {
    std::mt19937 rng(2024);
    const char* keys[] = {"kal", "wexv203", "sil", "bax", "lax", "jexv100", "pim", nullptr};
    for (int k = 0; keys[k]; k++) {
        SCOPED_TRACE(keys[k]);
        korvasim::Wire w;
        ASSERT_TRUE(w.Open(keys[k]));
        std::string noise;
        for (int i = 0; i < 5000; i++) noise += (char)(rng() & 0xFF);
        Feed(w, noise);
        Feed(w, std::string(1, (char)ETX) + "0000");  // end any frame the noise began
        long before = w.Executed();
        unsigned char seq = 0x20;
        for (int i = 0; i < 1500; i++) {
            std::string body(1, (char)(1 + rng() % 255));
            int fields = rng() % 14;
            for (int f = 0; f < fields; f++) {
                body += (char)FS;
                int len = rng() % 12;
                for (int c = 0; c < len; c++) {
                    char b = (char)(rng() & 0xFF);
                    body += b == (char)FS ? 'x' : b;
                }
            }
            seq = NextSeq(seq);
            unsigned char s = w.Model().Alternative() ? (seq | SeqVariantBit) : seq;
            EXPECT_EQ(Frames(Feed(w, BuildFrame(STX, s, body))).size(), 1u);
        }
        EXPECT_EQ(w.Executed() - before, 1500);
    }
}

// Bytes into the printer at Now (on a clock of the test's own, so that half
// a minute passes at once), and every byte due up to Until.
std::string FeedAt(korvasim::Wire& W, const std::string& Bytes, korvasim::Micros Now,
                   korvasim::Micros Until) {
    W.Input(reinterpret_cast<const unsigned char*>(Bytes.data()), Bytes.size(), Now);
    unsigned char out[8192];
    std::string got;
    size_t n;
    while ((n = W.Take(out, sizeof out, Until)) > 0) got.append(reinterpret_cast<char*>(out), n);
    return got;
}

const korvasim::Micros Second = 1000000;

// An item that keeps the printer busy 26 s and whose answer is then lost: the
// host's retry comes 5 s after the last keep-alive, 31 s after the request,
// and must be answered from memory. The window counts from the answer, so
// only a frame half a minute after it runs again.
TEST(SimWire, RetryOfABusyCommandWhoseAnswerWasLost) {
    struct Case {
        const char* What;
        korvasim::Micros RetryAfterAnswer;
        bool Repeated;
        const char* Items;  // the subtotal's count
    } cases[] = {
        {"retry 5 s after the lost answer", 5 * Second, true, "00000002"},
        {"retry 29 s after the lost answer", 29 * Second, true, "00000002"},
        {"the same frame 31 s after the answer", 31 * Second, false, "00000003"},
    };
    const std::string item = BuildFrame(STX, 0x22, Body("B|Pan|1.0|10.00|21.00|M|0.0|1|T"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        korvasim::Wire w;
        ASSERT_TRUE(w.Open("kal"));
        FeedAt(w, BuildFrame(STX, 0x20, Body("@|B|T")), 0, Second);
        FeedAt(w, BuildFrame(STX, 0x21, Body("B|Pan|1.0|10.00|21.00|M|0.0|1|T")), Second, Second);
        w.Busy(26000);
        w.DropNext(1);
        const korvasim::Micros sent = 2 * Second, answered = sent + 26 * Second;
        std::string got = FeedAt(w, item, sent, answered + Second);
        EXPECT_TRUE(Frames(got).empty());  // keep-alive bytes only
        EXPECT_GT(got.size(), 100u);
        korvasim::Micros retry = answered + c.RetryAfterAnswer;
        EXPECT_EQ(Frames(FeedAt(w, item, retry, retry)).size(), 1u);
        EXPECT_EQ(w.Repeated(), c.Repeated ? 1 : 0);
        std::vector<Frame> sub = Frames(FeedAt(w, BuildFrame(STX, 0x23, Body("C|P|x|0")),
                                               retry + Second, retry + Second));
        ASSERT_EQ(sub.size(), 1u);
        EXPECT_EQ(sub[0].Body.substr(12, 8), c.Items);
    }
}

// Each word of the printer on a command starts the window anew: a retry that
// was answered again, then lost again, is still a retry half a minute after
// the first answer.
TEST(SimWire, EveryResendRefreshesTheRepeatWindow) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    const std::string open = BuildFrame(STX, 0x20, Body("@|B|T"));
    FeedAt(w, open, 0, 0);
    for (int i = 1; i <= 4; i++) FeedAt(w, open, i * 20 * Second, i * 20 * Second);
    EXPECT_EQ(w.Executed(), 1);
    EXPECT_EQ(w.Repeated(), 4);
    FeedAt(w, std::string(1, (char)NAK), 100 * Second, 100 * Second);
    FeedAt(w, open, 125 * Second, 125 * Second);
    EXPECT_EQ(w.Executed(), 1);
    EXPECT_EQ(w.Repeated(), 6);
}

// On a slow paced line an answer leaves long after the command ran: the
// window counts from when it left (or would have, when lost).
TEST(SimWire, RepeatWindowCountsFromWhenTheAnswerLeftTheLine) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    w.SetPacing(1200);  // 8.3 ms a byte
    std::string queued;
    for (int i = 0; i < 60; i++) queued += BuildFrame(STX, (unsigned char)(0x30 + i), "*");
    FeedAt(w, queued, 0, 0);  // some 36 s of answers waiting for the line
    w.DropNext(1);
    const std::string item = BuildFrame(STX, 0x21, Body("B|Pan|1.0|10.00|21.00|M|0.0|1|T"));
    FeedAt(w, item, 0, 40 * Second);
    std::string again = FeedAt(w, item, 50 * Second, 60 * Second);
    EXPECT_EQ(Frames(again).size(), 1u);
    EXPECT_EQ(w.Repeated(), 1);
    EXPECT_EQ(w.Executed(), 61);
}

// The host gave up waiting for an item that keeps the printer busy a minute
// (the bench's ESC) and sold the next one at once: the printer runs it, but
// its answer waits behind the busy one's. At 40 s the host has heard nothing
// of it and repeats it, after the line was cut or on the same line: that is a
// retry of a command whose answer has not even left, never a second sale.
TEST(SimWire, RetryOfACommandWhoseAnswerWaitedBehindABusyOne) {
    const struct {
        const char* What;
        bool Cut;
    } cases[] = {{"the link cut and opened again", true}, {"on the same line", false}};
    auto item = [](unsigned char Seq, const char* Price) {
        std::string text = std::string("B|Pan|1.0|") + Price + "|21.00|M|0.0|1|T";
        return BuildFrame(STX, Seq, Body(text.c_str()));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        korvasim::Wire w;
        ASSERT_TRUE(w.Open("kal"));
        FeedAt(w, BuildFrame(STX, 0x20, Body("@|B|T")), 0, 0);
        FeedAt(w, item(0x21, "1.00"), 0, 0);
        w.Busy(60000);
        std::string busy = FeedAt(w, item(0x22, "2.00"), Second, Second);
        std::string heard = FeedAt(w, item(0x23, "4.00"), 2 * Second, 40 * Second);
        EXPECT_TRUE(Frames(busy + heard).empty());  // keep-alive bytes only
        if (c.Cut) {
            w.Disconnect();
            w.Reconnect();
        }
        std::string again = FeedAt(w, item(0x23, "4.00"), 40 * Second, 70 * Second);
        EXPECT_EQ(w.Executed(), 4);
        std::vector<Frame> sub = Frames(FeedAt(w, BuildFrame(STX, 0x24, Body("C|P|x|0")),
                                               70 * Second, 70 * Second));
        ASSERT_EQ(sub.size(), 1u);
        std::string fields = sub[0].Body.substr(12);
        EXPECT_EQ(fields.substr(0, fields.find((char)FS, 9)), Body("00000003|7.00"));
        // Whichever way, the host hears the item's answer (on the same line
        // behind the busy one's, which the host skips by its sequence byte).
        std::vector<Frame> answers = Frames(again);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().Seq, 0x23);
    }
}

// A request whose sequence byte belongs to neither variant is malformed: the
// printer refuses it with NAK and runs nothing (answered, its echoed byte
// would be a control byte, or one of neither variant again).
TEST(SimWire, SequenceByteOfNeitherVariantIsRefused) {
    const struct {
        const char* Key;
        unsigned char Seq;
    } cases[] = {{"kal", 0x85}, {"kal", 0x05}, {"kal", 0x9F}, {"kal", 0x00},
                 {"lax", 0x05}, {"lax", 0x85}, {"lax", 0x1F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " seq " + std::to_string(c.Seq));
        korvasim::Wire w;
        ASSERT_TRUE(w.Open(c.Key));
        EXPECT_EQ(Feed(w, BuildFrame(STX, c.Seq, "*")), std::string(1, (char)NAK));
        EXPECT_EQ(w.Executed(), 0);
        EXPECT_EQ(w.Naks(), 1);
    }
}

// A host whose connection was lost with the answer retries from its next
// connection: the printer behind the converter still knows the command.
TEST(SimWire, ANewConnectionKeepsThePrintersMemory) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    const std::string open = BuildFrame(STX, 0x20, Body("@|B|T"));
    std::string first = FeedAt(w, open, 0, 0);
    w.Disconnect();
    w.Reconnect();
    EXPECT_EQ(FeedAt(w, open, Second, Second), first);
    EXPECT_EQ(w.Executed(), 1);
    EXPECT_EQ(w.Repeated(), 1);
}

TEST(SimState, RoundTripKeepsTheFiscalMemory) {
    korvasim::Wire w;
    ASSERT_TRUE(w.Open("kal"));
    Feed(w, BuildFrame(STX, 0x20, Body("]|2|Linea dos con espacios y % por ciento")));
    Feed(w, BuildFrame(STX, 0x21, Body("@|A|T")));
    Feed(w, BuildFrame(STX, 0x22, Body("B|Pan|1.0|12.10|21.00|M|0.0|1|T")));
    Feed(w, BuildFrame(STX, 0x23, Body("E")));
    Feed(w, BuildFrame(STX, 0x24, Body("9|Z")));
    std::string path = ::testing::TempDir() + "sim_state_roundtrip.state";
    ASSERT_EQ(korvasim::SaveStateFile(path.c_str(), w.Model()), korvasim::STATE_OK);
    std::ifstream tmp(path + ".tmp");
    EXPECT_FALSE(tmp.good());  // the temporary file was renamed away

    korvasim::Printer p;
    ASSERT_TRUE(p.Open("kal"));
    ASSERT_EQ(korvasim::LoadStateFile(path.c_str(), p), korvasim::STATE_OK);
    EXPECT_EQ(p.Memory().LastA, 1);
    EXPECT_EQ(p.Memory().ZNumber, 1);
    ASSERT_EQ(p.Memory().Closings.size(), 1u);
    EXPECT_DOUBLE_EQ(p.Memory().Closings[0].Totals.Sales, 12.10);
    EXPECT_EQ(p.Memory().Header[2], "Linea dos con espacios y % por ciento");
    EXPECT_EQ(p.SaveState(), w.Model().SaveState());
    std::remove(path.c_str());
}

TEST(SimState, DamagedOrForeignFilesChangeNothing) {
    korvasim::Printer good;
    ASSERT_TRUE(good.Open("kal"));
    std::string text = good.SaveState();
    struct Case {
        const char* What;
        std::string Content;
    } cases[] = {
        {"empty", ""},
        {"garbage", std::string("\x00\xff\x1c garbage\n", 12)},
        {"cut short", text.substr(0, text.size() / 2)},
        {"another model", [&] {
             korvasim::Printer o;
             o.Open("lem");
             return o.SaveState();
         }()},
        {"bad number", [&] {
             std::string t = text;
             t.replace(t.find("numbers ") + 8, 1, "x");
             return t;
         }()},
        // Counters and a clock no printer reaches: counting on from them
        // would overflow.
        {"counter past eight digits", [&] {
             std::string t = text;
             t.replace(t.find("numbers ") + 8, 1, "9223372036854775807");
             return t;
         }()},
        {"clock centuries away", [&] {
             std::string t = text;
             t.replace(t.find("clock ") + 6, 1, "9223372036854775807");
             return t;
         }()},
        {"bad escape", [&] {
             std::string t = text;
             t.replace(t.find("header 1 ") + 9, 1, "%G");
             return t;
         }()},
    };
    std::string path = ::testing::TempDir() + "sim_state_damaged.state";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::ofstream(path, std::ios::binary) << c.Content;
        korvasim::Printer p;
        ASSERT_TRUE(p.Open("kal"));
        std::string before = p.SaveState();
        EXPECT_EQ(korvasim::LoadStateFile(path.c_str(), p), korvasim::STATE_DAMAGED);
        EXPECT_EQ(p.SaveState(), before);
    }
    std::remove(path.c_str());
    korvasim::Printer p;
    p.Open("kal");
    EXPECT_EQ(korvasim::LoadStateFile(path.c_str(), p), korvasim::STATE_MISSING);
    EXPECT_EQ(korvasim::SaveStateFile("/nonexistent-dir/x.state", p), korvasim::STATE_UNWRITABLE);
}

}  // namespace
