// Runs a real program under a pseudo-terminal, so that end-to-end tests type
// at it exactly as a user would and read back what it drew.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Starts a program under a pseudo-terminal of the given size.
class PtyProcess {
public:
    PtyProcess(const std::vector<std::string>& argv, unsigned cols = 80, unsigned rows = 25,
               const std::vector<std::string>& env = {} /* extra NAME=VALUE */,
               const std::string& cwd = "");
    ~PtyProcess();  // kills the child if still running
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    bool Started() const;
    void Send(const std::string& bytes);  // raw bytes to the terminal
    // Sends bytes one chunk at a time with a pause between, as typing does
    // (so that a lone ESC is not taken as the start of a sequence).
    void Type(const std::vector<std::string>& keys, int pauseMs = 80);
    // Waits until `text` appears in the output received after the last Mark()
    // (or since start); false on time-out. Reads output meanwhile.
    bool WaitFor(const std::string& text, int timeoutMs = 5000);
    void Mark();  // later WaitFor/Since look only after here
    std::string Since() const;   // output after the mark
    std::string Output() const;  // all output so far (raw bytes, escapes included)
    int Wait(int timeoutMs = 5000);  // exit status (or 128+signal); -1 on time-out
    bool Running();
    pid_t Pid() const;
    // terminal attributes of the pty as the child left them (to check restoring)
    bool TerminalIsCanonical();
    // True when the terminal echoes input (as it does outside raw mode).
    bool TerminalEchoes();
    // Changes the window size (the child gets SIGWINCH).
    void Resize(unsigned cols, unsigned rows);
    // Sends a signal to the child.
    void Signal(int sig);

private:
    void Pump(int timeoutMs);  // reads whatever output is available
    bool Reap(bool block, int timeoutMs);

    int master_ = -1;
    int slave_ = -1;  // kept open so that the terminal's mode stays readable
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = -1;
    std::string output_;
    size_t mark_ = 0;
};

// Text without ANSI escape sequences, for comparisons with screen texts.
std::string StripAnsi(const std::string& s);
