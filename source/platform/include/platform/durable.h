// Files that must survive a crash whole: written beside the target, flushed
// to the disk and renamed over it, so a reader sees the old or the new
// content and never a mix.
#pragma once
#include <string>

namespace platform {

// 0 on success; PLATFORM_ERROR (result.h) when any step failed, the old
// file being left as it was.
int WriteFileDurably(const char* Path, const std::string& Data);

}  // namespace platform
