// The printer's thread: each request goes to the printer once, as one frame.
// When its outcome is unknown (no answer, only damaged ones, the link lost)
// the same frame is repeated, on a link opened again to the same place when
// the old one was lost, so that its client gets the printer's real answer
// and never a second run. The thread also follows speed changes.
#include "printer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "catalogue/modelos.h"
#include "korvalink.h"
#include "platform/clock.h"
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

// What both threads share. Made at the start and deleted once the thread
// ended: a process that ends while the server still runs (exit from
// elsewhere) must not wait on, or abort in, the destructors of objects in use.
struct Shared {
    std::mutex M;
    std::condition_variable Wanted;
    std::thread Worker;
    // Under M: the request handed over and the news for the clients' side.
    bool HasRequest = false, Quit = false;
    std::string Request, Who;
    PrinterNews News;
};
Shared* Sh = nullptr;
// Set once the server stops: an unknown outcome is no longer worked on.
std::atomic<bool> Stopping(false);

// The thread's own.
const PrintServerOptions* Opt = nullptr;
platform::Handle WakeFd = -1;
int Link = -1;
long Baud = 9600;  // the line speed the link is at
int Version = 0;   // the model, when the server knows it

long long NowMs() { return static_cast<long long>(platform::MonotonicMillisecs()); }

bool IsSim(const std::string& Text) { return Text == "sim" || Text.compare(0, 4, "sim:") == 0; }

void Tell() {
    // A byte already waiting wakes the other side as well: a full pair is fine.
    unsigned char Byte = 1;
    platform::SocketSendNow(WakeFd, &Byte, 1);
}

void Post(void (*Change)(PrinterNews&)) {
    {
        std::lock_guard<std::mutex> Lock(Sh->M);
        Change(Sh->News);
    }
    Tell();
}

void KORVALINK_CALL ForwardKeepAlive(int Caracter, int) {
    if (Caracter != 0x12 && Caracter != 0x14) return;
    {
        std::lock_guard<std::mutex> Lock(Sh->M);
        Sh->News.KeepAlives += static_cast<char>(Caracter);
    }
    Tell();
}

// A failure after the frame left: the printer may have run the command.
bool Unknown(int Rc) {
    return Rc == KL_ERR_WRITE || Rc == KL_ERR_TIMEOUT || Rc == KL_ERR_FRAME || Rc == KL_ERR_GONE;
}

// A link that failed this way is gone and is opened again; after a time-out
// or garbage the line itself is still there.
bool LinkLost(int Rc) { return Rc == KL_ERR_HANDLE || Rc == KL_ERR_WRITE || Rc == KL_ERR_GONE; }

void CloseLink() {
    if (Link >= 0) CloseComFiscal(Link);
    Link = -1;
}

bool LinkOpen() {
    if (Link >= 0) return true;
    int h = OpenPrinterLink(*Opt);
    if (h < 0) {
        Log("%s", PrinterOpenFailure(*Opt, h).c_str());
        return false;
    }
    // The printer kept the speed a client moved it to.
    long Opened = Opt->Baud > 0 ? Opt->Baud : 9600;
    if (Baud != Opened && CambiarVelocidad(h, Baud) != KL_OK) Baud = Opened;
    Link = h;
    Log("impresor abierto de nuevo en %s", Opt->Printer.c_str());
    return true;
}

int Exchange(const std::string& Text, bool Repeat) {
    SetKeepAliveHandler(ForwardKeepAlive);
    int Rc = Repeat ? RepetirPaqueteFiscal(Link) : MandaPaqueteFiscal(Link, Text.c_str());
    SetKeepAliveHandler(nullptr);
    return Rc;
}

// The retry rule: the same frame again, on a link opened again to the same
// place after it was lost, until the printer answers or ResolveMs passed.
int Resolve(int Rc, const std::string& Text, const std::string& Client) {
    Log("resultado desconocido del comando [%s] de %s (error %d): se repite la misma trama",
        Printable(Text).c_str(), Client.c_str(), Rc);
    long long Until = NowMs() + ResolveMs;
    while (Unknown(Rc) && !Stopping && NowMs() < Until) {
        if (LinkLost(Rc)) {
            CloseLink();
            if (!LinkOpen()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(ReopenPauseMs));
                continue;
            }
        }
        Rc = Exchange(Text, true);
    }
    if (Rc == KL_OK || Rc == KL_STATPRN)
        Log("el impresor respondio a la trama repetida [%s]", Printable(Text).c_str());
    else
        Log("resultado desconocido: el comando [%s] de %s pudo ejecutarse o no (error %d)",
            Printable(Text).c_str(), Client.c_str(), Rc);
    return Rc;
}

