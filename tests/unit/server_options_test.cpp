// korva-server's own rules read from text: who may connect (-a), the
// configuration file of a service, and how many fields make a request whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../../source/server/access.h"
#include "catalogue/campos.h"
#include "catalogue/modelos.h"
#include "platform/socket.h"
#include "server/printserver.h"

#ifndef _WIN32
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

TEST(ServerAccess, NetworksLetInOnlyTheirAddresses) {
    struct Case {
        const char* Networks;
        const char* Address;
        bool In;
    } Cases[] = {
        {"10.0.0.0/8", "10.1.2.3", true},
        {"10.0.0.0/8", "11.0.0.1", false},
        {"192.168.0.7", "192.168.0.7", true},
        {"192.168.0.7", "192.168.0.8", false},
        {"192.168.0.0/23", "192.168.1.200", true},
        {"192.168.0.0/23", "192.168.2.1", false},
        {"127.0.0.1,127.0.0.3", "127.0.0.2", false},
        {"127.0.0.1,127.0.0.3", "127.0.0.3", true},
        {"127.0.0.0/8", "::ffff:127.0.0.2", true},
        {"0.0.0.0/0", "8.8.8.8", true},
        {"0.0.0.0/0", "::1", false},
        {"::1", "::1", true},
        {"fe80::/10", "fe80::1", true},
        {"fe80::/10", "fec0::1", false},
        {"2001:db8::/32", "2001:db8:ffff::1", true},
        {"2001:db8::/33", "2001:db8:8000::1", false},
        {"::ffff:10.0.0.0/104", "10.200.0.1", true},
    };
    for (const Case& c : Cases) {
        std::vector<Network> List;
        std::string Bad;
        ASSERT_TRUE(ParseNetworks(c.Networks, List, Bad)) << c.Networks;
        unsigned char a[16];
        ASSERT_TRUE(ParseAddress(c.Address, a)) << c.Address;
        EXPECT_EQ(Allowed(List, a), c.In) << c.Networks << " " << c.Address;
    }
}

TEST(ServerAccess, MalformedNetworksAreNamed) {
    for (const char* Text : {"10.0.0.0/33", "300.1.1.1", "fe80::1::2", "caja1", "10.0.0.1/",
                             "10.0.0.1,", "1.2.3", "::/129", "12345::1"}) {
        std::vector<Network> List;
        std::string Bad;
        EXPECT_FALSE(ParseNetworks(Text, List, Bad)) << Text;
        EXPECT_FALSE(Bad.empty() && std::string(Text).back() != ',') << Text;
    }
}

TEST(ServerAccess, LoopbackListeningNeedsNoWarning) {
    for (const char* a : {"127.0.0.1", "127.1.2.3", "::1", "localhost"}) EXPECT_TRUE(OnlyLoopback(a)) << a;
    for (const char* a : {"0.0.0.0", "::", "192.168.0.5", "servidor"}) EXPECT_FALSE(OnlyLoopback(a)) << a;
}

// Every call writes the same file in the test temporary directory, replacing the last text. The
// unnamed ofstream is destroyed at the end of the statement, so the file is flushed and closed
// before its path is returned and read.
std::string Write(const std::string& Text) {
    std::string Path = testing::TempDir() + "servidor-caja1.conf";
    std::ofstream(Path) << Text;
    return Path;
}

TEST(ServerConfig, FileGivesTheOptions) {
    std::string Path = Write(
        "# caja 1\n"
        "impresor = sim:kal\n"
        "escucha = 0.0.0.0:20001\n"
        "permitidos = 192.168.0.0/24, 10.0.0.7\n"
        "\n"
        "clientes = 4\n"
        "protocolo-nuevo = si\n"
        "metricas = 9101\n");
    PrintServerOptions O;
    ASSERT_EQ(ReadPrintServerConfig(Path, O), 0);
    EXPECT_EQ(O.Printer, "sim:kal");
    EXPECT_EQ(O.ListenAddr, "0.0.0.0");
    EXPECT_EQ(O.ListenPort, 20001);
    EXPECT_EQ(O.MaxClients, 4);
    EXPECT_EQ(O.MaxPerAddress, 0) << "the default: 8 from another machine";
    EXPECT_TRUE(O.NewProtocol);
    EXPECT_EQ(O.MetricsAddr, "127.0.0.1");
    EXPECT_EQ(O.MetricsPort, 9101);
    std::vector<Network> List;
    std::string Bad;
    ASSERT_TRUE(ParseNetworks(O.Allowed, List, Bad)) << Bad;
    EXPECT_EQ(List.size(), 2u);
}

