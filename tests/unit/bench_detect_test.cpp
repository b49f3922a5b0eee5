// Finding the controller, changing the line speed and the VAT detail report,
// against the simulated printer in process and against a printer of fixed
// answers for what the simulator does not play (odd names, odd counts,
// silence at one request).
//
// Detection ends the program on every failure and changes process-wide
// state (speed, variant, protocol), so each detection runs in a child
// process of its own; the children of one table run side by side, which
// keeps the pauses the controllers need from adding up.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/modelos.h"
#include "console/scripted.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "bench/builder.h"
#include "bench/maintenance.h"
#include "bench/ivas.h"
#include "bench/sending.h"
#include "console/console.h"
#include "link/frame.h"
#include "korvalink.hpp"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

// ---- a printer of fixed answers ----------------------------------------------

// Answers each request whose opcode has a reply, in the order the replies
// were given (a reply marked Repeat serves every later request too); a
// request without a reply gets silence. With Speed set it hears only that
// line speed, and a speed change garbles what was on its way; an answer
// begins LateMs after its request.
class FixedPrinter : public korvalink::LinkPeer {
public:
    // Zero hears every speed; otherwise Write drops whole writes while the host's speed differs,
    // and since HostSpeed starts at 0 nothing is heard before the first SetSpeed call.
    long Speed = 0;  // 0: any
    // Counted from the end of the latest Write, so every later write pushes back the moment that
    // answers already queued may be read.
    int LateMs = 0;

    // Fiscal goes out as the third word of the answer in four upper-case hex digits; Fields are
    // appended after it unchanged.
    struct Reply {
        unsigned char Op;
        unsigned short Fiscal;
        std::string Fields;  // "|a|b" with '|' for FS
        bool Repeat;
    };
    // Answer serves the first entry whose opcode matches, so replies for one opcode are used in
    // the order they were added, and replies for other opcodes do not block them.
    std::deque<Reply> Replies;

    // The '|' are turned into FS so tables can be written readably; without Repeat the reply is
    // used once and then removed.
    void Add(unsigned char Op, unsigned short Fiscal, std::string Fields, bool Repeat = false) {
        for (char& c : Fields)
            if (c == '|') c = korvalink::FS;
        Replies.push_back({Op, Fiscal, Fields, Repeat});
    }

    // Mismatched speed returns before the reader is fed, so none of those bytes reach the frame
    // reader. Each good frame is answered at once into Out, and only the delivery time is delayed.
    void Write(const unsigned char* Data, size_t Len) override {
        if (Speed != 0 && HostSpeed != Speed) return;
        for (size_t i = 0; i < Len; i++)
            if (Reader.Feed(Data[i]) == korvalink::FRAME_GOOD) Answer(Reader.Last());
        Due = std::chrono::steady_clock::now() + std::chrono::milliseconds(LateMs);
    }

    // Clearing Out drops answers still queued at the old speed, which is how a speed change
    // garbles an answer on its way.
    void SetSpeed(korva_int32 Baud) override {
        HostSpeed = Baud;
        Out.clear();
    }

    // Returns 0 while queued bytes are not yet due, and 0 after a full timeout when nothing is
    // queued; callers must keep reading. With LateMs 600 and a 200 ms timeout, three empty reads
    // pass before the answer is handed out.
    int Read(unsigned char* Buffer, size_t Max, int TimeoutMs) override {
        auto Now = std::chrono::steady_clock::now();
        if (!Out.empty() && Now < Due) {
            // The extra millisecond makes the sleep end past Due, so the next call does not land
            // on a zero remainder and return empty again.
            auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Due - Now).count() + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(Left < TimeoutMs ? Left : TimeoutMs));
            return 0;
        }
        if (Out.empty()) {
            // Nobody else can put bytes here: waiting is all there is.
            std::this_thread::sleep_for(std::chrono::milliseconds(TimeoutMs > 0 ? TimeoutMs : 0));
            return 0;
        }
        // A short Max leaves the rest queued for the next call.
        size_t n = Out.size() < Max ? Out.size() : Max;
        std::memcpy(Buffer, Out.data(), n);
        Out.erase(0, n);
        return static_cast<int>(n);
    }

private:
    korvalink::FrameReader Reader;
    std::string Out;
    long HostSpeed = 0;
    std::chrono::steady_clock::time_point Due;

    // The answer reuses the request's start byte and sequence so the host pairs them. Its body is
    // the opcode, FS "0000", FS, the fiscal word in hex, then the fields: Add(0x2A, Idle, "|0|0")
    // yields 0x2A FS 0000 FS 0600 FS 0 FS 0. A request with no matching reply gets silence.
    void Answer(const korvalink::Frame& F) {
        unsigned char op = static_cast<unsigned char>(F.Body[0]);
        for (auto r = Replies.begin(); r != Replies.end(); ++r) {
            if (r->Op != op) continue;
            // Two FS, two four-digit words and the terminator need eleven bytes, which fit.
            char words[16];
            std::snprintf(words, sizeof words, "%c0000%c%04X", korvalink::FS, korvalink::FS,
                          r->Fiscal);
            std::string body = std::string(1, static_cast<char>(op)) + words + r->Fields;
            Out += korvalink::BuildFrame(F.Start, F.Seq, body);
            // Erasing invalidates r, which is why the loop returns straight after.
            if (!r->Repeat) Replies.erase(r);
            return;
        }
    }
};

