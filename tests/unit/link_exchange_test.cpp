// The exchange logic of korvalink against a scripted printer living in this
// process: results, recovery, sequence bytes, keep-alive and answer sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "korvalink.hpp"
#include "platform/files.h"
#include "platform/process.h"
#include "test_files.h"
#include "link_scripted_printer.h"

using namespace linktest;

namespace {

// Every byte handed to the keep-alive handler, in order. It is a global because the handler is a
// plain function. SetUp clears it, and so does each row that checks it.
std::vector<int> KeepAliveBytes;

// Registered in SetUp. Keeps the handler's first argument and ignores the second.
void KORVALINK_CALL RecordKeepAlive(int Caracter, int) { KeepAliveBytes.push_back(Caracter); }

// Fixture with one in-process link per test. The timeouts, retries, modes and handler are set
// without a handle, so TearDown puts each one back. Otherwise one test's values would carry into
// the next.
class LinkExchange : public ::testing::Test {
protected:
    int Handle = -1;
    std::shared_ptr<ScriptedPrinter> Printer;
    korvalink::Timeouts Saved;

    void SetUp() override {
        Saved = korvalink::GetTimeouts();
        // Per later comments, 150 ms is the wait for the first byte and 300 ms the wait after a
        // keep-alive. The rows' delays are sized against these values.
        korvalink::SetTimeouts({150, 100, 300});
        SetCommandRetries(3);
        SetModoEpson(0);
        ProtocolMode(0);
        KeepAliveBytes.clear();
        SetKeepAliveHandler(RecordKeepAlive);
    }
    void TearDown() override {
        if (Handle >= 0) CloseComFiscal(Handle);
        korvalink::SetTimeouts(Saved);
        SetCommandRetries(3);
        SetModoEpson(0);
        ProtocolMode(0);
        SetKeepAliveHandler(nullptr);
        SetFileLog(nullptr);
    }
    // The printer is shared between the test and the peer, so the test can still read its frames
    // and counts while the link owns and deletes the peer.
    void Open(const PrinterScript& S) {
        Printer = std::make_shared<ScriptedPrinter>(S);
        Handle = korvalink::OpenPeerFiscal(new InProcessPeer(Printer));
        ASSERT_GE(Handle, 0);
    }
    // The last answer, read through a 1024-byte buffer. EXPECT rather than ASSERT lets a failed
    // read show up and still return.
    std::string Answer() {
        char buffer[1024];
        EXPECT_EQ(KL_OK, UltimaRespuesta(Handle, buffer, sizeof buffer));
        return buffer;
    }
};

}  // namespace

// The answer text is the printer status and the fiscal status as four uppercase hex digits, then
// the fields, all separated by FS: 0xC080 becomes "C080". The packet numbers repeat the single
// frame's sequence byte for both sent and received, and the command is the body's first byte, '*'.
TEST_F(LinkExchange, AnswerStatusWordsAndPacketNumbers) {
    PrinterScript s;
    s.PrinterStatus = 0xC080;
    s.FiscalStatus = 0x0600;
    Open(s);
    ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ("C080\x1c" "0600\x1c" "abc", Answer());
    unsigned short fiscal = 0, printer = 0;
    EXPECT_EQ(KL_OK, UltimoStatus(Handle, &fiscal, &printer));
    EXPECT_EQ(0x0600, fiscal);
    EXPECT_EQ(0xC080, printer);
    int sent = 0, received = 0, command = 0;
    EXPECT_EQ(KL_OK, ObtenerNumeroDePaquetes(Handle, &sent, &received, &command));
    ASSERT_EQ(1u, Printer->Frames().size());
    EXPECT_EQ(Printer->Frames()[0].Seq, sent);
    EXPECT_EQ(sent, received);
    EXPECT_EQ('*', command);
    EXPECT_EQ("*", Printer->Frames()[0].Body);
    EXPECT_EQ(korvalink::STX, Printer->Frames()[0].Start);
}

