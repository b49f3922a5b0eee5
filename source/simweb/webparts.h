// The parts of the web front end: the printer as JSON, the faults the page
// and the API bring on, and the page itself.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "simweb/simweb.h"

namespace korvaweb {

using nlohmann::json;

// The printer's state (the simulator's own JSON of it) with what the page
// adds: where it is served, its client, the status bits explained, the open
// document and the faults it can bring on.
json StateJson(Lane& L, int Index);
// A line of the printer list: index, model, address, client.
json SummaryJson(Lane& L, int Index);

// A fault the page and the API bring on. Held faults (the printer's own)
// last until cleared and are shown on or off; the line's faults act once,
// on the next answers.
struct LineFault {
    const char* Name;    // in the API's path: the order of the standard input
    const char* Text;    // on the page's button
    const char* Amount;  // name of the count the body may give, or nullptr
    long Max;            // its largest value
    long Default;        // when the body gives none; -1: the body must give it
    void (*Apply)(korvasim::Wire& W, long Amount);
    void (*End)(korvasim::Wire& W);  // {"activa": false}: what is still to come goes
};
extern const LineFault LineFaults[];  // ended by a row with a null Name
const LineFault* FindLineFault(const std::string& Name);
// Every fault, as the page lists them: the printer's, on or off, then the
// line's.
json FaultsJson(korvasim::FaultSet On);

// The page: one HTML text with its style and script inline.
extern const char PageHtml[];

}  // namespace korvaweb
