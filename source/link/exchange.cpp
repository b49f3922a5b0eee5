// One command and its answer: send the frame, wait for the answer while the
// printer reports it is busy, recover from refused, corrupted and lost frames
// by sending again with the same sequence byte (the printer answers a repeated
// byte from memory, so nothing is ever executed twice).
#include <cstdio>
#include <cstring>

#include "linkstate.h"
#include "link/tracenames.h"
#include "trace.h"
#include "platform/clock.h"
#include "platform/serial.h"
#include "platform/syserror.h"

namespace korvalink {

namespace {

// A body of this size still fits the frame reader's limit if every byte
// needed escaping.
const size_t MaxBody = (MaxFrameBytes - 16) / 2;
const int MaxDrainReads = 64;

// The link whose exchange runs on this thread, for the C++
// AbandonExchange() called from its handler.
thread_local LinkState* Exchanging = nullptr;

// A read wait is cut in slices of this length, so that an abandon or a
// close from another thread is seen soon.
const int SliceMs = 100;

enum Outcome {
    GOT_ABANDONED,     // the keep-alive handler gave up the wait
    GOT_ANSWER,        // stored; Class tells result or STATPRN
    GOT_OTHER_VARIANT, // the printer answered in the other variant
    GOT_NAK,           // the printer refused our frame
    GOT_BAD,           // a corrupted, cut or malformed answer
    GOT_NOTHING,       // time-out
    GOT_GARBAGE,       // time-out after bytes that formed no frame
    GOT_GONE,          // the link vanished
    GOT_CLOSED         // CloseComFiscal was called while it waited
};

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

// Time the line needs to carry Bytes at the link speed, 10 bits a byte: a
// long frame at 1200 baud is still leaving the port when write() returns.
long long WireMs(const LinkState& L, size_t Bytes) {
    long baud = L.Baud > 0 ? L.Baud : 9600;
    return static_cast<long long>(Bytes) * 10 * 1000 / baud;
}

int HexWord(const std::string& S, size_t At, unsigned short* Word) {
    unsigned v = 0;
    for (size_t i = At; i < At + 4; ++i) {
        char c = S[i];
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                         : -1;
        if (d < 0) return -1;
        v = v * 16 + static_cast<unsigned>(d);
    }
    *Word = static_cast<unsigned short>(v);
    return 0;
}

// Splits an answer body into text, status words and class letter ('R' when
// the frame carries none). False when the layout is not an answer's.
bool ParseAnswer(const Frame& F, std::string* Text, unsigned short* Printer,
                 unsigned short* Fiscal, char* Class) {
    const std::string& b = F.Body;
    if (b.size() < 2 || static_cast<unsigned char>(b[1]) != FS) return false;
    std::string text = b.substr(2);
    *Class = 'R';
    if (F.Start == SOH) {
        size_t n = text.size();
        if (n < 2 || static_cast<unsigned char>(text[n - 2]) != FS) return false;
        *Class = text[n - 1];
        if (*Class != 'R' && *Class != 'S') return false;
        text.resize(n - 2);
    }
    if (text.size() < 9 || static_cast<unsigned char>(text[4]) != FS) return false;
    if (text.size() > 9 && static_cast<unsigned char>(text[9]) != FS) return false;
    if (HexWord(text, 0, Printer) != 0 || HexWord(text, 5, Fiscal) != 0) return false;
    Text->swap(text);
    return true;
}

// Answers how many bytes were skipped outside frames since the last call.
size_t TraceGarbage(LinkState& L) {
    std::string sample;
    size_t n = L.Reader.TakeGarbage(&sample);
    if (n == 0 || L.Trace == nullptr) return n;
    char text[64];
    std::snprintf(text, sizeof text, "%s%zu bytes: ", TraceWordText(TW_SKIPPED), n);
    TraceEvent(L.Trace.get(), L.Handle, text + NameBytes(sample));
    return n;
}

void Event(const LinkState& L, const std::string& Text) { TraceEvent(L.Trace.get(), L.Handle, Text); }
void Event(const LinkState& L, TraceWord W) { Event(L, TraceWordText(W)); }
void Bytes(const LinkState& L, TraceWord W, const std::string& B) {
    TraceBytes(L.Trace.get(), L.Handle, W, B);
}

// Drops whatever arrived before this command: late answers to earlier
// commands, noise from a speed change.
void DrainStale(LinkState& L) {
    unsigned char buffer[512];
    size_t dropped = 0;
    for (int i = 0; i < MaxDrainReads; ++i) {
        int n = L.Ops->Read(L.End, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        dropped += static_cast<size_t>(n);
    }
    L.Reader.Reset();
    if (dropped > 0 && L.Trace != nullptr) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%zu stale bytes", TraceWordText(TW_DROPPED), dropped);
        Event(L, text);
    }
}

// Takes a complete good frame: our answer, the other variant's, or a stale
// one to ignore (GOT_NOTHING then means "keep waiting").
Outcome TakeFrame(LinkState& L, unsigned char Seq, int* Class) {
    const Frame& f = L.Reader.Last();
    Bytes(L, TW_RECEIVED, f.Raw);
    if (f.Seq == (Seq ^ SeqVariantBit)) return GOT_OTHER_VARIANT;
    if (f.Seq != Seq) {
        Event(L, TW_EARLIER);
        return GOT_NOTHING;
    }
    // The printer's word on this frame, even malformed: its window runs on.
    L.HeardAtMs = NowMs();
    std::string text;
    unsigned short printer = 0, fiscal = 0;
    char cls = 'R';
    if (!ParseAnswer(f, &text, &printer, &fiscal, &cls)) {
        Event(L, TW_MALFORMED);
        return GOT_BAD;
    }
    L.Answer.swap(text);
    L.PrinterStatus = printer;
    L.FiscalStatus = fiscal;
    L.HasAnswer = true;
    L.Received = f.Seq;
    L.Command = static_cast<unsigned char>(f.Body[0]);
    *Class = cls;
    return GOT_ANSWER;
}

// Calls the link's keep-alive handler for Byte. The handler may close the
// link or ask to abandon the wait; so may another thread.
void CallHandler(LinkState& L, int Byte) {
    Handler h = EffectiveHandler(L);
    if (h.Own != nullptr)
        h.Own(L.Handle, Byte, h.User);
    else if (h.Ex != nullptr)
        h.Ex(Byte, L.Port, h.User);
    else if (h.Plain != nullptr)
        h.Plain(Byte, L.Port);
}

// Waits for the answer to the frame just sent (Sent bytes long). Two clocks:
// Waiting, for the start of an answer (first byte, then each keep-alive), and
// while a frame is arriving, the gap allowed between its bytes.
Outcome Await(LinkState& L, const Timeouts& t, unsigned char Seq, size_t Sent, int* Class) {
    long long waiting = NowMs() + t.FirstByte + WireMs(L, Sent);
    long long lastByte = 0;
    bool abandoned = false;  // a frame was cut short by another: noise
    bool noisy = false;      // noise was seen (and already traced)
    bool stretched = false;  // a late answer already earned a fresh wait
    unsigned char buffer[1024];
    for (;;) {
        if (!L.Open) return GOT_CLOSED;
        if (L.AbandonAsked) {
            L.Reader.Reset();
            Event(L, TW_ABANDONED);
            return GOT_ABANDONED;
        }
        long long deadline = L.Reader.InFrame() ? lastByte + t.InterByte : waiting;
        long long left = deadline - NowMs();
        if (left <= 0) {
            bool noise = TraceGarbage(L) > 0 || abandoned || noisy;
            bool cut = L.Reader.InFrame();
            L.Reader.Reset();
            Event(L, cut ? TW_CUT_SHORT : noise ? TW_TIMEOUT_NOISE : TW_TIMEOUT);
            return cut ? GOT_BAD : noise ? GOT_GARBAGE : GOT_NOTHING;
        }
        int slice = left < SliceMs ? static_cast<int>(left) : SliceMs;
        int n = L.Ops->Read(L.End, buffer, sizeof buffer, slice);
        if (n < 0) {
            NoteSystemError(L);
            Event(L, TW_GONE);
            return GOT_GONE;
        }
        if (n > 0) lastByte = NowMs();
        for (int i = 0; i < n; ++i) {
            switch (L.Reader.Feed(buffer[i])) {
            case FRAME_KEEPALIVE: {
                // Among noise a DC2/DC4 is noise too (a line at the wrong
                // speed shows them by chance): only a clean line's keep-alive
                // says the printer works, or garbage could hold the wait open
                // for ever.
                if (TraceGarbage(L) > 0) {
                    noisy = true;
                    break;
                }
                Bytes(L, TW_RECEIVED, std::string(1, static_cast<char>(L.Reader.Byte())));
                L.HeardAtMs = NowMs();
                CallHandler(L, L.Reader.Byte());
                // The handler may have closed the link (exit on ESC).
                if (!L.Open) return GOT_CLOSED;
                if (L.AbandonAsked) {
                    L.Reader.Reset();
                    Event(L, TW_ABANDONED);
                    return GOT_ABANDONED;
                }
                waiting = NowMs() + t.KeepAlive;
                break;
            }
            case FRAME_NAK:
                TraceGarbage(L);
                Bytes(L, TW_RECEIVED, std::string(1, static_cast<char>(NAK)));
                return GOT_NAK;
            case FRAME_ACK:
                break;
            case FRAME_BAD:
                TraceGarbage(L);
                if (L.Reader.Receiving()) {
                    // A start byte in noise, then the real frame: read on.
                    Event(L, TW_CUT_BY_NEW);
                    abandoned = true;
                    break;
                }
                Bytes(L, TW_BAD, L.Reader.Last().Raw);
                L.Reader.Reset();
                return GOT_BAD;
            case FRAME_GOOD: {
                TraceGarbage(L);
                Outcome o = TakeFrame(L, Seq, Class);
                if (o != GOT_NOTHING) return o;
                // A late answer to an earlier frame: ours may still be on its
                // way, so it gets a whole first-byte wait from here, once: a
                // printer that repeats an old answer must not hold us for ever.
                long long fresh = NowMs() + t.FirstByte;
                if (!stretched && fresh > waiting) waiting = fresh;
                stretched = true;
                break;
            }
            case FRAME_NONE:
                break;
            }
        }
    }
}

// What KorvaLinkSystemError tells is about the link's last call.
void ForgetSystemError(LinkState& L) {
    L.SysCode = 0;
    L.SysText.clear();
    platform::ClearSystemError();
}

int Send(LinkState& L, const std::string& Out) {
    Bytes(L, TW_SENT, Out);
    int w = L.Ops->Write(L.End, reinterpret_cast<const unsigned char*>(Out.data()), Out.size());
    if (w == 0) return KL_OK;
    NoteSystemError(L);
    Event(L, w == TRANSPORT_GONE ? TW_GONE : TW_WRITE_FAILED);
    return w == TRANSPORT_GONE ? KL_ERR_GONE : KL_ERR_WRITE;
}

int Finish(LinkState& L, int Result) {
    if (L.Trace != nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%d", TraceWordText(TW_RESULT), Result);
        Event(L, text);
    }
    return Result;
}

// The exchange proper: each pass sends the frame again, or a NAK when the
// last answer arrived damaged; every pass spends one of the retries.
int Exchange(LinkState& L, const Settings& S, const std::string& Frame, unsigned char Seq) {
    bool nak = false, damaged = false;
    const std::string nakByte(1, static_cast<char>(NAK));
    for (int pass = 0; pass < S.Retries; ++pass) {
        if (!L.Open) return KL_ERR_CLOSED;
        const std::string& out = nak ? nakByte : Frame;
        int w = Send(L, out);
        if (w != KL_OK) return w;
        int cls = 'R';
        switch (Await(L, S.Wait, Seq, out.size(), &cls)) {
        case GOT_ABANDONED:
            return KL_ABANDONED;
        case GOT_ANSWER:
            return cls == 'S' ? KL_STATPRN : KL_OK;
        case GOT_OTHER_VARIANT:
            return KL_OTHER_VARIANT;
        case GOT_GONE:
            return KL_ERR_GONE;
        case GOT_CLOSED:
            return KL_ERR_CLOSED;
        case GOT_NAK:
            damaged = true;
            nak = false;
            break;
        case GOT_BAD:
            damaged = true;
            nak = true;
            break;
        case GOT_GARBAGE:
            damaged = true;
            nak = false;
            break;
        case GOT_NOTHING:
            nak = false;
            break;
        }
    }
    return damaged ? KL_ERR_FRAME : KL_ERR_TIMEOUT;
}

// Kept from the end of the printer's window, beyond the time the frame
// needs on the line: the link hears the printer's last word a little after
// the printer said it.
const int RepeatMarginMs = 500;

// Whether a repetition of L's last frame, sent now, still reaches the
// printer within its window from its last word on that frame.
bool WithinWindow(const LinkState& L, const Settings& S) {
    long long arrives = NowMs() + WireMs(L, L.LastFrame.size()) + RepeatMarginMs;
    return arrives - L.HeardAtMs < S.RepeatWindowMs;
}

// Whether the printer may have run the frame without the host knowing:
// then, and only then, the frame may be repeated.
bool OutcomeUnknown(int Result) {
    return KorvaLinkOutcomeUnknown(Result) != 0;
}

// Sends Frame (its sequence byte is Frame[1]) and takes its answer. The
// answer, status words and packet numbers of the previous frame go first:
// after a failure nothing of an earlier command is read as this one's.
int SendFrame(LinkState& L, const Settings& S, const std::string& Frame) {
    unsigned char seq = static_cast<unsigned char>(Frame[1]);
    L.Sent = seq;
    L.Received = 0;
    L.Command = 0;
    L.HasAnswer = false;
    L.Answer.clear();
    L.FiscalStatus = 0;
    L.PrinterStatus = 0;
    ForgetSystemError(L);
    L.Trace = S.Trace;
    L.LastFrame = Frame;
    L.Unknown = true;  // until an answer says otherwise
    RememberFrame(L);
    LinkState* outer = Exchanging;  // a handler may run an exchange on another link
    Exchanging = &L;
    DrainStale(L);
    int result = Exchange(L, S, Frame, seq);
    Exchanging = outer;
    // An abandon asked before this exchange started was for it; one asked
    // after it ended is for the next.
    L.AbandonAsked = false;
    L.Unknown = OutcomeUnknown(result);
    RememberFrame(L);
    return Finish(L, result);
}

// A call refused because another holds the link: nothing of it reached the
// wire or the link's state. Traced in the link's own trace as set now.
int Busy(const LinkState& L, const char* Call) {
    TraceEvent(EffectiveSettings(L).Trace.get(), L.Handle,
               std::string(Call) + " refused: the link is busy with another exchange");
    return KL_ERR_BUSY;
}

// Runs Call on the open link Handle, held for it: KL_ERR_HANDLE when there
// is no such link, KL_ERR_BUSY when another call holds it (its exchange,
// from its keep-alive handler, or from another thread).
template <class F>
int Using(int Handle, const char* Name, F Call) {
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    LinkUse use(*L);
    if (!use.Held) return Busy(*L, Name);
    return Call(*L);
}

}  // namespace

void AbandonExchange() {
    if (Exchanging != nullptr) Exchanging->AbandonAsked = true;
}

}  // namespace korvalink

