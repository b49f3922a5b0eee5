// History recall and Tab completion, through the key handler and through the
// line editor on the scripted console, with files in a scratch folder.
#include <gtest/gtest.h>

#include "test_files.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/history.h"
#include "console/scripted.h"
#include "platform/files.h"

namespace {

using Console::History::KeyHandler;
using Console::History::Parameters;

class History : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The steady clock count in the name makes each run's folder name differ. If
        // create_directory reports that nothing was made, the ASSERT stops the test before it
        // touches the working directory.
        fs::path Made = fs::temp_directory_path() /
                        ("korva_hist_" + std::to_string(std::chrono::steady_clock::now()
                                                            .time_since_epoch().count()));
        ASSERT_TRUE(fs::create_directory(Made));
        Dir = Made.string();
        // TearDown returns to this directory before removing the scratch folder, so the folder is
        // no longer current when it is deleted.
        OldDir = fs::current_path().string();
        fs::current_path(Made);
        // Relative names written by the tests ("hist", "abc.txt") now land in the scratch folder,
        // because it has just become the current path.
        Console::Scripted::Begin();
        Console::History::Reset();
    }
    void TearDown() override {
        // The history is reset on both sides of each test, so stored lines and Parameters set by
        // one test cannot carry into the next.
        Console::History::Reset();
        Console::Scripted::End();
        std::filesystem::current_path(OldDir);
        // The error_code overload of remove_all does not throw. A folder that cannot be removed is
        // left behind instead of failing the test.
        std::error_code Ignored;
        std::filesystem::remove_all(Dir, Ignored);
    }
    void Store(const std::vector<std::string>& Lines) {
        // Each line goes through the handler as an Enter key, the way a finished prompt stores it.
        // The line is copied because KeyHandler takes it by non-const reference and may change it.
        for (std::string l : Lines) EXPECT_EQ(KeyHandler(Console::ENTER, l), Console::Success);
    }
    // The names of the scratch folder in the order the folder lists them.
    std::vector<std::string> Listed(const char* Folder = ".") {
        std::vector<std::string> Names;
        // get_next_file takes no folder, so it goes on with the listing last begun by
        // get_first_file and returns null at its end. The order is the folder's own, so tests
        // compare against this list rather than a sorted one.
        for (const char* n = FileSystem::get_first_file(Folder); n; n = FileSystem::get_next_file())
            if (std::string(n) != "." && std::string(n) != "..") Names.push_back(n);
        return Names;
    }
    std::string Dir, OldDir;
};

// One key press for the handler, with the line text and the return value expected after it.
struct Step {
    Console::KeyClass Key;
    const char* Line;  // the text after the key
    Console::RetValues Answer;
};

// Every step works on the same Line, so each starts from the text the previous step left.
// SCOPED_TRACE tags any failure with the step index.
void Walk(const std::vector<Step>& Steps, std::string& Line) {
    for (size_t i = 0; i < Steps.size(); i++) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(KeyHandler(Steps[i].Key, Line), Steps[i].Answer);
        EXPECT_EQ(Line, Steps[i].Line);
    }
}

// Up goes from the newest stored line to the oldest, and one more Up past "a" answers Unchanged.
// Down goes forward again and, past the newest line, gives an empty line, answered Changed even
// when the line is already empty.
TEST_F(History, ArrowsRecallOlderAndNewerLines) {
    Store({"a", "b", "c"});
    std::string Line;
    using namespace Console;
    Walk({{ARROW_UP, "c", Changed},
          {ARROW_UP, "b", Changed},
          {ARROW_UP, "a", Changed},
          {ARROW_UP, "a", Unchanged},
          {ARROW_DOWN, "a", Changed},
          {ARROW_DOWN, "b", Changed},
          {ARROW_DOWN, "c", Changed},
          {ARROW_DOWN, "", Changed},
          {ARROW_DOWN, "", Changed}},
         Line);
}

