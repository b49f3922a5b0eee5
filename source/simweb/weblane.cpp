// A printer's lane: who is its client, for the page.
#include "simweb/simweb.h"

namespace korvaweb {

void Lane::SetClient(const std::string& Who) {
    std::lock_guard<std::mutex> g(Lock);
    Peer = Who;
}

std::string Lane::Client() const {
    std::lock_guard<std::mutex> g(Lock);
    return Peer;
}

}  // namespace korvaweb