using namespace korvalink;

int KORVALINK_CALL MandaPaqueteFiscal(int Handle, const char* Command) {
    return Using(Handle, "MandaPaqueteFiscal", [&](LinkState& L) {
        if (Command == nullptr || *Command == 0) return static_cast<int>(KL_ERR_ARGUMENT);
        size_t len = std::strlen(Command);
        if (len > MaxBody) return static_cast<int>(KL_ERR_TOO_LONG);
        Settings s = EffectiveSettings(L);
        L.Seq = NextSeq(L.Seq);
        unsigned char seq = s.Epson ? (L.Seq | SeqVariantBit) : L.Seq;
        std::string frame = BuildFrame(s.Protocol ? SOH : STX, seq, std::string(Command, len));
        L.HeardAtMs = NowMs();
        return SendFrame(L, s, frame);
    });
}

int KORVALINK_CALL RepetirPaqueteFiscal(int Handle) {
    return Using(Handle, "RepetirPaqueteFiscal", [&](LinkState& L) {
        // A frame that was answered, or that anything was sent after, may
        // have run: sent again it could run twice.
        if (L.LastFrame.empty() || !L.Unknown || !PlaceStillAt(L)) return static_cast<int>(KL_ERR_NOTHING_SENT);
        Settings s = EffectiveSettings(L);
        L.Trace = s.Trace;
        // Past the window the printer no longer knows the frame and would
        // run it as new: the caller must find out what the printer did.
        if (!WithinWindow(L, s)) {
            Event(L, TW_REPEAT_REFUSED);
            return static_cast<int>(KL_ERR_TOO_LATE);
        }
        Event(L, TW_REPEAT);
        // A copy: SendFrame stores it again.
        std::string frame = L.LastFrame;
        return SendFrame(L, s, frame);
    });
}

