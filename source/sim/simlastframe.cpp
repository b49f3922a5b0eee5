// The printer's memory of its last command in the state file: a printer
// restarted while its host still repeats that command (the answer was lost
// with the process) recognises the repetition as the running one would.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "link/frame.h"
#include "sim/simwire.h"

namespace korvasim {

namespace {

const char LastTag[] = "last ";
const char EndLine[] = "end\n";
// No frame the printer takes or answers is near this.
const size_t MaxFrameBytes = 8192;

std::string Hex(const std::string& Bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string o;
    for (unsigned char c : Bytes) {
        o += digits[c >> 4];
        o += digits[c & 15];
    }
    return o;
}

bool FromHex(const std::string& Text, std::string& Out) {
    if (Text.size() % 2 != 0 || Text.size() > 2 * MaxFrameBytes) return false;
    Out.clear();
    for (size_t i = 0; i < Text.size(); i += 2) {
        char h[3] = {Text[i], Text[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(h, &end, 16);
        if (end != h + 2) return false;
        Out += (char)v;
    }
    return true;
}

// Whether Bytes is one whole frame with a good check.
bool WholeFrame(const std::string& Bytes) {
    korvalink::FrameReader r;
    for (size_t i = 0; i < Bytes.size(); i++)
        if (r.Feed((unsigned char)Bytes[i]) == korvalink::FRAME_GOOD) return i + 1 == Bytes.size();
    return false;
}

}  // namespace

std::string Wire::SaveText() {
    std::lock_guard<std::mutex> g(Lock);
    return SaveTextLocked();
}

std::string Wire::SaveTextLocked() {
    std::string text = Prn.SaveState();
    if (LastSeq < 0 || LastAnswer.empty()) return text;
    // The answer's time on the wall clock: the monotonic one starts anew
    // with the process.
    long long leaves = WallMillis() + (LastAt - NowMicros()) / 1000;
    std::ostringstream o;
    o << LastTag << LastSeq << ' ' << leaves << ' ' << Hex(LastRequest) << ' ' << Hex(LastAnswer)
      << '\n';
    size_t end = text.rfind(EndLine);
    if (end == std::string::npos) return text;
    return text.substr(0, end) + o.str() + text.substr(end);
}

Micros Wire::FromWall(long long WallMs) const {
    return NowMicros() + (WallMs - WallMillis()) * 1000;
}

bool Wire::LoadText(const std::string& Text) {
    std::string memory = Text;
    LastFrame last;
    size_t at = memory.find(std::string("\n") + LastTag);
    if (at != std::string::npos) {
        size_t e = memory.find('\n', at + 1);
        if (e == std::string::npos) return false;
        std::istringstream in(memory.substr(at + 1 + sizeof LastTag - 1, e - at - sizeof LastTag));
        std::string request, answer, extra;
        in >> last.Seq >> last.LeavesWallMs >> request >> answer;
        if (in.fail() || (in >> extra) || last.Seq < 0 || last.Seq > 0xFF ||
            !FromHex(request, last.Request) || !FromHex(answer, last.Answer) ||
            last.Request.size() < 2 || !WholeFrame(last.Answer))
            return false;
        memory.erase(at + 1, e - at);
    }
    std::lock_guard<std::mutex> g(Lock);
    if (!Prn.LoadState(memory)) return false;
    if (last.Seq >= 0) {
        LastSeq = last.Seq;
        LastRequest = last.Request;
        LastAnswer = last.Answer;
        LastAt = FromWall(last.LeavesWallMs);
    }
    return true;
}

}  // namespace korvasim
