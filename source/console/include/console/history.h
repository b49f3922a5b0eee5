// A ready-made key handler for the line editor: previous lines recalled with
// the arrows (optionally kept in a file) and Tab completion of the word being
// typed, by default against file and folder names.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "console/console.h"

namespace Console {
namespace History {

struct Parameters {
    // Given the words of the line, the candidates for the last one.
    typedef std::list<std::string> (*CompletionFunction)(const std::vector<std::string>& vs);

    CompletionFunction ArgumentCompletion;
    bool HistoryLinesEnabled;
    bool CaseInsensitive;
    bool PrintPartialMatches;     // true lists several matches, false cycles them
    bool AddSeparatorAfterMatch;  // a completed word gets Separator[0] after it
    bool SaveHistoryOnFile;
    unsigned int MaxHistoryLinesOnFile;
    std::string HistoryFilename;
    std::string FilenameWildcard;  // files must match it; folders always pass
    std::string Separator;         // word separators

    Parameters();

    // File and folder names for the last word of vs.
    static std::list<std::string> AutocompleteFiles(const std::vector<std::string>& vs);
};

void SetParameters(Parameters p);
Parameters GetParameters();
// Forgets every line and puts the default parameters back.
void Reset();
RetValues KeyHandler(KeyClass Class, std::string& Line);

}  // namespace History
}  // namespace Console

// The little of the file system that completion needs.
namespace FileSystem {

// Opens path for this thread (closing a listing left open) and gives its
// first entry, or null.
const char* get_first_file(const char* path);
// The next entry of this thread's listing, or null at its end.
const char* get_next_file();
bool isdir(const char* filename);
// The text after the last '/' or '\'.
const char* basename(const char* fullpath);
bool match_filename(const char* filename, const char* pattern, bool caseInsensitive);
const char* match_all_files();
char slash();

}  // namespace FileSystem