// Each row: the printer's script and the host's modes, the result, how many
// frames the printer saw (all with one sequence byte) and how many commands
// it executed.
TEST_F(LinkExchange, ResultsAndRecoveryTable) {
    // Epson, Protocol and Retries go to SetModoEpson, ProtocolMode and SetCommandRetries. Frames
    // counts what the printer saw, resends included.
    struct Case {
        const char* What;
        std::function<void(PrinterScript&)> Script;
        int Epson, Protocol, Retries;
        int Result;
        size_t Frames;
        int Executed;
        int Naks;  // NAKs the printer received
    } cases[] = {
        {"plain answer", [](PrinterScript&) {}, 0, 0, 3, KL_OK, 1, 1, 0},
        {"alternative variant both ends", [](PrinterScript& s) { s.Alternative = true; }, 1, 0, 3,
         KL_OK, 1, 1, 0},
        {"classic host, alternative printer", [](PrinterScript& s) { s.Alternative = true; }, 0, 0,
         3, KL_OTHER_VARIANT, 1, 0, 0},
        {"alternative host, classic printer", [](PrinterScript&) {}, 1, 0, 1, KL_OTHER_VARIANT, 1,
         0, 0},
        {"new protocol, result", [](PrinterScript& s) { s.NewProtocol = true; }, 0, 255, 3, KL_OK,
         1, 1, 0},
        {"new protocol, STATPRN",
         [](PrinterScript& s) {
             s.NewProtocol = true;
             s.StatprnFirst = 1;
         },
         0, 255, 3, KL_STATPRN, 1, 1, 0},
        {"new protocol to a printer without STATPRN", [](PrinterScript&) {}, 0, 255, 2,
         KL_ERR_TIMEOUT, 2, 0, 0},
        {"refused twice, then taken", [](PrinterScript& s) { s.NakFirst = 2; }, 0, 0, 3, KL_OK, 3,
         1, 0},
        {"refused every time", [](PrinterScript& s) { s.NakFirst = 9; }, 0, 0, 3, KL_ERR_FRAME, 3,
         0, 0},
        {"answer corrupted once", [](PrinterScript& s) { s.CorruptFirst = 1; }, 0, 0, 3, KL_OK, 1,
         1, 1},
        {"answer always corrupted", [](PrinterScript& s) { s.CorruptFirst = 9; }, 0, 0, 3,
         KL_ERR_FRAME, 1, 1, 2},
        {"first frame lost", [](PrinterScript& s) { s.DropFirst = 1; }, 0, 0, 3, KL_OK, 2, 1, 0},
        {"silence", [](PrinterScript& s) { s.DropFirst = 9; }, 0, 0, 3, KL_ERR_TIMEOUT, 3, 0, 0},
        {"silence, one try (detection)", [](PrinterScript& s) { s.DropFirst = 9; }, 0, 0, 1,
         KL_ERR_TIMEOUT, 1, 0, 0},
        {"noise before the answer", [](PrinterScript& s) { s.Noise = "\x80\xfe garbage \x7f"; }, 0,
         0, 3, KL_OK, 1, 1, 0},
        {"noise holding a start byte, one try",
         [](PrinterScript& s) { s.Noise = std::string("\x02zz\x01q", 5); }, 0, 0, 1, KL_OK, 1, 1,
         0},
        {"answer later than the time-out: resent, not executed again",
         [](PrinterScript& s) { s.DelayMs = 250; }, 0, 0, 3, KL_OK, 2, 1, 0},
        {"printer vanishes", [](PrinterScript& s) { s.CloseOnFrame = true; }, 0, 0, 3, KL_ERR_GONE,
         1, 0, 0},
    };
    // Trace of "answer always corrupted": one frame, run once, then every answer is bad. With 3
    // retries the host sends 2 NAKs and gives up with KL_ERR_FRAME. "refused twice, then taken"
    // needs 3 frames for one execution.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PrinterScript s;
        c.Script(s);
        // Set again for each row, since the rows differ and these settings outlive a row.
        SetModoEpson(c.Epson);
        ProtocolMode(c.Protocol);
        SetCommandRetries(c.Retries);
        Open(s);
        EXPECT_EQ(c.Result, MandaPaqueteFiscal(Handle, "*"));
        std::vector<korvalink::Frame> frames = Printer->Frames();
        EXPECT_EQ(c.Frames, frames.size());
        // Every frame of one exchange, resends included, carries the first frame's sequence byte.
        // Bit 0x80 is set exactly in Epson mode, and the start byte is SOH under the new protocol
        // and STX otherwise.
        for (const korvalink::Frame& f : frames) {
            EXPECT_EQ(frames[0].Seq, f.Seq);
            EXPECT_EQ(c.Epson ? 0x80 : 0x00, f.Seq & 0x80);
            EXPECT_EQ(c.Protocol ? korvalink::SOH : korvalink::STX, f.Start);
        }
        EXPECT_EQ(c.Executed, Printer->Executed());
        EXPECT_EQ(c.Naks, Printer->NaksSeen());
        // Closing here and setting Handle to -1 keeps TearDown from closing the link a second
        // time.
        CloseComFiscal(Handle);
        Handle = -1;
    }
}

