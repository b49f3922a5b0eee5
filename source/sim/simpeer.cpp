// The in-process front end: the simulated printer as a korvalink peer.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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

// Named printers ("kal@caja1"), under RegistryLock. Each lives for the rest
// of the process: a new link to its name reaches it again, with its fiscal
// memory and its open document, as a point of sale opens its printer again
// after losing the link. One link at a time reaches it, as one line does.
struct NamedPrinter {
    std::shared_ptr<Wire> Sim;
    std::string Model;
    bool Linked;
};

std::map<std::string, NamedPrinter>& Named() {
    static std::map<std::string, NamedPrinter>* m = new std::map<std::string, NamedPrinter>;
    return *m;
}

class SimPeer : public korvalink::LinkPeer {
public:
    std::shared_ptr<Wire> Sim = std::make_shared<Wire>();
    std::string Name;  // of a named printer
    int Handle = -1;

    ~SimPeer() override {
        if (Handle < 0) return;  // never registered: its open, under the lock, cleans up
        std::lock_guard<std::mutex> g(RegistryLock);
        if (!Name.empty()) Named()[Name].Linked = false;
        Registry.erase(Handle);
    }

    void Write(const unsigned char* Data, size_t Len) override {
        Sim->Input(Data, Len, NowMicros());
    }

    // Bytes as they fall due; waits at most TimeoutMs for the first one.
    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        Micros end = NowMicros() + (Micros)(TimeoutMs > 0 ? TimeoutMs : 0) * 1000;
        for (;;) {
            if (Sim->Gone()) return -1;
            Micros now = NowMicros();
            size_t n = Sim->Take(Buffer, Max, now);
            if (n > 0) return (int)n;
            if (now >= end) return 0;
            Micros next = Sim->NextDue();
            Micros wake = next >= 0 && next < end ? next : end;
            // Short naps: a fault set from another thread is seen soon.
            Micros nap = wake - now;
            if (nap > 20000) nap = 20000;
            if (nap > 0) std::this_thread::sleep_for(std::chrono::microseconds(nap));
        }
    }

    void SetSpeed(korva_int32 Baud) override { Sim->SetHostSpeed(Baud); }
};

// Gives Peer the printer named Name (model Model): the one already there,
// its line clean again, or a new one kept under that name. KL_ERR_ARGUMENT
// for a name already of another model or no model; KL_ERR_OPEN while
// another link has it.
int TakeNamed(SimPeer* Peer, const std::string& Model, const std::string& Name) {
    auto found = Named().find(Name);
    if (found != Named().end()) {
        if (found->second.Model != Model) return KL_ERR_ARGUMENT;
        if (found->second.Linked) return KL_ERR_OPEN;
        found->second.Sim->Reconnect();
    } else {
        if (!Peer->Sim->Open(Model.c_str())) return KL_ERR_ARGUMENT;
        found = Named().emplace(Name, NamedPrinter{Peer->Sim, Model, false}).first;
    }
    found->second.Linked = true;
    Peer->Sim = found->second.Sim;
    Peer->Name = Name;
    return KL_OK;
}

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
    std::string key = Key != nullptr ? Key : "";
    size_t at = key.find('@');
    std::string model = key.substr(0, at), name = at == std::string::npos ? "" : key.substr(at + 1);
    if (model.empty()) model = "kal";
    if (at != std::string::npos && name.empty()) return KL_ERR_ARGUMENT;
    korvasim::SimPeer* peer = new korvasim::SimPeer;
    // Registered under the lock the calls take, so none sees the handle
    // before its printer.
    std::lock_guard<std::mutex> g(korvasim::RegistryLock);
    int taken = name.empty() ? (peer->Sim->Open(model.c_str()) ? KL_OK : KL_ERR_ARGUMENT)
                             : korvasim::TakeNamed(peer, model, name);
    if (taken != KL_OK) {
        delete peer;
        return taken;
    }
    if (Sim) *Sim = peer->Sim.get();
    // A named printer is a place: a new link to it takes over the last
    // frame sent there, to repeat it after the link was lost.
    int h = korvalink::OpenPeerFiscal(peer, name.empty() ? nullptr : ("sim " + name).c_str());
    if (h < 0 && !name.empty()) korvasim::Named()[name].Linked = false;  // the peer is gone
    if (h >= 0) {
        peer->Handle = h;
        korvasim::Registry[h] = peer->Sim.get();
    }
    return h;
}

int KORVALINK_CALL OpenSimFiscal(const char* Key) { return OpenSimFiscalWire(Key, nullptr); }
