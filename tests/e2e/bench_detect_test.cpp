// The real korva started without a model against the real simulator on a
// pseudo-terminal: the speed search, the model found, the menu; the speed
// change as the simulator sees it; ESC during the search; -k without -m.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "korvalink.hpp"
#include "pty_harness.h"
#include "sim_printer.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";
const std::string Sim = std::string(KORVA_BIN_DIR) + "/korva-sim";

bool Built(const std::string& Path) {
    struct stat st;
    return stat(Path.c_str(), &st) == 0;
}

#define REQUIRE_BINARIES()                                                  \
    do {                                                                    \
        ASSERT_TRUE(Built(Korva)) << "build the target korva first";        \
        ASSERT_TRUE(Built(Sim)) << "build the target korva-sim first";      \
    } while (0)

// The dots of the speed search shown so far (one a speed tried).
int SearchDots(const std::string& Screen) {
    const std::string head = "Buscando controlador fiscal ";
    size_t p = Screen.find(head);
    if (p == std::string::npos) return 0;
    int n = 0;
    for (p += head.size(); p < Screen.size() && Screen[p] == '.'; p++) n++;
    return n;
}

// Asks the printer on Device for its status at Baud, as a second host on
// the line would, after korva has left it, waiting up to FirstByteMs for
// the answer to begin.
int StatusAt(const std::string& Device, long Baud, int FirstByteMs) {
    korvalink::Timeouts saved = korvalink::GetTimeouts();
    korvalink::SetTimeouts({FirstByteMs, 300, 1000});
    int old = SetCommandRetries(1);
    int h = OpenDeviceFiscal(Device.c_str(), 0);
    int rc = h;
    if (h >= 0) {
        rc = CambiarVelocidad(h, Baud);
        if (rc == 0) rc = MandaPaqueteFiscal(h, "*");
        CloseComFiscal(h);
    }
    SetCommandRetries(old);
    korvalink::SetTimeouts(saved);
    return rc;
}

// How soon the search ends is the in-process detection test's (a speed is
// not measured here, where another build may hold the processor): these
// bounds only keep a hung korva from holding the run.
struct SearchCase {
    std::vector<std::string> SimArgs;
    const char* Found;    // the detection line
    const char* Version;  // the model line
    const char* Header;   // the speed in the menu header
};

TEST(DetectE2E, FindsModelAndSpeedAndShowsTheMenu) {
    REQUIRE_BINARIES();
    const SearchCase Cases[] = {
        // The last speed tried, bytes paced as a real line would carry them.
        {{"-m", "kal", "--baud", "1200", "--pace"},
         "Controlador fiscal detectado a 1200 baudios",
         "Version : QDX/P-KALF",
         "  1200 Baudios"},
        {{"-m", "lem", "--baud", "57600"},
         "Controlador fiscal detectado a 57600 baudios",
         "Version : QDX/P-LEMF",
         " 57600 Baudios"},
    };
    for (const SearchCase& c : Cases) {
        SCOPED_TRACE(c.Found);
        SimulatedPrinter printer(c.SimArgs);
        ASSERT_FALSE(printer.Device().empty());
        PtyProcess korva({Korva, "-p", printer.Device()});
        ASSERT_TRUE(korva.Started());
        // Both rounds of the search, should the quick one miss a printer
        // slow to answer on a loaded machine.
        ASSERT_TRUE(korva.WaitFor(c.Found, 60000)) << StripAnsi(korva.Output());
        ASSERT_TRUE(korva.WaitFor(c.Version, 10000)) << StripAnsi(korva.Output());
        ASSERT_TRUE(korva.WaitFor("Comando : ", 10000)) << StripAnsi(korva.Output());
        std::string screen = StripAnsi(korva.Output());
        EXPECT_NE(screen.find("Buscando controlador fiscal ."), std::string::npos);
        EXPECT_NE(screen.find(c.Header), std::string::npos) << screen;
        korva.Send("\x1b");
        EXPECT_EQ(korva.Wait(5000), 0);
    }
}

