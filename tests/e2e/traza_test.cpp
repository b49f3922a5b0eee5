// korva-traza end to end: traces written by the real bench and by a point of
// sale's own korvalink program against the real korva-sim, read by the real
// korva-traza, and its page opened in headless Chromium.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "pty_harness.h"
#include "scratch.h"
#include "test_files.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Src = KORVA_SOURCE_DIR;
const std::string Korva = Bin + "/korva";
const std::string Sim = Bin + "/korva-sim";
const std::string Traza = Bin + "/korva-traza";
const std::string Rec = Bin + "/link_traza_rec";
const std::string Server = Bin + "/korva-server";
const std::string Chromium = "/usr/bin/chromium";
const std::string Prompt = "Comando : ";

// A korva-sim on TCP; its first line says where.
class SimTcp {
public:
    explicit SimTcp(const std::vector<std::string>& Extra) {
        std::vector<std::string> args = {Sim, "--tcp", "0", "-m", "kal"};
        args.insert(args.end(), Extra.begin(), Extra.end());
        P.reset(new PtyProcess(args));
        if (!P->WaitFor("\n", 5000)) return;
        std::string s = StripAnsi(P->Output());
        s = s.substr(0, s.find_first_of("\r\n"));
        Port = s.substr(s.find_last_of(':') + 1);
    }
    std::unique_ptr<PtyProcess> P;
    std::string Port;
};

// Runs a shell command line; answers its exit status, Out its output.
int Shell(const std::string& Command, std::string* Out) {
    Out->clear();
    std::FILE* p = popen((Command + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) Out->append(b, n);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string Q(const std::string& S) { return "'" + S + "'"; }

bool FileExists(const std::string& Path) { return access(Path.c_str(), F_OK) == 0; }

TEST(Traza, TheBenchsOwnTraceReadWithoutAModel) {
    ScratchDir dir("traza_e2e");
    std::string trace = dir.In("korva.log");
    SimTcp sim({});
    ASSERT_FALSE(sim.Port.empty());
    {
        // Detection through a converter asks the status and the version.
        PtyProcess b({Korva, "-e", "-c", "127.0.0.1", "-r", sim.Port, "-l", trace});
        ASSERT_TRUE(b.WaitFor(Prompt, 15000)) << StripAnsi(b.Output());
        b.Mark();
        b.Type({"1", "\r"}, 20);
        ASSERT_TRUE(b.WaitFor("Presione 'D'")) << StripAnsi(b.Since());
        b.Type({"x"}, 60);
        ASSERT_TRUE(b.WaitFor(Prompt));
        sim.P->Send("ocupado 1200\n");
        ASSERT_TRUE(sim.P->WaitFor("korva-sim: ocupado", 3000));
        b.Mark();
        b.Type({"1", "\r"}, 20);
        ASSERT_TRUE(b.WaitFor("Presione 'D'", 8000)) << StripAnsi(b.Since());
        b.Type({"x"}, 60);
        ASSERT_TRUE(b.WaitFor(Prompt));
        b.Type({"\x1b"}, 60);
        EXPECT_EQ(b.Wait(3000), 0);
    }
    // tests/fixtures/traza/grabar.sh keeps this trace as a fixture.
    if (const char* keep = std::getenv("KORVA_TRAZA_GRABAR")) WriteFile(std::string(keep) + "/banco.trace", ReadFile(trace));
    std::string out;
    int rc = Shell(Q(Traza) + " " + Q(trace), &out);
    // The second status request took the printer far longer than the first.
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("más de tres veces su tiempo habitual"), std::string::npos) << out;
    EXPECT_NE(out.find("Leer Versión del Controlador [7F]"), std::string::npos) << out;
    EXPECT_NE(out.find("Status Fiscal [2A]"), std::string::npos) << out;
    EXPECT_NE(out.find("Estado auxiliar [0002]"), std::string::npos) << out;
    EXPECT_NE(out.find("Impresor ocupado: "), std::string::npos) << out;
    // The bench's own lines, as they are.
    EXPECT_NE(out.find(": Buscando controlador fiscal..."), std::string::npos) << out;
    rc = Shell(Q(Traza) + " --solo-enlace < " + Q(trace), &out);
    EXPECT_EQ(rc, 1) << out;
    EXPECT_EQ(out.find("Buscando controlador fiscal"), std::string::npos) << out;
    EXPECT_NE(out.find("Status Fiscal [2A]"), std::string::npos) << out;
}

TEST(Traza, ThePrintServersTraceReadTheSame) {
    ScratchDir dir("traza_e2e");
    std::string trace = dir.In("server.log");
    PtyProcess srv({Server, "-p", "sim:kal", "-l", "127.0.0.1:0", "-n", "-t", trace});
    ASSERT_TRUE(srv.WaitFor("\n", 5000));
    std::string first = StripAnsi(srv.Output());
    first = first.substr(0, first.find_first_of("\r\n"));
    std::string port = first.substr(first.find_last_of(':') + 1);
    {
        PtyProcess b({Korva, "-k", "-c", "127.0.0.1", "-r", port, "-m", "kal"});
        ASSERT_TRUE(b.WaitFor(Prompt, 15000)) << StripAnsi(b.Output());
        b.Mark();
        b.Type({"1", "\r"}, 20);
        ASSERT_TRUE(b.WaitFor("Presione 'D'")) << StripAnsi(b.Since());
        b.Type({"x"}, 60);
        ASSERT_TRUE(b.WaitFor(Prompt));
        b.Type({"\x1b"}, 60);
        EXPECT_EQ(b.Wait(3000), 0);
    }
    srv.Signal(SIGTERM);
    srv.Wait(3000);
    std::string out;
    EXPECT_EQ(Shell(Q(Traza) + " -m kal " + Q(trace), &out), 0) << out;
    EXPECT_NE(out.find("Status Fiscal [2A]"), std::string::npos) << out;
    EXPECT_NE(out.find("Estado fiscal [0200]"), std::string::npos) << out;
}

TEST(Traza, APointOfSalesDuplicateAfterACutLinkFlagged) {
    ScratchDir dir("traza_e2e");
    std::string trace = dir.In("pos.log");
    SimTcp sim({"--disconnect-after", "2"});
    ASSERT_FALSE(sim.Port.empty());
    const std::string item = "cmd:B|Yerba|1.0|450.00|21.00|M|0.0|0";
    std::string out;
    ASSERT_EQ(Shell(Q(Rec) + " 127.0.0.1 " + sim.Port + " " + Q(trace) + " cmd:* 'cmd:@|B|T' '" + item +
                      "' reopen '" + item + "'",
                  &out),
              0)
        << out;
    // No version answer in it: the model must be given.
    int rc = Shell(Q(Traza) + " " + Q(trace), &out);
    EXPECT_EQ(rc, 2);
    EXPECT_NE(out.find("indíquelo con -m MODELO"), std::string::npos) << out;
    rc = Shell(Q(Traza) + " -m kal " + Q(trace), &out);
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("Resultado -7: el otro extremo cerró el enlace"), std::string::npos) << out;
    EXPECT_NE(out.find("Posible operación fiscal doble"), std::string::npos) << out;
    EXPECT_NE(out.find("quedó sin cerrar al final de la traza"), std::string::npos) << out;
}

