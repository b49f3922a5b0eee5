// RepetirPaqueteFiscal against the real korva-sim over loopback: a place is
// the address connected to, however the host is spelled, and only a frame
// whose outcome is still unknown is taken over and repeated.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "korvalink.h"
#include "pty_harness.h"

namespace {

const std::string SimBin = std::string(KORVA_BIN_DIR) + "/korva-sim";

// The port korva-sim printed as its first line, or -1.
int TcpPort(PtyProcess& P) {
    if (!P.WaitFor("\n", 5000)) return -1;
    std::string out = P.Output();
    std::string line = out.substr(0, out.find('\n'));
    size_t colon = line.rfind(':');
    return colon == std::string::npos ? -1 : std::atoi(line.c_str() + colon + 1);
}

// Sends Cmd ('|' for FS): the result, and the answer's fields after the
// two status words in *Fields.
int Send(int H, std::string Cmd, std::vector<std::string>* Fields = nullptr) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    int rc = MandaPaqueteFiscal(H, Cmd.c_str());
    if (Fields == nullptr || rc != KL_OK) return rc;
    char buf[1024];
    UltimaRespuesta(H, buf, sizeof buf);
    std::string t(buf);
    Fields->clear();
    size_t p = 0;
    for (int i = 0;; ++i) {
        size_t e = t.find('\x1c', p);
        if (i >= 2) Fields->push_back(t.substr(p, e == std::string::npos ? e : e - p));
        if (e == std::string::npos) break;
        p = e + 1;
    }
    return rc;
}

std::string Item(const char* Name, const char* Price) {
    return std::string("B|") + Name + "|1.0|" + Price + "|21.00|M|0.0|1|T";
}

}  // namespace

TEST(LinkPlaces, TwoSpellingsOfOneAddressAreOnePlaceAndOnlyAnUnknownOutcomeIsRepeated) {
    ASSERT_EQ(access(SimBin.c_str(), X_OK), 0) << "build korva-sim first";
    // Three answers, then the fourth command runs and its answer is lost
    // with the connection.
    PtyProcess sim({SimBin, "-m", "kal", "--tcp", "0", "--disconnect-after", "3"});
    int port = TcpPort(sim);
    ASSERT_GT(port, 0) << sim.Output();

    int x = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(x, 0);
    KorvaLinkSetTimeouts(x, 400, 200, 3000);
    EXPECT_EQ(Send(x, "@|B|T"), KL_OK);
    EXPECT_EQ(Send(x, Item("X", "10.00")), KL_OK);
    // Answered: repeating it could sell it twice.
    EXPECT_EQ(RepetirPaqueteFiscal(x), KL_ERR_NOTHING_SENT);
    CloseComFiscal(x);

    int y = OpenTcpFiscal("localhost", port, 2000, 0);
    ASSERT_GE(y, 0);
    KorvaLinkSetTimeouts(y, 400, 200, 3000);
    EXPECT_EQ(Send(y, Item("Y", "20.00")), KL_OK);
    EXPECT_EQ(Send(y, Item("Z", "40.00")), KL_ERR_GONE);
    CloseComFiscal(y);

    // The other spelling reaches the same printer: its last frame is Z.
    int again = OpenTcpFiscal("127.0.0.1", port, 2000, 0);
    ASSERT_GE(again, 0);
    KorvaLinkSetTimeouts(again, 400, 200, 3000);
    EXPECT_EQ(RepetirPaqueteFiscal(again), KL_OK);
    EXPECT_EQ(RepetirPaqueteFiscal(again), KL_ERR_NOTHING_SENT);
    std::vector<std::string> sub;
    ASSERT_EQ(Send(again, "C|P|x|0", &sub), KL_OK);
    ASSERT_GE(sub.size(), 2u);
    EXPECT_EQ(sub[0], "00000003");  // X, Y, Z once each
    EXPECT_EQ(sub[1], "70.00");
    CloseComFiscal(again);

    // Once answered, the frame is not taken over by the next link either.
    int last = OpenTcpFiscal("localhost", port, 2000, 0);
    ASSERT_GE(last, 0);
    EXPECT_EQ(RepetirPaqueteFiscal(last), KL_ERR_NOTHING_SENT);
    CloseComFiscal(last);

    sim.Signal(SIGTERM);
    EXPECT_EQ(sim.Wait(3000), 0);
}
