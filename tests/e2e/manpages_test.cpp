// The manual pages against the programs themselves: every option a program's
// own help lists must have its entry in the page's option list, and each
// page renders without a warning. A new option added to a program without
// its entry in the page fails here.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.h"
#include "test_files.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Src = KORVA_SOURCE_DIR;

struct Page {
    const char* Program;
    const char* HelpOption;
    int HelpStatus;
    const char* Path;
};

// korva has no help option: its usage text is the help, and ends with 1.
const Page Pages[] = {
    {"korva", "-u", 1, "docs/man/korva.1"},
    {"korva-sim", "--help", 0, "docs/man/korva-sim.1"},
    {"korva-server", "--help", 0, "docs/man/korva-server.1"},
    {nullptr, nullptr, 0, nullptr},
};

// What the program prints for its help, as text lines.
std::string HelpOf(const Page& P, int* Status) {
    PtyProcess p({Bin + "/" + P.Program, P.HelpOption});
    *Status = p.Wait(20000);
    std::string Text = StripAnsi(p.Output());
    std::string Out;
    for (char c : Text)
        if (c != '\r') Out += c;
    return Out;
}

// The options a help text lists: the ones that begin a line of its option
// list ("  -m, --model CLAVE ...", "   -p port   ..... ").
std::set<std::string> HelpOptions(const std::string& Help) {
    static const std::regex Entry(R"(^\s+(--?[A-Za-z][A-Za-z-]*)(,\s+(--?[A-Za-z][A-Za-z-]*))?)");
    std::set<std::string> Found;
    std::istringstream In(Help);
    std::string Line;
    std::smatch m;
    while (std::getline(In, Line))
        if (std::regex_search(Line, m, Entry)) {
            Found.insert(m[1]);
            if (m[3].matched) Found.insert(m[3]);
        }
    return Found;
}

// One roff line as it reads: fonts dropped, \- a hyphen, the macro and
// the quotes gone.
std::string Plain(std::string Line) {
    Line = std::regex_replace(Line, std::regex(R"(\\f(\[[A-Z]*\]|\(..|.))"), "");
    Line = std::regex_replace(Line, std::regex(R"(\\-)"), "-");
    Line = std::regex_replace(Line, std::regex(R"(^\.[A-Z]+\s*)"), "");
    Line = std::regex_replace(Line, std::regex("\""), " ");
    return Line;
}

// The options the page documents: the tags of the entries (the line after
// each .TP) of its OPCIONES section.
std::set<std::string> PageOptions(const std::string& Roff) {
    static const std::regex Option(R"((^|[\s,\[(|])(--?[A-Za-z][A-Za-z-]*))");
    std::set<std::string> Found;
    std::istringstream In(Roff);
    std::string Line;
    bool InOptions = false, Tag = false;
    while (std::getline(In, Line)) {
        if (Line.rfind(".SH", 0) == 0) {
            InOptions = Line.find("OPCIONES") != std::string::npos;
            continue;
        }
        if (!InOptions) continue;
        if (Line.rfind(".TP", 0) == 0) {
            Tag = true;
            continue;
        }
        if (!Tag) continue;
        Tag = false;
        std::string Text = Plain(Line);
        for (std::sregex_iterator i(Text.begin(), Text.end(), Option), e; i != e; ++i)
            Found.insert((*i)[2]);
    }
    return Found;
}

TEST(ManPages, EveryOptionOfAProgramsHelpHasItsEntryInThePage) {
    for (const Page* P = Pages; P->Program; P++) {
        int Status = -1;
        std::string Help = HelpOf(*P, &Status);
        EXPECT_EQ(Status, P->HelpStatus) << P->Program << ": " << Help;
        std::set<std::string> Listed = HelpOptions(Help);
        // A help text read wrongly would find nothing and prove nothing.
        EXPECT_GE(Listed.size(), 6u) << P->Program << ": " << Help;
        std::string Roff = ReadFile(Src + "/" + P->Path);
        ASSERT_FALSE(Roff.empty()) << P->Path;
        std::set<std::string> Documented = PageOptions(Roff);
        for (const std::string& o : Listed)
            EXPECT_TRUE(Documented.count(o)) << P->Path << " has no entry for " << o
                                             << ", which " << P->Program << " lists";
    }
}

// The reading of help texts and pages, on a help line and a page that
// miss each other's options.
TEST(ManPages, TheReadingOfHelpAndPageFindsWhatIsMissing) {
    std::set<std::string> Listed = HelpOptions(
        "Uso: x -p port\n"
        "   -p port   ..... el puerto\n"
        "  -m, --model CLAVE      modelo\n"
        "  --tcp [DIR:]PUERTO     escucha\n"
        "texto -q que no es una entrada\n");
    EXPECT_EQ(Listed, (std::set<std::string>{"-p", "-m", "--model", "--tcp"}));
    std::set<std::string> Documented = PageOptions(
        ".SH SINOPSIS\n.TP\n.B \\-z\n"
        ".SH OPCIONES\n.TP\n.BI \\-p \" puerto\"\n"
        "texto con \\-q\n"
        ".TP\n.BR \\-m \", \" \\-\\-model \" \\fIclave\\fR\"\n"
        ".SH OTRA\n.TP\n.B \\-\\-tcp\n");
    EXPECT_EQ(Documented, (std::set<std::string>{"-p", "-m", "--model"}));
}

// The library's page against its header: every function and every result
// code the header declares has its entry in korvalink(3).
TEST(ManPages, EveryNameOfTheLinkHeaderHasItsEntryInTheLibraryPage) {
    std::string Header = ReadFile(Src + "/source/link/include/korvalink.h");
    std::string Roff = ReadFile(Src + "/docs/man/korvalink.3");
    ASSERT_FALSE(Header.empty());
    ASSERT_FALSE(Roff.empty());
    std::string Text;
    std::istringstream In(Roff);
    std::string Line;
    while (std::getline(In, Line)) Text += Plain(Line) + "\n";
    static const std::regex Declared(R"(KORVALINK_CALL\s+\*?(\w+)\(|\b(KL_\w+)\s*=|\b([A-Z]\w+)\s*\((?:korvalink::|const Timeouts|LinkPeer|\)))");
    std::set<std::string> Names;
    for (std::sregex_iterator i(Header.begin(), Header.end(), Declared), e; i != e; ++i)
        for (int g = 1; g <= 3; ++g)
            if ((*i)[g].matched) Names.insert((*i)[g]);
    // A header read wrongly would find nothing and prove nothing.
    EXPECT_GE(Names.size(), 45u);
    for (const std::string& n : Names)
        EXPECT_NE(Text.find(n), std::string::npos) << "docs/man/korvalink.3 has no entry for " << n;
}

TEST(ManPages, EachPageRendersWithoutWarnings) {
    PtyProcess probe({"groff", "-v"});
    if (probe.Wait(20000) == 127) GTEST_SKIP() << "groff is not installed";
    for (const Page* P = Pages; P->Program; P++) {
        // -k reads the page's UTF-8 (its coding line), as man does.
        PtyProcess p({"groff", "-k", "-man", "-Tutf8", "-ww", "-z", Src + "/" + P->Path});
        EXPECT_EQ(p.Wait(20000), 0) << P->Path;
        EXPECT_EQ(p.Output(), "") << P->Path;
    }
    PtyProcess lib({"groff", "-k", "-man", "-Tutf8", "-ww", "-z", Src + "/docs/man/korvalink.3"});
    EXPECT_EQ(lib.Wait(20000), 0);
    EXPECT_EQ(lib.Output(), "");
}

}  // namespace
