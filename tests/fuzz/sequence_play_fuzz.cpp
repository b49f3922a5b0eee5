// Sequence files, written by hand or by anyone, played through the bench's
// own playback ("S", a file name, one repetition). The printer at the other
// end of the link answers every frame at once and keeps what it was sent.
//
// The input holds up to three files, main.seq, a.seq and sub/b.seq, one
// after the other, separated by a line "%%". Three things are changed before
// the files are written, so that a run stays quick and inside its folder:
// "..awk" lines become comments (no program is started), loop counts keep
// one digit and waits four, and an include names nothing outside the folder.
// From the 3000th command on the user keeps pressing ESC.
//
// What must hold:
//   - every command sent is a line of one of the files, without its
//     trailing blanks, never empty, a comment or a directive;
//   - a file without directives is sent line for line, in order, up to a
//     line too long for a frame, which ends the playback;
//   - the playback ends, and says so.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/history.h"
#include "console/scripted.h"
#include "bench/state.h"
#include "bench/builder.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "fake_clock.h"
#include "link/frame.h"
#include "korvalink.hpp"
#include "bench/play.h"

using namespace korvalink;

namespace {

void Fail(const char* What, const std::string& Line = "") {
    std::fprintf(stderr, "sequence playback: %s [%s]\n", What, Line.c_str());
    std::abort();
}

const size_t CommandBudget = 3000;
const size_t MaxLine = 1023;  // the longest line a frame holds
const char Separators[] = " \t\r\n\f\x1a";

std::string Folder;
std::vector<std::string> Sent;

// Answers every frame at once with empty status words.
class EchoPrinter : public LinkPeer {
public:
    void Write(const unsigned char* Data, size_t Len) override {
        for (size_t i = 0; i < Len; ++i) {
            if (Reader.Feed(Data[i]) != FRAME_GOOD) continue;
            const Frame& f = Reader.Last();
            Sent.push_back(f.Body);
            // Pressed again while it lasts: a "..pause" may take one ESC.
            if (Sent.size() >= CommandBudget && Console::Scripted::Pending() == 0)
                Console::Scripted::PushKey(Console::ESCAPE);
            std::string body(1, f.Body[0]);
            body += "\x1c" "0000\x1c" "0000";
            Out += BuildFrame(f.Start, f.Seq, body);
        }
    }
    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        if (Out.empty()) {
            fuzzclock::Advance(TimeoutMs > 0 ? static_cast<unsigned>(TimeoutMs) : 0);
            return 0;
        }
        size_t n = Out.size() < Max ? Out.size() : Max;
        std::memcpy(Buffer, Out.data(), n);
        Out.erase(0, n);
        return static_cast<int>(n);
    }

private:
    FrameReader Reader;
    std::string Out;
};

bool StartsWith(const std::string& Line, const char* Keyword) {
    size_t n = std::strlen(Keyword);
    if (Line.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = Line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != Keyword[i]) return false;
    }
    return true;
}

// Digits after From keep at most Keep of each run.
void ShortenNumbers(std::string& Line, size_t From, size_t Keep) {
    size_t run = 0;
    for (size_t i = From; i < Line.size(); ++i) {
        char& c = Line[i];
        if (c == '-') c = '+';
        if (c >= '0' && c <= '9') {
            if (++run > Keep) c = 'x';
        } else {
            run = 0;
        }
    }
}

// The included name stays inside the folder: no "..", and an absolute name
// starts at the folder.
void KeepInside(std::string& Line) {
    for (size_t i = 9; i + 1 < Line.size(); ++i)
        if (Line[i] == '.' && Line[i + 1] == '.') Line[i] = Line[i + 1] = '_';
    size_t sep = Line.find_first_of(std::string(Separators, sizeof Separators - 1).append(1, '\0'));
    if (sep != std::string::npos && sep + 1 < Line.size() &&
        (Line[sep + 1] == '/' || Line[sep + 1] == '\\'))
        Line.insert(sep + 1, Folder);
}

