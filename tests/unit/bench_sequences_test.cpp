// Recording and replaying command sequences against the simulated printer,
// in a scratch folder, with the real awk for the awk step.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/history.h"
#include "console/scripted.h"
#include "bench/state.h"
#include "bench/sending.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"
#include "korvalink.h"
#include "bench/dirutils.h"
#include "bench/play.h"
#include "sim/sim.h"
#include "platform/process.h"
#include "scratch.h"
#include "test_files.h"

namespace {

// Field separator byte placed between the fields of a fiscal frame, as in "9" + FS + "X".
const std::string FS = "\x1c";

// The frames the sending step showed, in order.
std::vector<std::string> Sent(const std::string& Shown) {
    // Each "\nComando  : [" marker starts one frame, which runs to the next "]\n". A marker with
    // no closing "]\n" ends the scan, so a cut-off last frame is dropped. For example, "\nComando
    // : [*]\n" yields {"*"}.
    std::vector<std::string> Frames;
    const std::string Mark = "\nComando  : [";
    for (size_t at = Shown.find(Mark); at != std::string::npos; at = Shown.find(Mark, at + 1)) {
        size_t from = at + Mark.size();
        size_t end = Shown.find("]\n", from);
        if (end == std::string::npos) break;
        Frames.push_back(Shown.substr(from, end - from));
    }
    return Frames;
}

// Concatenates Part Times times in order; zero or a negative count gives an empty list. For
// example, Repeat({"*", "7", "7"}, 3) yields nine frames.
std::vector<std::string> Repeat(const std::vector<std::string>& Part, int Times) {
    std::vector<std::string> All;
    for (int i = 0; i < Times; i++) All.insert(All.end(), Part.begin(), Part.end());
    return All;
}

// Every test works in a fresh scratch folder that is made the current directory, so relative
// sequence, include and awk names resolve there and cannot collide between tests.
class Sequences : public ::testing::Test {
protected:
    void SetUp() override {
        Scratch.reset(new ScratchDir("korva_seq"));
        Dir = Scratch->Path();
        ASSERT_FALSE(Dir.empty());
        OldDir = std::filesystem::current_path();
        // u8path reads the scratch path as UTF-8, so a folder name with non-ASCII bytes is entered
        // as the same folder.
        std::filesystem::current_path(std::filesystem::u8path(Dir));
        Console::Scripted::Begin();
        Console::History::Reset();
        // The bench flags are globals shared by all tests. Clearing them keeps a recording or
        // playback left on by one test from turning the next test's sends into recordings or
        // replays.
        Playing = 0;
        Programming = 0;
        SaveCommands = 0;
        TimeMeasurement = 0;
        KeepAliveCounter = 0;
        NetClientMode = 0;
        NetworkMode = 0;
        // Every test talks to the simulated "kal" printer, so frames that reach it are answered
        // and shown as "Respuesta".
        CommHandler = OpenSimFiscal("kal");
        ASSERT_GE(CommHandler, 0);
        Version = GetVersionCF("kal");
    }
    // The link is closed and the current directory restored before the scratch folder is removed.
    // Deleting it while it is still the working directory would leave later relative paths
    // pointing nowhere.
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        Console::Scripted::End();
        std::filesystem::current_path(OldDir);
        Scratch.reset();
    }

    // Plays Name at the playback prompts, Times being what is typed as the
    // repetition count; answers what was shown.
    std::string Play(const std::string& Name, const std::string& Times = "") {
        // Output is cleared first, so the returned text belongs to this playback only. The name
        // and the count each end with CR; an empty Times is a bare Enter at the count prompt.
        Console::Scripted::Clear();
        Console::Scripted::PushText(Name + "\r" + Times + "\r");
        PlaySequence();
        EXPECT_EQ(Playing, 0);
        return Console::Scripted::Output();
    }
    // seq.txt is overwritten on each call, so cases in a loop never see an earlier case's lines.
    std::string PlayText(const std::string& Text, const std::string& Times = "") {
        WriteFile("seq.txt", Text);
        return Play("seq.txt", Times);
    }

    std::unique_ptr<ScratchDir> Scratch;
    std::string Dir;
    std::filesystem::path OldDir;
};

