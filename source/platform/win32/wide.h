// UTF-8, the bench's spelling of file names on every platform, to and from
// the UTF-16 that the Windows file calls take. Private to win32/.
#pragma once
#include <string>

namespace platform {
namespace win32 {

std::wstring Wide(const std::string& Utf8);
std::string Utf8(const wchar_t* Text);

}  // namespace win32
}  // namespace platform
