// What a day of tickets costs a simulated printer in memory: 10,000 tickets
// on its roll. The roll keeps the newest documents in memory (Roll's
// DEFAULT_KEEP) and sends every one to the paper file, so a printer serving
// for days stays the same size; the "all kept" row shows what keeping the
// whole day would cost instead. Heap in use is read from the C library.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/simwire.h"

namespace {

size_t HeapInUse() { return mallinfo2().uordblks; }

korvasim::Request Cmd(unsigned char Op, std::vector<std::string> Fields) {
    korvasim::Request r;
    r.Opcode = Op;
    r.Fields = std::move(Fields);
    return r;
}

void Day(korvasim::Printer& P, int Tickets) {
    const korvasim::Request ticket[] = {
        Cmd(0x40, {"T", "T"}),
        Cmd(0x42, {"Gaseosa cola 1.5l", "2.0", "150.00", "21.00", "M", "0.0", "1", "T"}),
        Cmd(0x42, {"Pan frances", "1.5", "80.00", "10.50", "M", "0.0", "1", "T"}),
        Cmd(0x44, {"Efectivo", "500.00", "T", "0"}),
        Cmd(0x45, {})};
    for (int i = 0; i < Tickets; i++)
        for (const korvasim::Request& r : ticket) P.Execute(r, false);
}

// Arg 0: documents kept in memory (0: the roll's own bound).
void BM_SimRollDayOfTickets(benchmark::State& State) {
    const int tickets = 10000;
    double bytes = 0;
    size_t kept = 0;
    for (auto _ : State) {
        size_t before = HeapInUse();
        std::unique_ptr<korvasim::Wire> w(new korvasim::Wire);
        w->Open("kal");
        if (State.range(0) > 0) w->Model().Paper().SetKeep((size_t)State.range(0));
        Day(w->Model(), tickets);
        bytes = (double)(HeapInUse() - before);
        kept = w->Documents(0).size();
    }
    State.counters["bytes_per_printer"] = bytes;
    State.counters["documents_in_memory"] = (double)kept;
    State.counters["bytes_per_document"] = kept ? bytes / kept : 0;
    State.SetItemsProcessed(State.iterations() * tickets);
}
BENCHMARK(BM_SimRollDayOfTickets)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