TEST_F(Sequences, RecordedCommandsPlayBackInOrder) {
    Console::Scripted::PushText("grab.seq\r");
    // The name typed at the prompt opens the recording; from then on Programming is 1 and sent
    // frames are written to the file.
    ProgramSequence();
    ASSERT_EQ(Programming, 1);
    const std::vector<std::string> Frames = {"*", "9" + FS + "X", "7"};
    // While recording, each send returns 0 without reaching the printer, so these results are not
    // printer answers.
    for (const std::string& f : Frames) EXPECT_EQ(SendFiscalCommand(f.c_str(), nullptr), 0);
    std::string Shown = Console::Scripted::Output();
    EXPECT_EQ(Count(Shown, "Programming Sequence\n"), 3u);
    EXPECT_TRUE(Sent(Shown).empty()) << "nothing reaches the printer while recording";
    // Each command is in the file as soon as it is given.
    EXPECT_EQ(ReadFile("grab.seq"), "*\n9" + FS + "X\n7\n");

    Console::Scripted::Clear();
    // Called while recording, PlaySequence ends the recording instead of asking for a file, as the
    // Programming check below shows.
    PlaySequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Console::Scripted::Output().find(
                  "\nSecuencia programada. Presione una tecla para continuar...\n"),
              std::string::npos);

    Shown = Play("grab.seq");
    EXPECT_EQ(Sent(Shown), Frames);
    EXPECT_EQ(Count(Shown, "Respuesta: ["), 3u) << Shown;
    // Answers are shown without the status decoding or key waits.
    EXPECT_EQ(Shown.find("Nro. de Paquete"), std::string::npos);
    // Only the final key wait is counted, so no key wait is taken between the played commands.
    EXPECT_EQ(Count(Shown, "Presione una tecla para continuar...\n"), 1u);
    EXPECT_NE(Shown.find("\nSecuencia ejecutada.\n"), std::string::npos);
    EXPECT_NE(Shown.find("\nTIPS:\n\n1. TAB autocompleta"), std::string::npos);
}