// The fiscal word of a plain answer; the VAT report echoes the two words of each answer as "0000
// 0600".
const unsigned short Idle = 0x0600;
const unsigned short Unknown = 0x0600 | 0x0008;  // "command not recognised"

// ---- one detection in a child process -----------------------------------------

struct Outcome {
    // Set to 128 plus the signal when the child was killed, so a child killed at the deadline
    // reads 137.
    int Status = -1;  // exit status of the child: 0 when detection returned
    // These fields come from the "returned" line; when the child ended through exit its first line
    // is "exit", the scan matches nothing and they keep their defaults.
    int Found = 0;    // the version id returned
    long Baud = 0;
    // What SetModoEpson(0), ProtocolMode(0) and SetCommandRetries(0) returned in the child after
    // detection; -1 when nothing was reported.
    int Epson = -1, Protocol = -1, Retries = -1;
    std::string Screen;
    // Measured up to the reap, so a child collected after others may include time spent waiting on
    // them; lower bounds hold regardless, and the upper bound is only checked on the child
    // collected first.
    double Seconds = 0;

    // The dots of the search: those after the first message, up to its line end.
    int Dots() const {
        const std::string head = "Buscando controlador fiscal ";
        size_t p = Screen.find(head);
        if (p == std::string::npos) return -1;
        int n = 0;
        for (p += head.size(); p < Screen.size() && Screen[p] == '.'; p++) n++;
        return n;
    }
};

// The write end of the result pipe, set only in the child.
int ResultFd = -1;

// Loops over short writes and gives up on the first failed one, leaving the parent a truncated
// report.
void WriteAll(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t w = write(ResultFd, s.data() + done, s.size() - done);
        if (w <= 0) return;
        done += static_cast<size_t>(w);
    }
}

// Detection ended the program: hand what it showed to the parent.
void ReportExit() { WriteAll("exit\n" + Console::Scripted::Output()); }

// Start is taken before the fork, so Outcome::Seconds covers the whole life of the child.
struct Child {
    pid_t Pid = -1;
    int Fd = -1;
    std::chrono::steady_clock::time_point Start;
};

// Setup runs in the child: the link kind, the options, the open link.
Child Launch(const std::function<void()>& Setup) {
    // On a failed pipe the Child keeps Pid -1, and Collect then returns a default Outcome with
    // Status -1.
    int fds[2];
    Child c;
    if (pipe(fds) != 0) return c;
    c.Start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        ResultFd = fds[1];
        // The scripted console starts before Setup, so keys and text pushed by Setup are kept for
        // detection.
        Console::Scripted::Begin();
        Setup();
        // Registered only after Setup, so it reports the exits CheckController makes: the parent
        // gets "exit" and whatever was on the screen.
        std::atexit(ReportExit);
        int v = CheckController();
        char head[128];
        // One line that Collect parses with the same format; the screen follows after the newline.
        std::snprintf(head, sizeof head, "returned %d %ld %d %d %d\n", v, BaudRate,
                      SetModoEpson(0), ProtocolMode(0), SetCommandRetries(0));
        WriteAll(head + Console::Scripted::Output());
        // _exit skips the atexit handler, so no second "exit" report is written, and skips the
        // test runner's teardown in this copy of the process.
        _exit(0);
    }
    // The parent closes its copy of the write end so that read sees end of file once the child
    // exits.
    close(fds[1]);
    c.Pid = pid;
    c.Fd = fds[0];
    return c;
}

// Reads until end of file or until the deadline, when the child is killed; waitpid then reaps it
// either way, so no child outlives its Collect.
Outcome Collect(Child c, int TimeoutMs = 30000) {
    Outcome o;
    if (c.Pid <= 0) return o;
    std::string text;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) {
            kill(c.Pid, SIGKILL);
            break;
        }
        pollfd p = {c.Fd, POLLIN, 0};
        // A poll timeout or interruption just goes round again; the remaining time is recomputed
        // from the fixed deadline.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        ssize_t n = read(c.Fd, buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    close(c.Fd);
    int status = 0;
    waitpid(c.Pid, &status, 0);
    o.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - c.Start).count();
    o.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Without a newline, as when killed before reporting, the screen stays empty and the whole
    // text is scanned as the head.
    size_t nl = text.find('\n');
    std::string head = text.substr(0, nl);
    o.Screen = nl == std::string::npos ? "" : text.substr(nl + 1);
    std::sscanf(head.c_str(), "returned %d %ld %d %d %d", &o.Found, &o.Baud, &o.Epson,
                &o.Protocol, &o.Retries);
    return o;
}

// A serial link to the simulated printer of Key, which runs at Baud.
std::function<void()> SerialSim(const char* Key, long Baud) {
    // Runs in the child: the simulator is moved to Baud after opening, so the host must find that
    // speed itself.
    return [=] {
        SerialMode = 1;
        korvasim::Wire* sim = nullptr;
        CommHandler = OpenSimFiscalWire(Key, &sim);
        if (sim) sim->Model().SetSpeed(Baud);
    };
}

// A link of the given kind to a printer of fixed answers.
std::function<void()> Fixed(const std::function<void(FixedPrinter&)>& Script,
                            bool Converter = false) {
    // Captured by copy because the script passed in is usually a temporary lambda that is gone by
    // the time the child runs Setup.
    return [=] {
        (Converter ? NetworkMode : SerialMode) = 1;
        FixedPrinter* p = new FixedPrinter;
        Script(*p);
        // The printer is built in the child only, so each child has its own reply queue.
        CommHandler = korvalink::OpenPeerFiscal(p);
    };
}

