// Durable file replacement on Windows: a temporary file flushed to the disk,
// then moved over the target with write-through, so the move itself is on
// the disk when the call returns.
#include "platform/durable.h"

#include <windows.h>

#include <string>

#include "platform/result.h"
#include "wide.h"

namespace platform {

namespace {

// WriteFile takes a DWORD count, so the data goes in chunks of at most 0x10000000 bytes. A call
// that reports zero bytes written counts as a failure, so the loop cannot spin without progress.
bool WriteAll(HANDLE File, const std::string& Data) {
    size_t done = 0;
    while (done < Data.size()) {
        DWORD chunk = (DWORD)(Data.size() - done > 0x10000000 ? 0x10000000 : Data.size() - done);
        DWORD written = 0;
        if (!WriteFile(File, Data.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

// The data goes first to the target's name with ".tmp" added. CREATE_ALWAYS overwrites a temporary
// left by an earlier failed call. On any failure the temporary is deleted and the target keeps its
// old content. Answers 0 or PLATFORM_ERROR.
int WriteFileDurably(const char* Path, const std::string& Data) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    std::wstring target = win32::Wide(Path);
    std::wstring tmp = target + L".tmp";
    HANDLE f = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return PLATFORM_ERROR;
    bool ok = WriteAll(f, Data) && FlushFileBuffers(f);
    // The handle is closed even after a failed write or flush, and before the move, which cannot
    // replace a file still open with no sharing.
    ok = CloseHandle(f) && ok;
    if (!ok || !MoveFileExW(tmp.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(tmp.c_str());
        return PLATFORM_ERROR;
    }
    return 0;
}

// Out holds the whole file only for FILE_READ and is empty for every other code.
// ERROR_FILE_NOT_FOUND alone means FILE_ABSENT; other open errors, such as a missing folder, give
// FILE_UNREADABLE with "error N" in Why.
int ReadFileWhole(const char* Path, size_t Max, std::string& Out, std::string* Why) {
    Out.clear();
    if (Why) Why->clear();
    if (Path == nullptr || *Path == 0) return FILE_ABSENT;
    HANDLE f = CreateFileW(win32::Wide(Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        DWORD e = GetLastError();
        if (e == ERROR_FILE_NOT_FOUND) return FILE_ABSENT;
        if (Why) *Why = "error " + std::to_string((unsigned long)e);
        return FILE_UNREADABLE;
    }
    int rc = FILE_READ;
    LARGE_INTEGER size;
    // Max is checked twice: here against the reported size, and in the loop against the bytes
    // actually read, since the file can grow in between. With Max 100, a 150-byte file stops here
    // before any read.
    if (GetFileType(f) != FILE_TYPE_DISK) rc = FILE_NOT_REGULAR;
    else if (!GetFileSizeEx(f, &size)) rc = FILE_UNREADABLE;
    else if ((unsigned long long)size.QuadPart > Max) rc = FILE_TOO_LARGE;
    char buffer[65536];
    while (rc == FILE_READ) {
        DWORD n = 0;
        if (!ReadFile(f, buffer, sizeof buffer, &n, nullptr)) rc = FILE_UNREADABLE;
        else if (n == 0) break;
        else if (Out.size() + n > Max) rc = FILE_TOO_LARGE;
        else Out.append(buffer, n);
    }
    // GetLastError is read before CloseHandle, which could replace it.
    if (rc == FILE_UNREADABLE && Why) *Why = "error " + std::to_string((unsigned long)GetLastError());
    CloseHandle(f);
    if (rc != FILE_READ) Out.clear();
    return rc;
}

}  // namespace platform
