// The real korva binary against korva-sim as an Ethernet-serial converter
// whose printer fails, goes away or stays busy in the middle of a command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pty_harness.h"

namespace {

const std::string Bin = KORVA_BIN_DIR;
const std::string PressKey = "Presione una tecla para continuar...";
const std::string Prompt = "Comando : ";
const std::string Menu = "Probador de Controladores Fiscales";

// Starts korva-sim on a free TCP port and answers that port.
std::string StartSim(std::unique_ptr<PtyProcess>& Sim, const std::vector<std::string>& Extra) {
    std::vector<std::string> Args = {Bin + "/korva-sim", "--tcp", "0"};
    Args.insert(Args.end(), Extra.begin(), Extra.end());
    Sim.reset(new PtyProcess(Args));
    if (!Sim->WaitFor("\n", 5000)) return "";
    std::string Line = StripAnsi(Sim->Output());
    Line = Line.substr(0, Line.find_first_of("\r\n"));
    return Line.substr(Line.find_last_of(':') + 1);
}

TEST(BenchQaLinks, APollLostOnTheConverterIsAnErrorAndTheLinkComesBack) {
    // Out of paper for good, and the converter hangs up after the first
    // answer: the STATPRN poll gets nothing.
    std::unique_ptr<PtyProcess> Sim;
    std::string Port =
        StartSim(Sim, {"-m", "moxv201", "--paper-out", "0", "--disconnect-after", "1"});
    ASSERT_FALSE(Port.empty());
    PtyProcess b({Bin + "/korva", "-p", "127.0.0.1", "-r", Port, "-m", "moxv201"});
    ASSERT_TRUE(b.WaitFor(Prompt)) << StripAnsi(b.Output());

    b.Mark();
    b.Type({"h", "\r"}, 20);
    ASSERT_TRUE(b.WaitFor("reintentar en forma manual...")) << StripAnsi(b.Since());
    b.Mark();
    b.Type({"x"}, 60);
    ASSERT_TRUE(b.WaitFor("Error de comunicación con el impresor !", 20000))
        << StripAnsi(b.Since());
    // The closing is kept by the printer until a poll finds the paper: it may
    // still run, so the lost poll leaves its outcome unknown.
    ASSERT_TRUE(b.WaitFor("Resultado desconocido: el impresor pudo haber ejecutado el comando."));
    ASSERT_TRUE(b.WaitFor("Otra tecla para continuar..."));
    EXPECT_EQ(StripAnsi(b.Since()).find("Presione 'D'"), std::string::npos);

    // The failed link is opened again for the next command.
    b.Mark();
    b.Type({" "}, 60);
    ASSERT_TRUE(b.WaitFor(Menu) && b.WaitFor(Prompt));
    b.Mark();
    b.Type({"1", "\r"}, 20);
    ASSERT_TRUE(b.WaitFor("Respuesta: [", 20000)) << StripAnsi(b.Since());
    EXPECT_NE(StripAnsi(b.Since()).find("Conectando con 127.0.0.1:" + Port + " ..."),
              std::string::npos);
    // Still without paper: the poll question again, left with ESC.
    ASSERT_TRUE(b.WaitFor("reintentar en forma manual...")) << StripAnsi(b.Since());
    b.Mark();
    b.Type({"\x1b"}, 60);
    ASSERT_TRUE(b.WaitFor(Menu) && b.WaitFor(Prompt));
    b.Type({"\x1b"}, 60);
    EXPECT_EQ(b.Wait(5000), 0);
}

// A korva session on korva-sim as a converter, named as ADDR:PORT.
class ConverterSession {
public:
    ConverterSession(const std::string& Model, const std::vector<std::string>& SimArgs) {
        std::vector<std::string> Args = {"-m", Model};
        Args.insert(Args.end(), SimArgs.begin(), SimArgs.end());
        Port = StartSim(Sim, Args);
        b.reset(new PtyProcess({Bin + "/korva", "-p", "127.0.0.1:" + Port, "-m", Model}));
    }
    // Types keys (a line when Enter is among them) and waits for Until.
    bool Type(const std::vector<std::string>& Keys, const std::string& Until, int Ms = 5000) {
        b->Mark();
        b->Type(Keys, 40);
        return b->WaitFor(Until, Ms);
    }
    bool ToMenu(const std::string& Key) { return Type({Key}, Menu) && b->WaitFor(Prompt); }
    bool Order(const std::string& Text) {
        Sim->Send(Text + "\n");
        return Sim->WaitFor("korva-sim: " + Text.substr(0, Text.find(' ')), 3000);
    }
    std::string Since() const { return StripAnsi(b->Since()); }
    std::unique_ptr<PtyProcess> Sim, b;
    std::string Port;
};

TEST(BenchQaLinks, VatReportOpensADroppedConverterLinkAgain) {
    ConverterSession s("kal", {});
    ASSERT_FALSE(s.Port.empty());
    ASSERT_TRUE(s.b->WaitFor(Prompt)) << StripAnsi(s.b->Output());
    ASSERT_TRUE(s.Type({"1", "\r"}, "Presione 'D'")) << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));

    ASSERT_TRUE(s.Order("desconectar"));
    // The failure stays on the screen until a key.
    ASSERT_TRUE(s.Type({"##", "\r"}, "Error pidiendo ivas al controlador", 20000)) << s.Since();
    ASSERT_TRUE(s.b->WaitFor(PressKey)) << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    // The next "##" opens the link again and gets the report.
    ASSERT_TRUE(s.Type({"##", "\r"}, PressKey, 20000)) << s.Since();
    EXPECT_NE(s.Since().find("Conectando con 127.0.0.1:" + s.Port + " ..."), std::string::npos)
        << s.Since();
    EXPECT_EQ(s.Since().find("Error"), std::string::npos) << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    s.b->Type({"\x1b"}, 60);
    EXPECT_EQ(s.b->Wait(5000), 0);
}

