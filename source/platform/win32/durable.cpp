// Durable file replacement on Windows: a temporary file flushed to the disk,
// then moved over the target with write-through, so the move itself is on
// the disk when the call returns.
#include "platform/durable.h"

#include <windows.h>

#include "platform/result.h"
#include "wide.h"

namespace platform {

namespace {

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

int WriteFileDurably(const char* Path, const std::string& Data) {
    if (Path == nullptr || *Path == 0) return PLATFORM_ERROR;
    std::wstring target = win32::Wide(Path);
    std::wstring tmp = target + L".tmp";
    HANDLE f = CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return PLATFORM_ERROR;
    bool ok = WriteAll(f, Data) && FlushFileBuffers(f);
    ok = CloseHandle(f) && ok;
    if (!ok || !MoveFileExW(tmp.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(tmp.c_str());
        return PLATFORM_ERROR;
    }
    return 0;
}

}  // namespace platform