// After an unknown outcome the frame goes out again exactly as it went, and
// the printer runs the command once, whether the first frame or only its
// answers were lost.
TEST_F(LinkExchange, RepetitionAfterAnUnknownOutcomeRunsTheCommandOnce) {
    // First is the first call's result, and SettleMs is how long to let pass from the first frame
    // before repeating. In the third row each answer comes 2000 ms after its frame, so 2200 ms
    // lets every late answer arrive, and be dropped, before the repetition.
    struct Case {
        const char* What;
        std::function<void(PrinterScript&)> Script;
        int First;
        int ExecutedBefore;  // by the time the first call gave up
        int SettleMs;        // from the first frame to the repetition
    } cases[] = {
        {"every answer damaged: it ran", [](PrinterScript& s) { s.CorruptFirst = 3; },
         KL_ERR_FRAME, 1, 0},
        {"every frame lost: it never ran", [](PrinterScript& s) { s.DropFirst = 3; },
         KL_ERR_TIMEOUT, 0, 0},
        // the late answers arrive before the repetition and are dropped
        {"answers later than every wait: it ran", [](PrinterScript& s) { s.DelayMs = 2000; },
         KL_ERR_TIMEOUT, 1, 2200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PrinterScript s;
        c.Script(s);
        Open(s);
        long long start = linktest::NowMs();
        EXPECT_EQ(c.First, MandaPaqueteFiscal(Handle, "B\x1c" "Pan\x1c" "1.0"));
        EXPECT_EQ(c.ExecutedBefore, Printer->Executed());
        // The time still missing to reach SettleMs after the first call returned. For example, if
        // that call took 1500 ms, the sleep is 700 ms. A negative value means no sleep.
        long long settle = start + c.SettleMs - linktest::NowMs();
        if (settle > 0) std::this_thread::sleep_for(std::chrono::milliseconds(settle));
        size_t sent = Printer->Frames().size();
        Printer->Quiet();  // no more faults
        // Whether the command already ran or not, the executed count ends at exactly 1 after the
        // repetition.
        ASSERT_EQ(KL_OK, RepetirPaqueteFiscal(Handle));
        EXPECT_EQ(1, Printer->Executed());
        EXPECT_EQ("0000\x1c" "0600\x1c" "abc", Answer());
        std::vector<korvalink::Frame> f = Printer->Frames();
        ASSERT_GT(f.size(), sent);
        // Raw is the whole frame as sent, so the repetition must match it byte for byte.
        EXPECT_EQ(f.front().Raw, f.back().Raw);
        int out = 0, in = 0, command = 0;
        ObtenerNumeroDePaquetes(Handle, &out, &in, &command);
        EXPECT_EQ(f.front().Seq, out);
        EXPECT_EQ(out, in);
        // The next command is a new one, with the next sequence byte.
        ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
        // The repetition does not advance the sequence; the next new command takes NextSeq of the
        // repeated byte.
        EXPECT_EQ(korvalink::NextSeq(f.front().Seq), Printer->Frames().back().Seq);
        EXPECT_EQ(2, Printer->Executed());
        CloseComFiscal(Handle);
        Handle = -1;
    }
}

// A repetition needs a frame that went out without an answer. A refused empty command sends
// nothing, and handles -1 and 7 are not open links.
TEST_F(LinkExchange, RepetitionNeedsAFrameSentBefore) {
    Open(PrinterScript());
    EXPECT_EQ(KL_ERR_NOTHING_SENT, RepetirPaqueteFiscal(Handle));
    EXPECT_EQ(KL_ERR_ARGUMENT, MandaPaqueteFiscal(Handle, ""));  // nothing went out
    EXPECT_EQ(KL_ERR_NOTHING_SENT, RepetirPaqueteFiscal(Handle));
    EXPECT_EQ(0u, Printer->Frames().size());
    EXPECT_EQ(KL_ERR_HANDLE, RepetirPaqueteFiscal(-1));
    EXPECT_EQ(KL_ERR_HANDLE, RepetirPaqueteFiscal(7));
    // An answered frame is not repeated: once anything else reached the
    // printer, or its memory lapsed, it would run a second time.
    ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ(KL_ERR_NOTHING_SENT, RepetirPaqueteFiscal(Handle));
    EXPECT_EQ(1, Printer->Executed());
    EXPECT_EQ(1u, Printer->Frames().size());
    // An in-process printer opened anew is another printer: nothing to repeat.
    CloseComFiscal(Handle);
    Handle = -1;
    Open(PrinterScript());
    EXPECT_EQ(KL_ERR_NOTHING_SENT, RepetirPaqueteFiscal(Handle));
}

// With the new protocol and the first answer a STATPRN, the result is KL_STATPRN. The stored
// answer still has the same status-status-fields form as a plain one. The next command, 0xA1, is
// reported as 0xA1, not as a negative char.
TEST_F(LinkExchange, StatprnAnswerIsStoredWithoutItsClassField) {
    PrinterScript s;
    s.NewProtocol = true;
    s.StatprnFirst = 1;
    s.FiscalStatus = 0x8000;
    Open(s);
    ProtocolMode(255);
    ASSERT_EQ(KL_STATPRN, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ("0000\x1c" "8000\x1c" "abc", Answer());
    ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "\xa1"));
    EXPECT_EQ("0000\x1c" "8000\x1c" "abc", Answer());
    int sent = 0, received = 0, command = 0;
    ObtenerNumeroDePaquetes(Handle, &sent, &received, &command);
    EXPECT_EQ(0xA1, command);
}

