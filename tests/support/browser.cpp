// Chromium through --remote-debugging-pipe: it reads commands on its
// descriptor 3 and writes answers and events on 4, each a JSON text ended by
// a NUL byte.
#include "browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>
#include <thread>

#include "scratch.h"

namespace {

// Milliseconds on the steady clock, so the deadlines built from it are not moved by changes to the
// wall clock.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Each digit adds 6 bits to value, and a byte is emitted as soon as 8 or more are pending.
// Characters outside the alphabet, such as '=', add nothing. Example: "TWE=" gives 19 and 22, so
// 12 bits and the byte 77 'M' with 4 bits left; then 4 gives 10 bits and the byte 97 'a', so the
// result is "Ma".
std::string Base64Decode(const std::string& In) {
    static const std::string Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (char c : In) {
        size_t d = Digits.find(c);
        if (d == std::string::npos) continue;  // padding and line breaks
        // At most 13 bits are ever pending, so keeping the low 24 bits loses nothing still needed
        // and value cannot overflow.
        value = ((value << 6) | (unsigned)d) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += (char)((value >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

// On any failure the constructor returns early with Session empty, so Started() is false and Call,
// Open and Eval give null or false.
Browser::Browser() {
    Profile.reset(new ScratchDir("korva-chromium"));
    int to[2], from[2];
    if (Profile->Path().empty() || pipe(to) != 0 || pipe(from) != 0) return;
    // Made before the fork: the child only calls what is safe there.
    std::string dir = "--user-data-dir=" + Profile->Path();
    // Everything the child uses is built before this point.
    Pid = fork();
    if (Pid == 0) {
        // The browser reads on 3 and writes on 4.
        dup2(to[0], 3);
        dup2(from[1], 4);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        // Descriptors from 5 up are closed so the browser holds no copy of the parent's pipe ends
        // or of other test descriptors.
        for (int fd = 5; fd < 1024; fd++) close(fd);
        execl("/usr/bin/chromium", "chromium", "--headless", "--no-sandbox", "--disable-gpu",
              "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", dir.c_str(),
              "--remote-debugging-pipe", "--window-size=1200,900", "about:blank", (char*)nullptr);
        // Reached only when execl failed. _exit skips the atexit handlers and stdio flushing
        // copied from the parent.
        _exit(127);
    }
    // The parent drops the child's ends, so read on FromBrowser returns 0 once the browser exits
    // and ReadMessage stops waiting.
    close(to[0]);
    close(from[1]);
    ToBrowser = to[1];
    FromBrowser = from[0];
    if (Pid < 0) return;
    // Sent at browser level (InSession false) with 30 seconds, since the browser is still
    // starting. The attach that follows, with flatten, yields the sessionId that later calls
    // address by default.
    nlohmann::json t = Call("Target.createTarget", {{"url", "about:blank"}}, false, 30000);
    if (!t.is_object() || !t.contains("targetId")) return;
    nlohmann::json a = Call("Target.attachToTarget", {{"targetId", t["targetId"]}, {"flatten", true}},
                            false);
    if (a.is_object() && a.contains("sessionId")) Session = a["sessionId"].get<std::string>();
    Call("Page.enable", nlohmann::json::object());
}

// Asks the browser to close, then polls for up to 50 × 100 ms = 5 s before SIGKILL and a blocking
// wait. Profile is released only after this body, once the process is gone.
Browser::~Browser() {
    if (Pid > 0) {
        Call("Browser.close", nlohmann::json::object(), false, 3000);
        for (int i = 0; i < 50 && waitpid(Pid, nullptr, WNOHANG) == 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(Pid, nullptr, WNOHANG) == 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
    }
    if (ToBrowser >= 0) close(ToBrowser);
    if (FromBrowser >= 0) close(FromBrowser);
}

// Pending may already hold a whole NUL-ended message from an earlier read; that message is
// returned without reading. Malformed JSON is parsed without throwing and is still returned as
// true, as a discarded value.
bool Browser::ReadMessage(nlohmann::json& Out, int TimeoutMs) {
    long long end = NowMs() + TimeoutMs;
    for (;;) {
        size_t nul = Pending.find('\0');
        if (nul != std::string::npos) {
            Out = nlohmann::json::parse(Pending.substr(0, nul), nullptr, false);
            Pending.erase(0, nul + 1);
            return true;
        }
        long long left = end - NowMs();
        if (left <= 0) return false;
        struct pollfd p = {FromBrowser, POLLIN, 0};
        // A time-out or an interrupted poll only goes round to check the deadline again.
        if (poll(&p, 1, (int)left) <= 0) continue;
        char buf[65536];
        ssize_t n = read(FromBrowser, buf, sizeof buf);
        // End of file (the browser exited) or a read error ends the wait.
        if (n <= 0) return false;
        Pending.append(buf, (size_t)n);
    }
}

// Ids rise with each call. One deadline covers every message read, so a stream of events cannot
// stretch the wait.
nlohmann::json Browser::Call(const std::string& Method, const nlohmann::json& Params,
                             bool InSession, int TimeoutMs) {
    if (ToBrowser < 0) return nullptr;
    int id = NextId++;
    nlohmann::json m = {{"id", id}, {"method", Method}, {"params", Params}};
    if (InSession && !Session.empty()) m["sessionId"] = Session;
    std::string text = m.dump() + std::string(1, '\0');
    if (write(ToBrowser, text.data(), text.size()) != (ssize_t)text.size()) return nullptr;
    long long end = NowMs() + TimeoutMs;
    nlohmann::json in;
    // With a passed deadline the time-out is 0, so a complete message already in Pending is still
    // seen.
    while (ReadMessage(in, (int)std::max(0LL, end - NowMs()))) {
        // Events and other answers are passed over.
        if (!in.is_object() || !in.contains("id") || in["id"] != id) continue;
        // An error answer, or one without "result", gives null just as a time-out does.
        if (in.contains("error") || !in.contains("result")) return nullptr;
        return in["result"];
    }
    return nullptr;
}

bool Browser::Open(const std::string& Url) {
    nlohmann::json r = Call("Page.navigate", {{"url", Url}});
    // Page.navigate returns errorText in its result when the navigation itself failed.
    if (!r.is_object() || r.contains("errorText")) return false;
    return WaitUntil("document.readyState === 'complete'");
}

nlohmann::json Browser::Eval(const std::string& Expression) {
    nlohmann::json r = Call("Runtime.evaluate",
                            {{"expression", Expression}, {"returnByValue", true}, {"awaitPromise", true}});
    // A thrown exception, or a value that is undefined or cannot be returned by value, gives null.
    if (!r.is_object() || r.contains("exceptionDetails") || !r.contains("result")) return nullptr;
    const nlohmann::json& v = r["result"];
    return v.contains("value") ? v["value"] : nlohmann::json(nullptr);
}

bool Browser::WaitUntil(const std::string& Expression, int TimeoutMs) {
    long long end = NowMs() + TimeoutMs;
    do {
        // "!!" turns any truthy value into true. do-while means at least one try even with a zero
        // time-out, and each Eval may itself wait up to 15 s.
        nlohmann::json v = Eval("!!(" + Expression + ")");
        if (v.is_boolean() && v.get<bool>()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (NowMs() < end);
    return false;
}

bool Browser::Screenshot(const std::string& Path) {
    nlohmann::json r = Call("Page.captureScreenshot", {{"format", "png"}});
    if (!r.is_object() || !r.contains("data")) return false;
    std::ofstream out(Path, std::ios::binary);
    out << Base64Decode(r["data"].get<std::string>());
    // True when the decoded bytes were written without a stream error.
    return (bool)out;
}

namespace {

// utime + stime (with those of waited-for children) of a /proc stat text.
double StatSeconds(const std::string& Stat) {
    // The command name in parentheses may hold spaces or ')', so the last ')' is taken. The text
    // after ") " starts at field 3, and fields 14–17 are summed. Example: 250 ticks at 100 per
    // second give 2.5 s. A missing process gives 0.
    size_t p = Stat.rfind(')');
    if (p == std::string::npos) return 0;
    std::istringstream fields(Stat.substr(p + 2));
    std::string f;
    double ticks = 0;
    for (int i = 3; i <= 17 && fields >> f; i++)
        if (i >= 14) ticks += std::atof(f.c_str());
    return ticks / (double)sysconf(_SC_CLK_TCK);
}

std::string ReadAll(const std::string& Path) {
    std::ifstream in(Path);
    // Empty when the file cannot be opened, for example after the process has exited.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

double Browser::CpuSeconds() const {
    if (Pid <= 0) return 0;
    // The browser and every process whose parent chain reaches it.
    std::vector<int> family = {(int)Pid};
    double total = 0;
    // An index loop is used because family grows while it is walked. Each process's children are
    // appended and visited in turn.
    for (size_t i = 0; i < family.size(); i++) {
        std::string dir = "/proc/" + std::to_string(family[i]);
        total += StatSeconds(ReadAll(dir + "/stat"));
        std::istringstream kids(ReadAll(dir + "/task/" + std::to_string(family[i]) + "/children"));
        int k;
        while (kids >> k) family.push_back(k);
    }
    return total;
}
