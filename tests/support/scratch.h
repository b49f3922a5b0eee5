// Temporary folders and environment changes for the tests, the same on
// every system: a test says what it needs, not how the system spells it.
#pragma once
#include <string>

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes. Path() is empty when it could not
// be made.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& Prefix = "korva");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return Dir; }
    // Name inside the folder.
    std::string In(const std::string& Name) const { return Dir + "/" + Name; }

private:
    std::string Dir;
};

// Sets (or, with a null Value, removes) an environment variable for the
// life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const std::string& Name, const char* Value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string Name;
    bool Had;
    std::string Old;
};

// Sets or (null Value) removes an environment variable of this process.
void SetEnv(const std::string& Name, const char* Value);