// Runs one request: the answer for the client (with the STATPRN marker when
// due), or false when there is none to give.
bool Execute(const std::string& Text, const std::string& Client, std::string& Answer) {
    if (!LinkOpen()) return false;
    int Rc = Exchange(Text, false);
    if (Unknown(Rc)) Rc = Resolve(Rc, Text, Client);
    if (Rc != KL_OK && Rc != KL_STATPRN) {
        if (!Unknown(Rc)) Log("el impresor no respondio al comando (error %d)", Rc);
        if (LinkLost(Rc)) CloseLink();
        return false;
    }
    // The answer and its marker fit the client's 1024-byte buffer.
    char Buffer[MaxRequest + 1];
    int Room = static_cast<int>(sizeof Buffer);
    if (Rc == KL_STATPRN) Room -= static_cast<int>(std::strlen(StatprnMarker)) + 1;
    if (UltimaRespuesta(Link, Buffer, Room) < 0 || Buffer[0] == '\0') {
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
bool IsSpeedOpcode(unsigned char Op) {
    if (Version > 0) return Op == SpeedOpcode(Version);
    for (const MODELO* m = Modelos; m->Version != 0; m++)
        if (m->ManejaCambioVelocidad && Op == SpeedOpcode(m->Version)) return true;
    return false;
}

// The new speed a request asks for, as the bench builds it (the opcode and
// one field with a speed the printers know), or 0 for any other request.
long SpeedAsked(const std::string& Text) {
    if (Text.size() < 3 || Text[1] != 0x1C) return 0;
    if (!IsSpeedOpcode(static_cast<unsigned char>(Text[0]))) return 0;
    char* End = nullptr;
    long Asked = std::strtol(Text.c_str() + 2, &End, 10);
    if (*End != 0 || Asked < 1 || Asked > 4000000 || !KnownSpeed(Asked)) return 0;
    return Asked;
}

bool PrinterAnswers() {
    korvalink::Timeouts Saved = korvalink::GetTimeouts();
    korvalink::Timeouts Probe = Saved;
    if (Probe.FirstByte > ProbeFirstByteMs) Probe.FirstByte = ProbeFirstByteMs;
    korvalink::SetTimeouts(Probe);
    int SavedRetries = SetCommandRetries(1);
    int Rc = Exchange(StatusRequest, false);
    SetCommandRetries(SavedRetries);
    korvalink::SetTimeouts(Saved);
    return Rc == KL_OK || Rc == KL_STATPRN;
}

// After a speed change the printer answered, the server's side of the line
// follows it, as the bench does; a status request at the new speed tells
// whether the printer really moved. If not, the line goes back, so that
// one wrong guess never leaves the server deaf.
void FollowSpeed(long Asked) {
    if (Asked == Baud || Link < 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(SpeedSettleMs));
    if (CambiarVelocidad(Link, Asked) == KL_OK && PrinterAnswers()) {
        Log("velocidad del impresor cambiada a %ld baudios", Asked);
        Baud = Asked;
        return;
    }
    CambiarVelocidad(Link, Baud);
    Log("el impresor no responde a %ld baudios: sigue a %ld", Asked, Baud);
}

// ---- the thread --------------------------------------------------------------

void Serve(const std::string& Text, const std::string& Client) {
    std::string Answer;
    bool Answered = Execute(Text, Client, Answer);
    {
        std::lock_guard<std::mutex> Lock(Sh->M);
        Sh->News.Done = true;
        Sh->News.Answered = Answered;
        Sh->News.Answer = Answer;
    }
    Tell();
    if (Answered) {
        long Asked = SpeedAsked(Text);
        if (Asked != 0) FollowSpeed(Asked);
    }
    Post([](PrinterNews& n) { n.Idle = true; });
}

void Run() {
    for (;;) {
        std::string Text, Client;
        {
            std::unique_lock<std::mutex> Lock(Sh->M);
            Sh->Wanted.wait(Lock, [] { return Sh->HasRequest || Sh->Quit; });
            if (!Sh->HasRequest) break;
            Sh->HasRequest = false;
            Text.swap(Sh->Request);
            Client.swap(Sh->Who);
        }
        Serve(Text, Client);
    }
    CloseLink();
}

}  // namespace

void StartPrinter(const PrintServerOptions& O, int Printer, platform::Handle Wake) {
    Opt = &O;
    WakeFd = Wake;
    Link = Printer;
    Baud = O.Baud > 0 ? O.Baud : 9600;
    // Only a simulated printer's model is known here.
    Version = IsSim(O.Printer) ? GetVersionCF(O.Printer.size() > 4 ? O.Printer.c_str() + 4 : ModeloPorDefecto())
                               : 0;
    if (Version < 0) Version = 0;
    Stopping = false;
    Sh = new Shared;
    Sh->Worker = std::thread(Run);
}

void GiveRequest(const std::string& Text, const std::string& Client) {
    {
        std::lock_guard<std::mutex> Lock(Sh->M);
        Sh->Request = Text;
        Sh->Who = Client;
        Sh->HasRequest = true;
    }
    Sh->Wanted.notify_one();
}

PrinterNews TakeNews() {
    std::lock_guard<std::mutex> Lock(Sh->M);
    PrinterNews Taken;
    std::swap(Taken, Sh->News);
    return Taken;
}

void PrinterStopping() { Stopping = true; }

void StopPrinter() {
    Stopping = true;
    {
        std::lock_guard<std::mutex> Lock(Sh->M);
        Sh->Quit = true;
    }
    Sh->Wanted.notify_one();
    Sh->Worker.join();
    delete Sh;
    Sh = nullptr;
}
