// Reading a request within bounds, then handing it to the HTTP library as a
// stream of what was read.
#include "webbounded.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/result.h"
#include "platform/socket.h"

namespace korvaweb {

namespace {

// The request line and the headers together; a browser's are a few KiB.
const size_t MaxHead = 16 * 1024;
const int MaxHeaderLines = 64;
// The whole request, from its connection to its last byte: a client that
// trickles its bytes is cut off here and its worker is free again.
const unsigned long long RequestDeadlineMs = 3000;
// Workers for requests: many more than a handful of slow connections, each
// of which holds one for at most the deadline above.
const size_t Workers = 32;

// What was read, to the library; its answer, to the socket.
class ReadStream : public httplib::Stream {
public:
    ReadStream(socket_t Sock, std::string Data) : Sock(Sock), Data(std::move(Data)) {}
    bool is_readable() const override { return Pos < Data.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* Ptr, size_t Size) override {
        size_t n = Data.size() - Pos < Size ? Data.size() - Pos : Size;
        std::memcpy(Ptr, Data.data() + Pos, n);
        Pos += n;
        return (ssize_t)n;
    }
    ssize_t write(const char* Ptr, size_t Size) override {
        int rc = platform::SocketWrite((platform::Handle)Sock, (const unsigned char*)Ptr, Size);
        return rc == 0 ? (ssize_t)Size : -1;
    }
    void get_remote_ip_and_port(std::string& Ip, int& Port) const override {
        char who[64];
        platform::SocketPeerName((platform::Handle)Sock, who, sizeof who);
        std::string w = who;
        size_t colon = w.rfind(':');
        Ip = w.substr(0, colon);
        Port = colon == std::string::npos ? 0 : std::atoi(w.c_str() + colon + 1);
    }
    void get_local_ip_and_port(std::string& Ip, int& Port) const override {
        Ip.clear();
        Port = 0;
    }
    socket_t socket() const override { return Sock; }

private:
    socket_t Sock;
    std::string Data;
    size_t Pos = 0;
};

void Answer(socket_t Sock, int Status, const char* Reason, const char* Text) {
    std::string body = std::string("{\"error\":\"") + Text + "\"}";
    std::string head = "HTTP/1.1 " + std::to_string(Status) + " " + Reason +
                       "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    std::string all = head + body;
    platform::SocketWrite((platform::Handle)Sock, (const unsigned char*)all.data(), all.size());
}

std::string Lower(std::string S) {
    for (char& c : S) c = (char)std::tolower((unsigned char)c);
    return S;
}

// The request as read: head (without any Expect line) and body.
struct Reading {
    std::string Head, Body;
    long long Length = 0;
    bool Chunked = false, Continue = false;
    int Status = 0;  // the refusal, when not 0
};

// Checks the head's lines, takes the body's length, drops "Expect"
// (answered here, since the body is read here).
void Inspect(Reading& R) {
    std::string kept;
    int lines = 0;
    size_t p = 0;
    while (p < R.Head.size()) {
        size_t e = R.Head.find("\r\n", p);
        if (e == std::string::npos) e = R.Head.size();
        std::string line = R.Head.substr(p, e - p);
        p = e + 2;
        if (++lines > MaxHeaderLines + 1) {
            R.Status = 431;
            return;
        }
        std::string low = Lower(line);
        if (low.compare(0, 15, "content-length:") == 0) {
            std::string v = line.substr(15);
            size_t s = v.find_first_not_of(' ');
            char* end = nullptr;
            R.Length = s == std::string::npos ? -1 : std::strtoll(v.c_str() + s, &end, 10);
            if (R.Length < 0 || (end && *end != 0 && *end != ' ')) R.Status = 400;
        } else if (low.compare(0, 18, "transfer-encoding:") == 0) {
            R.Chunked = true;
        } else if (low.compare(0, 7, "expect:") == 0) {
            R.Continue = low.find("100-continue") != std::string::npos;
            continue;
        }
        kept += line + "\r\n";
    }
    R.Head = kept;
    if (R.Chunked && R.Status == 0) R.Status = 411;
    if (R.Length > (long long)MaxBody && R.Status == 0) R.Status = 413;
}

// Reads until Want holds (or the deadline, or the peer, ends it).
bool ReadInto(socket_t Sock, std::string& Into, unsigned long long Until,
              bool (*Done)(const std::string&, size_t), size_t Arg) {
    unsigned char buffer[4096];
    while (!Done(Into, Arg)) {
        unsigned long long now = platform::MonotonicMillisecs();
        if (now >= Until) return false;
        int n = platform::SocketRead((platform::Handle)Sock, buffer, sizeof buffer,
                                     (int)(Until - now));
        if (n < 0) return false;
        Into.append((const char*)buffer, (size_t)n);
        if (Into.size() > MaxHead + MaxBody + sizeof buffer) return false;
    }
    return true;
}

bool HeadDone(const std::string& S, size_t) {
    return S.find("\r\n\r\n") != std::string::npos || S.size() > MaxHead;
}
bool BodyDone(const std::string& S, size_t Want) { return S.size() >= Want; }

}  // namespace

BoundedServer::BoundedServer() {
    new_task_queue = [] { return new httplib::ThreadPool(Workers); };
}

bool BoundedServer::process_and_close_socket(socket_t Sock) {
    unsigned long long until = platform::MonotonicMillisecs() + RequestDeadlineMs;
    std::string data;
    Reading r;
    bool ok = ReadInto(Sock, data, until, HeadDone, 0);
    size_t end = data.find("\r\n\r\n");
    if (end == std::string::npos || end > MaxHead) {
        if (data.size() > MaxHead) Answer(Sock, 431, "Request Header Fields Too Large",
                                          "encabezados demasiado grandes");
        else if (!ok && !data.empty()) Answer(Sock, 408, "Request Timeout",
                                              "el pedido no llegó completo a tiempo");
        platform::SocketClose((platform::Handle)Sock);
        return false;
    }
    r.Head = data.substr(0, end + 2);
    r.Body = data.substr(end + 4);
    Inspect(r);
    if (r.Status == 431) Answer(Sock, 431, "Request Header Fields Too Large", "demasiados encabezados");
    else if (r.Status == 411) Answer(Sock, 411, "Length Required", "el cuerpo debe tener largo");
    else if (r.Status == 413) Answer(Sock, 413, "Payload Too Large", "cuerpo demasiado grande");
    else if (r.Status != 0) Answer(Sock, 400, "Bad Request", "pedido inválido");
    if (r.Status != 0) {
        platform::SocketClose((platform::Handle)Sock);
        return false;
    }
    if (r.Continue && r.Body.size() < (size_t)r.Length) {
        const char go[] = "HTTP/1.1 100 Continue\r\n\r\n";
        platform::SocketWrite((platform::Handle)Sock, (const unsigned char*)go, sizeof go - 1);
    }
    if (!ReadInto(Sock, r.Body, until, BodyDone, (size_t)r.Length)) {
        Answer(Sock, 408, "Request Timeout", "el pedido no llegó completo a tiempo");
        platform::SocketClose((platform::Handle)Sock);
        return false;
    }
    r.Body.resize((size_t)r.Length);
    ReadStream stream(Sock, r.Head + "\r\n" + r.Body);
    bool closed = true;
    bool done = process_request(stream, true, closed, nullptr);
    platform::SocketClose((platform::Handle)Sock);
    return done;
}

}  // namespace korvaweb