TEST(Traza, BadWordsGetClearMessages) {
    std::string out;
    EXPECT_EQ(Shell(Q(Traza) + " -m nada x", &out), 2);
    EXPECT_NE(out.find("modelo desconocido: nada"), std::string::npos) << out;
    EXPECT_EQ(Shell(Q(Traza) + " -m kal /no/existe.log", &out), 2);
    EXPECT_NE(out.find("no se puede abrir /no/existe.log"), std::string::npos) << out;
    EXPECT_EQ(Shell(Q(Traza) + " --nada", &out), 2);
    EXPECT_NE(out.find("opción desconocida: --nada"), std::string::npos) << out;
}

TEST(Traza, ThePageInABrowser) {
    if (access(Chromium.c_str(), X_OK) != 0) GTEST_SKIP() << "sin " << Chromium;
    ScratchDir dir("traza_e2e");
    std::string page = dir.In("soporte.html");
    std::string out;
    std::string fx = Src + "/tests/fixtures/traza/";
    ASSERT_EQ(Shell(Q(Traza) + " -m kal --html " + Q(page) + " " + Q(fx + "dia.trace") + " " +
                      Q(fx + "duplicado.trace"),
                  &out),
              1)
        << out;
    EXPECT_NE(out.find("página escrita en"), std::string::npos) << out;
    std::string html = ReadFile(page);
    ASSERT_FALSE(html.empty());
    // Nothing from elsewhere: no scripts, no links, no addresses.
    for (const char* t : {"<script", "<link", "src=", "http:", "https:", "@import", "url("})
        EXPECT_EQ(html.find(t), std::string::npos) << t;
    EXPECT_FALSE(FileExists(page + ".parte"));

    std::string profile = dir.In("perfil");
    std::string chrome = Q(Chromium) +
                         " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                         " --disable-background-networking --disable-component-update --disable-sync"
                         " --user-data-dir=" + Q(profile);
    ASSERT_EQ(Shell(chrome + " --dump-dom " + Q("file://" + page) + " 2>/dev/null", &out), 0);
    std::string dom = out;
    size_t problemas = dom.find("id=\"problemas\"");
    size_t conversacion = dom.find("id=\"conversacion\"");
    ASSERT_NE(problemas, std::string::npos) << dom.substr(0, 2000);
    ASSERT_NE(conversacion, std::string::npos);
    EXPECT_LT(problemas, conversacion);  // the problems on top
    size_t doble = dom.find("Posible operación fiscal doble");
    EXPECT_LT(doble, conversacion);
    EXPECT_NE(dom.find("<details id=\"b"), std::string::npos);
    EXPECT_NE(dom.find("class=\"falla\""), std::string::npos);
    EXPECT_NE(dom.find("Impresión de Item [42]"), std::string::npos);
    // A picture of it for whoever reads the test's output.
    std::string shot = Bin + "/traza-pagina.png";
    Shell(chrome + " --window-size=1000,1400 --screenshot=" + Q(shot) + " " + Q("file://" + page) +
            " 2>/dev/null",
        &out);
    EXPECT_TRUE(FileExists(shot)) << out;
}

}  // namespace
