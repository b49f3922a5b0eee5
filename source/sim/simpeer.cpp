// The in-process front end: the simulated printer as a korvalink peer.
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "korvalink.hpp"
#include "sim/sim.h"
#include "sim/simwire.h"
#include "simpeer.h"

namespace korvasim {

namespace {

// Open in-process printers by handle. A call holds the lock while it uses
// the printer, so a link closed meanwhile deletes it only afterwards.
std::mutex RegistryLock;
std::map<int, Wire*> Registry;

class SimPeer : public korvalink::LinkPeer {
public:
    Wire Sim;
    int Handle = -1;

    ~SimPeer() override {
        if (Handle < 0) return;  // never registered (its open failed)
        std::lock_guard<std::mutex> g(RegistryLock);
        Registry.erase(Handle);
    }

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

    void SetSpeed(korva_int32 Baud) override { Sim.SetHostSpeed(Baud); }
};

}  // namespace

bool WithSim(int Handle, const std::function<void(Wire&)>& Fn) {
    std::lock_guard<std::mutex> g(RegistryLock);
    auto it = Registry.find(Handle);
    if (it == Registry.end()) return false;
    Fn(*it->second);
    return true;
}

}  // namespace korvasim

int OpenSimFiscalWire(const char* Key, korvasim::Wire** Sim) {
    korvasim::SimPeer* peer = new korvasim::SimPeer;
    if (!peer->Sim.Open(Key)) {
        delete peer;
        return KL_ERR_ARGUMENT;
    }
    if (Sim) *Sim = &peer->Sim;
    // Registered under the lock the calls take, so none sees the handle
    // before its printer.
    std::lock_guard<std::mutex> g(korvasim::RegistryLock);
    int h = korvalink::OpenPeerFiscal(peer);
    if (h >= 0) {
        peer->Handle = h;
        korvasim::Registry[h] = &peer->Sim;
    }
    return h;
}

int KORVALINK_CALL OpenSimFiscal(const char* Key) { return OpenSimFiscalWire(Key, nullptr); }
