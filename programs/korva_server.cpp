// korva-server: the network print server that korva -k talks to (see
// source/server/program.cpp).
#include "server/printserver.h"

int main(int argc, char** argv) { return KorvaServerMain(argc, argv); }
