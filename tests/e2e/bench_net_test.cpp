// The bench in print-server mode: the real korva -k talking over loopback to
// the real korva-server, which drives a simulated printer (in process, or
// korva-sim on a pseudo-terminal when a fault must be brought on).
#include <cctype>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"
#include "pty_harness.h"
#include "raw_client.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Korva = Bin + "/korva";
const std::string Server = Bin + "/korva-server";
const std::string Sim = Bin + "/korva-sim";
const std::string Prompt = "Comando : ";
const std::string Menu = "Probador de Controladores Fiscales";
const std::string PressKey = "Presione una tecla para continuar...";
// The byte 0xA1 of a frame and the field separator, as the terminal shows them.
const std::string A1 = "\u00ed";
const std::string FS = "\u221f";

// A program whose first output line is where to reach it.
class Served {
public:
    explicit Served(const std::vector<std::string>& Args) : p(new PtyProcess(Args)) {
        if (!p->WaitFor("\n", 5000)) return;
        std::string s = StripAnsi(p->Output());
        First = s.substr(0, s.find_first_of("\r\n"));
    }
    PtyProcess& operator*() { return *p; }
    PtyProcess* operator->() { return p.get(); }
    const std::string& FirstLine() const { return First; }
    std::string Port() const { return First.substr(First.find_last_of(':') + 1); }

private:
    std::unique_ptr<PtyProcess> p;
    std::string First;
};

Served* StartServer(const std::vector<std::string>& Extra) {
    std::vector<std::string> Args = {Server};
    Args.insert(Args.end(), Extra.begin(), Extra.end());
    return new Served(Args);
}

class Bench {
public:
    explicit Bench(const std::string& Port)
        : p(new PtyProcess({Korva, "-k", "-c", "127.0.0.1", "-r", Port, "-m", "kal"})) {}
    PtyProcess* operator->() { return p.get(); }
    bool Line(const std::string& Text, const std::string& Until, int Ms = 5000) {
        p->Mark();
        p->Type({Text, "\r"}, 10);
        return p->WaitFor(Until, Ms);
    }
    bool Key(const std::string& Keys, const std::string& Until, int Ms = 5000) {
        p->Mark();
        p->Type({Keys}, 60);
        return p->WaitFor(Until, Ms);
    }
    bool ToMenu(const std::string& Keys) {
        p->Mark();
        p->Type({Keys}, 60);
        return p->WaitFor(Menu) && p->WaitFor(Prompt);
    }
    std::string Since() const { return StripAnsi(p->Since()); }
    std::string All() const { return StripAnsi(p->Output()); }
    bool Quit() {
        p->Type({"\x1b"}, 60);
        return p->Wait(3000) == 0;
    }

private:
    std::unique_ptr<PtyProcess> p;
};

