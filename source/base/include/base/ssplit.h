// String splitting on std::string: trim, ssplit, csplit, qsplit.
#pragma once
#include <string>
#include <vector>

extern const char* const split_space;  // " \t\f\r\n"

std::string trim(const std::string& s, const std::string& padding);
// Runs of separators count as one break; maxfields 0 means no limit.
std::vector<std::string> ssplit(const std::string& s, unsigned int maxfields, const std::string& separator);
// The same split, with the last two arguments swapped.
std::vector<std::string> ssplit(const std::string& s, const std::string& separator, unsigned int maxfields);
// Every single separator ends a field, so "a,,b" gives an empty middle field.
std::vector<std::string> csplit(const std::string& s, const std::string& separator, bool trimfields);
std::vector<std::string> qsplit(const std::string& s, const std::string& separator);
