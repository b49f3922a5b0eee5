// korva-traza on a big trace: lines decoded per second and the peak memory
// of the process (counter peak_rss_kb) for a trace of the given size in MB.
// The trace is the recorded fixtures (a day of tickets, lost and damaged
// answers, a cut link) over and over; the report goes to /dev/null as text.
// Memory must not grow with the file: compare the 10 MB and 100 MB runs.
// TracePage writes the HTML page of the 100 MB trace and gives its size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "catalogue/modelos.h"
#include "traza/lectura.h"
#include "traza/salidas.h"

namespace {

std::string Leer(const std::string& Path) {
    std::string s;
    std::FILE* f = std::fopen(Path.c_str(), "rb");
    if (f == nullptr) return s;
    char b[65536];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
}

// Written a piece at a time, so that making it costs no memory either.
std::string EscribirTraza(long Megabytes, long* Lineas) {
    const std::string dir = std::string(KORVA_SOURCE_DIR) + "/tests/fixtures/traza/";
    std::string pieza;
    for (const char* n : {"dia", "perdidas", "danadas", "duplicado", "banco"}) pieza += Leer(dir + n + ".trace");
    long porPieza = 0;
    for (char c : pieza) porPieza += c == '\n';
    char nombre[] = "/tmp/korva_trazabench_XXXXXX";
    int fd = mkstemp(nombre);
    if (fd < 0) return std::string();
    close(fd);
    std::FILE* f = std::fopen(nombre, "wb");
    *Lineas = 0;
    for (long escrito = 0; escrito < Megabytes * 1024 * 1024; escrito += static_cast<long>(pieza.size())) {
        std::fwrite(pieza.data(), 1, pieza.size(), f);
        *Lineas += porPieza;
    }
    std::fclose(f);
    return nombre;
}

long PeakRssKb() {
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void ReadTrace(benchmark::State& state) {
    long lineas = 0;
    const std::string nombre = EscribirTraza(state.range(0), &lineas);
    if (nombre.empty()) {
        state.SkipWithError("no temporary file");
        return;
    }
    int kal = GetVersionCF("kal");
    for (auto _ : state) {
        std::FILE* in = std::fopen(nombre.c_str(), "rb");
        std::FILE* out = std::fopen("/dev/null", "wb");
        traza::SalidaTexto texto(out);
        traza::Resultado r =
            traza::LeerTrazas({{nombre, in}}, kal, traza::Opciones(), [&](int) { return &texto; });
        benchmark::DoNotOptimize(r.Lineas);
        std::fclose(in);
        std::fclose(out);
    }
    unlink(nombre.c_str());
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lineas), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
    state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

BENCHMARK(ReadTrace)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The page for the same trace: its size (counter page_kb) must stay within
// the bound a customer can send and open, whatever the trace's size.
void TracePage(benchmark::State& state) {
    long lineas = 0;
    const std::string nombre = EscribirTraza(state.range(0), &lineas);
    if (nombre.empty()) {
        state.SkipWithError("no temporary file");
        return;
    }
    const std::string pagina = nombre + ".html";
    int kal = GetVersionCF("kal");
    long long tamano = 0;
    for (auto _ : state) {
        std::FILE* in = std::fopen(nombre.c_str(), "rb");
        std::FILE* out = std::fopen(pagina.c_str(), "wb");
        {
            traza::SalidaHtml html(out, pagina, "bench");
            traza::LeerTrazas({{nombre, in}}, kal, traza::Opciones(), [&](int) { return &html; });
        }
        tamano = std::ftell(out);
        std::fclose(in);
        std::fclose(out);
    }
    unlink(nombre.c_str());
    unlink(pagina.c_str());
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lineas), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["page_kb"] = static_cast<double>(tamano / 1024);
    state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}

BENCHMARK(TracePage)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// Hostile traces: memory must stay flat too. Arg 0: two million distinct
// link numbers, each starting an exchange; arg 1: a million received lines
// that are no frame inside one exchange.
void HostileTrace(benchmark::State& state) {
    char nombre[] = "/tmp/korva_trazahostil_XXXXXX";
    int fd = mkstemp(nombre);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    std::FILE* f = std::fopen(nombre, "wb");
    const char* envio = "141226-100000.000: korvalink %ld > <STX>!*<ETX>0050\n";
    if (state.range(0) == 0) {
        for (long i = 0; i < 2000000; i++) std::fprintf(f, envio, i);
    } else {
        std::fprintf(f, envio, 0L);
        for (long i = 0; i < 1000000; i++) std::fputs("141226-100000.000: korvalink 0 < <STX>x<ETX>0000\n", f);
    }
    std::fclose(f);
    int kal = GetVersionCF("kal");
    for (auto _ : state) {
        std::FILE* in = std::fopen(nombre, "rb");
        std::FILE* out = std::fopen("/dev/null", "wb");
        traza::SalidaTexto texto(out);
        traza::LeerTrazas({{nombre, in}}, kal, traza::Opciones(), [&](int) { return &texto; });
        std::fclose(in);
        std::fclose(out);
    }
    unlink(nombre);
    state.counters["peak_rss_kb"] = static_cast<double>(PeakRssKb());
}

BENCHMARK(HostileTrace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
