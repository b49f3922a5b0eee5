// What korva-server tells Prometheus, and the thread that serves it. The
// page is made from copies taken under short locks: the printer's thread
// never waits for a scrape, and a slow scraper holds only this thread.
#include "metrics.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "catalogue/modelos.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "promtext.h"
#include "serverlog.h"

namespace {

// Bucket upper bounds, in seconds, for each command's time at the printer: 25 ms to 30 s.
const double ExchangeBounds[] = {0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30, -1};
// Bucket bounds for a request's wait in line before it is sent: 1 ms to 15 s.
const double WaitBounds[] = {0.001, 0.005, 0.025, 0.1, 0.25, 0.5, 1, 2.5, 5, 15, -1};
// A scraper gets this long to send its request.
const int RequestMs = 2000;
// The accept timeout: how often Serve looks at Quit when no scrape arrives.
const int StopCheckMs = 200;

}  // namespace

// Shared by the clients' thread, through the Note calls, and the metrics thread, which builds
// pages. StartMetrics makes it and StopMetrics deletes it.
struct MetricsBoard {
    std::mutex M;
    // Under M.
    long long Connected = 0, Refused = 0;
    PromHistogram Exchange{ExchangeBounds}, QueueWait{WaitBounds};
    // Read-only once started.
    PrinterSide* Printer = nullptr;
    int Version = 0;
    std::string Name;  // the printer label: what -p names
    // -1 while nothing listens: there was no --metricas, or its listen failed.
    platform::Handle Listener = -1;
    // Set by StopMetrics and read by Serve between accepts, without M.
    std::atomic<bool> Quit{false};
    // Joinable only when the listen succeeded and the thread was started.
    std::thread Worker;
};

namespace {

std::vector<PromLabel> Labels(const MetricsBoard& B) { return {{"impresor", B.Name}}; }

// Writes the family header, then its single sample; Kind lets the same helper write counters.
void Gauge(std::string& Out, const MetricsBoard& B, const char* Name, const char* Kind,
           const char* Help, double Value) {
    PromFamily(Out, Name, Kind, Help);
    PromSample(Out, Name, Labels(B), Value);
}

// Every bit of both status words that has a name in the model's tables (or
// every bit, by number, when the model is not known): 1 while set.
void StatusBits(std::string& Out, const MetricsBoard& B, const PrinterSnapshot& s) {
    PromFamily(Out, "korva_impresor_bit_estado", "gauge",
               "Bit de una palabra de estado del impresor en su ultima respuesta (1: encendido)");
    // Without a known last answer, only the header goes out and the family has no samples.
    if (!s.Known) return;
    // A Version of 0 or less leaves m null. Texts are then null, and every bit is written with an
    // empty description.
    const MODELO* m = B.Version > 0 ? GetModelo(B.Version) : nullptr;
    struct Word {
        const char* Name;
        unsigned short Value;
        const char* const* Texts;
        int Bits;
    } Words[] = {{"fiscal", s.FiscalStatus, m ? m->FiscalStatus : nullptr, 16},
                 {"impresor", s.PrinterStatus, m ? m->PrinterStatus : nullptr, 15}};
    for (const Word& w : Words)
        for (int b = 0; b < w.Bits; b++) {
            const char* Text = w.Texts != nullptr ? w.Texts[b] : "";
            // With a model, a bit whose table entry is null has no name and is left out.
            if (Text == nullptr) continue;
            std::vector<PromLabel> l = Labels(B);
            l.push_back({"palabra", w.Name});
            l.push_back({"bit", std::to_string(b)});
            l.push_back({"descripcion", Text});
            // With FiscalStatus 0x0004, for example, the sample with bit "2" is 1 and the other
            // fiscal bits are 0.
            PromSample(Out, "korva_impresor_bit_estado", l, (w.Value >> b) & 1);
        }
}

void PrinterPart(std::string& Out, const MetricsBoard& B, const PrinterSnapshot& s) {
    Gauge(Out, B, "korva_impresor_responde", "gauge",
          "1 si el impresor respondio al ultimo comando", s.Answers ? 1 : 0);
    StatusBits(Out, B, s);
    Gauge(Out, B, "korva_documentos_hoy", "gauge", "Documentos cerrados hoy", s.DocumentsToday);
    Gauge(Out, B, "korva_documentos_total", "counter", "Documentos cerrados desde el inicio",
          s.Documents);
    Gauge(Out, B, "korva_cierres_z_hoy", "gauge", "Cierres Z de hoy", s.ClosingsToday);
    Gauge(Out, B, "korva_cierres_z_total", "counter", "Cierres Z desde el inicio", s.Closings);
    Gauge(Out, B, "korva_ultimo_cierre_z_timestamp_seconds", "gauge",
          "Hora del ultimo cierre Z (segundos desde 1970; 0: ninguno desde el inicio)",
          s.LastClosing);
    Gauge(Out, B, "korva_tramas_enviadas_total", "counter",
          "Pedidos de los clientes y consultas de estado propias que llegaron al impresor", s.Frames);
    Gauge(Out, B, "korva_resultados_desconocidos_total", "counter",
          "Comandos cuyo resultado quedo desconocido al enviarlos", s.UnknownMet);
    Gauge(Out, B, "korva_resultados_desconocidos_resueltos_total", "counter",
          "Resultados desconocidos resueltos repitiendo la misma trama", s.UnknownResolved);
    Gauge(Out, B, "korva_resultados_desconocidos_sin_resolver_total", "counter",
          "Resultados desconocidos que quedaron sin resolver", s.UnknownLeft);
}

}  // namespace

