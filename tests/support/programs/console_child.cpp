// A program for the tests of starting programs: prints each argument on a
// line of its own between brackets, then whether its standard input was
// at its end at once. Arguments that are orders:
//   "exit N"   ends with status N
//   "sleep"    waits ten seconds before ending (to be stopped)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; i++) {
        std::printf("[%s]\n", argv[i]);
        if (std::strcmp(argv[i], "exit") == 0 && i + 1 < argc) status = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "sleep") == 0)
            std::this_thread::sleep_for(std::chrono::seconds(10));
    }
    std::printf("stdin %s\n", std::getchar() == EOF ? "empty" : "not empty");
    return status;
}
