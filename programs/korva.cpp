/*
 * Runs platform::Utf8Arguments on the arguments before KorvaMain gets them, and returns
 * KorvaMain's result as the exit status.
 */
#include "bench/startup.h"
#include "platform/arguments.h"

int main(int argc, char* argv[]) {
    platform::Utf8Arguments(argc, argv);
    return KorvaMain(argc, argv);
}
