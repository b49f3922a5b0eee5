// Frame building and the incremental frame reader.
#include "link/frame.h"

namespace korvalink {

namespace {

const size_t GarbageSampleMax = 64;

bool NeedsEscape(unsigned char B) { return B == SOH || B == STX || B == ETX || B == ESC; }

int HexValue(unsigned char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

}  // namespace

bool ValidSeq(unsigned char Seq) { return (Seq & ~SeqVariantBit) >= SeqFirst; }

unsigned char NextSeq(unsigned char Seq) {
    unsigned char variant = Seq & SeqVariantBit;
    unsigned char plain = Seq & ~SeqVariantBit;
    plain = (plain < SeqFirst || plain >= SeqLast) ? SeqFirst : plain + 1;
    return plain | variant;
}

std::string CheckDigits(unsigned Sum) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i) {
        s[i] = Hex[Sum & 0xF];
        Sum >>= 4;
    }
    return s;
}

std::string BuildFrame(unsigned char Start, unsigned char Seq, const std::string& Body) {
    std::string out;
    out.reserve(Body.size() + 8);
    out += static_cast<char>(Start);
    out += static_cast<char>(Seq);
    for (unsigned char b : Body) {
        if (NeedsEscape(b)) out += static_cast<char>(ESC);
        out += static_cast<char>(b);
    }
    out += static_cast<char>(ETX);
    unsigned sum = 0;
    for (unsigned char b : out) sum += b;
    return out + CheckDigits(sum & 0xFFFF);
}

FrameReader::FrameReader() { Reset(); }

void FrameReader::Reset() {
    State = HUNT;
    Current = Frame();
    Current.Start = 0;
    Current.Seq = 0;
    Sum = 0;
    Check.clear();
    Control = 0;
    GarbageCount = 0;
    GarbageSample.clear();
}

size_t FrameReader::TakeGarbage(std::string* Sample) {
    size_t n = GarbageCount;
    if (Sample != nullptr) *Sample = GarbageSample;
    GarbageCount = 0;
    GarbageSample.clear();
    return n;
}

void FrameReader::Start(unsigned char Byte) {
    Current.Start = Byte;
    Current.Seq = 0;
    Current.Body.clear();
    Current.Raw.assign(1, static_cast<char>(Byte));
    Sum = Byte;
    Check.clear();
    State = SEQ;
}

FrameEvent FrameReader::Hunt(unsigned char Byte) {
    switch (Byte) {
    case STX:
    case SOH:
        Start(Byte);
        return FRAME_NONE;
    case DC2:
    case DC4:
        Control = Byte;
        return FRAME_KEEPALIVE;
    case NAK:
        Control = Byte;
        return FRAME_NAK;
    case ACK:
        Control = Byte;
        return FRAME_ACK;
    default:
        ++GarbageCount;
        if (GarbageSample.size() < GarbageSampleMax) GarbageSample += static_cast<char>(Byte);
        return FRAME_NONE;
    }
}

FrameEvent FrameReader::Finish() {
    State = HUNT;
    unsigned got = 0;
    for (unsigned char c : Check) {
        int v = HexValue(c);
        if (v < 0) return FRAME_BAD;
        got = got * 16 + static_cast<unsigned>(v);
    }
    if (got != (Sum & 0xFFFF) || Current.Body.empty()) return FRAME_BAD;
    // A sequence byte of neither variant comes from a broken sender, never
    // from the line (the check covers it); echoed, it could even be a
    // control byte of the framing.
    if (!ValidSeq(Current.Seq)) return FRAME_BAD;
    return FRAME_GOOD;
}

FrameEvent FrameReader::Feed(unsigned char Byte) {
    if (State == HUNT) return Hunt(Byte);
    if (State == SKIP) {
        // The rest of an oversized frame: wait for the next start byte.
        if (Byte == STX || Byte == SOH) Start(Byte);
        return FRAME_NONE;
    }
    if ((Byte == STX || Byte == SOH) && State != ESCAPED) {
        // A new start inside a frame, check digits included: the first frame
        // was cut short (a host that died mid-frame, line noise) and must not
        // cost the one that follows, however long the first one grew.
        Start(Byte);
        return FRAME_BAD;
    }
    if (Current.Raw.size() >= MaxFrameBytes) {
        State = SKIP;
        Current.Raw.clear();
        Current.Body.clear();
        return FRAME_BAD;
    }
    Current.Raw += static_cast<char>(Byte);
    if (State == CHECK) {
        Check += static_cast<char>(Byte);
        return Check.size() == 4 ? Finish() : FRAME_NONE;
    }
    Sum += Byte;
    if (State == ESCAPED) {
        Current.Body += static_cast<char>(Byte);
        State = BODY;
        return FRAME_NONE;
    }
    if (State == SEQ) {
        if (Byte == ETX) {
            State = HUNT;
            return FRAME_BAD;
        }
        Current.Seq = Byte;
        State = BODY;
        return FRAME_NONE;
    }
    if (Byte == ESC) {
        State = ESCAPED;
        return FRAME_NONE;
    }
    if (Byte == ETX) {
        State = CHECK;
        return FRAME_NONE;
    }
    Current.Body += static_cast<char>(Byte);
    return FRAME_NONE;
}

}  // namespace korvalink
