// The folder walk: one walk at a time, as the callers never need two.
#include "bench/dirutils.h"

#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

platform::DirStream* Walk = nullptr;
std::string Pattern;

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

}  // namespace

const char* GetNext() {
    while (Walk) {
        const char* Name = platform::ReadDirectory(Walk);
        if (!Name) {
            platform::CloseDirectory(Walk);
            Walk = nullptr;
            break;
        }
        if (std::strcmp(Name, ".") == 0 || std::strcmp(Name, "..") == 0) continue;
        if (platform::MatchWildcard(Name, Pattern.c_str())) return Name;
    }
    return nullptr;
}

const char* GetFirst(char* Directory) {
    if (Walk) {
        platform::CloseDirectory(Walk);
        Walk = nullptr;
    }
    std::string Path = Directory ? Directory : "";
    std::string Folder = Path;
    Pattern = "*.*";
    // A last component with wildcards is the pattern; otherwise the whole
    // text names the folder to list.
    size_t Slash = Path.find_last_of("/\\");
    std::string Last = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    if (HasWildcard(Last)) {
        Pattern = Last;
        Folder = Slash == std::string::npos ? "." : Path.substr(0, Slash + 1);
    }
    if (Folder.empty()) Folder = ".";
    Walk = platform::OpenDirectory(Folder.c_str());
    return GetNext();
}
