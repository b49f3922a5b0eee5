// The server's log: one line per event on the error output, written whole,
// as both the client side and the printer's thread write it.
#pragma once
#include <cstddef>
#include <string>

void Log(const char* Format, ...) __attribute__((format(printf, 1, 2)));

// Control bytes named, so that a logged frame stays on one readable line.
std::string Printable(const char* Data, size_t Len);
inline std::string Printable(const std::string& Text) { return Printable(Text.data(), Text.size()); }
