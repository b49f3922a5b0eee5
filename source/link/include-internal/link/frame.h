// Frames of the printer link, shared by the library and the simulated
// printer: building them and reading them back byte by byte.
//
//   start seq body ETX c1 c2 c3 c4
//
// start is STX (classic protocol) or SOH (new protocol); body is the opcode
// followed by each field as FS + bytes; c1..c4 are four upper-case hex digits
// of the 16-bit sum of every byte on the wire from start to ETX inclusive.
// Inside a frame the bytes SOH, STX, ETX and ESC are sent as ESC + byte, so
// any text can travel and a start or end byte is never ambiguous.
#pragma once
#include <cstddef>
#include <string>

namespace korvalink {

enum : unsigned char {
    SOH = 0x01,
    STX = 0x02,
    ETX = 0x03,
    ACK = 0x06,
    DC2 = 0x12,
    DC4 = 0x14,
    NAK = 0x15,
    ESC = 0x1B,
    FS = 0x1C
};

// Frames beyond this size are skipped as bad: bounded memory whatever the
// line delivers.
const size_t MaxFrameBytes = 64 * 1024;

// Sequence bytes: classic 0x20..0x7F, the alternative variant the same +0x80.
const unsigned char SeqFirst = 0x20;
const unsigned char SeqLast = 0x7F;
const unsigned char SeqVariantBit = 0x80;

// True for the sequence bytes of either variant (0x20-0x7F, 0xA0-0xFF); a
// frame with another one is malformed.
bool ValidSeq(unsigned char Seq);

// The sequence byte after Seq (same variant), wrapping 0x7F -> 0x20.
unsigned char NextSeq(unsigned char Seq);

// The wire bytes of one frame. Body holds the opcode and the fields.
std::string BuildFrame(unsigned char Start, unsigned char Seq, const std::string& Body);

// The 16-bit sum as four upper-case hex digits.
std::string CheckDigits(unsigned Sum);

// What feeding one byte produced.
enum FrameEvent {
    FRAME_NONE,       // byte taken (part of a frame, or garbage skipped)
    FRAME_GOOD,       // a complete frame with a good check: see Frame()
    FRAME_BAD,        // a frame with a bad check, malformed (no opcode, a sequence
                      // byte of neither variant) or too long
    FRAME_KEEPALIVE,  // DC2 or DC4 between frames: see Byte()
    FRAME_NAK,        // NAK between frames
    FRAME_ACK         // ACK between frames
};

struct Frame {
    unsigned char Start;  // STX or SOH
    unsigned char Seq;
    std::string Body;     // opcode + fields, unescaped
    std::string Raw;      // the bytes as they arrived, for traces
};

class FrameReader {
public:
    FrameReader();
    FrameEvent Feed(unsigned char Byte);
    // The last frame completed (good or bad).
    const Frame& Last() const { return Current; }
    // The last keep-alive, NAK or ACK byte.
    unsigned char Byte() const { return Control; }
    // Bytes skipped outside frames since the last call; the first few are
    // copied into Sample for traces.
    size_t TakeGarbage(std::string* Sample);
    // True while a frame has started and not yet ended.
    bool InFrame() const { return State != HUNT; }
    // True while the bytes of a frame are being taken (not skipped): after a
    // FRAME_BAD this means a new frame cut the bad one short and is arriving.
    bool Receiving() const { return State != HUNT && State != SKIP; }
    void Reset();

private:
    enum { HUNT, SEQ, BODY, ESCAPED, CHECK, SKIP } State;
    Frame Current;
    unsigned Sum;
    std::string Check;
    unsigned char Control;
    size_t GarbageCount;
    std::string GarbageSample;
    void Start(unsigned char Byte);
    FrameEvent Finish();
    FrameEvent Hunt(unsigned char Byte);
};

}  // namespace korvalink
