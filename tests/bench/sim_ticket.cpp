// How much work the simulated printer costs per command: the wire layer fed
// whole frames directly (no link, no threads), for the status request and
// for a complete ticket of open, item, payment and close. Integrators run
// point-of-sale load tests against korva-sim; the printer must never be the
// slow end of those.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "link/frame.h"
#include "sim/simwire.h"

namespace {

std::string Frame(unsigned char Seq, std::string Body) {
    for (char& c : Body)
        if (c == '|') c = korvalink::FS;
    return korvalink::BuildFrame(korvalink::STX, Seq, Body);
}

// Feeds one frame and takes every byte it produced, busy time included.
size_t Exchange(korvasim::Wire& W, const std::string& F, korvasim::Micros& Now) {
    W.Input(reinterpret_cast<const unsigned char*>(F.data()), F.size(), Now);
    Now += 10LL * 1000000;  // past any busy time and the repetition window
    unsigned char out[4096];
    size_t n = 0, got;
    while ((got = W.Take(out, sizeof out, Now)) > 0) n += got;
    return n;
}

void BM_SimStatusRequest(benchmark::State& State) {
    korvasim::Wire w;
    w.Open("kal");
    korvasim::Micros now = 0;
    unsigned char seq = korvalink::SeqFirst;
    for (auto _ : State) {
        seq = korvalink::NextSeq(seq);
        benchmark::DoNotOptimize(Exchange(w, Frame(seq, "*"), now));
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_SimStatusRequest);

void BM_SimTicket(benchmark::State& State) {
    korvasim::Wire w;
    w.Open("kal");
    const std::vector<std::string> ticket = {"@|B|T", "B|Coca 1.5l|1.0|10.00|21.00|M|0.0|1|T",
                                             "D|Efectivo|10.00|T|0", "E"};
    korvasim::Micros now = 0;
    unsigned char seq = korvalink::SeqFirst;
    for (auto _ : State) {
        for (const std::string& c : ticket) {
            seq = korvalink::NextSeq(seq);
            benchmark::DoNotOptimize(Exchange(w, Frame(seq, c), now));
        }
    }
    State.SetItemsProcessed(State.iterations() * static_cast<long>(ticket.size()));
}
BENCHMARK(BM_SimTicket);

}  // namespace

BENCHMARK_MAIN();