// ---- detection --------------------------------------------------------------------

TEST(Detection, OneModelOfEveryFamily) {
    struct Case {
        const char* Key;
        int Version;
        const char* Shown;  // "Version : ..." line
        bool Alternative;   // found in the alternative variant
    };
    // Each case gets its own child running a simulator at 9600, so every model is expected at the
    // first speed.
    const Case Cases[] = {
        {"bax", VER_BAX_CIR_DOV, "Version : Serie de Impresores BAX/CIR/DOV\n", false},
        {"fen", VER_GUL_HIX_FEN, "Version : Serie de Impresores GUL/HIX/FEN\n", false},
        {"kal", VER_KAL, "Version : QDX/P-KALF\n", false},
        {"moxv201", VER_MOXV201, "Version : QDX/P-MOXF V: 02.01\n", false},
        {"ulm", VER_ULM, "Version : QDX/P-ULMF\n", false},
        // A printer writes its name in its own code page (ó is 0xA2 in
        // CP850); the screen gets it as the letter it is.
        {"yadv302", VER_YADV302, "Version : QDX/P-YADF - Versi\u00f3n 03.02\n", false},
        {"bel", VER_BEL, "Version : QDX/PT-BELF - Versi\u00f3n 1.00\n", false},
        {"copv100", VER_COPV100, "Version : QDX/P-COPF V: 01.00\n", false},
        {"hobv100", VER_HOBV100, "Version : QDX/P-HOBF V: 01.00\n", false},
        {"jexv100", VER_JEXV100, "Version : QDX/PT-JEXF V: 01.00\n", false},
        {"copuyv100", VER_COPUYV100, "Version : QDX/P-COPFUY V: 01.00\n", false},
        {"pim", VER_PIM, "Version : DF PIM MEXICO\n", false},
        {"rux", VER_RUX, "Version : QDX/P-RUX\n", false},
        {"sil", VER_SIL, "Version : sil\n", false},
        {"tam", VER_TAM, "Version : QDX/P-TAM\n", false},
        {"wum", VER_WUM, "Version : QDX WUM\n", false},
        {"zokv100", VER_ZOKV100, "Version : QDX/PT-ZOK V: 01.00\n", false},
        {"calv100", VER_CALV100, "Version : QDX/PT-CAL\n", true},
        {"lax", VER_LAX, "Version : QDX/PT-LAX\n", true},
    };
    // The table has models on both sides of this test, so the protocol check below tests both
    // branches.
    ASSERT_TRUE(ImpresorManejaStatprn(VER_MOXV201));
    ASSERT_FALSE(ImpresorManejaStatprn(VER_YADV302));
    std::vector<Child> children;
    // All children are started before any is collected, so their detection pauses overlap instead
    // of adding up.
    for (const Case& c : Cases) children.push_back(Launch(SerialSim(c.Key, 9600)));
    for (size_t i = 0; i < children.size(); i++) {
        const Case& c = Cases[i];
        SCOPED_TRACE(c.Key);
        Outcome o = Collect(children[i]);
        ASSERT_EQ(o.Status, 0) << o.Screen;
        EXPECT_EQ(o.Found, c.Version);
        EXPECT_EQ(o.Baud, 9600);
        // One dot when the model answers at the first try of 9600, two when it answers only in the
        // alternative variant.
        std::string expected = std::string("Buscando controlador fiscal ") +
                               (c.Alternative ? ".." : ".") +
                               "\nControlador fiscal detectado a 9600 baudios\n" + c.Shown;
        EXPECT_EQ(o.Screen, expected);
        EXPECT_EQ(o.Epson, c.Alternative ? 1 : 0);
        // Models that answer STATPRN are left in the new protocol.
        EXPECT_EQ(o.Protocol, ImpresorManejaStatprn(c.Version) ? 255 : 0);
        EXPECT_EQ(o.Retries, 3) << "the command retries are put back";
        // The two-series and Chilean printers skip the version request or
        // its pauses; the rest wait for the model line to be read.
        if (c.Version != VER_RUX && c.Version != VER_TAM && c.Version != VER_SIL) {
            // Only a lower bound: Seconds can be larger for a child collected late.
            EXPECT_GE(o.Seconds, 2.5);
        }
    }
}

