#include "bench/startup.h"

int main(int argc, char* argv[]) { return KorvaMain(argc, argv); }
