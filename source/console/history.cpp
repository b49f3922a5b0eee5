// History and completion for the line editor. The state lives for the whole
// process: lines typed at one prompt are recalled at the next.
#include "console/history.h"

#include <cctype>
#include <cstdio>
#include <deque>
#include <string>

#include "base/ssplit.h"
#include "platform/durable.h"
#include "platform/files.h"

// ---- the per-thread directory cursor ------------------------------------------

namespace System {

class ThreadLocalStorage {
public:
    virtual ~ThreadLocalStorage() {}
    virtual void SetPointer(void* p) = 0;
    virtual void* GetPointer() const = 0;
};

// One slot per thread is all the bench, a single thread, will ever use.
class SingleSlotStorage : public ThreadLocalStorage {
public:
    void SetPointer(void* np) override { p = np; }
    void* GetPointer() const override { return p; }

private:
    void* p = nullptr;
};

template <class T>
class ThreadLocalPointer {
public:
    T* operator->() { return Get(); }
    T* Get() {
        if (!tls) tls = new SingleSlotStorage;
        T* data = static_cast<T*>(tls->GetPointer());
        if (!data) {
            data = new T();
            tls->SetPointer(data);
        }
        return data;
    }

private:
    ThreadLocalStorage* tls = nullptr;
};

}  // namespace System

namespace FileSystem {

namespace {

struct PerThreadData {
    platform::DirStream* dip = nullptr;
};

// Built on first use: never destroyed, so it outlives every caller.
System::ThreadLocalPointer<PerThreadData>& LocalData() {
    static System::ThreadLocalPointer<PerThreadData>* data =
        new System::ThreadLocalPointer<PerThreadData>;
    return *data;
}

}  // namespace

const char* get_first_file(const char* path) {
    PerThreadData* d = LocalData().Get();
    if (d->dip) {
        platform::CloseDirectory(d->dip);
        d->dip = nullptr;
    }
    d->dip = platform::OpenDirectory(platform::LocalPath(path).c_str());
    if (!d->dip) return nullptr;
    return get_next_file();
}

const char* get_next_file() {
    PerThreadData* d = LocalData().Get();
    if (!d->dip) return nullptr;
    const char* name = platform::ReadDirectory(d->dip);
    if (name) return name;
    platform::CloseDirectory(d->dip);
    d->dip = nullptr;
    return nullptr;
}

bool isdir(const char* filename) {
    return platform::KindOfFile(platform::LocalPath(filename).c_str()) == platform::DIRECTORY_FILE;
}

const char* basename(const char* fullpath) {
    if (!fullpath) return "";
    const char* after = fullpath;
    for (const char* p = fullpath; *p; p++)
        if (*p == '/' || *p == '\\') after = p + 1;
    return after;
}

// The file system's own match is case-insensitive whatever is asked, as the
// wildcards of file names always were.
bool match_filename(const char* filename, const char* pattern, bool) {
    return platform::MatchWildcard(filename, pattern);
}

const char* match_all_files() { return "*.*"; }

char slash() { return platform::PathSeparator(); }

}  // namespace FileSystem

// ---- history and completion -------------------------------------------------

