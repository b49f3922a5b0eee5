// Maintenance commands on a link that cannot carry them.
#include <gtest/gtest.h>

#include <string>

#include "console/scripted.h"
#include "bench/state.h"
#include "bench/maintenance.h"
#include "bench/sending.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "korvalink.h"
#include "sim/sim.h"

namespace {

class Maintenance : public ::testing::Test {
protected:
    void SetUp() override { Console::Scripted::Begin(); }
    void TearDown() override {
        if (CommHandler >= 0) CloseComFiscal(CommHandler);
        CommHandler = -1;
        Console::Scripted::End();
    }
};

TEST_F(Maintenance, AckIsSentQuietlyOrItsFailureShown) {
    CommHandler = OpenSimFiscal("kal");
    ASSERT_GE(CommHandler, 0);
    Console::Scripted::PushText(" ");
    SendACK();
    EXPECT_EQ(Console::Scripted::Output(), "");
    EXPECT_EQ(Console::Scripted::Pending(), 1u);

    // A converter link closed after a failure, or the print server.
    CloseComFiscal(CommHandler);
    CommHandler = -1;
    SendACK();
    EXPECT_EQ(Console::Scripted::Output(),
              "Error de comunicación con el impresor !\n" + std::string(LinkChecks) +
                  "\n\nPresione una tecla para continuar...");
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

TEST_F(Maintenance, VenezuelanDecommissioningCarriesTheGuardedRegistration) {
    // The registration number asked by the family's own action, then the
    // guard code over it: four upper-case hexadecimal digits at least.
    Console::Scripted::PushText("s12345\r ");
    KillEprom(VER_LAX);
    ASSERT_NE(UltimoComando, nullptr);
    std::string Frame = UltimoComando;
    ASSERT_GE(Frame.size(), 12u) << Frame;
    EXPECT_EQ(Frame.substr(0, 8), "\xB1\x1C" "12345\x1C");
    std::string Guard = Frame.substr(8);
    EXPECT_GE(Guard.size(), 4u);
    EXPECT_EQ(Guard.find_first_not_of("0123456789ABCDEF"), std::string::npos) << Guard;
    EXPECT_NE(Console::Scripted::Output().find("Número de registro de la impresora : "),
              std::string::npos);
}

}  // namespace
