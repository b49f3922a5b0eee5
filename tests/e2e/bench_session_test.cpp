// The bench as a technician uses it: the real korva binary under a
// pseudo-terminal, talking to the simulated printer in-process, over a pty
// served by korva-sim, and over TCP to korva-sim as a converter.
#include <gtest/gtest.h>

#include "test_files.h"
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "pty_harness.h"
#include "scratch.h"

namespace {

// Runs the real korva binary under a pseudo-terminal, typing keys and waiting for text on its
// screen, to check menu paging, the prompts of a full ticket, repetition with "$",
// decommissioning, the command file and timing log, start-up failures, signals, and links to
// korva-sim over a pty and over TCP. Bench owns one korva process. Each of its helpers calls Mark
// first, so Since shows only what korva printed after that point, then types and waits for an
// expected string. ToMenu and LineToMenu also wait for the redrawn menu and its prompt. SimServer
// starts korva-sim and reads its first printed line to learn the device path or TCP port, which
// the test then hands to korva with -p or -r. Each test waits for the prompt before typing, and
// the sessions that end normally send ESC and expect exit code 0.
const std::string Bin = KORVA_BIN_DIR;
const std::string Korva = Bin + "/korva";
const std::string Sim = Bin + "/korva-sim";
const std::string Prompt = "Comando : ";
const std::string PressKey = "Presione una tecla para continuar...";
// The sequences a terminal sends for the Page Down and Page Up keys.
const std::string PageDown = "\x1b[6~";
const std::string PageUp = "\x1b[5~";
const std::string Menu = "Probador de Controladores Fiscales";
// Bytes 0xB1 and 0xA1 of a frame, as the terminal shows them (CP850).
const std::string B1 = "\u2592";
const std::string A1 = "\u00ed";


// Each Bench starts one korva on an 80x25 pseudo-terminal, in Cwd when one is given; the
// PtyProcess is held by p.
class Bench {
public:
    // Args is taken by value so the binary path can be put in front without touching the caller's
    // list.
    explicit Bench(std::vector<std::string> Args, const std::string& Cwd = "") {
        Args.insert(Args.begin(), Korva);
        p.reset(new PtyProcess(Args, 80, 25, {}, Cwd));
    }
    // These operators expose the PtyProcess, for tests that call Mark, Type, WaitFor, Signal or
    // Wait directly.
    PtyProcess& operator*() { return *p; }
    PtyProcess* operator->() { return p.get(); }

