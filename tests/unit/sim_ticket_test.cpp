// The reference document flow of the simulated printer, driven through the
// link library exactly as the bench drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvalink.h"
#include "sim/sim.h"
#include "sim/simwire.h"

namespace {

struct Reply {
    int Rc = 0;
    unsigned short Fiscal = 0, Printer = 0;
    std::vector<std::string> Fields;  // data fields after the two words
};

// One command, "opcode|field|field" with '|' standing for FS.
Reply Send(int H, std::string Cmd) {
    for (char& c : Cmd)
        if (c == '|') c = 0x1C;
    Reply r;
    r.Rc = MandaPaqueteFiscal(H, Cmd.c_str());
    if (r.Rc != 0 && r.Rc != KL_STATPRN) return r;
    char buf[1024];
    UltimaRespuesta(H, buf, sizeof buf);
    UltimoStatus(H, &r.Fiscal, &r.Printer);
    std::string text(buf);
    std::vector<std::string> all;
    size_t p = 0;
    for (;;) {
        size_t e = text.find('\x1c', p);
        all.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
        if (e == std::string::npos) break;
        p = e + 1;
    }
    if (all.size() > 2) r.Fields.assign(all.begin() + 2, all.end());
    return r;
}

class SimTicket : public ::testing::Test {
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

