// Who may connect: the networks of -a, as addresses or CIDR, IPv4 and
// IPv6. Addresses are kept as 16 bytes, an IPv4 one as IPv6 maps it
// (::ffff:a.b.c.d), so that one rule covers a client however the system
// hands its address over.
#pragma once
#include <string>
#include <vector>

struct Network {
    unsigned char Bytes[16];
    int Bits;  // the prefix length, over the 16 bytes
};

// A numeric address ("192.168.0.7", "fe80::1", "::ffff:10.0.0.1"): true
// with its bytes.
bool ParseAddress(const std::string& Text, unsigned char Out[16]);
// "RED[,RED...]", each an address or address/bits: false at the first one
// that is neither, named in Bad.
bool ParseNetworks(const std::string& Text, std::vector<Network>& Out, std::string& Bad);
// An empty list lets everyone in.
bool Allowed(const std::vector<Network>& List, const unsigned char Address[16]);
// The address part of a peer name as the platform writes it
// ("10.0.0.2:40512", "[fe80::1]:40512").
std::string AddressOfPeer(const std::string& Peer);
// Whether a listening address reaches only this machine.
bool OnlyLoopback(const std::string& ListenAddr);