TEST_F(History, ThePlaceInTheHistorySurvivesTheNextPrompt) {
    Store({"a", "b", "c"});
    std::string Line;
    using namespace Console;
    // Escape aborts the prompt at "b" but keeps the place in the history. After the line is
    // cleared, the next Up gives "a", not "c".
    Walk({{ARROW_UP, "c", Changed}, {ARROW_UP, "b", Changed}, {ESCAPE, "b", Abort}}, Line);
    Line.clear();
    Walk({{ARROW_UP, "a", Changed}}, Line);
    // Storing a line goes back to the newest entry; empty lines and repeats
    // are stored too.
    Store({"", "a"});
    // The line starts as "x" to show that a recalled entry replaces the typed text. After storing
    // "" and "a", Up gives the new "a", then the stored empty line, then "c".
    Line = "x";
    Walk({{ARROW_UP, "a", Changed}, {ARROW_UP, "", Changed}, {ARROW_UP, "c", Changed}}, Line);
}

TEST_F(History, DisabledHistoryIgnoresArrowsAndEnter) {
    Store({"a"});
    Parameters p;
    p.HistoryLinesEnabled = false;
    Console::History::SetParameters(p);
    std::string Line = "b";
    using namespace Console;
    // With HistoryLinesEnabled false, Enter still answers Success but stores nothing. Restoring
    // the default Parameters then shows "a" as the only entry, so "b" was never added.
    Walk({{ENTER, "b", Success}, {ARROW_UP, "b", Unchanged}, {ARROW_DOWN, "b", Unchanged}}, Line);
    Console::History::SetParameters(Parameters());
    Walk({{ARROW_UP, "a", Changed}, {ARROW_UP, "a", Unchanged}}, Line);
}

TEST_F(History, TabCyclesThroughMatchingNamesInFolderOrder) {
    WriteFile("abc.txt", "");
    WriteFile("ABD.TXT", "");
    std::filesystem::create_directory("abx");
    WriteFile("zz.txt", "");
    // The expected cycle order comes from the folder listing itself. zz.txt is left out because it
    // does not start with "ab". The folder abx is a candidate too, and ABD.TXT matches because
    // case is ignored by default.
    std::vector<std::string> Order;
    for (const std::string& n : Listed())
        if (n != "zz.txt") Order.push_back(n);
    ASSERT_EQ(Order.size(), 3u);

    Parameters p;
    // With PrintPartialMatches off, repeated Tabs cycle through the matches instead of listing
    // them. With AddSeparatorAfterMatch off, the line is exactly the name, with no trailing blank.
    p.PrintPartialMatches = false;
    p.AddSeparatorAfterMatch = false;
    Console::History::SetParameters(p);
    std::string Line = "ab";
    // Four Tabs over three matches: i % 3 shows the fourth Tab wrapping back to the first name.
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
        EXPECT_EQ(Line, Order[i % 3]);
    }
    // Another key ends the cycle: the next Tab starts from the typed text.
    Line = "ab";
    // ARROW_LEFT is not a Tab, so it ends the cycle, and the next Tab completes "ab" afresh to the
    // first name.
    EXPECT_EQ(KeyHandler(Console::ARROW_LEFT, Line), Console::Unchanged);
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, Order[0]);
    // The match keeps its own case; the typed case does not matter.
    EXPECT_EQ(KeyHandler(Console::REGULAR_KEY, Line), Console::Unchanged);
    // "zZ" completes to "zz.txt", so the typed case is ignored and the name's own case is kept.
    Line = "zZ";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "zz.txt");
    // Nothing matches: nothing changes.
    Line = "q";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);
    EXPECT_EQ(Line, "q");
    // With CaseInsensitive false, "ZZ" no longer matches "zz.txt".
    p.CaseInsensitive = false;
    Console::History::SetParameters(p);
    Line = "ZZ";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);
}

