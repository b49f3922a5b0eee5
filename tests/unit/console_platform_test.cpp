// The file and process calls under the file prompt, the sequence player and
// the state files, on the real file system and with a real child program:
// the same expectations hold for every platform's implementation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/durable.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/serial.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder of its own, removed afterwards. Paths are UTF-8 strings,
// as the bench spells them.
class PlatformFiles : public ::testing::Test {
protected:
    std::string Dir;
    void SetUp() override {
        const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
        fs::path p = fs::temp_directory_path() /
                     (std::string("korva-platform-") + t->name() + "-" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(p);
        Dir = p.u8string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(fs::u8path(Dir), ignored);
    }
    std::string In(const std::string& Name) const { return Dir + "/" + Name; }
    std::set<std::string> Listing(const std::string& Folder) const {
        std::set<std::string> names;
        platform::DirStream* d = platform::OpenDirectory(Folder.c_str());
        EXPECT_NE(nullptr, d);
        if (!d) return names;
        while (const char* n = platform::ReadDirectory(d)) names.insert(n);
        platform::CloseDirectory(d);
        return names;
    }
};

struct WildcardCase {
    const char* Name;
    const char* Pattern;
    bool Match;
};

const WildcardCase WildcardCases[] = {
    {"SEQ.TXT", "*.txt", true},
    {"seq.txt", "*.TXT", true},
    {"seq", "*.*", true},  // the DOS habit: every name, dotted or not
    {"seq.txt", "s?q.*", true},
    {"seq.txt", "s?.*", false},
    {"seq.awk", "*.txt;*.awk", true},
    {"seq.awk", " *.txt ; *.awk ", true},
    {"seq.dat", "*.txt;*.awk", false},
    {"a[1].txt", "a[1].*", true},  // brackets are letters of the name
    {"a1.txt", "a[1].*", false},
    {nullptr, nullptr, false}};

}  // namespace

TEST(PlatformWildcard, MatchesAsTheFilePromptNeeds) {
    for (const WildcardCase* c = WildcardCases; c->Name; c++) {
        EXPECT_EQ(c->Match, platform::MatchWildcard(c->Name, c->Pattern))
            << c->Name << " ~ " << c->Pattern;
    }
    EXPECT_FALSE(platform::MatchWildcard(nullptr, "*"));
    EXPECT_FALSE(platform::MatchWildcard("a", nullptr));
}

// How each system spells a path from the root, a serial device and port N:
// the command line, the print server and the sequence includes ask here.
struct PathCase {
    const char* Path;
    bool Absolute;
    bool Device;
};

#ifdef _WIN32
const PathCase PathCases[] = {
    {"C:\\korva\\seq.txt", true, false},
    {"c:/korva/seq.txt", true, false},
    {"\\korva\\seq.txt", true, false},
    {"\\\\.\\COM3", true, true},
    {"C:seq.txt", false, false},  // relative to drive C's own folder
    {"COM3", false, false},
    {"sub\\seq.txt", false, false},
    {nullptr, false, false}};
const char* const FirstPort = "\\\\.\\COM1";
const char* const TwelfthPort = "\\\\.\\COM12";
#else
const PathCase PathCases[] = {
    {"/dev/ttyS0", true, true},
    {"/tmp/korva/seq.txt", true, true},
    {"\\korva\\seq.txt", true, false},
    {"C:\\korva\\seq.txt", false, false},
    {"COM3", false, false},
    {"sub/seq.txt", false, false},
    {nullptr, false, false}};
const char* const FirstPort = "/dev/ttyS0";
const char* const TwelfthPort = "/dev/ttyS11";
#endif

TEST(PlatformPaths, RootsDevicesAndPortNames) {
    for (const PathCase* c = PathCases; c->Path; c++) {
        EXPECT_EQ(c->Absolute, platform::IsAbsolutePath(c->Path)) << c->Path;
        EXPECT_EQ(c->Device, platform::IsDevicePath(c->Path)) << c->Path;
    }
    EXPECT_FALSE(platform::IsAbsolutePath(""));
    EXPECT_FALSE(platform::IsDevicePath(""));
    char Name[32];
    ASSERT_EQ(0, platform::SerialPortName(1, Name, sizeof Name));
    EXPECT_STREQ(FirstPort, Name);
    ASSERT_EQ(0, platform::SerialPortName(12, Name, sizeof Name));
    EXPECT_STREQ(TwelfthPort, Name);
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::SerialPortName(12, Name, 5));
}

TEST_F(PlatformFiles, ListsKindsAndNamesWithAccents) {
    ASSERT_EQ(0, platform::WriteFileDurably(In("seq.txt").c_str(), "uno\n"));
    ASSERT_EQ(0, platform::WriteFileDurably(In("año.txt").c_str(), "dos\n"));
    fs::create_directory(fs::u8path(In("sub")));
    EXPECT_EQ((std::set<std::string>{".", "..", "seq.txt", "año.txt", "sub"}), Listing(Dir));
    EXPECT_EQ(platform::REGULAR_FILE, platform::KindOfFile(In("año.txt").c_str()));
    EXPECT_EQ(platform::DIRECTORY_FILE, platform::KindOfFile(In("sub").c_str()));
    EXPECT_EQ(platform::NO_FILE, platform::KindOfFile(In("nada.txt").c_str()));
    EXPECT_EQ(nullptr, platform::OpenDirectory(In("nada").c_str()));
    // A name typed at the prompt comes in CP850 (0xA4 is ñ) and finds the file.
    EXPECT_EQ(platform::REGULAR_FILE,
              platform::KindOfFile(platform::LocalPath((Dir + "/a\xA4o.txt").c_str()).c_str()));
    EXPECT_EQ("a\xA4o.txt", platform::TypedName("año.txt"));
    EXPECT_NE("", platform::CurrentDirectory());
}

