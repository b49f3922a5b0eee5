// korva -p auto against several serial lines of which one has a printer: the
// real korva, the real simulator on a pseudo-terminal, and lines nobody
// answers on (pseudo-terminals whose far end this test holds and keeps
// silent). The candidate ports are named through KORVA_PUERTOS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pty_harness.h"
#include "sim_printer.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";

std::string PortList(const std::vector<std::string>& Ports) {
    std::string List;
    for (const std::string& p : Ports) List += (List.empty() ? "" : ":") + p;
    return List;
}

const char Missing[] = "/dev/korva-no-such-port";

// The printer is the third line: the two before it are tried and left, and
// the run goes on with the printer's port, detected or with -m.
TEST(AutoPortE2E, FindsThePrinterAmongSilentLinesAndShowsTheMenu) {
    SimulatedPrinter printer({"-m", "kal"});
    ASSERT_FALSE(printer.Device().empty());
    SilentLine first, second;
    ASSERT_FALSE(first.Path.empty());
    ASSERT_FALSE(second.Path.empty());
    const std::string Ports = PortList({first.Path, Missing, second.Path, printer.Device()});
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Found;
    } Cases[] = {
        {"detected", {Korva, "-p", "auto"}, "Controlador fiscal detectado a 9600 baudios"},
        {"named model", {Korva, "-p", "auto", "-m", "kal"}, "Buscando el impresor a 9600 baudios"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        PtyProcess korva(c.Args, 80, 25, {"KORVA_PUERTOS=" + Ports});
        // Two silent lines searched at eight speeds each take several
        // seconds; on a loaded machine the patient round may follow.
        ASSERT_TRUE(korva.WaitFor("Comando : ", 180000)) << StripAnsi(korva.Output());
        std::string Shown = StripAnsi(korva.Output());
        EXPECT_NE(Shown.find(c.Found), std::string::npos) << Shown;
        size_t a = Shown.find("Probando puerto " + first.Path + " .");
        size_t b = Shown.find("Probando puerto " + std::string(Missing) + " (no se puede abrir)");
        size_t s = Shown.find("Probando puerto " + second.Path + " .");
        size_t p = Shown.find("Probando puerto " + printer.Device() + " .");
        ASSERT_NE(p, std::string::npos) << Shown;
        EXPECT_TRUE(a < b && b < s && s < p) << Shown;
        EXPECT_EQ(Shown.find("NO fue encontrado"), std::string::npos) << Shown;

        // The printer's port is the link of the run: a command is answered.
        korva.Mark();
        korva.Type({"1", "\r"});
        ASSERT_TRUE(korva.WaitFor("Nro. de Paquete Recibido", 10000)) << StripAnsi(korva.Since());
        EXPECT_EQ(StripAnsi(korva.Since()).find("Error de comunicación"), std::string::npos);
        for (int i = 0; i < 3 && korva.Running(); i++) {
            korva.Send("\x1b");
            korva.Wait(2000);
        }
        EXPECT_FALSE(korva.Running());
    }
}

TEST(AutoPortE2E, NoPrinterOnAnyLineEndsWithTheNotFoundMessage) {
    SilentLine silent;
    ASSERT_FALSE(silent.Path.empty());
    const struct {
        const char* Name;
        std::string Ports;
    } Cases[] = {
        {"silent and missing", PortList({silent.Path, Missing})},
        {"no port at all", ""},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        PtyProcess korva({Korva, "-p", "auto", "-m", "kal"}, 80, 25, {"KORVA_PUERTOS=" + c.Ports});
        EXPECT_EQ(korva.Wait(30000), 1);
        std::string Shown = StripAnsi(korva.Output());
        EXPECT_NE(Shown.find("El controlador fiscal NO fue encontrado !"), std::string::npos)
            << Shown;
        EXPECT_EQ(Shown.find("Comando :"), std::string::npos) << Shown;
        EXPECT_TRUE(korva.TerminalIsCanonical());
    }
}

TEST(AutoPortE2E, EscStopsTheScanWithStatusOne) {
    SilentLine first, second;
    ASSERT_FALSE(first.Path.empty());
    PtyProcess korva({Korva, "-p", "auto"}, 80, 25,
                     {"KORVA_PUERTOS=" + PortList({first.Path, second.Path})});
    ASSERT_TRUE(korva.WaitFor("Probando puerto " + first.Path, 10000)) << StripAnsi(korva.Output());
    korva.Send("\x1b");
    EXPECT_EQ(korva.Wait(10000), 1) << StripAnsi(korva.Output());
    std::string Shown = StripAnsi(korva.Output());
    EXPECT_NE(Shown.find("Búsqueda de puertos interrumpida (ESC)."), std::string::npos) << Shown;
    EXPECT_EQ(Shown.find("Probando puerto " + second.Path), std::string::npos) << Shown;
    EXPECT_TRUE(korva.TerminalIsCanonical());
}

}  // namespace
