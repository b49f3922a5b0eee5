/*
 * Writes each log line with a "korva-server: " prefix and a line feed, to the file that LogToFile
 * opened or else to the error output. Warn also copies its line to the error output when the log
 * is a file. Printable makes raw frame bytes readable.
 */
#include "serverlog.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::FILE* LogFile = nullptr;

void Write(std::FILE* To, const char* Format, va_list Args) {
    char Line[2048];
    int n = std::snprintf(Line, sizeof Line, "korva-server: ");
    // The size leaves one byte free for the line feed. When a message is cut short, m is its
    // untruncated length, so the next line clamps Len.
    int m = std::vsnprintf(Line + n, sizeof Line - n - 1, Format, Args);
    size_t Len = static_cast<size_t>(n) + (m < 0 ? 0 : static_cast<size_t>(m));
    if (Len > sizeof Line - 2) Len = sizeof Line - 2;
    Line[Len++] = '\n';
    // One write per line: two threads never mix their lines.
    std::fwrite(Line, 1, Len, To);
    std::fflush(To);
}

}  // namespace

void Log(const char* Format, ...) {
    va_list Args;
    va_start(Args, Format);
    Write(LogFile != nullptr ? LogFile : stderr, Format, Args);
    va_end(Args);
}

void Warn(const char* Format, ...) {
    va_list Args;
    va_start(Args, Format);
    Write(LogFile != nullptr ? LogFile : stderr, Format, Args);
    va_end(Args);
    if (LogFile == nullptr) return;
    // Write has used up Args, so it must be started again before the second write.
    va_start(Args, Format);
    Write(stderr, Format, Args);
    va_end(Args);
}

bool LogToFile(const std::string& Path) {
    std::FILE* f = std::fopen(Path.c_str(), "a");
    if (f == nullptr) return false;
    LogFile = f;
    return true;
}

std::string Printable(const char* Data, size_t Len) {
    std::string Out;
    for (size_t i = 0; i < Len; i++) {
        unsigned char c = static_cast<unsigned char>(Data[i]);
        if (c == 0x1C) {
            Out += "<FS>";
        } else if (c < 0x20 || c >= 0x7F || c == '<') {
            char Hex[8];
            std::snprintf(Hex, sizeof Hex, "<%02X>", c);
            Out += Hex;
        } else {
            Out += static_cast<char>(c);
        }
    }
    return Out;
}
