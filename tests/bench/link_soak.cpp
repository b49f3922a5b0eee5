// Soak of korvalink against the real korva-sim over TCP: tickets of many
// items, answers dropped and damaged at random, the converter's connection
// cut now and then (at random moments, and on purpose while a document is
// being closed). The host behaves as an integrator should: after an unknown
// outcome it repeats the frame (opening the link again after -7), never
// sending the command anew. Everything the printer did is read back from its
// own counters (subtotals, payments, document numbers, X reports) and set
// against what the host was told:
//   duplicated operations  the printer did more than the host asked
//   false successes        the host was told "done" for what the printer did not do
//   commands never answered  no answer even after repeating
//
// Run on purpose, never by ctest:
//   build/bench_link_soak [--commands N] [--drop PCT] [--corrupt PCT]
//                         [--disconnect-every N] [--seed N] [--new-frame]
//                         [--server]
// --new-frame resends a command as a new frame after an unknown outcome, as
// a careless integrator would: the soak must then count duplicates.
// --server sends every command through korva-server (its clients' exchange,
// on a raw socket) to the same korva-sim: the server itself must resolve
// the unknown outcomes, and a closed connection without an answer counts
// as never answered.
// It ends with status 0 only when nothing was duplicated, falsely reported
// done, refused or left unanswered.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "korvalink.hpp"
#include "platform/socket.h"
#include "pty_harness.h"

