// What a serial link is measured by, written once for both sides of the
// comparison: korvalink on Linux over a pseudo-terminal, and the Windows
// build under wine over a COM port that wine backs with the same kind of
// pseudo-terminal (wire_rounds.cpp, started by ../wine_serial.cpp).
#pragma once
#include <chrono>
#include <vector>

#include "korvalink.hpp"

namespace rounds {

inline double NowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Seconds that Count status requests took, or -1 when one failed.
inline double StatusRequests(int Handle, int Count) {
    char answer[1024];
    double start = NowMs();
    for (int i = 0; i < Count; ++i) {
        if (MandaPaqueteFiscal(Handle, "*") != KL_OK) return -1;
        UltimaRespuesta(Handle, answer, sizeof answer);
    }
    return (NowMs() - start) / 1000.0;
}

struct BusyFigures {
    int KeepAlives;     // DC2/DC4 handed to the handler during the first request
    double MeanLateMs;  // how late they were, against the printer's timetable
    double MaxLateMs;
    double EscMs;       // from the "key" to the second request's return
    int EscResult;      // what that request answered (KL_ABANDONED)
};

// The keep-alive handler's view: the moment the request went out, when each
// keep-alive came, and when a key would have been pressed.
struct Watch {
    double SentAt = 0;
    std::vector<double> Arrivals;
    double EscAt = -1;  // no key
};

inline Watch& Watching() {
    static Watch W;
    return W;
}

inline void KORVALINK_CALL OnKeepAlive(int, int) {
    Watch& w = Watching();
    double now = NowMs();
    w.Arrivals.push_back(now);
    // The bench looks at the keyboard only here, so a key pressed during
    // the wait is seen at the first keep-alive after it.
    if (w.EscAt >= 0 && now >= w.EscAt) korvalink::AbandonExchange();
}

// Two requests to a printer that works BusyMs on each, with a keep-alive
// every EveryMs: the first is waited out and its keep-alives timed (the
// printer sends the k-th one k*EveryMs after the request); the second is
// given up by a key pressed at two thirds of its busy time, between two
// keep-alives.
inline BusyFigures BusyRequests(int Handle, int BusyMs, int EveryMs) {
    BusyFigures f = {0, 0, 0, 0, 0};
    Watch& w = Watching();
    SetKeepAliveHandler(OnKeepAlive);
    w = Watch();
    w.SentAt = NowMs();
    if (MandaPaqueteFiscal(Handle, "*") != KL_OK) {
        f.EscResult = -1;
        SetKeepAliveHandler(nullptr);
        return f;
    }
    f.KeepAlives = static_cast<int>(w.Arrivals.size());
    for (size_t k = 0; k < w.Arrivals.size(); ++k) {
        double late = w.Arrivals[k] - (w.SentAt + static_cast<double>(k) * EveryMs);
        f.MeanLateMs += late / static_cast<double>(w.Arrivals.size());
        if (late > f.MaxLateMs) f.MaxLateMs = late;
    }
    w = Watch();
    w.SentAt = NowMs();
    w.EscAt = w.SentAt + BusyMs * 2.0 / 3.0;
    f.EscResult = MandaPaqueteFiscal(Handle, "*");
    f.EscMs = NowMs() - w.EscAt;
    SetKeepAliveHandler(nullptr);
    // The abandoned answer still comes; it must not meet the next run.
    char answer[1024];
    MandaPaqueteFiscal(Handle, "*");
    UltimaRespuesta(Handle, answer, sizeof answer);
    return f;
}

}  // namespace rounds