int KORVALINK_CALL EnviarByte(int Handle, int Byte) {
    return Using(Handle, "EnviarByte", [&](LinkState& L) {
        if (Byte < 0 || Byte > 255) return static_cast<int>(KL_ERR_ARGUMENT);
        ForgetSystemError(L);
        L.Trace = EffectiveSettings(L).Trace;
        // A byte reached the printer after the last frame: that frame is no
        // longer the printer's last word, and repeating it could run it again.
        if (L.Unknown) {
            L.Unknown = false;
            RememberFrame(L);
        }
        return Send(L, std::string(1, static_cast<char>(Byte)));
    });
}

int KORVALINK_CALL CambiarVelocidad(int Handle, korva_int32 Baud) {
    return Using(Handle, "CambiarVelocidad", [&](LinkState& L) {
        if (!platform::SerialKnownSpeed(Baud)) return static_cast<int>(KL_ERR_ARGUMENT);
        ForgetSystemError(L);
        L.Trace = EffectiveSettings(L).Trace;
        char text[48];
        std::snprintf(text, sizeof text, "%s%ld", TraceWordText(TW_SPEED), static_cast<long>(Baud));
        Event(L, text);
        if (L.Ops->SetSpeed(L.End, Baud) != 0) {
            NoteSystemError(L);
            Event(L, TW_SPEED_FAILED);
            return static_cast<int>(KL_ERR_SYSTEM);
        }
        L.Baud = Baud;
        L.Reader.Reset();
        return static_cast<int>(KL_OK);
    });
}

