// Decimal comparisons of money amounts and the rounding built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/decimal.h"

namespace {

// Puts the tolerance back whatever a test did with it.
class Tolerance : public ::testing::Test {
protected:
    void SetUp() override { Saved = SetEpsilon(1e-10); }
    void TearDown() override { SetEpsilon(Saved); }
    double Saved = 0;
};

struct Pair {
    double a, b;
    int eq, neq, less, lesseq, greater, greatereq;
};

TEST_F(Tolerance, ComparisonsWithTheDefaultTolerance) {
    const Pair Cases[] = {
        {0.1 + 0.2, 0.3, 1, 0, 0, 1, 0, 1},      // binary noise is equality
        {0.3, 0.1 + 0.2, 1, 0, 0, 1, 0, 1},
        {1.0, 1.0 + 5e-11, 1, 0, 0, 1, 0, 1},    // inside the tolerance, either side
        {1.0 + 5e-11, 1.0, 1, 0, 0, 1, 0, 1},
        {1.0, 1.01, 0, 1, 1, 1, 0, 0},           // a cent is a difference
        {1.01, 1.0, 0, 1, 0, 0, 1, 1},
        {-2.5, -2.4, 0, 1, 1, 1, 0, 0},
        {0.0, -0.0, 1, 0, 0, 1, 0, 1},
        {121.0, 121.01, 0, 1, 1, 1, 0, 0},
        {1e12, 1e12 + 1, 0, 1, 1, 1, 0, 0},
    };
    for (const Pair& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(deq(c.a, c.b), c.eq);
        EXPECT_EQ(dneq(c.a, c.b), c.neq);
        EXPECT_EQ(dless(c.a, c.b), c.less);
        EXPECT_EQ(dlesseq(c.a, c.b), c.lesseq);
        EXPECT_EQ(dgreater(c.a, c.b), c.greater);
        EXPECT_EQ(dgreatereq(c.a, c.b), c.greatereq);
    }
}

TEST_F(Tolerance, ModuloZeroesWhatIsBelowTheTolerance) {
    EXPECT_EQ(modulo(-5e-11), 0.0);
    EXPECT_FALSE(std::signbit(modulo(-5e-11)));
    EXPECT_EQ(modulo(5e-11), 0.0);
    EXPECT_EQ(modulo(-2), 2.0);
    EXPECT_EQ(modulo(3.25), 3.25);
    EXPECT_EQ(modulo(-1e-10), 1e-10);  // the tolerance itself is kept
}

TEST_F(Tolerance, ExactlyTheToleranceApartIsNeitherEqualNorDifferent) {
    EXPECT_EQ(SetEpsilon(0.5), 1e-10);
    EXPECT_EQ(deq(1, 1.5), 0);
    EXPECT_EQ(dneq(1, 1.5), 0);
    // The ordered tests follow deq: 1 is then strictly below 1.5.
    EXPECT_EQ(dless(1, 1.5), 1);
    EXPECT_EQ(dgreatereq(1, 1.5), 0);
    EXPECT_EQ(deq(1, 1.4), 1);
    EXPECT_EQ(dless(1, 1.4), 0);
    EXPECT_EQ(dgreatereq(1, 1.4), 1);
    EXPECT_EQ(SetEpsilon(1e-10), 0.5);
}

TEST_F(Tolerance, NotANumberIsNeitherEqualNorDifferent) {
    double n = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(deq(n, 1), 0);
    EXPECT_EQ(dneq(n, 1), 0);
}

struct Rounding {
    double f;
    int precision;
    double expected;
};

TEST_F(Tolerance, RoundsHalfAwayFromZero) {
    const Rounding Cases[] = {
        {2.345, 2, 2.35},     // 234.49999999999997 counts as the half
        {-2.345, 2, -2.35},
        {-2.5, 0, -3},
        {2.5, 0, 3},
        {2.4999, 0, 2},
        {1.2344, 3, 1.234},
        {1.2345, 3, 1.235},
        {5, 12, 5},           // out of range: two decimals
        {1.005, 12, 1.01},
        {1.005, -1, 1.01},
        {0.123456789, 8, 0.12345679},
        {121.0049, 2, 121.0},
        {0.0, 2, 0.0},
        {1e17, 2, 1e17},      // beyond any integer type: still rounded sanely
    };
    for (const Rounding& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.f << " to " << c.precision);
        EXPECT_DOUBLE_EQ(doubleround(c.f, c.precision), c.expected);
    }
    // The tolerance it borrows for its last test is given back.
    EXPECT_EQ(SetEpsilon(1e-10), 1e-10);
}

TEST_F(Tolerance, NeverANegativeZero) {
    for (double f : {-0.004, -0.0, -0.0049, -1e-12}) {
        SCOPED_TRACE(f);
        double r = doubleround(f, 2);
        EXPECT_EQ(r, 0.0);
        EXPECT_FALSE(std::signbit(r));
    }
}

}  // namespace
