// korva-server's /metrics: the real server in front of the real korva-sim
// (on a pseudo-terminal, its faults brought on through its JSON API), the
// page checked by promtool, and scraped by a real Prometheus whose own query
// API must see the printer run out of paper.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"
#include "pty_harness.h"
#include "raw_client.h"
#include "web_client.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Source = KORVA_SOURCE_DIR;

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The text after Marker up to the end of its line, once it is in P's output.
std::string LineAfter(PtyProcess& P, const std::string& Marker) {
    if (!P.WaitFor(Marker, 8000) || !P.WaitFor("\n", 2000)) return "";
    std::string Out = StripAnsi(P.Output());
    size_t At = Out.find(Marker) + Marker.size();
    return Out.substr(At, Out.find_first_of("\r\n", At) - At);
}

// korva-sim with its API, and korva-server in front of it serving metrics.
struct Shop {
    Shop() {
        Sim.reset(new PtyProcess({Bin + "/korva-sim", "-m", "kal", "--pty", "--web", "0"}));
        Api = LineAfter(*Sim, "http://");
        Api = Api.substr(0, Api.find('/'));
        std::string Out = StripAnsi(Sim->Output());
        Pty = Out.substr(0, Out.find_first_of("\r\n"));
        Srv.reset(new PtyProcess({Bin + "/korva-server", "-p", Pty, "-m", "kal", "-l",
                                  "127.0.0.1:0", "--metricas", "127.0.0.1:0"}));
        std::string First = LineAfter(*Srv, "127.0.0.1:");
        Port = First;
        Metrics = LineAfter(*Srv, "metricas en http://");
        Metrics = Metrics.substr(0, Metrics.find('/'));
    }
    bool Fault(const std::string& Name, bool On) {
        return WebPost(Api, "/api/faults/" + Name, On ? "{\"activa\": true}" : "{\"activa\": false}")
                   .Status == 200;
    }
    std::unique_ptr<PtyProcess> Sim, Srv;
    std::string Api, Port, Metrics, Pty;
};

