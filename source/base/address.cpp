/*
 * Checks addresses typed as dotted IPv4 text and TCP ports, and splits "ADDR:PORT" text by taking
 * the host before the last colon and checking it with IsIPAddress, then the port with PortNumber.
 * Address is written only when both pass; Port is written only by a PortNumber that succeeds.
 */
#include "base/address.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text.h"

const size_t MaxAddressText = 15;

bool PortNumber(const char* Text, int* Port) {
    if (!Text || !*Text) return false;
    long v = 0;
    for (const char* c = Text; *c; c++) {
        if (*c < '0' || *c > '9') return false;
        v = v * 10 + (*c - '0');
        // Checked after each digit, so a long run of digits is refused before v can overflow;
        // leading zeros pass, "080" gives 80.
        if (v > 65535) return false;
    }
    if (v == 0) return false;
    *Port = static_cast<int>(v);
    return true;
}

int SplitAddressPort(const char* Text, std::string& Address, int& Port) {
    const char* Colon = Text ? std::strrchr(Text, ':') : nullptr;
    if (!Colon) return 0;
    std::string Host(Text, static_cast<size_t>(Colon - Text));
    // IsIPAddress only reads the first 15 characters, so a longer host is refused here rather than
    // judged by its prefix.
    if (Host.size() > MaxAddressText || !IsIPAddress(Host.c_str())) return 0;
    if (!PortNumber(Colon + 1, &Port)) return -1;
    Address = Host;
    return 1;
}

bool IsIPAddress(const char* text) {
    if (!text) return false;
    char Copy[16];
    std::snprintf(Copy, sizeof Copy, "%.15s", text);

    bool InDot = false;
    for (size_t i = 0; Copy[i] != '\0'; i++) {
        char c = Copy[i];
        bool Digit = c >= '0' && c <= '9';
        if (InDot) {
            if (!Digit) return false;
            InDot = false;
        } else if (c == '.') {
            if (i == 0) return false;
            InDot = true;
        } else if (!Digit) {
            return false;
        }
    }
    // Leading, doubled and trailing dots are refused above, so split below sees no empty groups.
    if (InDot) return false;

    char* Groups[4];
    const char* Previous = setfs(".");
    int Count = split(Copy, Groups, 4);
    setfs(Previous);
    if (Count < 4) return false;

    bool AllZero = true;
    for (int i = 0; i < 4; i++) {
        long Value = std::atol(Groups[i]);
        if (Value > 255) return false;
        if (Value != 0) AllZero = false;
    }
    return !AllZero;
}
