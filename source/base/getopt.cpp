// The command-line option scanner. It has the C library's names, so this
// file keeps away from <unistd.h>.
#include <cstring>

#include "base/text.h"

int optind = 1;
char* optarg = nullptr;
static char* letP = nullptr;  // next letter inside the argument being scanned

int iniopt() {
    optind = 1;
    letP = nullptr;
    optarg = nullptr;
    return 0;
}

static int EndOfOptions() {
    letP = nullptr;
    optarg = nullptr;
    return -1;
}

// Moves to the next argument once the letters of this one are used up.
static void NextArgumentIfDone() {
    if (letP && *letP == 0) {
        optind++;
        letP = nullptr;
    }
}

int getopt(int argc, char* const argv[], const char* optionS) {
    if (optind >= argc || !argv)
        return EndOfOptions();
    if (!letP) {
        char* arg = argv[optind];
        if (!arg || arg[0] != '-')
            return EndOfOptions();
        if (strcmp(arg, "--") == 0) {
            optind++;
            return EndOfOptions();
        }
        letP = arg + 1;
    }
    char letter = *letP++;
    if (letter == 0) {  // "-" alone
        optind++;
        return EndOfOptions();
    }
    const char* wanted = (letter == ':' || !optionS) ? nullptr : strchr(optionS, letter);
    if (!wanted) {
        optarg = nullptr;
        // An unknown last letter must not leave the scanner on this argument.
        NextArgumentIfDone();
        return '?';
    }
    if (wanted[1] == ':') {
        optind++;
        if (*letP) {
            optarg = letP;
        } else if (optind < argc && argv[optind]) {
            optarg = argv[optind++];
        } else {
            optarg = nullptr;
            letP = nullptr;
            return '?';
        }
        letP = nullptr;
        return letter;
    }
    NextArgumentIfDone();
    optarg = nullptr;
    return letter;
}