TEST(Detection, SpeedsAreTriedInOrderAndTheSlowestIsFoundQuickly) {
    // The file is created and closed here so the child's logger can open it by name.
    char logPath[] = "/tmp/korva_detect_logXXXXXX";
    int fd = mkstemp(logPath);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string log(logPath);
    // 1200 is the last of the eight speeds tried, so the quick round shows eight dots before
    // finding it.
    Child slow = Launch([log] {
        LogFileEnabled = 1;
        std::snprintf(LogFile, sizeof LogFile, "%s", log.c_str());
        SerialSim("kal", 1200)();
    });
    // A Panamanian printer at 19200: found in its own variant at the fifth speed.
    Child panama = Launch(SerialSim("calv100", 19200));
    // Any key but ESC is read and ignored; ESC at the next speed gives up.
    Child esc = Launch([] {
        // Both keys are pushed before the simulator opens: 'x' is read at one speed and ignored,
        // ESC at the next ends the search.
        Console::Scripted::PushKey(Console::REGULAR_KEY, 'x');
        Console::Scripted::PushKey(Console::ESCAPE);
        SerialSim("kal", 1200)();
    });
    // A controller at 9600 slower to begin its answer than the quick round
    // waits (busy, or its computer loaded): missed there, and found at its
    // own speed by the patient round.
    Child late = Launch(Fixed([](FixedPrinter& p) {
        p.Speed = 9600;
        p.LateMs = 600;
        // Both replies repeat so that every round, quick or patient, gets its answers, only late.
        p.Add(0x2A, Idle, "|0|0", true);
        p.Add(0x7F, Idle, "|QDX/P-KALF|x", true);
    }));

    Outcome o = Collect(slow);
    ASSERT_EQ(o.Status, 0) << o.Screen;
    EXPECT_EQ(o.Found, VER_KAL);
    EXPECT_EQ(o.Baud, 1200);
    EXPECT_EQ(o.Dots(), 8);
    EXPECT_NE(o.Screen.find("\nControlador fiscal detectado a 1200 baudios\n"), std::string::npos);
    // Seven speeds without an answer are passed over within this bound.
    EXPECT_LT(o.Seconds, 12.0) << "seven silent speeds must not take minutes";

    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(logPath);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line)) {
        // "DDMMYY-HHMMSS: " before each message
        ASSERT_GT(line.size(), 15u);
        // "DDMMYY-HHMMSS" fills thirteen characters, the ": " sits at 13 and 14, and the message
        // starts at 15.
        EXPECT_EQ(line.substr(13, 2), ": ");
        lines.push_back(line.substr(15));
    }
    std::vector<std::string> expected = {"Buscando controlador fiscal..."};
    // One line per speed in the order tried; the quick round finds 1200, so no speed appears
    // twice.
    for (long b : {9600, 115200, 57600, 38400, 19200, 4800, 2400, 1200})
        expected.push_back("* Probando velocidad " + std::to_string(b));
    expected.push_back("Controlador fiscal detectado a 1200 baudios");
    EXPECT_EQ(lines, expected);

    o = Collect(panama);
    ASSERT_EQ(o.Status, 0) << o.Screen;
    EXPECT_EQ(o.Found, VER_CALV100);
    EXPECT_EQ(o.Baud, 19200);
    EXPECT_EQ(o.Dots(), 6);  // four silent speeds, then two dots at the fifth
    EXPECT_EQ(o.Epson, 1);

    o = Collect(esc);
    // The child ended through exit(1), and its screen stops after the second dot with no newline.
    EXPECT_EQ(o.Status, 1);
    EXPECT_EQ(o.Screen, "Buscando controlador fiscal ..");

    o = Collect(late);
    ASSERT_EQ(o.Status, 0) << o.Screen;
    EXPECT_EQ(o.Found, VER_KAL);
    EXPECT_EQ(o.Baud, 9600);
    // Eight dots for the quick round that missed the late answers, one for 9600 in the patient
    // round.
    EXPECT_EQ(o.Dots(), 8 + 1) << o.Screen;  // the quick round, then the first speed
}

TEST(Detection, FailuresEndTheProgram) {
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        std::string Screen;  // the whole screen, or its end when it begins with '~'
    };
    // Field counts include the opcode and the two words Answer always sends: "|1|J|0|0|0|0" makes
    // an answer of eight fields.
    const Case Cases[] = {
        {"print server", [] { NetClientMode = 1; },
         "Debe especificar el modelo del impresor.\n"},
        {"alternative variant already chosen",
         [] {
             // Both the option and the mode are set before the link opens, so detection starts in
             // the alternative variant.
             UtilizarProtocoloEpson = 1;
             SetModoEpson(1);
             SerialSim("kal", 9600)();
         },
         // Each speed twice: the quick round, then the patient one.
         "Buscando controlador fiscal ................\nEl controlador fiscal NO fue encontrado !\n"},
        {"silent converter", Fixed([](FixedPrinter&) {}, true),
         "Buscando controlador fiscal ...\nEl controlador fiscal NO fue encontrado !\n"},
        {"Chilean answer of eight fields",
         Fixed([](FixedPrinter& p) { p.Add(0x2A, Unknown, "|1|J|0|0|0|0", true); }),
         "~9600 baudios\nImpresor NO reconocido\n"},
        {"no answer to the version request",
         Fixed([](FixedPrinter& p) { p.Add(0x2A, Idle, "|0|0", true); }),
         "~a 9600 baudios\nNo hay comunicación con el controlador\n"},
        {"version text of no model",
         Fixed([](FixedPrinter& p) {
             // The 0x7F reply is given once; the name in it matches no model, so detection stops
             // there.
             p.Add(0x2A, Idle, "|0|0", true);
             p.Add(0x7F, Idle, "|QDX/ZZZ V: 09.09|x");
         }),
         "~a 9600 baudios\nImpresor \"QDX/ZZZ V: 09.09\" NO reconocido\n"},
    };
    std::vector<Child> children;
    for (const Case& c : Cases) children.push_back(Launch(c.Setup));
    for (size_t i = 0; i < children.size(); i++) {
        const Case& c = Cases[i];
        SCOPED_TRACE(c.Name);
        Outcome o = Collect(children[i]);
        EXPECT_EQ(o.Status, 1) << o.Screen;
        std::string expected = c.Screen;
        // A leading '~' means only the end of the screen is compared: the search dots before it
        // vary by case.
        if (expected[0] == '~') {
            expected.erase(0, 1);
            ASSERT_GE(o.Screen.size(), expected.size()) << o.Screen;
            EXPECT_EQ(o.Screen.substr(o.Screen.size() - expected.size()), expected);
        } else {
            EXPECT_EQ(o.Screen, expected);
        }
    }
}

