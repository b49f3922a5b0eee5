// The HTTP side of the web front end: the routes of the page and the API,
// and who may call them.
#include <cctype>
#include <cstdlib>
#include <set>
#include <thread>

#include <httplib.h>

#include "sim/simjson.h"
#include "webbounded.h"
#include "webparts.h"

namespace korvaweb {

namespace {


const char JsonType[] = "application/json; charset=utf-8";

std::string Dump(const json& J) {
    // Texts the printer was sent may not be UTF-8: replaced, never thrown.
    return J.dump(-1, ' ', false, json::error_handler_t::replace);
}

void Reply(httplib::Response& Res, int Status, const json& J) {
    Res.status = Status;
    Res.set_header("Cache-Control", "no-store");
    Res.set_content(Dump(J), JsonType);
}

void Fail(httplib::Response& Res, int Status, const std::string& Text) {
    Reply(Res, Status, {{"error", Text}});
}

// The generic texts of the errors the HTTP library answers by itself.
const char* StatusText(int Status) {
    switch (Status) {
    case 400: return "pedido inválido";
    case 404: return "no existe";
    case 405: return "método no permitido";
    case 403: return "pedido no permitido";
    case 413: return "cuerpo demasiado grande";
    case 414: return "dirección demasiado larga";
    case 415: return "el cuerpo debe ser JSON (Content-Type: application/json)";
    default: return Status >= 500 ? "error interno" : "pedido rechazado";
    }
}

// Whether the request says its body is JSON ("application/json", with
// parameters or not). A browser sends this type to another origin only
// after asking, and no answer here grants it: no other page can drive the
// printer, by script or by form.
bool SaysJson(const httplib::Request& Req) {
    std::string t = Req.get_header_value("Content-Type");
    t = t.substr(0, t.find(';'));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    for (char& c : t) c = (char)std::tolower((unsigned char)c);
    return t == "application/json";
}

// Parses Text, refusing an object that names a key twice (which of the
// two a reader takes is a guess).
json ParseStrict(const std::string& Text, std::string* Repeated) {
    std::vector<std::set<std::string>> keys;
    return json::parse(Text, [&](int, json::parse_event_t Event, json& Value) {
        if (Event == json::parse_event_t::object_start) keys.emplace_back();
        else if (Event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        else if (Event == json::parse_event_t::key && !keys.empty() &&
                 !keys.back().insert(Value.get<std::string>()).second && Repeated->empty())
            *Repeated = Value.get<std::string>();
        return true;
    }, false);
}

// The request's body as a JSON object; false after answering the error.
// Every change of the printer carries one, with its type.
bool Body(const httplib::Request& Req, httplib::Response& Res, json* Out) {
    if (!SaysJson(Req)) {
        Fail(Res, 415, StatusText(415));
        return false;
    }
    std::string repeated;
    *Out = ParseStrict(Req.body, &repeated);
    if (Out->is_discarded()) {
        Fail(Res, 400, Req.body.empty() ? "falta el cuerpo JSON (al menos {})" : "JSON mal formado");
        return false;
    }
    if (!repeated.empty()) {
        Fail(Res, 400, "clave repetida en el JSON: \"" + repeated + "\"");
        return false;
    }
    if (!Out->is_object()) {
        Fail(Res, 400, "el cuerpo debe ser un objeto JSON");
        return false;
    }
    return true;
}

// A document number as text: digits only, at most nine.
bool DocumentNumber(const std::string& Text, long* Out) {
    if (Text.empty() || Text.size() > 9) return false;
    for (char c : Text)
        if (c < '0' || c > '9') return false;
    *Out = std::strtol(Text.c_str(), nullptr, 10);
    return true;
}

// The ?since=N of a request: N, or 0 when not given. False, answered with a
// 400, when N is not a document number.
bool SinceParam(const httplib::Request& Req, httplib::Response& Res, long* Since) {
    *Since = 0;
    if (!Req.has_param("since") || DocumentNumber(Req.get_param_value("since"), Since)) return true;
    Fail(Res, 400, "\"since\" debe ser un número");
    return false;
}

void Busy(httplib::Response& Res) {
    Fail(Res, 409, "otro cliente está cambiando este impresor; intente de nuevo");
}

// The Host names one may reach the page by: the address served, and for a
// loopback address "localhost" too; on an address of every interface
// (0.0.0.0, ::), any address written as numbers or "localhost". A name
// that only resolves here (DNS rebinding) is refused.
struct Hosts {
    std::string Port;
    std::set<std::string> Names;
    bool AnyLiteral = false;

    void For(const std::string& Addr, int PortNumber) {
        Port = std::to_string(PortNumber);
        std::string a = Addr;
        bool v6 = a.find(':') != std::string::npos;
        if (v6) a = "[" + a + "]";
        Names.insert(a);
        if (Addr.compare(0, 4, "127.") == 0 || Addr == "::1" || Addr == "localhost") {
            Names.insert("localhost");
            Names.insert("127.0.0.1");
        }
        AnyLiteral = Addr == "0.0.0.0" || Addr == "::";
    }
    static bool Literal(const std::string& Name) {
        if (Name.size() > 2 && Name.front() == '[' && Name.back() == ']') return true;
        for (char c : Name)
            if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
        return !Name.empty();
    }
    bool Allows(std::string Host) const {
        for (char& c : Host) c = (char)std::tolower((unsigned char)c);
        std::string name = Host;
        size_t colon = Host.rfind(':');
        if (colon != std::string::npos && Host.find(']', colon) == std::string::npos) {
            if (Host.substr(colon + 1) != Port) return false;
            name = Host.substr(0, colon);
        } else if (Port != "80") {
            return false;
        }
        return Names.count(name) > 0 || (AnyLiteral && (Literal(name) || name == "localhost"));
    }
};

}  // namespace

struct WebServer::Impl {
    BoundedServer Http;
    Hosts Allowed;
    std::vector<Lane*> Lanes;
    std::string Host;
    int Port = 0;
    std::thread Runner;

