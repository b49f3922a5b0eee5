// What korvalink says about a failure, on Linux and (the Windows build,
// under wine) on Windows: the system's error behind each way an open or an
// exchange fails, never one left over from an earlier call, and the texts
// of the codes in both languages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "korvalink.h"
#include "platform/socket.h"

namespace {

#ifdef _WIN32
const int Refused = 10061;  // WSAECONNREFUSED
#else
const int Refused = 111;  // ECONNREFUSED
#endif

struct SystemError {
    int Code = -1;
    std::string Text;
};

SystemError OpenError() {
    SystemError e;
    char text[200];
    EXPECT_EQ(KL_OK, KorvaLinkOpenError(&e.Code, text, sizeof text));
    e.Text = text;
    return e;
}

SystemError LinkError(int Handle) {
    SystemError e;
    char text[200];
    EXPECT_EQ(KL_OK, KorvaLinkSystemError(Handle, &e.Code, text, sizeof text));
    e.Text = text;
    return e;
}

// A loopback port nobody listens on (listened on once, then closed).
int ClosedPort() {
    platform::Handle l = platform::SocketListen("127.0.0.1", 0);
    int port = platform::SocketLocalPort(l);
    platform::SocketClose(l);
    return port;
}

}  // namespace

// Each open in turn; each row's error is its own, whatever came before.
TEST(LinkErrors, OpenErrorsTable) {
    struct Row {
        const char* What;
        const char* Host;
        int Port;
        int Result;
        int Code;          // -1: any system code but 0
    } rows[] = {
        {"refused port", "127.0.0.1", ClosedPort(), KL_ERR_CONNECT, Refused},
        {"bad argument after a failure", nullptr, 9100, KL_ERR_ARGUMENT, 0},
        {"name that does not resolve", "no-existe.invalid", 9100, KL_ERR_CONNECT, -1},
        {"port out of range", "127.0.0.1", 70000, KL_ERR_ARGUMENT, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.What);
        EXPECT_EQ(r.Result, OpenTcpFiscal(r.Host, r.Port, 3000, 0));
        SystemError e = OpenError();
        if (r.Code >= 0) {
            EXPECT_EQ(r.Code, e.Code) << e.Text;
        } else {
            EXPECT_NE(0, e.Code);
        }
        EXPECT_EQ(r.Code == 0, e.Text.empty()) << e.Text;
        // In words: never a bare number nor "error -9".
        if (r.Code != 0) {
            EXPECT_NE(std::string::npos, e.Text.find_first_not_of("0123456789- ")) << e.Text;
            EXPECT_NE(0u, e.Text.find("error ")) << e.Text;
        }
    }
    EXPECT_EQ(KL_ERR_ARGUMENT, OpenComFiscal(0, 0));
    EXPECT_EQ(0, OpenError().Code);
}

// A printer that closes the connection: -7, and no system error behind it
// (nothing is left of the connect's own calls).
TEST(LinkErrors, PeerThatClosesIsNoSystemError) {
    platform::Handle l = platform::SocketListen("127.0.0.1", 0);
    ASSERT_GE(l, 0);
    int h = OpenTcpFiscal("127.0.0.1", platform::SocketLocalPort(l), 3000, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(0, OpenError().Code);
    platform::Handle peer = platform::SocketAccept(l, 3000);
    ASSERT_GE(peer, 0);
    platform::SocketClose(peer);
    EXPECT_EQ(KL_ERR_GONE, MandaPaqueteFiscal(h, "*"));
    SystemError e = LinkError(h);
    EXPECT_EQ(0, e.Code) << e.Text;
    EXPECT_EQ("", e.Text);
    EXPECT_STREQ("el otro extremo cerró el enlace (resultado desconocido)", KorvaLinkErrorText(KL_ERR_GONE));
    EXPECT_STREQ("the far end closed the link (outcome unknown)", KorvaLinkErrorTextEnglish(KL_ERR_GONE));
    CloseComFiscal(h);
    platform::SocketClose(l);
}

// An IPv6 literal connects where the system has IPv6 loopback.
TEST(LinkErrors, Ipv6LiteralConnects) {
    platform::Handle l = platform::SocketListen("::1", 0);
    if (l < 0) GTEST_SKIP() << "no IPv6 loopback here";
    int h = OpenTcpFiscal("::1", platform::SocketLocalPort(l), 3000, 0);
    EXPECT_GE(h, 0) << OpenError().Text;
    if (h >= 0) CloseComFiscal(h);
    platform::SocketClose(l);
}

// The texts of the codes that leave the outcome unknown say so, in both
// languages; -4 among them.
TEST(LinkErrors, TextsSayUnknownOutcome) {
    for (int code = 0; code >= -25; --code) {
        std::string es = KorvaLinkErrorText(code), en = KorvaLinkErrorTextEnglish(code);
        bool unknown = KorvaLinkOutcomeUnknown(code) != 0;
        EXPECT_EQ(unknown, es.find("(resultado desconocido)") != std::string::npos) << code << " " << es;
        EXPECT_EQ(unknown, en.find("(outcome unknown)") != std::string::npos) << code << " " << en;
    }
    EXPECT_TRUE(KorvaLinkOutcomeUnknown(KL_ERR_WRITE));
    EXPECT_STREQ("argumento inválido", KorvaLinkErrorText(KL_ERR_ARGUMENT));
}
