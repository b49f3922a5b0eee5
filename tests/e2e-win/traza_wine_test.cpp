// korva-traza.exe under wine: a recorded trace read as on Linux, text and
// page, through the Windows C runtime's files and text-mode output.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/cp850.h"
#include "scratch.h"
#include "test_files.h"

namespace {

const std::string WinDir = KORVA_WIN_DIR;
const std::string Src = KORVA_SOURCE_DIR;
const std::string Prefix = WinDir + "/wineprefix";

bool Exists(const std::string& Path) {
    struct stat st;
    return stat(Path.c_str(), &st) == 0;
}

int Shell(const std::string& Command, std::string* Out) {
    Out->clear();
    std::FILE* p = popen(Command.c_str(), "r");
    if (p == nullptr) return -1;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) Out->append(b, n);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string SinCR(const std::string& S) {
    std::string o;
    for (char c : S)
        if (c != '\r') o += c;
    return o;
}

// The console's code page: wine's is 437, which writes the report's accents
// as 850 does.
std::string EnConsola(const std::string& Utf8) {
    std::string o;
    EXPECT_TRUE(platform::Utf8ToCp850(Utf8, o));
    return o;
}

TEST(TrazaWine, ARecordedTraceReadAsOnLinux) {
    const std::string exe = WinDir + "/korva-traza.exe";
    if (!Exists(exe) || system("command -v wine >/dev/null 2>&1") != 0) GTEST_SKIP() << "sin " << exe << " o wine";
    setenv("WINEPREFIX", Prefix.c_str(), 1);
    setenv("WINEDEBUG", "-all", 1);
    const std::string fx = Src + "/tests/fixtures/traza/";
    std::string out;
    // The model from the trace's version answer, as on Linux.
    EXPECT_EQ(Shell("wine '" + exe + "' '" + fx + "dia.trace' 2>/dev/null", &out), 0);
    std::string esperado = ReadFile(fx + "dia.txt");
    const std::string dado = "indicado al leerla";
    esperado.replace(esperado.find(dado), dado.size(), "nombrado por la traza");
    // Text to a pipe is in the console's code page, as korva.exe writes it:
    // a technician's window shows "Número", not "N├║mero".
    EXPECT_EQ(SinCR(out), EnConsola(esperado));
    EXPECT_NE(out.find("N\xa3mero"), std::string::npos);
    ScratchDir dir("traza_wine");
    std::string page = dir.In("pagina.html");
    EXPECT_EQ(Shell("wine '" + exe + "' -m kal --html '" + page + "' '" + fx + "duplicado.trace' 2>/dev/null", &out), 1)
        << out;
    std::string html = ReadFile(page);
    EXPECT_NE(html.find("Posible operación fiscal doble"), std::string::npos) << html.substr(0, 500);
    EXPECT_FALSE(Exists(page + ".parte"));
}

}  // namespace
