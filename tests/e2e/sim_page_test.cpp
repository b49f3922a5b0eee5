// korva-sim's live page in headless Chromium: a ticket printed through
// korvalink appears on it while it is printed, without a reload, and its
// fault buttons change the status words it shows and what korvalink gets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include <httplib.h>

#include "browser.h"
#include "korvalink.h"
#include "pty_harness.h"
#include "web_client.h"

namespace {

const std::string SimBin = std::string(KORVA_BIN_DIR) + "/korva-sim";
// Where the page's screenshot is kept for people to look at.
const std::string Artifacts = std::string(KORVA_BIN_DIR) + "/test-artifacts";

unsigned short Status(int H, unsigned short* Printer) {
    unsigned short fiscal = 0;
    EXPECT_EQ(MandaPaqueteFiscal(H, "*"), 0);
    UltimoStatus(H, &fiscal, Printer);
    return fiscal;
}

int Send(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    return MandaPaqueteFiscal(H, Cmd.c_str());
}

// The text the page shows, as script reads it.
std::string Text(Browser& B, const std::string& Selector) {
    nlohmann::json v = B.Eval("(document.querySelector('" + Selector + "') || {}).textContent || ''");
    return v.is_string() ? v.get<std::string>() : "";
}

TEST(SimPage, TicketAppearsWhilePrintedAndFaultButtonsWork) {
    ASSERT_EQ(access(SimBin.c_str(), X_OK), 0) << "build korva-sim first";
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "chromium is not installed";
    PtyProcess sim({SimBin, "-m", "kal,bax", "--tcp", "0", "--web", "0"});
    ASSERT_TRUE(sim.WaitFor("/\r\n", 5000)) << sim.Output();
    std::string out = sim.Output();
    std::string printer = out.substr(0, out.find('\r'));
    std::string web = "http://" + WebAddressOf(out.substr(out.find("http://")));
    int port = std::atoi(printer.c_str() + printer.rfind(':') + 1);

    Browser b;
    ASSERT_TRUE(b.Started());
    ASSERT_TRUE(b.Open(web + "/"));
    ASSERT_TRUE(b.WaitUntil("document.querySelector('#fiscal-word').textContent.length === 4"));
    // Gone with any reload.
    b.Eval("window.korvaLoaded = 1");

    int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);
    ASSERT_EQ(Send(h, "@|B|T"), 0);
    ASSERT_EQ(Send(h, "B|Yerba Mate|2.0|3.50|21.00|M|0.0|1|T"), 0);
    // The open document is on the roll before it is closed.
    EXPECT_TRUE(b.WaitUntil("document.querySelector('#roll pre.open') &&"
                            " document.querySelector('#roll').textContent.includes('Yerba Mate')"))
        << Text(b, "#roll");
    ASSERT_EQ(Send(h, "B|Galletitas|1.0|5.00|21.00|M|0.0|1|T"), 0);
    ASSERT_EQ(Send(h, "D|Efectivo|20.00|T|0"), 0);
    ASSERT_EQ(Send(h, "E"), 0);
    EXPECT_TRUE(b.WaitUntil("!document.querySelector('#roll pre.open') &&"
                            " document.querySelector('#roll').textContent.includes('Galletitas') &&"
                            " document.querySelector('#roll').textContent.includes('12.00')"))
        << Text(b, "#roll");
    EXPECT_EQ(b.Eval("window.korvaLoaded"), 1);
    // The conversation beside the roll: each exchange, newest on top, with
    // the command's name and the printer's verdict; the texts in Spanish.
    EXPECT_TRUE(b.WaitUntil("document.querySelectorAll('#exchanges tbody tr.ejecutado').length === 5"))
        << Text(b, "#exchanges");
    EXPECT_NE(Text(b, "#exchanges tbody tr").find("ejecutado"), std::string::npos);
    EXPECT_NE(Text(b, "#resets").find("Nuevo día"), std::string::npos);
    EXPECT_NE(Text(b, "#counters").find("Último B/C"), std::string::npos);
    // A lost answer: korvalink repeats the frame, the page tells the repeat.
    ASSERT_EQ(WebPost(web.substr(7), "/api/faults/perder", R"({"cantidad":1})").Status, 200);
    unsigned short words = 0;
    Status(h, &words);
    EXPECT_TRUE(b.WaitUntil("document.querySelector('#exchanges tbody tr.repetido') &&"
                            " document.querySelector('#exchanges tbody').textContent.includes('perdida')"))
        << Text(b, "#exchanges");
    mkdir(Artifacts.c_str(), 0755);
    EXPECT_TRUE(b.Screenshot(Artifacts + "/korva-sim-page.png"));

