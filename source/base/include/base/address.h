// Addresses typed by the user: dotted IPv4 addresses and TCP ports.
#pragma once
#include <cstddef>
#include <string>

// The longest dotted IPv4 address, "255.255.255.255".
extern const size_t MaxAddressText;

bool IsIPAddress(const char* text);
// A TCP port typed in full: decimal digits only, 1 to 65535.
bool PortNumber(const char* Text, int* Port);
// "ADDR:PORT" with a whole dotted IPv4 address: 1 and its parts, -1 when the
// address is one but the port is not 1 to 65535, 0 for any other text.
int SplitAddressPort(const char* Text, std::string& Address, int& Port);
