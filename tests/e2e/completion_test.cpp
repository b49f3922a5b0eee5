// The bash completion of the three programs, in real bash, asking the real
// programs for the model keys and the options: the completion function is
// called as bash calls it, with COMP_WORDS and COMP_CWORD set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.h"
#include "scratch.h"
#include "test_files.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string Script = std::string(KORVA_SOURCE_DIR) + "/scripts/completion/korva";

// The serial ports are looked for in a folder of the test's, through the
// script's own list of places.
const char Run[] =
    "source \"$1\" || exit 9\n"
    "_korva_serial_patterns=(\"$2/ttyUSB*\" \"$2/ttyACM*\" \"$2/by-id/*\")\n"
    "shift 2\n"
    "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
    "_korva || exit 8\n"
    "for w in \"${COMPREPLY[@]}\"; do printf '<%s>\\n' \"$w\"; done\n";

// The answers, one per line; anything else the shell printed (an error of
// the script) comes back as a line of its own and spoils the comparison.
std::vector<std::string> Complete(const std::string& Devices, const std::vector<std::string>& Words,
                                  const std::vector<std::string>& Env = {}) {
    std::vector<std::string> Argv = {"bash", "--norc", "--noprofile", "-c", Run, "bash",
                                     Script, Devices};
    Argv.insert(Argv.end(), Words.begin(), Words.end());
    PtyProcess p(Argv, 80, 25, Env);
    int Status = p.Wait(30000);
    std::vector<std::string> Lines;
    std::istringstream In(p.Output());
    std::string Line;
    while (std::getline(In, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (Line.size() >= 2 && Line.front() == '<' && Line.back() == '>')
            Lines.push_back(Line.substr(1, Line.size() - 2));
        else
            Lines.push_back("noise: " + Line);
    }
    if (Status != 0) Lines.push_back("status " + std::to_string(Status));
    return Lines;
}

class Completion : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Scratch.Path();
        ASSERT_FALSE(Dir.empty());
        ASSERT_TRUE(std::filesystem::create_directory(Scratch.In("by-id")));
        for (const char* f : {"/ttyUSB0", "/ttyACM0", "/by-id/usb-Korva_Impresor-if00-port0", "/otro"})
            WriteFile(Dir + f, "");
    }
    ScratchDir Scratch{"korva_completion"};
    std::string Dir;
};

const std::string Korva = Bin + "/korva";
const std::string Sim = Bin + "/korva-sim";
const std::string Server = Bin + "/korva-server";
const std::string Traza = Bin + "/korva-traza";

TEST_F(Completion, ModelKeysPortsSpeedsAndOptions) {
    // Bash splits "sim:ka" at the colon by default ("sim" ":" "ka"); the
    // answer then replaces only the part after the colon.
    const struct {
        const char* Name;
        std::vector<std::string> Words;
        std::vector<std::string> Answers;
    } Cases[] = {
        {"model", {Korva, "-m", "ka"}, {"kal"}},
        {"model, several", {Korva, "-m", "yadv"}, {"yadv201", "yadv302", "yadv403", "yadv504"}},
        {"model, none", {Korva, "-m", "q9"}, {}},
        {"port scan", {Korva, "-p", "au"}, {"auto"}},
        {"simulated printer, whole word", {Korva, "-p", "sim:ka"}, {"sim:kal"}},
        {"simulated printer, split at the colon", {Korva, "-p", "sim", ":", "ka"}, {"kal"}},
        {"simulated printer, split, another option before",
         {Korva, "-m", "kal", "-p", "sim", ":", "la"}, {"lax"}},
        {"serial devices", {Korva, "-p", Dir + "/tty"}, {Dir + "/ttyUSB0", Dir + "/ttyACM0"}},
        {"by-id names", {Korva, "-p", Dir + "/by"}, {Dir + "/by-id/usb-Korva_Impresor-if00-port0"}},
        {"speed", {Korva, "-b", "19"}, {"19200"}},
        {"korva's options", {Korva, "-"},
         {"-p", "-b", "-k", "-c", "-r", "-e", "-m", "-v", "-l", "-s", "-t", "-z"}},
        {"a value with nothing to offer", {Korva, "-r", ""}, {}},
        {"simulator's model", {Sim, "--model", "pi"}, {"pim"}},
        {"simulator's short model option", {Sim, "-m", "ka"}, {"kal"}},
        {"simulator's options", {Sim, "--s"}, {"--seed", "--state"}},
        {"simulator's variant", {Sim, "--variant", "c"}, {"classic"}},
        {"server's printer", {Server, "-p", "sim:pi"}, {"sim:pim"}},
        {"server's options", {Server, "--"},
         {"--clientes", "--por-direccion", "--metricas", "--registro", "--servicio", "--help", "--version"}},
        {"server's model", {Server, "-m", "ka"}, {"kal"}},
        {"trace reader's model", {Traza, "--model", "ka"}, {"kal"}},
        {"trace reader's options", {Traza, "--s"}, {"--solo-enlace"}},
        {"trace reader's page", {Traza, "--html", Dir + "/by"}, {Dir + "/by-id"}},
        {"trace reader's files", {Traza, "-m", "kal", Dir + "/ttyU"}, {Dir + "/ttyUSB0"}},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(Complete(Dir, c.Words), c.Answers) << c.Name;
}

TEST_F(Completion, EveryModelKeyAndPortForAnEmptyWord) {
    std::vector<std::string> Keys = Complete(Dir, {Korva, "-m", ""});
    // The registry's 73 models, every region's listing read to its end.
    EXPECT_EQ(Keys.size(), 73u);
    for (const char* k : {"bax", "norv100", "copuyv100", "pim", "tam", "briv100", "kovv100", "nexv100"})
        EXPECT_NE(std::find(Keys.begin(), Keys.end(), k), Keys.end()) << k;
    for (const std::string& k : Keys)
        EXPECT_EQ(k.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << k;

    std::vector<std::string> Ports = Complete(Dir, {Korva, "-p", ""});
    std::vector<std::string> Expected = {Dir + "/ttyUSB0", Dir + "/ttyACM0",
                                         Dir + "/by-id/usb-Korva_Impresor-if00-port0", "auto",
                                         "sim"};
    for (const std::string& k : Keys) Expected.push_back("sim:" + k);
    EXPECT_EQ(Ports, Expected);

    // Right after the colon, bash's word is empty: every key.
    EXPECT_EQ(Complete(Dir, {Korva, "-p", "sim", ":"}), Keys);
}

TEST_F(Completion, WithoutKorvaAtHandNothingIsOfferedAndNothingIsSaid) {
    // Typed without a folder and absent from the search path.
    EXPECT_EQ(Complete(Dir, {"korva", "-m", "ka"}, {"PATH=" + Dir + ":/usr/bin:/bin"}),
              std::vector<std::string>{});
    EXPECT_EQ(Complete(Dir, {"korva-sim", "--"}, {"PATH=" + Dir + ":/usr/bin:/bin"}),
              std::vector<std::string>{});
}

}  // namespace