std::string Tame(const std::string& File) {
    std::string out;
    size_t at = 0;
    while (at <= File.size()) {
        size_t end = File.find('\n', at);
        std::string line = File.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (StartsWith(line, "..awk")) line[0] = line[1] = '/';
        if (StartsWith(line, "..endloop")) ShortenNumbers(line, 9, 1);
        if (StartsWith(line, "..sleep")) ShortenNumbers(line, 7, 4);
        if (StartsWith(line, "..include")) KeepInside(line);
        out += line;
        if (end == std::string::npos) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

void WriteFile(const std::string& Name, const std::string& Text) {
    FILE* f = std::fopen((Folder + "/" + Name).c_str(), "wb");
    if (!f) Fail("cannot write", Name);
    std::fwrite(Text.data(), 1, Text.size(), f);
    std::fclose(f);
}

// The commands a file without directives sends.
std::vector<std::string> LinesOf(const std::string& File) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < File.size()) {
        size_t end = File.find('\n', at);
        if (end == std::string::npos) end = File.size();
        std::string line = File.substr(at, end - at);
        at = end + 1;
        for (size_t i = MaxLine; i < line.size(); ++i)
            if (line[i] != '\r') return lines;  // too long: the playback stops
        line = line.substr(0, std::min(line.size(), MaxLine));
        line = line.substr(0, line.find('\0'));
        while (!line.empty() && std::strchr(Separators, line.back()) && line.back() != 0)
            line.pop_back();
        if (line.empty() || line.compare(0, 2, "//") == 0) continue;
        lines.push_back(line);
    }
    return lines;
}

bool HasDirective(const std::string& File) {
    if (File.compare(0, 2, "..") == 0) return true;
    return File.find("\n..") != std::string::npos;
}

// The folder goes when the fuzzer ends (a crash keeps it, for a look).
void RemoveFolder() {
    for (const char* name : {"/main.seq", "/a.seq", "/sub/b.seq", "/sub", ""})
        std::remove((Folder + name).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/korva-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) Fail("no temporary folder");
    Folder = pattern;
    mkdir((Folder + "/sub").c_str(), 0700);
    std::atexit(RemoveFolder);
    Console::Scripted::Begin();
    Version = VER_KAL;
    CommHandler = OpenPeerFiscal(new EchoPrinter);
    if (CommHandler < 0) Fail("cannot open the link");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string input(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string> files;
    size_t at = 0;
    while (files.size() < 2) {
        size_t cut = input.find("\n%%\n", at);
        if (cut == std::string::npos) break;
        files.push_back(Tame(input.substr(at, cut + 1 - at)));
        at = cut + 4;
    }
    files.push_back(Tame(input.substr(at)));
    files.resize(3);
    WriteFile("main.seq", files[0]);
    WriteFile("a.seq", files[1]);
    WriteFile("sub/b.seq", files[2]);

    Sent.clear();
    Console::Scripted::Clear();
    while (Console::Scripted::Pending() > 0) {
        char c;
        Console::GetKey(c);
    }
    Console::Scripted::PushText(Folder + "/main.seq\r1\r");
    PlaySequence();
    if (Playing) Fail("still playing after the playback");
    if (Console::Scripted::Output().find("\nSecuencia ejecutada.\n") == std::string::npos)
        Fail("the playback did not say it ended");

    for (const std::string& s : Sent) {
        if (s.empty() || s.compare(0, 2, "..") == 0 || s.compare(0, 2, "//") == 0)
            Fail("sent a line that is no command", s);
        if (s.find('\n') != std::string::npos || std::strchr(Separators, s.back()))
            Fail("sent a line with its end", s);
        bool found = false;
        for (const std::string& f : files) found = found || f.find(s) != std::string::npos;
        if (!found) Fail("sent something no file holds", s);
    }
    if (!HasDirective(files[0]) && Sent != LinesOf(files[0]))
        Fail("a plain file was not sent line for line");
    Console::Scripted::Clear();
    // The typed name would pile up in the history, run after run.
    Console::History::Reset();
    return 0;
}
