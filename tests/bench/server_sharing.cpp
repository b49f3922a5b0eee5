// korva-server shared by several clients: 8 clients each send 1,000 status
// requests through the real korva-server to the real korva-sim (unpaced, on
// TCP), against the same 8,000 requests sent one after another on a direct
// link to the same simulator. Figures: exchanges per second both ways and
// their ratio; the longest wait of any request against one direct exchange
// times the number of clients (what a fair line costs at most), and the
// mean wait; the processor time korva-server and korva-sim spend on one
// exchange, which tells the server's own cost apart from a busy machine.
// Then the fair line on a printer paced at 9600 baud: 8 clients connect at
// once and send their requests; the longest wait of any request, the first
// ones included, against one exchange times the clients; the line's
// exchanges per second against a direct link's; and what the server adds
// to one exchange when a client is alone. Each with metrics served and
// scraped every second (argument 1), as Prometheus does, and without (0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "korvalink.h"
#include "platform/socket.h"
#include "pty_harness.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const int Clients = 8;
const int Requests = 1000;

typedef std::chrono::steady_clock Clock;

double Seconds(Clock::time_point From) {
    return std::chrono::duration<double>(Clock::now() - From).count();
}

// Processor seconds a process ("self" or a pid) has used so far (Linux
// /proc; 0 elsewhere).
double CpuSeconds(const std::string& Process) {
    std::ifstream In("/proc/" + Process + "/stat");
    std::string Stat((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    size_t p = Stat.rfind(')');
    if (p == std::string::npos) return 0;
    // Fields after the name: state is the 3rd field; utime and stime the 14th and 15th.
    std::istringstream Fields(Stat.substr(p + 2));
    std::string f;
    double Ticks = 0;
    for (int i = 3; i <= 15 && Fields >> f; i++)
        if (i >= 14) Ticks += std::atof(f.c_str());
    return Ticks / 100.0;
}

// The server's metrics port, from its log line "metricas en http://...".
int MetricsPortOf(PtyProcess& p) {
    const std::string Marker = "metricas en http://127.0.0.1:";
    if (!p.WaitFor(Marker, 5000)) return -1;
    std::string s = StripAnsi(p.Output());
    return std::atoi(s.c_str() + s.find(Marker) + Marker.size());
}

// Scrapes /metrics every second until stopped, as Prometheus would.
struct Scraper {
    explicit Scraper(int Port) {
        if (Port <= 0) return;
        Worker = std::thread([this, Port] {
            while (!Quit) {
                int fd = platform::SocketConnect("127.0.0.1", Port, 2000);
                const char Get[] = "GET /metrics HTTP/1.0\r\n\r\n";
                if (fd >= 0 && platform::SocketWrite(fd, reinterpret_cast<const unsigned char*>(Get), sizeof Get - 1) == 0) {
                    unsigned char Buffer[4096];
                    while (platform::SocketRead(fd, Buffer, sizeof Buffer, 2000) > 0) {
                    }
                    Scrapes++;
                }
                if (fd >= 0) platform::SocketClose(fd);
                for (int i = 0; i < 10 && !Quit; i++) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~Scraper() {
        Quit = true;
        if (Worker.joinable()) Worker.join();
    }
    std::atomic<bool> Quit{false};
    std::atomic<int> Scrapes{0};
    std::thread Worker;
};

// korva-server's command line in front of the simulator on SimPort, with
// metrics when asked.
std::vector<std::string> ServerArgs(int SimPort, bool Metrics) {
    std::vector<std::string> a = {Bin + "/korva-server", "-p", "127.0.0.1", "-r", std::to_string(SimPort),
                                  "-l", "127.0.0.1:0"};
    if (Metrics) a.insert(a.end(), {"--metricas", "127.0.0.1:0"});
    return a;
}

// A program whose first output line says where to reach it: its port.
int StartedPort(PtyProcess& p) {
    if (!p.WaitFor("\n", 5000)) return -1;
    std::string s = StripAnsi(p.Output());
    s = s.substr(0, s.find_first_of("\r\n"));
    return std::atoi(s.substr(s.find_last_of(':') + 1).c_str());
}

// Exchanges per second on a direct link; -1 when one failed.
double Direct(int SimPort, int Count = Clients * Requests) {
    int h = OpenTcpFiscal("127.0.0.1", SimPort, 5000, 0);
    if (h < 0) return -1;
    char Answer[1024];
    Clock::time_point Start = Clock::now();
    for (int i = 0; i < Count; i++) {
        if (MandaPaqueteFiscal(h, "*") != KL_OK) return -1;
        UltimaRespuesta(h, Answer, sizeof Answer);
    }
    double Rate = Count / Seconds(Start);
    CloseComFiscal(h);
    return Rate;
}

struct Waits {
    double Longest = -1;  // seconds; -1 when the client failed
    double Total = 0;
};

// One client as the bench is one: a request, then messages until the
// answer (notices contain DC2 or DC4). Everybody starts together, so that
// the line is full from the start: connected first, or with Connecting,
// connecting together too (the first request right behind the connection).
Waits OneClient(int Port, std::atomic<int>* Ready, int Count = Requests, bool Connecting = false) {
    Waits W;
    if (Connecting) {
        Ready->fetch_add(1);
        while (Ready->load() < Clients) std::this_thread::yield();
    }
    int fd = platform::SocketConnect("127.0.0.1", Port, 5000);
    if (fd < 0) return W;
    if (!Connecting) {
        Ready->fetch_add(1);
        while (Ready->load() < Clients) std::this_thread::yield();
    }
    double Longest = 0;
    double Total = 0;
    unsigned char Buffer[1024];
    for (int i = 0; i < Count && Longest >= 0; i++) {
        Clock::time_point Sent = Clock::now();
        if (platform::SocketWrite(fd, reinterpret_cast<const unsigned char*>("*"), 1) != 0)
            Longest = -1;
        for (;;) {
            int n = platform::SocketRead(fd, Buffer, sizeof Buffer, 15000);
            if (n <= 0) {
                Longest = -1;
                break;
            }
            if (Buffer[0] != 'D') break;
        }
        if (Longest < 0) break;
        double Waited = Seconds(Sent);
        Longest = std::max(Longest, Waited);
        Total += Waited;
    }
    platform::SocketClose(fd);
    W.Longest = Longest;
    W.Total = Total;
    return W;
}

void BM_SharedServer(benchmark::State& State) {
    PtyProcess Sim({Bin + "/korva-sim", "-m", "kal", "--tcp", "127.0.0.1:0"});
    int SimPort = StartedPort(Sim);
    if (SimPort <= 0) return State.SkipWithError("korva-sim did not start");
    for (auto _ : State) {
        double SimCpu = CpuSeconds(std::to_string(Sim.Pid()));
        double OwnCpu = CpuSeconds("self");
        double DirectRate = Direct(SimPort);
        double SimCpuDirect = CpuSeconds(std::to_string(Sim.Pid())) - SimCpu;
        OwnCpu = CpuSeconds("self") - OwnCpu;
        if (DirectRate <= 0) return State.SkipWithError("direct exchange failed");

        bool Metrics = State.range(0) != 0;
        PtyProcess Server(ServerArgs(SimPort, Metrics));
        int Port = StartedPort(Server);
        if (Port <= 0) return State.SkipWithError("korva-server did not start");
        std::unique_ptr<Scraper> Scraping(Metrics ? new Scraper(MetricsPortOf(Server)) : nullptr);
        std::atomic<int> Ready{0};
        std::vector<Waits> W(Clients);
        std::vector<std::thread> Threads;
        SimCpu = CpuSeconds(std::to_string(Sim.Pid()));
        double ServerCpu = CpuSeconds(std::to_string(Server.Pid()));
        double ClientsCpu = CpuSeconds("self");
        Clock::time_point Start = Clock::now();
        for (int c = 0; c < Clients; c++)
            Threads.emplace_back([&, c] { W[c] = OneClient(Port, &Ready); });
        for (std::thread& t : Threads) t.join();
        double ServerRate = Clients * Requests / Seconds(Start);
        double SimCpuServed = CpuSeconds(std::to_string(Sim.Pid())) - SimCpu;
        ServerCpu = CpuSeconds(std::to_string(Server.Pid())) - ServerCpu;
        ClientsCpu = CpuSeconds("self") - ClientsCpu;
        double Worst = 0, Total = 0;
        for (const Waits& w : W) {
            if (w.Longest < 0) return State.SkipWithError("a client failed");
            Worst = std::max(Worst, w.Longest);
            Total += w.Total;
        }

        double Bound = Clients / DirectRate;  // one exchange times the clients
        State.counters["direct_per_s"] = DirectRate;
        State.counters["server_per_s"] = ServerRate;
        State.counters["server_vs_direct"] = ServerRate / DirectRate;
        State.counters["longest_wait_ms"] = Worst * 1000;
        State.counters["exchange_x_clients_ms"] = Bound * 1000;
        State.counters["longest_wait_vs_bound"] = Worst / Bound;
        State.counters["mean_wait_ms"] = Total / (Clients * Requests) * 1000;
        const double PerExchangeUs = 1e6 / (Clients * Requests);
        State.counters["server_cpu_us"] = ServerCpu * PerExchangeUs;
        State.counters["direct_client_cpu_us"] = OwnCpu * PerExchangeUs;
        State.counters["clients_cpu_us"] = ClientsCpu * PerExchangeUs;
        State.counters["sim_cpu_us_direct"] = SimCpuDirect * PerExchangeUs;
        State.counters["sim_cpu_us_served"] = SimCpuServed * PerExchangeUs;
        if (Scraping) State.counters["scrapes"] = Scraping->Scrapes.load();
    }
}
// Repeated, as the figures of one run follow whatever else the machine does.
BENCHMARK(BM_SharedServer)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The fair line on a printer paced as a real one at 9600 baud.
void BM_FairLine(benchmark::State& State) {
    const int PacedRequests = 10;
    PtyProcess Sim({Bin + "/korva-sim", "-m", "kal", "--tcp", "127.0.0.1:0", "--pace"});
    int SimPort = StartedPort(Sim);
    if (SimPort <= 0) return State.SkipWithError("korva-sim did not start");
    for (auto _ : State) {
        double DirectRate = Direct(SimPort, 20);
        if (DirectRate <= 0) return State.SkipWithError("direct exchange failed");
        bool Metrics = State.range(0) != 0;
        PtyProcess Server(ServerArgs(SimPort, Metrics));
        int Port = StartedPort(Server);
        if (Port <= 0) return State.SkipWithError("korva-server did not start");
        std::unique_ptr<Scraper> Scraping(Metrics ? new Scraper(MetricsPortOf(Server)) : nullptr);
        // Alone: what the server adds to an exchange.
        std::atomic<int> Alone{Clients - 1};
        Waits Lone = OneClient(Port, &Alone, 20);
        std::atomic<int> Ready{0};
        std::vector<Waits> W(Clients);
        std::vector<std::thread> Threads;
        Clock::time_point Start = Clock::now();
        for (int c = 0; c < Clients; c++)
            Threads.emplace_back([&, c] { W[c] = OneClient(Port, &Ready, PacedRequests, true); });
        for (std::thread& t : Threads) t.join();
        double LineRate = Clients * PacedRequests / Seconds(Start);
        double Worst = 0;
        for (const Waits& w : W) {
            if (w.Longest < 0) return State.SkipWithError("a client failed");
            Worst = std::max(Worst, w.Longest);
        }
        if (Lone.Longest < 0) return State.SkipWithError("the lone client failed");
        double Exchange = 1 / DirectRate;
        State.counters["exchange_ms"] = Exchange * 1000;
        State.counters["alone_through_server_ms"] = Lone.Total / 20 * 1000;
        State.counters["alone_added_ms"] = (Lone.Total / 20 - Exchange) * 1000;
        State.counters["longest_wait_ms"] = Worst * 1000;
        State.counters["exchange_x_clients_ms"] = Exchange * Clients * 1000;
        State.counters["longest_wait_vs_bound"] = Worst / (Exchange * Clients);
        // The line's own rate: the first request of each client included,
        // so the first exchange's start is part of it, as for the direct one.
        State.counters["line_per_s"] = LineRate;
        State.counters["line_vs_direct"] = LineRate / DirectRate;
        if (Scraping) State.counters["scrapes"] = Scraping->Scrapes.load();
    }
}
BENCHMARK(BM_FairLine)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
