// The Windows installers (korva-VERSION-setup-x64.exe in build-win, a
// 64-bit program; korva-VERSION-setup-x86.exe in build-win32, a 32-bit one,
// made by scripts/build-windows.sh) as a user's PC meets them, under wine
// in a prefix of their own made afresh: a silent install into Program Files
// with its Start-menu entries and desktop shortcut, the installed programs
// run, korva-server registered as a service from the command line's values,
// and a silent uninstall that removes the service and leaves no file and no
// registry key but the service's log. The script CPack made from the
// project's template speaks no English.
//
// The x86 cases (WineInstallerX86.*) need 32-bit wine; ctest runs them as
// e2e_win_installer_x86_wine_test, labelled wine32.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "korva_version.h"
#include "screen_harness.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct Installer {
    const char* Arch;
    std::string Dir;         // the build it comes from
    std::string Loader;      // the wine loader of its kind of program
    const char* ProgramDir;  // where it installs in a 64-bit prefix
};

// The 64-bit loader, whatever 32-bit wine is installed: the `wine` command
// would start the 32-bit one first.
std::string Wine64() {
    if (fs::exists("/usr/lib/wine/wine64")) return "/usr/lib/wine/wine64";
    return OnPath("wine64") ? "wine64" : "wine";
}

const Installer X64 = {"x64", KORVA_WIN_DIR, Wine64(), "Program Files"};
const Installer X86 = {"x86", KORVA_WIN_DIR "32", "wine", "Program Files (x86)"};

std::string Prefix(const Installer& I) { return I.Dir + "/wineprefix-install"; }
std::string Setup(const Installer& I) { return I.Dir + "/korva-" KORVA_VERSION "-setup-" + I.Arch + ".exe"; }

// Runs a command line under the installer's prefix and loader; answers what
// it printed (standard error too) and sets its exit status. Wine's menu
// builder stays off: it would copy the entries into this machine's menus.
std::string InPrefix(const Installer& I, const std::string& Command, int* Status) {
    std::string Line = "WINEPREFIX='" + Prefix(I) + "' WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d " +
                       (I.Loader == "wine" ? "" : "WINELOADER='" + I.Loader + "' ") + Command +
                       " 2>&1 </dev/null";
    FILE* p = popen(Line.c_str(), "r");
    std::string Out;
    char Buffer[4096];
    size_t n;
    while (p != nullptr && (n = fread(Buffer, 1, sizeof Buffer, p)) > 0) Out.append(Buffer, n);
    int Raw = p != nullptr ? pclose(p) : -1;
    *Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
    return Out;
}

std::string Wine(const Installer& I, const std::string& Arguments, int* Status) {
    return InPrefix(I, "'" + I.Loader + "' " + Arguments, Status);
}

// Every file or folder under drive_c whose name holds "korva".
std::string Leftovers(const Installer& I) {
    std::string Found;
    std::error_code e;
    for (fs::recursive_directory_iterator it(Prefix(I) + "/drive_c", e), end; !e && it != end; it.increment(e))
        if (it->path().filename().string().find("korva") != std::string::npos)
            Found += it->path().string() + "\n";
    return Found;
}

