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

#include <nlohmann/json.hpp>

#include "browser.h"
#include "pty_harness.h"
#include "scratch.h"
#include "test_files.h"

namespace {

// KORVA_BIN_DIR and KORVA_SOURCE_DIR are macros. Every program path below is built from Bin, and
// every fixture path from Src.
const std::string Bin = KORVA_BIN_DIR;
const std::string Src = KORVA_SOURCE_DIR;
const std::string Korva = Bin + "/korva";
const std::string Sim = Bin + "/korva-sim";
const std::string Traza = Bin + "/korva-traza";
const std::string Rec = Bin + "/link_traza_rec";
const std::string Server = Bin + "/korva-server";
const std::string Chromium = "/usr/bin/chromium";
// The bench shows this text when it waits for a menu choice. The tests wait for it before typing
// and again after each operation, so that keys never arrive mid-screen.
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
        // With no colon, find_last_of gives npos, and npos + 1 wraps to 0, so Port becomes the
        // whole line rather than empty.
        Port = s.substr(s.find_last_of(':') + 1);
    }
    // Owns the simulator process for the whole test. Tests also write to it through Send to change
    // how it behaves mid-run.
    std::unique_ptr<PtyProcess> P;
    std::string Port;
};

// Runs a shell command line; answers its exit status, Out its output.
int Shell(const std::string& Command, std::string* Out) {
    // Out is cleared first, so a string reused across calls holds only this command's output. The
    // appended " 2>&1" puts stderr into it too, so messages written there can be searched.
    Out->clear();
    std::FILE* p = popen((Command + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) Out->append(b, n);
    // A failed popen, or an end by signal, is answered as -1. It then can't be mistaken for the 0,
    // 1 and 2 that the tests expect from korva-traza.
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Single quotes make each path reach the program as one shell word, even when it holds spaces.
std::string Q(const std::string& S) { return "'" + S + "'"; }

// F_OK checks only that the path exists. It is used to prove that no leftover file remains after a
// page is written.
bool FileExists(const std::string& Path) { return access(Path.c_str(), F_OK) == 0; }

// The bench traces to a file while detection runs twice. The second run happens after the
// simulator is made busy, so that status request is slower. korva-traza then reads the trace with
// no -m, so it must learn the model from the version answer recorded in it.
TEST(Traza, TheBenchsOwnTraceReadWithoutAModel) {
    ScratchDir dir("traza_e2e");
    std::string trace = dir.In("korva.log");
    SimTcp sim({});
    ASSERT_FALSE(sim.Port.empty());
    {
        // Detection through a converter asks the status and the version.
        PtyProcess b({Korva, "-e", "-c", "127.0.0.1", "-r", sim.Port, "-l", trace});
        ASSERT_TRUE(b.WaitFor(Prompt, 15000)) << StripAnsi(b.Output());
        // Mark and Since pair up, so a failure prints only the output that came after this point.
        b.Mark();
        b.Type({"1", "\r"}, 20);
        ASSERT_TRUE(b.WaitFor("Presione 'D'")) << StripAnsi(b.Since());
        b.Type({"x"}, 60);
        ASSERT_TRUE(b.WaitFor(Prompt));
        // Waiting for the simulator's echo ensures the busy state is in force before the second
        // detection starts.
        sim.P->Send("ocupado 1200\n");
        ASSERT_TRUE(sim.P->WaitFor("korva-sim: ocupado", 3000));
        b.Mark();
        b.Type({"1", "\r"}, 20);
        // This wait is longer than the first because this detection includes the busy delay.
        ASSERT_TRUE(b.WaitFor("Presione 'D'", 8000)) << StripAnsi(b.Since());
        b.Type({"x"}, 60);
        ASSERT_TRUE(b.WaitFor(Prompt));
        // Escape leaves the bench. The block's closing brace then ends b's scope before the trace
        // is read.
        b.Type({"\x1b"}, 60);
        EXPECT_EQ(b.Wait(3000), 0);
    }
    // tests/fixtures/traza/grabar.sh keeps this trace as a fixture.
    if (const char* keep = std::getenv("KORVA_TRAZA_GRABAR")) WriteFile(std::string(keep) + "/banco.trace", ReadFile(trace));
    std::string out;
    // No -m is given here: the model has to come from the trace itself.
    int rc = Shell(Q(Traza) + " " + Q(trace), &out);
    // The second status request took the printer far longer than the first:
    // a warning, no error (detection's probes are notes).
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("aviso: El impresor estuvo ocupado"), std::string::npos) << out;
    EXPECT_NE(out.find("más de tres veces su tiempo habitual"), std::string::npos) << out;
    EXPECT_NE(out.find("Leer Versión del Controlador [7F]"), std::string::npos) << out;
    EXPECT_NE(out.find("Status Fiscal [2A]"), std::string::npos) << out;
    EXPECT_NE(out.find("Estado auxiliar [0002]"), std::string::npos) << out;
    EXPECT_NE(out.find("Impresor ocupado: "), std::string::npos) << out;
    // The bench's own lines, as they are.
    EXPECT_NE(out.find(": Buscando controlador fiscal..."), std::string::npos) << out;
    // With --solo-enlace, the trace is read from standard input. The bench's own lines must vanish
    // while the link exchanges stay.
    rc = Shell(Q(Traza) + " --solo-enlace < " + Q(trace), &out);
    EXPECT_EQ(rc, 0) << out;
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
    // The trace is read only after the server has been told to stop and waited for.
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
    // The item is sent once before "reopen" and again after it. The second copy, sent after the
    // simulator cut the link, is what korva-traza must flag as a possible double sale.
    const std::string item = "cmd:B|Yerba|1.0|450.00|21.00|M|0.0|0";
    std::string out;
    ASSERT_EQ(Shell(Q(Rec) + " 127.0.0.1 " + sim.Port + " " + Q(trace) + " cmd:* 'cmd:@|B|T' '" + item +
                      "' reopen '" + item + "'",
                  &out),
              0)
        << out;
    // No version answer in it: the model must be given.
    int rc = Shell(Q(Traza) + " " + Q(trace), &out);
    // Exit status 2 means the input could not be read. Here that is because the trace holds no
    // version answer, so the model is unknown. Exit status 1, below, means it was read and errors
    // were found.
    EXPECT_EQ(rc, 2);
    EXPECT_NE(out.find("indíquelo con -m MODELO"), std::string::npos) << out;
    rc = Shell(Q(Traza) + " -m kal " + Q(trace), &out);
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("Resultado -7: el otro extremo cerró el enlace"), std::string::npos) << out;
    EXPECT_NE(out.find("Posible operación fiscal doble"), std::string::npos) << out;
    EXPECT_NE(out.find("quedó sin cerrar al final de la traza"), std::string::npos) << out;
}