TEST_F(History, TheLineEditorGetsTheCompletedText) {
    WriteFile("uno.seq", "");
    WriteFile("unos.seq", "");
    std::vector<std::string> Order = Listed();
    Parameters p;
    p.PrintPartialMatches = false;
    p.AddSeparatorAfterMatch = false;
    Console::History::SetParameters(p);
    // The keys are "u", two Tabs and Enter. Both names start with "u", so the second Tab gives the
    // second listed name.
    Console::Scripted::PushText("u\t\t\r");
    std::string Buffer;
    EXPECT_TRUE(Console::ReadLine(Buffer, "Nombre : ", KeyHandler));
    EXPECT_EQ(Buffer, Order[1]);
    // Typing after a completion goes on at its end.
    Console::Scripted::PushText("u\tX\r");
    EXPECT_TRUE(Console::ReadLine(Buffer, "Nombre : ", KeyHandler));
    EXPECT_EQ(Buffer, Order[0] + "X");
    // At a new prompt, Up recalls the line just entered, which shows that ReadLine stored the
    // completed buffer and not only the typed keys.
    Console::Scripted::PushKey(Console::ARROW_UP);
    Console::Scripted::PushText("\r");
    EXPECT_TRUE(Console::ReadLine(Buffer, "Nombre : ", KeyHandler));
    EXPECT_EQ(Buffer, Order[0] + "X");
}

TEST_F(History, CompletionWorksOnTheWholeLineAcrossRows) {
    // Names longer than the first row of a 40-column window.
    std::filesystem::create_directory("carpeta_de_secuencias_de_prueba");
    WriteFile("carpeta_de_secuencias_de_prueba/secuencia_numero_uno.seq", "");
    WriteFile("carpeta_de_secuencias_de_prueba/secuencia_numero_dos.seq", "");
    std::vector<std::string> Order = Listed("carpeta_de_secuencias_de_prueba");
    ASSERT_EQ(Order.size(), 2u);
    const std::string Folder = "carpeta_de_secuencias_de_prueba/";
    // The console is restarted 40 columns wide. The long prompt plus the path then wraps, and
    // completion has to act on the whole buffer, not on the visible row.
    Console::Scripted::Begin(40, 10);
    Parameters p;
    p.PrintPartialMatches = false;
    p.AddSeparatorAfterMatch = false;
    Console::History::SetParameters(p);
    struct Case {
        const char* What;
        std::string Keys;
        std::string Buffer;
    } Cases[] = {
        {"a typed path past the first row", Folder + "s\t\r", Folder + Order[0]},
        {"a second Tab replaces the long match", "carp\t/s\t\t\r", Folder + Order[1]},
        {"a third Tab comes back to the first", Folder + "s\t\t\t\r", Folder + Order[0]},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        Console::Scripted::PushText(c.Keys);
        std::string Buffer;
        EXPECT_TRUE(Console::ReadLine(Buffer, "Nombre del archivo a reproducir : ", KeyHandler));
        EXPECT_EQ(Buffer, c.Buffer);
    }
}

TEST_F(History, NamesAreCompletedAsTheyAreTyped) {
    // On disk in UTF-8; typed in CP850, where ñ is 0xA4.
    WriteFile("ni\xc3\xb1o.seq", "");
    std::filesystem::create_directory("eu");
    WriteFile("eu/\xe2\x82\xac.seq", "");  // no CP850 form: stays UTF-8
    Parameters p;
    p.AddSeparatorAfterMatch = false;
    // Each prefix here has exactly one match, so even with partial-match listing on, Tab completes
    // the line instead of printing a list.
    Console::History::SetParameters(p);
    std::string Line = "ni\xa4";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "ni\xa4o.seq");
    Line = "eu/";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "eu/\xe2\x82\xac.seq");
}

