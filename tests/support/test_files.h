// Small file and text helpers the tests share.
#pragma once
#include <cstddef>
#include <string>

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& Path);
// Replaces the file with Text, byte for byte.
void WriteFile(const std::string& Path, const std::string& Text);
// How many times What occurs in Text (overlapping occurrences count).
size_t Count(const std::string& Text, const std::string& What);
