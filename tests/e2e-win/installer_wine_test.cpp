// The Windows installer (build-win/korva-VERSION-setup-x64.exe, made by
// scripts/build-windows.sh) as a user's PC meets it, under wine in a prefix
// of its own made afresh: a silent install into Program Files with its
// Start-menu entries, the installed programs run, and a silent uninstall
// that leaves no file behind.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "korva_version.h"
#include "screen_harness.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string WinDir = KORVA_WIN_DIR;
const std::string Prefix = WinDir + "/wineprefix-install";
const std::string Installer = WinDir + "/korva-" KORVA_VERSION "-setup-x64.exe";
const std::string Home = Prefix + "/drive_c/Program Files/korva";
const std::string Menu = Prefix + "/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs";

// Runs a command line under the prefix; answers what it printed (standard
// error too) and sets its exit status.
std::string InPrefix(const std::string& Command, int* Status) {
    std::string Line = "WINEPREFIX='" + Prefix + "' WINEDEBUG=-all " + Command + " 2>&1 </dev/null";
    FILE* p = popen(Line.c_str(), "r");
    std::string Out;
    char Buffer[4096];
    size_t n;
    while (p != nullptr && (n = fread(Buffer, 1, sizeof Buffer, p)) > 0) Out.append(Buffer, n);
    int Raw = p != nullptr ? pclose(p) : -1;
    *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return Out;
}

// Every file or folder under drive_c whose name holds "korva".
std::string Leftovers() {
    std::string Found;
    std::error_code e;
    for (fs::recursive_directory_iterator it(Prefix + "/drive_c", e), end; !e && it != end;
         it.increment(e))
        if (it->path().filename().string().find("korva") != std::string::npos)
            Found += it->path().string() + "\n";
    return Found;
}

TEST(WineInstaller, SilentInstallRunsAndSilentUninstallLeavesNoFile) {
    if (!fs::exists(WinDir + "/korva.exe")) GTEST_SKIP() << "no Windows build in " << WinDir;
    for (const char* Tool : {"wine", "wineserver", "wineboot"})
        if (!OnPath(Tool)) GTEST_SKIP() << "not at hand: " << Tool;
    // The Windows build is there: its installer must be too.
    ASSERT_TRUE(fs::exists(Installer)) << Installer << " (cpack -G NSIS in build-win)";
    fs::remove_all(Prefix);
    int Status = 0;
    InPrefix("wineboot -i", &Status);

    InPrefix("wine '" + Installer + "' /S", &Status);
    ASSERT_EQ(Status, 0);
    for (const char* File : {"bin/korva.exe", "bin/korva-sim.exe", "bin/korva-server.exe", "bin/korva-traza.exe",
                             "manuales/korva.html", "manuales/korva-sim.html", "LEEME.txt",
                             "desarrollo/korvalink.dll", "desarrollo/include/korvalink.h",
                             "desarrollo/lib/libkorvalink.dll.a", "desarrollo/lib/korvalink.lib",
                             "desarrollo/lib/korvalink.def", "desarrollo/ejemplos/c/korva_status.c"})
        EXPECT_TRUE(fs::exists(Home + "/" + File)) << File;
    std::string Guide = ReadFile(Home + "/manuales/korva.html");
    EXPECT_NE(Guide.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(Guide.find("guía del técnico"), std::string::npos);
    std::string Readme = ReadFile(Home + "/LEEME.txt");
    EXPECT_NE(Readme.find("korva.exe -p sim\r\n"), std::string::npos) << Readme.substr(0, 300);
    EXPECT_EQ(Readme.find(std::string("\n")), Readme.find("\r\n") + 1) << "not CR LF";
    // The part for point-of-sale developers follows the start guide.
    EXPECT_NE(Readme.find("korvalink.dll"), std::string::npos);
    bool Entries = false;
    for (const auto& Folder : fs::directory_iterator(Menu))
        if (fs::exists(Folder.path() / "korva (impresor simulado).lnk")) {
            Entries = true;
            EXPECT_TRUE(fs::exists(Folder.path() / "korva (buscar el impresor).lnk"));
            EXPECT_TRUE(fs::exists(Folder.path() / "Manual de korva.lnk"));
        }
    EXPECT_TRUE(Entries) << "no Start-menu entries under " << Menu;

    std::string Version = InPrefix("wine 'C:\\Program Files\\korva\\bin\\korva-sim.exe' --version", &Status);
    EXPECT_EQ(Status, 0);
    EXPECT_NE(Version.find("korva-sim " KORVA_VERSION), std::string::npos) << Version;
    std::string Usage = InPrefix("wine 'C:\\Program Files\\korva\\bin\\korva.exe' -u", &Status);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Usage.find("-p port"), std::string::npos) << Usage;

    // The uninstaller copies itself away and returns at once: its work is
    // waited for.
    InPrefix("wine 'C:\\Program Files\\korva\\Desinstalar.exe' /S", &Status);
    EXPECT_EQ(Status, 0);
    for (int i = 0; i < 120 && !Leftovers().empty(); i++) usleep(500000);
    EXPECT_EQ(Leftovers(), "");
    InPrefix("wineserver -k", &Status);
}

}  // namespace