// Each bad word (model, file, option) must give exit status 2 and a message naming it.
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
    // Skips rather than fails on machines without Chromium at this path.
    if (access(Chromium.c_str(), X_OK) != 0) GTEST_SKIP() << "sin " << Chromium;
    ScratchDir dir("traza_e2e");
    std::string page = dir.In("soporte.html");
    std::string out;
    std::string fx = Src + "/tests/fixtures/traza/";
    // Two traces go into one page. The exit status is 1 because duplicado.trace holds an error.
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
    // Neither temporary name may be left behind once the page is written.
    EXPECT_FALSE(FileExists(page + ".parte"));
    EXPECT_FALSE(FileExists(page + ".nueva"));
    // The same page on standard output.
    EXPECT_EQ(Shell(Q(Traza) + " -m kal --html - " + Q(fx + "dia.trace") + " " + Q(fx + "duplicado.trace") +
                        " 2>/dev/null",
                    &out),
              1);
    EXPECT_EQ(out, html);

    Browser b;
    ASSERT_TRUE(b.Started());
    ASSERT_TRUE(b.Open("file://" + page));
    // The problems on top, each linked to a block that exists.
    EXPECT_EQ(b.Eval("document.getElementById('problemas').compareDocumentPosition("
                     "document.getElementById('conversacion')) & Node.DOCUMENT_POSITION_FOLLOWING"),
              4);
    // Each problem link's href is used as a selector. The check passes only if there is at least
    // one link and every target exists.
    EXPECT_EQ(b.Eval("[...document.querySelectorAll('ul.problemas a')].length > 0 && "
                     "[...document.querySelectorAll('ul.problemas a')].every(a => "
                     "document.querySelector(a.getAttribute('href')) !== null)"),
              true);
    // A document left open links to its opening.
    EXPECT_EQ(b.Eval("[...document.querySelectorAll('ul.problemas a')].some(a => "
                     "a.textContent.includes('quedó sin cerrar') && "
                     "document.querySelector(a.getAttribute('href')).textContent.includes('Apertura'))"),
              true);
    // The double sale's exchange open, marked as an error, the finding in
    // its summary line; a clean exchange folded.
    EXPECT_EQ(b.Eval("[...document.querySelectorAll('details.error[open] > summary')].some(s => "
                     "s.textContent.includes('Posible operación fiscal doble'))"),
              true);
    // Takes the left border colour of the first details.error element only.
    EXPECT_EQ(b.Eval("getComputedStyle(document.querySelector('details.error')).borderLeftColor"),
              "rgb(204, 0, 0)");
    EXPECT_EQ(b.Eval("[...document.querySelectorAll('details:not([open]) > summary')].some(s => "
                     "s.textContent.includes('Impresión de Item [42]'))"),
              true);
    // A picture of it for whoever reads the test's output.
    EXPECT_TRUE(b.Screenshot(Bin + "/traza-pagina.png"));
}

