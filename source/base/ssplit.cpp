// Splitting standard strings: runs of separators, single separators, and
// quoted values.
#include "base/ssplit.h"

const char* const split_space = " \t\f\r\n";

// Text made only of padding gives an empty string; trim("  ab ", " ") gives "ab".
std::string trim(const std::string& s, const std::string& padding) {
    std::string::size_type first = s.find_first_not_of(padding);
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = s.find_last_not_of(padding);
    return s.substr(first, last - first + 1);
}

// Leading separators are skipped and each run between fields is one break. With maxfields set, the
// last field allowed keeps its inner separators: ssplit("a b  c d", 2, " ") gives "a", then "b  c
// d".
std::vector<std::string> ssplit(const std::string& s, unsigned int maxfields, const std::string& separator) {
    std::vector<std::string> fields;
    std::string::size_type begin = s.find_first_not_of(separator);
    while (begin != std::string::npos) {
        std::string::size_type end;
        // maxfields 0 never reaches this branch, so it means no limit.
        if (maxfields != 0 && --maxfields == 0) {
            // The last field allowed takes the rest, trailing separators cut.
            end = s.find_last_not_of(separator) + 1;
        } else {
            end = s.find_first_of(separator, begin);
            if (end == std::string::npos)
                end = s.size();
        }
        fields.push_back(s.substr(begin, end - begin));
        begin = s.find_first_not_of(separator, end);
    }
    return fields;
}

std::vector<std::string> ssplit(const std::string& s, const std::string& separator, unsigned int maxfields) {
    return ssplit(s, maxfields, separator);
}

// Empty text gives no fields; any other text gives one more field than it has separators, so "a,"
// gives "a" and "".
std::vector<std::string> csplit(const std::string& s, const std::string& separator, bool trimfields) {
    std::vector<std::string> fields;
    if (s.empty())
        return fields;
    std::string::size_type begin = 0, end = 0;
    while (end <= s.size() && begin <= s.size()) {
        end = s.find_first_of(separator, begin);
        std::string field = s.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        fields.push_back(trimfields ? trim(field, split_space) : field);
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    return fields;
}

namespace {

enum parser_state { ST_START = 0, ST_QUOTED = 1, ST_UNQUOTED = 2, ST_FINISHED = 3 };
enum char_type { CH_QUOTE = 0, CH_SPACE = 1, CH_SEP = 2, CH_OTHER = 3 };

const char QUOTE = '"';
const char ESCAPE_CHAR = '\\';

bool InSet(char c, const std::string& set) { return set.find(c) != std::string::npos; }

}  // namespace

// Splits on separators while honouring double quotes: qsplit("x, \"a b\",c", ",") gives "x", "a b"
// and "c", the spaces inside the quotes kept and the one before them dropped.
std::vector<std::string> qsplit(const std::string& s, const std::string& separator) {
    std::vector<std::string> fields;
    if (s.empty())
        return fields;
    const std::string spaces(split_space);
    parser_state state = ST_START;
    std::string field;
    for (std::string::size_type i = 0; i < s.size(); i++) {
        char c = s[i];
        char_type type;
        if (c == QUOTE) {
            type = CH_QUOTE;
        } else if (c == ESCAPE_CHAR) {
            type = CH_OTHER;
            if (i + 1 < s.size() && s[i + 1] == QUOTE) {
                c = QUOTE;
                i++;
            }
        } else if (InSet(c, spaces)) {
            type = CH_SPACE;
        } else if (!InSet(c, separator)) {
            type = CH_OTHER;
        } else {
            type = CH_SEP;
        }

        switch (state) {
        case ST_START:
            if (type == CH_QUOTE) {
                field.clear();
                state = ST_QUOTED;
            } else if (type == CH_SEP) {
                // A separator with no field before it, as at the start or after another separator,
                // makes an empty field.
                fields.push_back(std::string());
            } else if (type == CH_OTHER) {
                field = std::string(1, c);
                state = ST_UNQUOTED;
            }
            break;
        case ST_QUOTED:
            if (type == CH_QUOTE)
                state = ST_FINISHED;
            else
                field += c;
            break;
        case ST_UNQUOTED:
            // A quote right after unquoted text closes that field and opens a quoted one: a"b"
            // gives "a" and "b".
            if (type == CH_QUOTE) {
                fields.push_back(field);
                field.clear();
                state = ST_QUOTED;
            } else if (type == CH_SPACE) {
                state = ST_FINISHED;
            } else if (type == CH_SEP) {
                fields.push_back(field);
                state = ST_START;
            } else {
                field += c;
            }
            break;
        case ST_FINISHED:
            if (type == CH_QUOTE) {
                fields.push_back(field);
                field.clear();
                state = ST_QUOTED;
            } else if (type == CH_SEP) {
                fields.push_back(field);
                state = ST_START;
            } else if (type == CH_OTHER) {
                fields.push_back(field);
                field = std::string(1, c);
                state = ST_UNQUOTED;
            }
            break;
        }
    }
    // A trailing separator leaves the state at start, so it adds no empty field; an unclosed quote
    // keeps what was read.
    if (state != ST_START)
        fields.push_back(field);
    return fields;
}
