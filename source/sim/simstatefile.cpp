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
    return platform::WriteFileDurably(Path, P.SaveState()) == 0 ? STATE_OK : STATE_UNWRITABLE;
}

}  // namespace korvasim