// Two recorders write into the same trace, each against its own simulator. Both use handle 0, so
// korva-traza can only tell them apart by process.
TEST(Traza, TwoProgramsInOneTraceAreTwoConversations) {
    ScratchDir dir("traza_e2e");
    std::string trace = dir.In("dos.log");
    SimTcp a({}), b({});
    ASSERT_FALSE(a.Port.empty());
    ASSERT_FALSE(b.Port.empty());
    // Both open their first link (handle 0) and interleave their tickets.
    auto pos = [&](const std::string& Port) {
        return Q(Rec) + " 127.0.0.1 " + Port + " " + Q(trace) +
               " 'cmd:@|B|T' sleep:400 'cmd:B|Yerba|1.0|450.00|21.00|M|0.0|0' sleep:400 "
               "'cmd:D|Efectivo|500.00|T|0' 'cmd:E' > /dev/null";
    };
    std::string out;
    // The first recorder runs in a background subshell, and the second starts 0.2 s later. The
    // sleep:400 steps then interleave their tickets, and "wait" holds until the background one
    // ends, before the trace is read.
    ASSERT_EQ(Shell("(" + pos(a.Port) + ") & sleep 0.2; " + pos(b.Port) + "; wait", &out), 0) << out;
    int rc = Shell(Q(Traza) + " -m kal " + Q(trace), &out);
    EXPECT_NE(out.find("Procesos"), std::string::npos) << out;
    EXPECT_EQ(out.find("Se abre un documento con otro abierto"), std::string::npos) << out;
    EXPECT_EQ(out.find("quedó sin cerrar"), std::string::npos) << out;
    // The exit status is checked last, so a failure here still comes after the text checks have
    // shown the output.
    EXPECT_EQ(rc, 0) << out;
}