    // The printer named by the path's first group (printer 0 without it);
    // nullptr after answering 404.
    Lane* Find(const httplib::Request& Req, httplib::Response& Res, int* Index) {
        std::string n = Req.matches.size() > 1 ? Req.matches[1].str() : "";
        long i = 0;
        if (!n.empty()) {
            i = n.size() > 6 ? -1 : std::strtol(n.c_str(), nullptr, 10);
        }
        if (i < 0 || i >= (long)Lanes.size()) {
            Fail(Res, 404, "impresor inexistente: " + n);
            return nullptr;
        }
        *Index = (int)i;
        return Lanes[(size_t)i];
    }

    void Routes();
    void Printers(httplib::Response& Res);
    void State(const httplib::Request& Req, httplib::Response& Res);
    void Fault(const httplib::Request& Req, httplib::Response& Res);
    void Reset(const httplib::Request& Req, httplib::Response& Res);
    void Documents(const httplib::Request& Req, httplib::Response& Res);
    void Document(const httplib::Request& Req, httplib::Response& Res);
    void Roll(const httplib::Request& Req, httplib::Response& Res);
    void Exchanges(const httplib::Request& Req, httplib::Response& Res);
    httplib::Server::HandlerResponse Guard(const httplib::Request& Req, httplib::Response& Res);
};

void WebServer::Impl::Printers(httplib::Response& Res) {
    json list = json::array();
    for (size_t i = 0; i < Lanes.size(); i++) list.push_back(SummaryJson(*Lanes[i], (int)i));
    Reply(Res, 200, {{"impresores", list}});
}

void WebServer::Impl::State(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L) Reply(Res, 200, StateJson(*L, index));
}

// The count a line fault's body gives (its default when none); false after
// answering the error.
static bool Amount(const LineFault& F, const json& Body, httplib::Response& Res, long* Out) {
    *Out = F.Default;
    if (F.Amount == nullptr) return true;
    if (!Body.contains(F.Amount)) {
        if (F.Default >= 0) return true;
        Fail(Res, 400, std::string("falta \"") + F.Amount + "\"");
        return false;
    }
    const json& a = Body[F.Amount];
    if (!a.is_number_integer() || a.get<long long>() < 0 || a.get<long long>() > F.Max) {
        Fail(Res, 400, std::string("\"") + F.Amount + "\" debe ser un entero entre 0 y " +
                           std::to_string(F.Max));
        return false;
    }
    *Out = (long)a.get<long long>();
    return true;
}

void WebServer::Impl::Fault(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    std::string name = Req.matches[2].str();
    korvasim::Fault held;
    bool isHeld = korvasim::FaultByName(name, held);
    const LineFault* line = isHeld ? nullptr : FindLineFault(name);
    if (!isHeld && line == nullptr) return Fail(Res, 404, "falla desconocida: " + name);
    json body;
    if (!Body(Req, Res, &body)) return;
    bool on = true;
    if (body.contains("activa")) {
        if (!body["activa"].is_boolean()) return Fail(Res, 400, "\"activa\" debe ser true o false");
        on = body["activa"].get<bool>();
    }
    long amount = 1;
    if (line && on && !Amount(*line, body, Res, &amount)) return;
    bool turn = L->ChangeBetween([&](korvasim::Wire& W) {
        if (isHeld) W.SetFault(held, on);
        else if (on) line->Apply(W, amount);
        else line->End(W);  // a counted fault ends as a held one does
    });
    if (!turn) return Busy(Res);
    Reply(Res, 200, StateJson(*L, index));
}

void WebServer::Impl::Reset(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    json body;
    if (!Body(Req, Res, &body)) return;
    std::string what = "dia";
    if (body.contains("tipo")) {
        if (!body["tipo"].is_string()) return Fail(Res, 400, "\"tipo\" debe ser \"dia\" o \"memoria\"");
        what = body["tipo"].get<std::string>();
    }
    if (what != "dia" && what != "memoria")
        return Fail(Res, 400, "\"tipo\" debe ser \"dia\" o \"memoria\"");
    if (!L->ChangeBetween([&](korvasim::Wire& W) { W.Reset(what == "memoria"); }))
        return Busy(Res);
    Reply(Res, 200, StateJson(*L, index));
}

// ?since=N: the documents printed after document N (0, or none given: all
// kept). N must be a document the printer printed.
void WebServer::Impl::Documents(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    long since = 0;
    if (!SinceParam(Req, Res, &since)) return;
    if (since > L->Sim->State().Printed)
        return Fail(Res, 404, "documento inexistente: " + std::to_string(since));
    std::string docs = korvasim::DocumentsJson(L->Sim->Documents(since), L->Sim->RollWidth());
    Reply(Res, 200, json::parse(docs, nullptr, false));
}

void WebServer::Impl::Document(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    long id = 0;
    korvasim::DocRecord r;
    if (!DocumentNumber(Req.matches[2].str(), &id) || !L->Sim->Document(id, r))
        return Fail(Res, 404, "documento inexistente: " + Req.matches[2].str());
    Reply(Res, 200, json::parse(korvasim::RecordJson(r, L->Sim->RollWidth()), nullptr, false));
}

// The kept roll as plain text, as `--paper` writes it.
void WebServer::Impl::Roll(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    long since = 0;
    if (!SinceParam(Req, Res, &since)) return;
    Res.set_header("Cache-Control", "no-store");
    Res.set_content(L->Sim->RollText(since), "text/plain; charset=utf-8");
}

// ?since=N: the exchanges after exchange N (0, or none given: all kept).
void WebServer::Impl::Exchanges(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    long since = 0;
    if (!SinceParam(Req, Res, &since)) return;
    std::string list = korvasim::ExchangesJson(L->Sim->Exchanges(since));
    Reply(Res, 200, json::parse(list, nullptr, false));
}

// Every request, before its route: only by the names of this address, and
// from no other page's origin.
httplib::Server::HandlerResponse WebServer::Impl::Guard(const httplib::Request& Req,
                                                        httplib::Response& Res) {
    if (!Allowed.Allows(Req.get_header_value("Host"))) {
        Fail(Res, 403, "nombre de servidor no permitido (Host: " + Req.get_header_value("Host") +
                           "); use la dirección que korva-sim informa");
        return httplib::Server::HandlerResponse::Handled;
    }
    std::string origin = Req.get_header_value("Origin");
    if (!origin.empty() && origin != "http://" + Req.get_header_value("Host")) {
        Fail(Res, 403, "pedido de otra página (Origin: " + origin + ") rechazado");
        return httplib::Server::HandlerResponse::Handled;
    }
    if (Req.method == "OPTIONS") {
        // No other origin is ever granted anything.
        Fail(Res, 403, "pedido de otra página rechazado");
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

void WebServer::Impl::Routes() {
    Http.set_payload_max_length(MaxBody);
    Http.set_pre_routing_handler(
        [this](const httplib::Request& Req, httplib::Response& Res) { return Guard(Req, Res); });
    // A kept-alive connection costs the library a thread that wakes every
    // few milliseconds to look at it, beside printers that serve unpaced:
    // the page opens one connection a request instead.
    Http.set_keep_alive_max_count(1);
    Http.Get("/", [](const httplib::Request&, httplib::Response& Res) {
        Res.set_header("Cache-Control", "no-store");
        Res.set_content(PageHtml, "text/html; charset=utf-8");
    });
    Http.Get("/api/printers", [this](const httplib::Request&, httplib::Response& Res) {
        Printers(Res);
    });
    Http.Get(R"(/api(?:/printers/(\d+))?/state)",
             [this](const httplib::Request& Req, httplib::Response& Res) { State(Req, Res); });
    Http.Post(R"(/api(?:/printers/(\d+))?/faults/([^/]*))",
              [this](const httplib::Request& Req, httplib::Response& Res) { Fault(Req, Res); });
    Http.Post(R"(/api(?:/printers/(\d+))?/reset)",
              [this](const httplib::Request& Req, httplib::Response& Res) { Reset(Req, Res); });
    Http.Get(R"(/api(?:/printers/(\d+))?/documents)",
             [this](const httplib::Request& Req, httplib::Response& Res) { Documents(Req, Res); });
    Http.Get(R"(/api(?:/printers/(\d+))?/documents/([^/]*))",
             [this](const httplib::Request& Req, httplib::Response& Res) { Document(Req, Res); });
    Http.Get(R"(/api(?:/printers/(\d+))?/roll)",
             [this](const httplib::Request& Req, httplib::Response& Res) { Roll(Req, Res); });
    Http.Get(R"(/api(?:/printers/(\d+))?/exchanges)",
             [this](const httplib::Request& Req, httplib::Response& Res) { Exchanges(Req, Res); });
    // Whatever the library answers by itself (no route, a body too large)
    // gets a JSON error as the API's own refusals do.
    Http.set_error_handler([](const httplib::Request&, httplib::Response& Res) {
        if (Res.body.empty()) Fail(Res, Res.status, StatusText(Res.status));
    });
    Http.set_exception_handler([](const httplib::Request&, httplib::Response& Res, std::exception_ptr) {
        Fail(Res, 500, "error interno");
    });
}

WebServer::WebServer() : P(new Impl) {}

WebServer::~WebServer() { Stop(); }

bool WebServer::Start(const std::string& Addr, int Port, std::vector<Lane*> Lanes,
                      std::string* Error) {
    P->Lanes = std::move(Lanes);
    P->Host = Addr.empty() ? "127.0.0.1" : Addr;
    P->Routes();
    bool bound = false;
    if (Port == 0) {
        P->Port = P->Http.bind_to_any_port(P->Host);
        bound = P->Port > 0;
    } else {
        P->Port = Port;
        bound = P->Http.bind_to_port(P->Host, Port);
    }
    if (!bound) {
        if (Error) *Error = "no se pudo escuchar en " + P->Host + ":" + std::to_string(Port);
        return false;
    }
    P->Allowed.For(P->Host, P->Port);
    P->Runner = std::thread([this] { P->Http.listen_after_bind(); });
    return true;
}

std::string WebServer::Address() const { return P->Host + ":" + std::to_string(P->Port); }

void WebServer::Stop() {
    if (!P->Runner.joinable()) return;
    P->Http.stop();
    P->Runner.join();
}

}  // namespace korvaweb
