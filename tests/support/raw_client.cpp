/*
 * Connects to a local port and trades raw bytes with it through the platform socket calls. Send
 * and SendFields write a request, and Message takes one receive. Answer keeps receiving until it
 * gets something that is not a notice, peeling off the three-byte DC2 and DC4 notices in front of
 * it. Notices and NoticeAt only grow here.
 */
#include "raw_client.h"

#include <sys/socket.h>

#include <cctype>
#include <chrono>

#include "platform/socket.h"

namespace {

// Milliseconds on the steady clock, so NoticeAt values serve for intervals between notices, not
// for wall time.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

bool BeginsAsAnswer(const std::string& m) {
    // "DC20\x1c..." passes, since D, C, 2 and 0 are all hex digits, while a bare "DC2" is too
    // short.
    if (m.size() < 5 || m[4] != '\x1c') return false;
    for (int i = 0; i < 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(m[i]))) return false;
    return true;
}

RawClient::RawClient(const std::string& Port)
    : Fd(platform::SocketConnect("127.0.0.1", std::stoi(Port), 3000)) {}

bool RawClient::Send(const std::string& Bytes) {
    return platform::SocketWrite(Fd, reinterpret_cast<const unsigned char*>(Bytes.data()),
                                 Bytes.size()) == 0;
}

bool RawClient::SendFields(const std::string& Fields) {
    std::string Out = Fields;
    for (char& c : Out)
        if (c == '|') c = '\x1c';
    return Send(Out);
}

std::string RawClient::Message(int Ms) {
    unsigned char Buffer[1024];
    int n = platform::SocketRead(Fd, Buffer, sizeof Buffer, Ms);
    return n > 0 ? std::string(reinterpret_cast<char*>(Buffer), n) : "";
}

std::string RawClient::Answer(int Ms) {
    std::string m;
    for (;;) {
        if (m.empty()) m = Message(Ms);
        if (m.empty() || BeginsAsAnswer(m)) return m;
        // Anything that is neither an answer nor led by DC2 or DC4 is returned as is. An empty
        // remainder after a notice is cut off makes the loop receive again.
        if (m.rfind("DC2", 0) != 0 && m.rfind("DC4", 0) != 0) return m;
        Notices.push_back(m.substr(0, 3));
        NoticeAt.push_back(NowMs());
        m.erase(0, 3);
    }
}

void RawClient::HalfClose() { ::shutdown(Fd, SHUT_WR); }

void RawClient::Close() {
    platform::SocketClose(Fd);
    Fd = -1;
}