TEST(Traza, InputThatIsNoTraceAndInputNeverHarmed) {
    ScratchDir dir("traza_e2e");
    std::string out;
    WriteFile(dir.In("vacio.log"), "");
    WriteFile(dir.In("lista.txt"), "tcpmux 1/tcp\necho 7/tcp\n");
    // Each case gives the arguments, the expected exit status and a text that the output must
    // contain.
    struct {
        std::string Args;
        int Rc;
        const char* Dice;
    } casos[] = {
        {"-m kal " + Q(dir.In("lista.txt")), 2, "no es una traza del enlace (ninguna de sus 2 líneas es de korvalink)"},
        {"-m kal " + Q(dir.In("vacio.log")), 2, "no es una traza del enlace (está vacío)"},
        {Q(dir.In("lista.txt")), 2, "no es una traza del enlace"},
        // "read pos.log" mistyped as a page written over it.
        {"-m kal --html " + Q(dir.In("pos.log")) + " " + Q(dir.In("pos.log")), 2, "se escribiría encima de la traza"},
        {"-m kal --html " + Q(dir.In("./pos.log")) + " " + Q(dir.In("enlace.log")), 2, "se escribiría encima de la traza"},
    };
    std::string fx = Src + "/tests/fixtures/traza/";
    std::string trace = ReadFile(fx + "duplicado.trace");
    WriteFile(dir.In("pos.log"), trace);
    // pos.log holds the fixture, and enlace.log is a symlink to it. The last two cases thus name
    // the trace by another spelling and through a link, and both must still be refused as the page
    // target.
    ASSERT_EQ(symlink(dir.In("pos.log").c_str(), dir.In("enlace.log").c_str()), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Args);
        EXPECT_EQ(Shell(Q(Traza) + " " + c.Args, &out), c.Rc) << out;
        EXPECT_NE(out.find(c.Dice), std::string::npos) << out;
    }
    // After every refused case, the trace must still be byte for byte the fixture.
    EXPECT_EQ(ReadFile(dir.In("pos.log")), trace);
    // A rotated trace, gzipped, reads as the plain one; so does one piped.
    std::string plano, comprimido;
    // The plain run's exit status and output are the reference for the compressed runs.
    int rc = Shell(Q(Traza) + " -m kal " + Q(dir.In("pos.log")), &plano);
    // -k keeps pos.log and writes pos.log.gz beside it.
    ASSERT_EQ(Shell("gzip -k " + Q(dir.In("pos.log")), &out), 0) << out;
    EXPECT_EQ(Shell(Q(Traza) + " -m kal " + Q(dir.In("pos.log.gz")), &comprimido), rc);
    EXPECT_EQ(comprimido, plano);
    // Compressed input must also be recognised when it arrives through a pipe with no file name.
    EXPECT_EQ(Shell("cat " + Q(dir.In("pos.log.gz")) + " | " + Q(Traza) + " -m kal", &comprimido), rc);
    EXPECT_NE(comprimido.find("Posible operación fiscal doble"), std::string::npos) << comprimido;
    // The first 60 bytes of the gzip file form a cut stream. It must give exit status 2 with a
    // message that mentions gzip.
    WriteFile(dir.In("cortado.gz"), ReadFile(dir.In("pos.log.gz")).substr(0, 60));
    EXPECT_EQ(Shell(Q(Traza) + " -m kal " + Q(dir.In("cortado.gz")), &out), 2);
    EXPECT_NE(out.find("gzip"), std::string::npos) << out;
}

TEST(Traza, JsonForSupportTools) {
    std::string out;
    std::string fx = Src + "/tests/fixtures/traza/";
    // One JSON object per line. Stderr is dropped so that only those lines are parsed.
    ASSERT_EQ(Shell(Q(Traza) + " -m kal --json " + Q(fx + "duplicado.trace") + " 2>/dev/null", &out), 1);
    std::vector<nlohmann::json> objetos;
    size_t inicio = 0;
    // Splits at each '\n'; a last piece without a newline is not parsed. A line that isn't JSON
    // makes parse throw, which fails the test.
    for (size_t fin = out.find('\n'); fin != std::string::npos; inicio = fin + 1, fin = out.find('\n', inicio))
        objetos.push_back(nlohmann::json::parse(out.substr(inicio, fin - inicio)));
    ASSERT_GE(objetos.size(), 3u);
    // The exchanges, each with its line in the trace; then the problems, then the summary.
    const nlohmann::json& problemas = objetos[objetos.size() - 2];
    const nlohmann::json& resumen = objetos.back();
    EXPECT_EQ(problemas["tipo"], "problemas");
    EXPECT_EQ(resumen["tipo"], "resumen");
    EXPECT_GE(problemas["errores"].get<int>(), 1);
    bool doble = false;
    for (const auto& p : problemas["lista"]) {
        EXPECT_TRUE(p["severidad"] == "error" || p["severidad"] == "aviso" || p["severidad"] == "nota") << p;
        doble = doble || p["texto"].get<std::string>().find("Posible operación fiscal doble") != std::string::npos;
    }
    EXPECT_TRUE(doble) << problemas;
    int intercambios = 0;
    // i + 2 < size stops before the last two objects, so only exchanges are checked here.
    for (size_t i = 0; i + 2 < objetos.size(); i++) {
        const nlohmann::json& o = objetos[i];
        if (o["tipo"] != "intercambio") continue;
        intercambios++;
        EXPECT_GT(o["linea"].get<int>(), 0) << o;
        EXPECT_TRUE(o["titulo"].is_string());
        EXPECT_TRUE(o["detalle"].is_array());
        EXPECT_TRUE(o["hallazgos"].is_array());
    }
    // duplicado.trace holds exactly four exchanges.
    EXPECT_EQ(intercambios, 4);
    EXPECT_EQ(resumen["secciones"][0]["titulo"], "Lectura");
}

}  // namespace
