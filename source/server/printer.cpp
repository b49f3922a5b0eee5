// The printer's thread: each request goes to the printer once, as one frame.
// When its outcome is unknown (no answer, only damaged ones, the link lost)
// the same frame is repeated, on a link opened again to the same place when
// the old one was lost, so that its client gets the printer's real answer
// and never a second run. The thread also follows speed changes.
//
// Everything lives in one PrinterSide, and the link is given its own
// handler, retries and time-outs: other links of the same process (a test's,
// a second server's) are never touched.
#include "printer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "catalogue/kinds.h"
#include "catalogue/modelos.h"
#include "korvalink.hpp"
#include "platform/clock.h"
#include "platform/localtime.h"
#include "platform/socket.h"
#include "serverlog.h"
#include "sim/sim.h"

namespace {

// How long an unknown outcome is worked on. A printer takes a repetition
// for what it is only while it remembers the frame (the simulator: 30 s
// from its last word on it), and the client is told the printer is busy
// meanwhile.
const long long ResolveMs = 20000;
// Between two tries to open a lost link again.
const int ReopenPauseMs = 500;
// A printer switches to a new speed only after its answer has left.
const int SpeedSettleMs = 1000;
// A printer at the speed tried answers a status request well within this.
const int ProbeFirstByteMs = 300;
const char StatusRequest[] = {0x2A, 0};
// With metrics on, an idle printer is asked its status this often, so that
// paper out or a fiscal memory near its end shows without a sale.
const int WatchMs = 3000;
// A lost link is opened again for the metrics alone this seldom (a client's
// request tries at once), so that a printer that is away does not fill the
// log.
const long long WatchReopenMs = 30000;

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

bool IsSim(const std::string& Text) { return Text == "sim" || Text.compare(0, 4, "sim:") == 0; }

}  // namespace

struct PrinterSide {
    std::mutex M;
    std::condition_variable Wanted;
    std::thread Worker;
    // Under M: the request handed over, the news for the clients' side and
    // what the metrics read.
    bool HasRequest = false, Quit = false;
    std::string Request, Who;
    PrinterNews News;
    PrinterSnapshot Snap;
    // Set once the server stops: an unknown outcome is no longer worked on.
    std::atomic<bool> Stopping{false};
    // The link in use, for an abandon from the clients' side.
    std::atomic<int> Link{-1};

    // The thread's own.
    const PrintServerOptions* Opt = nullptr;
    platform::Handle WakeFd = -1;
    long Baud = 9600;  // the line speed the link is at
    int Version = 0;   // the model, when the server knows it
    int Today = -1;    // the day the "today" counters count
    bool Watch = false;  // ask an idle printer its status (metrics on)
    long long WatchReopenAt = 0;  // when a lost link may be opened again for it
};