// 0x20..0x7F holds 96 values, so 100 commands must wrap at least once. Every step, including the
// wrap, must equal NextSeq of the one before.
TEST_F(LinkExchange, SequenceAdvancesPerCommandAndWraps) {
    Open(PrinterScript());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    std::vector<korvalink::Frame> f = Printer->Frames();
    ASSERT_EQ(100u, f.size());
    for (size_t i = 1; i < f.size(); ++i) EXPECT_EQ(korvalink::NextSeq(f[i - 1].Seq), f[i].Seq);
    for (const korvalink::Frame& x : f) EXPECT_TRUE(x.Seq >= 0x20 && x.Seq <= 0x7F);
    EXPECT_EQ(100, Printer->Executed());
}

// For DC2 and for DC4, five keep-alives 100 ms apart must each reach the handler once. They also
// keep the host waiting past its 150 ms first-byte wait without a resend, so one frame is seen.
TEST_F(LinkExchange, KeepAliveBytesReachTheHandlerAndStretchTheWait) {
    for (unsigned char byte : {korvalink::DC2, korvalink::DC4}) {
        PrinterScript s;
        s.KeepAlives = 5;
        s.KeepAliveGapMs = 100;  // 500 ms in all, beyond the 150 ms first-byte wait
        s.KeepAliveByte = byte;
        s.DelayMs = 100;
        KeepAliveBytes.clear();
        Open(s);
        EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
        EXPECT_EQ(std::vector<int>(5, byte), KeepAliveBytes);
        EXPECT_EQ(1u, Printer->Frames().size());
        CloseComFiscal(Handle);
        Handle = -1;
    }
}