// The candidate lists arrive in folder order, so they are sorted before being compared with fixed
// expected lists.
std::vector<std::string> Sorted(std::list<std::string> l) {
    std::vector<std::string> v(l.begin(), l.end());
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(History, FileCandidates) {
    WriteFile("x.seq", "");
    WriteFile("y.txt", "");
    WriteFile("README", "");
    std::filesystem::create_directory("sub");
    WriteFile("sub/f1", "");
    std::filesystem::create_directory("sub/inner");

    // The default wildcard admits every file, dotted or not.
    EXPECT_EQ(Sorted(Parameters::AutocompleteFiles({""})),
              std::vector<std::string>({"README", "sub", "x.seq", "y.txt"}));
    Parameters p;
    // The wildcard filters files only. "sub" stays a candidate while y.txt and README drop out,
    // and the match ignores the case of ".SEQ".
    p.FilenameWildcard = "*.SEQ";
    Console::History::SetParameters(p);
    EXPECT_EQ(Sorted(Parameters::AutocompleteFiles({"otra", "x"})),
              std::vector<std::string>({"sub", "x.seq"}));
    // Inside a folder: every entry, named with the folder.
    EXPECT_EQ(Sorted(Parameters::AutocompleteFiles({"sub/"})),
              std::vector<std::string>({"sub/inner"}));
    Console::History::SetParameters(Parameters());
    // The text after the slash does not narrow this list: sub/inner comes back for "sub/f". The
    // prefix test against the typed word is left to the key handler.
    EXPECT_EQ(Sorted(Parameters::AutocompleteFiles({"sub/f"})),
              std::vector<std::string>({"sub/f1", "sub/inner"}));
    // A folder that does not exist gives no candidates instead of an error.
    EXPECT_TRUE(Parameters::AutocompleteFiles({"nada/"}).empty());

    // Through the handler: "sub/" and Tab gives words that begin with sub/.
    p = Parameters();
    p.PrintPartialMatches = false;
    p.AddSeparatorAfterMatch = false;
    Console::History::SetParameters(p);
    // The word after the blank is completed, and the text before it stays. Either entry may come
    // first in folder order, so both are accepted.
    std::string Line = "play sub/";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line.compare(0, 9, "play sub/"), 0);
    EXPECT_TRUE(Line == "play sub/f1" || Line == "play sub/inner") << Line;
}

// The candidate list FixedCandidates returns whatever words it gets, so listing tests need no
// files on disk.
std::list<std::string> Fixed;
std::list<std::string> FixedCandidates(const std::vector<std::string>&) { return Fixed; }

// With default listing on, several matches are printed below the line, and the line is left
// Unchanged.
TEST_F(History, ListingSeveralMatches) {
    Parameters p;
    p.ArgumentCompletion = FixedCandidates;
    Console::History::SetParameters(p);
    struct Listing {
        std::list<std::string> Candidates;
        unsigned Width;
        std::string Shown;
    };
    std::list<std::string> Ten;
    std::string Columns = "\n";
    // Each "name_000N " takes 10 columns, so 8 of them fill 80 columns, and the row breaks after
    // the eighth (i == 7).
    for (int i = 0; i < 10; i++) {
        Ten.push_back("name_000" + std::to_string(i));
        Columns += "name_000" + std::to_string(i) + " ";
        if (i == 7) Columns += "\n";
    }
    Columns += "\n";
    const Listing Cases[] = {
        {{"alpha", "beta"}, 80, "\nalpha beta \n"},
        {Ten, 80, Columns},
        {Ten, 0, Columns},  // a window whose size is unknown counts as 80 wide
        {{"alpha", "beta"}, 10, "\nalpha \nbeta  \n"},
    };
    for (const Listing& c : Cases) {
        // Restarting the scripted console at each case's width lets Output hold only that case's
        // listing, as the exact comparison needs.
        Console::Scripted::Begin(c.Width);
        Fixed = c.Candidates;
        // A blank at the end starts a new, empty word, which every
        // candidate completes.
        std::string Line = "x ";
        EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);
        EXPECT_EQ(Line, "x ");
        EXPECT_EQ(Console::Scripted::Output(), c.Shown);
    }
    // Only the candidates that start with the word are listed.
    Console::Scripted::Begin();
    // "beta" does not start with "al", so it is left out of the listing.
    Fixed = {"alpha", "beta", "alto"};
    std::string Line = "x al";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);
    EXPECT_EQ(Console::Scripted::Output(), "\nalpha alto \n");
}