namespace {

void Tell(PrinterSide& P) {
    // A byte already waiting wakes the other side as well: a full pair is fine.
    unsigned char Byte = 1;
    platform::SocketSendNow(P.WakeFd, &Byte, 1);
}

void KORVALINK_CALL ForwardKeepAlive(int, int Caracter, void* User) {
    if (Caracter != 0x12 && Caracter != 0x14) return;
    PrinterSide& P = *static_cast<PrinterSide*>(User);
    {
        std::lock_guard<std::mutex> Lock(P.M);
        P.News.KeepAlives += static_cast<char>(Caracter);
    }
    Tell(P);
}

// A link that failed this way is gone and is opened again; after a time-out
// or garbage the line itself is still there.
bool LinkLost(int Rc) { return Rc == KL_ERR_HANDLE || Rc == KL_ERR_WRITE || Rc == KL_ERR_GONE; }

bool Unknown(int Rc) { return KorvaLinkOutcomeUnknown(Rc) != 0; }

void CloseLink(PrinterSide& P) {
    int h = P.Link.exchange(-1);
    if (h >= 0) CloseComFiscal(h);
}

// The link's own handler: the busy printer's notices go to this server.
void Adopt(PrinterSide& P, int h) {
    KorvaLinkSetKeepAliveHandler(h, ForwardKeepAlive, &P);
    P.Link = h;
}

bool LinkOpen(PrinterSide& P) {
    if (P.Link >= 0) return true;
    int h = OpenPrinterLink(*P.Opt);
    if (h < 0) {
        Log("%s", PrinterOpenFailure(*P.Opt, h).c_str());
        return false;
    }
    // The printer kept the speed a client moved it to.
    long Opened = P.Opt->Baud > 0 ? P.Opt->Baud : 9600;
    if (P.Baud != Opened && CambiarVelocidad(h, P.Baud) != KL_OK) P.Baud = Opened;
    Adopt(P, h);
    Log("impresor abierto de nuevo en %s", P.Opt->Printer.c_str());
    return true;
}

int Exchange(PrinterSide& P, const std::string& Text, bool Repeat) {
    int h = P.Link;
    return Repeat ? RepetirPaqueteFiscal(h) : MandaPaqueteFiscal(h, Text.c_str());
}

// A query changes nothing: when the printer has no frame to repeat (a link
// opened again) it is simply asked again.
bool MayAskAgain(const PrinterSide& P, const std::string& Text) {
    return !ComandoCambiaEstado(P.Version, static_cast<unsigned char>(Text[0]));
}

void Count(PrinterSide& P, long long PrinterSnapshot::*Counter) {
    std::lock_guard<std::mutex> Lock(P.M);
    ++(P.Snap.*Counter);
}

// The retry rule: the same frame again, on a link opened again to the same
// place after it was lost, until the printer answers or ResolveMs passed.
int Resolve(PrinterSide& P, int Rc, const std::string& Text, const std::string& Client) {
    Log("resultado desconocido del comando [%s] de %s (error %d): se repite la misma trama",
        Printable(Text).c_str(), Client.c_str(), Rc);
    Count(P, &PrinterSnapshot::UnknownMet);
    long long Until = NowMs() + ResolveMs;
    while (Unknown(Rc) && !P.Stopping && NowMs() < Until) {
        if (LinkLost(Rc)) {
            CloseLink(P);
            if (!LinkOpen(P)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ReopenPauseMs));
                continue;
            }
        }
        Rc = Exchange(P, Text, true);
        if (Rc == KL_ERR_NOTHING_SENT && MayAskAgain(P, Text)) Rc = Exchange(P, Text, false);
    }
    if (Rc == KL_OK || Rc == KL_STATPRN) {
        Log("el impresor respondio a la trama repetida [%s]", Printable(Text).c_str());
        Count(P, &PrinterSnapshot::UnknownResolved);
    } else {
        Log("resultado desconocido: el comando [%s] de %s pudo ejecutarse o no (error %d)",
            Printable(Text).c_str(), Client.c_str(), Rc);
        Count(P, &PrinterSnapshot::UnknownLeft);
    }
    return Rc;
}

// The local day, as a number that changes at midnight.
int DayNumber(std::time_t Now) {
    std::tm Local = platform::LocalTime(Now);
    return Local.tm_year * 400 + Local.tm_yday;
}

// What the metrics say of the printer after an exchange.
void Note(PrinterSide& P, const std::string& Text, int Rc) {
    bool Answered = Rc == KL_OK || Rc == KL_STATPRN;
    unsigned short Fiscal = 0, Printer = 0;
    bool Known = Answered && UltimoStatus(P.Link, &Fiscal, &Printer) == KL_OK;
    TipoComando Kind = TipoDeTrama(P.Version, Text.c_str());
    std::time_t Now = std::time(nullptr);
    int Day = DayNumber(Now);
    std::lock_guard<std::mutex> Lock(P.M);
    PrinterSnapshot& s = P.Snap;
    if (Day != P.Today) {
        P.Today = Day;
        s.ClosingsToday = 0;
        s.DocumentsToday = 0;
    }
    s.Answers = Answered;
    // Refused by the link before anything was sent: the printer never saw it.
    if (Rc != KL_ERR_TOO_LONG && Rc != KL_ERR_ARGUMENT && Rc != KL_ERR_HANDLE && Rc != KL_ERR_NOTHING_SENT)
        ++s.Frames;
    if (Known) {
        s.Known = true;
        s.FiscalStatus = Fiscal;
        s.PrinterStatus = Printer;
    }
    if (!Answered) return;
    if (Kind == TIPO_CIERRE) {
        ++s.Documents;
        ++s.DocumentsToday;
    } else if (Kind == TIPO_CIERRE_Z) {
        ++s.Closings;
        ++s.ClosingsToday;
        s.DocumentsToday = 0;
        s.LastClosing = static_cast<double>(Now);
    }
}

