// How the targets read their input: a byte at a time, or a run of bytes;
// past the end everything reads as nothing, so any input is a valid script.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "link/frame.h"

namespace fuzz {

struct Input {
    const uint8_t* Data;
    size_t Size;
    size_t At = 0;
    bool Empty() const { return At >= Size; }
    uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    // Two bytes, the first the high one.
    unsigned Word() {
        unsigned high = Byte();
        return high << 8 | Byte();
    }
    std::string Bytes(size_t N) {
        if (N > Size - At) N = Size - At;
        std::string s(reinterpret_cast<const char*>(Data + At), N);
        At += N;
        return s;
    }
};

// A sequence byte as the library sends them: either variant, its own range.
inline unsigned char SeqOf(uint8_t B) {
    using namespace korvalink;
    unsigned char plain = static_cast<unsigned char>(SeqFirst + B % (SeqLast - SeqFirst + 1));
    return (B & 0x80) ? (plain | SeqVariantBit) : plain;
}

}  // namespace fuzz