TEST_F(Sequences, AnExistingRecordingIsReplacedOnlyWhenTheUserSaysSo) {
    WriteFile("old.seq", "keep\n");
    // "n" at the overwrite question leaves the old recording untouched and starts nothing.
    Console::Scripted::PushText("old.seq\rn");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_EQ(ReadFile("old.seq"), "keep\n");
    EXPECT_NE(Console::Scripted::Output().find(
                  "El Archivo old.seq ya existe, desea sobre-escribirlo ? (s/n) "),
              std::string::npos);

    // An upper-case "S" accepts the overwrite as well as "s".
    Console::Scripted::PushText("old.seq\rS");
    ProgramSequence();
    EXPECT_EQ(Programming, 1);
    // The one command recorded replaces the old content; the next PlaySequence closes the file.
    SendFiscalCommand("*", nullptr);
    PlaySequence();
    EXPECT_EQ(ReadFile("old.seq"), "*\n");

    // A name that cannot be created records nothing.
    Console::Scripted::Clear();
    Console::Scripted::PushText("no/such/folder/x.seq\r");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Console::Scripted::Output().find(
                  "No se puede Abrir el Archivo \"no/such/folder/x.seq\"\n"),
              std::string::npos);
    // A pipe (or a device) is never removed to make room for a recording.
    ASSERT_EQ(mkfifo("tubo", 0644), 0);
    Console::Scripted::Clear();
    // Even with the overwrite accepted, the pipe is refused and left in place.
    Console::Scripted::PushText("tubo\rs");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    struct stat st;
    ASSERT_EQ(stat("tubo", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_NE(Console::Scripted::Output().find("No se puede Abrir el Archivo \"tubo\"\n"),
              std::string::npos);
    // ESC at the name prompt reaches the command loop.
    Console::Scripted::PushText("\x1b");
    // ESC at the name prompt is not handled here: it leaves ProgramSequence as an exception for
    // the caller's loop.
    EXPECT_THROW(ProgramSequence(), ESCPressedException);
}

TEST_F(Sequences, StartingASecondRecordingSwitchesFiles) {
    Console::Scripted::PushText("a.seq\r");
    ProgramSequence();
    // The second ProgramSequence switches files, so a.seq keeps only what was sent before the
    // switch.
    SendFiscalCommand("*", nullptr);
    Console::Scripted::PushText("b.seq\r");
    ProgramSequence();
    SendFiscalCommand("7", nullptr);
    PlaySequence();
    EXPECT_EQ(ReadFile("a.seq"), "*\n");
    EXPECT_EQ(ReadFile("b.seq"), "7\n");
}

// One playback case: Frames are the frames expected on the wire in order, and each Shown entry
// pairs a text with its exact count, zero meaning the text must not appear.
struct Case {
    const char* What;
    std::string File;
    std::vector<std::string> Frames;
    std::vector<std::pair<std::string, size_t>> Shown;  // text, times
};

TEST_F(Sequences, FileFormatAndDirectives) {
    const std::string Pause = "Presione una tecla para continuar la reproducción...\n";
    const std::string Banner = "------------------------ \n";
    // A few cases carry numbers worth reading. A sleep with two blanks before its value sleeps 0
    // ms. A 350 ms sleep shows one dot for each full 100 ms, three in all. A 600-byte line goes
    // out whole, but a line over 1023 bytes stops the playback after the frames already sent. In
    // the binary case the expected frames show a NUL cutting its line there, and the line of two
    // 0x1a bytes sending nothing.
    const Case Cases[] = {
        {"comments, empty and blank lines", "// nota\n\n   \n*\n  ..abort\n", {"*", "  ..abort"}, {}},
        {"CR LF line ends and trailing blanks", "*\r\n7 \t\r\n", {"*", "7"}, {}},
        {"prefixes in any case", "..Sleep 100\n..pausenow\n*\n", {"*"},
         {{"Durmiendo 100 mseg.\n", 1}, {Pause, 1}}},
        {"two blanks before the value", "..sleep  100\n", {}, {{"Durmiendo 0 mseg\n", 1}}},
        {"a wait shows a dot each 100 ms", "..sleep 350\n", {}, {{"Durmiendo 350 mseg....\n", 1}}},
        {"unknown directives are ignored", "..nada\n*\n", {"*"}, {}},
        {"nested loops",
         "..beginloop Prueba\n*\n..beginloop Interno\n7\n..endloop 2\n..endloop 3\n",
         Repeat({"*", "7", "7"}, 3),
         {{"Prueba\n", 1}, {"Interno", 0}, {"Reproducción de loop 1 de 3\n", 1},
          {"Reproducción de loop 3 de 3\n", 1}, {"de 2\n", 0}, {Banner, 6}}},
        {"a pause waits once, a sleep at every turn",
         "..beginloop\n..pause\n..sleep 1\n*\n..endloop 2\n", {"*", "*"},
         {{Pause, 1}, {"Durmiendo 1 mseg", 2}}},
        {"a loop run zero times", "..beginloop\n*\n..endloop 0\n7\n", {"7"}, {{Banner, 0}}},
        {"a loop without count runs once", "..beginloop\n*\n..endloop\n", {"*"},
         {{"Reproducción de loop 1 de 1\n", 1}}},
        {"endloop without loop stops", "*\n..endloop\n7\n", {"*"}, {{"Secuencia ejecutada", 1}}},
        {"abort ends the file", "*\n..ABORT\n7\n", {"*"}, {}},
        {"a loop left open sends nothing", "..beginloop\n*\n", {},
         {{"\nFalta ..endloop: las líneas del loop abierto no se ejecutaron.\n", 1}}},
        {"a line of 600 bytes goes whole", std::string(600, 'B') + "\n", {std::string(600, 'B')}, {}},
        {"a line longer than a frame stops", "*\n" + std::string(1100, 'B') + "\n7\n", {"*"},
         {{"\nLínea de más de 1023 caracteres en seq.txt\n", 1}}},
        {"binary garbage", std::string("\x01\xff\x00zz\n\x1a\x1a\n\xfe\x80\n", 11),
         {"\x01\xff", "\xfe\x80"}, {{"Secuencia ejecutada", 1}}},
    };
    // SCOPED_TRACE names the failing case. Each playback, even a stopped one, must still end with
    // "Secuencia ejecutada".
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        std::string Shown = PlayText(c.File);
        EXPECT_EQ(Sent(Shown), c.Frames) << Shown;
        for (const auto& s : c.Shown) EXPECT_EQ(Count(Shown, s.first), s.second) << s.first << "\n" << Shown;
        EXPECT_NE(Shown.find("\nSecuencia ejecutada.\n"), std::string::npos);
    }
}

