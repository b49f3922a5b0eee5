// Directories, file kinds and wildcards on POSIX.
#include "platform/files.h"
#include "platform/cp850.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include <string>

namespace platform {

// The line ending for this system: a single newline.
const char* LineEnd() { return "\n"; }

// Holds the open DIR and a copy of the latest entry's name, so the pointer ReadDirectory returns
// stays valid until the next read or the close.
struct DirStream {
    DIR* Dir;
    std::string Name;
};

DirStream* OpenDirectory(const char* Path) {
    if (!Path) return nullptr;
    DIR* d = opendir(Path);
    if (!d) return nullptr;
    return new DirStream{d, std::string()};
}

// Returns nullptr both at the end and on error; "." and ".." come back like any other entry.
const char* ReadDirectory(DirStream* Dir) {
    if (!Dir) return nullptr;
    struct dirent* e = readdir(Dir->Dir);
    if (!e) return nullptr;
    Dir->Name = e->d_name;
    return Dir->Name.c_str();
}

// Frees both the DIR and the wrapper; the stream and any name it returned are invalid afterwards.
void CloseDirectory(DirStream* Dir) {
    if (!Dir) return;
    closedir(Dir->Dir);
    delete Dir;
}

// stat follows symbolic links, so a link to a directory counts as DIRECTORY_FILE and a dangling
// link as NO_FILE; devices, FIFOs and sockets are OTHER_FILE.
FileKind KindOfFile(const char* Path) {
    struct stat st;
    if (!Path || stat(Path, &st) != 0) return NO_FILE;
    if (S_ISDIR(st.st_mode)) return DIRECTORY_FILE;
    if (S_ISREG(st.st_mode)) return REGULAR_FILE;
    return OTHER_FILE;
}

static bool MatchOne(const std::string& Name, const std::string& Pattern) {
    // The DOS habit: "*.*" means every file, also one without a dot.
    if (Pattern == "*.*") return true;
    // Only '*' and '?' are wildcards: brackets and backslashes are letters
    // of the name.
    std::string Escaped;
    for (char c : Pattern) {
        // Example: "a[1].txt" becomes "a\[1\].txt", so fnmatch takes the brackets literally.
        if (c == '[' || c == ']' || c == '\\') Escaped += '\\';
        Escaped += c;
    }
    // FNM_CASEFOLD ignores case: "*.TXT" matches "notes.txt".
    return fnmatch(Escaped.c_str(), Name.c_str(), FNM_CASEFOLD) == 0;
}

// Pattern may hold several patterns split by ';', each trimmed of spaces; the name matches if any
// one does. Example: " *.c ; *.h" tries "*.c", then "*.h". An empty or all-space piece is skipped,
// so ";" matches nothing.
bool MatchWildcard(const char* Name, const char* Pattern) {
    if (!Name || !Pattern) return false;
    std::string Patterns(Pattern), N(Name);
    size_t from = 0;
    for (;;) {
        size_t end = Patterns.find(';', from);
        std::string One = Patterns.substr(from, end == std::string::npos ? std::string::npos : end - from);
        size_t first = One.find_first_not_of(' ');
        if (first != std::string::npos) {
            One = One.substr(first, One.find_last_not_of(' ') - first + 1);
            if (MatchOne(N, One)) return true;
        }
        if (end == std::string::npos) return false;
        from = end + 1;
    }
}

// Takes the name as FileNameToUtf8 gives it; if that has backslashes and names nothing on disk,
// the same name with slashes is tried. Example: "dir\file.txt" becomes "dir/file.txt" when only
// that exists. If neither exists, the converted name is returned.
std::string LocalPath(const char* Path) {
    if (!Path) return std::string();
    std::string Given = platform::FileNameToUtf8(Path);
    struct stat st;
    if (Given.find('\\') == std::string::npos || stat(Given.c_str(), &st) == 0) return Given;
    std::string Slashed = Given;
    for (char& c : Slashed)
        if (c == '\\') c = '/';
    return stat(Slashed.c_str(), &st) == 0 ? Slashed : Given;
}

// Falls back to the name on disk when Utf8ToCp850 reports failure.
std::string TypedName(const char* NameOnDisk) {
    if (!NameOnDisk) return std::string();
    std::string Typed;
    return platform::Utf8ToCp850(NameOnDisk, Typed) ? Typed : std::string(NameOnDisk);
}

std::string CurrentDirectory() {
    std::string Buffer(4096, '\0');
    // The buffer starts at 4096 bytes and grows fourfold after each failure, trying 4096, 16384,
    // 65536 and 262144; after that "." stands in.
    for (int tries = 0; tries < 4; tries++) {
        if (getcwd(&Buffer[0], Buffer.size())) return std::string(Buffer.c_str());
        Buffer.resize(Buffer.size() * 4);
    }
    return ".";
}

std::FILE* OpenFile(const char* Path, const char* Mode) { return std::fopen(Path, Mode); }

int RemoveFile(const char* Path) { return std::remove(Path); }

// No folder is entered on this system; the result is always empty.
std::string EnterUserFolder(const char*) { return std::string(); }

char PathSeparator() { return '/'; }

bool IsAbsolutePath(const char* Path) {
    // A leading backslash counts as absolute as well as a slash.
    return Path != nullptr && (Path[0] == '/' || Path[0] == '\\');
}

std::string CanonicalPath(const char* Path) {
    char resolved[PATH_MAX];
    if (Path == nullptr) return std::string();
    // When realpath fails (the file does not exist, say), the path comes back as given.
    if (realpath(Path, resolved) == nullptr) return Path;
    return resolved;
}

// Compares device and inode, so two names or hard links for one file are equal; a name that cannot
// be stat'ed never matches.
bool SameFile(const char* A, const char* B) {
    struct stat a, b;
    if (!A || !B || ::stat(A, &a) != 0 || ::stat(B, &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// rename replaces an existing target in one step within one file system; across file systems it
// fails and false is returned.
bool MoveFileOver(const char* From, const char* To) { return std::rename(From, To) == 0; }

}  // namespace platform