TEST(Detection, ChileanNamesSeriesAndConverter) {
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        int Version;
        const char* Ending;
    };
    const Case Cases[] = {
        {"TAM name in lower case",
         Fixed([](FixedPrinter& p) { p.Add(0x2A, Unknown, "|qdx/p-tam v: 1.1|J", true); }),
         VER_TAM, "\nVersion : qdx/p-tam v: 1.1\n"},
        {"first field with a name decides",
         Fixed([](FixedPrinter& p) {
             // Both fields carry a model name; TAMX comes first, so TAM wins although RUX is also
             // present.
             p.Add(0x2A, Unknown, "|QDX/P-TAMX|QDX/P-RUX", true);
         }),
         VER_TAM, "\nVersion : QDX/P-TAMX\n"},
        {"name on the second line of a field",
         Fixed([](FixedPrinter& p) { p.Add(0x2A, Unknown, "|J\nQdx/P-Rux 2", true); }),
         VER_RUX, "\nVersion : Qdx/P-Rux 2\n"},
        {"nine fields without a name",
         Fixed([](FixedPrinter& p) { p.Add(0x2A, Unknown, "|1|J|0|0|0|0|0", true); }),
         VER_SIL, "\nVersion : sil\n"},
        {"three status fields, version unknown",
         Fixed([](FixedPrinter& p) {
             // With the two words this answer has three fields; 0x7F is refused, and the field
             // count alone picks the BAX/CIR/DOV family.
             p.Add(0x2A, Idle, "|0002", true);
             p.Add(0x7F, Unknown, "");
         }),
         VER_BAX_CIR_DOV, "\nVersion : Serie de Impresores BAX/CIR/DOV\n"},
        {"four status fields, version unknown",
         Fixed([](FixedPrinter& p) {
             // One more field than the case above, which picks the GUL/HIX/FEN family instead.
             p.Add(0x2A, Idle, "|0002|0000", true);
             p.Add(0x7F, Unknown, "");
         }),
         VER_GUL_HIX_FEN, "\nVersion : Serie de Impresores GUL/HIX/FEN\n"},
        {"converter", Fixed([](FixedPrinter& p) {
             // Over the converter the speed is not searched: one dot and "detectado." with no
             // speed on the screen.
             p.Add(0x2A, Idle, "|0|0", true);
             p.Add(0x7F, Idle, "|QDX/P-LEMF|x");
         }, true),
         VER_LEM, "Buscando controlador fiscal .\nControlador fiscal detectado.\nVersion : QDX/P-LEMF\n"},
    };
    std::vector<Child> children;
    for (const Case& c : Cases) children.push_back(Launch(c.Setup));
    for (size_t i = 0; i < children.size(); i++) {
        const Case& c = Cases[i];
        SCOPED_TRACE(c.Name);
        Outcome o = Collect(children[i]);
        ASSERT_EQ(o.Status, 0) << o.Screen;
        EXPECT_EQ(o.Found, c.Version);
        std::string end = c.Ending;
        ASSERT_GE(o.Screen.size(), end.size()) << o.Screen;
        EXPECT_EQ(o.Screen.substr(o.Screen.size() - end.size()), end);
        // Every case puts the command retries back at 3 after detection.
        EXPECT_EQ(o.Retries, 3);
    }
}

// ---- speed change ---------------------------------------------------------------------

class SpeedChange : public ::testing::Test {
protected:
    // Filled by OpenSimFiscalWire so a test can read or disturb the simulated printer's side.
    korvasim::Wire* Sim = nullptr;
    // Called once per case inside the loops below; each case closes its handle and sets it to -1
    // so the next Open starts from 9600 and a serial link.
    void Open(const char* Key) {
        SerialMode = 1;
        NetClientMode = 0;
        BaudRate = 9600;
        CommHandler = OpenSimFiscalWire(Key, &Sim);
        ASSERT_GE(CommHandler, 0);
        Console::Scripted::Begin();
        Saved = korvalink::GetTimeouts();
        // Shorter than the saved values so unanswered requests end quickly; TearDown puts Saved
        // back.
        korvalink::SetTimeouts({200, 200, 1000});
    }
    // CommHandler may already be -1 when a loop case closed it itself.
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        korvalink::SetTimeouts(Saved);
        SetModoEpson(0);
        Console::Scripted::End();
    }
    korvalink::Timeouts Saved{};
};

TEST_F(SpeedChange, AnUnknownSpeedListsTheValidOnes) {
    Open("kal");
    // 14400 is not among the speeds listed, so the call refuses and neither the port nor the
    // printer moves.
    EXPECT_EQ(SetNewBaud(VER_KAL, 14400, 1), -1);
    EXPECT_EQ(Console::Scripted::Output(),
              "\nIntenta fijar una velocidad incorrecta !\n"
              "\nVelocidades posibles: \n"
              "9600 115200 57600 38400 19200 4800 2400 1200 \n");
    EXPECT_EQ(BaudRate, 9600);
    EXPECT_EQ(Sim->Model().Speed(), 9600);
}

