/*
 * Program entry: passes the command-line arguments to KorvaMain and exits with its result.
 */
#include "bench/korva.h"

int main(int argc, char* argv[]) { return KorvaMain(argc, argv); }
