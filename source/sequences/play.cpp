// Recording and replaying command sequences (being written): for now the
// internal commands return at once and nothing is recorded.
#include "sequences/play.h"

void ProgramSequence() {}
void PlaySequence() {}
void AddSequenceLine(const char*) {}