TEST(BenchQaLinks, EscGivesUpABusyPrinterAndTheNextCommandGetsItsOwnAnswer) {
    ConverterSession s("kal", {});
    ASSERT_FALSE(s.Port.empty());
    ASSERT_TRUE(s.b->WaitFor(Prompt)) << StripAnsi(s.b->Output());
    ASSERT_TRUE(s.Order("ocupado 4000"));
    // An X closing, left while the printer works on it.
    ASSERT_TRUE(s.Type({"h", "\r"}, "DC")) << s.Since();
    ASSERT_TRUE(s.Type({"\x1b"}, "Espera abandonada: el impresor todavía puede completar el comando."))
        << s.Since();
    // As unknown as a lost answer: the same warning and the offer of 'R'.
    ASSERT_TRUE(s.b->WaitFor("Otra tecla para continuar...")) << s.Since();
    EXPECT_NE(s.Since().find("Resultado desconocido"), std::string::npos) << s.Since();
    EXPECT_EQ(s.Since().find("Error"), std::string::npos) << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    // The status request waits for the printer, then shows its own answer
    // (it echoes '*'), not the late answer of the X closing.
    ASSERT_TRUE(s.Type({"1", "\r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_NE(s.Since().find("Respuesta: [*\u221f"), std::string::npos) << s.Since();
    EXPECT_EQ(s.Since().find("Conectando"), std::string::npos) << "the link stayed open";
    ASSERT_TRUE(s.ToMenu(" "));
    s.b->Type({"\x1b"}, 60);
    EXPECT_EQ(s.b->Wait(5000), 0);
}

TEST(BenchQaLinks, TheAnswerAfterStatprnPollsHasALineOfItsOwn) {
    ConverterSession s("moxv201", {});
    ASSERT_FALSE(s.Port.empty());
    ASSERT_TRUE(s.b->WaitFor(Prompt)) << StripAnsi(s.b->Output());
    ASSERT_TRUE(s.Order("sinpapel"));
    // Opening a non-fiscal document: a printing command that takes no time,
    // so no keep-alive line end comes before the answer.
    ASSERT_TRUE(s.Type({"d", "\r"}, "(s/n)")) << s.Since();
    ASSERT_TRUE(s.Type({"n", "\r"}, "reintentar en forma manual...")) << s.Since();
    ASSERT_TRUE(s.Order("conpapel"));
    ASSERT_TRUE(s.Type({"x"}, PressKey, 20000)) << s.Since();
    const std::string A1 = "\u00ed";
    std::string Shown = s.Since();
    size_t Last = Shown.rfind("Comando  : [" + A1 + "]");
    ASSERT_NE(Last, std::string::npos) << Shown;
    EXPECT_EQ(Shown.find("\nRespuesta: [" + A1, Last), Shown.find("Respuesta", Last) - 1) << Shown;
    EXPECT_EQ(Shown.find(A1 + "]Respuesta"), std::string::npos) << Shown;
    ASSERT_TRUE(s.ToMenu(" "));
    s.b->Type({"\x1b"}, 60);
    EXPECT_EQ(s.b->Wait(5000), 0);
}

// The number an X closing answered with: the field after the two status
// words of the last answer on the screen.
std::string XNumber(const std::string& Shown) {
    const std::string FS = "\u221f";
    size_t At = Shown.rfind("Respuesta: [9" + FS);
    if (At == std::string::npos) return "";
    for (int i = 0; i < 3 && At != std::string::npos; i++) At = Shown.find(FS, At + 1);
    return At == std::string::npos ? "" : Shown.substr(At + FS.size(), 8);
}

// An X closing (it counts itself) whose answer is lost, then whose link is
// cut: korva says the command may have run, and repeating it safely (the same
// frame) gets the answer it lost, never a second closing. "$" then warns
// before sending it as a new command.
TEST(BenchQaLinks, AnUnknownOutcomeIsRepeatedSafely) {
    ConverterSession s("kal", {});
    ASSERT_FALSE(s.Port.empty());
    ASSERT_TRUE(s.b->WaitFor(Prompt)) << StripAnsi(s.b->Output());
    const std::string Unknown =
        "Resultado desconocido: el impresor pudo haber ejecutado el comando.";
    const std::string Offer = "Otra tecla para continuar...";

    // Every answer lost: the exchange times out (-5).
    ASSERT_TRUE(s.Order("perder 100"));
    ASSERT_TRUE(s.Type({"h", "\r"}, Offer, 30000)) << s.Since();
    EXPECT_LT(s.Since().find("Error de comunicación con el impresor !"), s.Since().find(Unknown))
        << s.Since();
    EXPECT_NE(s.Since().find("Presione 'R' para repetirlo sin riesgo"), std::string::npos);
    ASSERT_TRUE(s.Order("perder 0"));
    ASSERT_TRUE(s.Type({"r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_NE(s.Since().find("Repitiendo la misma trama..."), std::string::npos) << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000001") << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    ASSERT_TRUE(s.Type({"h", "\r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000002") << "the closing ran once";
    ASSERT_TRUE(s.ToMenu(" "));

    // Left unknown, "$" warns; 'R' there is the same safe repetition.
    ASSERT_TRUE(s.Order("perder 100"));
    ASSERT_TRUE(s.Type({"h", "\r"}, Offer, 30000)) << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    ASSERT_TRUE(s.Order("perder 0"));
    ASSERT_TRUE(s.Type({"$", "\r"}, "'N' para enviarlo como comando nuevo")) << s.Since();
    EXPECT_NE(s.Since().find("Atención: el resultado de este comando es desconocido"),
              std::string::npos) << s.Since();
    ASSERT_TRUE(s.Type({"r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000003") << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    // Known again: "$" asks only for the count and sends a new closing.
    ASSERT_TRUE(s.Type({"$", "\r"}, "para ejecutar 1 vez : ")) << s.Since();
    EXPECT_EQ(s.Since().find("Atención"), std::string::npos) << s.Since();
    ASSERT_TRUE(s.Type({"\r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000004") << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));

    // The converter cut while the printer works (-7): the link is opened
    // again and the same frame gets the answer the cut took.
    ASSERT_TRUE(s.Order("ocupado 3000"));
    ASSERT_TRUE(s.Type({"h", "\r"}, "DC")) << s.Since();
    ASSERT_TRUE(s.Order("desconectar"));
    ASSERT_TRUE(s.b->WaitFor(Offer, 20000)) << s.Since();
    EXPECT_NE(s.Since().find(Unknown), std::string::npos) << s.Since();
    ASSERT_TRUE(s.Type({"r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_NE(s.Since().find("Conectando con 127.0.0.1:" + s.Port + " ..."), std::string::npos)
        << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000005") << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    ASSERT_TRUE(s.Type({"h", "\r"}, "Presione 'D'", 20000)) << s.Since();
    EXPECT_EQ(XNumber(s.Since()), "00000006") << s.Since();
    ASSERT_TRUE(s.ToMenu(" "));
    s.b->Type({"\x1b"}, 60);
    EXPECT_EQ(s.b->Wait(5000), 0);
}

}  // namespace
