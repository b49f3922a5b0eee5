// korva-sim as a CI's test oracle, the real binary: resets by the API and
// by the operator leave no fault behind; only the developer's own tools
// change it; one Z per request across a kill and a restart behind
// korva-server; a state file it cannot read is left alone; the page's
// server holds against a flood of headers and slow connections.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "korvalink.hpp"
#include "platform/socket.h"
#include "pty_harness.h"
#include "raw_client.h"
#include "scratch.h"
#include "test_files.h"
#include "web_client.h"
#include "sim_binary_fixture.h"

namespace {

using nlohmann::json;

const std::string Bin = KORVA_BIN_DIR;
const std::string SimBin = Bin + "/korva-sim";

// korva-sim with its page, the printer's address and the page's as printed.
struct Sim {
    std::unique_ptr<PtyProcess> P;
    std::string Printer, Web;

    explicit Sim(std::vector<std::string> Args) {
        Args.insert(Args.begin(), SimBin);
        P.reset(new PtyProcess(Args));
        if (!P->WaitFor("http://", 5000) || !P->WaitFor("/\r\n", 2000)) return;
        std::string out = P->Output();
        Printer = out.substr(0, out.find('\r'));
        Web = WebAddressOf(out.substr(out.find("http://")));
    }
    ~Sim() {
        P->Signal(SIGTERM);
        P->Wait(3000);
    }
    int Port() const { return std::atoi(Printer.c_str() + Printer.rfind(':') + 1); }
    json State() { return WebGet(Web, "/api/state").Json; }
    bool Order(const std::string& Text) {
        P->Mark();
        P->Send(Text + "\n");
        return P->WaitFor("korva-sim: " + Text.substr(0, Text.find(' ')), 5000);
    }
};

// One request with headers of the test's choosing.
WebReply Call(const std::string& Web, const std::string& Method, const std::string& Path,
              const httplib::Headers& Headers, const std::string& Body = "",
              const std::string& Type = "") {
    size_t colon = Web.rfind(':');
    httplib::Client c(Web.substr(0, colon), std::atoi(Web.c_str() + colon + 1));
    c.set_read_timeout(10);
    httplib::Result r = Method == "GET" ? c.Get(Path.c_str(), Headers)
                                        : c.Post(Path.c_str(), Headers, Body, Type.c_str());
    WebReply w;
    if (!r) return w;
    w.Status = r->status;
    w.Body = r->body;
    w.Json = json::parse(w.Body, nullptr, false);
    return w;
}

class SimOracleE2e : public SimBinaryFixture {
protected:
    SimOracleE2e() : SimBinaryFixture(SimBin, 1) {}
};

// Every fault at once, from the options, the API and the operator's
// orders, then a reset by each route of the process: nothing pending, and
// korvalink's next exchange is answered at once and clean.
TEST_F(SimOracleE2e, ResetByTheApiAndTheOperatorEndsEveryFault) {
    Sim sim({"--tcp", "0", "--web", "0", "--busy", "3000", "--corrupt", "50", "--drop", "50",
             "--disconnect-after", "3", "--fault", "tapa"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P->Output();
    const struct {
        const char* Name;
        std::function<bool(Sim&)> Reset;
    } routes[] = {
        {"API dia", [](Sim& S) { return WebPost(S.Web, "/api/reset", R"({"tipo":"dia"})").Status == 200; }},
        {"API memoria", [](Sim& S) { return WebPost(S.Web, "/api/reset", R"({"tipo":"memoria"})").Status == 200; }},
        {"orden reset", [](Sim& S) { return S.Order("reset"); }},
        {"orden reset memoria", [](Sim& S) { return S.Order("reset memoria"); }},
    };
    bool first = true;
    for (const auto& r : routes) {
        SCOPED_TRACE(r.Name);
        if (!first) {
            for (const char* order : {"falla mecanico", "sinpapel", "ocupado 4000", "corromper 3",
                                      "perder 3", "desconectar"})
                ASSERT_TRUE(sim.Order(order)) << order << sim.P->Since();
            for (const char* fault : {"reloj", "corromper", "perder"})
                ASSERT_EQ(WebPost(sim.Web, std::string("/api/faults/") + fault, R"({"cantidad":4})").Status, 200);
        }
        json s = sim.State();
        EXPECT_FALSE(s["fallas"].empty());
        EXPECT_GT(s["pendientes"]["perder"].get<int>() + s["pendientes"]["perder_pct"].get<int>(), 0);
        ASSERT_TRUE(r.Reset(sim));
        s = sim.State();
        EXPECT_EQ(s["fallas"], json::array());
        EXPECT_EQ(s["pendientes"], json::parse(R"({"corromper":0,"corromper_pct":0,"desconectado":false,
            "desconectar_tras":null,"ocupado_ms":0,"ocupado_siempre_ms":0,"perder":0,"perder_pct":0})"));
        int h = OpenTcpFiscal("127.0.0.1", sim.Port(), 2000, 0);
        ASSERT_GE(h, 0);
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 4; i++) EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        unsigned short fiscal = 0, printer = 0;
        UltimoStatus(h, &fiscal, &printer);
        EXPECT_EQ(printer, 0);
        EXPECT_EQ(sim.State()["linea"]["perdidos"], 0);
        CloseComFiscal(h);
        first = false;
    }
}

// {"activa": false} ends a counted fault of the line as it ends a held one.
TEST_F(SimOracleE2e, ACountedFaultEndsWhenTurnedOff) {
    Sim sim({"--tcp", "0", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P->Output();
    const struct {
        const char* Fault;
        const char* On;
        const char* Pending;
        json Was, Now;
    } cases[] = {
        {"ocupado", R"({"ms":3000})", "ocupado_ms", 3000, 0},
        {"corromper", R"({"cantidad":7})", "corromper", 7, 0},
        {"perder", R"({"cantidad":7})", "perder", 7, 0},
        {"desconectar", "{}", "desconectado", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fault);
        std::string path = std::string("/api/faults/") + c.Fault;
        EXPECT_EQ(WebPost(sim.Web, path, c.On).Json["pendientes"][c.Pending], c.Was);
        WebReply off = WebPost(sim.Web, path, R"({"activa":false})");
        EXPECT_EQ(off.Status, 200);
        EXPECT_EQ(off.Json["pendientes"][c.Pending], c.Now);
    }
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(), 2000, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(MandaPaqueteFiscal(h, "*"), 0);
    CloseComFiscal(h);
    EXPECT_EQ(sim.State()["linea"], json::parse(R"({"danados":0,"ejecutados":1,"keepalives":0,
        "nak":0,"perdidos":0,"reenviados":0,"repetidos":0})"));
}

// Only the developer's own tools change the printer: a foreign Host (a
// name that resolves here), another page's origin, a body that is not
// declared JSON, a duplicate key are refused and change nothing; reads
// stay open to a plain client.
TEST_F(SimOracleE2e, OnlyTheDevelopersToolsDriveIt) {
    Sim sim({"--tcp", "0", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P->Output();
    std::string port = sim.Web.substr(sim.Web.rfind(':') + 1);
    const std::string json_ = "application/json";
    const struct {
        const char* Method;
        const char* Path;
        httplib::Headers Headers;
        std::string Body, Type;
        int Status;
    } cases[] = {
        {"GET", "/api/state", {{"Host", "impresora.example.com:" + port}}, "", "", 403},
        {"GET", "/", {{"Host", "127.0.0.1.nip.io:" + port}}, "", "", 403},
        {"GET", "/api/state", {{"Host", "127.0.0.1:1"}}, "", "", 403},
        {"POST", "/api/reset", {{"Host", "rebind.example:" + port}}, R"({"tipo":"memoria"})", json_, 403},
        {"POST", "/api/reset", {{"Origin", "http://127.0.0.1:1"}}, R"({"tipo":"memoria"})", json_, 403},
        {"POST", "/api/reset", {}, R"({"tipo":"memoria"})", "text/plain", 415},
        {"POST", "/api/reset", {}, "tipo=memoria", "application/x-www-form-urlencoded", 415},
        {"POST", "/api/faults/papel", {}, "", json_, 400},
        {"POST", "/api/reset", {}, R"({"tipo":"dia","tipo":"memoria"})", json_, 400},
        {"POST", "/api/faults/papel", {}, R"({"activa":false,"activa":true})", json_, 400},
        // What may: reads by the address served or localhost, a change with its JSON.
        {"GET", "/api/state", {}, "", "", 200},
        {"GET", "/api/state", {{"Host", "localhost:" + port}}, "", "", 200},
        {"POST", "/api/faults/tapa", {{"Origin", "http://" + sim.Web}}, "{}", "application/json; charset=utf-8", 200},
    };
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(), 2000, 0);
    ASSERT_GE(h, 0);
    ASSERT_EQ(MandaPaqueteFiscal(h, "@\x1c" "B\x1cT"), 0);
    CloseComFiscal(h);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path + " " + c.Body);
        WebReply r = Call(sim.Web, c.Method, c.Path, c.Headers, c.Body, c.Type);
        EXPECT_EQ(r.Status, c.Status) << r.Body;
        if (c.Status != 200) {
            EXPECT_TRUE(r.Json["error"].is_string()) << r.Body;
        }
    }
    json s = sim.State();
    EXPECT_EQ(s["fallas"], json::array({"tapa"}));  // only the last one changed it
    EXPECT_EQ(s["documento_abierto"], 1);           // no reset went through
}

// A Z whose answer the kill took: korva-server repeats the frame to the
// restarted simulator, which recognises it from its state file. One Z for
// one request, and the log says it was a repetition.
TEST_F(SimOracleE2e, OneZAcrossAKillAndARestart) {
    ScratchDir dir("korva-sim-state");
    std::string state = dir.In("kal.state");
    std::unique_ptr<Sim> sim(new Sim({"--tcp", "0", "--web", "0", "--state", state}));
    ASSERT_FALSE(sim->Web.empty()) << sim->P->Output();
    std::string port = std::to_string(sim->Port());
    PtyProcess server({Bin + "/korva-server", "-p", "127.0.0.1:" + port, "-l", "127.0.0.1:0", "-v"});
    ASSERT_TRUE(server.WaitFor("\n", 5000));
    std::string first = StripAnsi(server.Output());
    first = first.substr(0, first.find_first_of("\r\n"));
    RawClient pos(first.substr(first.rfind(':') + 1));
    ASSERT_TRUE(pos.Connected());

    ASSERT_TRUE(sim->Order("ocupado 4000"));
    ASSERT_TRUE(pos.SendFields("9|Z"));
    // The Z ran and is in the file; its answer is 4 s away.
    for (int i = 0; i < 300 && ReadFile(state).find("\nlast ") == std::string::npos; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(ReadFile(state).find("\nlast "), std::string::npos);
    sim->P->Signal(SIGKILL);
    sim->P->Wait(3000);
    sim.reset(new Sim({"--tcp", port, "--web", "0", "--state", state}));
    ASSERT_FALSE(sim->Web.empty()) << sim->P->Output();

    std::string answer = pos.Answer(20000);
    EXPECT_TRUE(BeginsAsAnswer(answer)) << answer << StripAnsi(server.Output());
    json s = sim->State();
    EXPECT_EQ(s["contadores"]["ultimo_z"], 1);
    EXPECT_EQ(s["linea"]["ejecutados"], 0) << s.dump();
    json log = WebGet(sim->Web, "/api/exchanges").Json;
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0]["veredicto"], "repetido");
    EXPECT_TRUE(server.WaitFor("el impresor respondio a la trama repetida", 3000));
    // The next request is a new Z.
    ASSERT_TRUE(pos.SendFields("9|Z"));
    EXPECT_TRUE(BeginsAsAnswer(pos.Answer()));
    EXPECT_EQ(sim->State()["contadores"]["ultimo_z"], 2);
    server.Signal(SIGTERM);
    server.Wait(3000);
}

// A state file that exists and cannot be read ends the start with a
// message and status 1, and is left exactly as it was; so is one that is
// no regular file, without waiting for a writer.
TEST_F(SimOracleE2e, AStateFileItCannotReadIsLeftAlone) {
    ScratchDir dir("korva-sim-state");
    std::string state = dir.In("kal.state");
    {
        Sim sim({"--tcp", "0", "--web", "0", "--state", state});
        int h = OpenTcpFiscal("127.0.0.1", sim.Port(), 2000, 0);
        ASSERT_GE(h, 0);
        ASSERT_EQ(MandaPaqueteFiscal(h, "9\x1cX"), 0);
        CloseComFiscal(h);
    }
    std::string before = ReadFile(state);
    ASSERT_NE(before.find("numbers "), std::string::npos);
    ASSERT_EQ(chmod(state.c_str(), 0), 0);
    std::string fifo = dir.In("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Root reads whatever the mode says: the simulator then runs as nobody.
    std::vector<std::string> asNobody;
    if (geteuid() == 0) {
        chmod(dir.Path().c_str(), 0755);
        asNobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    const struct {
        std::string Path;
        bool Nobody;
        const char* Says;
    } cases[] = {
        {state, true, "no se pudo leer"},
        {dir.Path(), false, "no es un archivo comun"},
        {fifo, false, "no es un archivo comun"},
        {"/dev/zero", false, "no es un archivo comun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        std::vector<std::string> argv = c.Nobody ? asNobody : std::vector<std::string>();
        argv.insert(argv.end(), {SimBin, "--tcp", "0", "--state", c.Path});
        PtyProcess p(argv);
        EXPECT_EQ(p.Wait(5000), 1) << p.Output();
        EXPECT_NE(p.Output().find(c.Says), std::string::npos) << p.Output();
        EXPECT_NE(p.Output().find("no se usa ni se cambia"), std::string::npos) << p.Output();
    }
    chmod(state.c_str(), 0600);
    EXPECT_EQ(ReadFile(state), before);
}

long RssKb(pid_t Pid) {
    std::ifstream in("/proc/" + std::to_string(Pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// 300 MB of header lines take no memory to speak of, and eight connections
// that trickle a byte a second do not keep a ninth client waiting.
TEST_F(SimOracleE2e, HeaderFloodAndSlowConnectionsAreBounded) {
    Sim sim({"--tcp", "0", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P->Output();
    int port = std::atoi(sim.Web.c_str() + sim.Web.rfind(':') + 1);
    ASSERT_EQ(WebGet(sim.Web, "/api/state").Status, 200);
    long rss0 = RssKb(sim.P->Pid());

    platform::Handle flood = platform::SocketConnect("127.0.0.1", port, 2000);
    ASSERT_GE(flood, 0);
    std::string head = "GET /api/state HTTP/1.1\r\nHost: " + sim.Web + "\r\n";
    std::string lines;
    while (lines.size() < (1u << 20)) lines += "X-Relleno: " + std::string(100, 'a') + "\r\n";
    size_t sent = 0;
    bool cut = platform::SocketWrite(flood, (const unsigned char*)head.data(), head.size()) != 0;
    while (!cut && sent < 300u * 1024 * 1024) {
        cut = platform::SocketWrite(flood, (const unsigned char*)lines.data(), lines.size()) != 0;
        sent += lines.size();
    }
    platform::SocketClose(flood);
    EXPECT_TRUE(cut) << "the server read " << sent << " bytes of headers";

    std::atomic<bool> done(false);
    std::vector<std::thread> slow;
    for (int i = 0; i < 8; i++)
        slow.emplace_back([&] {
            platform::Handle c = platform::SocketConnect("127.0.0.1", port, 2000);
            std::string req = "GET /api/state HTTP/1.1\r\nHost: " + sim.Web + "\r\n\r\n";
            for (size_t k = 0; c >= 0 && k < req.size() && !done; k++) {
                platform::SocketWrite(c, (const unsigned char*)&req[k], 1);
                for (int t = 0; t < 100 && !done; t++)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (c >= 0) platform::SocketClose(c);
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto t0 = std::chrono::steady_clock::now();
    WebReply ninth = WebGet(sim.Web, "/api/state");
    auto waited = std::chrono::steady_clock::now() - t0;
    done = true;
    for (std::thread& t : slow) t.join();
    EXPECT_EQ(ninth.Status, 200);
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    long rss1 = RssKb(sim.P->Pid());
    EXPECT_LT(rss1 - rss0, 20 * 1024) << rss0 << " kB before, " << rss1 << " kB after";
}

}  // namespace
