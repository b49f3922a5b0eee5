// The link trace (SetFileLog): one line per frame or event, appended whole,
// so that it can share its file with the bench's own debug lines.
#pragma once
#include <string>

namespace korvalink {

// Starts appending to Path (null or empty stops): 0 or KL_ERR_OPEN.
int TraceOpen(const char* Path);
bool TraceOn();

// "<STX>", "<FS>"... for control bytes, "<hh>" for other non-printable
// bytes and for '<' itself, printable ASCII as it is.
std::string NameBytes(const std::string& Bytes);

// Direction ">" for bytes sent, "<" for bytes received.
void TraceBytes(int Handle, const char* Direction, const std::string& Bytes);
void TraceEvent(int Handle, const std::string& Text);

}  // namespace korvalink
