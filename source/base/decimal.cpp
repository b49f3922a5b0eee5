// Money amounts travel as doubles; these comparisons treat two amounts as
// equal when they differ by less than a tolerance, so that sums of cents
// that picked up binary noise still compare the way a cashier expects.
#include <cmath>

#include "base/decimal.h"

namespace {

// Far below a cent, far above the noise of adding a few hundred amounts.
double Epsilon = 1e-10;

}  // namespace

double SetEpsilon(double NewEpsilon) {
    double Previous = Epsilon;
    Epsilon = NewEpsilon;
    return Previous;
}

double modulo(double a) {
    if (a > -Epsilon && a < Epsilon) return 0.0;
    return a < 0 ? -a : a;
}

int deq(double a, double b) { return modulo(a - b) < Epsilon ? 1 : 0; }

// Strictly above the tolerance: at a difference of exactly Epsilon neither
// deq nor dneq holds.
int dneq(double a, double b) { return modulo(a - b) > Epsilon ? 1 : 0; }

int dless(double a, double b) { return !deq(a, b) && a < b ? 1 : 0; }

int dlesseq(double a, double b) { return deq(a, b) || a < b ? 1 : 0; }

int dgreater(double a, double b) { return !deq(a, b) && a > b ? 1 : 0; }

int dgreatereq(double a, double b) { return deq(a, b) || a > b ? 1 : 0; }

double doubleround(double f, int precision) {
    if (precision > 8 || precision < 0) precision = 2;
    double k = std::pow(10.0, precision);
    // Stored, so that the fraction below is taken from the same double the
    // printer's text would give, not from a wider register.
    volatile double g = f * k;
    // Truncated as a double: an integer type would overflow on huge amounts.
    double w = std::trunc(g);
    double s = g > 0 ? 1.0 : -1.0;
    // 2.345 * 100 is 234.49999999999997: the tolerance puts it at the half.
    if (dgreatereq(modulo(g - w), 0.5)) w += s;
    double r = w / k;

    double Saved = SetEpsilon(1.0 / k);
    // Anything below the last decimal is zero, never a negative zero.
    double Result = deq(r, 0.0) ? 0.0 : r;
    SetEpsilon(Saved);
    return Result;
}
