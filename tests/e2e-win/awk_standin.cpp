// A stand-in for awk in the end-to-end tests of the Windows programs under
// wine: Debian has no Windows awk, and a Linux awk started by a Windows
// program under wine gives it no process to wait for. It knows only what the
// tests' scripts use: "awk -f SCRIPT", where each print "TEXT" statement of
// the script writes TEXT and a line end, with the octal escapes (\034 is the
// field separator) and \\ and \" read as awk reads them. It is not awk.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The string literal starting after its opening quote at s; i ends after the
// closing quote.
std::string Literal(const std::string& s, size_t& i) {
    std::string out;
    while (i < s.size() && s[i] != '"') {
        char c = s[i++];
        if (c != '\\' || i >= s.size()) {
            out += c;
            continue;
        }
        if (s[i] >= '0' && s[i] <= '7') {
            int v = 0;
            for (int n = 0; n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; n++)
                v = v * 8 + (s[i++] - '0');
            out += static_cast<char>(v);
        } else {
            char e = s[i++];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
    }
    i++;
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || std::strcmp(argv[1], "-f") != 0) {
        std::fprintf(stderr, "uso: awk -f script\n");
        return 2;
    }
    FILE* f = std::fopen(argv[2], "rb");
    if (!f) {
        std::fprintf(stderr, "awk: no se puede abrir %s\n", argv[2]);
        return 2;
    }
    std::string script;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) script.append(buffer, n);
    std::fclose(f);

    const std::string Print = "print \"";
    for (size_t at = script.find(Print); at != std::string::npos; at = script.find(Print, at)) {
        at += Print.size();
        std::string text = Literal(script, at);
        // Text mode: a line ends in CR LF, as a Windows awk writes it.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
