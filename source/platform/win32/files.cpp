// Directories, file kinds and wildcards on Windows. Names are UTF-8 on the
// bench's side and UTF-16 on the system's.
#include "platform/files.h"

#include <windows.h>
#include <shlwapi.h>
#undef DELETE  // winnt.h's access right; the console has a key of that name

#include <cwchar>
#include <string>

#include "platform/cp850.h"
#include "wide.h"

namespace platform {

const char* LineEnd() { return "\r\n"; }

using platform::win32::Utf8;
using platform::win32::Wide;

std::FILE* OpenFile(const char* Path, const char* Mode) {
    if (Path == nullptr || Mode == nullptr) return nullptr;
    return _wfopen(Wide(Path).c_str(), Wide(Mode).c_str());
}

int RemoveFile(const char* Path) { return Path != nullptr ? _wremove(Wide(Path).c_str()) : -1; }

struct DirStream {
    HANDLE Find;
    WIN32_FIND_DATAW Entry;
    bool HaveEntry;  // FindFirstFile already gave the first name
    std::string Name;
};

DirStream* OpenDirectory(const char* Path) {
    if (!Path) return nullptr;
    std::string Pattern = *Path ? Path : ".";
    if (Pattern.back() != '\\' && Pattern.back() != '/') Pattern += '\\';
    Pattern += '*';
    DirStream* d = new DirStream();
    d->Find = FindFirstFileW(Wide(Pattern).c_str(), &d->Entry);
    if (d->Find == INVALID_HANDLE_VALUE) {
        delete d;
        return nullptr;
    }
    d->HaveEntry = true;
    return d;
}

const char* ReadDirectory(DirStream* Dir) {
    if (!Dir) return nullptr;
    if (!Dir->HaveEntry && !FindNextFileW(Dir->Find, &Dir->Entry)) return nullptr;
    Dir->HaveEntry = false;
    Dir->Name = Utf8(Dir->Entry.cFileName);
    return Dir->Name.c_str();
}

void CloseDirectory(DirStream* Dir) {
    if (!Dir) return;
    FindClose(Dir->Find);
    delete Dir;
}

FileKind KindOfFile(const char* Path) {
    if (!Path || !*Path) return NO_FILE;
    DWORD a = GetFileAttributesW(Wide(Path).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return NO_FILE;
    if (a & FILE_ATTRIBUTE_DIRECTORY) return DIRECTORY_FILE;
    if (a & FILE_ATTRIBUTE_DEVICE) return OTHER_FILE;
    return REGULAR_FILE;
}

// The shell's own matcher: case-insensitive, '*' and '?', "*.*" for every
// name. The list is split here so that spaces around each pattern go.
bool MatchWildcard(const char* Name, const char* Pattern) {
    if (!Name || !Pattern) return false;
    std::string Patterns(Pattern);
    std::wstring N = Wide(Name);
    size_t from = 0;
    for (;;) {
        size_t end = Patterns.find(';', from);
        std::string One = Patterns.substr(from, end == std::string::npos ? std::string::npos : end - from);
        size_t first = One.find_first_not_of(' ');
        if (first != std::string::npos) {
            One = One.substr(first, One.find_last_not_of(' ') - first + 1);
            std::wstring P = Wide(platform::FileNameToUtf8(One));
            if (One == "*.*" || PathMatchSpecW(N.c_str(), P.c_str())) return true;
        }
        if (end == std::string::npos) return false;
        from = end + 1;
    }
}

// Both separators are Windows' own: the typed name needs only its code page.
std::string LocalPath(const char* Path) {
    if (!Path) return std::string();
    return platform::FileNameToUtf8(Path);
}

std::string TypedName(const char* NameOnDisk) {
    if (!NameOnDisk) return std::string();
    std::string Typed;
    return platform::Utf8ToCp850(NameOnDisk, Typed) ? Typed : std::string(NameOnDisk);
}

std::string CurrentDirectory() {
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return ".";
    std::wstring Buffer((size_t)n, L'\0');
    if (GetCurrentDirectoryW(n, &Buffer[0]) == 0) return ".";
    return Utf8(Buffer.c_str());
}

// The folder of this program's own file.
static std::wstring ProgramFolder() {
    wchar_t Buffer[32768];
    DWORD n = GetModuleFileNameW(nullptr, Buffer, sizeof Buffer / sizeof Buffer[0]);
    if (n == 0 || n >= sizeof Buffer / sizeof Buffer[0]) return std::wstring();
    std::wstring Path(Buffer, n);
    size_t Slash = Path.find_last_of(L"\\/");
    return Slash == std::wstring::npos ? std::wstring() : Path.substr(0, Slash);
}

// Whether a file can be made in the working directory (the folder's rights
// tell only after the system weighed every rule: trying is the one answer).
static bool WorkingFolderWritable() {
    wchar_t Name[64];
    swprintf(Name, sizeof Name / sizeof Name[0], L"korva-%lu.tmp", (unsigned long)GetCurrentProcessId());
    HANDLE h = CreateFileW(Name, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// The user's documents folder as the Explorer keeps it (moved elsewhere
// too), without the shell's DLL.
static std::wstring DocumentsFolder() {
    wchar_t Buffer[32768];
    DWORD Size = sizeof Buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                     L"Personal", RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ, nullptr, Buffer, &Size) == ERROR_SUCCESS &&
        Buffer[0] != 0)
        return Buffer;
    DWORD n = GetEnvironmentVariableW(L"USERPROFILE", Buffer, sizeof Buffer / sizeof Buffer[0]);
    if (n == 0 || n >= sizeof Buffer / sizeof Buffer[0]) return std::wstring();
    return std::wstring(Buffer, n) + L"\\Documents";
}

std::string EnterUserFolder(const char* Name) {
    std::wstring Here = Wide(CurrentDirectory());
    std::wstring Own = ProgramFolder();
    bool InOwnFolder = !Own.empty() && CompareStringOrdinal(Here.c_str(), -1, Own.c_str(), -1, TRUE) == CSTR_EQUAL;
    if (!InOwnFolder && WorkingFolderWritable()) return std::string();
    std::wstring Documents = DocumentsFolder();
    if (Documents.empty()) return std::string();
    std::wstring Folder = Documents + L"\\" + Wide(Name);
    CreateDirectoryW(Documents.c_str(), nullptr);
    CreateDirectoryW(Folder.c_str(), nullptr);
    if (!SetCurrentDirectoryW(Folder.c_str())) return std::string();
    return Utf8(Folder.c_str());
}

char PathSeparator() { return '\\'; }

bool IsAbsolutePath(const char* Path) {
    if (Path == nullptr) return false;
    if (Path[0] == '/' || Path[0] == '\\') return true;
    bool Letter = (Path[0] >= 'A' && Path[0] <= 'Z') || (Path[0] >= 'a' && Path[0] <= 'z');
    return Letter && Path[1] == ':' && (Path[2] == '/' || Path[2] == '\\');
}

std::string CanonicalPath(const char* Path) {
    if (Path == nullptr) return std::string();
    // Devices (\\.\COM3) are their own one name.
    if (Path[0] == '\\' && Path[1] == '\\') return Path;
    std::wstring Name = Wide(Path);
    DWORD n = GetFullPathNameW(Name.c_str(), 0, nullptr, nullptr);
    if (n == 0) return Path;
    std::wstring Full((size_t)n, L'\0');
    n = GetFullPathNameW(Name.c_str(), n, &Full[0], nullptr);
    if (n == 0 || n >= Full.size()) return Path;
    Full.resize(n);
    return Utf8(Full.c_str());
}

// The file's volume and index, as NTFS tells one file from another.
static bool FileIdentity(const char* Path, BY_HANDLE_FILE_INFORMATION& Info) {
    HANDLE h = CreateFileW(Wide(Path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = GetFileInformationByHandle(h, &Info) != 0;
    CloseHandle(h);
    return ok;
}

bool SameFile(const char* A, const char* B) {
    BY_HANDLE_FILE_INFORMATION a, b;
    if (!A || !B || !FileIdentity(A, a) || !FileIdentity(B, b)) return false;
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

bool MoveFileOver(const char* From, const char* To) {
    return MoveFileExW(Wide(From).c_str(), Wide(To).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

}  // namespace platform
