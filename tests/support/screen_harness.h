// Runs a program in a tmux window and reads back the screen as a user sees
// it. For programs that redraw the screen rather than pass their bytes
// through (console programs under wine), where matching the byte stream as
// PtyProcess does cannot work: what counts is what the screen shows.
#pragma once
#include <string>
#include <vector>

class ScreenSession {
public:
    // Starts argv in a window of its own tmux server; env adds NAME=VALUE
    // pairs, cwd is the folder it starts in.
    ScreenSession(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                  const std::string& cwd = "", unsigned cols = 100, unsigned rows = 40);
    ~ScreenSession();  // ends the server and whatever still runs in it
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    bool Started() const { return started_; }
    // The visible screen, one line each, trailing blanks dropped.
    std::string Screen() const;
    // Waits until the screen shows text (trailing blanks aside); false on
    // time-out.
    bool WaitFor(const std::string& text, int timeoutMs = 20000) const;
    // Types text as it is, then Enter.
    void Line(const std::string& text) const;
    // Types text as it is (no key names).
    void Type(const std::string& text) const;
    // Named keys as tmux knows them: "Enter", "Escape", "Space".
    void Key(const std::string& name) const;
    // The program's exit status once it ended; -1 on time-out.
    int Wait(int timeoutMs = 20000) const;

private:
    std::string Tmux(const std::vector<std::string>& args, bool capture = true) const;
    std::string socket_;
    std::string config_;
    bool started_ = false;
};

// Whether a program is found on the search path.
bool OnPath(const std::string& program);