// A bad file returns 1 with a message on stderr. Line numbers count blank lines too: the third
// case fails on "linea 3". A missing printer is named without a line.
TEST(ServerConfig, MalformedLineIsNamed) {
    struct Case {
        const char* Text;
        const char* Message;
    } Cases[] = {
        {"impresor = sim\nescucha 20001\n", "linea 2: se esperaba 'clave = valor'"},
        {"impresor = sim\npuerto = 3\n", "linea 2: clave desconocida 'puerto'"},
        {"impresor = sim\n\nclientes = muchos\n", "linea 3: valor invalido para 'clientes': muchos"},
        {"permitidos = 10.0.0.0/99\nimpresor = sim\n", "linea 1: valor invalido para 'permitidos'"},
        {"impresor = sim\nepson = quizas\n", "linea 2: 'epson' lleva si o no"},
        {"modelo = nadie\n", "linea 1: valor invalido para 'modelo': nadie"},
        {"escucha = 20001\n", "indique el impresor"},
    };
    for (const Case& c : Cases) {
        PrintServerOptions O;
        // Capture must begin before the call; GetCapturedStderr ends it and returns the text.
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadPrintServerConfig(Write(c.Text), O), 1) << c.Text;
        std::string Err = testing::internal::GetCapturedStderr();
        EXPECT_NE(Err.find(c.Message), std::string::npos) << Err;
    }
}

// The fields a whole request carries, as the bench's forms build them.
TEST(ServerCompleteness, FieldsOfACommandComeFromTheModelsForm) {
    int Kal = GetVersionCF("kal");
    ASSERT_GT(Kal, 0);
    EXPECT_EQ(CamposMinimos(Kal, 'B'), 8);     // an item: text, quantity, price, rate...
    EXPECT_EQ(CamposMinimos(Kal, 0x2A), 0);    // the status request
    // -1 means unknown, unlike 0, which means a command that takes no fields.
    EXPECT_EQ(CamposMinimos(0, 'B'), -1);      // no model: nothing tells
    EXPECT_EQ(CamposMinimos(Kal, 0x01), -1);   // a command the model does not have
}

}  // namespace

#ifndef _WIN32
namespace {

// A client that resets its connection before the server takes it is still
// named by its address in the log, not "?": the address comes with the
// accepted connection itself (its peer's name is gone by then).
TEST(ServerAccept, ClientThatResetBeforeAcceptIsNamed) {
    // Port 0 lets the system choose a free port, which SocketLocalPort reads back.
    platform::Handle Listener = platform::SocketListen("127.0.0.1", 0);
    ASSERT_GE(Listener, 0);
    int Fd = ::socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in To = {};
    To.sin_family = AF_INET;
    To.sin_port = htons(static_cast<uint16_t>(platform::SocketLocalPort(Listener)));
    To.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(Fd, reinterpret_cast<sockaddr*>(&To), sizeof To), 0);
    // A linger of zero seconds makes close send a reset instead of a normal shutdown. The
    // handshake has already finished, so the connection waits in the listen queue, reset.
    struct linger Reset = {1, 0};
    ::setsockopt(Fd, SOL_SOCKET, SO_LINGER, &Reset, sizeof Reset);
    ::close(Fd);
    char Peer[80] = "";
    platform::Handle Taken = platform::SocketAccept(Listener, 2000, Peer, sizeof Peer);
    ASSERT_GE(Taken, 0) << "this system hands over connections reset in line";
    // rfind at position 0 returning 0 is a prefix test: the peer text starts with the loopback
    // address and a colon.
    EXPECT_EQ(std::string(Peer).rfind("127.0.0.1:", 0), 0u) << Peer;
    platform::SocketClose(Taken);
    platform::SocketClose(Listener);
}

}  // namespace
#endif