    // Types a line at the prompt (or a field) and waits for Until.
    bool Line(const std::string& Text, const std::string& Until, int Ms = 5000) {
        p->Mark();
        // With empty Text only Enter is typed, which accepts a field as it stands: the empty count
        // after "$" and the last item field in the ticket rely on this.
        if (!Text.empty()) p->Type({Text}, 10);
        p->Type({"\r"}, 10);
        return p->WaitFor(Until, Ms);
    }
    // Unlike Line, no Enter follows, for keys that act alone such as 'D', 's' or PgDn.
    bool Key(const std::string& Keys, const std::string& Until, int Ms = 5000) {
        p->Mark();
        p->Type({Keys}, 60);
        return p->WaitFor(Until, Ms);
    }
    // Keys that end a command: back at the redrawn menu and its prompt.
    bool ToMenu(const std::string& Keys, int Ms = 5000) {
        p->Mark();
        p->Type({Keys}, 60);
        // It returns true only after the menu title and then its prompt have both appeared since
        // the mark, so the redraw has finished before the next key.
        return p->WaitFor(Menu, Ms) && p->WaitFor(Prompt, Ms);
    }
    // Used for input that goes straight back to the menu without a key wait, such as an unknown
    // command or a count that is not a number.
    bool LineToMenu(const std::string& Text, int Ms = 5000) {
        p->Mark();
        p->Type({Text, "\r"}, 10);
        return p->WaitFor(Menu, Ms) && p->WaitFor(Prompt, Ms);
    }
    // Since strips ANSI sequences from the output after the last Mark, and All does the same for
    // the whole run.
    std::string Since() const { return StripAnsi(p->Since()); }
    std::string All() const { return StripAnsi(p->Output()); }

private:
    std::unique_ptr<PtyProcess> p;
};

TEST(BenchSession, StartsWithTheModelAndPagesTheMenu) {
    Bench b({"-p", "sim", "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    std::string Start = b.All();
    EXPECT_NE(Start.find("Página 1/3"), std::string::npos) << Start;
    EXPECT_NE(Start.find("9600 Baudios"), std::string::npos);

    ASSERT_TRUE(b.Key(PageDown, "Página 2/3")) << b.Since();
    ASSERT_TRUE(b.Key(PageDown, "Página 3/3")) << b.Since();
    // On the last page PgDn changes nothing: no redraw at all.
    b->Mark();
    b->Type({PageDown}, 60);
    // The short 400 ms wait is expected to fail: any redraw would print "Página" again.
    EXPECT_FALSE(b->WaitFor("Página", 400));
    ASSERT_TRUE(b.Key(PageUp, "Página 2/3")) << b.Since();
    // The page survives a command: an unknown key redraws page 2.
    ASSERT_TRUE(b.LineToMenu("zz")) << b.Since();
    EXPECT_NE(b.Since().find("Página 2/3"), std::string::npos);
    EXPECT_EQ(b.Since().find("Respuesta"), std::string::npos);

    b->Mark();
    b->Type({"\x1b"}, 60);
    // ESC at the prompt ends the run with code 0, and the terminal must be back in canonical mode.
    EXPECT_EQ(b->Wait(3000), 0);
    EXPECT_TRUE(b->TerminalIsCanonical());
}

TEST(BenchSession, AFullTicketAtThePrompts) {
    Bench b({"-p", "sim", "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt));

    // Open a ticket: the command header, then the two fields.
    ASSERT_TRUE(b.Line("2", "Tipo de documento a abrir")) << b.Since();
    EXPECT_NE(b.Since().find("Comando : Apertura de Documento Fiscal"), std::string::npos);
    EXPECT_NE(b.Since().find("CodOper : 40h (ASCII - '@')"), std::string::npos);
    ASSERT_TRUE(b.Line("B", "Estación de Impresión"));
    ASSERT_TRUE(b.Line("T", "Presione 'D'")) << b.Since();
    std::string Open = b.Since();
    // Each "\xe2\x88\x9f" is the UTF-8 form of U+221F, the glyph the terminal shows for the field
    // separator, so this frame is '@', FS, 'B', FS, 'T'.
    EXPECT_NE(Open.find("Comando  : [@\xe2\x88\x9f" "B\xe2\x88\x9f" "T]"), std::string::npos) << Open;
    EXPECT_NE(Open.find("Respuesta: [@\xe2\x88\x9f"), std::string::npos);
    EXPECT_NE(Open.find("Nro. de Paquete Enviado:"), std::string::npos);
    EXPECT_NE(Open.find("Fiscal Status: ["), std::string::npos);
    ASSERT_TRUE(b.Key("D", "Número de documento fiscal recién emitido")) << b.Since();
    ASSERT_TRUE(b.ToMenu("x"));

    // One item.
    ASSERT_TRUE(b.Line("4", "Descripción : "));
    // Each pair holds the text typed into a field and the prompt expected after it; the final
    // empty entry accepts the last field and waits for the press-key line that follows the answer.
    const char* Item[][2] = {{"Coca Cola", "Cantidad"},        {"1.0", "Monto"},
                             {"2.50", "Tasa de IVA"},          {"21.00", "Operación"},
                             {"M", "Coeficiente"},             {"0.0", "Identificador"},
                             {"0", "Base Imponible"},          {"", PressKey.c_str()}};
    // ASSERT inside the loop stops the test at the first field whose next prompt never appears,
    // and the streamed text names that field.
    for (const auto& f : Item) ASSERT_TRUE(b.Line(f[0], f[1])) << f[0] << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [B\xe2\x88\x9f"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    // Subtotal, payment, close.
    ASSERT_TRUE(b.Line("a", "Calificador de Impresión"));
    ASSERT_TRUE(b.Line("P", "Descripción : "));
    ASSERT_TRUE(b.Line("Subtotal", "Identificador de Display : "));
    ASSERT_TRUE(b.Line("0", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.Key("d", "Cantidad de items vendidos")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    ASSERT_TRUE(b.Line("b", "Descripción : "));
    ASSERT_TRUE(b.Line("Efectivo", "Monto"));
    ASSERT_TRUE(b.Line("10.00", "Calificador de Pago"));
    ASSERT_TRUE(b.Line("T", "Identificador de Display : "));
    ASSERT_TRUE(b.Line("0", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    ASSERT_TRUE(b.Line("c", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.Key("D", "Número del documento fiscal recién emitido")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
}

TEST(BenchSession, RepeatTheLastCommand) {
    Bench b({"-p", "sim", "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt));
    // Before any command "$" does nothing but redraw.
    ASSERT_TRUE(b.LineToMenu("$"));
    EXPECT_EQ(b.Since().find("Ultimo Comando"), std::string::npos);

    // "1" is the fiscal status command, whose frame is "*" as the "$" header below confirms.
    ASSERT_TRUE(b.Line("1", "Presione 'D'"));
    ASSERT_TRUE(b.ToMenu(" "));
    // An abandoned command does not change what "$" repeats.
    ASSERT_TRUE(b.Line("2", "Tipo de documento"));
    ASSERT_TRUE(b.ToMenu("\x1b"));

    ASSERT_TRUE(b.Line("$", "para ejecutar 1 vez : ")) << b.Since();
    EXPECT_NE(b.Since().find("Comando : Status Fiscal"), std::string::npos) << b.Since();
    EXPECT_NE(b.Since().find("Ultimo Comando : [*]"), std::string::npos);
    // A count of 3 runs the frame three times, and the loop below counts one "Respuesta: [" per
    // run.
    ASSERT_TRUE(b.Line("3", PressKey)) << b.Since();
    std::string Runs = b.Since();
    EXPECT_NE(Runs.find("Reproducción 3 de 3"), std::string::npos) << Runs;
    size_t Answers = 0;
    // Each search starts one byte past the last match, so every occurrence is counted exactly
    // once.
    for (size_t at = Runs.find("Respuesta: ["); at != std::string::npos;
         at = Runs.find("Respuesta: [", at + 1))
        Answers++;
    EXPECT_EQ(Answers, 3u);
    // Repetitions show frame and answer only, then one key wait.
    EXPECT_EQ(Runs.find("Nro. de Paquete"), std::string::npos);
    EXPECT_EQ(Runs.find("Presione 'D'"), std::string::npos);
    ASSERT_TRUE(b.ToMenu(" "));

    // Enter alone repeats once, with the full answer.
    ASSERT_TRUE(b.Line("$", "para ejecutar 1 vez : "));
    // An empty count means one run, shown in full with packet numbers, unlike the short form used
    // for several repetitions.
    ASSERT_TRUE(b.Line("", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Nro. de Paquete Recibido"), std::string::npos);
    ASSERT_TRUE(b.ToMenu(" "));
    // A count that is not a number sends nothing.
    ASSERT_TRUE(b.Line("$", "para ejecutar 1 vez : "));
    ASSERT_TRUE(b.LineToMenu("cero"));
    EXPECT_EQ(b.Since().find("Respuesta"), std::string::npos);
}

TEST(BenchSession, DecommissioningAsksFirst) {
    {
        Bench b({"-p", "sim", "-m", "kal"});
        ASSERT_TRUE(b->WaitFor(Prompt));
        ASSERT_TRUE(b.Line("!", "(s/n)... ")) << b.Since();
        EXPECT_NE(b.Since().find("P R E C A U C I O N"), std::string::npos);
        // Other keys leave the question waiting; N refuses.
        b->Type({"x"}, 60);
        ASSERT_TRUE(b.ToMenu("N"));
        EXPECT_EQ(b.Since().find("Comando  : ["), std::string::npos);

        ASSERT_TRUE(b.Line("!", "(s/n)... "));
        ASSERT_TRUE(b.Key("s", PressKey)) << b.Since();
        // B1 is byte 0xB1 as the terminal shows it, so the decommissioning frame holds that one
        // byte.
        EXPECT_NE(b.Since().find("Comando  : [" + B1 + "]"), std::string::npos) << b.Since();
        ASSERT_TRUE(b.ToMenu(" "));
        // "$" now offers that frame under its own name; ESC leaves it unsent.
        ASSERT_TRUE(b.Line("$", "para ejecutar 1 vez : "));
        EXPECT_NE(b.Since().find("Comando : Dar de baja Controlador Fiscal"), std::string::npos)
            << b.Since();
        EXPECT_NE(b.Since().find("CodOper : B1h"), std::string::npos);
        ASSERT_TRUE(b.ToMenu("\x1b"));
        EXPECT_EQ(b.Since().find("Respuesta"), std::string::npos);
    }
    {
        // lem asks for the serial number before sending.
        Bench b({"-p", "sim", "-m", "lem"});
        ASSERT_TRUE(b->WaitFor(Prompt));
        ASSERT_TRUE(b.Line("!", "(s/n)... "));
        ASSERT_TRUE(b.Key("S", "Número de serie del impresor : ")) << b.Since();
        ASSERT_TRUE(b.Line("AB12345678", PressKey)) << b.Since();
        // For lem the frame is byte 0xB1, a field separator and the serial number typed.
        EXPECT_NE(b.Since().find("Comando  : [" + B1 + "\xe2\x88\x9f" "AB12345678]"), std::string::npos)
            << b.Since();
    }
}

TEST(BenchSession, EscInAFieldAndAtThePrompt) {
    Bench b({"-p", "sim", "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt));
    ASSERT_TRUE(b.Line("4", "Descripción : "));
    ASSERT_TRUE(b.Line("Agua", "Cantidad"));
    // ESC inside a field abandons the command, so no frame appears after the mark.
    ASSERT_TRUE(b.ToMenu("\x1b")) << b.Since();
    EXPECT_EQ(b.Since().find("Comando  : ["), std::string::npos);
    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
    EXPECT_TRUE(b->TerminalIsCanonical());
}

TEST(BenchSession, CommandFileAndTimingLog) {
    ScratchDir Scratch("korva_bench");
    const std::string& Dir = Scratch.Path();
    ASSERT_FALSE(Dir.empty());
    std::string Cmds = Dir + "/comandos.txt";
    std::string Log = Dir + "/debug.log";
    // korva runs in Dir, so the timing log from -t, which is given no path, is written there as
    // cmdtime.log.
    Bench b({"-p", "sim", "-m", "kal", "-s", Cmds, "-t", "-l", Log}, Dir);
    ASSERT_TRUE(b->WaitFor(Prompt));
    // "g" sends the frame "9", FS, "Z", as the saved line below shows.
    ASSERT_TRUE(b.Line("g", "Tiempo   : ")) << b.Since();
    ASSERT_TRUE(b->WaitFor("Presione 'D'"));
    ASSERT_TRUE(b.ToMenu(" "));
    b->Type({"\x1b"}, 60);
    // The exit is awaited before the files are read, so korva has finished writing them.
    ASSERT_EQ(b->Wait(3000), 0);

    std::string Saved = ReadFile(Cmds);
    // dd/mm-hh:mm:ss: frame, the platform's one line end (as in every file
    // the bench writes)
    const std::string End = platform::LineEnd();
    // Sizes worked out: "dd/mm-hh:mm:ss" takes 14 bytes and ": " 2 more, making 16; the frame "9",
    // FS, "Z" takes 3; so a line end of "\n" gives 20 bytes in all.
    ASSERT_EQ(Saved.size(), 16u + 3u + End.size()) << Saved;
    EXPECT_EQ(Saved.substr(2, 1), "/");
    EXPECT_EQ(Saved.substr(14, 2), ": ");
    EXPECT_EQ(Saved.substr(16), "9\x1c" "Z" + End);
    std::string Times = ReadFile(Dir + "/cmdtime.log");
    EXPECT_NE(Times.find(" msec [9\x1c" "Z]" + End), std::string::npos) << Times;
    EXPECT_EQ(Times.find('\r'), std::string::npos) << Times;
    // The elapsed time is right-aligned in the first 8 columns, so " msec" starts at offset 8.
    EXPECT_EQ(Times.find(" msec"), 8u);  // the time fills 8 columns
    // -l hands the path to the link library, whose trace lands there.
    EXPECT_FALSE(ReadFile(Log).empty());
    EXPECT_EQ(ReadFile(Log).find('\r'), std::string::npos);
}

// Found at start-up, not in the middle of the session at the first command.
TEST(BenchSession, AnUnwritableCommandFileEndsTheRun) {
    // Only the exit code and the message are checked: the run must end with 1 before any prompt is
    // drawn.
    Bench b({"-p", "sim", "-m", "kal", "-s", "/nonexistent/dir/comandos.txt"});
    EXPECT_EQ(b->Wait(5000), 1);
    EXPECT_EQ(b.All().find(Prompt), std::string::npos) << b.All();
    EXPECT_NE(b.All().find("Error abriendo /nonexistent/dir/comandos.txt, errno "),
              std::string::npos);
    EXPECT_TRUE(b->TerminalIsCanonical());
}

// One start-up failure: a label for messages, the arguments after the binary, and text that must
// appear somewhere in the output.
struct Failure {
    const char* Name;
    std::vector<std::string> Args;
    const char* Message;
};

TEST(BenchStartup, FailuresEndWithTheirMessage) {
    // A bare number after -p is taken as a COM port ("99" is reported as COM99), and with -e the
    // converter address from -c is the one reported, even though -p names a serial port.
    const std::vector<Failure> Cases = {
        {"usage", {"-u"}, "Uso : "},
        {"no link", {"-m", "kal"}, "Opciones generales"},
        {"COM3", {"-p", "COM3"}, "Uso : "},
        {"missing argument", {"-p"}, "Uso : "},
        {"unknown model", {"-p", "sim", "-m", "xyz"}, "Modelo \"xyz\" NO reconocido"},
        {"unknown simulated model", {"-p", "sim:xyz", "-m", "kal"}, "Error abriendo sim:xyz"},
        {"bad COM port", {"-p", "99", "-m", "kal"}, "Error abriendo COM99"},
        {"bad device", {"-p", "/nonexistent/tty", "-m", "kal"}, "Error abriendo /nonexistent/tty"},
        {"converter refused", {"-p", "127.0.0.1", "-r", "1", "-m", "kal"},
         "No se pudo realizar la conexion con 127.0.0.1 (port 1)"},
        {"server without model", {"-k", "-c", "127.0.0.1", "-r", "1"}, "ERROR "},
        {"converter beats serial", {"-e", "-p", "3", "-c", "127.0.0.1", "-r", "1", "-m", "kal"},
         "No se pudo realizar la conexion con 127.0.0.1 (port 1)"},
        {"converter without host", {"-e", "-m", "kal"}, "Uso : "},
    };
    for (const Failure& c : Cases) {
        Bench b(c.Args);
        // The 20 s limit leaves room for the refused converter cases, which must try a TCP
        // connection before failing.
        EXPECT_EQ(b->Wait(20000), 1) << c.Name;
        EXPECT_NE(b.All().find(c.Message), std::string::npos) << c.Name << ": " << b.All();
        EXPECT_TRUE(b->TerminalIsCanonical()) << c.Name;
    }
}

TEST(BenchStartup, SignalsEndThroughTheExitPath) {
    const int Signals[] = {SIGINT, SIGTERM, SIGABRT};
    for (int s : Signals) {
        Bench b({"-p", "sim", "-m", "kal"});
        ASSERT_TRUE(b->WaitFor(Prompt));
        b->Signal(s);
        // Wait returns the signal's number here, so each signal must end korva through it and put
        // the terminal back.
        EXPECT_EQ(b->Wait(3000), s);
        EXPECT_TRUE(b->TerminalIsCanonical());
    }
    // Ctrl+C typed at the prompt.
    Bench b({"-p", "sim", "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt));
    // The raw Ctrl+C byte goes in through Send, not Type, and must end the run just as SIGINT
    // does.
    b->Send("\x03");
    EXPECT_EQ(b->Wait(3000), SIGINT);
}

// korva-sim running beside the test; the first output line tells where.
class SimServer {
public:
    // Extra follows the korva-sim path, for example the model and --pty or --tcp 0.
    explicit SimServer(const std::vector<std::string>& Extra) {
        std::vector<std::string> Args = {Sim};
        Args.insert(Args.end(), Extra.begin(), Extra.end());
        p.reset(new PtyProcess(Args));
    }
    // The first line the simulator printed.
    std::string FirstLine(int Ms = 5000) {
        // On a timeout the result is "", which the callers' checks on the device path or port then
        // reject.
        if (!p->WaitFor("\n", Ms)) return "";
        std::string s = StripAnsi(p->Output());
        // ANSI sequences are stripped and the text is cut at the first CR or LF, so only the first
        // line remains.
        return s.substr(0, s.find_first_of("\r\n"));
    }

private:
    std::unique_ptr<PtyProcess> p;
};

TEST(BenchLinks, OverAPtyDeviceToKorvaSim) {
    SimServer Server({"-m", "kal", "--pty"});
    std::string Device = Server.FirstLine();
    // rfind with position 0 is a prefix test: the first line must begin with "/dev/".
    ASSERT_EQ(Device.rfind("/dev/", 0), 0u) << Device;
    Bench b({"-p", Device, "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [*\xe2\x88\x9f"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
}

TEST(BenchLinks, OverTcpAsAConverterToKorvaSim) {
    SimServer Server({"-m", "kal", "--tcp", "0"});
    std::string Line = Server.FirstLine();
    size_t Colon = Line.find_last_of(": ");
    ASSERT_NE(Colon, std::string::npos) << Line;
    std::string Port = Line.substr(Colon + 1);
    ASSERT_FALSE(Port.empty()) << Line;
    Bench b({"-p", "127.0.0.1", "-r", Port, "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    EXPECT_NE(b.All().find("127.0.0.1"), std::string::npos);  // the menu header
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [*\xe2\x88\x9f"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
}

TEST(BenchLinks, AFailedConverterIsReconnectedAtTheNextCommand) {
    // With --disconnect-after 1 the first command is answered and the converter then hangs up, so
    // the second fails.
    SimServer Server({"-m", "kal", "--tcp", "0", "--disconnect-after", "1"});
    std::string Line = Server.FirstLine();
    // With no colon in the line, npos + 1 wraps to 0 and the whole line is taken as the port.
    std::string Port = Line.substr(Line.find_last_of(':') + 1);
    Bench b({"-p", "127.0.0.1", "-r", Port, "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    // The converter hung up after that answer.
    ASSERT_TRUE(b.Line("1", "Error de comunicación con el impresor !", 20000)) << b.Since();
    ASSERT_TRUE(b->WaitFor(PressKey));
    ASSERT_TRUE(b.ToMenu(" "));
    // The third command must open the link again, as the "Conectando" line shows.
    ASSERT_TRUE(b.Line("1", "Respuesta: [", 20000)) << b.Since();
    EXPECT_NE(b.Since().find("Conectando con 127.0.0.1:" + Port + " ..."), std::string::npos)
        << b.Since();
}

TEST(BenchLinks, AFailingRepetitionStopsTheRest) {
    // With --disconnect-after 2 the command and its first repetition are answered, so the second
    // of the five repetitions is the one that fails.
    SimServer Server({"-m", "kal", "--tcp", "0", "--disconnect-after", "2"});
    std::string Line = Server.FirstLine();
    std::string Port = Line.substr(Line.find_last_of(':') + 1);
    Bench b({"-p", "127.0.0.1", "-r", Port, "-m", "kal"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    ASSERT_TRUE(b.Line("$", "para ejecutar 1 vez : "));
    ASSERT_TRUE(b.Line("5", "Error de comunicación con el impresor !", 20000)) << b.Since();
    ASSERT_TRUE(b->WaitFor(PressKey));
    EXPECT_NE(b.Since().find("Reproducción 2 de 5"), std::string::npos);
    b->Mark();
    b->Type({" "}, 60);
    // After the error's key, only the single closing key wait may follow, with no third
    // repetition.
    ASSERT_TRUE(b->WaitFor(PressKey)) << b.Since();  // the one wait after the repetitions
    EXPECT_EQ(b.Since().find("Reproducción 3 de 5"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
}

TEST(BenchLinks, StatprnPollsWhilePaperIsOut) {
    // moxv201 runs the new protocol; the printer has no paper for 3 s, so
    // an X closing is answered -9 and polled until the paper is back.
    SimServer Server({"-m", "moxv201", "--pty", "--paper-out", "3000"});
    std::string Device = Server.FirstLine();
    ASSERT_EQ(Device.rfind("/dev/", 0), 0u) << Device;
    Bench b({"-p", Device, "-m", "moxv201"});
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("h", "Respuesta: [")) << b.Since();
    // Polled by hand once, then automatic until the paper is back.
    ASSERT_TRUE(b->WaitFor("Printer Status")) << b.Since();
    b->Mark();
    b->Type({"x"}, 60);
    // A1 is byte 0xA1 as the terminal shows it: this is the frame of the poll sent by hand after
    // 'x'.
    ASSERT_TRUE(b->WaitFor("Comando  : [" + A1 + "]")) << b.Since();
    ASSERT_TRUE(b->WaitFor("Printer Status")) << b.Since();
    b->Type({"a"}, 60);
    // 8 s is enough for the 3 s of missing paper plus the automatic polls that follow.
    ASSERT_TRUE(b->WaitFor("Presione 'D'", 8000)) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
}

// While commands are recorded the menu says so on the row under it, on
// every page, until S ends the recording; T and U say what they did and keep
// it on the screen until a key.
TEST(BenchSession, RecordingAndOneLineResultsStayOnTheScreen) {
    ScratchDir Scratch("korva_bench");
    const std::string& Dir = Scratch.Path();
    ASSERT_FALSE(Dir.empty());
    Bench b({"-p", "sim:moxv201", "-m", "moxv201"}, Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    // This moves the cursor to row 23, column 1; it is searched in the raw output from b->Since(),
    // because StripAnsi would remove it.
    const std::string Row23 = "\x1b[23;1H";
    const std::string Recording = "Grabando secuencia en seq.txt (S termina la grabación)";

    ASSERT_TRUE(b.Line("R", "Nombre del archivo a grabar : ")) << b.Since();
    ASSERT_TRUE(b.Line("seq.txt", Recording)) << b.Since();
    EXPECT_NE(b->Since().find(Row23 + Recording), std::string::npos) << b->Since();
    ASSERT_TRUE(b.Line("1", Recording)) << b.Since();
    EXPECT_NE(b.Since().find("Programming Sequence"), std::string::npos) << b.Since();
    // PgDn redraws another page, and the recording line must appear on it as well.
    ASSERT_TRUE(b.Key(PageDown, Recording)) << b.Since();
    ASSERT_TRUE(b.Line("S", "Secuencia programada.")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_EQ(b.Since().find("Grabando"), std::string::npos) << b.Since();
    // Only the status command was recorded, as its frame "*".
    EXPECT_EQ(ReadFile(Dir + "/seq.txt"), "*\n");

    // The start-up switched the new protocol on: U turns it off, then on.
    const struct {
        const char* Key;
        const char* Shown;
    } Results[] = {
        {"T", "ACK enviado."},
        {"U", "Nuevo protocolo desactivado"},
        {"U", "Nuevo protocolo activado"},
    };
    for (const auto& r : Results) {
        ASSERT_TRUE(b.Line(r.Key, r.Shown)) << r.Shown << b.Since();
        ASSERT_TRUE(b->WaitFor(PressKey)) << b.Since();
        b->Mark();
        // The mark is set again after the press-key line, so any menu redraw before a key would be
        // caught within 300 ms.
        EXPECT_FALSE(b->WaitFor(Menu, 300)) << "the menu waits for a key";
        ASSERT_TRUE(b.ToMenu(" "));
    }
    b->Type({"\x1b"}, 60);
    EXPECT_EQ(b->Wait(3000), 0);
}

}  // namespace
