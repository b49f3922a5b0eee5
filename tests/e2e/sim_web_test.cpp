// korva-sim's JSON API, its printers in one process and its one TCP client
// at a time: the real binary, korvalink over TCP and an HTTP client.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "korvalink.hpp"
#include "platform/socket.h"
#include "pty_harness.h"
#include "web_client.h"
#include "sim_binary_fixture.h"

namespace {

using nlohmann::json;

const std::string SimBin = std::string(KORVA_BIN_DIR) + "/korva-sim";

// korva-sim with its page: the printers' addresses and the page's, as it
// printed them.
struct Sim {
    PtyProcess P;
    std::vector<std::string> Printers;
    std::string Web;

    explicit Sim(std::vector<std::string> Args) : P(Prefixed(Args)) {
        if (!P.WaitFor("http://", 5000) || !P.WaitFor("/\r\n", 2000)) return;
        std::string out = P.Output();
        size_t p = 0, e;
        while ((e = out.find('\n', p)) != std::string::npos) {
            std::string line = out.substr(p, e - p);
            while (!line.empty() && line.back() == '\r') line.pop_back();
            p = e + 1;
            if (!WebAddressOf(line).empty()) Web = WebAddressOf(line);
            else if (Web.empty() && line.find(':') != std::string::npos) Printers.push_back(line);
        }
    }
    ~Sim() {
        P.Signal(SIGTERM);
        P.Wait(3000);
    }
    static std::vector<std::string> Prefixed(std::vector<std::string> A) {
        A.insert(A.begin(), SimBin);
        return A;
    }
    int Port(size_t I) const { return std::atoi(Printers[I].c_str() + Printers[I].rfind(':') + 1); }
    json State(int I) { return WebGet(Web, "/api/printers/" + std::to_string(I) + "/state").Json; }
};

struct Reply {
    int Rc = 0;
    unsigned short Fiscal = 0, Printer = 0;
};

Reply Send(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    Reply r;
    r.Rc = MandaPaqueteFiscal(H, Cmd.c_str());
    UltimoStatus(H, &r.Fiscal, &r.Printer);
    return r;
}

void Ticket(int H, const char* Item, const char* Price) {
    EXPECT_EQ(Send(H, "@|B|T").Rc, 0);
    EXPECT_EQ(Send(H, std::string("B|") + Item + "|1.0|" + Price + "|21.00|M|0.0|1|T").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(H, std::string("D|Efectivo|") + Price + "|T|0").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(H, "E").Rc, 0);
}

class SimWeb : public SimBinaryFixture {
protected:
    SimWeb() : SimBinaryFixture(SimBin, 1) {}
};

// Each printer of the process has its own fiscal memory, roll and faults;
// the documents and the state follow what korvalink printed.
TEST_F(SimWeb, PrintersOfOneProcessAreApart) {
    Sim sim({"--tcp", "0", "-m", "kal,lem", "--web", "0"});
    ASSERT_EQ(sim.Printers.size(), 2u) << sim.P.Output();
    ASSERT_FALSE(sim.Web.empty());

    json list = WebGet(sim.Web, "/api/printers").Json;
    ASSERT_EQ(list["impresores"].size(), 2u);
    EXPECT_EQ(list["impresores"][0]["modelo"], "kal");
    EXPECT_EQ(list["impresores"][1]["modelo"], "lem");
    EXPECT_EQ(list["impresores"][1]["direccion"], sim.Printers[1]);

    int h = OpenTcpFiscal("127.0.0.1", sim.Port(1), 2000, 0);
    ASSERT_GE(h, 0);
    Ticket(h, "Pan", "10.00");
    Ticket(h, "Leche", "2.50");
    EXPECT_EQ(sim.State(1)["cliente"].get<std::string>().rfind("127.0.0.1:", 0), 0u);
    CloseComFiscal(h);

    json one = sim.State(1), other = sim.State(0);
    EXPECT_EQ(one["contadores"]["ultimo_bc"], 2);
    EXPECT_EQ(one["dia"]["ventas"], 12.5);
    EXPECT_EQ(other["contadores"]["ultimo_bc"], 0);
    EXPECT_EQ(other["impresos"], 0);

    json docs = WebGet(sim.Web, "/api/printers/1/documents").Json;
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0]["items"][0]["texto"], "Pan");
    EXPECT_EQ(docs[1]["total"], 2.5);
    EXPECT_NE(docs[1]["rollo"].get<std::string>().find("Leche"), std::string::npos);
    json since = WebGet(sim.Web, "/api/printers/1/documents?since=" + docs[0]["id"].dump()).Json;
    ASSERT_EQ(since.size(), 1u);
    EXPECT_EQ(since[0]["id"], docs[1]["id"]);
    json byId = WebGet(sim.Web, "/api/printers/1/documents/" + docs[1]["id"].dump()).Json;
    EXPECT_EQ(byId["total"], 2.5);
    WebReply roll = WebGet(sim.Web, "/api/printers/1/roll");
    EXPECT_EQ(roll.Status, 200);
    EXPECT_NE(roll.Body.find("Leche"), std::string::npos);
    // Without a printer in the path: the first one.
    EXPECT_EQ(WebGet(sim.Web, "/api/state").Json["modelo"], "kal");

    // A fault on one printer leaves the other as it was.
    EXPECT_EQ(WebPost(sim.Web, "/api/printers/0/faults/tapa", "{}").Status, 200);
    EXPECT_EQ(sim.State(0)["fallas"], json::array({"tapa"}));
    EXPECT_EQ(sim.State(1)["fallas"], json::array());

    // A new day keeps the numbers and empties the roll; a new fiscal memory
    // starts them again.
    EXPECT_EQ(WebPost(sim.Web, "/api/printers/1/reset", R"({"tipo":"dia"})").Status, 200);
    one = sim.State(1);
    EXPECT_EQ(one["contadores"]["ultimo_bc"], 2);
    EXPECT_EQ(one["dia"]["ventas"], 0);
    EXPECT_EQ(WebGet(sim.Web, "/api/printers/1/documents").Json.size(), 0u);
    EXPECT_EQ(WebPost(sim.Web, "/api/printers/1/reset", R"({"tipo":"memoria"})").Status, 200);
    EXPECT_EQ(sim.State(1)["contadores"]["ultimo_bc"], 0);
}

