// Temporary entry until the start-up lands.
#include <cstdio>
#include "core/korva.h"

int KorvaMain(int, char*[]) {
    std::printf("korva: la consola todavía no está disponible\n");
    return 1;
}
