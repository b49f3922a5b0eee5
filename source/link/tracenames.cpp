// The names of bytes in the link trace, both ways.
#include "link/tracenames.h"

#include <cstdio>
#include <cstring>

namespace korvalink {

const char TraceTag[] = "korvalink";

namespace {

struct ByteName {
    unsigned char Byte;
    const char* Name;
};

const ByteName Names[] = {{0x01, "<SOH>"}, {0x02, "<STX>"}, {0x03, "<ETX>"}, {0x06, "<ACK>"},
                          {0x12, "<DC2>"}, {0x14, "<DC4>"}, {0x15, "<NAK>"}, {0x1B, "<ESC>"},
                          {0x1C, "<FS>"},  {0x00, nullptr}};

const char* Named(unsigned char B) {
    for (const ByteName* n = Names; n->Name != nullptr; ++n)
        if (n->Byte == B) return n->Name;
    return nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of the name at Text ("<" already seen), and its length; 0 when
// no name the trace writes starts there.
size_t ReadName(const char* Text, size_t Len, unsigned char* Byte) {
    for (const ByteName* n = Names; n->Name != nullptr; ++n) {
        size_t l = std::strlen(n->Name);
        if (l <= Len && std::memcmp(Text, n->Name, l) == 0) {
            *Byte = n->Byte;
            return l;
        }
    }
    if (Len >= 4 && Text[3] == '>') {
        int hi = HexDigit(Text[1]), lo = HexDigit(Text[2]);
        if (hi >= 0 && lo >= 0) {
            *Byte = static_cast<unsigned char>(hi * 16 + lo);
            return 4;
        }
    }
    return 0;
}

}  // namespace

std::string NameBytes(const std::string& Bytes) {
    std::string out;
    out.reserve(Bytes.size() + 16);
    for (unsigned char b : Bytes) {
        const char* name = Named(b);
        if (name != nullptr) {
            out += name;
        } else if (b >= 0x20 && b < 0x7F && b != '<') {
            out += static_cast<char>(b);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", b);
            out += hex;
        }
    }
    return out;
}

bool ReadNamedBytes(const char* Text, size_t Len, std::string* Bytes) {
    for (size_t i = 0; i < Len;) {
        unsigned char c = static_cast<unsigned char>(Text[i]);
        if (c == '<') {
            unsigned char b = 0;
            size_t l = ReadName(Text + i, Len - i, &b);
            if (l == 0) return false;
            Bytes->push_back(static_cast<char>(b));
            i += l;
        } else if (c >= 0x20 && c < 0x7F) {
            Bytes->push_back(static_cast<char>(c));
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace korvalink
