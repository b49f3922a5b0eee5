// A printer's lane: who is its client, and whose turn it is to change it.
#include <chrono>
#include <thread>

#include "simweb/simweb.h"

namespace korvaweb {

namespace {

// How long a fault or a reset waits for the answer in progress to go out,
// so that it lands between two exchanges.
const int IdleWaitMs = 5000;

}  // namespace

void Lane::SetClient(const std::string& Who) {
    std::lock_guard<std::mutex> g(Lock);
    Peer = Who;
}

std::string Lane::Client() const {
    std::lock_guard<std::mutex> g(Lock);
    return Peer;
}

bool Lane::ChangeBetween(const std::function<void(korvasim::Wire&)>& Fn) {
    std::unique_lock<std::mutex> turn(Control, std::try_to_lock);
    if (!turn.owns_lock()) return false;
    for (int waited = 0; waited < IdleWaitMs && Sim->Answering(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Fn(*Sim);
    return true;
}

void Lane::ChangeNow(const std::function<void(korvasim::Wire&)>& Fn) {
    std::lock_guard<std::mutex> turn(Control);
    Fn(*Sim);
}

}  // namespace korvaweb
