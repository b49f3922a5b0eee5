// korva-server: the network print server that korva -k talks to.
#include <cstdio>

int main() {
    std::fprintf(stderr, "korva-server: not built yet\n");
    return 1;
}
