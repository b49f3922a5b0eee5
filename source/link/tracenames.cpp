// Reading the trace's byte names back. The names themselves are written in
// one place, the trace (NameBytes); the reader learns them from it.
#include "link/tracenames.h"

#include <cstring>
#include <map>

namespace korvalink {

// Written into each trace line's prefix, next to the process id.
const char TraceTag[] = "korvalink";

// The TW_NONE row ends the table, and its empty text is what TraceWordText answers for a word that
// is not listed.
const TraceWordRow TraceWords[] = {
    {TW_BAD, "< bad ", true},
    {TW_SENT, "> ", true},
    {TW_RECEIVED, "< ", true},
    {TW_SKIPPED, "skipped ", true},
    {TW_DROPPED, "dropped ", true},
    {TW_EARLIER, "answer to an earlier frame ignored", false},
    {TW_MALFORMED, "answer malformed", false},
    {TW_CUT_BY_NEW, "frame cut short by a new one", false},
    {TW_TIMEOUT_NOISE, "time-out after noise", false},
    {TW_TIMEOUT, "time-out", false},
    {TW_CUT_SHORT, "answer cut short", false},
    {TW_ABANDONED, "wait abandoned", false},
    {TW_REPEAT, "repeat of the last frame", false},
    {TW_REPEAT_REFUSED, "repeat refused: past the printer's window", false},
    {TW_SPEED_FAILED, "speed change failed", false},
    {TW_SPEED, "speed ", true},
    {TW_CLOSE, "close", false},
    {TW_GONE, "link gone", false},
    {TW_WRITE_FAILED, "write failed", false},
    {TW_RESULT, "result ", true},
    {TW_OPEN, "open ", true},
    {TW_CONNECT, "connect ", true},
    {TW_NONE, "", false}};

const char* TraceWordText(TraceWord Word) {
    const TraceWordRow* r = TraceWords;
    while (r->Word != TW_NONE && r->Word != Word) ++r;
    return r->Text;
}

namespace {

// Every "<...>" name the trace writes, and its byte.
const std::map<std::string, unsigned char>& Names() {
    // Built once by running NameBytes over all 256 byte values, so the reader knows exactly the
    // names the trace writes. One-character results are printable bytes written as themselves and
    // are left out. '<' itself appears under its hex name.
    static const std::map<std::string, unsigned char> names = [] {
        std::map<std::string, unsigned char> m;
        for (int b = 0; b < 256; b++) {
            std::string n = NameBytes(std::string(1, static_cast<char>(b)));
            if (n.size() > 1 && n[0] == '<') m[n] = static_cast<unsigned char>(b);
        }
        return m;
    }();
    return names;
}

}  // namespace

bool ReadNamedBytes(const char* Text, size_t Len, std::string* Bytes) {
    const std::map<std::string, unsigned char>& names = Names();
    for (size_t i = 0; i < Len;) {
        unsigned char c = static_cast<unsigned char>(Text[i]);
        if (c == '<') {
            // The closing '>' is looked for only within the next eight characters, or fewer if the
            // text ends sooner. Without one, the text is rejected.
            const void* fin = std::memchr(Text + i, '>', Len - i < 8 ? Len - i : 8);
            if (fin == nullptr) return false;
            size_t l = static_cast<size_t>(static_cast<const char*>(fin) - (Text + i)) + 1;
            // Only a name the trace writes is accepted: "<STX>" gives 0x02, while "<zz>" fails.
            auto it = names.find(std::string(Text + i, l));
            if (it == names.end()) return false;
            Bytes->push_back(static_cast<char>(it->second));
            i += l;
        } else if (c >= 0x20 && c < 0x7F) {
            Bytes->push_back(static_cast<char>(c));
            ++i;
        } else {
            // Any other byte, including line ends, fails the read. Bytes already appended stay in
            // *Bytes.
            return false;
        }
    }
    return true;
}

}  // namespace korvalink
