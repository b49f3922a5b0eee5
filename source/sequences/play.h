// Recording and replaying command sequences.
#pragma once

// Internal command "R": records the commands that follow into a sequence.
void ProgramSequence();
// Internal command "S": replays a recorded sequence.
void PlaySequence();
// Adds one frame to the sequence being recorded.
void AddSequenceLine(const char* Command);