std::string MetricsPage(MetricsBoard* B) {
    // The snapshot is taken outside M.
    PrinterSnapshot s = TakeSnapshot(B->Printer);
    long long Connected, Refused;
    PromHistogram Exchange(ExchangeBounds), Wait(WaitBounds);
    {
        // Only copies happen under M, so a Note call waits at most for these four copies, never
        // for formatting or the socket.
        std::lock_guard<std::mutex> Lock(B->M);
        Connected = B->Connected;
        Refused = B->Refused;
        Exchange = B->Exchange;
        Wait = B->QueueWait;
    }
    std::string Out;
    PrinterPart(Out, *B, s);
    // This is the count last passed to NoteClients, not a tally of accepts.
    Gauge(Out, *B, "korva_clientes_conectados", "gauge", "Clientes conectados", Connected);
    Gauge(Out, *B, "korva_clientes_rechazados_total", "counter",
          "Conexiones rechazadas (fuera de -a o sobre el limite)", Refused);
    PromFamily(Out, "korva_intercambio_seconds", "histogram",
               "Duracion de cada comando en el impresor, repeticiones incluidas");
    PromHistogramSamples(Out, "korva_intercambio_seconds", Labels(*B), Exchange);
    PromFamily(Out, "korva_espera_en_cola_seconds", "histogram",
               "Espera de cada pedido entre su ultimo byte y su envio al impresor");
    PromHistogramSamples(Out, "korva_espera_en_cola_seconds", Labels(*B), Wait);
    return Out;
}

