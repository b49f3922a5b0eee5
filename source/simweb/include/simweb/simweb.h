// korva-sim's web front end: a page a developer keeps open beside the
// point-of-sale program, and a JSON API for CI, over the printers one
// simulator process serves. It reads and drives the simulated printers
// through their wire layer; the serving of the printers stays elsewhere.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim/simwire.h"

namespace korvaweb {

// One simulated printer as the page sees it: the printer, where it is
// served and who is its client now.
class Lane {
public:
    Lane(korvasim::Wire* Sim, std::string Address) : Sim(Sim), Address(std::move(Address)) {}
    korvasim::Wire* const Sim;
    const std::string Address;  // address:port of its TCP port, or its pty

    // The TCP client being served ("" when none).
    void SetClient(const std::string& Peer);
    std::string Client() const;

    // Changes of the printer (faults, resets) come one at a time, whoever
    // makes them. The page's and the API's fall between two exchanges: Fn
    // runs once the answer in progress has gone out (at most 5 s are
    // waited for it); when another change is under way it is not run and
    // the answer is false (the API answers 409).
    bool ChangeBetween(const std::function<void(korvasim::Wire&)>& Fn);
    // The operator's orders act at the moment wanted, mid-exchange too (a
    // converter cut while the printer works): Fn waits only for a change
    // under way to end.
    void ChangeNow(const std::function<void(korvasim::Wire&)>& Fn);

private:
    mutable std::mutex Lock;
    std::string Peer;
    std::mutex Control;
};

class WebServer {
public:
    WebServer();
    ~WebServer();  // stops serving
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Serves Lanes on Addr:Port (Addr empty: 127.0.0.1; Port 0: any free
    // port) from a thread of its own. False, with a Spanish message in
    // *Error, when the port cannot be had.
    bool Start(const std::string& Addr, int Port, std::vector<Lane*> Lanes, std::string* Error);
    // address:port it listens on.
    std::string Address() const;
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> P;
};

}  // namespace korvaweb
