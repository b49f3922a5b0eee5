// The bytes a terminal sends for a key press, decoded into key classes. Pure
// standard C++, shared by every backend, so it can be checked byte by byte.
#pragma once
#include <cstddef>
#include "platform/keys.h"

namespace platform {

enum DecodeStatus {
    DECODE_NEED_MORE = 0,  // a prefix of something longer: wait for more bytes
    DECODE_KEY = 1,        // a key: Class (and Key for REGULAR_KEY)
    DECODE_DROP = 2,       // bytes that give no key: throw Used bytes away
    DECODE_UNMAPPED = 3    // a character CP850 lacks: Codepoint, Used bytes
};

struct DecodedKey {
    DecodeStatus Status;
    Console::KeyClass Class;
    char Key;     // CP850 character of a REGULAR_KEY
    size_t Used;  // bytes consumed from the front of the input
    unsigned Codepoint;  // of a DECODE_UNMAPPED character
};

// Decodes the front of the bytes read from the terminal. `final` says no
// more bytes are coming soon (the short wait after a prefix ran out): a lone
// ESC is then the Esc key and an unfinished sequence is dropped whole.
DecodedKey DecodeKey(const unsigned char* bytes, size_t size, bool final);

}  // namespace platform