namespace {

// One scrape: the request's head, then the page (or 404) and the close.
void Answer(MetricsBoard& B, platform::Handle c) {
    std::string Head;
    long long Until = static_cast<long long>(platform::MonotonicMillisecs()) + RequestMs;
    unsigned char Buffer[512];
    // Reading stops at the head's blank line, at 8192 bytes, or at the deadline. Left is worked
    // out from one fixed Until, so a slow sender gets 2 s in all, not 2 s per read.
    while (Head.find("\r\n\r\n") == std::string::npos && Head.size() < 8192) {
        long long Left = Until - static_cast<long long>(platform::MonotonicMillisecs());
        if (Left <= 0) return;
        int n = platform::SocketRead(c, Buffer, sizeof Buffer, static_cast<int>(Left));
        // A read error, a close or a timeout drops the scrape with no reply at all.
        if (n <= 0) return;
        Head.append(reinterpret_cast<char*>(Buffer), static_cast<size_t>(n));
    }
    // Only /metrics exactly, or with a query, gets the page. "GET /metrics/" or "HEAD /metrics"
    // gets the 404.
    bool Metrics = Head.compare(0, 13, "GET /metrics ") == 0 || Head.compare(0, 13, "GET /metrics?") == 0;
    std::string Body = Metrics ? MetricsPage(&B) : "no encontrado\n";
    // Content-Length with Connection: close marks one complete reply; Serve closes the socket
    // after it, so there is one request per connection.
    std::string Reply = std::string("HTTP/1.1 ") + (Metrics ? "200 OK" : "404 Not Found") +
                        "\r\nContent-Type: text/plain; version=0.0.4; charset=utf-8"
                        "\r\nContent-Length: " + std::to_string(Body.size()) +
                        "\r\nConnection: close\r\n\r\n" + Body;
    platform::SocketWrite(c, reinterpret_cast<const unsigned char*>(Reply.data()), Reply.size());
}

void Serve(MetricsBoard* B) {
    while (!B->Quit) {
        platform::Handle c = platform::SocketAccept(B->Listener, StopCheckMs, nullptr, 0);
        // A negative handle also means the StopCheckMs timeout ran out, which just sends the loop
        // back to test Quit.
        if (c < 0) continue;
        // Scrapes are answered one at a time on this thread, so a slow scraper delays only later
        // scrapes.
        Answer(*B, c);
        platform::SocketClose(c);
    }
}

}  // namespace

MetricsBoard* StartMetrics(const PrintServerOptions& O, PrinterSide* Printer, int Version) {
    // The board exists even without --metricas, so the Note calls always have somewhere to count.
    MetricsBoard* B = new MetricsBoard;
    B->Printer = Printer;
    B->Version = Version;
    B->Name = O.Printer;
    // MetricsPort stays -1 unless --metricas gave a port. With port 0 the system chooses one, and
    // the log line shows which.
    if (O.MetricsPort < 0) return B;
    B->Listener = platform::SocketListen(O.MetricsAddr.c_str(), O.MetricsPort);
    if (B->Listener < 0) {
        Log("no se pueden servir las metricas en %s:%d", O.MetricsAddr.c_str(), O.MetricsPort);
        return B;
    }
    Log("metricas en http://%s:%d/metrics", O.MetricsAddr.c_str(), platform::SocketLocalPort(B->Listener));
    // The fields above are all set before the thread starts, which lets Serve read them without M.
    B->Worker = std::thread(Serve, B);
    return B;
}

void StopMetrics(MetricsBoard* B) {
    if (B == nullptr) return;
    // The order is Quit, then join, then close. The listener stays open while Serve may still be
    // inside accept, and a scrape in course ends before the delete.
    B->Quit = true;
    if (B->Worker.joinable()) B->Worker.join();
    if (B->Listener >= 0) platform::SocketClose(B->Listener);
    delete B;
}

// The caller passes its current count, which replaces the stored value.
void NoteClients(MetricsBoard* B, int Connected) {
    if (B == nullptr) return;
    std::lock_guard<std::mutex> Lock(B->M);
    B->Connected = Connected;
}

void NoteRefused(MetricsBoard* B) {
    if (B == nullptr) return;
    std::lock_guard<std::mutex> Lock(B->M);
    B->Refused++;
}

void NoteExchange(MetricsBoard* B, double Seconds) {
    if (B == nullptr) return;
    std::lock_guard<std::mutex> Lock(B->M);
    B->Exchange.Observe(Seconds);
}

void NoteQueueWait(MetricsBoard* B, double Seconds) {
    if (B == nullptr) return;
    std::lock_guard<std::mutex> Lock(B->M);
    B->QueueWait.Observe(Seconds);
}