// Runs one request: the answer for the client (with the STATPRN marker when
// due), or false when there is none to give (Unknown: it may have run).
bool Execute(PrinterSide& P, const std::string& Text, const std::string& Client,
             std::string& Answer, bool& Unsure) {
    if (!LinkOpen(P)) return false;
    int Rc = Exchange(P, Text, false);
    if (Unknown(Rc) && P.Stopping) {
        Log("resultado desconocido: el comando [%s] de %s pudo ejecutarse o no (error %d)",
            Printable(Text).c_str(), Client.c_str(), Rc);
        Count(P, &PrinterSnapshot::UnknownMet);
        Count(P, &PrinterSnapshot::UnknownLeft);
    } else if (Unknown(Rc)) {
        Rc = Resolve(P, Rc, Text, Client);
    }
    Note(P, Text, Rc);
    if (Rc != KL_OK && Rc != KL_STATPRN) {
        Unsure = Unknown(Rc) && ComandoCambiaEstado(P.Version, static_cast<unsigned char>(Text[0]));
        if (!Unknown(Rc)) Log("el impresor no respondio al comando (error %d)", Rc);
        if (LinkLost(Rc)) CloseLink(P);
        return false;
    }
    // The answer and its marker fit the client's 1024-byte buffer.
    char Buffer[MaxRequest + 1];
    int Room = static_cast<int>(sizeof Buffer);
    if (Rc == KL_STATPRN) Room -= static_cast<int>(std::strlen(StatprnMarker)) + 1;
    if (UltimaRespuesta(P.Link, Buffer, Room) < 0 || Buffer[0] == '\0') {
        Log("el impresor no dio respuesta al comando");
        return false;
    }
    Answer = Buffer;
    if (Rc == KL_STATPRN) Answer += std::string(1, '\x1c') + StatprnMarker;
    return true;
}

// ---- the line speed --------------------------------------------------------

// Opcodes that change the line speed: the model's own when the server knows
// the model, otherwise that of any model that changes speed.
bool IsSpeedOpcode(const PrinterSide& P, unsigned char Op) {
    if (P.Version > 0) return Op == SpeedOpcode(P.Version);
    for (const MODELO* m = Modelos; m->Version != 0; m++)
        if (m->ManejaCambioVelocidad && Op == SpeedOpcode(m->Version)) return true;
    return false;
}

// The new speed a request asks for, as the bench builds it (the opcode and
// one field with a speed the printers know), or 0 for any other request.
long SpeedAsked(const PrinterSide& P, const std::string& Text) {
    if (Text.size() < 3 || Text[1] != 0x1C) return 0;
    if (!IsSpeedOpcode(P, static_cast<unsigned char>(Text[0]))) return 0;
    char* End = nullptr;
    long Asked = std::strtol(Text.c_str() + 2, &End, 10);
    if (*End != 0 || Asked < 1 || Asked > 4000000 || !KnownSpeed(Asked)) return 0;
    return Asked;
}

// One quick status request, with the link's own retries and time-outs
// lowered for it and given back after.
bool PrinterAnswers(PrinterSide& P) {
    int h = P.Link;
    int First = 0, Inter = 0, Keep = 0;
    KorvaLinkGetTimeouts(h, &First, &Inter, &Keep);
    KorvaLinkSetTimeouts(h, First > ProbeFirstByteMs ? ProbeFirstByteMs : First, Inter, Keep);
    int SavedRetries = KorvaLinkSetRetries(h, 1);
    int Rc = Exchange(P, StatusRequest, false);
    if (SavedRetries > 0) KorvaLinkSetRetries(h, SavedRetries);
    KorvaLinkSetTimeouts(h, First, Inter, Keep);
    return Rc == KL_OK || Rc == KL_STATPRN;
}

// After a speed change the printer answered, the server's side of the line
// follows it, as the bench does; a status request at the new speed tells
// whether the printer really moved. If not, the line goes back, so that
// one wrong guess never leaves the server deaf.
void FollowSpeed(PrinterSide& P, long Asked) {
    if (Asked == P.Baud || P.Link < 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(SpeedSettleMs));
    if (CambiarVelocidad(P.Link, Asked) == KL_OK && PrinterAnswers(P)) {
        Log("velocidad del impresor cambiada a %ld baudios", Asked);
        P.Baud = Asked;
        return;
    }
    CambiarVelocidad(P.Link, P.Baud);
    Log("el impresor no responde a %ld baudios: sigue a %ld", Asked, P.Baud);
}