namespace {

const std::string SimBin = std::string(KORVA_BIN_DIR) + "/korva-sim";
// Repetitions of one frame before the command counts as never answered.
const int MaxRepeats = 50;
const long Nothing = -1;

struct Options {
    long Commands = 100000;
    int Drop = 2;                // percent of answers the printer loses
    int Corrupt = 3;             // percent it sends damaged
    long DisconnectEvery = 400;  // commands between two cuts of the connection
    unsigned Seed = 1;
    bool NewFrame = false;       // resend as a new frame: the fault the soak must catch
    bool Server = false;         // through korva-server
};

struct Counts {
    long Commands = 0, Tickets = 0;
    long Unknown[8] = {};  // results -4..-7 of a first try, by code
    long Repeats = 0, Reopens = 0, Cuts = 0, CutsAmid = 0;
    long NeverAnswered = 0, Duplicated = 0, FalseSuccess = 0, Refused = 0;
};

// What the host believes the printer holds.
struct Expected {
    long LastBC = 0, Closed = 0, XNumber = 0;
    long Sales = 0;  // cents
};

struct Reply {
    int Rc = 0;
    unsigned short Fiscal = 0;
    std::vector<std::string> Fields;
};

struct Soak;
long Faults(const Soak& S);

struct Soak {
    Options Opt;
    PtyProcess* Sim = nullptr;
    int Port = 0;
    int Handle = -1;
    PtyProcess* Server = nullptr;  // with --server
    int ServerPort = 0;
    int Client = -1;               // the connection to korva-server
    std::mt19937 Rng;
    Counts N;
    Expected Want;
    bool CutOnKeepAlive = false;  // armed: cut at the next DC2/DC4
    long Calm = 0;                // the fault count while the host's view holds
};

Soak* Current = nullptr;

long Faults(const Soak& S) {
    return S.N.NeverAnswered + S.N.Duplicated + S.N.FalseSuccess + S.N.Refused;
}

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool Unknown(int Rc) { return KorvaLinkOutcomeUnknown(Rc) != 0; }

// An order to korva-sim on its standard input; with Confirm, waits until it
// has been carried out.
void Order(Soak& S, const std::string& Text, bool Confirm) {
    S.Sim->Mark();
    S.Sim->Send(Text + "\n");
    if (Confirm) S.Sim->WaitFor("korva-sim: " + Text.substr(0, Text.find(' ')), 5000);
}

// The keep-alive of a busy printer: the moment to cut the line after the
// command ran and before its answer.
void OnKeepAlive(int, int) {
    Soak& S = *Current;
    if (!S.CutOnKeepAlive) return;
    S.CutOnKeepAlive = false;
    S.N.CutsAmid++;
    Order(S, "desconectar", true);
}

// Cuts the connection, in turn: at a random moment (the order lands before
// the frame, amid the exchange or after it), amid this command (made busy
// for the purpose), amid the next busy one (a document closing, an X report).
void ScheduleCut(Soak& S) {
    S.N.Cuts++;
    switch (S.N.Cuts % 3) {
    case 0:
        Order(S, "desconectar", false);
        break;
    case 1:
        Order(S, "ocupado 100", true);
        S.CutOnKeepAlive = true;
        break;
    default:
        S.CutOnKeepAlive = true;
    }
}

bool Reopen(Soak& S) {
    CloseComFiscal(S.Handle);
    long long until = NowMs() + 10000;
    while (NowMs() < until) {
        S.Handle = OpenTcpFiscal("127.0.0.1", S.Port, 2000, 0);
        if (S.Handle >= 0) {
            S.N.Reopens++;
            return true;
        }
        usleep(20 * 1000);
    }
    std::fprintf(stderr, "soak: korva-sim no longer accepts connections\n");
    std::exit(2);
}

std::vector<std::string> Split(const char* Text) {
    std::vector<std::string> f(1);
    for (const char* p = Text; *p; p++) {
        if (*p == '\x1c') f.emplace_back();
        else f.back() += *p;
    }
    return f;
}

// The answer the link took, checked for being this command's.
Reply Take(Soak& S, unsigned char Opcode) {
    Reply r;
    char buf[1024];
    unsigned short printer = 0;
    UltimaRespuesta(S.Handle, buf, sizeof buf);
    UltimoStatus(S.Handle, &r.Fiscal, &printer);
    int sent = 0, received = 0, command = 0;
    ObtenerNumeroDePaquetes(S.Handle, &sent, &received, &command);
    if (sent != received || command != Opcode) S.N.FalseSuccess++;
    std::vector<std::string> all = Split(buf);
    if (all.size() > 2) r.Fields.assign(all.begin() + 2, all.end());
    // Every command of the soak is valid in its place: a refusal means the
    // printer's state has left the host's (a command ran twice, or not).
    if (r.Fiscal & 0x0038) {
        S.N.Refused++;
        std::fprintf(stderr, "soak: %02X refused, fiscal status %04X\n", Opcode, r.Fiscal);
    }
    return r;
}

// The answer's status words and fields, as the server passes them on.
Reply Parse(Soak& S, const std::string& Text, unsigned char Opcode) {
    Reply r;
    std::vector<std::string> all = Split(Text.c_str());
    r.Fiscal = all.size() > 1 ? static_cast<unsigned short>(std::strtoul(all[1].c_str(), nullptr, 16)) : 0;
    if (all.size() > 2) r.Fields.assign(all.begin() + 2, all.end());
    if (r.Fiscal & 0x0038) {
        S.N.Refused++;
        std::fprintf(stderr, "soak: %02X refused, fiscal status %04X\n", Opcode, r.Fiscal);
    }
    return r;
}

bool Connect(Soak& S) {
    for (int i = 0; i < 100 && S.Client < 0; i++) {
        S.Client = platform::SocketConnect("127.0.0.1", S.ServerPort, 2000);
        if (S.Client < 0) usleep(20 * 1000);
    }
    return S.Client >= 0;
}

// One command through korva-server: notices until the answer. A busy
// printer's notice is the moment to cut the line amid the command.
Reply ServerCommand(Soak& S, const std::string& Text) {
    Reply r;
    unsigned char Opcode = static_cast<unsigned char>(Text[0]);
    const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
    // The server's log is read as it comes, so that its terminal never fills.
    S.Server->WaitFor("\x01", 0);
    if (!Connect(S) || platform::SocketWrite(S.Client, Bytes, Text.size()) != 0) {
        r.Rc = KL_ERR_GONE;
    } else {
        for (;;) {
            unsigned char Buffer[1024];
            int n = platform::SocketRead(S.Client, Buffer, sizeof Buffer - 1, 60000);
            if (n <= 0) {
                r.Rc = KL_ERR_GONE;
                break;
            }
            std::string m(reinterpret_cast<char*>(Buffer), static_cast<size_t>(n));
            while (m.compare(0, 3, "DC2") == 0 || m.compare(0, 3, "DC4") == 0) {
                OnKeepAlive(0, 0);
                m.erase(0, 3);
            }
            if (!m.empty()) return Parse(S, m, Opcode);
        }
    }
    platform::SocketClose(S.Client);
    S.Client = -1;
    S.N.NeverAnswered++;
    std::fprintf(stderr, "soak: no answer from korva-server to %02X\n", Opcode);
    return r;
}

// One command through to its answer, as an integrator should send it.
Reply Command(Soak& S, std::string Text) {
    for (char& c : Text)
        if (c == '|') c = '\x1c';
    if (S.Opt.DisconnectEvery > 0 && ++S.N.Commands % S.Opt.DisconnectEvery == 0)
        ScheduleCut(S);
    if (S.Opt.Server) return ServerCommand(S, Text);
    int rc = MandaPaqueteFiscal(S.Handle, Text.c_str());
    if (Unknown(rc)) S.N.Unknown[-rc]++;
    for (int i = 0; Unknown(rc) && i < MaxRepeats; i++) {
        if (rc == KL_ERR_GONE) Reopen(S);
        S.N.Repeats++;
        rc = S.Opt.NewFrame ? MandaPaqueteFiscal(S.Handle, Text.c_str())
                            : RepetirPaqueteFiscal(S.Handle);
    }
    Reply r;
    r.Rc = rc;
    if (rc == KL_OK) return Take(S, static_cast<unsigned char>(Text[0]));
    S.N.NeverAnswered++;
    std::fprintf(stderr, "soak: no answer to %02X after repeating: %d\n",
                 static_cast<unsigned char>(Text[0]), rc);
    return r;
}

long Number(const Reply& R, size_t I) {
    return I < R.Fields.size() ? std::atol(R.Fields[I].c_str()) : Nothing;
}

long Cents(const Reply& R, size_t I) {
    return I < R.Fields.size() ? std::lround(std::strtod(R.Fields[I].c_str(), nullptr) * 100)
                               : Nothing;
}

// What a payment's answer says was paid in all: the total less the rest.
long Paid(const Reply& R, long Total) {
    long rest = Cents(R, 0);
    return rest == Nothing ? Nothing : Total - rest;
}

std::string Money(long Cents) {
    char b[32];
    std::snprintf(b, sizeof b, "%ld.%02ld", Cents / 100, Cents % 100);
    return b;
}

// Sets what the printer reports against what it should: more is a
// duplicate, less a false success. Answers whether they agree.
bool Check(Soak& S, long Got, long Want, const char* What) {
    if (Got == Want) return true;
    // No answer, or a fault already counted since the host's view last held:
    // what follows from that fault is not another one.
    if (Got == Nothing || Faults(S) != S.Calm) return false;
    (Got > Want ? S.N.Duplicated : S.N.FalseSuccess)++;
    std::fprintf(stderr, "soak: %s: the printer has %ld, the host expected %ld\n", What, Got, Want);
    return false;
}

// The printer's day counters: X number, documents, last B/C number, sales;
// checked when Verify, and taken as the host's from here on.
void XReport(Soak& S, bool Verify) {
    S.Calm = Faults(S);
    Reply x = Command(S, "9|X");
    if (x.Rc != KL_OK) return;
    Check(S, Number(x, 0), S.Want.XNumber + 1, "X report number");
    if (Verify) {
        Check(S, Number(x, 4), S.Want.Closed, "documents closed");
        Check(S, Number(x, 6), S.Want.LastBC, "last B/C document");
        Check(S, Cents(x, 8), S.Want.Sales, "sales of the day");
    }
    S.Want.XNumber = Number(x, 0);
    S.Want.Closed = Number(x, 4);
    S.Want.LastBC = Number(x, 6);
    S.Want.Sales = Cents(x, 8);
}

// After a fault the ticket is in doubt (and the fault counted once): an open
// document is cancelled and the counters are taken from the printer.
void Resync(Soak& S) {
    Reply st = Command(S, "*");
    if (st.Fiscal & 0x2000) Command(S, "D|Cancelar|0|C|0");
    XReport(S, false);
}

// One B ticket: open, items, subtotal, two payments, close.
void Ticket(Soak& S) {
    long before = S.Calm = Faults(S);
    Reply open = Command(S, "@|B|T");
    Check(S, Number(open, 0), S.Want.LastBC + 1, "number of the document opened");
    int items = 1 + static_cast<int>(S.Rng() % 30);
    long total = 0;
    for (int i = 0; i < items; i++) {
        // 12.10 a unit at 21 %: net and VAT come out in whole cents.
        long qty = 1 + S.Rng() % 3, price = 1210 * (1 + S.Rng() % 9);
        total += qty * price;
        Command(S, "B|Articulo " + std::to_string(i + 1) + "|" + std::to_string(qty) + ".0|" +
                       Money(price) + "|21.00|M|0.0|1|T");
    }
    Reply sub = Command(S, "C|P|x|0");
    Check(S, Number(sub, 0), items, "items of the ticket");
    Check(S, Cents(sub, 1), total, "amount of the ticket");
    long half = total / 2;
    Check(S, Paid(Command(S, "D|Efectivo|" + Money(half) + "|T|0"), total), half,
          "paid after the first payment");
    Check(S, Paid(Command(S, "D|Efectivo|" + Money(total - half) + "|T|0"), total), total,
          "paid after the second payment");
    Check(S, Number(Command(S, "E"), 0), S.Want.LastBC + 1, "number of the document closed");
    S.N.Tickets++;
    if (Faults(S) != before) return Resync(S);
    S.Want.LastBC++;
    S.Want.Closed++;
    S.Want.Sales += total;
}

bool Arg(int argc, char** argv, int& i, const char* Name, long Min, long Max, long* Out) {
    if (std::strcmp(argv[i], Name) != 0) return false;
    char* end = nullptr;
    long v = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : 0;
    if (i + 1 >= argc || *end != 0 || v < Min || v > Max) {
        std::fprintf(stderr, "soak: %s needs a number from %ld to %ld\n", Name, Min, Max);
        std::exit(2);
    }
    *Out = v;
    i++;
    return true;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; i++) {
        long v = 0;
        if (Arg(argc, argv, i, "--commands", 1, 100000000, &o.Commands)) continue;
        if (Arg(argc, argv, i, "--disconnect-every", 0, 100000000, &o.DisconnectEvery)) continue;
        if (std::strcmp(argv[i], "--new-frame") == 0) o.NewFrame = true;
        else if (std::strcmp(argv[i], "--server") == 0) o.Server = true;
        else if (Arg(argc, argv, i, "--drop", 0, 50, &v)) o.Drop = static_cast<int>(v);
        else if (Arg(argc, argv, i, "--corrupt", 0, 50, &v)) o.Corrupt = static_cast<int>(v);
        else if (Arg(argc, argv, i, "--seed", 0, 2147483647, &v)) o.Seed = static_cast<unsigned>(v);
        else {
            std::fprintf(stderr,
                         "usage: %s [--commands N] [--drop PCT] [--corrupt PCT] "
                         "[--disconnect-every N] [--seed N] [--new-frame] [--server]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return o;
}

void Report(const Soak& S, double Seconds) {
    const Counts& n = S.N;
    std::printf("korvalink soak against korva-sim (TCP)%s, seed %u\n",
                S.Opt.Server ? " through korva-server" : "", S.Opt.Seed);
    std::printf("  commands                 %ld in %ld tickets, %.0f s (%.0f commands/s)\n",
                n.Commands, n.Tickets, Seconds, n.Commands / (Seconds > 0 ? Seconds : 1));
    std::printf("  faults                   %d %% answers dropped, %d %% damaged, %ld cuts "
                "(%ld amid a command)\n",
                S.Opt.Drop, S.Opt.Corrupt, n.Cuts, n.CutsAmid);
    std::printf("  unknown outcomes (host)  %ld (-4: %ld, -5: %ld, -6: %ld, -7: %ld)\n",
                n.Unknown[4] + n.Unknown[5] + n.Unknown[6] + n.Unknown[7], n.Unknown[4],
                n.Unknown[5], n.Unknown[6], n.Unknown[7]);
    std::printf("  repetitions, reopens     %ld, %ld\n", n.Repeats, n.Reopens);
    if (S.Server != nullptr) {
        S.Server->WaitFor("\x01", 500);
        std::string Log = S.Server->Output();
        auto Count = [&Log](const std::string& What) {
            long k = 0;
            for (size_t p = Log.find(What); p != std::string::npos; p = Log.find(What, p + 1)) k++;
            return k;
        };
        std::printf("  server: unknown outcomes %ld, resolved %ld, left unknown %ld, reopens %ld\n",
                    Count("resultado desconocido del comando"),
                    Count("el impresor respondio a la trama repetida"),
                    Count("pudo ejecutarse o no"), Count("impresor abierto de nuevo"));
    }
    std::printf("  documents, sales         %ld, %s\n", S.Want.Closed, Money(S.Want.Sales).c_str());
    std::printf("  never answered           %ld\n", n.NeverAnswered);
    std::printf("  refused by the printer   %ld\n", n.Refused);
    std::printf("  duplicated operations    %ld\n", n.Duplicated);
    std::printf("  false successes          %ld\n", n.FalseSuccess);
}

}  // namespace

int main(int argc, char** argv) {
    Soak S;
    S.Opt = Parse(argc, argv);
    S.Rng.seed(S.Opt.Seed);
    if (access(SimBin.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "soak: build korva-sim first (%s)\n", SimBin.c_str());
        return 2;
    }
    PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--drop", std::to_string(S.Opt.Drop),
                    "--corrupt", std::to_string(S.Opt.Corrupt), "--seed",
                    std::to_string(S.Opt.Seed), "--keepalive", "50"});
    if (!sim.WaitFor("\n", 5000)) return 2;
    std::string first = sim.Output().substr(0, sim.Output().find('\n'));
    S.Port = std::atoi(first.c_str() + first.rfind(':') + 1);
    S.Sim = &sim;
    Current = &S;
    // Short waits: the soak spends its time on commands, not on time-outs.
    korvalink::SetTimeouts({200, 100, 1000});
    SetCommandRetries(3);
    SetKeepAliveHandler(OnKeepAlive);
    std::unique_ptr<PtyProcess> server;
    if (S.Opt.Server) {
        server.reset(new PtyProcess({std::string(KORVA_BIN_DIR) + "/korva-server", "-p",
                                     "127.0.0.1", "-r", std::to_string(S.Port), "-l",
                                     "127.0.0.1:0"}));
        if (!server->WaitFor("\n", 5000)) return 2;
        std::string line = server->Output().substr(0, server->Output().find('\n'));
        S.ServerPort = std::atoi(line.c_str() + line.rfind(':') + 1);
        S.Server = server.get();
    } else {
        S.Handle = OpenTcpFiscal("127.0.0.1", S.Port, 2000, 0);
        if (S.Handle < 0) return 2;
    }

    long long start = NowMs();
    XReport(S, true);
    long nextNote = 10000;
    while (S.N.Commands < S.Opt.Commands) {
        Ticket(S);
        if (S.N.Tickets % 100 == 0) XReport(S, true);
        if (S.N.Commands >= nextNote) {
            std::fprintf(stderr, "soak: %ld commands\n", S.N.Commands);
            nextNote += 10000;
        }
    }
    XReport(S, true);
    Report(S, (NowMs() - start) / 1000.0);
    if (S.Handle >= 0) CloseComFiscal(S.Handle);
    if (S.Client >= 0) platform::SocketClose(S.Client);
    if (server) {
        server->Signal(SIGTERM);
        server->Wait(5000);
    }
    sim.Send("fin\n");
    sim.Wait(5000);
    bool clean = Faults(S) == 0;
    return clean ? 0 : 1;
}
