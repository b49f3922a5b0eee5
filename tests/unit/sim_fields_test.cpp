// What the simulated printer refuses, as a printer does: fields beyond the
// formats the model's forms give, and sums beyond what its totals hold.
#include <gtest/gtest.h>

#include <string>

#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

// The fiscal status word of one command ("opcode|field|...", '|' for FS).
int Fiscal(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    if (MandaPaqueteFiscal(H, Cmd.c_str()) != 0) return -1;
    unsigned short fiscal = 0, printer = 0;
    UltimoStatus(H, &fiscal, &printer);
    return fiscal;
}

std::string Total(korvasim::Wire* Sim) { return std::to_string(Sim->State().Current.Total); }

const int BAD_FIELD = 0x0010, OVERFLOW_BIT = 0x0040;

struct Case {
    const char* Why;
    const char* Command;  // sent inside an open ticket that holds one item of 10.00
    int Bits;             // of 0x0078 expected: 0 accepted
};

const Case Cases[] = {
    {"negative price", "B|Pan|1.0|-5.00|21.00|M|0.0|1|T", BAD_FIELD},
    {"negative quantity", "B|Pan|-1.0|5.00|21.00|M|0.0|1|T", BAD_FIELD},
    {"quantity beyond its 3 digits", "B|Pan|1000000|99999.99|21.00|M|0.0|1|T", BAD_FIELD},
    {"quantity beyond its 10 decimals", "B|Pan|1.00000000001|5.00|21.00|M|0.0|1|T", BAD_FIELD},
    {"price beyond its 6 digits", "B|Pan|1.0|1234567.00|21.00|M|0.0|1|T", BAD_FIELD},
    {"price beyond its 4 decimals", "B|Pan|1.0|5.00001|21.00|M|0.0|1|T", BAD_FIELD},
    {"rate beyond its 2 digits", "B|Pan|1.0|5.00|121.00|M|0.0|1|T", BAD_FIELD},
    {"discount with a sign", "U|Desc|-1.00|m|0|T", BAD_FIELD},
    {"payment beyond its 9 digits", "D|Efectivo|1000000000.00|T|0", BAD_FIELD},
    {"zeros that change nothing", "B|Pan|001.000|0005.0000|21.000|M|0.0|1|T", 0},
    {"plus sign", "B|Pan|+1|5|21|M|0.0|1|T", 0},
    {"the widest item", "B|Pan|999.9999999999|999999.9999|0|M|0.0|1|T", OVERFLOW_BIT},
    {"a return by its qualifier", "B|Pan|1.0|5.00|21.00|m|0.0|1|T", 0},
    {"a discount by its qualifier", "U|Desc|1.00|m|0|T", 0},
    {"a container return by its qualifier", "m|Envase|2.00|21.00|m|0.0|0|T|B", 0},
    {nullptr, nullptr, 0}};

class SimFields : public ::testing::Test {
protected:
    int H = -1;
    korvasim::Wire* Sim = nullptr;
    void SetUp() override {
        ProtocolMode(0);
        SetModoEpson(0);
        H = OpenSimFiscalWire("kal", &Sim);
        ASSERT_GE(H, 0);
    }
    void TearDown() override { CloseComFiscal(H); }
};

TEST_F(SimFields, FieldsBeyondTheirFormatAreRefusedAndTheTicketStaysAsItWas) {
    for (int i = 0; Cases[i].Why; i++) {
        SCOPED_TRACE(Cases[i].Why);
        Sim->Reset(false);
        ASSERT_EQ(Fiscal(H, "@|T|T") & 0x0078, 0);
        ASSERT_EQ(Fiscal(H, "B|Base|1.0|10.00|21.00|M|0.0|1|T") & 0x0078, 0);
        std::string before = Total(Sim);
        EXPECT_EQ(Fiscal(H, Cases[i].Command) & 0x0078, Cases[i].Bits) << Cases[i].Command;
        if (Cases[i].Bits) {
            EXPECT_EQ(Total(Sim), before) << "a refused command changed the total";
        }
    }
}

TEST_F(SimFields, SumsThatNoLongerFitSetTheOverflowBitNeverAWrongAmount) {
    ASSERT_EQ(Fiscal(H, "@|T|T") & 0x0078, 0);
    const char* big = "B|Lote|999|999999.00|0|M|0.0|1|T";  // 998,999,001.00
    EXPECT_EQ(Fiscal(H, big) & 0x0078, 0);
    EXPECT_EQ(Fiscal(H, big) & 0x0078, OVERFLOW_BIT);
    EXPECT_EQ(Fiscal(H, "`|3.00|Percepcion|999999999.00") & 0x0078, OVERFLOW_BIT);
    EXPECT_EQ(Sim->State().Current.Total, 998999001.00);
    // The document goes on: it is paid and closed with the amount it holds.
    EXPECT_EQ(Fiscal(H, "D|Efectivo|998999001.00|T|0") & 0x0078, 0);
    EXPECT_EQ(Fiscal(H, "E") & 0x0078, 0);
    korvasim::DocRecord last;
    ASSERT_TRUE(Sim->Document(Sim->State().Printed, last));
    EXPECT_EQ(last.Total, 998999001.00);
    EXPECT_EQ(last.Lines.size(), 2u);  // the item and the payment
    // The day holds it; another ticket of that size would not fit the day.
    ASSERT_EQ(Fiscal(H, "@|T|T") & 0x0078, 0);
    EXPECT_EQ(Fiscal(H, big) & 0x0078, OVERFLOW_BIT);
}

}  // namespace
