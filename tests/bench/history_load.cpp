// What a history file grown by hand or by another program costs when the
// line editor loads it: the time to read it and the peak memory of the
// process (counter peak_rss_kb). Run with a file size in MB as the
// benchmark argument; 20 MB of short lines is the case that once took
// hundreds of megabytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/history.h"
#include "console/scripted.h"

namespace {

std::string WriteHistory(long Megabytes) {
    char Template[] = "/tmp/korva_histbench_XXXXXX";
    int fd = mkstemp(Template);
    if (fd < 0) return std::string();
    close(fd);
    FILE* f = std::fopen(Template, "w");
    if (!f) return std::string();
    // Short lines make the most entries per byte.
    const char Line[] = "123456789\n";
    for (long i = 0; i < Megabytes * 1024 * 1024 / 10; i++) std::fputs(Line, f);
    std::fclose(f);
    return Template;
}

long PeakRssKb() {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void LoadHistoryFile(benchmark::State& state) {
    const std::string Name = WriteHistory(state.range(0));
    if (Name.empty()) {
        state.SkipWithError("no scratch file");
        return;
    }
    Console::Scripted::Begin();
    const long Before = PeakRssKb();
    for (auto _ : state) {
        Console::History::Reset();
        Console::History::Parameters p;
        p.SaveHistoryOnFile = true;
        p.HistoryFilename = Name;
        Console::History::SetParameters(p);
        std::string Line;
        benchmark::DoNotOptimize(Console::History::KeyHandler(Console::ARROW_UP, Line));
        Console::Scripted::Clear();
    }
    state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
    state.counters["peak_rss_growth_kb"] = static_cast<double>(PeakRssKb() - Before);
    Console::History::Reset();
    Console::Scripted::End();
    std::remove(Name.c_str());
}

BENCHMARK(LoadHistoryFile)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
