// Controller detection and speed change (being written).
#include "core/korva.h"

int CheckController() { return -1; }
int SetNewBaud(int, long, int) { return -1; }
void ChangeBauds(int) {}
