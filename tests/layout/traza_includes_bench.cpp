// Built only by the layering test: the trace reader sits on the catalogue
// and the link, never on the bench, so no header of the bench is reachable
// from a file that links the reader.
#include "traza/explica.h"
#include "bench/viewer.h"

int Layout() { return 0; }