// Each of the printer's own faults through the API: its status bits in the
// state, explained, and in what korvalink then gets; off again, gone.
TEST_F(SimWeb, FaultsReachTheStatusWordsKorvalinkGets) {
    Sim sim({"--tcp", "0", "-m", "kal", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P.Output();
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(0), 2000, 0);
    ASSERT_GE(h, 0);
    Reply clean = Send(h, "*");
    ASSERT_EQ(clean.Rc, 0);
    json state = sim.State(0);
    for (const json& f : state["botones"]) {
        if (!f["sostenida"].get<bool>()) continue;
        std::string name = f["nombre"];
        SCOPED_TRACE(name);
        WebReply on = WebPost(sim.Web, "/api/faults/" + name, R"({"activa":true})");
        ASSERT_EQ(on.Status, 200) << on.Body;
        EXPECT_EQ(on.Json["fallas"], json::array({name}));
        unsigned long pw = std::strtoul(on.Json["status_impresor"].get<std::string>().c_str(), nullptr, 16);
        unsigned long fw = std::strtoul(on.Json["status_fiscal"].get<std::string>().c_str(), nullptr, 16);
        EXPECT_TRUE(pw != clean.Printer || fw != clean.Fiscal);
        EXPECT_GT(on.Json["bits_impresor"].size() + on.Json["bits_fiscal"].size(), 1u);
        Reply st = Send(h, "*");
        EXPECT_EQ(st.Printer, pw);
        EXPECT_EQ(st.Fiscal, fw);
        WebReply off = WebPost(sim.Web, "/api/faults/" + name, R"({"activa":false})");
        EXPECT_EQ(off.Json["fallas"], json::array());
        st = Send(h, "*");
        EXPECT_EQ(st.Printer, clean.Printer);
        EXPECT_EQ(st.Fiscal, clean.Fiscal);
    }

    // The line's faults act on the next answers.
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(WebPost(sim.Web, "/api/faults/ocupado", R"({"ms":700})").Status, 200);
    EXPECT_EQ(Send(h, "*").Rc, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(700));
    EXPECT_EQ(WebPost(sim.Web, "/api/faults/desconectar", "{}").Status, 200);
    EXPECT_LT(Send(h, "*").Rc, 0);
    CloseComFiscal(h);
}

// Hostile requests get a 4xx with a JSON error, and the printer is unharmed.
TEST_F(SimWeb, BadRequestsAreRefusedWithAJsonError) {
    Sim sim({"--tcp", "0", "-m", "kal", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P.Output();
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(0), 2000, 0);
    ASSERT_GE(h, 0);
    Ticket(h, "Pan", "10.00");
    std::string before = sim.State(0).dump();

    struct Case {
        const char* Method;
        const char* Path;
        std::string Body;
        int Status;
    } cases[] = {
        {"POST", "/api/faults/incendio", "{}", 404},
        {"POST", "/api/faults/papel", "{\"activa\":", 400},
        {"POST", "/api/faults/papel", "[true]", 400},
        {"POST", "/api/faults/papel", R"({"activa":"si"})", 400},
        {"POST", "/api/faults/ocupado", R"({"ms":-1})", 400},
        {"POST", "/api/faults/ocupado", "{}", 400},
        {"POST", "/api/faults/corromper", R"({"cantidad":1e99})", 400},
        {"POST", "/api/reset", R"({"tipo":"todo"})", 400},
        {"POST", "/api/reset", std::string(200000, ' '), 413},
        {"GET", "/api/documents/99", "", 404},
        {"GET", "/api/documents/abc", "", 404},
        {"GET", "/api/documents?since=99", "", 404},
        {"GET", "/api/documents?since=-1", "", 400},
        {"GET", "/api/printers/1/state", "", 404},
        {"GET", "/api/printers/99999999999999999999/state", "", 404},
        {"GET", "/api/nada", "", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path + " " + c.Body.substr(0, 40));
        WebReply r = std::string(c.Method) == "GET" ? WebGet(sim.Web, c.Path)
                                                    : WebPost(sim.Web, c.Path, c.Body);
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_TRUE(r.Json.is_object() && r.Json["error"].is_string()) << r.Body;
    }
    json after = sim.State(0);
    after["revision"] = json::parse(before)["revision"];
    after["comandos"] = json::parse(before)["comandos"];
    EXPECT_EQ(after.dump(), before);
    Ticket(h, "Leche", "2.50");
    EXPECT_EQ(sim.State(0)["contadores"]["ultimo_bc"], 2);
    CloseComFiscal(h);
}

// Faults and resets come one at a time, each between two exchanges: while
// one waits for the printer's answer in progress, a second client's is
// refused with 409 and changes nothing.
TEST_F(SimWeb, ASecondClientsChangeMeanwhileIsRefused) {
    Sim sim({"--tcp", "0", "-m", "kal", "--web", "0"});
    ASSERT_FALSE(sim.Web.empty()) << sim.P.Output();
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(0), 2000, 0);
    ASSERT_GE(h, 0);
    Ticket(h, "Pan", "10.00");
    ASSERT_EQ(WebPost(sim.Web, "/api/faults/ocupado", R"({"ms":1500})").Status, 200);
    auto exchange = std::async(std::launch::async, [h] { return Send(h, "*").Rc; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto reset = std::async(std::launch::async, [&] {
        return WebPost(sim.Web, "/api/reset", R"({"tipo":"memoria"})").Status;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WebReply second = WebPost(sim.Web, "/api/faults/papel", "{}");
    EXPECT_EQ(second.Status, 409);
    EXPECT_TRUE(second.Json["error"].is_string());
    EXPECT_EQ(exchange.get(), 0);
    EXPECT_EQ(reset.get(), 200);
    json s = sim.State(0);
    EXPECT_EQ(s["fallas"], json::array());
    EXPECT_EQ(s["contadores"]["ultimo_bc"], 0);
    CloseComFiscal(h);
}

// While a client is served, another connection is closed at once (and
// logged); the first one goes on.
TEST_F(SimWeb, ASecondTcpClientIsClosedAtOnce) {
    Sim sim({"--tcp", "0", "-m", "kal,kal", "--web", "0"});
    ASSERT_EQ(sim.Printers.size(), 2u) << sim.P.Output();
    int h = OpenTcpFiscal("127.0.0.1", sim.Port(1), 2000, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(Send(h, "@|B|T").Rc, 0);

    auto t0 = std::chrono::steady_clock::now();
    platform::Handle other = platform::SocketConnect("127.0.0.1", sim.Port(1), 2000);
    ASSERT_GE(other, 0);
    unsigned char b[16];
    EXPECT_EQ(platform::SocketRead(other, b, sizeof b, 3000), platform::PLATFORM_GONE);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    platform::SocketClose(other);
    EXPECT_TRUE(sim.P.WaitFor("cerrada: atiende a 127.0.0.1:", 2000)) << sim.P.Output();

    // A second korvalink host hears the closed link, not time-outs.
    int h2 = OpenTcpFiscal("127.0.0.1", sim.Port(1), 2000, 0);
    if (h2 >= 0) {
        EXPECT_LT(Send(h2, "*").Rc, 0);
        CloseComFiscal(h2);
    }
    EXPECT_EQ(Send(h, "B|Pan|1.0|10.00|21.00|M|0.0|1|T").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(h, "D|Efectivo|10.00|T|0").Rc, 0);
    EXPECT_EQ(Send(h, "E").Rc, 0);
    CloseComFiscal(h);
    // The other printer of the process has a port of its own.
    int h3 = OpenTcpFiscal("127.0.0.1", sim.Port(0), 2000, 0);
    ASSERT_GE(h3, 0);
    EXPECT_EQ(Send(h3, "*").Rc, 0);
    CloseComFiscal(h3);
}

// What several printers or the page cannot do is refused at start, with a
// message, before any port is taken.
TEST_F(SimWeb, OptionsOfManyPrintersAndThePageRefused) {
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        {{"--pty", "-m", "kal,lem"}, "varios impresores solo con --tcp"},
        {{"--pty", "--count", "2"}, "varios impresores solo con --tcp"},
        {{"--tcp", "0", "-m", "kal,,lem"}, "lista de modelos invalida"},
        {{"--tcp", "0", "-m", "kal,zzz"}, "modelo desconocido: zzz"},
        {{"--tcp", "0", "--web", "80x"}, "puerto invalido: 80x"},
        {{"--tcp", "0", "--count", "2", "--state", "memoria.txt"}, "un solo impresor"},
        {{"--tcp", "65535", "-m", "kal,lem"}, "no hay tantos puertos"},
        {{"--tcp", "0", "-m", "2", "--paper", "rollo.txt"}, "un solo impresor"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv = {SimBin};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        PtyProcess p(argv);
        SCOPED_TRACE(c.Says);
        EXPECT_EQ(p.Wait(5000), 1);
        EXPECT_NE(p.Output().find(c.Says), std::string::npos) << p.Output();
    }
}

}  // namespace
