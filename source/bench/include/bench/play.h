// Recording and replaying command sequences.
#pragma once

// Internal command "R": records the commands that follow into a sequence.
void ProgramSequence();
// Internal command "S": ends a recording, or replays a sequence file.
void PlaySequence();
// The file a recording goes to, or nullptr when none is being recorded.
const char* RecordingFile();
// Adds one frame to the sequence being recorded.
void AddSequenceLine(const char* Command);

// Plays one file: 0 when it ran to its end or to ..abort, -1 when the
// playback must stop.
int PlayLevel(const char* Filename);
// Runs a ".." line: 0 on success or when no keyword matches, -1 on failure.
int doInternalCommand(char* s);
// Closes every loop and forgets what they collected.
void InitPlaying();