    // The paper-out button: the page's words and korvalink's change; again, back.
    unsigned short prn = 0, fis = Status(h, &prn);
    EXPECT_EQ(prn & 0x30, 0);
    ASSERT_EQ(b.Eval("document.querySelector('button[data-fault=papel]').click(), true"), true);
    EXPECT_TRUE(b.WaitUntil("(parseInt(document.querySelector('#printer-word').textContent, 16) & 0x30)"
                            " === 0x30 && document.querySelector('button[data-fault=papel]').className"
                            " === 'on'"));
    EXPECT_FALSE(Text(b, "#printer-bits").empty());
    Status(h, &prn);
    EXPECT_EQ(prn & 0x30, 0x30);
    ASSERT_EQ(b.Eval("document.querySelector('button[data-fault=papel]').click(), true"), true);
    EXPECT_TRUE(b.WaitUntil("(parseInt(document.querySelector('#printer-word').textContent, 16) & 0x30)"
                            " === 0"));
    EXPECT_EQ(Status(h, &prn), fis);
    EXPECT_EQ(prn & 0x30, 0);

    // A fiscal fault: the fiscal word moves on the page and for korvalink.
    ASSERT_EQ(b.Eval("document.querySelector('button[data-fault=\"memoria-llena\"]').click(), true"), true);
    EXPECT_TRUE(b.WaitUntil("document.querySelector('#fiscal-word').textContent !== '" +
                            std::string(Text(b, "#fiscal-word")) + "'"));
    EXPECT_NE(Status(h, &prn), fis);
    EXPECT_EQ(b.Eval("window.korvaLoaded"), 1);

    // The other printer of the process, one without a fiscal memory: its
    // own words, an empty roll, and the first one's faults stay behind.
    ASSERT_EQ(b.Eval("document.querySelectorAll('#printers button')[1].click(), true"), true);
    EXPECT_TRUE(b.WaitUntil("document.querySelector('#title').textContent.includes('(bax)') &&"
                            " document.querySelector('#roll .empty') &&"
                            " document.querySelector('button[data-fault=\"memoria-llena\"]').className"
                            " === ''"));
    EXPECT_EQ(Text(b, "#conn"), "");
    CloseComFiscal(h);
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(3000), 0);
}

// A page of another origin (another loopback port) that the developer
// happens to visit tries to reset the printer: by fetch without CORS, by
// fetch with JSON (which asks first), and by a form whose text posing as
// JSON is the classic trick. None gets through; the open ticket stays.
TEST(SimPage, AnotherPageCannotDriveThePrinter) {
    ASSERT_EQ(access(SimBin.c_str(), X_OK), 0) << "build korva-sim first";
    if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "chromium is not installed";
    PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--web", "0"});
    ASSERT_TRUE(sim.WaitFor("/\r\n", 5000)) << sim.Output();
    std::string out = sim.Output();
    std::string printer = out.substr(0, out.find('\r'));
    std::string web = "http://" + WebAddressOf(out.substr(out.find("http://")));
    int h = OpenTcpFiscal("127.0.0.1", std::atoi(printer.c_str() + printer.rfind(':') + 1), 2000, 0);
    ASSERT_GE(h, 0);
    ASSERT_EQ(Send(h, "@|B|T"), 0);
    CloseComFiscal(h);

    httplib::Server other;
    std::string page = "<!DOCTYPE html><html><body>"
        "<form id='f' method='post' enctype='text/plain' target='sink' action='" + web + "/api/reset'>"
        "<input name='{\"tipo\":\"memoria\",\"x\":\"' value='\"}'></form>"
        "<iframe name='sink' id='sink'></iframe></body></html>";
    other.Get("/", [&](const httplib::Request&, httplib::Response& Res) {
        Res.set_content(page, "text/html");
    });
    int port = other.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { other.listen_after_bind(); });

    Browser b;
    ASSERT_TRUE(b.Started());
    ASSERT_TRUE(b.Open("http://127.0.0.1:" + std::to_string(port) + "/"));
    std::string reset = "'" + web + "/api/reset'";
    b.Eval("fetch(" + reset + ", {method: 'POST', mode: 'no-cors', body: '{\"tipo\":\"memoria\"}'})"
           ".then(() => window.noCors = 'sent', () => window.noCors = 'failed')");
    b.Eval("fetch(" + reset + ", {method: 'POST', headers: {'Content-Type': 'application/json'},"
           " body: '{\"tipo\":\"memoria\"}'}).then(() => window.cors = 'through', () => window.cors = 'refused')");
    b.Eval("document.getElementById('sink').onload = () => window.form = 'posted';"
           " document.getElementById('f').submit(), true");
    EXPECT_TRUE(b.WaitUntil("window.noCors && window.cors && window.form"));
    EXPECT_EQ(b.Eval("window.noCors"), "sent");  // it did reach korva-sim
    EXPECT_EQ(b.Eval("window.cors"), "refused");

    WebReply s = WebGet(web, "/api/state");
    EXPECT_EQ(s.Json["documento_abierto"], 1) << s.Body;
    EXPECT_EQ(s.Json["impresos"], 1);
    other.stop();
    serving.join();
    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(3000), 0);
}

}  // namespace
