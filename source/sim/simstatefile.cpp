// The --state file of korva-sim: the fiscal memory kept across runs.
#include "sim/simstatefile.h"

#include "platform/durable.h"

namespace korvasim {

namespace {

int Read(const char* Path, std::string& Text, std::string* Why) {
    switch (platform::ReadFileWhole(Path, MaxStateBytes, Text, Why)) {
    case platform::FILE_READ: return STATE_OK;
    case platform::FILE_ABSENT: return STATE_MISSING;
    case platform::FILE_NOT_REGULAR: return STATE_NOT_A_FILE;
    case platform::FILE_TOO_LARGE: return STATE_TOO_LARGE;
    default: return STATE_UNREADABLE;
    }
}

}  // namespace

int LoadStateFile(const char* Path, Wire& W, std::string* Why) {
    std::string text;
    int rc = Read(Path, text, Why);
    if (rc != STATE_OK) return rc;
    return W.LoadText(text) ? STATE_OK : STATE_DAMAGED;
}

int LoadStateFile(const char* Path, Printer& P, std::string* Why) {
    std::string text;
    int rc = Read(Path, text, Why);
    if (rc != STATE_OK) return rc;
    return P.LoadState(text) ? STATE_OK : STATE_DAMAGED;
}

int SaveStateFile(const char* Path, const std::string& Key, const std::string& Text) {
    // The file is the fiscal memory of every later start: a memory the next
    // start would refuse must not replace one it takes.
    Wire check;
    if (Text.size() > MaxStateBytes || !check.Open(Key.c_str()) || !check.LoadText(Text))
        return STATE_REFUSED;
    return platform::WriteFileDurably(Path, Text) == 0 ? STATE_OK : STATE_UNWRITABLE;
}

int SaveStateFile(const char* Path, const Printer& P) {
    return SaveStateFile(Path, P.Key(), P.SaveState());
}

}  // namespace korvasim