// After one keep-alive the answer comes 400 ms late, past the 300 ms wait, so the host resends.
// The printer answers the resend without running the command again: 2 frames, 1 execution.
TEST_F(LinkExchange, KeepAliveThatStopsEndsInAResendAnsweredFromMemory) {
    PrinterScript s;
    s.KeepAlives = 1;
    s.DelayMs = 400;  // beyond the 300 ms keep-alive wait
    Open(s);
    EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ(2u, Printer->Frames().size());
    EXPECT_EQ(1, Printer->Executed());
}

// With one try the first command times out, and its answer arrives 250 ms after its frame, during
// the second command. The second result must be the second command's own: command 0x7F and
// received equal to sent.
TEST_F(LinkExchange, LateAnswerOfAnEarlierCommandIsNotTakenForTheNext) {
    PrinterScript s;
    s.DelayMs = 250;
    s.Fields = "";
    SetCommandRetries(1);
    Open(s);
    EXPECT_EQ(KL_ERR_TIMEOUT, MandaPaqueteFiscal(Handle, "*"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The first answer arrives while the second command waits.
    SetCommandRetries(3);
    EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "\x7f"));
    int sent = 0, received = 0, command = 0;
    ObtenerNumeroDePaquetes(Handle, &sent, &received, &command);
    EXPECT_EQ(0x7F, command);
    EXPECT_EQ(sent, received);
}

// First-byte wait 400 ms. The first answer comes at 250 + 200 = 450 ms, so the first call times
// out. The stale answer reaches the second command's wait, yet its own answer, due 250 ms after
// its frame, must still be awaited without a resend: 2 frames in all.
TEST_F(LinkExchange, LateAnswerOfAnEarlierCommandDoesNotShortenTheWait) {
    korvalink::SetTimeouts({400, 50, 300});
    PrinterScript s;
    s.DelayMs = 250;            // the second answer comes 250 ms after its frame
    s.ExtraDelayFirstMs = 200;  // the first, 50 ms after its time-out
    SetCommandRetries(1);
    Open(s);
    EXPECT_EQ(KL_ERR_TIMEOUT, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "\x7f"));
    EXPECT_EQ(2u, Printer->Frames().size());
}

// What keeps the host waiting must come from a working printer: keep-alive
// bytes among noise, or an old answer sent again and again, end the wait as
// if nothing had come (the answer here would come only after 1.5 s).
TEST_F(LinkExchange, NoiseAndOldAnswersDoNotHoldTheWaitOpen) {
    // The keep-alive gap is 50 ms in both rows, and one try is allowed.
    struct Case {
        const char* What;
        std::function<void(PrinterScript&)> Script;
        int Result;
    } cases[] = {
        {"keep-alive bytes among noise",
         [](PrinterScript& s) {
             s.KeepAlives = 30;
             s.KeepAliveNoise = "z\xfe";
         },
         KL_ERR_FRAME},
        {"an earlier command's answer over and over",
         [](PrinterScript& s) { s.StaleAnswers = 30; }, KL_ERR_TIMEOUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PrinterScript s;
        s.KeepAliveGapMs = 50;
        c.Script(s);
        SetCommandRetries(1);
        Open(s);
        long long start = linktest::NowMs();
        EXPECT_EQ(c.Result, MandaPaqueteFiscal(Handle, "*"));
        // Ending well under 900 ms shows the wait was cut short rather than stretched to the late
        // answer.
        EXPECT_LT(linktest::NowMs() - start, 900);
        CloseComFiscal(Handle);
        Handle = -1;
    }
}

// Fields is FS plus total - 10 'x', and the "PPPP<FS>FFFF" prefix adds 9, so the answer is exactly
// total characters. A 1024-byte buffer takes at most 1023 characters plus its terminator: 5000
// gives 1023. Nothing past byte 1024 may change. A 5-byte buffer gets just "0000".
TEST_F(LinkExchange, AnswersOfAnyLengthAreCutToTheCallersBuffer) {
    for (size_t total : {1023u, 1024u, 5000u}) {
        SCOPED_TRACE(total);
        PrinterScript s;
        s.Fields = "\x1c" + std::string(total - 10, 'x');  // "PPPP<FS>FFFF" is 9 more
        Open(s);
        ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
        char buffer[1024 + 16];
        std::memset(buffer, '#', sizeof buffer);
        ASSERT_EQ(KL_OK, UltimaRespuesta(Handle, buffer, 1024));
        size_t expected = total < 1023 ? total : 1023;
        EXPECT_EQ(expected, std::strlen(buffer));
        for (size_t i = 1024; i < sizeof buffer; ++i) EXPECT_EQ('#', buffer[i]);
        char tiny[5];
        ASSERT_EQ(KL_OK, UltimaRespuesta(Handle, tiny, sizeof tiny));
        EXPECT_STREQ("0000", tiny);
        CloseComFiscal(Handle);
        Handle = -1;
    }
}

TEST_F(LinkExchange, FieldBytesThatLookLikeFramingTravelIntact) {
    Open(PrinterScript());
    // The fields carry control bytes of the kind the framing itself uses, and the printer must
    // receive the body unchanged.
    std::string cmd = std::string("B\x1c") + "\x02\x03\x1b\x01\x12\x15 \xa5";
    ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, cmd.c_str()));
    EXPECT_EQ(cmd, Printer->Frames().at(0).Body);
}

