// The server's log: one line per event, written whole, as both the client
// side and the printer's thread write it; on the error output, or in the
// file of --registro.
#pragma once
#include <cstddef>
#include <string>

void Log(const char* Format, ...) __attribute__((format(printf, 1, 2)));
// A warning the person starting the server must see: in the log and, when
// the log is a file, on the error output as well.
void Warn(const char* Format, ...) __attribute__((format(printf, 1, 2)));
// The log goes to the file at Path (appended) from now on: false when it
// cannot be opened.
bool LogToFile(const std::string& Path);

// Control bytes named, so that a logged frame stays on one readable line.
std::string Printable(const char* Data, size_t Len);
inline std::string Printable(const std::string& Text) { return Printable(Text.data(), Text.size()); }
