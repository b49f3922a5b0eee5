// Maintenance commands on a link that cannot carry them.
#include <gtest/gtest.h>

#include <string>

#include "console/scripted.h"
#include "core/korva.h"
#include "link/korvalink.h"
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
              "Error de comunicación con el impresor !\n\nPresione una tecla para continuar...");
    EXPECT_EQ(Console::Scripted::Pending(), 0u);
}

}  // namespace