TEST_F(History, ASingleMatchGetsTheSeparator) {
    Parameters p;
    p.ArgumentCompletion = FixedCandidates;
    Console::History::SetParameters(p);
    Fixed = {"report", "other"};
    std::string Line = "rep";
    // One match with the default separator completes the word and adds a blank after it.
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "report ");
    // The next Tab starts a new, empty word: both candidates are listed.
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Unchanged);
    EXPECT_EQ(Line, "report ");
    EXPECT_EQ(Console::Scripted::Output(), "\nreport other \n");
    // Cycling with the separator replaces the whole completed word.
    p.PrintPartialMatches = false;
    Console::History::SetParameters(p);
    Fixed = {"reporte", "reportes"};
    // The first Tab gives "reporte ". The second replaces that whole word, blank included, with
    // "reportes " instead of appending to it. The third wraps back to the first.
    Line = "ver rep";
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "ver reporte ");
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "ver reportes ");
    EXPECT_EQ(KeyHandler(Console::TAB, Line), Console::Changed);
    EXPECT_EQ(Line, "ver reporte ");
}

TEST_F(History, TheHistoryFileKeepsTheNewestLines) {
    Parameters p;
    p.SaveHistoryOnFile = true;
    // At most 3 lines are kept on file. After five stored lines, the file is rewritten with only
    // the newest three.
    p.MaxHistoryLinesOnFile = 3;
    p.HistoryFilename = Dir + "/hist";
    Console::History::SetParameters(p);
    // Appended and rewritten lines alike end as every file of the platform.
    const std::string E = platform::LineEnd();
    Store({"one", "two"});
    EXPECT_EQ(ReadFile(Dir + "/hist"), "one" + E + "two" + E);
    Store({"three", "four", "five"});
    EXPECT_EQ(ReadFile(Dir + "/hist"), "three" + E + "four" + E + "five" + E);

    // A new run loads the file: the last line is the newest entry.
    Console::History::Reset();
    Console::History::SetParameters(p);
    std::string Line;
    using namespace Console;
    Walk({{ARROW_UP, "five", Changed},
          {ARROW_UP, "four", Changed},
          {ARROW_UP, "three", Changed},
          {ARROW_UP, "three", Unchanged}},
         Line);
}

TEST_F(History, LoadingStopsAtALineTooLong) {
    Parameters p;
    p.SaveHistoryOnFile = true;
    p.HistoryFilename = "hist";
    struct Load {
        size_t Length;
        // Expected lines in recall order; the final Up in the loop must answer Unchanged, showing
        // no other line was loaded.
        std::vector<std::string> Loaded;  // newest first
    };
    // A 1023-character line loads together with the lines around it. At 1024 characters or more,
    // loading stops at that line, so only the lines before it ("first") are kept, and "last" is
    // lost too.
    const Load Cases[] = {
        {1023, {"last", std::string(1023, 'x'), "first"}},
        {1024, {"first"}},
        {5000, {"first"}},
    };
    for (const Load& c : Cases) {
        SCOPED_TRACE(c.Length);
        WriteFile("hist", "first\n" + std::string(c.Length, 'x') + "\nlast\n");
        Console::History::Reset();
        Console::History::SetParameters(p);
        std::string Line;
        for (const std::string& l : c.Loaded) {
            EXPECT_EQ(KeyHandler(Console::ARROW_UP, Line), Console::Changed);
            EXPECT_EQ(Line, l);
        }
        EXPECT_EQ(KeyHandler(Console::ARROW_UP, Line), Console::Unchanged);
    }
    // A missing file is no error: the history starts empty, and the first
    // stored line creates the file.
    p.HistoryFilename = "nueva";
    Console::History::Reset();
    Console::History::SetParameters(p);
    std::string Line;
    EXPECT_EQ(KeyHandler(Console::ARROW_UP, Line), Console::Unchanged);
    Store({"uno"});
    EXPECT_EQ(ReadFile("nueva"), std::string("uno") + platform::LineEnd());
}