TEST_F(Sequences, TwentyLoopsAtMost) {
    std::string Open20, Close20;
    // The comma operator appends to both strings in the same pass, building twenty opening and
    // twenty closing directives.
    for (int i = 0; i < 20; i++) Open20 += "..beginloop\n", Close20 += "..endloop\n";
    std::string Shown = PlayText(Open20 + "*\n" + Close20);
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"*"}));
    // A twenty-first open loop stops the playback before anything is sent, not even the "7" after
    // the loops.
    Shown = PlayText(Open20 + "..beginloop\n*\n" + Close20 + "..endloop\n7\n");
    EXPECT_TRUE(Sent(Shown).empty()) << Shown;
    // The stopped playback leaves no loop open for the next one.
    Shown = PlayText("*\n");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"*"}));
}

TEST_F(Sequences, RunawayLoopCountsStopWithAMessage) {
    // With the long lines, 1000 bytes unrolled 5000 times is 5,000,000 bytes, above the 4096 KB
    // limit of 4,194,304 bytes. The twenty nested loops of 3 unroll to 3^20, about 3.5 billion
    // lines, far above 100000.
    const std::string Long(1000, 'x');
    struct Case {
        const char* What;
        std::string File;
    } Cases[] = {
        {"a negative inner count unrolls practically without end",
         "..beginloop\n..beginloop\n*\n..endloop -1\n..endloop\n7\n"},
        {"bodies are counted together, not one by one",
         "..beginloop\n..beginloop\n..beginloop\n*\n..endloop 60000\n..endloop\n..endloop\n"},
        {"long lines are counted by their bytes",
         "..beginloop\n..beginloop\n" + Long + "\n..endloop 5000\n..endloop\n"},
        {"twenty nested loops of small counts",
         [] {
             std::string Open, Close;
             // Builds twenty opening directives and twenty "..endloop 3" lines around a single
             // command.
             for (int i = 0; i < 20; i++) Open += "..beginloop\n", Close += "..endloop 3\n";
             return Open + "*\n" + Close;
         }()},
    };
    // For each runaway file the limit message must appear and nothing may be sent. The unrolling
    // is refused as a whole, not cut off partway.
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        std::string Shown = PlayText(c.File);
        EXPECT_NE(Shown.find("\nLos loops exceden de 100000 líneas o 4096 KB en total !!\n"),
                  std::string::npos);
        EXPECT_TRUE(Sent(Shown).empty());
        // Nothing stays collected for the next playback.
        Shown = PlayText("*\n");
        EXPECT_EQ(Sent(Shown), std::vector<std::string>({"*"}));
    }
}

TEST_F(Sequences, RepetitionsOfThePlayback) {
    WriteFile("seq.txt", "*\n..abort\n7\n");
    std::string Shown = Play("seq.txt", "3");
    // The abort in seq.txt cuts each repetition before "7", yet all three repetitions still run.
    EXPECT_EQ(Sent(Shown), Repeat({"*"}, 3)) << "abort ends only the current repetition";
    for (const char* n : {"1", "2", "3"})
        EXPECT_EQ(Count(Shown, std::string("Reproducción de 'seq.txt' (") + n + " de 3)\n"), 1u);
    // Two dashed lines frame each repetition's heading: 3 repetitions give 6.
    EXPECT_EQ(Count(Shown, "--------------------------------------------------- \n"), 6u);

    Shown = Play("seq.txt", "1");
    EXPECT_EQ(Sent(Shown).size(), 1u);
    // A count of 1 is a plain playback with no repetition heading.
    EXPECT_EQ(Shown.find("Reproducción de '"), std::string::npos);
    // A count of 0 plays nothing but still reports the sequence as executed.
    Shown = Play("seq.txt", "0");
    EXPECT_TRUE(Sent(Shown).empty());
    EXPECT_NE(Shown.find("\nSecuencia ejecutada.\n"), std::string::npos);

    // ESC at the count prompt throws like ProgramSequence's name prompt, yet Playing is back at 0
    // afterwards.
    Console::Scripted::PushText("seq.txt\r\x1b");
    EXPECT_THROW(PlaySequence(), ESCPressedException);
    EXPECT_EQ(Playing, 0);
}