// A folder typed as the prompt's tip says (sub\) reaches the same file.
TEST_F(PlatformFiles, BackslashesSeparateFolders) {
    fs::create_directory(fs::u8path(In("sub")));
    ASSERT_EQ(0, platform::WriteFileDurably(In("sub/x.txt").c_str(), "x"));
    EXPECT_EQ(platform::REGULAR_FILE,
              platform::KindOfFile(platform::LocalPath((Dir + "/sub\\x.txt").c_str()).c_str()));
}

TEST_F(PlatformFiles, DurableWriteReplacesWholeOrNotAtAll) {
    std::string target = In("estado.txt");
    ASSERT_EQ(0, platform::WriteFileDurably(target.c_str(), "viejo"));
    ASSERT_EQ(0, platform::WriteFileDurably(target.c_str(), std::string("nuevo\0x", 7)));
    EXPECT_EQ(std::string("nuevo\0x", 7), ReadFile(target));
    EXPECT_EQ((std::set<std::string>{".", "..", "estado.txt"}), Listing(Dir));
    // A folder in the way of the temporary file: nothing changes.
    fs::create_directory(fs::u8path(target + ".tmp"));
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::WriteFileDurably(target.c_str(), "otro"));
    EXPECT_EQ(std::string("nuevo\0x", 7), ReadFile(target));
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::WriteFileDurably(In("nada/x").c_str(), "x"));
    EXPECT_EQ(platform::PLATFORM_ERROR, platform::WriteFileDurably("", "x"));
}

namespace {

const std::string Child = std::string(KORVA_BIN_DIR) + "/console_child";

bool Never(void*) { return false; }

}  // namespace

TEST_F(PlatformFiles, RunsAProgramWithItsArgumentsAsTheyAre) {
    std::string out = In("salida.txt");
    // Spaces, quotes and backslashes reach the program unchanged.
    std::vector<std::string> argv = {Child, "a b", "say \"hi\"", "dir\\", "x\\\\\"y", "", "exit", "3"};
    EXPECT_EQ(3, platform::RunToFile(argv, out.c_str(), nullptr, nullptr));
    std::string text = ReadFile(out);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    EXPECT_EQ("[a b]\n[say \"hi\"]\n[dir\\]\n[x\\\\\"y]\n[]\n[exit]\n[3]\nstdin empty\n", text);
    EXPECT_EQ(0, platform::RunToFile({Child}, out.c_str(), nullptr, nullptr));
}

TEST_F(PlatformFiles, ProgramFailuresAreToldApart) {
    std::string out = In("salida.txt");
    EXPECT_EQ(platform::RUN_NOT_STARTED,
              platform::RunToFile({"korva-no-such-program"}, out.c_str(), nullptr, nullptr));
    EXPECT_EQ(platform::RUN_NO_OUTPUT,
              platform::RunToFile({Child}, In("nada/salida.txt").c_str(), nullptr, nullptr));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::RUN_STOPPED,
              platform::RunToFile({Child, "sleep"}, out.c_str(), Never, nullptr));
    // Stopped, not waited for: well inside the program's ten seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// Started in its own folder (Program Files, from a Start-menu shortcut), a
// Windows program works in the user's documents instead, in a folder of its
// own made then; started anywhere it can write, it stays there. POSIX never
// moves.
TEST(UserFolder, TheProgramsOwnFolderGivesWayToTheUsersDocuments) {
    const fs::path Start = fs::current_path();
    const fs::path Elsewhere = fs::temp_directory_path() / "korva_carpeta_de_trabajo";
    fs::create_directories(Elsewhere);
    fs::current_path(Elsewhere);
    EXPECT_EQ(platform::EnterUserFolder("korva-prueba"), "");
    EXPECT_EQ(fs::current_path(), fs::canonical(Elsewhere));
    fs::current_path(KORVA_BIN_DIR);
    std::string Moved = platform::EnterUserFolder("korva-prueba");
#ifdef _WIN32
    ASSERT_NE(Moved, "");
    EXPECT_EQ(Moved.substr(Moved.size() - std::string("\\korva-prueba").size()), "\\korva-prueba");
    EXPECT_TRUE(fs::is_directory(fs::u8path(Moved)));
    EXPECT_EQ(fs::current_path(), fs::u8path(Moved));
    fs::current_path(Start);
    fs::remove(fs::u8path(Moved));
#else
    EXPECT_EQ(Moved, "");
#endif
    fs::current_path(Start);
    fs::remove_all(Elsewhere);
}
