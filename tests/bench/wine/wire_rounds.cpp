// The Windows side of the serial benchmark (../wine_serial.cpp starts it
// under wine): the figures of rounds.h over COM<port>, printed one a line
// for the Linux side to read.
//   wire_rounds status PORT COUNT
//   wire_rounds busy PORT BUSY_MS EVERY_MS
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rounds.h"

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: wire_rounds status PUERTO N | busy PUERTO MS CADA_MS\n");
        return 2;
    }
    int h = OpenComFiscal(std::atoi(argv[2]), 0);
    if (h < 0) {
        std::printf("error %d\n", h);
        return 1;
    }
    int status = 0;
    if (std::strcmp(argv[1], "status") == 0) {
        double s = rounds::StatusRequests(h, std::atoi(argv[3]));
        std::printf("status %.6f\n", s);
        status = s < 0;
    } else if (std::strcmp(argv[1], "busy") == 0 && argc >= 5) {
        rounds::BusyFigures f = rounds::BusyRequests(h, std::atoi(argv[3]), std::atoi(argv[4]));
        std::printf("busy %d %.3f %.3f %.3f %d\n", f.KeepAlives, f.MeanLateMs, f.MaxLateMs, f.EscMs,
                    f.EscResult);
        status = f.EscResult != KL_ABANDONED;
    } else {
        status = 2;
    }
    std::fflush(stdout);
    CloseComFiscal(h);
    return status;
}