TEST_F(Sequences, EscStopsThePlaybackAtTheNextCommand) {
    WriteFile("seq.txt", "..beginloop\n*\n..endloop 5\n7\n");
    // The ESC is queued behind the name and the count. Playback checks for it before each command,
    // so it stops before the first frame and before the second of three repetitions.
    Console::Scripted::PushText("seq.txt\r3\r");
    Console::Scripted::PushKey(Console::ESCAPE);
    PlaySequence();
    std::string Shown = Console::Scripted::Output();
    EXPECT_TRUE(Sent(Shown).empty()) << Shown;
    EXPECT_EQ(Count(Shown, "Reproducción de 'seq.txt'"), 1u);
    EXPECT_NE(Shown.find("\nSecuencia ejecutada.\n"), std::string::npos);
}

TEST_F(Sequences, MissingFilesAndCancelledPrompt) {
    std::string Shown = Play("nada.seq");
    EXPECT_NE(Shown.find("\n\nNo existe el archivo nada.seq. Presione una tecla para continuar...\n"),
              std::string::npos);
    // A missing file never reaches the repetition count prompt.
    EXPECT_EQ(Shown.find("Ingrese Numero"), std::string::npos);

    mkdir("carpeta", 0755);
    Shown = Play("carpeta");
    EXPECT_NE(Shown.find("No se puede abrir el archivo carpeta\n"), std::string::npos);
    // Only plain files are played: a device is refused, not read as an
    // empty (or endless) sequence.
    Shown = Play("/dev/null");
    EXPECT_NE(Shown.find("No se puede abrir el archivo /dev/null\n"), std::string::npos) << Shown;

    Console::Scripted::Clear();
    // ESC at the name prompt of PlaySequence returns without throwing and without asking for a
    // count, unlike the ESC at 631.
    Console::Scripted::PushText("seq\x1b");
    PlaySequence();
    EXPECT_EQ(Console::Scripted::Output().find("Ingrese Numero"), std::string::npos);
}

TEST_F(Sequences, IncludesNestTenLevelsDeeper) {
    // Every level includes itself and then sends one command: level 11 is
    // refused the include and ends there; levels 10 to 1 send.
    WriteFile("self.seq", "..include self.seq\n*\n");
    std::string Shown = Play("self.seq");
    EXPECT_EQ(Count(Shown, "\nExcede de 12 niveles de anidamiento !!\n"), 1u);
    EXPECT_EQ(Sent(Shown), Repeat({"*"}, 10));

    // A missing include stops the playback.
    Shown = PlayText("..include nada.seq\n*\n");
    // The missing name is reported joined to the including file's folder, here the scratch
    // directory.
    EXPECT_NE(Shown.find("No se puede abrir el archivo " + Dir + "/nada.seq\n"), std::string::npos)
        << Shown;
    EXPECT_TRUE(Sent(Shown).empty());
    // No name: ignored.
    Shown = PlayText("..include\n*\n");
    EXPECT_EQ(Sent(Shown).size(), 1u);
}

TEST_F(Sequences, IncludedNamesAreFoundBesideTheIncludingFile) {
    mkdir("sub", 0755);
    // sub/seq.txt includes inc.txt, which resolves to sub/inc.txt and not ./inc.txt. The abort
    // there skips "8" but returns to the includer, which sends "*".
    WriteFile("sub/seq.txt", "..include inc.txt\n*\n");
    WriteFile("sub/inc.txt", "7\n..abort\n8\n");
    WriteFile("inc.txt", "9\n");
    std::string Shown = Play("sub/seq.txt");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"7", "*"})) << "abort ends the included file only";

    // From the top folder the same relative name finds ./inc.txt.
    WriteFile("top.txt", "..include inc.txt\n");
    Shown = Play("top.txt");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"9"}));
    // Absolute names are taken as they are.
    WriteFile("abs.txt", "..include " + Dir + "/sub/inc.txt\n");
    Shown = Play("abs.txt");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"7"}));
    // A folder deeper than a kilobyte of path.
    std::string Deep = Dir;
    for (int i = 0; i < 6; i++) {
        Deep += "/" + std::string(200, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir(Deep.c_str(), 0755), 0);
    }
    WriteFile(Deep + "/seq.txt", "..include inc.txt\n");
    WriteFile(Deep + "/inc.txt", "8\n");
    Console::Scripted::Clear();
    // PlayLevel is called directly with the absolute path, and returns 0 after its include sends
    // "8".
    EXPECT_EQ(PlayLevel((Deep + "/seq.txt").c_str()), 0);
    EXPECT_EQ(Sent(Console::Scripted::Output()), std::vector<std::string>({"8"}));
    // Lines of an included file are collected by an open loop.
    WriteFile("loop.txt", "..beginloop\n..include inc.txt\n..endloop 2\n");
    Shown = Play("loop.txt");
    EXPECT_EQ(Sent(Shown), Repeat({"9"}, 2));
}

