// The parts of the web front end: the printer as JSON, the faults the page
// and the API bring on, and the page itself.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "simweb/simweb.h"

namespace korvaweb {

using nlohmann::json;

// The printer's state: model, status words explained, open document,
// counters, the day's totals, the faults on.
json StateJson(Lane& L, int Index);
// A line of the printer list: index, model, address, client.
json SummaryJson(Lane& L, int Index);

// A fault the page and the API bring on. Held faults last until cleared and
// are shown on or off; the others act once (on the next answers).
struct FaultRow {
    const char* Name;   // in the API's path
    const char* Label;  // on the page's button
    bool Held;
    const char* Amount;  // name of the count the body may give, or nullptr
    long Max;            // its largest value
    void (*Apply)(korvasim::Wire& W, bool On, long Amount);
    bool (*IsOn)(const korvasim::Printer& P);  // held faults
};
extern const FaultRow Faults[];  // ended by a row with a null Name
const FaultRow* FindFault(const std::string& Name);
// The held faults, on or off, and the others, as the page lists them.
json FaultsJson(const korvasim::Printer& P);

// The page: one HTML text with its style and script inline.
extern const char PageHtml[];

}  // namespace korvaweb
