// Many printers in one korva-sim process, and what its live page costs.
// korva-sim serves N printers (1 or 64) on TCP; N clients, one a printer,
// each on its own thread, send status requests unpaced for a few seconds.
// A client speaks the link's frames itself (korvalink's own codec), as one
// process may hold only 8 korvalink links: a frame out, the answer frame
// read back whole, the next sequence byte. Figures: exchanges per second in all and per printer, and
// korva-sim's processor time per exchange. With page=1 the live page is open
// in headless Chromium on the first printer, updating (its counters move
// with every exchange), so the two rows of a printer count tell the page's
// cost. page=2 opens a blank page in the same browser instead: what the
// browser costs on this machine by itself, apart from the page.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "browser.h"
#include "link/frame.h"
#include "platform/socket.h"
#include "pty_harness.h"
#include "web_client.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const double RunSeconds = 4;

typedef std::chrono::steady_clock Clock;

// Processor seconds a process has used so far (Linux /proc).
double CpuSeconds(int Pid) {
    std::ifstream In("/proc/" + std::to_string(Pid) + "/stat");
    std::string Stat((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    size_t p = Stat.rfind(')');
    if (p == std::string::npos) return 0;
    std::istringstream Fields(Stat.substr(p + 2));
    std::string f;
    double Ticks = 0;
    for (int i = 3; i <= 15 && Fields >> f; i++)
        if (i >= 14) Ticks += std::atof(f.c_str());
    return Ticks / 100.0;
}

// One client of one printer: status requests until Stop; answers how many
// were answered (-1 after a failure).
long StatusClient(int Port, const std::atomic<bool>& Stop) {
    platform::Handle s = platform::SocketConnect("127.0.0.1", Port, 5000);
    if (s < 0) return -1;
    unsigned char seq = korvalink::SeqFirst;
    korvalink::FrameReader reader;
    unsigned char in[512];
    long answered = 0;
    while (!Stop) {
        std::string frame = korvalink::BuildFrame(korvalink::STX, seq, "*");
        if (platform::SocketWrite(s, (const unsigned char*)frame.data(), frame.size()) != 0) break;
        bool got = false;
        while (!got) {
            int n = platform::SocketRead(s, in, sizeof in, 3000);
            if (n <= 0) {
                platform::SocketClose(s);
                return -1;
            }
            for (int i = 0; i < n; i++)
                if (reader.Feed(in[i]) == korvalink::FRAME_GOOD && reader.Last().Seq == seq) got = true;
        }
        answered++;
        seq = korvalink::NextSeq(seq);
    }
    platform::SocketClose(s);
    return answered;
}

// The printers' ports and the page's address, as korva-sim printed them.
bool Addresses(PtyProcess& P, int Count, std::vector<int>& Ports, std::string& Web) {
    if (!P.WaitFor("http://", 10000) || !P.WaitFor("/\r\n", 2000)) return false;
    std::istringstream In(P.Output());
    std::string line;
    while (std::getline(In, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!WebAddressOf(line).empty()) Web = WebAddressOf(line);
        else if (line.find(':') != std::string::npos)
            Ports.push_back(std::atoi(line.c_str() + line.rfind(':') + 1));
    }
    return (int)Ports.size() == Count && !Web.empty();
}

void BM_PrintersInOneProcess(benchmark::State& State) {
    const int Printers = (int)State.range(0);
    const bool Page = State.range(1) != 0;
    const bool Blank = State.range(1) == 2;
    PtyProcess sim({Bin + "/korva-sim", "--tcp", "0", "-m", std::to_string(Printers), "--web", "0"});
    std::vector<int> ports;
    std::string web;
    if (!Addresses(sim, Printers, ports, web)) {
        State.SkipWithError("korva-sim did not start");
        return;
    }
    std::unique_ptr<Browser> browser;
    if (Page) {
        browser.reset(new Browser);
        if (!browser->Started() || (Blank ? !browser->Open("about:blank")
                                          : (!browser->Open("http://" + web + "/") ||
                                             !browser->WaitUntil("document.querySelector('#fiscal-word')"
                                                                 ".textContent.length === 4")))) {
            State.SkipWithError("the page did not load in chromium");
            return;
        }
    }
    for (auto _ : State) {
        std::atomic<bool> stop{false};
        std::atomic<long> total{0}, failed{0};
        std::vector<std::thread> clients;
        double cpu0 = CpuSeconds(sim.Pid());
        double browserCpu0 = browser ? browser->CpuSeconds() : 0;
        Clock::time_point start = Clock::now();
        for (int port : ports)
            clients.emplace_back([&, port] {
                long n = StatusClient(port, stop);
                if (n < 0) failed++;
                else total += n;
            });
        std::this_thread::sleep_for(std::chrono::duration<double>(RunSeconds));
        stop = true;
        for (std::thread& t : clients) t.join();
        double secs = std::chrono::duration<double>(Clock::now() - start).count();
        double cpu = CpuSeconds(sim.Pid()) - cpu0;
        if (browser) State.counters["browser_cpu_s"] = browser->CpuSeconds() - browserCpu0;
        State.counters["exchanges_per_s"] = total / secs;
        State.counters["per_printer_per_s"] = total / secs / Printers;
        State.counters["sim_cpu_us_per_exchange"] = total ? cpu / total * 1e6 : 0;
        State.counters["failed_clients"] = (double)failed;
    }
}

BENCHMARK(BM_PrintersInOneProcess)
    ->ArgNames({"printers", "page"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({64, 0})
    ->Args({64, 1})
    ->Args({64, 2})
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
