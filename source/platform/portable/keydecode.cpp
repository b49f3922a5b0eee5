// Turns the bytes a terminal sends for a key press into the console's key
// classes. xterm, the Linux console and tmux disagree on Home, End and the
// keypad, so every known spelling is accepted; anything unknown is swallowed
// whole so that its tail never shows up as typed letters.
#include "platform/keydecode.h"
#include "platform/cp850.h"

namespace platform {

using Console::KeyClass;

static const unsigned char ESC = 0x1B;

static DecodedKey Key(KeyClass kc, size_t used, char ch = 0) {
    DecodedKey d = {DECODE_KEY, kc, ch, used, 0};
    return d;
}

static DecodedKey Drop(size_t used) {
    DecodedKey d = {DECODE_DROP, Console::BREAK, 0, used, 0};
    return d;
}

static DecodedKey NeedMore() {
    DecodedKey d = {DECODE_NEED_MORE, Console::BREAK, 0, 0, 0};
    return d;
}

static DecodedKey Unmapped(size_t used, unsigned codepoint) {
    DecodedKey d = {DECODE_UNMAPPED, Console::BREAK, 0, used, codepoint};
    return d;
}

// Final letter of CSI/SS3 sequences (modifier parameters do not matter).
struct LetterKey {
    char Letter;
    KeyClass Class;
};
static const LetterKey LetterKeys[] = {
    {'A', Console::ARROW_UP},   {'B', Console::ARROW_DOWN}, {'C', Console::ARROW_RIGHT},
    {'D', Console::ARROW_LEFT}, {'H', Console::HOME},       {'F', Console::END},
    {'Z', Console::TAB},  // Shift+Tab
    {'M', Console::ENTER},  // keypad Enter in application mode (SS3 M)
    {0, Console::BREAK}};

// First parameter of CSI n ~ sequences.
struct TildeKey {
    int Number;
    KeyClass Class;
};
static const TildeKey TildeKeys[] = {
    {1, Console::HOME},    {7, Console::HOME},     {4, Console::END},
    {8, Console::END},     {2, Console::INSERT},   {3, Console::DELETE},
    {5, Console::PAGE_UP}, {6, Console::PAGE_DOWN}, {-1, Console::BREAK}};

static bool FindLetter(char letter, KeyClass& kc) {
    for (const LetterKey* k = LetterKeys; k->Letter; k++)
        if (k->Letter == letter) {
            kc = k->Class;
            return true;
        }
    return false;
}

static bool FindTilde(int number, KeyClass& kc) {
    for (const TildeKey* k = TildeKeys; k->Number >= 0; k++)
        if (k->Number == number) {
            kc = k->Class;
            return true;
        }
    return false;
}

// ESC [ or ESC O, starting at `start` (the byte after the introducer):
// parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F, one final byte.
static DecodedKey DecodeEscape(const unsigned char* b, size_t size, bool final);

static DecodedKey DecodeSequence(const unsigned char* b, size_t size, bool final, size_t start,
                                 bool ss3) {
    // The Linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    if (!ss3 && size > start && b[start] == '[') {
        if (size < start + 2)
            return final ? Drop(size) : NeedMore();
        return Drop(start + 2);
    }
    int first = -1;
    bool firstDone = false;
    size_t i = start;
    for (; i < size; i++) {
        unsigned char c = b[i];
        if (c >= 0x30 && c <= 0x3F) {
            if (c >= '0' && c <= '9' && !firstDone)
                first = (first < 0 ? 0 : first) * 10 + (c - '0');
            else
                firstDone = true;
            if (first > 9999)
                first = 9999;
            continue;
        }
        if (c >= 0x20 && c <= 0x2F)
            continue;
        if (c >= 0x40 && c <= 0x7E) {
            KeyClass kc;
            if (c == '~') {
                if (!ss3 && FindTilde(first, kc))
                    return Key(kc, i + 1);
            } else if (FindLetter((char)c, kc)) {
                return Key(kc, i + 1);
            }
            return Drop(i + 1);
        }
        // A control byte or a non-ASCII byte breaks the sequence: drop what
        // came before it and decode that byte on its own.
        return Drop(i);
    }
    return final ? Drop(size) : NeedMore();
}

