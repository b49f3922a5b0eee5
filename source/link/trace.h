// The link trace (SetFileLog, KorvaLinkSetFileLog): one line per frame or
// event, appended whole, so that it can share its file with the bench's own
// debug lines and with other links' lines.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "korvalink.h"

namespace korvalink {

// One open trace file, shared by every link that writes to it; closed when
// the last of them lets it go. Or a program's log handler
// (KorvaLinkSetLogHandler), which gets each line as the file would, with
// the file trace beside it (Next).
struct TraceFile {
    std::FILE* File;
    KorvaLinkLogFn Fn = nullptr;
    void* User = nullptr;
    std::shared_ptr<TraceFile> Next;
    explicit TraceFile(std::FILE* F) : File(F) {}
    ~TraceFile();
};

// A trace that hands each line to Fn, then writes it to Next (may be null).
std::shared_ptr<TraceFile> TraceHandler(KorvaLinkLogFn Fn, void* User, std::shared_ptr<TraceFile> Next);

// Opens Path for appending: the file, or null with *Result KL_ERR_OPEN
// (null or empty Path: null with KL_OK).
std::shared_ptr<TraceFile> TraceOpen(const char* Path, int* Result);

// "<STX>", "<FS>"... for control bytes, "<hh>" for other non-printable
// bytes and for '<' itself, printable ASCII as it is.
std::string NameBytes(const std::string& Bytes);

// Word TW_SENT, TW_RECEIVED or TW_BAD (tracenames.h). T may be null.
void TraceBytes(const TraceFile* T, int Handle, int Word, const std::string& Bytes);
void TraceEvent(const TraceFile* T, int Handle, const std::string& Text);

}  // namespace korvalink
