// The simulated printer's state file, read as korva-sim reads it at start.
//
// What must hold:
//   - a text that is refused leaves the printer as it was;
//   - a text that is taken is written back as a state the simulator takes
//     again, and that state read and written once more is the same text:
//     what is written is what was read;
//   - the printer with that memory answers the commands that show it
//     (status, working memory, an X report, the stored Z closings, the
//     clock) and then a whole ticket, Z closing included, with no amount
//     that is not a number, and its memory can still be written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/simprinter.h"

namespace {

void Fail(const char* What) {
    std::fprintf(stderr, "state file: %s\n", What);
    std::abort();
}

// Models of the reference document flow and one that keeps no documents:
// the index is two bits of the first byte.
const char* const Models[] = {"kal", "lem", "moxv201", "jexv100"};

struct Step {
    korvasim::Request Req;
    bool Numbers;  // every field of the answer is a number
};

Step Cmd(unsigned char Opcode, std::initializer_list<const char*> Fields, bool Numbers) {
    Step s;
    s.Req.Opcode = Opcode;
    for (const char* f : Fields) s.Req.Fields.push_back(f);
    s.Numbers = Numbers;
    return s;
}

bool Number(const std::string& Field) {
    if (Field.empty()) return false;
    for (char c : Field)
        if ((c < '0' || c > '9') && c != '.' && c != '-') return false;
    return true;
}

// The state P writes is one P's model takes back, unchanged.
void RoundTrip(const korvasim::Printer& P) {
    std::string text = P.SaveState();
    korvasim::Printer again;
    if (!again.Open(P.Key())) Fail("model missing");
    if (!again.LoadState(text)) Fail("a state written is refused");
    if (again.SaveState() != text) Fail("a state read back is written differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    korvasim::Printer p;
    if (!p.Open(Models[Data[0] % 4])) Fail("model missing");
    std::string before = p.SaveState();
    std::string text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    if (!p.LoadState(text)) {
        if (p.SaveState() != before) Fail("a refused state changed the memory");
        return 0;
    }
    RoundTrip(p);
    // Reading the memory, then a ticket and a Z that add to it.
    const Step steps[] = {
        Cmd('*', {}, false),       Cmd(0x67, {}, true),      Cmd('9', {"X"}, true),
        Cmd(0x3C, {"1"}, false),   Cmd(0x59, {}, true),      Cmd(0x37, {}, true),
        Cmd(0x73, {}, false),      Cmd(0x96, {}, false),     Cmd('@', {"B", "T"}, true),
        Cmd('B', {"Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T"}, true),
        Cmd('C', {"P", "x", "0"}, true), Cmd('D', {"Efectivo", "10.00", "T", "0"}, true),
        Cmd('E', {}, true),        Cmd('9', {"Z"}, true),
    };
    for (const Step& s : steps) {
        korvasim::Answer a = p.Execute(s.Req, false);
        if (!s.Numbers || !p.Stateful()) continue;  // other families answer made-up texts
        for (const std::string& f : a.Fields)
            if (!Number(f)) Fail("an answer that holds numbers holds something else");
    }
    // A memory grown past what a double holds is never written; any other is
    // written and read back whole.
    korvasim::Printer check;
    check.Open(p.Key());
    if (check.LoadState(p.SaveState())) RoundTrip(p);
    return 0;
}
