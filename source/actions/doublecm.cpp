// Decimal comparisons (being written).
#include "core/korva.h"

// SetEpsilon stores nothing and answers its argument; the comparisons below use the plain
// operators, so deq holds only for exactly equal values.
double SetEpsilon(double e) { return e; }
double modulo(double a) { return a < 0 ? -a : a; }
int deq(double a, double b) { return a == b; }
int dneq(double a, double b) { return a != b; }
int dless(double a, double b) { return a < b; }
int dlesseq(double a, double b) { return a <= b; }
int dgreater(double a, double b) { return a > b; }
int dgreatereq(double a, double b) { return a >= b; }
double doubleround(double f, int) { return f; }
