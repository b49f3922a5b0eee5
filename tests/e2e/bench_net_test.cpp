// The bench in print-server mode: the real korva -k talking over loopback to
// the real korva-server, which drives a simulated printer (in process, or
// korva-sim on a pseudo-terminal when a fault must be brought on).
#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/socket.h"
#include "pty_harness.h"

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

}  // namespace
