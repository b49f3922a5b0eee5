// The printer's own faults and its paper as korva-sim's users meet them:
// each fault brought on by option and explained by the bench's detail view;
// by order while serving, seen through korvalink; a reset by order; the
// paper file that a `tail -f` follows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "korvalink.h"
#include "pty_harness.h"
#include "scratch.h"
#include "sim_printer.h"
#include "test_files.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Prompt = "Comando : ";
const std::string PressKey = "Presione una tecla para continuar...";

TEST(SimFaults, TheBenchExplainsEachFaultsBits) {
    const struct {
        const char* Fault;
        const char* Texts[3];  // what the bench shows for the bits it sets
    } Cases[] = {
        {"papel", {"Falta Papel Journal", "Falta Papel Receipt", nullptr}},
        {"tapa", {"Cobertura de Slip abierta", nullptr, nullptr}},
        {"mecanico", {"Error Mecánico de Impresor", nullptr, nullptr}},
        {"offline", {"Impresor Off-Line", nullptr, nullptr}},
        {"memoria-casi-llena", {"Memoria fiscal casi llena", nullptr, nullptr}},
        {"memoria-llena", {"Memoria fiscal llena", nullptr, nullptr}},
        {"reloj", {"Error en reloj", nullptr, nullptr}},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Fault);
        SimulatedPrinter printer({"-m", "kal", "--fault", c.Fault});
        ASSERT_FALSE(printer.Device().empty());
        PtyProcess korva({Bin + "/korva", "-m", "kal", "-p", printer.Device()});
        ASSERT_TRUE(korva.WaitFor(Prompt, 10000)) << StripAnsi(korva.Output());
        korva.Mark();
        korva.Type({"1", "\r"}, 10);  // status request
        ASSERT_TRUE(korva.WaitFor("Presione 'D'", 10000)) << StripAnsi(korva.Since());
        korva.Type({"D"}, 60);
        ASSERT_TRUE(korva.WaitFor(PressKey, 10000)) << StripAnsi(korva.Since());
        std::string shown = StripAnsi(korva.Since());
        for (const char* t : c.Texts) {
            if (t == nullptr) continue;
            EXPECT_NE(shown.find(t), std::string::npos) << t << "\n" << shown;
        }
        korva.Type({" "}, 60);
        ASSERT_TRUE(korva.WaitFor(Prompt, 10000));
        korva.Type({"\x1b"}, 60);
        EXPECT_EQ(0, korva.Wait(5000));
    }
}

// The fiscal status word of one command, '|' for FS; the printer's in *Printer.
int Send(int H, std::string Cmd, unsigned short* Printer = nullptr) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    if (MandaPaqueteFiscal(H, Cmd.c_str()) != 0) return -1;
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(H, &fiscal, &printer);
    if (Printer) *Printer = printer;
    return fiscal;
}

// The first field of the last answer after the two status words.
std::string FirstField(int H) {
    char buf[512];
    UltimaRespuesta(H, buf, sizeof buf);
    std::string t(buf);
    size_t p = t.find('\x1c', t.find('\x1c') + 1);
    return p == std::string::npos ? "" : t.substr(p + 1, t.find('\x1c', p + 1) - p - 1);
}

TEST(SimFaults, OrdersWhileServingAndThePaperFile) {
    ScratchDir dir("korva-sim-paper");
    std::string paper = dir.In("rollo.txt");
    PtyProcess sim({Bin + "/korva-sim", "-m", "kal", "--tcp", "0", "--paper", paper});
    ASSERT_TRUE(sim.WaitFor("\n", 5000));
    std::string out = sim.Output();
    int port = std::atoi(out.c_str() + out.find(':') + 1);
    ASSERT_GT(port, 0) << out;
    int h = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(h, 0);

    auto Ticket = [&]() {
        EXPECT_EQ(Send(h, "@|T|T") & 0x3000, 0x3000);
        std::string number = FirstField(h);
        Send(h, "B|Alfajor de maicena|3.0|450.00|21.00|M|0.0|1|T");
        Send(h, "D|Efectivo|1350.00|T|0");
        EXPECT_EQ(Send(h, "E") & 0x0078, 0);
        return number;
    };
    EXPECT_EQ(Ticket(), "00000001");
    std::string roll = ReadFile(paper);
    EXPECT_NE(roll.find("3 x 450.00"), std::string::npos) << roll;
    EXPECT_NE(roll.find("TOTAL                            1350.00"), std::string::npos) << roll;

    // A fault by order: its bit, and the printer prints nothing meanwhile.
    sim.Mark();
    sim.Send("falla mecanico\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: falla", 3000)) << sim.Since();
    unsigned short printer = 0;
    EXPECT_EQ(Send(h, "@|T|T", &printer) & 0x3000, 0);
    EXPECT_EQ(printer & 0x0004, 0x0004);
    sim.Send("repara todo\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: repara", 3000)) << sim.Since();
    EXPECT_EQ(Ticket(), "00000002");

    // A new day keeps the numbers; a new fiscal memory starts them again.
    sim.Send("reset\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: reset", 3000)) << sim.Since();
    EXPECT_EQ(Ticket(), "00000003");
    sim.Mark();
    sim.Send("reset memoria\n");
    ASSERT_TRUE(sim.WaitFor("korva-sim: reset", 3000)) << sim.Since();
    EXPECT_EQ(Ticket(), "00000001");
    sim.Mark();
    sim.Send("falla incendio\n");
    EXPECT_TRUE(sim.WaitFor("korva-sim: orden invalida: falla incendio", 3000)) << sim.Since();

    // Every document went to the paper file, in order, each as it ended.
    roll = ReadFile(paper);
    EXPECT_EQ(Count(roll, "TIQUE"), 4u) << roll;
    CloseComFiscal(h);
    sim.Send("fin\n");
    EXPECT_EQ(0, sim.Wait(5000));
}

TEST(SimFaults, BadFaultOrPaperFileEndsTheStart) {
    const struct {
        std::vector<std::string> Args;
        const char* Message;
    } Cases[] = {
        {{"--fault", "incendio"}, "korva-sim: falla desconocida: incendio"},
        {{"--paper", "/no/hay/tal/carpeta/rollo.txt"}, "korva-sim: no se pudo abrir"},
    };
    for (const auto& c : Cases) {
        std::vector<std::string> argv = {Bin + "/korva-sim", "-m", "kal", "--tcp", "0"};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        PtyProcess sim(argv);
        EXPECT_EQ(1, sim.Wait(5000));
        EXPECT_NE(sim.Output().find(c.Message), std::string::npos) << sim.Output();
    }
}

}  // namespace
