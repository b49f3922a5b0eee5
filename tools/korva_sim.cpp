// korva-sim: serves one simulated fiscal printer on a pseudo-terminal or a TCP port.
#include <cstdio>

int main() {
    std::fprintf(stderr, "korva-sim: not built yet\n");
    return 1;
}
