// Built only by the layering test: the catalogue sits below the bench, so
// the bench's headers must not be reachable from a file that links the
// catalogue alone. Its own headers are, and are seen first.
#include "catalogue/modelos.h"
#include "bench/state.h"

int Layout() { return Version; }