TEST_F(Sequences, AwkGeneratesLines) {
    // The script's printed lines are played where the awk directive stands, between "7" and "8".
    // They may be directives too, such as "..sleep 1".
    WriteFile("gen.awk", "BEGIN { for (i = 0; i < 3; i++) print \"*\"; print \"..sleep 1\" }\n");
    std::string Shown = PlayText("7\n..awk gen.awk\n8\n");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"7", "*", "*", "*", "8"})) << Shown;
    // The generated lines are kept in korva.awk in the current directory.
    EXPECT_EQ(ReadFile("korva.awk"), "*\n*\n*\n..sleep 1\n");

    // A script with main rules reads an empty input: it must not wait for
    // the keyboard.
    WriteFile("rules.awk", "{ print } END { print \"7\" }\n");
    Shown = PlayText("..awk rules.awk\n");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"7"}));

    // Generated lines may run awk again; the outer output is still read whole.
    WriteFile("outer.awk", "BEGIN { print \"..awk gen.awk\"; print \"9\" }\n");
    Shown = PlayText("..awk outer.awk\n");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"*", "*", "*", "9"})) << Shown;

    // No script: ignored.
    Shown = PlayText("..awk\n*\n");
    EXPECT_EQ(Sent(Shown).size(), 1u);
}

TEST_F(Sequences, AwkThatFailsOrIsMissingStopsThePlayback) {
    // The script prints "*" and exits with 3. Nothing it printed is sent, and the "7" after it is
    // not sent either.
    WriteFile("bad.awk", "BEGIN { print \"*\"; exit 3 }\n");
    std::string Shown = PlayText("..awk bad.awk\n7\n");
    EXPECT_NE(Shown.find("awk terminó con error (código 3)\n"), std::string::npos) << Shown;
    EXPECT_TRUE(Sent(Shown).empty());

    // A missing script makes awk itself fail, which is reported the same way with awk's own exit
    // code.
    Shown = PlayText("..awk nada.awk\n7\n");
    EXPECT_NE(Shown.find("awk terminó con error (código"), std::string::npos) << Shown;
    EXPECT_TRUE(Sent(Shown).empty());

    // A script name is never read by a shell.
    Shown = PlayText("..awk gen.awk; touch hacked\n");
    EXPECT_FALSE(std::filesystem::exists("hacked"));

    {
        // PATH is limited to the scratch folder for this block only, so neither awk nor gawk can
        // be found; ScopedEnv restores it on leaving the block.
        ScopedEnv NoAwk("PATH", Dir.c_str());
        WriteFile("gen.awk", "BEGIN { print \"*\" }\n");
        Shown = PlayText("..awk gen.awk\n7\n");
    }
    EXPECT_NE(Shown.find("No se puede ejecutar awk\n"), std::string::npos) << Shown;
    // ... and where one would be looked for.
    EXPECT_NE(Shown.find("Se buscaron awk y gawk " + std::string(platform::ProgramPlaces())),
              std::string::npos)
        << Shown;
    EXPECT_TRUE(Sent(Shown).empty());

    // Runaway generation: each output runs the same script again.
    WriteFile("loop.awk", "BEGIN { print \"..awk loop.awk\"; print \"*\" }\n");
    Shown = PlayText("..awk loop.awk\n");
    EXPECT_EQ(Count(Shown, "\nExcede de 12 niveles de anidamiento !!\n"), 1u);
    EXPECT_EQ(Sent(Shown), Repeat({"*"}, 9));
}