// EnviarByte sends 0x06 on its own, outside any exchange. The printer counts one ACK, and the
// following command still runs exactly once.
TEST_F(LinkExchange, RawByteReachesThePrinterAndIsNotAnExchange) {
    Open(PrinterScript());
    EXPECT_EQ(KL_OK, EnviarByte(Handle, 0x06));
    EXPECT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ(1, Printer->AcksSeen());
    EXPECT_EQ(1, Printer->Executed());
}

// 115200 is accepted and reaches the printer. 14400 is refused with KL_ERR_ARGUMENT and leaves the
// speed as it was.
TEST_F(LinkExchange, SpeedChangeReachesTheInProcessPrinter) {
    Open(PrinterScript());
    EXPECT_EQ(KL_OK, CambiarVelocidad(Handle, 115200));
    EXPECT_EQ(115200, Printer->Speed);
    EXPECT_EQ(KL_ERR_ARGUMENT, CambiarVelocidad(Handle, 14400));
    EXPECT_EQ(115200, Printer->Speed);
}

// Before any exchange there is no answer, UltimaRespuesta leaves "" in the buffer, and the
// received count is 0. None of the rejected arguments sends a frame. Each bad handle is refused by
// every call. /dev/null opens but is not a serial line. A second close of the same handle is
// refused.
TEST_F(LinkExchange, ArgumentAndStateErrors) {
    Open(PrinterScript());
    char buffer[16];
    unsigned short a, b;
    int x, y, z;
    EXPECT_EQ(KL_ERR_NO_ANSWER, UltimaRespuesta(Handle, buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(KL_ERR_NO_ANSWER, UltimoStatus(Handle, &a, &b));
    EXPECT_EQ(KL_OK, ObtenerNumeroDePaquetes(Handle, &x, &y, &z));
    EXPECT_EQ(0, y);
    EXPECT_EQ(KL_ERR_ARGUMENT, MandaPaqueteFiscal(Handle, nullptr));
    EXPECT_EQ(KL_ERR_ARGUMENT, MandaPaqueteFiscal(Handle, ""));
    std::string huge(40000, 'x');
    EXPECT_EQ(KL_ERR_TOO_LONG, MandaPaqueteFiscal(Handle, huge.c_str()));
    EXPECT_EQ(KL_ERR_ARGUMENT, UltimaRespuesta(Handle, buffer, 0));
    EXPECT_EQ(KL_ERR_ARGUMENT, UltimaRespuesta(Handle, nullptr, 10));
    EXPECT_EQ(KL_ERR_ARGUMENT, EnviarByte(Handle, 256));
    EXPECT_EQ(0u, Printer->Frames().size());
    for (int bad : {-1, 99, 7}) {
        EXPECT_EQ(KL_ERR_HANDLE, MandaPaqueteFiscal(bad, "*")) << bad;
        EXPECT_EQ(KL_ERR_HANDLE, UltimaRespuesta(bad, buffer, sizeof buffer));
        EXPECT_EQ(KL_ERR_HANDLE, UltimoStatus(bad, &a, &b));
        EXPECT_EQ(KL_ERR_HANDLE, ObtenerNumeroDePaquetes(bad, &x, &y, &z));
        EXPECT_EQ(KL_ERR_HANDLE, EnviarByte(bad, 6));
        EXPECT_EQ(KL_ERR_HANDLE, CambiarVelocidad(bad, 9600));
        EXPECT_EQ(KL_ERR_HANDLE, CloseComFiscal(bad));
    }
    EXPECT_EQ(KL_ERR_ARGUMENT, korvalink::OpenPeerFiscal(nullptr));
    EXPECT_EQ(KL_ERR_ARGUMENT, OpenComFiscal(0, 0));
    EXPECT_EQ(KL_ERR_OPEN, OpenDeviceFiscal("/nonexistent/tty", 0));
    EXPECT_EQ(KL_ERR_OPEN, OpenDeviceFiscal("/dev/null", 0));  // not a serial line
    EXPECT_EQ(KL_OK, CloseComFiscal(Handle));
    EXPECT_EQ(KL_ERR_HANDLE, CloseComFiscal(Handle));
    Handle = -1;
}

// Each setter returns the value it replaces. Retries of 0 and 101 are refused and the earlier 1 is
// kept, while 3 is accepted.
TEST_F(LinkExchange, SettingsAnswerTheirPreviousValue) {
    EXPECT_EQ(3, SetCommandRetries(1));
    EXPECT_EQ(1, SetCommandRetries(0));  // refused, kept
    EXPECT_EQ(1, SetCommandRetries(101));
    EXPECT_EQ(1, SetCommandRetries(3));
    EXPECT_EQ(0, SetModoEpson(1));
    EXPECT_EQ(1, SetModoEpson(0));
    EXPECT_EQ(0, ProtocolMode(255));
    EXPECT_EQ(255, ProtocolMode(0));
}

namespace {

// Counts peers deleted, to see that the link owns them.
int PeersDeleted = 0;
// Counts deletions to show that the link deletes the peer it was given, including one it refuses.
class CountedPeer : public InProcessPeer {
public:
    CountedPeer() : InProcessPeer(std::make_shared<ScriptedPrinter>(PrinterScript())) {}
    ~CountedPeer() override { ++PeersDeleted; }
};

}  // namespace

// Opens links until KL_ERR_TOO_MANY, with 5000 as a guard. The refused peer is deleted at once,
// which gives the first count. Every open link must then exchange, and closing them all brings
// deletions to the number of handles plus one.
TEST_F(LinkExchange, SeveralLinksAtOnceAndTheLinkOwnsItsPeer) {
    PeersDeleted = 0;
    std::vector<int> handles;
    for (;;) {
        int h = korvalink::OpenPeerFiscal(new CountedPeer);
        if (h < 0) {
            EXPECT_EQ(KL_ERR_TOO_MANY, h);
            break;
        }
        handles.push_back(h);
        ASSERT_LT(handles.size(), 5000u);
    }
    EXPECT_GE(handles.size(), 1000u);
    EXPECT_EQ(1, PeersDeleted);  // the refused one
    for (int h : handles) EXPECT_EQ(KL_OK, MandaPaqueteFiscal(h, "*"));
    for (int h : handles) CloseComFiscal(h);
    EXPECT_EQ(static_cast<int>(handles.size()) + 1, PeersDeleted);
}

namespace {

// The handler finds the link to close here, since the test sets this before the exchange.
int CloserHandle = -1;
void KORVALINK_CALL CloseFromHandler(int, int) { CloseComFiscal(CloserHandle); }

}  // namespace

// The single keep-alive calls the handler mid-exchange, and the handler closes the link. The
// exchange ends with KL_ERR_CLOSED, and the handle is no longer valid afterwards.
TEST_F(LinkExchange, HandlerThatClosesTheLinkEndsTheExchange) {
    PrinterScript s;
    s.KeepAlives = 1;
    Open(s);
    CloserHandle = Handle;
    SetKeepAliveHandler(CloseFromHandler);
    // Told apart from a lost link and from an abandoned wait.
    EXPECT_EQ(KL_ERR_CLOSED, MandaPaqueteFiscal(Handle, "*"));
    EXPECT_EQ(KL_ERR_HANDLE, CloseComFiscal(Handle));
    Handle = -1;
}

// The trace file is opened with a line already in it, and that line must stay first, so the trace
// appends.
TEST_F(LinkExchange, TraceNamesEveryByteOneLinePerEvent) {
    std::string path = ::testing::TempDir() + "korvalink_trace.log";
    std::remove(path.c_str());
    {
        std::ofstream bench(path);
        bench << "141226-101010: Buscando controlador fiscal...\n";
    }
    ASSERT_EQ(KL_OK, SetFileLog(path.c_str()));
    PrinterScript s;
    s.KeepAlives = 1;
    s.CorruptFirst = 1;
    Open(s);
    ASSERT_EQ(KL_OK, MandaPaqueteFiscal(Handle, "*"));
    SetFileLog(nullptr);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ("141226-101010: Buscando controlador fiscal...", lines[0]);
    // The trace's lines end as every file of the platform, the bench's line
    // above (a text stream) too.
    std::string raw = ReadFile(path);
    size_t feeds = std::count(raw.begin(), raw.end(), '\n'), crlf = 0;
    // Counts CRLF pairs: every line feed must be one when the platform ends lines with CRLF, and
    // none otherwise.
    for (size_t at = raw.find("\r\n"); at != std::string::npos; at = raw.find("\r\n", at + 2)) crlf++;
    EXPECT_EQ(std::string(platform::LineEnd()) == "\r\n" ? feeds : 0u, crlf) << raw;
    std::string all;
    for (size_t i = 1; i < lines.size(); ++i) {
        // DDMMYY-HHMMSS.mmm: korvalink[<process>] <handle> ...
        std::string marca = ": korvalink[" + std::to_string(platform::ProcessId()) + "] ";
        EXPECT_TRUE(lines[i].size() > 31 && lines[i][6] == '-' && lines[i][13] == '.' &&
                    lines[i].compare(17, marca.size(), marca) == 0)
            << lines[i];
        all += lines[i].substr(17) + "\n";
    }
    int seq = Printer->Frames().at(0).Seq;
    // A sequence byte of '<' is traced as "<3C>", apparently because a bare '<' would read like
    // the start of a byte name in angle brackets.
    std::string seqText = seq == '<' ? "<3C>" : std::string(1, static_cast<char>(seq));
    // The trace must hold the frame sent, the keep-alive received, the damaged answer marked bad,
    // the NAK sent back, and the final result 0.
    EXPECT_NE(std::string::npos, all.find("> <STX>" + seqText + "*<ETX>")) << all;
    EXPECT_NE(std::string::npos, all.find("< <DC2>\n")) << all;
    EXPECT_NE(std::string::npos, all.find("< bad <STX>" + seqText + "*<FS>0000<FS>0600<FS>abc<ETX>"))
        << all;
    EXPECT_NE(std::string::npos, all.find("> <NAK>\n")) << all;
    EXPECT_NE(std::string::npos, all.find("result 0\n")) << all;
}

// A path in a missing directory fails with KL_ERR_OPEN, and an empty path is accepted.
TEST_F(LinkExchange, TraceFileThatCannotBeOpened) {
    EXPECT_EQ(KL_ERR_OPEN, SetFileLog("/nonexistent/dir/trace.log"));
    EXPECT_EQ(KL_OK, SetFileLog(""));
}
