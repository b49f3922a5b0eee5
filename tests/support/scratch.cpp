/*
 * Makes a randomly named temporary folder that is deleted with its contents on destruction. It
 * also sets or removes environment variables the same way on Windows and POSIX, and ScopedEnv puts
 * back the earlier value afterwards.
 */
#include "scratch.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& Prefix) {
    // A name nobody else picks: tests run in parallel, several per program.
    std::random_device Seed;
    std::mt19937_64 Pick(Seed() ^ static_cast<unsigned long long>(
                                      std::chrono::steady_clock::now().time_since_epoch().count()));
    std::error_code e;
    fs::path Base = fs::temp_directory_path(e);
    if (e) return;
    // Up to 100 random names are tried, and create_directory fails for a name that already exists.
    // If every try fails, Dir stays empty.
    for (int Try = 0; Try < 100; Try++) {
        fs::path p = Base / (Prefix + "_" + std::to_string(Pick() % 100000000));
        if (fs::create_directory(p, e) && !e) {
            Dir = p.u8string();
            return;
        }
    }
}

ScratchDir::~ScratchDir() {
    if (Dir.empty()) return;
    std::error_code ignored;
    fs::remove_all(fs::u8path(Dir), ignored);
}

void SetEnv(const std::string& Name, const char* Value) {
#ifdef _WIN32
    // An empty value removes the name.
    _putenv_s(Name.c_str(), Value ? Value : "");
#else
    if (Value)
        setenv(Name.c_str(), Value, 1);
    else
        unsetenv(Name.c_str());
#endif
}

ScopedEnv::ScopedEnv(const std::string& Name, const char* Value) : Name(Name) {
    const char* Was = std::getenv(Name.c_str());
    Had = Was != nullptr;
    // The old value is copied now, because the pointer getenv returned may not survive the SetEnv
    // below. Had tells an unset variable apart from an empty one.
    if (Had) Old = Was;
    SetEnv(Name, Value);
}

ScopedEnv::~ScopedEnv() { SetEnv(Name, Had ? Old.c_str() : nullptr); }