void InstallRunUninstall(const Installer& I) {
    if (!fs::exists(I.Dir + "/korva.exe")) GTEST_SKIP() << "no Windows build in " << I.Dir;
    for (const char* Tool : {"wine", "wineserver"})
        if (!OnPath(Tool)) GTEST_SKIP() << "not at hand: " << Tool;
    // The Windows build is there: its installer must be too.
    ASSERT_TRUE(fs::exists(Setup(I))) << Setup(I) << " (cpack -G NSIS in " << I.Dir << ")";
    const std::string Home = Prefix(I) + "/drive_c/" + I.ProgramDir + "/korva";
    const std::string Menu = Prefix(I) + "/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/korva";
    const std::string Desktop = Prefix(I) + "/drive_c/users/Public/Desktop";
    fs::remove_all(Prefix(I));
    int Status = 0;
    Wine(I, "wineboot -i", &Status);

    // A service that cannot be installed (here a value with quotes, which
    // could carry options of its own) is no silent success: the install
    // ends with status 2 and nothing is registered. (The next install
    // replaces this one.)
    Wine(I, "'" + Setup(I) + "' /S /SERVICIO=caja8 '/REDES=127.0.0.1\" -a \"0.0.0.0/0'", &Status);
    EXPECT_EQ(Status, 2);
    std::string Refused = Wine(I, "sc query caja8", &Status);
    EXPECT_NE(Status, 0) << Refused;
    Wine(I, "'" + Setup(I) + "' /S /SERVICIO=caja7 /PUERTO=COM1 /MODELO=kal /ESCUCHA=127.0.0.1:20573 /REDES=127.0.0.1",
         &Status);
    ASSERT_EQ(Status, 0);
    std::string Service = Wine(I, "sc query caja7", &Status);
    EXPECT_EQ(Status, 0) << Service;
    EXPECT_NE(Service.find("SERVICE_NAME: caja7"), std::string::npos) << Service;
    // Running when the uninstaller comes: it must stop before its program
    // is deleted. (The service inherits what sc's output goes to.)
    // Wine's service manager does not always start a service here, so the
    // service runs only when asked for (KORVA_WINE_SERVICE=1).
    const char* Asked = std::getenv("KORVA_WINE_SERVICE");
    const bool Started = Asked != nullptr && std::string(Asked) == "1";
    const std::string Logs = Prefix(I) + "/drive_c/ProgramData/korva";
    if (Started) {
        Wine(I, "sc start caja7 >/dev/null", &Status);
        for (int i = 0; i < 60 && !fs::exists(Logs + "/servidor-caja7.log"); i++) usleep(500000);
        EXPECT_TRUE(fs::exists(Logs + "/servidor-caja7.log"));
    }
    for (const char* File : {"bin/korva.exe", "bin/korva-sim.exe", "bin/korva-server.exe", "bin/korva-traza.exe",
                             "manuales/korva.html", "manuales/korva-server.html", "manuales/korva-traza.html",
                             "LEEME.txt", "LICENSE.txt", "desarrollo/manuales/korva-sim.html",
                             "desarrollo/manuales/link-protocol.html", "desarrollo/korvalink.dll",
                             "desarrollo/include/korvalink.h", "desarrollo/lib/libkorvalink.dll.a",
                             "desarrollo/lib/korvalink.lib", "desarrollo/lib/korvalink.def",
                             "desarrollo/ejemplos/c/korva_status.c"})
        EXPECT_TRUE(fs::exists(Home + "/" + File)) << File;
    // The technician's manuals are the technician's; the developers' pages
    // are under desarrollo.
    EXPECT_FALSE(fs::exists(Home + "/manuales/korva-sim.html"));
    EXPECT_FALSE(fs::exists(Home + "/manuales/link-protocol.html"));
    std::string Guide = ReadFile(Home + "/manuales/korva.html");
    EXPECT_NE(Guide.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(Guide.find("guía del técnico"), std::string::npos);
    std::string Readme = ReadFile(Home + "/LEEME.txt");
    EXPECT_NE(Readme.find("korva.exe -p sim\r\n"), std::string::npos) << Readme.substr(0, 300);
    EXPECT_EQ(Readme.find(std::string("\n")), Readme.find("\r\n") + 1) << "not CR LF";
    // The part for point-of-sale developers follows the start guide.
    EXPECT_NE(Readme.find("korvalink.dll"), std::string::npos);
    EXPECT_NE(ReadFile(Home + "/LICENSE.txt").find("MIT License\r\n"), std::string::npos);

    for (const char* Entry : {"korva (impresor simulado)", "korva (buscar el impresor)", "Manual de korva",
                              "Manual de korva-server", "Manual de korva-traza", "LEEME", "Desinstalar korva",
                              "desarrollo/Manual de korva-sim", "desarrollo/Protocolo de enlace"})
        EXPECT_TRUE(fs::exists(Menu + "/" + Entry + ".lnk")) << Entry;
    EXPECT_FALSE(fs::exists(Menu + "/Manual de korva-sim.lnk"));
    EXPECT_TRUE(fs::exists(Desktop + "/korva (impresor simulado).lnk"));

    std::string Bin = std::string("C:\\") + I.ProgramDir + "\\korva\\bin\\";
    std::string Version = Wine(I, "'" + Bin + "korva-sim.exe' --version", &Status);
    EXPECT_EQ(Status, 0);
    EXPECT_NE(Version.find("korva-sim " KORVA_VERSION), std::string::npos) << Version;
    std::string Usage = Wine(I, "'" + Bin + "korva.exe' -u", &Status);
    EXPECT_EQ(Status, 1);
    EXPECT_NE(Usage.find("-p port"), std::string::npos) << Usage;

    // The uninstaller copies itself away and returns at once: its work is
    // waited for, then the wine server, which writes the registry out.
    Wine(I, "'C:\\" + std::string(I.ProgramDir) + "\\korva\\Desinstalar.exe' /S", &Status);
    EXPECT_EQ(Status, 0);
    // Only the service's log stays, under ProgramData: the shop's record.
    // The service is set to start by itself, so wine may have started it
    // (and it logged) even when this test did not: then its folder stays.
    const std::string Left = Logs + "\n";
    auto Clean = [&] { const std::string Now = Leftovers(I); return Now == Left || (!Started && Now.empty()); };
    for (int i = 0; i < 120 && !Clean(); i++) usleep(500000);
    EXPECT_TRUE(Clean()) << Leftovers(I);
    Service = Wine(I, "sc query caja7", &Status);
    EXPECT_NE(Status, 0) << "the service is still there: " << Service;
    InPrefix(I, "wineserver -w", &Status);
    for (const char* Hive : {"/system.reg", "/user.reg"}) {
        std::string Registry = ReadFile(Prefix(I) + Hive);
        EXPECT_FALSE(Registry.empty()) << Hive;
        EXPECT_EQ(Registry.find("korva"), std::string::npos) << Hive << ": a key of korva stays";
    }
    InPrefix(I, "wineserver -k", &Status);
}

TEST(WineInstaller, X64SilentInstallRunsAndSilentUninstallLeavesNothing) { InstallRunUninstall(X64); }

TEST(WineInstallerX86, SilentInstallRunsAndSilentUninstallLeavesNothing) { InstallRunUninstall(X86); }

// What a user reads in the installer is written in its script (NSIS's own
// pages come from its Spanish language file): the quoted texts of the
// script CPack made, comments aside, carry none of the English words of
// CPack's own template and defaults. Paths and registry keys (with a
// slash or a backslash) and NSIS's section name "Uninstall" are not shown to anyone.
TEST(WineInstaller, ScriptOfTheInstallerSpeaksSpanish) {
    std::string Script;
    std::error_code e;
    for (fs::recursive_directory_iterator it(X64.Dir + "/_CPack_Packages", e), end; !e && it != end;
         it.increment(e))
        if (it->path().filename() == "project.nsi") Script = ReadFile(it->path().string());
    if (Script.empty()) GTEST_SKIP() << "no installer made in " << X64.Dir;
    EXPECT_NE(Script.find("!insertmacro MUI_LANGUAGE \"Spanish\""), std::string::npos);
    EXPECT_NE(Script.find("Target amd64-unicode"), std::string::npos);
    EXPECT_NE(Script.find("Acceso directo en el escritorio"), std::string::npos);
    EXPECT_NE(Script.find("korva ya está instalado"), std::string::npos);
    EXPECT_NE(Script.find("korva-server como servicio"), std::string::npos);
    static const char* const English[] = {
        "install", "uninstall", "desktop", "icon", "license", "licence", "create", "add", "remove",
        "warning", "error", "already", "choose", "folder", "shortcut", "next", "back", "cancel",
        "finish", "click", "please", "the", "to", "of", "and", "not", "do", "for", "with", "system",
        "user", "users", "all", "current", "components", "too long", "manual for", "protocol",
        "english", nullptr};
    const std::regex Quoted("\"([^\"]*)\"|'([^']*)'");
    size_t Start = 0;
    while (Start < Script.size()) {
        size_t End = Script.find('\n', Start);
        if (End == std::string::npos) End = Script.size();
        std::string Line = Script.substr(Start, End - Start);
        Start = End + 1;
        size_t First = Line.find_first_not_of(" \t\r\xEF\xBB\xBF");
        if (First == std::string::npos || Line[First] == ';' || Line[First] == '#') continue;
        for (std::sregex_iterator m(Line.begin(), Line.end(), Quoted), none; m != none; ++m) {
            std::string Text = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            if (Text.find_first_of("\\/") != std::string::npos || Text == "Uninstall") continue;
            for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* const* Word = English; *Word != nullptr; Word++)
                EXPECT_FALSE(std::regex_search(Text, std::regex(std::string("\\b") + *Word + "\\b")))
                    << "English \"" << *Word << "\" in: " << Line;
        }
    }
}

}  // namespace
