// Records a link trace against a running korva-sim, as a point of sale
// would talk to it: used once to make the trace reader's fixtures
// (tests/fixtures/traza/grabar.sh) and by its end-to-end test.
//
//   link_traza_rec HOST PORT TRACE STEP...
//
// Steps: "cmd:TEXT" sends TEXT with '|' standing for FS; "repeat" sends the
// last frame again; "reopen" closes the link and opens it again;
// "sleep:MS"; "retries:N"; "timeouts:FIRST,INTER,KEEPALIVE".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "korvalink.hpp"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s HOST PORT TRACE STEP...\n", argv[0]);
        return 2;
    }
    const char* host = argv[1];
    int port = std::atoi(argv[2]);
    SetFileLog(argv[3]);
    int h = OpenTcpFiscal(host, port, 2000, 0);
    if (h < 0) return 1;
    for (int i = 4; i < argc; i++) {
        std::string s = argv[i];
        int r = 0;
        if (s.compare(0, 4, "cmd:") == 0) {
            std::string c = s.substr(4);
            for (char& ch : c)
                if (ch == '|') ch = 0x1C;
            r = MandaPaqueteFiscal(h, c.c_str());
        } else if (s == "repeat") {
            r = RepetirPaqueteFiscal(h);
        } else if (s == "reopen") {
            CloseComFiscal(h);
            h = OpenTcpFiscal(host, port, 2000, 0);
            r = h < 0 ? h : 0;
        } else if (s.compare(0, 6, "sleep:") == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(s.c_str() + 6)));
        } else if (s.compare(0, 8, "retries:") == 0) {
            SetCommandRetries(std::atoi(s.c_str() + 8));
        } else if (s.compare(0, 9, "timeouts:") == 0) {
            korvalink::Timeouts t = {0, 0, 0};
            std::sscanf(s.c_str() + 9, "%d,%d,%d", &t.FirstByte, &t.InterByte, &t.KeepAlive);
            korvalink::SetTimeouts(t);
        }
        std::printf("%s -> %d\n", s.c_str(), r);
    }
    if (h >= 0) CloseComFiscal(h);
    SetFileLog(nullptr);
    return 0;
}