TEST_F(Sequences, TabCompletesTheFileName) {
    WriteFile("secuencia_larga.seq", "7\n");
    // Tab completes "secu" to the only matching file; the CR after it accepts the name and the
    // next CR is the count.
    std::string Shown = Play("secu\t");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"7"})) << Shown;
    // The name went into the history: the up arrow brings it back.
    Console::Scripted::Clear();
    // The up arrow recalls the name stored by the previous playback; the two CRs accept it and the
    // count.
    Console::Scripted::PushKey(Console::ARROW_UP);
    Console::Scripted::PushText("\r\r");
    PlaySequence();
    EXPECT_EQ(Sent(Console::Scripted::Output()), std::vector<std::string>({"7"}));

    // Folders typed with a backslash, as the tip on the screen says, and
    // names written that way in a file made on Windows.
    mkdir("sub", 0755);
    WriteFile("sub/dentro.seq", "..include otro.seq\n");
    WriteFile("sub/otro.seq", "8\n");
    WriteFile("otro.seq", "9\n");
    // In the C++ literal "\\\\" is two backslashes in the file, and awk turns "\\" into one, so
    // the script prints "..include sub\otro.seq".
    WriteFile("sub/gen.awk", "BEGIN { print \"..include sub\\\\otro.seq\" }\n");
    Shown = Play("sub\\d\t");
    EXPECT_NE(Shown.find("sub\\dentro.seq"), std::string::npos) << Shown;
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"8"})) << Shown;
    // Both the written and the generated backslash name play sub/otro.seq ("8"), never ./otro.seq
    // ("9").
    Shown = PlayText("..include sub\\otro.seq\n..awk sub\\gen.awk\n");
    EXPECT_EQ(Sent(Shown), std::vector<std::string>({"8", "8"})) << Shown;
}

TEST_F(Sequences, TypedNamesAreTheFileSystemsNames) {
    // Keys arrive in CP850 (é is 0x82, ñ 0xA4); the files are named in the
    // terminal's UTF-8.
    Console::Scripted::PushText("caf\x82.seq\r");
    ProgramSequence();
    ASSERT_EQ(Programming, 1);
    SendFiscalCommand("*", nullptr);
    PlaySequence();
    // The CP850 é typed at the prompt becomes the UTF-8 bytes of é in the created file's name.
    EXPECT_EQ(ReadFile("caf\xc3\xa9.seq"), "*\n");
    struct stat st;
    EXPECT_NE(stat("caf\x82.seq", &st), 0) << "no file named in CP850";

    WriteFile("ni\xc3\xb1o.seq", "7\n");
    struct Case {
        const char* What;
        std::string Typed;
        std::vector<std::string> Frames;
    } Cases[] = {
        {"recorded name typed again", "caf\x82.seq", {"*"}},
        {"typed name of a UTF-8 file", "ni\xa4o.seq", {"7"}},
        {"completed from a typed prefix", "ni\xa4\t", {"7"}},
    };
    // Typing the CP850 bytes again, or completing from a CP850 prefix, reaches the UTF-8 named
    // files.
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        std::string Shown = Play(c.Typed);
        EXPECT_EQ(Sent(Shown), c.Frames) << Shown;
    }
    // Asked again for the same name, the existing file is seen.
    Console::Scripted::Clear();
    // The overwrite question appears because the CP850 name is matched against the UTF-8 file on
    // disk.
    Console::Scripted::PushText("caf\x82.seq\rn");
    ProgramSequence();
    EXPECT_EQ(Programming, 0);
    EXPECT_NE(Console::Scripted::Output().find("ya existe"), std::string::npos);
}

TEST_F(Sequences, DirectoryWalk) {
    WriteFile("a.seq", "");
    WriteFile("b.SEQ", "");
    WriteFile("c.txt", "");
    std::vector<std::string> Names;
    char Pattern[] = "./*.seq";
    // GetFirst starts the walk and GetNext continues it until null. The pattern matches the
    // extension in any case, and the order is not fixed, hence the sort.
    for (const char* n = GetFirst(Pattern); n; n = GetNext()) Names.push_back(n);
    std::sort(Names.begin(), Names.end());
    EXPECT_EQ(Names, std::vector<std::string>({"a.seq", "b.SEQ"}));
    char All[] = ".";
    Names.clear();
    // The pattern "." returns the three files only, so the "." and ".." entries are not listed.
    for (const char* n = GetFirst(All); n; n = GetNext()) Names.push_back(n);
    EXPECT_EQ(Names.size(), 3u);
}

}  // namespace