TEST(PrintServer, StatusAnsweredAndExplained) {
    std::unique_ptr<Served> Srv(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:0", "-n"}));
    ASSERT_EQ((*Srv).FirstLine().rfind("127.0.0.1:", 0), 0u) << (*Srv)->Output();
    Bench b(Srv->Port());
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    EXPECT_NE(b.All().find("Conectando a 127.0.0.1:" + Srv->Port()), std::string::npos);
    EXPECT_NE(b.All().find("KORVA V6.08 - 127.0.0.1"), std::string::npos) << b.All();

    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    std::string Shown = b.Since();
    // The server's answer as it came: the status words first, no opcode.
    EXPECT_NE(Shown.find("Respuesta: [0000" + FS + "0200" + FS), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Fiscal Status: [0200]"), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Memoria Fiscal inicializada"), std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Printer Status: [0000]"), std::string::npos) << Shown;
    EXPECT_EQ(Shown.find("Nro. de Paquete"), std::string::npos) << "no packet numbers by server";
    // The fields under their names.
    ASSERT_TRUE(b.Key("D", "Presione")) << b.Since();
    EXPECT_NE(b.Since().find("Estado auxiliar del controlador fiscal = 0002"), std::string::npos)
        << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
    EXPECT_TRUE((*Srv)->WaitFor("desconectado", 3000)) << (*Srv)->Output();
    (*Srv)->Signal(SIGTERM);
    EXPECT_EQ((*Srv)->Wait(3000), 0);
}

TEST(PrintServer, BusyPrinterAndStatprnPolls) {
    Served Printer({Sim, "-m", "kal", "--pty"});
    ASSERT_EQ(Printer.FirstLine().rfind("/dev/", 0), 0u) << Printer->Output();
    std::unique_ptr<Served> Srv(
        StartServer({"-p", Printer.FirstLine(), "-l", "127.0.0.1:0", "-n"}));
    ASSERT_FALSE(Srv->FirstLine().empty()) << (*Srv)->Output();
    Bench b(Srv->Port());
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();

    // Busy: the keep-alive bytes come through as notices before the answer.
    Printer->Send("ocupado 1200\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: ocupado", 3000));
    ASSERT_TRUE(b.Line("1", "Presione 'D'", 8000)) << b.Since();
    std::string Busy = b.Since();
    size_t Notice = Busy.find("DC2 ");
    if (Notice == std::string::npos) Notice = Busy.find("DC4 ");
    EXPECT_NE(Notice, std::string::npos) << Busy;
    EXPECT_LT(Notice, Busy.find("Respuesta: [0000")) << Busy;
    ASSERT_TRUE(b.ToMenu(" "));

    // No paper: an X closing waits, marked for STATPRN; polled by hand once,
    // then automatically until the paper is back.
    Printer->Send("sinpapel\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: sinpapel", 3000));
    ASSERT_TRUE(b.Line("h", "~STATPRN~]")) << b.Since();
    ASSERT_TRUE(b->WaitFor("Printer Status")) << b.Since();
    b->Mark();
    b->Type({"x"}, 60);
    ASSERT_TRUE(b->WaitFor("Comando  : [" + A1 + "]")) << b.Since();
    ASSERT_TRUE(b->WaitFor("~STATPRN~]")) << b.Since();
    Printer->Send("conpapel\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: conpapel", 3000));
    b->Mark();
    b->Type({"a"}, 60);
    ASSERT_TRUE(b->WaitFor("Presione", 8000)) << b.Since();
    std::string Done = b.Since();
    size_t Last = Done.rfind("Respuesta: [");
    ASSERT_NE(Last, std::string::npos) << Done;
    EXPECT_EQ(Done.find("~STATPRN~", Last), std::string::npos) << Done;
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
}

