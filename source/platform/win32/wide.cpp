#include "wide.h"

#include <windows.h>

namespace platform {
namespace win32 {

std::wstring Wide(const std::string& Utf8) {
    if (Utf8.empty()) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), (int)Utf8.size(), nullptr, 0);
    // Not UTF-8 after all (a byte from an old code page): the ANSI page
    // is the best remaining guess.
    UINT page = CP_UTF8;
    if (n <= 0) {
        page = CP_ACP;
        n = MultiByteToWideChar(page, 0, Utf8.data(), (int)Utf8.size(), nullptr, 0);
        if (n <= 0) return std::wstring();
    }
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(page, 0, Utf8.data(), (int)Utf8.size(), &out[0], n);
    return out;
}

std::string Utf8(const wchar_t* Text) {
    if (Text == nullptr || *Text == 0) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text, -1, &out[0], n, nullptr, nullptr);
    out.resize((size_t)n - 1);
    return out;
}

}  // namespace win32
}  // namespace platform
