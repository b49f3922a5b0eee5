// The real korva binary against korva-sim as an Ethernet-serial converter
// whose printer fails in the middle of a command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string PressKey = "Presione una tecla para continuar...";
const std::string Prompt = "Comando : ";
const std::string Menu = "Probador de Controladores Fiscales";

// Starts korva-sim on a free TCP port and answers that port.
std::string StartSim(std::unique_ptr<PtyProcess>& Sim, const std::vector<std::string>& Extra) {
    std::vector<std::string> Args = {Bin + "/korva-sim", "--tcp", "0"};
    Args.insert(Args.end(), Extra.begin(), Extra.end());
    Sim.reset(new PtyProcess(Args));
    if (!Sim->WaitFor("\n", 5000)) return "";
    std::string Line = StripAnsi(Sim->Output());
    Line = Line.substr(0, Line.find_first_of("\r\n"));
    return Line.substr(Line.find_last_of(':') + 1);
}

TEST(BenchQaLinks, APollLostOnTheConverterIsAnErrorAndTheLinkComesBack) {
    // Out of paper for good, and the converter hangs up after the first
    // answer: the STATPRN poll gets nothing.
    std::unique_ptr<PtyProcess> Sim;
    std::string Port =
        StartSim(Sim, {"-m", "moxv201", "--paper-out", "0", "--disconnect-after", "1"});
    ASSERT_FALSE(Port.empty());
    PtyProcess b({Bin + "/korva", "-p", "127.0.0.1", "-r", Port, "-m", "moxv201"});
    ASSERT_TRUE(b.WaitFor(Prompt)) << StripAnsi(b.Output());

    b.Mark();
    b.Type({"h", "\r"}, 20);
    ASSERT_TRUE(b.WaitFor("reintentar en forma manual...")) << StripAnsi(b.Since());
    b.Mark();
    b.Type({"x"}, 60);
    ASSERT_TRUE(b.WaitFor("Error de comunicación con el impresor !", 20000))
        << StripAnsi(b.Since());
    ASSERT_TRUE(b.WaitFor(PressKey));
    EXPECT_EQ(StripAnsi(b.Since()).find("Presione 'D'"), std::string::npos);

    // The failed link is opened again for the next command.
    b.Mark();
    b.Type({" "}, 60);
    ASSERT_TRUE(b.WaitFor(Menu) && b.WaitFor(Prompt));
    b.Mark();
    b.Type({"1", "\r"}, 20);
    ASSERT_TRUE(b.WaitFor("Respuesta: [", 20000)) << StripAnsi(b.Since());
    EXPECT_NE(StripAnsi(b.Since()).find("Conectando con 127.0.0.1:" + Port + " ..."),
              std::string::npos);
    // Still without paper: the poll question again, left with ESC.
    ASSERT_TRUE(b.WaitFor("reintentar en forma manual...")) << StripAnsi(b.Since());
    b.Mark();
    b.Type({"\x1b"}, 60);
    ASSERT_TRUE(b.WaitFor(Menu) && b.WaitFor(Prompt));
    b.Type({"\x1b"}, 60);
    EXPECT_EQ(b.Wait(5000), 0);
}

}  // namespace