TEST(PrintServer, ServerGoneThenBackAtTheNextCommand) {
    std::unique_ptr<Served> Srv(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:0"}));
    std::string Port = Srv->Port();
    Bench b(Port);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    (*Srv)->Signal(SIGTERM);
    ASSERT_EQ((*Srv)->Wait(3000), 0) << (*Srv)->Output();
    EXPECT_NE((*Srv)->Output().find("korva-server: fin"), std::string::npos);
    Srv.reset();
    // The failure is told, and stays on the screen until a key is pressed.
    ASSERT_TRUE(b.Line("1", "Error enviando el comando a 127.0.0.1:" + Port)) << b.Since();
    ASSERT_TRUE(b->WaitFor("Presione una tecla para continuar...")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    Srv.reset(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:" + Port}));
    ASSERT_EQ(Srv->Port(), Port) << (*Srv)->Output();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Conectando con 127.0.0.1:" + Port + " ..."), std::string::npos)
        << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [0000"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
}

TEST(PrintServer, CommandLineMistakes) {
    std::unique_ptr<Served> First(StartServer({"-p", "sim", "-l", "127.0.0.1:0"}));
    ASSERT_FALSE(First->FirstLine().empty());
    struct Case {
        std::vector<std::string> Args;
        int Status;
        const char* Shown;
    } Cases[] = {
        {{"--help"}, 0, "Uso: korva-server -p puerto"},
        {{}, 1, "korva-server: indique el impresor con -p"},
        {{"-p", "COM3"}, 1, "korva-server: puerto invalido: COM3"},
        {{"-p", "sim", "-x"}, 1, "korva-server: opcion desconocida: -x"},
        {{"-p", "sim", "-l", "127.0.0.1:70000"}, 1, "korva-server: valor invalido para -l"},
        {{"-p", "sim", "-r"}, 1, "korva-server: falta el valor de -r"},
        {{"-p", "sim:nadie"}, 1, "korva-server: no se pudo abrir el impresor en sim:nadie"},
        {{"-p", "sim", "-l", "127.0.0.1:" + First->Port()}, 1,
         "korva-server: no se puede atender en 127.0.0.1:"},
    };
    for (const Case& c : Cases) {
        std::vector<std::string> Args = {Server};
        Args.insert(Args.end(), c.Args.begin(), c.Args.end());
        PtyProcess p(Args);
        EXPECT_EQ(p.Wait(5000), c.Status) << c.Shown;
        EXPECT_NE(StripAnsi(p.Output()).find(c.Shown), std::string::npos) << p.Output();
    }
}

// "##" goes through the server like any command: the server logs each VAT
// packet request it relays.
TEST(PrintServer, VatReportThroughTheServer) {
    std::unique_ptr<Served> Srv(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:0", "-v"}));
    Bench b(Srv->Port());
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();
    ASSERT_TRUE(b.Line("##", PressKey)) << b.Since();
    EXPECT_EQ(b.Since().find("Error pidiendo ivas"), std::string::npos) << b.Since();
    EXPECT_TRUE((*Srv)->WaitFor("comando   [p]", 3000)) << (*Srv)->Output();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
}

// Printer and server trouble in the middle of a command: ESC gives up a
// busy printer's wait, a poll that fails is told until a key; either way the
// dead connection is closed and the next command opens a new one.
TEST(PrintServer, AbandonedOrFailedExchangesReconnectAtTheNextCommand) {
    Served Printer({Sim, "-m", "kal", "--pty"});
    ASSERT_EQ(Printer.FirstLine().rfind("/dev/", 0), 0u) << Printer->Output();
    std::unique_ptr<Served> Srv(
        StartServer({"-p", Printer.FirstLine(), "-l", "127.0.0.1:0", "-n"}));
    std::string Port = Srv->Port();
    Bench b(Port);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.All();

    Printer->Send("ocupado 4000\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: ocupado", 3000));
    ASSERT_TRUE(b.Line("1", "DC")) << b.Since();
    ASSERT_TRUE(b.Key("\x1b", "Espera abandonada: el impresor todavía puede completar el comando."))
        << b.Since();
    ASSERT_TRUE(b->WaitFor(PressKey)) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    ASSERT_TRUE(b.Line("1", "Presione 'D'", 15000)) << b.Since();
    EXPECT_NE(b.Since().find("Conectando con 127.0.0.1:" + Port + " ..."), std::string::npos)
        << b.Since();
    // Its own answer: a status request's, with the fiscal word of one.
    EXPECT_NE(b.Since().find("Respuesta: [0000" + FS + "0200" + FS), std::string::npos)
        << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));

    // Out of paper; the server goes away before the poll.
    Printer->Send("sinpapel\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: sinpapel", 3000));
    ASSERT_TRUE(b.Line("h", "~STATPRN~]")) << b.Since();
    ASSERT_TRUE(b->WaitFor("Printer Status")) << b.Since();
    (*Srv)->Signal(SIGTERM);
    ASSERT_EQ((*Srv)->Wait(5000), 0) << (*Srv)->Output();
    Srv.reset();
    ASSERT_TRUE(b.Key("x", "Error enviando el comando a 127.0.0.1 (port " + Port + ")"))
        << b.Since();
    ASSERT_TRUE(b->WaitFor(PressKey)) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    Printer->Send("conpapel\n");
    ASSERT_TRUE(Printer->WaitFor("korva-sim: conpapel", 3000));
    Srv.reset(StartServer({"-p", Printer.FirstLine(), "-l", "127.0.0.1:" + Port, "-n"}));
    ASSERT_EQ(Srv->Port(), Port) << (*Srv)->Output();
    ASSERT_TRUE(b.Line("1", "Respuesta: [", 15000)) << b.Since();
    EXPECT_NE(b.Since().find("Conectando con 127.0.0.1:" + Port + " ..."), std::string::npos)
        << b.Since();
    // The printer still keeps the X closing for its poll: leave it.
    ASSERT_TRUE(b->WaitFor("reintentar en forma manual...")) << b.Since();
    ASSERT_TRUE(b.ToMenu("\x1b"));
    EXPECT_TRUE(b.Quit());
}

// Clients that send garbage, flood or vanish do not stop the next one.
TEST(PrintServer, SurvivesBadClients) {
    std::unique_ptr<Served> Srv(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:0"}));
    int Port = std::stoi(Srv->Port());
    auto Send = [](int fd, const std::string& s) {
        return platform::SocketWrite(fd, reinterpret_cast<const unsigned char*>(s.data()),
                                     s.size());
    };
    // A flood far longer than any frame.
    int c = platform::SocketConnect("127.0.0.1", Port, 2000);
    ASSERT_GE(c, 0);
    Send(c, std::string(200000, 'x'));
    unsigned char Buffer[64];
    EXPECT_LE(platform::SocketRead(c, Buffer, sizeof Buffer, 3000), 0) << "dropped, no answer";
    platform::SocketClose(c);
    // Gone before reading its answer, and gone before asking anything.
    c = platform::SocketConnect("127.0.0.1", Port, 2000);
    ASSERT_GE(c, 0);
    Send(c, "*");
    platform::SocketClose(c);
    c = platform::SocketConnect("127.0.0.1", Port, 2000);
    ASSERT_GE(c, 0);
    platform::SocketClose(c);
    // NUL bytes and noise: an empty request drops the client.
    c = platform::SocketConnect("127.0.0.1", Port, 2000);
    ASSERT_GE(c, 0);
    Send(c, std::string("\0\0\x02\x03", 4));
    EXPECT_LE(platform::SocketRead(c, Buffer, sizeof Buffer, 3000), 0);
    platform::SocketClose(c);

    Bench b(Srv->Port());
    ASSERT_TRUE(b->WaitFor(Prompt, 8000)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [0000"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
    EXPECT_TRUE((*Srv)->Running()) << (*Srv)->Output();
}

// ---- several clients share one server ----------------------------------------

const std::string NetFS = "\x1c";

// A simulated printer on a pseudo-terminal (so that it can be kept busy)
// behind a korva-server that logs every request.
struct SharedPrinter {
    explicit SharedPrinter(const std::string& Model = "kal",
                           const std::vector<std::string>& Extra = {})
        : Printer({Sim, "-m", Model, "--pty"}) {
        std::vector<std::string> Args = {"-p", Printer.FirstLine(), "-l", "127.0.0.1:0", "-v"};
        Args.insert(Args.end(), Extra.begin(), Extra.end());
        Srv.reset(StartServer(Args));
    }
    // An order to the simulator, once it confirmed it.
    bool Order(const std::string& Text) {
        Printer->Send(Text + "\n");
        return Printer->WaitFor("korva-sim: " + Text.substr(0, Text.find(' ')), 3000);
    }
    std::string Log() { return StripAnsi((*Srv)->Output()); }
    bool LogShows(const std::string& Text, int Ms = 5000) { return (*Srv)->WaitFor(Text, Ms); }
    Served Printer;
    std::unique_ptr<Served> Srv;
};

TEST(PrintServerSharing, BenchesShareOneServer) {
    for (int Count : {2, 3}) {
        SharedPrinter P;
        ASSERT_FALSE(P.Srv->FirstLine().empty()) << P.Log();
        std::vector<std::unique_ptr<Bench>> Benches;
        for (int i = 0; i < Count; i++) {
            Benches.emplace_back(new Bench(P.Srv->Port()));
            ASSERT_TRUE((*Benches.back())->WaitFor(Prompt, 8000)) << Benches.back()->All();
        }
        // The printer is busy with the first bench's request while the
        // others ask: they wait in line and each gets its own answer.
        ASSERT_TRUE(P.Order("ocupado 1200"));
        for (auto& b : Benches) {
            (*b)->Mark();
            (*b)->Type({"1", "\r"}, 10);
        }
        for (auto& b : Benches) {
            ASSERT_TRUE((*b)->WaitFor("Presione 'D'", 10000)) << Count << b->Since();
            EXPECT_NE(b->Since().find("Respuesta: [0000" + FS + "0200" + FS), std::string::npos)
                << b->Since();
            EXPECT_EQ(b->Since().find("Error"), std::string::npos) << b->Since();
        }
        // The busy printer's notices went to the bench it worked for.
        int Notified = 0;
        for (auto& b : Benches) Notified += b->Since().find("DC") != std::string::npos;
        EXPECT_EQ(Notified, 1) << Count;
        for (auto& b : Benches) {
            ASSERT_TRUE(b->ToMenu(" "));
            EXPECT_TRUE(b->Quit());
        }
    }
}

// Each answer, and each notice of its exchange, goes to the client that
// asked; a client in line is told now and then that the printer is busy,
// so its wait never reaches the bench's answer time-out.
TEST(PrintServerSharing, AnswersGoToTheirOwnClient) {
    SharedPrinter P;
    RawClient A(P.Srv->Port()), B(P.Srv->Port());
    ASSERT_TRUE(A.Connected() && B.Connected());
    ASSERT_TRUE(P.LogShows("conectado"));
    ASSERT_TRUE(P.Order("ocupado 4000"));
    ASSERT_TRUE(A.Send("*"));
    ASSERT_TRUE(P.LogShows("comando   [*]"));
    ASSERT_TRUE(B.Send("\x7f"));
    std::string Status = A.Answer();
    std::string Version = B.Answer();
    EXPECT_EQ(Status.rfind("0000" + NetFS + "0200" + NetFS, 0), 0u) << Status;
    EXPECT_EQ(Status.find("KALF"), std::string::npos) << Status;
    EXPECT_NE(Version.find("KALF"), std::string::npos) << Version;
    EXPECT_GE(A.Notices.size(), 5u) << "the busy printer's notices";
    ASSERT_FALSE(B.Notices.empty()) << "the client in line was told";
    EXPECT_LE(B.Notices.size(), 2u) << "only its own notices";
    for (const std::string& n : B.Notices) EXPECT_EQ(n, "DC2");
    std::string Log = P.Log();
    EXPECT_LT(Log.find("comando   [*]"), Log.find("comando   [<7F>]")) << Log;
}

TEST(PrintServerSharing, RequestOfAClientThatLeftIsNeverExecuted) {
    SharedPrinter P;
    RawClient A(P.Srv->Port()), B(P.Srv->Port());
    ASSERT_TRUE(A.Connected() && B.Connected());
    ASSERT_TRUE(P.Order("ocupado 2000"));
    ASSERT_TRUE(A.Send("*"));
    ASSERT_TRUE(P.LogShows("comando   [*]"));
    ASSERT_TRUE(B.Send("9" + NetFS + "X"));
    B.Close();
    EXPECT_EQ(A.Answer().rfind("0000" + NetFS, 0), 0u);
    ASSERT_TRUE(P.LogShows("pedido descartado sin enviar [9<FS>X]")) << P.Log();
    // Not later either: not before A's next request, nor once A has left.
    ASSERT_TRUE(A.Send("*"));
    EXPECT_EQ(A.Answer().rfind("0000" + NetFS, 0), 0u);
    A.Close();
    RawClient C(P.Srv->Port());
    ASSERT_TRUE(C.Send("\x7f"));
    EXPECT_NE(C.Answer().find("KALF"), std::string::npos);
    ASSERT_TRUE(P.LogShows("comando   [<7F>]"));
    EXPECT_EQ(P.Log().find("comando   [9"), std::string::npos) << P.Log();
}

// Clients that send nothing, or a request a byte at a time, hold nobody up;
// bytes that come while a request waits in line join it.
TEST(PrintServerSharing, IdleAndSlowClientsHoldNobodyUp) {
    SharedPrinter P;
    RawClient Idle(P.Srv->Port()), A(P.Srv->Port()), Slow(P.Srv->Port());
    ASSERT_TRUE(Idle.Connected() && A.Connected() && Slow.Connected());
    ASSERT_TRUE(P.Order("ocupado 1500"));
    ASSERT_TRUE(A.Send("*"));
    ASSERT_TRUE(P.LogShows("comando   [*]"));
    for (const char* Byte : {"9", "\x1c", "X"}) {
        ASSERT_TRUE(Slow.Send(Byte));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(A.Answer().rfind("0000" + NetFS, 0), 0u);
    EXPECT_EQ(Slow.Answer().rfind("0000" + NetFS, 0), 0u);
    EXPECT_TRUE(P.LogShows("comando   [9<FS>X]")) << P.Log();

    // A bench comes and goes while both stay connected.
    Bench b(P.Srv->Port());
    ASSERT_TRUE(b->WaitFor(Prompt, 8000)) << b.All();
    ASSERT_TRUE(b.Line("1", "Presione 'D'")) << b.Since();
    EXPECT_NE(b.Since().find("Respuesta: [0000"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" "));
    EXPECT_TRUE(b.Quit());
}

TEST(PrintServerSharing, ClientsBeyondTheLimitAreRefused) {
    std::unique_ptr<Served> Srv(StartServer({"-p", "sim:kal", "-l", "127.0.0.1:0"}));
    std::vector<std::unique_ptr<RawClient>> Clients;
    for (int i = 0; i < 16; i++) {
        Clients.emplace_back(new RawClient(Srv->Port()));
        ASSERT_TRUE(Clients.back()->Send("*"));
        ASSERT_EQ(Clients.back()->Answer().rfind("0000" + NetFS, 0), 0u) << i;
    }
    RawClient Extra(Srv->Port());
    ASSERT_TRUE(Extra.Connected()) << "the system takes the connection";
    EXPECT_EQ(Extra.Message(3000), "") << "and the server closes it";
    EXPECT_TRUE((*Srv)->WaitFor("rechazado: ya se atienden 16 clientes", 3000))
        << (*Srv)->Output();
    // One leaves: a newcomer is served.
    Clients.front()->Close();
    ASSERT_TRUE((*Srv)->WaitFor("desconectado", 3000));
    RawClient Next(Srv->Port());
    ASSERT_TRUE(Next.Send("*"));
    EXPECT_EQ(Next.Answer().rfind("0000" + NetFS, 0), 0u);
}

// A speed change the printer made is followed by the server's side of the
// line; a request that only looks like one (another family's opcode) leaves
// the line where it was. Either way the server goes on serving.
TEST(PrintServerSharing, SpeedChangeThroughTheServer) {
    struct Case {
        const char* Model;
        std::vector<std::string> Extra;
        std::string Request;
        const char* Logged;
    } Cases[] = {
        {"kal", {}, "\xa0" + NetFS + "19200", "velocidad del impresor cambiada a 19200 baudios"},
        {"kovv100", {"-z"}, "\xa0" + NetFS + "19200",
         "el impresor no responde a 19200 baudios: sigue a 9600"},
        {"kovv100", {"-z"}, "\xa6" + NetFS + "4800",
         "velocidad del impresor cambiada a 4800 baudios"},
    };
    for (const Case& c : Cases) {
        SharedPrinter P(c.Model, c.Extra);
        RawClient A(P.Srv->Port());
        ASSERT_TRUE(A.Send(c.Request));
        EXPECT_EQ(A.Answer().rfind("0000" + NetFS, 0), 0u) << c.Model;
        ASSERT_TRUE(P.LogShows(c.Logged)) << P.Log();
        for (int i = 0; i < 2; i++) {
            ASSERT_TRUE(A.Send("*"));
            EXPECT_EQ(A.Answer().rfind("0000" + NetFS, 0), 0u) << c.Model << P.Log();
        }
    }
}

}  // namespace
