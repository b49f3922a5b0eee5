// The answer detail view ('D') through the real korva under a pseudo-terminal,
// against the simulated printer: the Chilean printers ask for their status
// with 'S', and that answer is explained as the '*' answer of the others.
#include <gtest/gtest.h>

#include <string>

#include "pty_harness.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";
const std::string Prompt = "Comando : ";
const std::string Detail = "Presione 'D'";
const std::string Explained = "Significado del estado auxiliar";
const std::string PressKey = "Presione una tecla para continuar...";

TEST(BenchViewer, ChileanStatusAnswerIsExplained) {
    const struct {
        const char* Model;
        const char* Key;   // the command typed at the prompt
        bool Explains;     // whether the detail view explains the state
    } Cases[] = {
        {"rux", "1", true},   // 'S', status
        {"sil", "1", true},
        {"tam", "1", true},
        {"rux", "f", false},  // 'D', open the drawer: same status block, no meaning
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(std::string(c.Model) + " " + c.Key);
        PtyProcess p({Korva, "-p", std::string("sim:") + c.Model, "-m", c.Model});
        ASSERT_TRUE(p.WaitFor(Prompt, 10000)) << StripAnsi(p.Output());
        p.Mark();
        p.Type({c.Key, "\r"}, 10);
        ASSERT_TRUE(p.WaitFor(Detail, 10000)) << StripAnsi(p.Since());
        p.Mark();
        p.Type({"D"}, 60);
        ASSERT_TRUE(p.WaitFor(PressKey, 10000)) << StripAnsi(p.Since());
        std::string View = StripAnsi(p.Since());
        EXPECT_NE(View.find("Estado auxiliar del controlador fiscal = "), std::string::npos) << View;
        EXPECT_EQ(c.Explains, View.find(Explained) != std::string::npos) << View;
        p.Mark();
        p.Type({" "}, 60);
        ASSERT_TRUE(p.WaitFor(Prompt, 10000)) << StripAnsi(p.Since());
        p.Type({"\x1b"}, 60);
        EXPECT_EQ(0, p.Wait(5000));
    }
}

}  // namespace