int KORVALINK_CALL UltimaRespuesta(int Handle, char* Buffer, int Size) {
    return Using(Handle, "UltimaRespuesta", [&](LinkState& L) {
        if (Buffer == nullptr || Size <= 0) return static_cast<int>(KL_ERR_ARGUMENT);
        Buffer[0] = 0;
        if (!L.HasAnswer) return static_cast<int>(KL_ERR_NO_ANSWER);
        size_t n = L.Answer.size();
        if (n > static_cast<size_t>(Size - 1)) n = static_cast<size_t>(Size - 1);
        std::memcpy(Buffer, L.Answer.data(), n);
        Buffer[n] = 0;
        return static_cast<int>(KL_OK);
    });
}

int KORVALINK_CALL UltimoStatus(int Handle, unsigned short* FiscalStatus, unsigned short* PrinterStatus) {
    return Using(Handle, "UltimoStatus", [&](LinkState& L) {
        // Without an answer the words are 0, never an earlier command's.
        if (FiscalStatus != nullptr) *FiscalStatus = L.HasAnswer ? L.FiscalStatus : 0;
        if (PrinterStatus != nullptr) *PrinterStatus = L.HasAnswer ? L.PrinterStatus : 0;
        return static_cast<int>(L.HasAnswer ? KL_OK : KL_ERR_NO_ANSWER);
    });
}

int KORVALINK_CALL ObtenerNumeroDePaquetes(int Handle, int* Enviado, int* Recibido, int* Comando) {
    return Using(Handle, "ObtenerNumeroDePaquetes", [&](LinkState& L) {
        if (Enviado != nullptr) *Enviado = L.Sent;
        if (Recibido != nullptr) *Recibido = L.Received;
        if (Comando != nullptr) *Comando = L.Command;
        return static_cast<int>(KL_OK);
    });
}

int KORVALINK_CALL KorvaLinkAbandonExchange(int Handle) {
    LinkRef L = FindLink(Handle);
    if (L == nullptr) return KL_ERR_HANDLE;
    L->AbandonAsked = true;
    return KL_OK;
}
