// korva-server: the network print server that korva -k talks to (see
// source/server/program.cpp).
#include "platform/arguments.h"
#include "server/printserver.h"

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    return KorvaServerMain(argc, argv);
}
