// The --state file of korva-sim: the fiscal memory kept across runs.
#include <fstream>
#include <sstream>

#include "platform/durable.h"
#include "sim/simstatefile.h"

namespace korvasim {

int LoadStateFile(const char* Path, Printer& P) {
    std::ifstream in(Path, std::ios::binary);
    if (!in) return STATE_MISSING;
    std::ostringstream text;
    text << in.rdbuf();
    // A state file is small; anything huge is not ours.
    if (text.str().size() > 16 * 1024 * 1024) return STATE_DAMAGED;
    return P.LoadState(text.str()) ? STATE_OK : STATE_DAMAGED;
}

int SaveStateFile(const char* Path, const Printer& P) {
    std::string text = P.SaveState();
    // The file is the fiscal memory of every later start: a memory the next
    // start would refuse must not replace one it takes.
    Printer check;
    if (!check.Open(P.Key()) || !check.LoadState(text)) return STATE_REFUSED;
    return platform::WriteFileDurably(Path, text) == 0 ? STATE_OK : STATE_UNWRITABLE;
}

}  // namespace korvasim
