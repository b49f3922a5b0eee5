// The tests' client of the JSON API, over cpp-httplib.
#include "web_client.h"

#include <httplib.h>

namespace {

// Accepts either a bare "host:port" or a line WebAddressOf can read, and splits it at the last
// colon into host and port. It sets a 5 s connect and a 20 s read time-out.
httplib::Client Connect(const std::string& Address) {
    std::string a = WebAddressOf(Address);
    if (a.empty()) a = Address;
    size_t colon = a.rfind(':');
    httplib::Client c(a.substr(0, colon), std::atoi(a.c_str() + colon + 1));
    c.set_connection_timeout(5);
    c.set_read_timeout(20);
    return c;
}

WebReply From(const httplib::Result& R) {
    WebReply w;
    // A failed request leaves Status 0 and Json null. Parsing without exceptions turns a body that
    // is not JSON into a discarded value.
    if (!R) return w;
    w.Status = R->status;
    w.Body = R->body;
    w.Json = nlohmann::json::parse(w.Body, nullptr, false);
    return w;
}

}  // namespace

std::string WebAddressOf(const std::string& Line) {
    const std::string scheme = "http://";
    if (Line.compare(0, scheme.size(), scheme) != 0) return "";
    std::string a = Line.substr(scheme.size());
    while (!a.empty() && (a.back() == '/' || a.back() == '\r' || a.back() == '\n')) a.pop_back();
    return a;
}

WebReply WebGet(const std::string& Address, const std::string& Path) {
    httplib::Client c = Connect(Address);
    return From(c.Get(Path.c_str()));
}

WebReply WebPost(const std::string& Address, const std::string& Path, const std::string& Body,
                 const std::string& Type) {
    httplib::Client c = Connect(Address);
    return From(c.Post(Path.c_str(), Body, Type.c_str()));
}
