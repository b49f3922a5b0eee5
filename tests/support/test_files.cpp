/*
 * Reads and writes whole files in binary mode and counts substring occurrences.
 */
#include "test_files.h"

#include <fstream>
#include <sstream>

std::string ReadFile(const std::string& Path) {
    std::ifstream f(Path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream f(Path, std::ios::binary);
    f << Text;
}

size_t Count(const std::string& Text, const std::string& What) {
    size_t n = 0;
    // Searching again from at + 1 lets matches overlap: "aa" occurs twice in "aaa".
    for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1)) n++;
    return n;
}