    // A complete B ticket of one item; answers the number it closed with.
    std::string Ticket(const char* Price) {
        EXPECT_EQ(Send(H, "@|B|T").Rc, 0);
        Reply item = Send(H, std::string("B|Coca 1.5l|1.0|") + Price + "|21.00|M|0.0|1|T");
        EXPECT_EQ(item.Fiscal & 0x0038, 0) << "item refused";
        Reply pay = Send(H, std::string("D|Efectivo|") + Price + "|T|0");
        EXPECT_EQ(pay.Fiscal & 0x0038, 0);
        Reply close = Send(H, "E");
        EXPECT_EQ(close.Rc, 0);
        EXPECT_EQ(close.Fiscal & 0x0038, 0);
        return close.Fields.empty() ? "" : close.Fields[0];
    }
};

TEST_F(SimTicket, FullTicketNumbersGrowAndStatusFollowsTheDocument) {
    Reply st = Send(H, "*");
    ASSERT_EQ(st.Rc, 0);
    ASSERT_EQ(st.Fields.size(), 7u);
    EXPECT_EQ(st.Fields[1], "0002");  // no document open
    EXPECT_EQ(st.Fields[3], "0000");
    long before = std::stol(st.Fields[0]);

    Reply open = Send(H, "@|B|T");
    ASSERT_EQ(open.Rc, 0);
    EXPECT_EQ(open.Fiscal & 0x3000, 0x3000);  // fiscal and any document open
    ASSERT_EQ(open.Fields.size(), 1u);
    EXPECT_EQ(std::stol(open.Fields[0]), before + 1);

    Reply st2 = Send(H, "*");
    EXPECT_EQ(st2.Fields[1], "0003");
    EXPECT_EQ(st2.Fields[3], "0200");  // Factura B

    EXPECT_EQ(Send(H, "B|Item uno|2.0|60.50|21.00|M|0.0|1|T").Fiscal & 0x38, 0);
    Reply sub = Send(H, "C|P|Subtotal|0");
    ASSERT_EQ(sub.Fields.size(), 5u);
    EXPECT_EQ(sub.Fields[0], "00000001");
    EXPECT_EQ(sub.Fields[1], "121.00");
    EXPECT_EQ(sub.Fields[2], "21.00");

    Reply part = Send(H, "D|Efectivo|100.00|T|0");
    EXPECT_EQ(part.Fields[0], "21.00");  // still to pay
    EXPECT_EQ(Send(H, "*").Fields[1], "0006");
    Reply rest = Send(H, "D|Efectivo|50.00|T|0");
    EXPECT_EQ(rest.Fields[0], "29.00");  // change
    EXPECT_EQ(Send(H, "*").Fields[1], "0007");

    Reply close = Send(H, "E");
    ASSERT_EQ(close.Fields.size(), 1u);
    EXPECT_EQ(std::stol(close.Fields[0]), before + 1);
    EXPECT_EQ(close.Fiscal & 0x3000, 0);

    Reply st3 = Send(H, "*");
    EXPECT_EQ(std::stol(st3.Fields[0]), before + 1);
    EXPECT_EQ(st3.Fields[1], "0002");

    EXPECT_EQ(std::stol(Ticket("10.00")), before + 2);

    // The VAT packets of that last document: rate line, then totals, then end.
    Reply p1 = Send(H, "p");
    ASSERT_EQ(p1.Fields.size(), 6u);
    EXPECT_EQ(p1.Fields[0], "1");
    EXPECT_EQ(p1.Fields[1], "21.00");
    Reply p2 = Send(H, "q");
    EXPECT_EQ(p2.Fields[0], "5");
    EXPECT_EQ(p2.Fields[1], "10.00");
    EXPECT_EQ(Send(H, "q").Fields[0], "0");
}

// The bench's VAT report adds the amounts of the rate lines ('1': VAT,
// internal taxes, non-registered VAT, net) and of the perceptions ('2'), and
// shows a rounding adjustment when they differ from the total packet ('5').
TEST_F(SimTicket, VatPacketsAddUpToTheDocumentTotal) {
    ASSERT_EQ(Send(H, "@|A|T").Rc, 0);
    const char* const steps[] = {"B|Uno|1.0|100.00|21.00|M|0.0|1|T",
                                 "B|Dos|3.0|10.00|10.50|M|0.0|1|T",
                                 "a|5.25",                     // non-registered VAT
                                 "`|3.00|Percepcion IIBB|2.50"};  // a perception
    for (const char* s : steps) EXPECT_EQ(Send(H, s).Fiscal & 0x0038, 0) << s;
    Reply sub = Send(H, "C|P|Subtotal|0");
    ASSERT_EQ(sub.Fields.size(), 5u);
    EXPECT_EQ(Send(H, "D|Efectivo|200.00|T|0").Fiscal & 0x0038, 0);
    ASSERT_EQ(Send(H, "E").Fiscal & 0x0038, 0);

    double lines = 0, total = -1;
    Reply p = Send(H, "p");
    for (int n = 0; n < 10 && !p.Fields.empty() && p.Fields[0] != "0"; n++, p = Send(H, "q")) {
        ASSERT_EQ(p.Fields.size(), 6u);
        const std::string& code = p.Fields[0];
        if (code == "1")
            for (int i = 2; i <= 5; i++) lines += std::stod(p.Fields[i]);
        else if (code == "2")
            lines += std::stod(p.Fields[2]);
        else if (code == "5")
            total = std::stod(p.Fields[1]);
    }
    EXPECT_EQ(p.Fields.at(0), "0");
    EXPECT_DOUBLE_EQ(total, std::stod(sub.Fields[1]));
    EXPECT_NEAR(lines, total, 0.005);
}

TEST_F(SimTicket, CommandsOutOfOrderAndBadFieldsSetTheirBits) {
    struct Case {
        const char* Cmd;
        unsigned short Bit;
    } cases[] = {
        {"B|x|1|1|21|M|0|1|T", 0x0020},  // item with no document open
        {"E", 0x0020},                   // close with nothing open
        {"@|Q|T", 0x0010},               // unknown document type
        {"9|W", 0x0010},                 // neither Z nor X
        {"\xEE", 0x0008},                // unknown opcode
    };
    for (const Case& c : cases) {
        Reply r = Send(H, c.Cmd);
        EXPECT_EQ(r.Rc, 0) << c.Cmd;
        EXPECT_EQ(r.Fiscal & 0x0038, c.Bit) << c.Cmd;
    }
    EXPECT_EQ(Send(H, "9").Fiscal & 0x0010, 0x0010);  // wrong number of fields
    ASSERT_EQ(Send(H, "@|B|T").Rc, 0);
    EXPECT_EQ(Send(H, "@|B|T").Fiscal & 0x0020, 0x0020);  // second open
    EXPECT_EQ(Send(H, "9|Z").Fiscal & 0x0020, 0x0020);    // Z with a ticket open
    EXPECT_EQ(Send(H, "B|x|abc|1|21|M|0|1|T").Fiscal & 0x0010, 0x0010);
    Reply cancel = Send(H, "D|Cancelar|0|C|0");
    EXPECT_EQ(cancel.Fiscal & 0x3000, 0);
    EXPECT_EQ(Send(H, "*").Fields[3], "0001");  // the previous document was cancelled
}

// Numbers a printer would not read are invalid fields, and change nothing:
// an amount that overflowed into infinity or NaN would be in the fiscal
// memory for good.
TEST_F(SimTicket, NumbersAPrinterWouldNotReadAreInvalidFields) {
    ASSERT_EQ(Send(H, "@|B|T").Rc, 0);
    ASSERT_EQ(Send(H, "B|Pan|1.0|1.00|21.00|M|0.0|1|T").Fiscal & 0x0038, 0);
    const char* refused[] = {
        "B|Pan|1e10|1e308|21.00|M|0.0|1|T",      // overflows to infinity, then NaN
        "B|Pan|16|0x1p1023|21.00|M|0.0|1|T",     // hexadecimal
        "B|Pan|1.0|1e44|21.00|M|0.0|1|T",        // exponent
        "B|Pan|1.0|100000000000000000000000000000000000000000000|21.00|M|0.0|1|T",
        "B|Pan|999999999999|999999999999|21.00|M|0.0|1|T",  // each fits, not the item
        "B|Pan|1.0|inf|21.00|M|0.0|1|T",
        "B|Pan|nan|1.00|21.00|M|0.0|1|T",
        "B|Pan|1.0| 1.00|21.00|M|0.0|1|T",       // blank
        "B|Pan|1.0|1,00|21.00|M|0.0|1|T",        // comma
        "B|Pan|1.0|1.0.0|21.00|M|0.0|1|T",
        "B|Pan|1.0|-|21.00|M|0.0|1|T",
        "B|Pan|1.0|1.00|0x15|M|0.0|1|T",
        "U|Desc|1e300|m|0|T",                    // discount on the last item
        "`|5.00|Percepcion|1e300",               // perception
        "a|inf",                                 // non-registered VAT
        "D|Efectivo|1e308|T|0",                  // payment
    };
    for (const char* cmd : refused) {
        Reply r = Send(H, cmd);
        EXPECT_EQ(r.Rc, 0) << cmd;
        EXPECT_EQ(r.Fiscal & 0x0038, 0x0010) << cmd;
    }
    Reply sub = Send(H, "C|P|x|0");
    ASSERT_GE(sub.Fields.size(), 2u);
    EXPECT_EQ(sub.Fields[0], "00000001");
    EXPECT_EQ(sub.Fields[1], "1.00");
    // Plain decimals, signed or without a decimal point, are numbers.
    EXPECT_EQ(Send(H, "B|Pan|+2|.50|21|M|0.0|1|T").Fiscal & 0x0038, 0);
    EXPECT_EQ(Send(H, "C|P|x|0").Fields.at(1), "2.00");
}

TEST_F(SimTicket, ZClosingCountsTheDayAndIsReadBack) {
    Ticket("121.00");
    Ticket("50.00");
    Reply x = Send(H, "9|X");
    ASSERT_EQ(x.Fields.size(), 21u);
    EXPECT_EQ(x.Fields[4], "00000002");  // documents emitted
    EXPECT_EQ(x.Fields[8], "171.00");    // sales

    Reply z = Send(H, "9|Z");
    ASSERT_EQ(z.Rc, 0);
    ASSERT_EQ(z.Fields.size(), 21u);
    EXPECT_EQ(z.Fields[0], "00000001");
    EXPECT_EQ(z.Fields[4], "00000002");
    EXPECT_EQ(z.Fields[8], "171.00");

    Reply again = Send(H, "9|Z");
    EXPECT_EQ(again.Fields[0], "00000002");
    EXPECT_EQ(again.Fields[4], "00000000");  // the day starts over
    EXPECT_EQ(again.Fields[8], "0.00");

    Reply cap = Send(H, "7");
    ASSERT_EQ(cap.Fields.size(), 2u);
    EXPECT_EQ(cap.Fields[1], "2");

    Reply read = Send(H, "<|1|Z");
    ASSERT_EQ(read.Fields.size(), 17u);
    EXPECT_EQ(read.Fields[1], "00000001");
    EXPECT_EQ(read.Fields[4], "171.00");
    EXPECT_EQ(Send(H, "<|9|Z").Fiscal & 0x0010, 0x0010);  // no such closing
}

TEST_F(SimTicket, SettingsReadBackWhatWasWritten) {
    EXPECT_EQ(Send(H, "]|3|Gracias por su compra").Fiscal & 0x38, 0);
    EXPECT_EQ(Send(H, "^|3").Fields.at(0), "Gracias por su compra");
    EXPECT_EQ(Send(H, "^|21").Fiscal & 0x0010, 0x0010);
    Send(H, "_|1|Kiosco Korva");
    EXPECT_EQ(Send(H, "\x92|1").Fields.at(0), "Kiosco Korva");
    Send(H, "X|250102|103000");
    Reply dt = Send(H, "Y");
    ASSERT_EQ(dt.Fields.size(), 2u);
    EXPECT_EQ(dt.Fields[0], "250102");
    EXPECT_EQ(dt.Fields[1].substr(0, 3), "103");
    EXPECT_EQ(Send(H, "X|251341|103000").Fiscal & 0x0010, 0x0010);
    Send(H, "e|2000.00|3000.00|10.50|3|P|N|P");
    Reply cfg = Send(H, "f");
    ASSERT_EQ(cfg.Fields.size(), 7u);
    EXPECT_EQ(cfg.Fields[0], "2000.00");
    EXPECT_EQ(cfg.Fields[6], "P");
    Send(H, "b|Juan Perez|20123456786|I|C|Calle 1");
    EXPECT_EQ(Send(H, "*").Fields[1], "2002");  // customer data stored
}

TEST_F(SimTicket, DecommissionedPrinterIssuesNoMoreDocuments) {
    Ticket("5.00");
    EXPECT_EQ(Send(H, "\xB1").Fiscal & 0x38, 0);
    Reply st = Send(H, "*");
    EXPECT_EQ(st.Fields.at(1), "0009");
    EXPECT_EQ(Send(H, "@|B|T").Fiscal & 0x0020, 0x0020);
    EXPECT_EQ(Send(H, "9|X").Fiscal & 0x38, 0);  // reports still print
}

}  // namespace