// The page passes promtool's own check, shows each fault's bit, and comes
// at once while the printer is in the middle of a long exchange.
TEST(ServerMetrics, PageIsPrometheusTextAndNeverWaitsForThePrinter) {
    Shop S;
    ASSERT_FALSE(S.Metrics.empty()) << StripAnsi(S.Srv->Output());
    RawClient A(S.Port);
    // A ticket and the day's Z: the documents and closings counted.
    for (const char* Request : {"@|B|T", "B|Uno|1.0|1.00|21.00|M|0.0|1|T", "D|Efectivo|1.00|T|0", "E", "9|Z"})
        ASSERT_TRUE(A.SendFields(Request) && BeginsAsAnswer(A.Answer())) << Request;
    std::string Counted = WebGet(S.Metrics, "/metrics").Body;
    for (const char* Line : {"korva_documentos_total{impresor=", "korva_cierres_z_total{impresor=",
                             "korva_cierres_z_hoy{impresor="}) {
        size_t At = Counted.find(Line);
        ASSERT_NE(At, std::string::npos) << Line;
        EXPECT_EQ(Counted.substr(Counted.find("} ", At) + 2, 2), "1\n") << Line << Counted;
    }
    EXPECT_EQ(Counted.find("korva_ultimo_cierre_z_timestamp_seconds{impresor=\"" + S.Pty + "\"} 0\n"),
              std::string::npos) << Counted;
    ASSERT_TRUE(S.Fault("papel", true));
    ASSERT_TRUE(A.SendFields("*") && BeginsAsAnswer(A.Answer()));
    WebReply Page = WebGet(S.Metrics, "/metrics");
    ASSERT_EQ(Page.Status, 200);
    EXPECT_NE(Page.Body.find("korva_impresor_responde{impresor=\""), std::string::npos) << Page.Body;
    EXPECT_NE(Page.Body.find("descripcion=\"Falta Papel Receipt\"} 1"), std::string::npos)
        << Page.Body;
    EXPECT_NE(Page.Body.find("korva_intercambio_seconds_count{impresor="), std::string::npos);

    std::string File = testing::TempDir() + "korva_metrics.txt";
    std::ofstream(File) << Page.Body;
    EXPECT_EQ(std::system(("promtool check metrics < " + File + " > " + File + ".check 2>&1").c_str()), 0)
        << std::ifstream(File + ".check").rdbuf();
    std::remove(File.c_str());
    std::remove((File + ".check").c_str());

    EXPECT_EQ(WebPost(S.Api, "/api/faults/ocupado", "{\"ms\": 3000}").Status, 200);
    ASSERT_TRUE(A.SendFields("*"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    long long Start = NowMs();
    EXPECT_EQ(WebGet(S.Metrics, "/metrics").Status, 200);
    EXPECT_LT(NowMs() - Start, 1000) << "a scrape does not wait for the exchange";
    EXPECT_TRUE(BeginsAsAnswer(A.Answer()));
    EXPECT_EQ(WebGet(S.Metrics, "/otra").Status, 404);
}

// A port nobody listens on, for Prometheus's own page.
int FreePort() {
    platform::Handle h = platform::SocketListen("127.0.0.1", 0);
    int Port = platform::SocketLocalPort(h);
    platform::SocketClose(h);
    return Port;
}

std::string Encoded(const std::string& Text) {
    std::string Out;
    char Hex[4];
    for (unsigned char c : Text) {
        if (std::isalnum(c) || c == '_' || c == '-' || c == '.') {
            Out += static_cast<char>(c);
        } else {
            std::snprintf(Hex, sizeof Hex, "%%%02X", c);
            Out += Hex;
        }
    }
    return Out;
}

// The value Prometheus gives for an instant query of one series ("" when
// it has none).
std::string Query(const std::string& Prom, const std::string& Expr) {
    WebReply r = WebGet(Prom, "/api/v1/query?query=" + Encoded(Expr));
    if (r.Status != 200 || !r.Json.contains("data")) return "";
    const auto& Result = r.Json["data"]["result"];
    if (!Result.is_array() || Result.size() != 1) return "";
    return Result[0]["value"][1].get<std::string>();
}

bool Sees(const std::string& Prom, const std::string& Expr, const std::string& Value) {
    for (long long Until = NowMs() + 30000; NowMs() < Until;) {
        if (Query(Prom, Expr) == Value) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}

// A real Prometheus scraping korva-server every second sees paper out and
// the fiscal memory near its end come and go, with no sale meanwhile, and
// loads the shipped alert rules.
TEST(ServerMetrics, PrometheusSeesThePrinterRunOutOfPaper) {
    Shop S;
    ASSERT_FALSE(S.Metrics.empty()) << StripAnsi(S.Srv->Output());
    char Dir[] = "/tmp/korva-prom-XXXXXX";
    ASSERT_NE(mkdtemp(Dir), nullptr);
    std::string Config = std::string(Dir) + "/prometheus.yml";
    std::ofstream(Config) << "global:\n  scrape_interval: 1s\n  evaluation_interval: 1s\n"
                          << "rule_files: ['" << Source << "/docs/alertas.yml']\n"
                          << "scrape_configs:\n  - job_name: korva-server\n"
                          << "    static_configs:\n      - targets: ['" << S.Metrics << "']\n";
    std::string Prom = "127.0.0.1:" + std::to_string(FreePort());
    PtyProcess P({"prometheus", "--config.file=" + Config, "--storage.tsdb.path=" + std::string(Dir) + "/data",
                  "--web.listen-address=" + Prom});
    const std::string Paper = "korva_impresor_bit_estado{descripcion=\"Falta Papel Receipt\"}";
    const std::string Memory = "korva_impresor_bit_estado{descripcion=\"Memoria fiscal casi llena\"}";
    EXPECT_TRUE(Sees(Prom, Paper, "0")) << StripAnsi(P.Output());
    EXPECT_TRUE(Sees(Prom, "korva_impresor_responde", "1"));
    ASSERT_TRUE(S.Fault("papel", true));
    ASSERT_TRUE(S.Fault("memoria-casi-llena", true));
    EXPECT_TRUE(Sees(Prom, Paper, "1"));
    EXPECT_TRUE(Sees(Prom, Memory, "1"));
    ASSERT_TRUE(S.Fault("papel", false));
    EXPECT_TRUE(Sees(Prom, Paper, "0"));
    WebReply Rules = WebGet(Prom, "/api/v1/rules");
    EXPECT_NE(Rules.Body.find("KorvaSinPapel"), std::string::npos) << Rules.Body;
    EXPECT_EQ(Rules.Body.find("\"health\":\"err"), std::string::npos) << Rules.Body;
    P.Signal(SIGTERM);
    P.Wait(10000);
    std::system(("rm -rf " + std::string(Dir)).c_str());
}

}  // namespace
