// The in-process front end: the simulated printer as a korvalink peer.
#include <chrono>
#include <thread>

#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace korvasim {

namespace {

class SimPeer : public korvalink::LinkPeer {
public:
    Wire Sim;

    void Write(const unsigned char* Data, size_t Len) override {
        Sim.Input(Data, Len, NowMicros());
    }

    // Bytes as they fall due; waits at most TimeoutMs for the first one.
    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        Micros end = NowMicros() + (Micros)(TimeoutMs > 0 ? TimeoutMs : 0) * 1000;
        for (;;) {
            if (Sim.Gone()) return -1;
            Micros now = NowMicros();
            size_t n = Sim.Take(Buffer, Max, now);
            if (n > 0) return (int)n;
            if (now >= end) return 0;
            Micros next = Sim.NextDue();
            Micros wake = next >= 0 && next < end ? next : end;
            // Short naps: a fault set from another thread is seen soon.
            Micros nap = wake - now;
            if (nap > 20000) nap = 20000;
            if (nap > 0) std::this_thread::sleep_for(std::chrono::microseconds(nap));
        }
    }

    void SetSpeed(long Baud) override { Sim.SetHostSpeed(Baud); }
};

}  // namespace

}  // namespace korvasim

int OpenSimFiscalWire(const char* Key, korvasim::Wire** Sim) {
    korvasim::SimPeer* peer = new korvasim::SimPeer;
    if (!peer->Sim.Open(Key)) {
        delete peer;
        return KL_ERR_ARGUMENT;
    }
    if (Sim) *Sim = &peer->Sim;
    return korvalink::OpenPeerFiscal(peer);
}

int OpenSimFiscal(const char* Key) { return OpenSimFiscalWire(Key, nullptr); }
