// korva-sim's live page in headless Chromium: a ticket printed through
// korvalink appears on it while it is printed, without a reload, and its
// fault buttons change the status words it shows and what korvalink gets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

}  // namespace
