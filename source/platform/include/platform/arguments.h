// The program's arguments in UTF-8, the spelling of file names everywhere
// in the tree. On Windows the C runtime hands main() the command line in
// the ANSI code page, which has no "é" on many systems and no "ñ" on
// others: the arguments are read again from the command line as UTF-16.
#pragma once

namespace platform {

// Replaces argc and argv with the command line's arguments in UTF-8
// (kept for the rest of the run). Nothing changes on POSIX, where the
// arguments are the bytes typed.
void Utf8Arguments(int& Argc, char**& Argv);

}  // namespace platform
