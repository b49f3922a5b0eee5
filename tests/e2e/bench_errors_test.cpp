// What korva and korva-server say when something fails, as a technician
// reads it: the failure, the system's reason in Spanish, and what to check.
// The same cases for the Windows programs are in tests/e2e-win.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pty_harness.h"
#include "scratch.h"
#include "sim_printer.h"
#include "test_files.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";
const std::string Server = std::string(KORVA_BIN_DIR) + "/korva-server";
const std::string Dialout = "grupo dialout";

// Runs that end at start-up: every line a case names is shown, in order.
TEST(BenchErrors, StartUpFailuresSayWhyAndWhatToCheck) {
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::vector<std::string> Lines;
    } Cases[] = {
        {"port number that does not open", {Korva, "-p", "60", "-m", "kal"},
         {"Error abriendo COM60", "No existe el archivo o la carpeta", Dialout}},
        {"device that does not open", {Korva, "-p", "/dev/ttyKORVA9", "-m", "kal"},
         {"Error abriendo /dev/ttyKORVA9", "No existe el archivo o la carpeta", Dialout}},
        {"log in a missing folder", {Korva, "-p", "sim", "-m", "kal", "-l", "/no/existe/korva.log"},
         {"Error abriendo /no/existe/korva.log, errno 2 (No existe el archivo o la carpeta)"}},
        {"server's port", {Server, "-p", "60"},
         {"korva-server: no se pudo abrir el impresor en /dev/ttyS59: ", "(No existe el archivo o la carpeta)",
          Dialout}},
    };
    for (const auto& c : Cases) {
        PtyProcess p(c.Args);
        EXPECT_EQ(p.Wait(20000), 1) << c.Name;
        std::string Shown = StripAnsi(p.Output());
        size_t At = 0;
        for (const std::string& Line : c.Lines) {
            size_t Found = Shown.find(Line, At);
            EXPECT_NE(Found, std::string::npos) << c.Name << ": \"" << Line << "\" in " << Shown;
            if (Found != std::string::npos) At = Found + Line.size();
        }
    }
}

// A file option takes a path as long as the system does: 200 characters
// here, where the old fields stopped at 99.
TEST(BenchErrors, LongPathsForTheFileOptions) {
    ScratchDir Scratch("korva_errors");
    ASSERT_FALSE(Scratch.Path().empty());
    std::string Folder = Scratch.In(std::string(100, 'c'));
    ASSERT_TRUE(std::filesystem::create_directory(Folder));
    std::string Log = Folder + "/" + std::string(90, 'l') + ".log";
    std::string Commands = Folder + "/" + std::string(90, 's') + ".txt";
    PtyProcess p({Korva, "-p", "sim", "-l", Log, "-s", Commands});
    ASSERT_TRUE(p.WaitFor("Comando : ", 20000)) << StripAnsi(p.Output());
    p.Type({"\x1b"}, 60);
    EXPECT_EQ(p.Wait(20000), 0);
    EXPECT_TRUE(std::filesystem::exists(Log)) << Log.size();
    EXPECT_TRUE(std::filesystem::exists(Commands));
}

// A printer that does not answer: after "Error de comunicación con el
// impresor !", one line of what to check.
TEST(BenchErrors, ASilentPrinterGetsTheChecksToMake) {
    SilentLine Line;
    ASSERT_FALSE(Line.Path.empty());
    PtyProcess p({Korva, "-p", Line.Path, "-m", "kal"});
    ASSERT_TRUE(p.WaitFor("Comando : ", 20000)) << StripAnsi(p.Output());
    p.Type({"1", "\r"});
    ASSERT_TRUE(p.WaitFor("Presione una tecla para continuar...", 60000)) << StripAnsi(p.Output());
    std::string Shown = StripAnsi(p.Output());
    size_t Error = Shown.find("Error de comunicación con el impresor !");
    ASSERT_NE(Error, std::string::npos) << Shown;
    EXPECT_NE(Shown.find("Revise que el impresor esté encendido, el cable, el puerto y la velocidad "
                         "(sin -m, korva la busca).",
                         Error),
              std::string::npos)
        << Shown;
    p.Type({" ", "\x1b"}, 200);
    p.Wait(20000);
}

}  // namespace
