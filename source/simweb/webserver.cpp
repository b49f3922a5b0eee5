// The HTTP side of the web front end: the routes of the page and the API.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <httplib.h>

#include "webparts.h"

namespace korvaweb {

namespace {

// Nothing the API takes is near this; a larger body is refused unread.
const size_t MaxBody = 64 * 1024;
// How long a fault or a reset waits for the answer in progress to go out,
// so that it lands between two exchanges.
const int IdleWaitMs = 5000;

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
    case 400: return "pedido invalido";
    case 404: return "no existe";
    case 405: return "metodo no permitido";
    case 413: return "cuerpo demasiado grande";
    case 414: return "direccion demasiado larga";
    default: return Status >= 500 ? "error interno" : "pedido rechazado";
    }
}

// The request's body as a JSON object ({} when empty); false after
// answering the error.
bool Body(const httplib::Request& Req, httplib::Response& Res, json* Out) {
    if (Req.body.empty()) {
        *Out = json::object();
        return true;
    }
    *Out = json::parse(Req.body, nullptr, false);
    if (Out->is_discarded()) {
        Fail(Res, 400, "JSON mal formado");
        return false;
    }
    if (!Out->is_object()) {
        Fail(Res, 400, "el cuerpo debe ser un objeto JSON");
        return false;
    }
    return true;
}

// Waits until the printer has no answer on its way (at most IdleWaitMs).
void WaitIdle(Lane& L) {
    for (int waited = 0; waited < IdleWaitMs && L.Sim->Answering(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

struct WebServer::Impl {
    httplib::Server Http;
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
};

void WebServer::Impl::Printers(httplib::Response& Res) {
    json list = json::array();
    for (size_t i = 0; i < Lanes.size(); i++) list.push_back(SummaryJson(*Lanes[i], (int)i));
    Reply(Res, 200, {{"printers", list}});
}

void WebServer::Impl::State(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L) Reply(Res, 200, StateJson(*L, index));
}

void WebServer::Impl::Fault(const httplib::Request& Req, httplib::Response& Res) {
    int index = 0;
    Lane* L = Find(Req, Res, &index);
    if (L == nullptr) return;
    const FaultRow* f = FindFault(Req.matches[2].str());
    if (f == nullptr) return Fail(Res, 404, "falla desconocida: " + Req.matches[2].str());
    json body;
    if (!Body(Req, Res, &body)) return;
    bool on = true;
    if (body.contains("on")) {
        if (!body["on"].is_boolean()) return Fail(Res, 400, "\"on\" debe ser true o false");
        on = body["on"].get<bool>();
    }
    long amount = 1;
    if (f->Amount && body.contains(f->Amount)) {
        const json& a = body[f->Amount];
        if (!a.is_number_integer() || a.get<long long>() < 0 || a.get<long long>() > f->Max)
            return Fail(Res, 400, std::string("\"") + f->Amount + "\" debe ser un entero entre 0 y " +
                                      std::to_string(f->Max));
        amount = (long)a.get<long long>();
    }
    std::unique_lock<std::mutex> hold(L->Control, std::try_to_lock);
    if (!hold.owns_lock())
        return Fail(Res, 409, "otro cliente esta cambiando este impresor; intente de nuevo");
    WaitIdle(*L);
    f->Apply(*L->Sim, on, amount);
    Reply(Res, 200, StateJson(*L, index));
}

void WebServer::Impl::Routes() {
    Http.set_payload_max_length(MaxBody);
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
