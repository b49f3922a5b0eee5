// Orders to the printer itself, as korva-sim's operator types them.
#include "sim/simorders.h"

#include <sstream>

namespace korvasim {

namespace {

bool Repair(Wire& W, const std::string& Name) {
    Fault f;
    if (Name == "todo") {
        for (int i = 0; FaultTable[i].Name != nullptr; i++) W.SetFault(FaultTable[i].Id, false);
        return true;
    }
    if (!FaultByName(Name, f)) return false;
    W.SetFault(f, false);
    return true;
}

}  // namespace

bool PrinterOrder(Wire& W, const std::string& Line) {
    std::istringstream in(Line);
    std::string word, arg, extra;
    in >> word >> arg >> extra;
    // An order has at most two words, so a third word rejects the whole line.
    if (!extra.empty()) return false;
    Fault f;
    if (word == "falla" && FaultByName(arg, f)) {
        W.SetFault(f, true);
        return true;
    }
    if (word == "repara") return Repair(W, arg);
    // "reset" alone or with "dia" keeps the fiscal memory, and only "memoria" passes true to
    // Reset; any other argument falls through to false.
    if (word == "reset" && (arg.empty() || arg == "dia" || arg == "memoria")) {
        W.Reset(arg == "memoria");
        return true;
    }
    return false;
}

}  // namespace korvasim
