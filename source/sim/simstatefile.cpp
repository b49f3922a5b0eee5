// The --state file of korva-sim: the fiscal memory kept across runs.
#include <cstdio>
#include <string>

#include "platform/durable.h"
#include "platform/files.h"
#include "sim/simstatefile.h"

namespace korvasim {

int LoadStateFile(const char* Path, Printer& P) {
    std::FILE* in = platform::OpenFile(Path, "rb");
    if (in == nullptr) return STATE_MISSING;
    std::string text;
    char Buffer[65536];
    size_t n;
    // A state file is small; anything huge is not ours.
    while ((n = std::fread(Buffer, 1, sizeof Buffer, in)) > 0 && text.size() <= 16 * 1024 * 1024)
        text.append(Buffer, n);
    std::fclose(in);
    if (text.size() > 16 * 1024 * 1024) return STATE_DAMAGED;
    return P.LoadState(text) ? STATE_OK : STATE_DAMAGED;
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
