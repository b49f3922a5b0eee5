// How the link trace writes bytes and stamps its lines, shared by the trace
// itself and by the programs that read traces back.
//
//   DDMMYY-HHMMSS.mmm: korvalink H <event>
#pragma once
#include <string>

namespace korvalink {

// The word after the time stamp that marks a line as the link's own.
extern const char TraceTag[];

// "<STX>", "<FS>"... for control bytes, "<hh>" for other non-printable
// bytes and for '<' itself, printable ASCII as it is (the trace's own).
std::string NameBytes(const std::string& Bytes);

// The reverse: the bytes a named text stands for. False when the text holds
// a name the trace never writes (it is then not a trace's); Bytes has what
// was read up to there.
bool ReadNamedBytes(const char* Text, size_t Len, std::string* Bytes);

}  // namespace korvalink