// ---- the thread --------------------------------------------------------------

void Serve(PrinterSide& P, const std::string& Text, const std::string& Client) {
    std::string Answer;
    bool Unsure = false;
    bool Answered = Execute(P, Text, Client, Answer, Unsure);
    long Asked = Answered ? SpeedAsked(P, Text) : 0;
    // The end of the request and the side's readiness go in one piece of
    // news when nothing follows: one wake of the clients' side, not two,
    // between one exchange and the next.
    {
        std::lock_guard<std::mutex> Lock(P.M);
        P.News.Done = true;
        P.News.Answered = Answered;
        P.News.Unknown = Unsure;
        P.News.Answer = Answer;
        P.News.Idle = Asked == 0;
    }
    Tell(P);
    if (Asked == 0) return;
    FollowSpeed(P, Asked);
    {
        std::lock_guard<std::mutex> Lock(P.M);
        P.News.Idle = true;
    }
    Tell(P);
}

// The status of an idle printer, for the metrics only: a query, so a lost
// answer is simply noted as a printer that does not answer.
void Look(PrinterSide& P) {
    if (P.Stopping) return;
    if (P.Link < 0) {
        if (NowMs() < P.WatchReopenAt) return;
        P.WatchReopenAt = NowMs() + WatchReopenMs;
        if (!LinkOpen(P)) return;
    }
    int Rc = Exchange(P, StatusRequest, false);
    if (LinkLost(Rc)) CloseLink(P);
    Note(P, StatusRequest, Rc);
}

void Run(PrinterSide* P) {
    for (;;) {
        std::string Text, Client;
        {
            std::unique_lock<std::mutex> Lock(P->M);
            auto Wanted = [P] { return P->HasRequest || P->Quit; };
            if (!P->Watch) {
                P->Wanted.wait(Lock, Wanted);
            } else if (!P->Wanted.wait_for(Lock, std::chrono::milliseconds(WatchMs), Wanted)) {
                Lock.unlock();
                Look(*P);
                continue;
            }
            if (!P->HasRequest) break;
            P->HasRequest = false;
            Text.swap(P->Request);
            Client.swap(P->Who);
        }
        Serve(*P, Text, Client);
    }
    CloseLink(*P);
}

}  // namespace

int ModelOf(const std::string& Key) {
    std::string k = IsSim(Key) ? (Key.size() > 4 ? Key.substr(4) : ModeloPorDefecto()) : Key;
    if (k.empty() && IsSim(Key)) k = ModeloPorDefecto();
    int Version = k.empty() ? 0 : GetVersionCF(k.c_str());
    return Version > 0 ? Version : 0;
}

int PrinterModel(const PrintServerOptions& O) { return ModelOf(IsSim(O.Printer) ? O.Printer : O.Model); }

PrinterSide* StartPrinter(const PrintServerOptions& O, int Printer, int Version,
                          platform::Handle Wake) {
    PrinterSide* P = new PrinterSide;
    P->Opt = &O;
    P->WakeFd = Wake;
    P->Baud = O.Baud > 0 ? O.Baud : 9600;
    P->Version = Version;
    P->Watch = O.MetricsPort >= 0;
    Adopt(*P, Printer);
    P->Worker = std::thread(Run, P);
    return P;
}

void GiveRequest(PrinterSide* P, const std::string& Text, const std::string& Client) {
    {
        std::lock_guard<std::mutex> Lock(P->M);
        P->Request = Text;
        P->Who = Client;
        P->HasRequest = true;
    }
    P->Wanted.notify_one();
}

PrinterNews TakeNews(PrinterSide* P) {
    std::lock_guard<std::mutex> Lock(P->M);
    PrinterNews Taken;
    std::swap(Taken, P->News);
    return Taken;
}

PrinterSnapshot TakeSnapshot(PrinterSide* P) {
    std::lock_guard<std::mutex> Lock(P->M);
    return P->Snap;
}

void PrinterStopping(PrinterSide* P) { P->Stopping = true; }

void AbandonExchange(PrinterSide* P) {
    int h = P->Link;
    if (h >= 0) KorvaLinkAbandonExchange(h);
}

void StopPrinter(PrinterSide* P) {
    P->Stopping = true;
    {
        std::lock_guard<std::mutex> Lock(P->M);
        P->Quit = true;
    }
    P->Wanted.notify_one();
    P->Worker.join();
    delete P;
}
