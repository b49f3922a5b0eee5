// korva.exe and korva-server.exe, the Windows programs of build-win, run
// under wine in a terminal (a tmux window) against the Linux simulator: over
// a real Win32 COM port that wine backs with the simulator's pseudo-terminal,
// over TCP as an Ethernet-serial converter, and through korva-server.exe,
// which serves the Linux bench too. Wine redraws the console instead of passing the program's
// bytes through, so these tests read the screen, not the byte stream.
//
// The awk step runs the awk stand-in built with the Windows programs
// (build-win/awk.exe, tests/e2e-win/awk_standin.cpp): it knows only the
// print statements of the script used here.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "browser.h"
#include "pty_harness.h"
#include "screen_harness.h"
#include "sim_printer.h"
#include "test_files.h"
#include "web_client.h"

namespace {

const std::string WinDir = KORVA_WIN_DIR;
const std::string Bin = KORVA_BIN_DIR;
// A prefix of these tests' own: its com links are theirs to change.
const std::string Prefix = WinDir + "/wineprefix-e2e";

const std::string Menu = "Probador de Controladores Fiscales";
const std::string PressKey = "Presione una tecla para continuar...";
const std::string Detail = "Presione 'D' para ver el detalle de las respuestas.";
// Wine's first start of a program is slow on a loaded machine.
const int Slow = 60000;

bool Exists(const std::string& Path) {
    struct stat st;
    return stat(Path.c_str(), &st) == 0;
}

class WineE2E : public ::testing::Test {
protected:
    // One wine server for every start of the suite: wine's start-up is the
    // slow part, and a server that stays up makes the later ones quick.
    static void SetUpTestSuite() {
        Missing.clear();
        for (const char* Program : {"korva.exe", "korva-server.exe", "korva-sim.exe", "awk.exe"})
            if (!Exists(WinDir + "/" + Program)) Missing = WinDir + "/" + Program;
        for (const char* Tool : {"wine", "wineserver", "wineboot", "tmux"})
            if (!OnPath(Tool)) Missing = Tool;
        if (!Missing.empty()) return;
        setenv("WINEPREFIX", Prefix.c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        if (!Exists(Prefix + "/dosdevices")) std::system("wineboot -i >/dev/null 2>&1");
        std::system("wineserver -p >/dev/null 2>&1");
    }
    static void TearDownTestSuite() {
        if (Missing.empty()) std::system("wineserver -k >/dev/null 2>&1");
    }
    void SetUp() override {
        if (!Missing.empty()) GTEST_SKIP() << "not at hand: " << Missing;
        char Template[] = "/tmp/korva_wine_XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }

    // COMn of the prefix becomes the Linux line at Device.
    static void LinkComPort(int N, const std::string& Device) {
        std::string Link = Prefix + "/dosdevices/com" + std::to_string(N);
        unlink(Link.c_str());
        ASSERT_EQ(symlink(Device.c_str(), Link.c_str()), 0) << Link;
    }

    std::unique_ptr<ScreenSession> Wine(const std::string& Program,
                                        const std::vector<std::string>& Args,
                                        const std::vector<std::string>& Env = {}) {
        std::vector<std::string> Argv = {"wine", WinDir + "/" + Program};
        Argv.insert(Argv.end(), Args.begin(), Args.end());
        std::vector<std::string> Vars = {"WINEPREFIX=" + Prefix, "WINEDEBUG=-all"};
        Vars.insert(Vars.end(), Env.begin(), Env.end());
        return std::unique_ptr<ScreenSession>(new ScreenSession(Argv, Vars, Dir));
    }

    // The status request and its detail view, back to the menu; answers the
    // detail screen.
    static std::string StatusWithDetail(const ScreenSession& s) {
        s.Line("1");
        if (!s.WaitFor(Detail)) return "no answer: " + s.Screen();
        s.Type("d");
        if (!s.WaitFor("Significado del estado auxiliar")) return "no detail: " + s.Screen();
        // Wine draws the view in pieces: the screen is read once its last
        // line, the key prompt, is there.
        if (!s.WaitFor(PressKey)) return "no end of the detail: " + s.Screen();
        std::string Shown = s.Screen();
        s.Key("Space");
        if (!s.WaitFor(Menu)) return "no menu: " + s.Screen();
        return Shown;
    }

    static void Leave(const ScreenSession& s) {
        s.Key("Escape");
        EXPECT_EQ(s.Wait(Slow), 0) << s.Screen();
    }

    static std::string Missing;
    std::string Dir;
};

std::string WineE2E::Missing;

// A ticket in a sequence file: the document opened, one item, a line made by
// the awk step, the payment and the close.
void WriteTicket(const std::string& Dir) {
    const std::string FS = "\x1c";
    WriteFile(Dir + "/ticket.seq",
              "@" + FS + "B" + FS + "T\r\n"
              "B" + FS + "Agua" + FS + "1.0" + FS + "1.00" + FS + "21.00" + FS + "M" + FS + "0.0" +
                  FS + "0" + FS + "T\r\n"
              "..awk items.awk\r\n"
              "D" + FS + "Efectivo" + FS + "100.00" + FS + "T" + FS + "0\r\n"
              "E\r\n");
    WriteFile(Dir + "/items.awk",
              "BEGIN {\n"
              "    print \"B\\034Pan\\0341.0\\0342.00\\03421.00\\034M\\0340.0\\0340\\034T\"\n"
              "}\n");
}

// The model detected through COM5, the status and its detail view, a ticket
// played from a sequence with an awk step, the ticket's number in the status
// afterwards, and ESC.
TEST_F(WineE2E, DetectionTicketAndSequenceThroughAComPort) {
    SimulatedPrinter Printer({"-m", "kal"});
    ASSERT_FALSE(Printer.Device().empty());
    LinkComPort(5, Printer.Device());
    WriteTicket(Dir);
    ASSERT_EQ(std::system(("cp '" + WinDir + "/awk.exe' '" + Dir + "/'").c_str()), 0);

    auto s = Wine("korva.exe", {"-p", "5"});
    ASSERT_TRUE(s->Started());
    ASSERT_TRUE(s->WaitFor(Menu, Slow)) << s->Screen();
    EXPECT_NE(s->Screen().find("9600 Baudios"), std::string::npos) << s->Screen();
    EXPECT_NE(s->Screen().find("Imp: QDX/P-KALF"), std::string::npos) << s->Screen();

    std::string Before = StatusWithDetail(*s);
    ASSERT_NE(Before.find("Significado del estado auxiliar"), std::string::npos) << Before;
    EXPECT_NE(Before.find("Número de último documento B/C = 00000000"), std::string::npos) << Before;

    s->Line("S");
    ASSERT_TRUE(s->WaitFor("Nombre del archivo a reproducir : ")) << s->Screen();
    s->Line("ticket.seq");
    ASSERT_TRUE(s->WaitFor("para ejecutar 1 vez : ")) << s->Screen();
    s->Line("");
    ASSERT_TRUE(s->WaitFor("Secuencia ejecutada.", Slow)) << s->Screen();
    ASSERT_TRUE(s->WaitFor(PressKey)) << s->Screen();
    EXPECT_EQ(s->Screen().find("No se puede ejecutar awk"), std::string::npos) << s->Screen();
    EXPECT_EQ(s->Screen().find("awk terminó"), std::string::npos) << s->Screen();
    s->Key("Space");
    ASSERT_TRUE(s->WaitFor(Menu)) << s->Screen();
    // The awk step wrote its lines where korva started.
    EXPECT_NE(ReadFile(Dir + "/korva.awk").find("Pan"), std::string::npos);

    std::string After = StatusWithDetail(*s);
    EXPECT_NE(After.find("Número de último documento B/C = 00000001"), std::string::npos) << After;
    Leave(*s);
}

// -p auto with a model: the COM ports named in KORVA_PUERTOS are tried in
// turn; the silent one is left, the printer's one is the link of the run.
TEST_F(WineE2E, PortScanWithAModelFindsThePrinterOnItsComPort) {
    SimulatedPrinter Printer({"-m", "kal"});
    ASSERT_FALSE(Printer.Device().empty());
    SilentLine Silent;
    ASSERT_FALSE(Silent.Path.empty());
    LinkComPort(7, Silent.Path);
    LinkComPort(5, Printer.Device());

    auto s = Wine("korva.exe", {"-p", "auto", "-m", "kal"}, {"KORVA_PUERTOS=COM7;COM5"});
    ASSERT_TRUE(s->Started());
    ASSERT_TRUE(s->WaitFor("Probando puerto COM7", Slow)) << s->Screen();
    ASSERT_TRUE(s->WaitFor(Menu, Slow)) << s->Screen();
    s->Line("1");
    ASSERT_TRUE(s->WaitFor(Detail)) << s->Screen();
    EXPECT_NE(s->Screen().find("Respuesta: [*"), std::string::npos) << s->Screen();
    s->Key("Space");
    ASSERT_TRUE(s->WaitFor(Menu)) << s->Screen();
    Leave(*s);
}

// The port as a Windows technician writes it: COM5, in either case.
TEST_F(WineE2E, PortNamedAsWindowsNamesIt) {
    SimulatedPrinter Printer({"-m", "kal"});
    ASSERT_FALSE(Printer.Device().empty());
    LinkComPort(5, Printer.Device());
    for (const char* Name : {"COM5", "com5"}) {
        auto s = Wine("korva.exe", {"-p", Name, "-m", "kal"});
        ASSERT_TRUE(s->WaitFor(Menu, Slow)) << Name << ": " << s->Screen();
        Leave(*s);
    }
}

// Text sent to a file or a pipe is in the console's code page, as the
// console shows it (`korva.exe -u | more`): wine's console is on 437 here,
// where "ó" is 0xA2, as in 850.
TEST_F(WineE2E, RedirectedTextIsInTheConsoleCodePage) {
    std::string Out = Dir + "/uso.txt";
    std::string Command = "cd '" + Dir + "' && WINEPREFIX='" + Prefix + "' WINEDEBUG=-all wine '" +
                          WinDir + "/korva.exe' -u > '" + Out + "' 2>&1 < /dev/null";
    std::system(Command.c_str());
    std::string Text = ReadFile(Out);
    EXPECT_NE(Text.find("Versi\xa2n"), std::string::npos) << Text.substr(0, 400);
    EXPECT_EQ(Text.find("Versi\xc3\xb3n"), std::string::npos) << Text.substr(0, 400);
}

// What a Windows program prints, standard error included, and its status.
std::string WineOutput(const std::string& Prefix, const std::string& Program,
                       const std::string& Args, int* Status) {
    std::string Command = "WINEPREFIX='" + Prefix + "' WINEDEBUG=-all wine '" + WinDir + "/" +
                          Program + "' " + Args + " 2>&1 < /dev/null";
    FILE* p = popen(Command.c_str(), "r");
    std::string Out;
    char Buffer[4096];
    size_t n;
    while (p != nullptr && (n = fread(Buffer, 1, sizeof Buffer, p)) > 0) Out.append(Buffer, n);
    int Raw = p != nullptr ? pclose(p) : -1;
    *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return Out;
}

// Windows has no pseudo-terminals: korva-sim.exe offers --tcp alone, and
// --pty is refused with the way to go.
TEST_F(WineE2E, SimulatorOffersTcpAloneOnWindows) {
    int Status = 0;
    std::string Help = WineOutput(Prefix, "korva-sim.exe", "--help", &Status);
    EXPECT_NE(Help.find("--tcp [DIR:]PUERTO"), std::string::npos) << Help;
    EXPECT_EQ(Help.find("--pty"), std::string::npos) << Help;
    std::string Refused = WineOutput(Prefix, "korva-sim.exe", "--pty", &Status);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Refused.find("no tiene pseudo-terminales; use --tcp"), std::string::npos) << Refused;
}

// Starts korva-sim as an Ethernet-serial converter; answers its TCP port.
std::string StartConverter(std::unique_ptr<PtyProcess>& Sim) {
    Sim.reset(new PtyProcess({Bin + "/korva-sim", "-m", "kal", "--tcp", "0"}));
    if (!Sim->WaitFor("\n", 5000)) return "";
    std::string Line = StripAnsi(Sim->Output());
    Line = Line.substr(0, Line.find_first_of("\r\n"));
    return Line.substr(Line.find_last_of(':') + 1);
}

// korva.exe with a model over TCP, as to an Ethernet-serial converter.
TEST_F(WineE2E, ModelNamedOverAConverterLink) {
    std::unique_ptr<PtyProcess> Sim;
    std::string Port = StartConverter(Sim);
    ASSERT_FALSE(Port.empty());
    auto s = Wine("korva.exe", {"-p", "127.0.0.1:" + Port, "-m", "kal"});
    ASSERT_TRUE(s->WaitFor(Menu, Slow)) << s->Screen();
    EXPECT_NE(s->Screen().find("127.0.0.1"), std::string::npos) << s->Screen();
    std::string Shown = StatusWithDetail(*s);
    EXPECT_NE(Shown.find("Estado del documento"), std::string::npos) << Shown;
    Leave(*s);
}

// korva-server.exe relays the commands of the Linux bench and of korva.exe
// to the simulator.
TEST_F(WineE2E, WindowsPrintServerServesBothBenches) {
    std::unique_ptr<PtyProcess> Sim;
    std::string SimPort = StartConverter(Sim);
    ASSERT_FALSE(SimPort.empty());
    auto Server = Wine("korva-server.exe", {"-p", "127.0.0.1:" + SimPort, "-l", "127.0.0.1:0"});
    ASSERT_TRUE(Server->WaitFor("127.0.0.1:", Slow)) << Server->Screen();
    std::smatch m;
    std::string Screen = Server->Screen();
    ASSERT_TRUE(std::regex_search(Screen, m, std::regex(R"(127\.0\.0\.1:([0-9]+))"))) << Screen;
    std::string Port = m[1];

    PtyProcess Bench({Bin + "/korva", "-k", "-c", "127.0.0.1", "-r", Port, "-m", "kal"});
    ASSERT_TRUE(Bench.WaitFor("Comando : ", 20000)) << StripAnsi(Bench.Output());
    Bench.Mark();
    Bench.Type({"1", "\r"}, 20);
    ASSERT_TRUE(Bench.WaitFor(Detail, 20000)) << StripAnsi(Bench.Since());
    EXPECT_NE(StripAnsi(Bench.Since()).find("Memoria Fiscal inicializada"), std::string::npos)
        << StripAnsi(Bench.Since());
    Bench.Type({" "}, 60);
    ASSERT_TRUE(Bench.WaitFor("Comando : ", 20000));
    Bench.Type({"\x1b"}, 60);
    EXPECT_EQ(Bench.Wait(10000), 0);

    auto s = Wine("korva.exe", {"-k", "-c", "127.0.0.1", "-r", Port, "-m", "kal"});
    ASSERT_TRUE(s->WaitFor(Menu, Slow)) << s->Screen();
    std::string Shown = StatusWithDetail(*s);
    EXPECT_NE(Shown.find("Estado del documento"), std::string::npos) << Shown;
    Leave(*s);
}

// korva-sim.exe's page and API under wine: the page fetched and drawn in
// headless Chromium, the state, a fault brought on through the API.
TEST_F(WineE2E, WindowsSimulatorServesItsPageAndApi) {
    auto Sim = Wine("korva-sim.exe", {"--tcp", "0", "-m", "kal,lem", "--web", "0"});
    ASSERT_TRUE(Sim->WaitFor("http://127.0.0.1:", Slow)) << Sim->Screen();
    std::smatch m;
    std::string Screen = Sim->Screen();
    ASSERT_TRUE(std::regex_search(Screen, m, std::regex(R"(http://(127\.0\.0\.1:[0-9]+)/)"))) << Screen;
    std::string Web = m[1];

    WebReply Page = WebGet(Web, "/");
    EXPECT_EQ(Page.Status, 200);
    EXPECT_NE(Page.Body.find("<title>korva-sim</title>"), std::string::npos);
    WebReply List = WebGet(Web, "/api/printers");
    ASSERT_EQ(List.Status, 200) << List.Body;
    EXPECT_EQ(List.Json["impresores"].size(), 2u);
    WebReply On = WebPost(Web, "/api/printers/1/faults/papel", "{}");
    EXPECT_EQ(On.Status, 200) << On.Body;
    EXPECT_EQ(On.Json["status_impresor"], "0030");
    EXPECT_EQ(WebPost(Web, "/api/faults/incendio", "{}").Status, 404);

    if (access("/usr/bin/chromium", X_OK) == 0) {
        Browser b;
        ASSERT_TRUE(b.Started());
        ASSERT_TRUE(b.Open("http://" + Web + "/#1"));
        EXPECT_TRUE(b.WaitUntil("document.querySelector('#printer-word').textContent === '0030' &&"
                                " document.querySelector('#printer-bits li')"));
    }
}

// korva without its UTF-8 manifest, as Windows 7, 8.1 and 10 before 1903
// run every program: names with accents, typed at the recording prompt and
// given on the command line (one outside the ANSI code page too), are the
// files' names on the disk.
TEST_F(WineE2E, AccentedFileNamesWithoutTheManifest) {
    if (!Exists(WinDir + "/korva-sin-manifiesto.exe")) GTEST_SKIP() << "no korva-sin-manifiesto.exe";
    auto s = Wine("korva-sin-manifiesto.exe", {"-p", "sim", "-m", "kal", "-s", "órdenes Łódź.txt"});
    ASSERT_TRUE(s->Started());
    ASSERT_TRUE(s->WaitFor(Menu, Slow)) << s->Screen();
    s->Line("R");
    ASSERT_TRUE(s->WaitFor("Nombre del archivo a grabar : ")) << s->Screen();
    s->Line("tique José.seq");
    ASSERT_TRUE(s->WaitFor("Grabando secuencia en tique José.seq")) << s->Screen();
    // Recorded, not sent, and in the file at once (CR LF, as every text
    // file of the Windows programs).
    s->Line("1");
    const std::string Recorded = Dir + "/tique José.seq";
    for (int i = 0; i < 300 && ReadFile(Recorded) != "*\r\n"; i++) usleep(100000);
    EXPECT_EQ(ReadFile(Recorded), "*\r\n");
    s->Line("S");
    ASSERT_TRUE(s->WaitFor("Secuencia programada.")) << s->Screen();
    s->Key("Space");
    ASSERT_TRUE(s->WaitFor(Menu)) << s->Screen();
    Leave(*s);
    EXPECT_TRUE(Exists(Dir + "/órdenes Łódź.txt"));
}

// A program's output to a pipe, standard error too, as a script or
// `korva.exe -u | more` gets it.
std::string Piped(const std::string& Dir, const std::string& Program, const std::vector<std::string>& Args,
                  int* Status) {
    std::string Line = "cd '" + Dir + "' && WINEPREFIX='" + Prefix + "' WINEDEBUG=-all wine '" + WinDir + "/" +
                       Program + "'";
    for (const std::string& a : Args) Line += " '" + a + "'";
    Line += " 2>&1 </dev/null";
    FILE* p = popen(Line.c_str(), "r");
    std::string Out;
    char Buffer[4096];
    size_t n;
    while (p != nullptr && (n = fread(Buffer, 1, sizeof Buffer, p)) > 0) Out.append(Buffer, n);
    int Raw = p != nullptr ? pclose(p) : -1;
    *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return Out;
}

// Every line of Text ends in CR LF.
bool CrLfOnly(const std::string& Text) {
    for (size_t i = 0; i < Text.size(); i++)
        if (Text[i] == '\n' && (i == 0 || Text[i - 1] != '\r')) return false;
    return Text.find("\r\n") != std::string::npos;
}

// The four programs write CR LF to a pipe; the failures a technician meets
// say why and what to check, in Spanish; a path of 200 characters is taken.
TEST_F(WineE2E, ErrorsSayWhatToCheckAndPipesGetCrLf) {
    // The helps keep their accents, in the console's code page (ó and í
    // are the same bytes in 437 and 850).
    const struct {
        const char* Program;
        const char* Option;
        const char* Accented;
    } Helps[] = {
        {"korva.exe", "-u", "Versi\xa2n programa"},
        {"korva-sim.exe", "--help", "una por l\xa1nea"},
        {"korva-server.exe", "--help", "Servidor de impresi\xa2n de red"},
        {"korva-traza.exe", "--help", "una p\xa0gina HTML"},
    };
    for (const auto& h : Helps) {
        int Status = 0;
        std::string Out = Piped(Dir, h.Program, {h.Option}, &Status);
        EXPECT_TRUE(CrLfOnly(Out)) << h.Program << ": " << Out.substr(0, 200);
        EXPECT_NE(Out.find(h.Accented), std::string::npos) << h.Program << ": " << Out.substr(0, 300);
    }
    const struct {
        const char* Name;
        const char* Program;
        std::vector<std::string> Args;
        std::vector<std::string> Lines;
    } Cases[] = {
        {"port that does not open", "korva.exe", {"-p", "60", "-m", "kal"},
         {"Error abriendo COM60\r\n", "\r\nRevise en el Administrador de dispositivos, en \"Puertos (COM y LPT)\""}},
        {"log in a missing folder", "korva.exe", {"-p", "sim", "-m", "kal", "-l", "C:\\no\\existe\\korva.log"},
         {"Error abriendo C:\\no\\existe\\korva.log, errno 2 (No existe el archivo o la carpeta)\r\n"}},
        {"server's port", "korva-server.exe", {"-p", "60"},
         {"korva-server: no se pudo abrir el impresor en COM60: ", "Administrador de dispositivos"}},
    };
    for (const auto& c : Cases) {
        int Status = 0;
        std::string Out = Piped(Dir, c.Program, c.Args, &Status);
        EXPECT_EQ(Status, 1) << c.Name << ": " << Out;
        size_t At = 0;
        for (const std::string& Line : c.Lines) {
            size_t Found = Out.find(Line, At);
            EXPECT_NE(Found, std::string::npos) << c.Name << ": \"" << Line << "\" in " << Out;
            if (Found != std::string::npos) At = Found + Line.size();
        }
    }
    // The debug log's path as Windows writes it, 200 characters long.
    std::string Log = "Z:" + Dir + "/" + std::string(150, 'l') + ".log";
    for (char& ch : Log)
        if (ch == '/') ch = '\\';
    int Status = 0;
    std::string Out = Piped(Dir, "korva.exe", {"-p", "sim", "-l", Log}, &Status);
    EXPECT_EQ(Out.find("Valor inválido"), std::string::npos) << Out;
    EXPECT_TRUE(Exists(Dir + "/" + std::string(150, 'l') + ".log")) << Out;
}

}  // namespace