// A special key with Alt held, as rxvt sends it: ESC before the key's own
// sequence. Modifiers never change a special key's class.
static DecodedKey DecodeAltSequence(const unsigned char* b, size_t size, bool final) {
    DecodedKey inner = DecodeEscape(b + 1, size - 1, final);
    if (inner.Status == DECODE_NEED_MORE)
        return inner;
    inner.Used += 1;
    return inner;
}

static DecodedKey DecodeEscape(const unsigned char* b, size_t size, bool final) {
    if (size == 1)
        return final ? Key(Console::ESCAPE, 1) : NeedMore();
    if (b[1] == '[')
        return DecodeSequence(b, size, final, 2, false);
    if (b[1] == 'O') {
        if (size == 2)
            return final ? Drop(2) : NeedMore();
        return DecodeSequence(b, size, final, 2, true);
    }
    if (b[1] == ESC) {
        if (size > 2 && (b[2] == '[' || b[2] == 'O'))
            return DecodeAltSequence(b, size, final);
        // Esc pressed twice: two keys.
        return Key(Console::ESCAPE, 1);
    }
    // Alt+key: the terminal sends ESC and then the key. Nothing is bound to
    // Alt, so the pair is swallowed whole; taken apart, its ESC would
    // abandon the prompt (at "Comando : ", end the program).
    DecodedKey inner = DecodeKey(b + 1, size - 1, final);
    if (inner.Status == DECODE_NEED_MORE)
        return inner;
    return Drop(1 + inner.Used);
}

static DecodedKey DecodeUtf8(const unsigned char* b, size_t size, bool final) {
    unsigned char lead = b[0];
    size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0)
        return Drop(1);  // a stray continuation byte or an impossible lead
    if (size < length) {
        // Wait for the rest only while what came so far still fits.
        for (size_t i = 1; i < size; i++)
            if ((b[i] & 0xC0) != 0x80)
                return Drop(1);
        return final ? Drop(size) : NeedMore();
    }
    unsigned cp;
    if (Utf8Sequence(b, size, &cp) == 0)
        return Drop(1);
    if (cp >= 0x80 && cp <= 0x9F)
        return Drop(length);  // a C1 control, not a character
    int c = UnicodeToCp850(cp);
    if (c < 0)
        return Unmapped(length, cp);  // the caller says why it is refused
    return Key(Console::REGULAR_KEY, length, (char)c);
}

DecodedKey DecodeKey(const unsigned char* b, size_t size, bool final) {
    if (size == 0)
        return NeedMore();
    unsigned char c = b[0];
    switch (c) {
    case ESC:
        return DecodeEscape(b, size, final);
    case 0x7F:
    case 0x08:
        return Key(Console::BACKSPACE, 1);
    case '\r':
        // A pasted CR LF is one line end, not two.
        return Key(Console::ENTER, size > 1 && b[1] == '\n' ? 2 : 1);
    case '\n':
        return Key(Console::ENTER, 1);
    case '\t':
        return Key(Console::TAB, 1);
    case 0x03:
        return Key(Console::BREAK, 1);  // Ctrl+C when signals are off
    case 0x1C:
        // Ctrl+\ types the field separator: a frame's fields can be typed
        // by hand at any prompt.
        return Key(Console::REGULAR_KEY, 1, (char)c);
    default:
        break;
    }
    if (c < 0x20)
        return Drop(1);  // other control keys have no meaning here
    if (c < 0x80)
        return Key(Console::REGULAR_KEY, 1, (char)c);
    return DecodeUtf8(b, size, final);
}

}  // namespace platform