TEST_F(SpeedChange, TheControllerAndThePortMoveTogether) {
    struct Case {
        const char* Key;
        int Version;
        char Opcode;
        long Baud;
        const char* Echo;  // the opcode in the answer, as the CP850 letter it is
    };
    const Case Cases[] = {
        {"kal", VER_KAL, '\xA0', 19200, "\u00e1"},
        {"calv100", VER_CALV100, '\xA6', 2400, "\u00aa"},  // Panamanian opcode
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Key);
        Open(c.Key);
        // Calv100 is Panamanian and needs the alternative variant, which also gives it opcode A6
        // instead of A0.
        SetModoEpson(EsImpresorPanama(c.Version) ? 1 : 0);
        // The speed and Enter answer the prompt; the separate space answers the closing key
        // prompt.
        Console::Scripted::PushText(std::to_string(c.Baud) + "\r");
        Console::Scripted::PushText(" ");
        ChangeBauds(c.Version);
        const std::string out = Console::Scripted::Output();
        std::string b = std::to_string(c.Baud);
        // The command heading must be the very first output.
        EXPECT_EQ(out.find(std::string("Comando : Cambio de Velocidad\nCodOper : ") +
                           (c.Opcode == '\xA0' ? "A0" : "A6") + "h (ASCII - '" + c.Opcode +
                           "') \n"),
                  0u)
            << out;
        EXPECT_NE(out.find("Nueva Velocidad : "), std::string::npos);
        EXPECT_NE(out.find("\nInicializando controlador fiscal a " + b + " baudios...\n"
                           "\nComando  : [" + c.Opcode + "\x1c" + b + "]\n"
                           "Respuesta: [" + c.Echo + "\x1c"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("]\n\nCambiando velocidad local...\n"
                           "\nPresione una tecla para continuar...\n"),
                  std::string::npos)
            << out;
        // Both pushed inputs were consumed, so no prompt was skipped.
        EXPECT_EQ(Console::Scripted::Pending(), 0u);
        EXPECT_EQ(BaudRate, c.Baud);
        EXPECT_EQ(Sim->Model().Speed(), c.Baud);
        // Both ends at the new speed: the printer still answers.
        EXPECT_EQ(MandaPaqueteFiscal(CommHandler, "*"), 0);
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
}

TEST_F(SpeedChange, NothingHappensWithoutAValidAnswer) {
    struct Case {
        const char* Typed;
        bool Refused;  // the list of valid speeds is shown
    };
    // An empty answer cancels without a list; text and a negative number are refused with the list
    // of valid speeds.
    const Case Cases[] = {{"\r", false}, {"abc\r", true}, {"  -9600\r", true}};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Typed);
        Open("kal");
        // The space after each answer serves the key prompt that ends every case.
        Console::Scripted::PushText(std::string(c.Typed) + " ");
        ChangeBauds(VER_KAL);
        const std::string out = Console::Scripted::Output();
        EXPECT_EQ(out.find("Inicializando"), std::string::npos);
        EXPECT_EQ(out.find("Velocidades posibles") != std::string::npos, c.Refused);
        EXPECT_NE(out.find("\nPresione una tecla para continuar...\n"), std::string::npos);
        EXPECT_EQ(BaudRate, 9600);
        EXPECT_EQ(Sim->Model().Speed(), 9600);
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
}

