// Directories, file kinds and wildcard matching of file names: what the
// file-name completion and the sequence player need from the file system.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

// The one line end of every text file the programs write on this platform:
// CR LF on Windows, LF on POSIX. Readers take either.
const char* LineEnd();

// Room for the longest path this platform takes, in bytes of UTF-8 with
// its 0: Windows' 32767 UTF-16 units (three bytes each at most), POSIX's
// PATH_MAX. Longer or not is the system's to say, when the file is opened.
#ifdef _WIN32
constexpr size_t PathBytes = 32767 * 3 + 1;
#else
constexpr size_t PathBytes = 4096;
#endif

// Opens a file by its UTF-8 name with std::fopen's modes; on Windows
// through the wide-character call (_wfopen), so that any name opens
// whatever the system's ANSI code page. Null with errno set on failure.
std::FILE* OpenFile(const char* Path, const char* Mode);

// Deletes a file by its UTF-8 name, as std::remove: 0, or -1 with errno.
int RemoveFile(const char* Path);

// An open directory listing.
struct DirStream;

// Null when the directory cannot be opened.
DirStream* OpenDirectory(const char* Path);
// The next entry name ("." and ".." included), or null at the end. The name
// stays valid until the next call on the same stream.
const char* ReadDirectory(DirStream* Dir);
void CloseDirectory(DirStream* Dir);

enum FileKind { NO_FILE = 0, REGULAR_FILE = 1, DIRECTORY_FILE = 2, OTHER_FILE = 3 };
// What Path names, following symbolic links; NO_FILE when it cannot be told.
FileKind KindOfFile(const char* Path);

// Case-insensitive wildcard match of a bare file name: '*' any run, '?' one
// character. "*.*" admits every name, dotted or not, and a pattern may list
// several alternatives separated by ';'.
bool MatchWildcard(const char* Name, const char* Pattern);

// The path as this platform names it. Names typed at a prompt come in the
// printer's code page (CP850) and the file system speaks the terminal's
// UTF-8: typed characters are converted, parts already in UTF-8 (completed
// names, arguments of the command line) pass. Sequence files written on Windows and
// folders typed as the prompt's tip says (sub\) use backslashes: where Path
// does not exist as written but does with its backslashes read as the
// separator, that form is given; otherwise Path unchanged.
std::string LocalPath(const char* Path);

// A name read from the file system as the user types it: in CP850 when
// every character has a CP850 form; otherwise unchanged (UTF-8), which
// LocalPath passes, so the file is still found.
std::string TypedName(const char* NameOnDisk);

// The working directory, or "." when it cannot be read.
std::string CurrentDirectory();

// A program started from a shortcut or the Explorer on Windows must not
// work in its own folder (Program Files, where a user cannot write): when
// the working directory is the program's folder, or cannot be written, it
// becomes Name inside the user's documents folder, made when missing.
// Answers that folder (UTF-8), or empty when the working directory stays
// (always on POSIX, where a terminal gives the user's own folder).
std::string EnterUserFolder(const char* Name);

// True when both paths name one existing file (the same device and inode;
// on Windows the same volume and file index), whatever their spelling or
// the links between; false when either cannot be told.
bool SameFile(const char* A, const char* B);

// Moves From over To, replacing a file there. True on success.
bool MoveFileOver(const char* From, const char* To);

// The separator of path components.
char PathSeparator();

// True when Path starts from the root rather than from a folder: a leading
// '/' or '\' (which LocalPath reads as the separator), and on Windows a
// drive letter too ("C:\...", "c:/...").
bool IsAbsolutePath(const char* Path);

// The one name of the file Path names, links followed and "." and ".."
// resolved, so that two spellings of one device compare equal; Path itself
// when it cannot be resolved.
std::string CanonicalPath(const char* Path);

}  // namespace platform
