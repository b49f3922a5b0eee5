// A serial line under wine against the same line on Linux: korva-sim serves
// a printer on a pseudo-terminal; the Linux figures come from korvalink
// here, the Windows ones from build-win's wire_rounds.exe under wine, on a
// COM port of a wine prefix of its own that points at such a pseudo-terminal.
// Figures: 2,000 status requests; a busy printer's keep-alives, how late
// each reaches the handler; a key during the busy wait, how long until the
// request gives up. Needs build-win (scripts/build-windows.sh) and wine.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "korvalink.h"
#include "sim_printer.h"
#include "wine/rounds.h"

namespace {

const std::string WinDir = KORVA_WIN_DIR;
const std::string Prefix = WinDir + "/wineprefix-bench";
const int Requests = 2000;
const int BusyMs = 2000;
const int EveryMs = 200;

bool Exists(const std::string& Path) {
    struct stat st;
    return stat(Path.c_str(), &st) == 0;
}

// Runs wire_rounds.exe under wine on COM5, backed by Device; answers its
// output line, or "" (with the reason in Why).
std::string UnderWine(const std::string& Device, const std::string& Args, std::string* Why) {
    std::string exe = WinDir + "/wire_rounds.exe";
    if (!Exists(exe)) {
        *Why = exe + " missing (scripts/build-windows.sh)";
        return "";
    }
    setenv("WINEPREFIX", Prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    if (!Exists(Prefix + "/dosdevices")) std::system("wineboot -i >/dev/null 2>&1");
    std::string link = Prefix + "/dosdevices/com5";
    unlink(link.c_str());
    if (symlink(Device.c_str(), link.c_str()) != 0) {
        *Why = "no com5 link in " + Prefix;
        return "";
    }
    FILE* p = popen(("wine '" + exe + "' " + Args + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) {
        *Why = "wine did not start";
        return "";
    }
    char line[256] = "";
    if (fgets(line, sizeof line, p) == nullptr) line[0] = 0;
    pclose(p);
    if (line[0] == 0) *Why = "no figures from wire_rounds.exe";
    return line;
}

void StatusCounters(benchmark::State& State, double Seconds) {
    State.SetIterationTime(Seconds);
    State.counters["requests"] = Requests;
    State.counters["ms_per_request"] = Seconds * 1000.0 / Requests;
}

void BusyCounters(benchmark::State& State, const rounds::BusyFigures& F) {
    State.SetIterationTime(F.EscMs / 1000.0);
    State.counters["keepalives"] = F.KeepAlives;
    State.counters["dc2_late_mean_ms"] = F.MeanLateMs;
    State.counters["dc2_late_max_ms"] = F.MaxLateMs;
    State.counters["esc_to_return_ms"] = F.EscMs;
}

void BM_StatusLinuxPty(benchmark::State& State) {
    SimulatedPrinter printer({"-m", "kal"});
    int h = OpenDeviceFiscal(printer.Device().c_str(), 0);
    if (h < 0) return State.SkipWithError("no line to the simulator");
    for (auto _ : State) {
        double s = rounds::StatusRequests(h, Requests);
        if (s < 0) State.SkipWithError("a request failed");
        StatusCounters(State, s < 0 ? 0 : s);
    }
    CloseComFiscal(h);
}
BENCHMARK(BM_StatusLinuxPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StatusWineCom(benchmark::State& State) {
    SimulatedPrinter printer({"-m", "kal"});
    for (auto _ : State) {
        std::string why;
        std::istringstream in(UnderWine(printer.Device(), "status 5 " + std::to_string(Requests), &why));
        std::string word;
        double s = -1;
        in >> word >> s;
        if (word != "status" || s < 0) {
            State.SkipWithError((why.empty() ? "the requests failed under wine" : why).c_str());
            break;
        }
        StatusCounters(State, s);
    }
}
BENCHMARK(BM_StatusWineCom)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<std::string> BusyPrinter() {
    return {"-m", "kal", "--busy", std::to_string(BusyMs), "--keepalive", std::to_string(EveryMs)};
}

void BM_BusyLinuxPty(benchmark::State& State) {
    SimulatedPrinter printer(BusyPrinter());
    int h = OpenDeviceFiscal(printer.Device().c_str(), 0);
    if (h < 0) return State.SkipWithError("no line to the simulator");
    for (auto _ : State) {
        rounds::BusyFigures f = rounds::BusyRequests(h, BusyMs, EveryMs);
        if (f.EscResult != KL_ABANDONED) State.SkipWithError("the key did not give up the wait");
        BusyCounters(State, f);
    }
    CloseComFiscal(h);
}
BENCHMARK(BM_BusyLinuxPty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BusyWineCom(benchmark::State& State) {
    SimulatedPrinter printer(BusyPrinter());
    for (auto _ : State) {
        std::string why;
        std::istringstream in(UnderWine(
            printer.Device(), "busy 5 " + std::to_string(BusyMs) + " " + std::to_string(EveryMs), &why));
        std::string word;
        rounds::BusyFigures f = {0, 0, 0, 0, 0};
        in >> word >> f.KeepAlives >> f.MeanLateMs >> f.MaxLateMs >> f.EscMs >> f.EscResult;
        if (word != "busy" || f.EscResult != KL_ABANDONED) {
            State.SkipWithError((why.empty() ? "the key did not give up the wait under wine" : why).c_str());
            break;
        }
        BusyCounters(State, f);
    }
}
BENCHMARK(BM_BusyWineCom)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