// A change whose answer never came may or may not have been made: the
// printer is asked at the new speed, then at the old one, and the port
// stays at the speed it answers at, which the technician is told; no stale
// answer is shown.
TEST_F(SpeedChange, AnUnansweredChangeKeepsTheSpeedThatAnswers) {
    struct Case {
        const char* What;
        std::function<void(korvasim::Wire*)> Fault;
        long Kept;
        const char* Told;
    } Cases[] = {
        {"answer lost, printer changed", [](korvasim::Wire* W) { W->DropNext(3); }, 19200,
         "El impresor responde a 19200 baudios: la velocidad local queda en 19200.\n"},
        {"printer gone", [](korvasim::Wire* W) { W->Disconnect(); }, 9600,
         "El impresor no responde ni a 19200 ni a 9600 baudios: la velocidad local queda en 9600.\n"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        Open("kal");
        // The fault is set before the change request, so the change command itself goes
        // unanswered.
        c.Fault(Sim);
        Console::Scripted::PushText("19200\r ");
        ChangeBauds(VER_KAL);
        const std::string out = Console::Scripted::Output();
        EXPECT_NE(out.find("Resultado desconocido: el impresor pudo haber cambiado de velocidad.\n"),
                  std::string::npos) << out;
        EXPECT_NE(out.find(c.Told), std::string::npos) << out;
        // No "Respuesta" line means no stale answer was printed for the lost change.
        EXPECT_EQ(out.find("Respuesta"), std::string::npos) << out;
        EXPECT_EQ(BaudRate, c.Kept);
        EXPECT_EQ(Console::Scripted::Pending(), 0u);
        CloseComFiscal(CommHandler);
        CommHandler = -1;
        BaudRate = 9600;
    }
}

TEST_F(SpeedChange, RefusedOverThePrintServer) {
    Open("kal");
    // Set after Open, which clears it.
    NetClientMode = 1;
    Console::Scripted::PushText("19200\r ");
    ChangeBauds(VER_KAL);
    NetClientMode = 0;
    EXPECT_EQ(Console::Scripted::Output(),
              "Comando : Cambio de Velocidad\nCodOper : A0h (ASCII - '\xA0') \n"
              "Comando no valido operando a traves de la red\n"
              "\nPresione una tecla para continuar...\n");
    // The typed speed was never asked for; only the key was taken.
    EXPECT_EQ(Console::Scripted::Pending(), 6u);
    // The printer was never sent a change.
    EXPECT_EQ(Sim->Model().Speed(), 9600);
}

TEST_F(SpeedChange, TheLocalPortOnlyAtStartUp) {
    Open("kal");
    // The third argument 0 gives the start-up path: only the local port moves, and it prints
    // without the blank line between messages.
    EXPECT_EQ(SetNewBaud(VER_KAL, 38400, 0), 0);
    EXPECT_EQ(Console::Scripted::Output(),
              "\nInicializando controlador fiscal a 38400 baudios...\n"
              "Cambiando velocidad local...\n");
    EXPECT_EQ(BaudRate, 38400);
    // BaudRate and the printer now disagree by design; the fixture closes the link afterwards.
    EXPECT_EQ(Sim->Model().Speed(), 9600) << "the printer is not told";
}

// ---- VAT detail report -------------------------------------------------------------------

class VatReport : public ::testing::Test {
protected:
    void SetUp() override {
        Console::Scripted::Begin();
        Saved = korvalink::GetTimeouts();
        korvalink::SetTimeouts({150, 150, 1000});
        // One retry keeps the silent-printer cases quick; the old count is restored in TearDown.
        SavedRetries = SetCommandRetries(1);
        // Variant and protocol are reset so earlier tests in the process do not change the packet
        // opcodes.
        SetModoEpson(0);
        ProtocolMode(0);
    }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        korvalink::SetTimeouts(Saved);
        SetCommandRetries(SavedRetries);
        Console::Scripted::End();
    }
    // A printer that hands out these packets: the first to 'p', the rest to 'q'.
    void Packets(const std::vector<std::string>& List) {
        FixedPrinter* p = new FixedPrinter;
        // Every reply is used once, so after the list runs out the printer falls silent.
        for (size_t i = 0; i < List.size(); i++) p->Add(i == 0 ? 0x70 : 0x71, Idle, List[i]);
        CommHandler = korvalink::OpenPeerFiscal(p);
        ASSERT_GE(CommHandler, 0);
    }
    std::string Report() {
        // A space for the key prompt that ends the report.
        Console::Scripted::PushText(" ");
        PedirIvas();
        return Console::Scripted::Output();
    }
    korvalink::Timeouts Saved{};
    int SavedRetries = 3;
};

const char Note[] =
    "\n(tener en cuenta que en documentos C el ajuste por redondeo\npuede ser el IVA vendido)\n";
const char KeyPrompt[] = "\nPresione una tecla para continuar...\n";