TEST(DetectE2E, SpeedChangeReachesThePrinter) {
    REQUIRE_BINARIES();
    SimulatedPrinter printer({"-m", "kal"});
    ASSERT_FALSE(printer.Device().empty());
    {
        PtyProcess korva({Korva, "-m", "kal", "-p", printer.Device()});
        ASSERT_TRUE(korva.WaitFor("Comando : ", 5000)) << StripAnsi(korva.Output());
        korva.Mark();
        korva.Type({"/", "\r"});
        ASSERT_TRUE(korva.WaitFor("Nueva Velocidad : ", 3000)) << StripAnsi(korva.Since());
        korva.Type({"19200", "\r"});
        ASSERT_TRUE(korva.WaitFor("Presione una tecla para continuar...", 5000))
            << StripAnsi(korva.Since());
        std::string shown = StripAnsi(korva.Since());
        EXPECT_NE(shown.find("Inicializando controlador fiscal a 19200 baudios..."),
                  std::string::npos);
        EXPECT_NE(shown.find("Respuesta: ["), std::string::npos);
        EXPECT_NE(shown.find("Cambiando velocidad local..."), std::string::npos);
        korva.Send(" ");
        ASSERT_TRUE(korva.WaitFor("Comando : ", 3000));

        // The next command travels at the new speed and is answered.
        korva.Mark();
        korva.Type({"1", "\r"});
        ASSERT_TRUE(korva.WaitFor("Nro. de Paquete Recibido", 5000)) << StripAnsi(korva.Since());
        EXPECT_EQ(StripAnsi(korva.Since()).find("Error de comunicación"), std::string::npos);
        for (int i = 0; i < 3 && korva.Running(); i++) {
            korva.Send("\x1b");
            korva.Wait(1000);
        }
        EXPECT_FALSE(korva.Running());
    }
    // The simulator itself moved: it answers at 19200 (however long a loaded
    // machine makes it take) and no longer at 9600.
    EXPECT_EQ(StatusAt(printer.Device(), 19200, 10000), 0);
    EXPECT_NE(StatusAt(printer.Device(), 9600, 1000), 0);
}

TEST(DetectE2E, EscDuringTheSearchEndsWithStatusOne) {
    REQUIRE_BINARIES();
    SimulatedPrinter printer({"-m", "kal", "--baud", "1200"});
    ASSERT_FALSE(printer.Device().empty());
    PtyProcess korva({Korva, "-p", printer.Device()});
    ASSERT_TRUE(korva.WaitFor("Buscando controlador fiscal .", 10000));
    // ESC is read before the next speed is tried: one dot more, or two
    // when one was on its way here as the dots were counted.
    int Before = SearchDots(StripAnsi(korva.Output()));
    korva.Send("\x1b");
    EXPECT_EQ(korva.Wait(20000), 1) << StripAnsi(korva.Output());
    EXPECT_LE(SearchDots(StripAnsi(korva.Output())), Before + 2) << StripAnsi(korva.Output());
    EXPECT_EQ(StripAnsi(korva.Output()).find("detectado"), std::string::npos);
    EXPECT_TRUE(korva.TerminalIsCanonical()) << "the terminal is given back";
}

TEST(DetectE2E, PrintServerLinkNeedsAModel) {
    REQUIRE_BINARIES();
    // Something that accepts the connection, as a print server would.
    int ls = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(ls, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ASSERT_EQ(bind(ls, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(ls, 4), 0);
    socklen_t len = sizeof a;
    ASSERT_EQ(getsockname(ls, reinterpret_cast<sockaddr*>(&a), &len), 0);
    std::string port = std::to_string(ntohs(a.sin_port));

    PtyProcess korva({Korva, "-k", "-c", "127.0.0.1", "-r", port});
    EXPECT_EQ(korva.Wait(5000), 1);
    std::string screen = StripAnsi(korva.Output());
    close(ls);
    // Connecting is the print-server client's business, tested with it;
    // without a connection the question of the model never comes up.
    if (screen.find("No se pudo realizar la conexion") != std::string::npos)
        GTEST_SKIP() << "the print-server client did not connect: " << screen;
    EXPECT_NE(screen.find("Debe especificar el modelo del impresor."), std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Buscando"), std::string::npos);
}

}  // namespace