TEST_F(History, AHugeHistoryFileLoadsOnlyTheNewestLines) {
    struct Case {
        unsigned Setting, LinesInFile, Loaded;
    } Cases[] = {
        {3, 3, 3},
        {3, 10, 3},
        {1000000, 10005, 10000},  // whatever the setting
        {0, 4, 0},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.LinesInFile);
        std::string Text;
        for (unsigned i = 1; i <= c.LinesInFile; i++) Text += std::to_string(i) + "\n";
        WriteFile("hist", Text);
        Parameters p;
        p.SaveHistoryOnFile = true;
        p.HistoryFilename = "hist";
        p.MaxHistoryLinesOnFile = c.Setting;
        Console::History::Reset();
        Console::History::SetParameters(p);
        // The output is cleared here, so the message check below sees only what this case's load
        // printed.
        Console::Scripted::Clear();
        std::string Line;
        unsigned Recalled = 0;
        // The file holds the numbers 1 to LinesInFile, so the k-th recall (from 0) must be
        // LinesInFile - k. For 10 lines and setting 3, this gives "10", "9", "8".
        while (KeyHandler(Console::ARROW_UP, Line) == Console::Changed) {
            EXPECT_EQ(Line, std::to_string(c.LinesInFile - Recalled));
            Recalled++;
        }
        EXPECT_EQ(Recalled, c.Loaded);
        std::string Said = "El archivo de historia hist tiene " + std::to_string(c.LinesInFile) +
                           " líneas: se cargan solo las últimas " + std::to_string(c.Loaded) + ".\n";
        EXPECT_EQ(Console::Scripted::Output().find(Said) != std::string::npos,
                  c.LinesInFile > c.Loaded && c.Loaded > 0)
            << Console::Scripted::Output();
        // Said once, not again at every key.
        KeyHandler(Console::ARROW_UP, Line);
        EXPECT_LE(Count(Console::Scripted::Output(), "El archivo de historia"), 1u);
    }
}

TEST(FileSystemLayer, NamesAndWildcards) {
    struct Base {
        const char* Path;
        const char* Name;
    };
    // basename accepts both slash and backslash. A trailing separator or an empty path gives an
    // empty name.
    const Base Bases[] = {{"dir/sub/file", "file"}, {"sub\\di", "di"}, {"sub/", ""}, {"file", "file"}, {"", ""}};
    for (const Base& b : Bases) EXPECT_STREQ(FileSystem::basename(b.Path), b.Name) << b.Path;

    struct Match {
        const char* Name;
        const char* Pattern;
        bool Matches;
    };
    // Called with false, "*.*" matches a name with no dot, case is ignored ("a.SEQ" against
    // "*.seq"), ";" separates alternative patterns, and brackets match literally.
    const Match Matches[] = {
        {"README", "*.*", true},       {"a.seq", "*.*", true},     {"a.SEQ", "*.seq", true},
        {"a.txt", "*.seq", false},     {"abc", "a?c", true},       {"abbc", "a?c", false},
        {"x.seq", "*.txt;*.seq", true}, {"[a].seq", "[a].seq", true},
    };
    for (const Match& m : Matches)
        EXPECT_EQ(FileSystem::match_filename(m.Name, m.Pattern, false), m.Matches)
            << m.Name << " " << m.Pattern;
    EXPECT_STREQ(FileSystem::match_all_files(), "*.*");
    // Listing a missing folder gives null, and a following get_next_file gives null as well.
    EXPECT_EQ(FileSystem::get_first_file("/no/such/folder"), nullptr);
    EXPECT_EQ(FileSystem::get_next_file(), nullptr);
}

}  // namespace
