// Start-up: the address test and the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/scripted.h"
#include "base/address.h"
#include "bench/state.h"
#include "bench/startup.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "scratch.h"

namespace {

struct AddressCase {
    const char* Text;
    bool Expected;
};

TEST(IsIPAddress, TellsAddressesFromOtherText) {
    const AddressCase Cases[] = {
        {"192.168.0.10", true},
        {"127.0.0.1", true},
        {"255.255.255.255", true},
        {"192.168.100.1005", true},  // only the first 15 characters count
        {"1.2.3.4.5", true},         // the fifth group rides on the fourth
        {"0.0.0.0", false},
        {".1.2.3", false},
        {"1.2.3.", false},
        {"1..2.3", false},
        {"1.2.3", false},
        {"1.2.3.256", false},
        {"3", false},
        {"COM3", false},
        {"sim", false},
        {"/dev/ttyS0", false},
        {"", false},
        {"1.2.3.4a", false},
        {nullptr, false},
    };
    for (const AddressCase& c : Cases)
        EXPECT_EQ(IsIPAddress(c.Text), c.Expected) << (c.Text ? c.Text : "(null)");
}

// The option reader works on process-wide state: every case starts clean.
void ResetState() {
    Verbose = LogFileEnabled = SaveCommands = TimeMeasurement = 0;
    SerialMode = NetworkMode = NetClientMode = SimMode = DeviceMode = 0;
    UtilizarProtocoloEpson = 0;
    ComPort = 0;
    PortServer = 20000;
    NewBaudRequested = -1;
    LogFile[0] = Modelo[0] = PortName[0] = IPServer[0] = CommandsFile[0] = '\0';
}

int Read(std::vector<std::string> Args) {
    ResetState();
    Args.insert(Args.begin(), "korva");
    std::vector<char*> argv;
    for (std::string& a : Args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    return ReadOptions(static_cast<int>(Args.size()), argv.data());
}

TEST(ReadOptions, PortTextChoosesTheLink) {
    ASSERT_EQ(Read({"-p", "192.168.0.10"}), 0);
    EXPECT_EQ(NetworkMode, 1);
    EXPECT_EQ(SerialMode, 0);
    EXPECT_STREQ(IPServer, "192.168.0.10");
    EXPECT_EQ(PortServer, 20000);

    ASSERT_EQ(Read({"-p", "3"}), 0);
    EXPECT_EQ(SerialMode, 1);
    EXPECT_EQ(ComPort, 3);
    EXPECT_EQ(SimMode + DeviceMode, 0);

    // The system's own spelling of a port: COM3 in any case on Windows; none
    // on POSIX, where it is no port at all.
    for (const char* Name : {"COM3", "com3"}) {
        ASSERT_EQ(Read({"-p", Name}), 0);
        EXPECT_EQ(SerialMode, 1);
        EXPECT_EQ(ComPort, platform::SerialPortNumber(Name)) << Name;
    }
    EXPECT_EQ(platform::SerialPortNumber("COM0"), 0);
    EXPECT_EQ(platform::SerialPortNumber("COM3x"), 0);

    // An address only in its first 15 characters is refused (see below).
    EXPECT_EQ(Read({"-p", "192.168.100.1005"}), -2);

    ASSERT_EQ(Read({"-p", "sim:lem"}), 0);
    EXPECT_EQ(SimMode, 1);
    EXPECT_EQ(SerialMode, 1);

    ASSERT_EQ(Read({"-p", "simulador"}), 0);
    EXPECT_EQ(SimMode, 0);

    // A device as this system names one (/dev/ttyS6, \\.\COM7).
    char Device[32];
    ASSERT_EQ(platform::SerialPortName(7, Device, sizeof Device), 0);
    ASSERT_EQ(Read({"-p", Device}), 0);
    EXPECT_EQ(DeviceMode, 1);
    EXPECT_STREQ(PortName, Device);
}

TEST(ReadOptions, EveryOptionSetsItsState) {
    ASSERT_EQ(Read({"-vtz", "-p1", "-b", "19200", "-m", "kal", "-s", "cmds.txt", "-k", "-r",
                    "1600", "-c", "host", "-e"}),
              0);
    EXPECT_EQ(Verbose, 1);
    EXPECT_EQ(TimeMeasurement, 1);
    EXPECT_EQ(UtilizarProtocoloEpson, 1);
    EXPECT_EQ(ComPort, 1);
    EXPECT_EQ(NewBaudRequested, 19200);
    EXPECT_STREQ(Modelo, "kal");
    EXPECT_EQ(SaveCommands, 1);
    EXPECT_STREQ(CommandsFile, "cmds.txt");
    EXPECT_EQ(NetClientMode, 1);
    EXPECT_EQ(PortServer, 1600);
    EXPECT_STREQ(IPServer, "host");
    EXPECT_EQ(NetworkMode, 1);
}

TEST(ReadOptions, UsageCases) {
    EXPECT_EQ(Read({"-u"}), -1);
    EXPECT_EQ(Read({"-x"}), -1);
    EXPECT_EQ(Read({"-p"}), -1);  // missing argument
    EXPECT_EQ(Read({"-m", "kal", "-q"}), -1);
}

TEST(ReadOptions, DollarNamesTakeTheEnvironment) {
    ScopedEnv Model("KORVA_TEST_MODEL", "lem");
    ScopedEnv Unset("KORVA_TEST_UNSET", nullptr);
    ASSERT_EQ(Read({"-m", "$KORVA_TEST_MODEL", "-s", "$KORVA_TEST_UNSET"}), 0);
    EXPECT_STREQ(Modelo, "lem");
    EXPECT_STREQ(CommandsFile, "$KORVA_TEST_UNSET");
}

// A value that the bench would otherwise cut or wrap is refused: the run
// must not talk to another host, write another file or use another port
// than the one typed.
TEST(ReadOptions, ValuesThatWouldBeCutAreRefused) {
    const std::string Long100(100, 'x');
    const std::string Long512(512, 'x');
    // A file's path may be as long as the platform takes.
    const std::string LongPath(platform::PathBytes, 'x');
    const struct {
        std::vector<std::string> Args;
        const char* Shown;
    } Cases[] = {
        {{"-l", LongPath}, "Valor inválido para -l: "},
        {{"-s", LongPath}, "Valor inválido para -s: "},
        {{"-m", Long100}, "Valor inválido para -m: "},
        {{"-c", Long100}, "Valor inválido para -c: "},
        {{"-p", Long512}, "Valor inválido para -p: "},
        {{"-p", "sim:" + Long100}, "Valor inválido para -p: "},
        {{"-p", "192.168.100.1005"}, "Valor inválido para -p: 192.168.100.1005 (una dirección"},
        {{"-p", "127.0.0.1:70000"}, "Valor inválido para -p: 127.0.0.1:70000 (el port TCP va"},
        {{"-p", "127.0.0.1:"}, "Valor inválido para -p: 127.0.0.1: (el port TCP va"},
        {{"-p", "127.0.0.1:0"}, "Valor inválido para -p: 127.0.0.1:0 "},
        {{"-r", "70000"}, "Valor inválido para -r: 70000 (el port TCP va de 1 a 65535)"},
        {{"-r", "0"}, "Valor inválido para -r: 0 "},
        {{"-r", "-1"}, "Valor inválido para -r: -1 "},
        {{"-r", "20000x"}, "Valor inválido para -r: 20000x "},
    };
    for (const auto& c : Cases) {
        Console::Scripted::Begin();
        EXPECT_EQ(Read(c.Args), -2) << c.Args[1];
        std::string Shown = Console::Scripted::Output();
        Console::Scripted::End();
        EXPECT_EQ(Shown.rfind(c.Shown, 0), 0u) << Shown;
    }
    // The longest texts that fit are taken whole.
    ASSERT_EQ(Read({"-m", Long100.substr(1), "-p", Long512.substr(1), "-c", Long100.substr(1)}), 0);
    EXPECT_EQ(std::string(Modelo), Long100.substr(1));
    EXPECT_EQ(std::string(PortName), Long512.substr(1));
    EXPECT_EQ(std::string(IPServer), Long100.substr(1));
    // A path of 300 characters, longer than the model's or the host's field.
    const std::string Path300 = "carpeta de trabajo/" + std::string(281, 'y');
    ASSERT_EQ(Read({"-p", "sim", "-s", Path300}), 0);
    EXPECT_EQ(std::string(CommandsFile), Path300);
}

// -p ADDR:PORT names the converter and its port; the port written with the
// address wins over -r wherever it stands. Texts that are not an address
// with a port keep their old meaning.
TEST(ReadOptions, AddressWithPortNamesTheConverter) {
    const struct {
        std::vector<std::string> Args;
        int Network, Sim;
        const char* Host;
        int Port;
    } Cases[] = {
        {{"-p", "127.0.0.1:9100"}, 1, 0, "127.0.0.1", 9100},
        {{"-p", "192.168.0.10:20000", "-r", "1600"}, 1, 0, "192.168.0.10", 20000},
        {{"-r", "1600", "-p", "10.0.0.1:65535"}, 1, 0, "10.0.0.1", 65535},
        {{"-p", "127.0.0.1", "-r", "9100"}, 1, 0, "127.0.0.1", 9100},
        {{"-p", "sim:kal"}, 0, 1, "", 20000},
        {{"-p", "/dev/pts/3:1"}, 0, 0, "", 20000},
    };
    for (const auto& c : Cases) {
        ASSERT_EQ(Read(c.Args), 0) << c.Args[1];
        EXPECT_EQ(NetworkMode, c.Network) << c.Args[1];
        EXPECT_EQ(SimMode, c.Sim) << c.Args[1];
        EXPECT_STREQ(IPServer, c.Host) << c.Args[1];
        EXPECT_EQ(PortServer, c.Port) << c.Args[1];
    }
}

TEST(ReadOptions, AnEmptyModelIsStillAModel) {
    ASSERT_EQ(Read({"-p", "sim"}), 0);
    EXPECT_EQ(ModeloGiven, 0);
    ASSERT_EQ(Read({"-p", "sim", "-m", ""}), 0);
    EXPECT_EQ(ModeloGiven, 1);
    EXPECT_STREQ(Modelo, "");
}

TEST(FISdebug, AppendsStampedLinesAndEchoesWhenVerbose) {
    char Path[] = "/tmp/korva_fisdebug_XXXXXX";
    int fd = mkstemp(Path);
    ASSERT_GE(fd, 0);
    close(fd);  // the log opens it by name, which Windows refuses while it is open
    std::snprintf(LogFile, sizeof LogFile, "%s", Path);
    LogFileEnabled = 1;
    Verbose = 1;
    Console::Scripted::Begin();
    FISdebug("%s a %ld baudios", "Controlador fiscal detectado", 9600L);
    FISdebug("segunda");
    std::string Shown = Console::Scripted::Output();
    Console::Scripted::End();
    LogFileEnabled = Verbose = 0;

    std::ifstream f(Path, std::ios::binary);
    std::stringstream Text;
    Text << f.rdbuf();
    std::string Log = Text.str();
    std::remove(Path);
    // ddmmyy-hhmmss: message
    ASSERT_GT(Log.size(), 15u) << Log;
    EXPECT_EQ(Log[6], '-');
    EXPECT_EQ(Log.substr(13, 2), ": ");
    // Lines end as in every file the bench writes on this platform.
    const std::string End = platform::LineEnd();
    EXPECT_EQ(Log.substr(15, Log.find(End) - 15), "Controlador fiscal detectado a 9600 baudios");
    EXPECT_NE(Log.find(": segunda" + End), std::string::npos);
    EXPECT_NE(Shown.find("Controlador fiscal detectado a 9600 baudios\n"), std::string::npos);
}

// The port question of a double-click start takes what -p takes for a
// printer; anything else is asked again.
TEST(PortQuestion, TakesPortsAndRefusesTheRest) {
    const struct {
        const char* Answer;
        bool Taken;
    } Cases[] = {
        {"5", true},          {"12", true},       {"sim", true},   {"sim:lem", true},
        {"auto", true},       {"192.168.0.10", true}, {"192.168.0.10:20000", true},
        {"siete", false},     {"0", false},       {"-5", false},   {"5 y 6", false},
        {"simulado", false},  {"COM", false},
    };
    for (const auto& c : Cases) EXPECT_EQ(IsPortAnswer(c.Answer), c.Taken) << c.Answer;
    // COM5 is a port where the system names ports so.
    EXPECT_EQ(IsPortAnswer("COM5"), platform::SerialPortNumber("COM5") > 0);
}

}  // namespace