namespace Console {
namespace History {

Parameters::Parameters()
    : ArgumentCompletion(&Parameters::AutocompleteFiles),
      HistoryLinesEnabled(true),
      CaseInsensitive(true),
      PrintPartialMatches(true),
      AddSeparatorAfterMatch(true),
      SaveHistoryOnFile(false),
      MaxHistoryLinesOnFile(100),
      HistoryFilename("history"),
      FilenameWildcard(FileSystem::match_all_files()),
      Separator(split_space) {}

namespace {

typedef std::list<std::string> LineList;

struct State {
    Parameters CurrentParameters;
    LineList Lines;                 // newest first, never trimmed
    LineList::iterator IterLines;   // what the next up arrow shows
    std::vector<std::string> PartialMatches;
    size_t IterMatches = 0;
    size_t PartialMatchIndex = 0;
    // The file was read and had lines, even if none were kept (a setting of
    // 0 lines): it is not read again at every key.
    bool FileRead = false;
    State() : IterLines(Lines.begin()) {}
};

State& S() {
    static State* s = new State;
    return *s;
}

const size_t HistoryLineBuffer = 1024;

// Reads one line of at most HistoryLineBuffer - 1 characters. False at the
// end of the file or at a longer line.
bool ReadHistoryLine(FILE* f, std::string& Line) {
    Line.clear();
    int c = std::getc(f);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (Line.size() >= HistoryLineBuffer - 1) return false;
        Line.push_back(static_cast<char>(c));
        c = std::getc(f);
    }
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    return true;
}

// Entries kept from a history file, whatever the setting: a file grown by
// hand or by another program must not fill the memory.
const unsigned HistoryLinesLoaded = 10000;

void LoadIfDue() {
    State& s = S();
    const Parameters& p = s.CurrentParameters;
    if (!p.SaveHistoryOnFile || !s.Lines.empty() || s.FileRead) return;
    FILE* f = platform::OpenFile(p.HistoryFilename.c_str(), "r");
    if (!f) return;
    // The newest entries are the last lines: only the last Keep stay in
    // memory while the file is read. The file would be cut back to the
    // setting at the next line stored anyway.
    size_t Keep = p.MaxHistoryLinesOnFile < HistoryLinesLoaded ? p.MaxHistoryLinesOnFile
                                                                : HistoryLinesLoaded;
    std::deque<std::string> Newest;
    unsigned long Read = 0;
    std::string Line;
    while (ReadHistoryLine(f, Line)) {
        Read++;
        Newest.push_back(Line);
        if (Newest.size() > Keep) Newest.pop_front();
    }
    std::fclose(f);
    s.FileRead = Read > 0;
    for (const std::string& Entry : Newest) s.Lines.push_front(Entry);
    s.IterLines = s.Lines.begin();
    // A setting of no lines asked for none: nothing to say.
    if (Read > Keep && Keep > 0)
        Print("\nEl archivo de historia %s tiene %lu líneas: se cargan solo las últimas %u.\n",
              p.HistoryFilename.c_str(), Read, static_cast<unsigned>(Keep));
}

void RewriteFile() {
    State& s = S();
    const Parameters& p = s.CurrentParameters;
    LineList::iterator from = s.Lines.begin();
    for (unsigned n = 0; n < p.MaxHistoryLinesOnFile && from != s.Lines.end(); n++) ++from;
    std::string Text;
    // Oldest of the kept entries first.
    for (LineList::iterator it = from; it != s.Lines.begin();) {
        --it;
        Text += *it;
        Text += platform::LineEnd();
    }
    platform::WriteFileDurably(p.HistoryFilename.c_str(), Text);
}

void Store(const std::string& Line) {
    State& s = S();
    s.Lines.push_front(Line);
    s.IterLines = s.Lines.begin();
    const Parameters& p = s.CurrentParameters;
    if (!p.SaveHistoryOnFile) return;
    if (s.Lines.size() > p.MaxHistoryLinesOnFile) {
        RewriteFile();
        return;
    }
    // Binary, with the platform's line end written out, as the rewrite above
    // does: a file must not mix two kinds.
    FILE* f = platform::OpenFile(p.HistoryFilename.c_str(), "ab");
    if (!f) return;
    std::fprintf(f, "%s%s", Line.c_str(), platform::LineEnd());
    std::fclose(f);
}

RetValues Up(std::string& Line) {
    State& s = S();
    if (!s.CurrentParameters.HistoryLinesEnabled || s.Lines.empty() ||
        s.IterLines == s.Lines.end())
        return Unchanged;
    Line = *s.IterLines;
    ++s.IterLines;
    s.PartialMatches.clear();
    return Changed;
}

RetValues Down(std::string& Line) {
    State& s = S();
    if (!s.CurrentParameters.HistoryLinesEnabled || s.Lines.empty()) return Unchanged;
    if (s.IterLines == s.Lines.begin()) {
        Line.clear();
    } else {
        --s.IterLines;
        Line = *s.IterLines;
    }
    s.PartialMatches.clear();
    return Changed;
}

bool SamePrefix(const std::string& Candidate, const std::string& Typed, bool CaseInsensitive) {
    if (Candidate.size() < Typed.size()) return false;
    for (size_t i = 0; i < Typed.size(); i++) {
        unsigned char a = static_cast<unsigned char>(Candidate[i]);
        unsigned char b = static_cast<unsigned char>(Typed[i]);
        if (CaseInsensitive) {
            a = static_cast<unsigned char>(std::toupper(a));
            b = static_cast<unsigned char>(std::toupper(b));
        }
        if (a != b) return false;
    }
    return true;
}

// Puts Match (and the separator, when asked) in place of everything from the
// last occurrence of From to the end of the line.
void Autocomplete(std::string& Line, const std::string& From, const std::string& Match) {
    const Parameters& p = S().CurrentParameters;
    std::string Completed = Match;
    if (p.AddSeparatorAfterMatch && !p.Separator.empty()) Completed += p.Separator[0];
    size_t at = Line.rfind(From);
    if (at == std::string::npos) at = Line.size();
    Line.replace(at, std::string::npos, Completed);
}

void ListMatches(const std::vector<std::string>& Matches) {
    size_t Longest = 0, Total = 0;
    for (const std::string& m : Matches) {
        if (m.size() + 1 > Longest) Longest = m.size() + 1;
        Total += m.size() + 1;
    }
    unsigned Width = 80, Height = 0;
    if (!GetConsoleSize(Width, Height) || Width == 0) Width = 80;
    size_t nCols = Width / Longest;
    if (nCols == 0) nCols = 1;  // a name wider than the window: one a row
    Print("\n");
    size_t Count = 0;
    if (Total < Width) {
        for (const std::string& m : Matches) Print("%s ", m.c_str());
    } else {
        for (const std::string& m : Matches) {
            Print("%-*.*s", static_cast<int>(Longest), static_cast<int>(Longest), m.c_str());
            if (++Count == nCols) {
                Print("\n");
                Count = 0;
            }
        }
    }
    if (Count != 0 || Total < Width) Print("\n");
}

RetValues Complete(std::string& Line) {
    State& s = S();
    const Parameters& p = s.CurrentParameters;
    std::vector<std::string> Words = ssplit(Line, p.Separator, 0);
    if (Words.empty() || (!Line.empty() && !p.Separator.empty() && Line.back() == p.Separator[0]))
        Words.push_back(std::string());

    if (!p.PrintPartialMatches && !s.PartialMatches.empty()) {
        // Tab again: the next match of the cycle in progress.
        std::string Word = s.PartialMatchIndex < Words.size() ? Words[s.PartialMatchIndex] : Words.back();
        s.IterMatches = (s.IterMatches + 1) % s.PartialMatches.size();
        Autocomplete(Line, Word, s.PartialMatches[s.IterMatches]);
        return Changed;
    }

    const std::string cur = Words.back();
    if (!p.ArgumentCompletion) return Unchanged;
    std::list<std::string> Candidates = p.ArgumentCompletion(Words);
    if (Candidates.empty()) return Unchanged;
    s.PartialMatches.clear();
    for (const std::string& c : Candidates)
        if (SamePrefix(c, cur, p.CaseInsensitive)) s.PartialMatches.push_back(c);

    if (s.PartialMatches.empty()) return Unchanged;
    if (s.PartialMatches.size() == 1) {
        std::string Match = s.PartialMatches.front();
        s.PartialMatches.clear();
        Autocomplete(Line, cur, Match);
        return Changed;
    }
    if (!p.PrintPartialMatches) {
        s.PartialMatchIndex = Words.size() - 1;
        s.IterMatches = 0;
        Autocomplete(Line, cur, s.PartialMatches.front());
        return Changed;
    }
    ListMatches(s.PartialMatches);
    s.PartialMatches.clear();
    return Unchanged;
}

}  // namespace

std::list<std::string> Parameters::AutocompleteFiles(const std::vector<std::string>& vs) {
    std::list<std::string> Candidates;
    std::string From = vs.empty() ? std::string() : vs.back();
    std::string BaseName = FileSystem::basename(From.c_str());
    std::string Base;
    if (BaseName != From) Base = From.substr(0, From.rfind(BaseName));
    const Parameters& p = S().CurrentParameters;
    for (const char* e = FileSystem::get_first_file(Base.empty() ? "." : Base.c_str()); e;
         e = FileSystem::get_next_file()) {
        std::string Entry = e;
        if (Entry == "." || Entry == "..") continue;
        // Offered as the user would type it, so that typed letters such as
        // ñ compare with it.
        std::string Joined = Base + platform::TypedName(e);
        if (FileSystem::isdir(Joined.c_str()))
            Candidates.push_back(Joined);
        else if (FileSystem::match_filename(Entry.c_str(), p.FilenameWildcard.c_str(),
                                            p.CaseInsensitive))
            Candidates.push_back(Joined);
    }
    return Candidates;
}

void SetParameters(Parameters p) { S().CurrentParameters = p; }

Parameters GetParameters() { return S().CurrentParameters; }

void Reset() {
    State& s = S();
    s.Lines.clear();
    s.IterLines = s.Lines.begin();
    s.PartialMatches.clear();
    s.IterMatches = 0;
    s.PartialMatchIndex = 0;
    s.FileRead = false;
    s.CurrentParameters = Parameters();
}

RetValues KeyHandler(KeyClass Class, std::string& Line) {
    LoadIfDue();
    State& s = S();
    switch (Class) {
    case ENTER:
        if (s.CurrentParameters.HistoryLinesEnabled) Store(Line);
        s.PartialMatches.clear();
        return Success;
    case ESCAPE:
    case BREAK:
        s.PartialMatches.clear();
        return Abort;
    case ARROW_UP:
        return Up(Line);
    case ARROW_DOWN:
        return Down(Line);
    case TAB:
        return Complete(Line);
    default:
        s.PartialMatches.clear();
        return Unchanged;
    }
}

}  // namespace History
}  // namespace Console
