// Splitting of standard strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ssplit.h"

namespace {

// Fields is the list of pieces that each split returns.
typedef std::vector<std::string> Fields;

// trim drops any of the Padding characters from both ends only, so the inner '-' of "x-y" stays.
// An empty Padding leaves the text as it is.
TEST(Trim, Cases) {
    struct Case {
        std::string In, Padding, Out;
    } cases[] = {
        {"  x  ", " ", "x"},
        {"   ", " ", ""},
        {"", " ", ""},
        {"x", "", "x"},
        {"\t a b \r\n", split_space, "a b"},
        {"--x-y--", "-", "x-y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trim(c.In, c.Padding), c.Out) << "[" << c.In << "]";
}

// ssplit merges runs of separators and drops empty fields. A nonzero Max caps the count, and the
// last field keeps the rest of the text without its trailing separators. Max 0 means no cap, and
// both argument orders must agree.
TEST(SSplit, Cases) {
    struct Case {
        std::string In, Sep;
        unsigned Max;
        Fields Out;
    } cases[] = {
        {"  a  b ", " ", 0, {"a", "b"}},
        {"  a  b ", " ", 1, {"a  b"}},
        {"a b c", " ", 2, {"a", "b c"}},
        {"a b c ", " ", 2, {"a", "b c"}},
        {"a b", " ", 5, {"a", "b"}},
        {"", " ", 0, {}},
        {"   ", " ", 0, {}},
        {"a, b", " ,", 0, {"a", "b"}},
        // The separator is a set of characters, never a substring.
        {"a-+b+-c", "+-", 0, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ssplit(c.In, c.Max, c.Sep), c.Out) << "[" << c.In << "] max " << c.Max;
        EXPECT_EQ(ssplit(c.In, c.Sep, c.Max), c.Out) << "[" << c.In << "] max " << c.Max;
    }
}

// csplit keeps empty fields before, between and after separators, so "," alone gives two empty
// fields, but an empty input gives none. With Trim on, spaces around each field are stripped.
TEST(CSplit, Cases) {
    struct Case {
        std::string In, Sep;
        bool Trim;
        Fields Out;
    } cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {"a,", ",", false, {"a", ""}},
        {",", ",", false, {"", ""}},
        {"", ",", false, {}},
        {" a , b ", ",", true, {"a", "b"}},
        {" a , b ", ",", false, {" a ", " b "}},
        {"a;b,c", ",;", false, {"a", "b", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csplit(c.In, c.Sep, c.Trim), c.Out) << "[" << c.In << "]";
}

// qsplit splits on commas and spaces. Double quotes group text, and an unclosed quote runs to the
// end. A backslash escapes only a quote. A leading comma adds an empty field, but a trailing comma
// does not.
TEST(QSplit, Cases) {
    struct Case {
        std::string In;
        Fields Out;
    } cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"a b,c", {"a", "b", "c"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"a\"\"b\"", {"a", "b"}},
        {"\\\"x", {"\"x"}},
        {"ab\"cd\"", {"ab", "cd"}},
        {"\"abc", {"abc"}},
        {"\"\"", {""}},
        {"   ", {}},
        {"", {}},
        {"a ,b", {"a", "b"}},
        {"\"a,b\" c", {"a,b", "c"}},
        {"a\\b", {"a\\b"}},
        {"\"x\\\"y\"", {"x\"y"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qsplit(c.In, ","), c.Out) << "[" << c.In << "]";
}

}  // namespace