TEST_F(VatReport, EndPacketFirstShowsOnlyTheKeyPrompt) {
    Packets({"|0|0.00|0.00"});
    // A first packet with code 0 ends the loop before any heading or total is shown.
    EXPECT_EQ(Report(), KeyPrompt);
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

TEST_F(VatReport, InvoiceWithRoundingAdjustment) {
    // Computed total: VAT 10.00 + 1.00 plus bases 90.00 + 20.00 = 121.00; the printer's code-5
    // total is 121.01, so an adjustment of 0.01 and the note are shown.
    Packets({"|1|21.00|10.00|0.00|0.00|90.00", "|1|10.50|1.00|0.00|0.00|20.00",
              "|5|121.01|11.00|0.00|0.00|110.00", "|0"});
    std::string out = Report();
    EXPECT_EQ(out,
              "\nIvas de Documentos Fiscales\n"
              "0000 0600  1         21.00        10.00         0.00         0.00        90.00 \n"
              "0000 0600  1         10.50         1.00         0.00         0.00        20.00 \n"
              "\nTotales de Factura\n"
              "0000 0600  5        121.01        11.00         0.00         0.00       110.00 \n"
              "\nTotal DF Calculado  :       121.00\n"
              "Ajuste por redondeo :         0.01\n" +
                  std::string(Note) + KeyPrompt);
}

TEST_F(VatReport, MatchingTotalsShowNoAdjustment) {
    // 21.00 + 100.00 + the perception's 3.63 = 124.63, equal to the printer's total, so no
    // adjustment.
    Packets({"|1|21.00|21.00|0.00|0.00|100.00", "|2|3.00|3.63", "|5|124.63", "|0"});
    std::string out = Report();
    EXPECT_NE(out.find("\nPercepciones de Documentos Fiscales\n"), std::string::npos);
    EXPECT_NE(out.find("\nTotal DF Calculado  :       124.63\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ajuste"), std::string::npos) << out;
}

TEST_F(VatReport, CreditNoteAdjustmentOnlyAgainstAReportedTotal) {
    // 21.00 + 100.00 = 121.00 for credit notes, with no printer total to compare against, so no
    // adjustment and no invoice total.
    Packets({"|3|21.00|21.00|0.00|0.00|100.00", "|0"});
    std::string out = Report();
    EXPECT_NE(out.find("\nIvas de de Notas de Credito\n"), std::string::npos);
    EXPECT_NE(out.find("\nTotal NC Calculado  :       121.00\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ajuste"), std::string::npos) << out;
    EXPECT_EQ(out.find("Total DF"), std::string::npos);

    CloseComFiscal(CommHandler);
    Console::Scripted::Clear();
    // 121.00 plus the code-4 perception's 1.00 = 122.00 against the printer's 121.98, giving
    // -0.02.
    Packets({"|3|21.00|21.00|0.00|0.00|100.00", "|4|2.00|1.00", "|6|121.98", "|0"});
    out = Report();
    EXPECT_NE(out.find("\nTotal NC Calculado  :       122.00\n"
                       "Ajuste por redondeo :        -0.02\n" + std::string(Note)),
              std::string::npos)
        << out;
}

TEST_F(VatReport, DescriptionsAndMarkedFields) {
    // The long description is cut to its first 28 characters, 12.5 is shown with two decimals, and
    // the extra "x" field is not shown.
    Packets({"|7|Percepcion IIBB Buenos Aires Provincia|12.5|x", "|7|Otra|1",
             "|1|*21*|21.00|0.00|0.00|100.00", "|0"});
    std::string out = Report();
    EXPECT_EQ(out.find("\nPercepciones por descripción de documentos fiscales\n"
                       "0000 0600  7  Percepcion IIBB Buenos Aires        12.50\n"
                       "0000 0600  7  Otra                                 1.00\n"
                       "\nIvas de Documentos Fiscales\n"
                       "0000 0600  1          *21*        21.00         0.00         0.00       100.00 \n"),
              0u)
        << out;
    // Descriptions add nothing; the packet '1' does.
    EXPECT_NE(out.find("Total DF Calculado  :       121.00\n"), std::string::npos);
}

// Each ending keeps the 121.00 already added, from 21 + 100, and prints it.
TEST_F(VatReport, TheLoopEndsOnOddAnswersWithTheTotalsSoFar) {
    struct Case {
        const char* Name;
        std::vector<std::string> Packets;
        const char* Shown;
    };
    const Case Cases[] = {
        {"unknown packet code", {"|1|21|21|0|0|100", "|9|1|2"},
         "Código de paquete (57) no reconocido!\n"},
        {"printer silent to the next request", {"|1|21|21|0|0|100"},
         "Error enviando el comando\n"},
        {"answer of three fields", {"|1|21|21|0|0|100", "|1"}, ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh screen and a fresh printer through Packets.
        Console::Scripted::Clear();
        Packets(c.Packets);
        std::string out = Report();
        std::string tail = std::string(c.Shown) + "\nTotal DF Calculado  :       121.00\n";
        EXPECT_NE(out.find("100.00 \n" + tail), std::string::npos) << out;
        // No printer total arrived: there is nothing to adjust against.
        EXPECT_EQ(out.find("Ajuste"), std::string::npos) << out;
        EXPECT_EQ(Console::Scripted::Pending(), 0u);
        CloseComFiscal(CommHandler);
        CommHandler = -1;
    }
}

TEST_F(VatReport, NoAnswerToTheFirstRequest) {
    // No replies at all, so the very first request goes unanswered.
    Packets({});
    Console::Scripted::PushText(" ");
    PedirIvas();
    // The menu would be drawn over the message at once: it waits for a key.
    EXPECT_EQ(Console::Scripted::Output(), "Error pidiendo ivas al controlador\n" +
                                               std::string(KeyPrompt));
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

// One ticket on the simulated printer, two rates and a perception, read back.
TEST_F(VatReport, AfterATicketOnTheSimulatedPrinter) {
    // The simulator needs the normal timeouts and retries, not the shortened ones from SetUp.
    CommHandler = OpenSimFiscal("kal");
    ASSERT_GE(CommHandler, 0);
    korvalink::SetTimeouts(Saved);
    SetCommandRetries(3);
    const char* Ticket[] = {
        "@\x1c" "B\x1c" "T",
        "B\x1c" "Pan\x1c" "1.0\x1c" "121.00\x1c" "21.00\x1c" "M\x1c" "0.0\x1c" "1\x1c" "T",
        "B\x1c" "Leche\x1c" "2.0\x1c" "55.25\x1c" "10.50\x1c" "M\x1c" "0.0\x1c" "1\x1c" "T",
        "`\x1c" "3.00\x1c" "Percepcion\x1c" "5.00",
        "D\x1c" "Efectivo\x1c" "500.00\x1c" "T\x1c" "0",
        "E",
        nullptr,
    };
    for (const char** f = Ticket; *f; f++) {
        SCOPED_TRACE(*f);
        unsigned short fiscal = 0, printer = 0;
        char answer[1024];
        ASSERT_EQ(EnviarComando(CommHandler, *f, &fiscal, &printer, answer), 0);
        // Any of these bits in the fiscal word is taken as the printer refusing the command.
        ASSERT_EQ(fiscal & 0x0038, 0) << "refused: " << answer;
    }
    std::string out = Report();
    for (const char* heading : {"\nIvas de Documentos Fiscales\n",
                                "\nPercepciones de Documentos Fiscales\n",
                                "\nTotales de Factura\n"}) {
        EXPECT_NE(out.find(heading), std::string::npos) << heading << out;
    }
    // 121.00 + 2 x 55.25 + 5.00 of perception, as the printer totals it.
    EXPECT_NE(out.find("\nTotal DF Calculado  :       236.50\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Ajuste"), std::string::npos) << out;
    // The printer's own code-5 total agrees with the computed one, which is why no adjustment
    // appears.
    EXPECT_NE(out.find("  5        236.50 "), std::string::npos) << out;
}

}  // namespace
