// Numeric addresses read by hand: the rules of the two notations are few,
// and the clients' thread then decides without asking the system anything.
#include "access.h"

#include <cstdlib>
#include <cstring>

namespace {

// Dotted IPv4 into 4 bytes: four decimal parts, each 0..255.
bool ParseIPv4(const std::string& Text, unsigned char Out[4]) {
    // Pos walks Text once; every part after the first must follow exactly one dot, so "1..2.3.4"
    // or a leading dot fails here.
    size_t Pos = 0;
    for (int Part = 0; Part < 4; Part++) {
        if (Part > 0) {
            if (Pos >= Text.size() || Text[Pos] != '.') return false;
            Pos++;
        }
        size_t Start = Pos;
        unsigned Value = 0;
        // At most three digits a part: "1234.0.0.1" stops after "123" and fails at the missing
        // dot. Leading zeros pass, so "010" reads as 10.
        while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9' && Pos - Start < 3)
            Value = Value * 10 + static_cast<unsigned>(Text[Pos++] - '0');
        if (Pos == Start || Value > 255) return false;
        Out[Part] = static_cast<unsigned char>(Value);
    }
    // Trailing text after the fourth part, as in "1.2.3.4.5", rejects the whole.
    return Pos == Text.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 16-bit groups of one side of "::", an IPv4 tail allowed at the end
// of the last side: false when a group is not 1 to 4 hex digits.
bool Groups(const std::string& Text, bool Last, std::vector<unsigned char>& Out) {
    // An empty side is what lies beyond "::" at either end, as in "::1" or "fe80::", and adds no
    // groups.
    if (Text.empty()) return true;
    size_t Pos = 0;
    for (;;) {
        size_t End = Text.find(':', Pos);
        std::string g = Text.substr(Pos, End == std::string::npos ? std::string::npos : End - Pos);
        if (End == std::string::npos && Last && g.find('.') != std::string::npos) {
            unsigned char v4[4];
            if (!ParseIPv4(g, v4)) return false;
            Out.insert(Out.end(), v4, v4 + 4);
            return true;
        }
        // A colon at either end of a side, or two in a row, gives an empty group and fails.
        if (g.empty() || g.size() > 4) return false;
        unsigned Value = 0;
        for (char c : g) {
            int d = HexDigit(c);
            if (d < 0) return false;
            Value = Value * 16 + static_cast<unsigned>(d);
        }
        // Each group is stored big-endian: "fe80" gives 0xFE then 0x80.
        Out.push_back(static_cast<unsigned char>(Value >> 8));
        Out.push_back(static_cast<unsigned char>(Value & 0xFF));
        if (End == std::string::npos) return true;
        Pos = End + 1;
    }
}

bool ParseIPv6(const std::string& Text, unsigned char Out[16]) {
    size_t Gap = Text.find("::");
    std::vector<unsigned char> Head, Tail;
    if (Gap == std::string::npos) {
        // Without "::" the groups must fill all 16 bytes themselves: eight groups, or six and an
        // IPv4 tail.
        if (!Groups(Text, true, Head) || Head.size() != 16) return false;
    } else {
        if (Text.find("::", Gap + 1) != std::string::npos) return false;
        if (!Groups(Text.substr(0, Gap), false, Head) || !Groups(Text.substr(Gap + 2), true, Tail))
            return false;
        // "::" stands for at least one zero group, so both sides together hold at most 14 bytes.
        if (Head.size() + Tail.size() > 14) return false;
    }
    std::memset(Out, 0, 16);
    if (!Head.empty()) std::memcpy(Out, Head.data(), Head.size());
    // The zeros between Head and Tail are the groups "::" replaces: "fe80::1" puts 0xFE,0x80 first
    // and 0x00,0x01 in the last two bytes.
    if (!Tail.empty()) std::memcpy(Out + 16 - Tail.size(), Tail.data(), Tail.size());
    return true;
}

}  // namespace

bool ParseAddress(const std::string& Text, unsigned char Out[16]) {
    if (Text.find(':') != std::string::npos) return ParseIPv6(Text, Out);
    unsigned char v4[4];
    if (!ParseIPv4(Text, v4)) return false;
    // Bytes 0..9 zero and 10..11 0xFF give the ::ffff:a.b.c.d form.
    std::memset(Out, 0, 10);
    Out[10] = Out[11] = 0xFF;
    std::memcpy(Out + 12, v4, 4);
    return true;
}

bool ParseNetworks(const std::string& Text, std::vector<Network>& Out, std::string& Bad) {
    size_t Pos = 0;
    do {
        size_t End = Text.find(',', Pos);
        std::string Item = Text.substr(Pos, End == std::string::npos ? std::string::npos : End - Pos);
        // After the last item Pos goes one past the end, which ends the do-while. A trailing comma
        // leaves an empty item, which then fails to parse.
        Pos = End == std::string::npos ? Text.size() + 1 : End + 1;
        size_t b = Item.find_first_not_of(' '), e = Item.find_last_not_of(' ');
        Item = b == std::string::npos ? "" : Item.substr(b, e - b + 1);
        Network n;
        size_t Slash = Item.find('/');
        std::string Addr = Item.substr(0, Slash);
        bool V4 = Addr.find(':') == std::string::npos;
        int Max = V4 ? 32 : 128;
        n.Bits = Max;
        if (Slash != std::string::npos) {
            std::string b = Item.substr(Slash + 1);
            char* e = nullptr;
            long Bits = std::strtol(b.c_str(), &e, 10);
            if (b.empty() || *e != 0 || Bits < 0 || Bits > Max) {
                Bad = Item;
                return false;
            }
            n.Bits = static_cast<int>(Bits);
        }
        if (!ParseAddress(Addr, n.Bytes)) {
            Bad = Item;
            return false;
        }
        if (V4) n.Bits += 96;
        Out.push_back(n);
    } while (Pos <= Text.size());
    return true;
}

bool Allowed(const std::vector<Network>& List, const unsigned char Address[16]) {
    if (List.empty()) return true;
    for (const Network& n : List) {
        // Whole bytes are compared with memcmp, then the top Rest bits of the next byte through
        // Mask. For Bits 108 that is 13 bytes and the high nibble of byte 13.
        int Whole = n.Bits / 8, Rest = n.Bits % 8;
        if (std::memcmp(n.Bytes, Address, static_cast<size_t>(Whole)) != 0) continue;
        unsigned char Mask = static_cast<unsigned char>(0xFF << (8 - Rest));
        // Rest == 0 is tested first, so a 128-bit prefix never reads byte 16.
        if (Rest == 0 || ((n.Bytes[Whole] ^ Address[Whole]) & Mask) == 0) return true;
    }
    return false;
}

std::string AddressOfPeer(const std::string& Peer) {
    if (!Peer.empty() && Peer[0] == '[') return Peer.substr(1, Peer.find(']') - 1);
    return Peer.substr(0, Peer.rfind(':'));
}

bool OnlyLoopback(const std::string& ListenAddr) {
    // Only the literal "localhost" is taken by name; any other name fails ParseAddress and counts
    // as not loopback.
    if (ListenAddr == "localhost") return true;
    unsigned char a[16];
    if (!ParseAddress(ListenAddr, a)) return false;
    static const unsigned char V4Head[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::memcmp(a, V4Head, 12) == 0) return a[12] == 127;
    static const unsigned char V6Loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return std::memcmp(a, V6Loopback, 16) == 0;
}
