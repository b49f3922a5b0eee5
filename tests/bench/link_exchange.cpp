// How fast korvalink exchanges a status request: in process (a bare echo
// printer and the simulated printer), and over a pty and TCP loopback, where
// the time of one exchange is compared with the time its bytes need on a
// serial line at 9600 and 115200 baud (10 bits a byte).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>

#include "platform/handle.h"
#include "link/frame.h"
#include "korvalink.hpp"
#include "platform/pty.h"
#include "platform/socket.h"
#include "sim/sim.h"

namespace {

// A status answer of the usual size: two status words and seven fields.
const std::string AnswerFields =
    "\x1c" "0000\x1c" "0600\x1c" "0000\x1c" "00000000\x1c" "00000000\x1c" "1\x1c" "C\x1c"
    "00000000\x1c" "00000000";

// Answers every good frame at once with the status answer.
std::string Respond(korvalink::FrameReader& R, const unsigned char* Data, size_t Len) {
    std::string out;
    for (size_t i = 0; i < Len; ++i)
        if (R.Feed(Data[i]) == korvalink::FRAME_GOOD) {
            const korvalink::Frame& f = R.Last();
            out += korvalink::BuildFrame(f.Start, f.Seq, f.Body.substr(0, 1) + AnswerFields);
        }
    return out;
}

class EchoPeer : public korvalink::LinkPeer {
public:
    void Write(const unsigned char* Data, size_t Len) override { Out += Respond(Reader, Data, Len); }
    int Read(unsigned char* Buffer, size_t Max, int) override {
        size_t n = Out.size() < Max ? Out.size() : Max;
        Out.copy(reinterpret_cast<char*>(Buffer), n);
        Out.erase(0, n);
        return static_cast<int>(n);
    }

private:
    korvalink::FrameReader Reader;
    std::string Out;
};

// The echo printer on a descriptor, on its own thread.
class EchoThread {
public:
    typedef int (*ReadFn)(platform::Handle, unsigned char*, size_t, int);
    typedef int (*WriteFn)(platform::Handle, const unsigned char*, size_t);
    EchoThread(platform::Handle Fd, ReadFn R, WriteFn W) : Fd(Fd), Rd(R), Wr(W), T([this] { Run(); }) {}
    ~EchoThread() {
        Stop = true;
        T.join();
    }

private:
    platform::Handle Fd;
    ReadFn Rd;
    WriteFn Wr;
    std::atomic<bool> Stop{false};
    std::thread T;
    void Run() {
        korvalink::FrameReader reader;
        unsigned char buffer[2048];
        while (!Stop) {
            int n = Rd(Fd, buffer, sizeof buffer, 20);
            if (n < 0) return;
            if (n == 0) continue;
            std::string out = Respond(reader, buffer, static_cast<size_t>(n));
            if (!out.empty())
                Wr(Fd, reinterpret_cast<const unsigned char*>(out.data()), out.size());
        }
    }
};

// Sets the wire figures: bytes of one exchange, their time at Baud, and the
// measured time of one exchange over that wire time (Seconds: the whole run).
void WireCounters(benchmark::State& State, long Baud, double Seconds) {
    size_t bytes = korvalink::BuildFrame(korvalink::STX, 0x20, "*").size() +
                   korvalink::BuildFrame(korvalink::STX, 0x20, "*" + AnswerFields).size();
    double wireSeconds = static_cast<double>(bytes) * 10.0 / static_cast<double>(Baud);
    State.counters["bytes"] = static_cast<double>(bytes);
    State.counters["wire_us"] = wireSeconds * 1e6;
    if (State.iterations() > 0)
        State.counters["exchange_per_wire"] =
            Seconds / static_cast<double>(State.iterations()) / wireSeconds;
}

// Runs the exchanges; answers the seconds they took.
double Exchange(benchmark::State& State, int Handle) {
    char answer[1024];
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    for (auto _ : State) {
        if (MandaPaqueteFiscal(Handle, "*") != KL_OK) {
            State.SkipWithError("exchange failed");
            break;
        }
        UltimaRespuesta(Handle, answer, sizeof answer);
        benchmark::DoNotOptimize(answer);
    }
    State.SetItemsProcessed(State.iterations());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_InProcessEcho(benchmark::State& State) {
    int h = korvalink::OpenPeerFiscal(new EchoPeer);
    Exchange(State, h);
    CloseComFiscal(h);
}
BENCHMARK(BM_InProcessEcho);

void BM_InProcessSimulator(benchmark::State& State) {
    int h = OpenSimFiscal("kal");
    if (h < 0) {
        State.SkipWithError("no simulated printer");
        return;
    }
    Exchange(State, h);
    CloseComFiscal(h);
}
BENCHMARK(BM_InProcessSimulator);

// One link per thread, each thread its own printer: with one thread, the
// rate of one link; with two, what two links on two threads add to it
// (items per second are summed over the threads, on the wall clock).
void BM_LinkPerThreadEcho(benchmark::State& State) {
    int h = korvalink::OpenPeerFiscal(new EchoPeer);
    Exchange(State, h);
    CloseComFiscal(h);
}
BENCHMARK(BM_LinkPerThreadEcho)->Threads(1)->Threads(2)->UseRealTime();

void BM_LinkPerThreadSimulator(benchmark::State& State) {
    int h = OpenSimFiscal("kal");
    if (h < 0) {
        State.SkipWithError("no simulated printer");
        return;
    }
    Exchange(State, h);
    CloseComFiscal(h);
}
BENCHMARK(BM_LinkPerThreadSimulator)->Threads(1)->Threads(2)->UseRealTime();

void BM_Pty(benchmark::State& State) {
    long baud = State.range(0);
    int master = platform::PtyOpen(false);
    char slave[128];
    platform::PtySlaveName(master, slave, sizeof slave);
    int h = OpenDeviceFiscal(slave, 0);
    CambiarVelocidad(h, baud);
    {
        EchoThread echo(master, platform::PtyRead, platform::PtyWrite);
        double seconds = Exchange(State, h);
        WireCounters(State, baud, seconds);
    }
    CloseComFiscal(h);
    platform::PtyClose(master);
}
BENCHMARK(BM_Pty)->Arg(9600)->Arg(115200)->UseRealTime();

void BM_TcpLoopback(benchmark::State& State) {
    long baud = State.range(0);
    int listener = platform::SocketListen("127.0.0.1", 0);
    int h = OpenTcpFiscal("127.0.0.1", platform::SocketLocalPort(listener), 15000, 0);
    int fd = platform::SocketAccept(listener, 2000);
    platform::SocketClose(listener);
    {
        EchoThread echo(fd, platform::SocketRead, platform::SocketWrite);
        double seconds = Exchange(State, h);
        WireCounters(State, baud, seconds);
    }
    CloseComFiscal(h);
    platform::SocketClose(fd);
}
BENCHMARK(BM_TcpLoopback)->Arg(9600)->Arg(115200)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
