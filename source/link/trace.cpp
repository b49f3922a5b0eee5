// The link trace. The file is unbuffered and each line goes out in a single
// write, so lines from the bench's debug log never land inside ours.
#include "trace.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "korvalink.h"
#include "link/tracenames.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/localtime.h"

namespace korvalink {

namespace {

struct ByteName {
    unsigned char Byte;
    const char* Name;
};

const ByteName Names[] = {{0x01, "<SOH>"}, {0x02, "<STX>"}, {0x03, "<ETX>"}, {0x06, "<ACK>"},
                          {0x12, "<DC2>"}, {0x14, "<DC4>"}, {0x15, "<NAK>"}, {0x1B, "<ESC>"},
                          {0x1C, "<FS>"},  {0x00, nullptr}};

const char* Named(unsigned char B) {
    for (const ByteName* n = Names; n->Name != nullptr; ++n)
        if (n->Byte == B) return n->Name;
    return nullptr;
}

// "DDMMYY-HHMMSS.mmm", local time, as the bench stamps its own lines.
std::string Stamp() {
    using namespace std::chrono;
    system_clock::time_point now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    long ms = static_cast<long>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm = platform::LocalTime(secs);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%02d-%02d%02d%02d.%03ld", tm.tm_mday, tm.tm_mon + 1,
                  tm.tm_year % 100, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return text;
}

// One fwrite a line: stdio locks the stream for it, so lines of links on
// other threads never interleave with it. A handler gets the line without
// its line end.
void Append(const TraceFile* T, int Handle, const std::string& Line) {
    std::string whole = Line + platform::LineEnd();
    for (; T != nullptr; T = T->Next.get()) {
        if (T->File != nullptr) std::fwrite(whole.data(), 1, whole.size(), T->File);
        if (T->Fn != nullptr) T->Fn(Handle, Line.c_str(), T->User);
    }
}

// The process too: two programs writing one file are two conversations.
std::string Prefix(int Handle) {
    static const long Pid = platform::ProcessId();
    char text[64];
    std::snprintf(text, sizeof text, ": %s[%ld] %d ", TraceTag, Pid, Handle);
    return Stamp() + text;
}

}  // namespace

TraceFile::~TraceFile() {
    if (File != nullptr) std::fclose(File);
}

std::shared_ptr<TraceFile> TraceOpen(const char* Path, int* Result) {
    *Result = KL_OK;
    if (Path == nullptr || *Path == 0) return nullptr;
    std::FILE* f = platform::OpenFile(Path, "ab");
    if (f == nullptr) {
        *Result = KL_ERR_OPEN;
        return nullptr;
    }
    std::setvbuf(f, nullptr, _IONBF, 0);
    return std::make_shared<TraceFile>(f);
}

std::shared_ptr<TraceFile> TraceHandler(KorvaLinkLogFn Fn, void* User, std::shared_ptr<TraceFile> Next) {
    std::shared_ptr<TraceFile> t = std::make_shared<TraceFile>(nullptr);
    t->Fn = Fn;
    t->User = User;
    t->Next = Next;
    return t;
}

std::string NameBytes(const std::string& Bytes) {
    std::string out;
    out.reserve(Bytes.size() + 16);
    for (unsigned char b : Bytes) {
        const char* name = Named(b);
        if (name != nullptr) {
            out += name;
        } else if (b >= 0x20 && b < 0x7F && b != '<') {
            out += static_cast<char>(b);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", b);
            out += hex;
        }
    }
    return out;
}

void TraceBytes(const TraceFile* T, int Handle, int Word, const std::string& Bytes) {
    if (T == nullptr) return;
    Append(T, Handle, Prefix(Handle) + TraceWordText(static_cast<TraceWord>(Word)) + NameBytes(Bytes));
}

void TraceEvent(const TraceFile* T, int Handle, const std::string& Text) {
    if (T == nullptr) return;
    Append(T, Handle, Prefix(Handle) + Text);
}

}  // namespace korvalink
