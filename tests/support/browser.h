// Headless Chromium for the tests of web pages, driven through its DevTools
// protocol on a pipe (no port of its own): load a page, run script in it,
// wait for what it shows, take a screenshot.
#pragma once
#include <sys/types.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class ScratchDir;

class Browser {
public:
    Browser();   // starts /usr/bin/chromium with a fresh profile
    ~Browser();  // closes it and removes the profile
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    bool Started() const { return Session.size() > 0; }
    bool Open(const std::string& Url);  // false when the page did not load
    // The value of a script expression (promises awaited); null on an error.
    nlohmann::json Eval(const std::string& Expression);
    // Waits until Expression is true; false on time-out.
    bool WaitUntil(const std::string& Expression, int TimeoutMs = 10000);
    // Saves a PNG of the page; false when none came.
    bool Screenshot(const std::string& Path);
    // Processor seconds the browser and its helper processes have used so
    // far (Linux /proc; those still running).
    double CpuSeconds() const;

private:
    pid_t Pid = -1;
    int ToBrowser = -1, FromBrowser = -1;
    int NextId = 1;
    std::string Pending;  // bytes read past the last message
    std::string Session;
    std::unique_ptr<ScratchDir> Profile;  // the fresh profile

    // One command; its "result", or null after an error or time-out.
    nlohmann::json Call(const std::string& Method, const nlohmann::json& Params,
                        bool InSession = true, int TimeoutMs = 15000);
    bool ReadMessage(nlohmann::json& Out, int TimeoutMs);
};
