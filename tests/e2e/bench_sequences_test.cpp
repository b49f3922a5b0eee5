// Sequences as a technician uses them: the real korva under a
// pseudo-terminal, recording commands with R, ending with S, and playing
// files back with S, the simulated printer answering.
#include <gtest/gtest.h>

#include "test_files.h"
#include <stdlib.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pty_harness.h"
#include "scratch.h"

namespace {

const std::string Korva = std::string(KORVA_BIN_DIR) + "/korva";
const std::string Prompt = "Comando : ";
const std::string PressKey = "Presione una tecla para continuar...";
const std::string Menu = "Probador de Controladores Fiscales";
const std::string FSGlyph = "\xe2\x88\x9f";  // how the terminal shows the field separator

// A scratch folder per test, removed at its end.
struct Scratch {
    ScratchDir Folder{"korva_e2eseq"};
    const std::string& Dir = Folder.Path();
};

class Bench {
public:
    explicit Bench(const std::string& Cwd) {
        p.reset(new PtyProcess({Korva, "-p", "sim", "-m", "kal"}, 80, 25, {}, Cwd));
    }
    ~Bench() {
        if (p->Running()) {
            p->Type({"\x1b"}, 60);
            p->Wait(3000);
        }
    }
    PtyProcess* operator->() { return p.get(); }
    bool Line(const std::string& Text, const std::string& Until, int Ms = 5000) {
        p->Mark();
        p->Type({Text, "\r"}, 10);
        return p->WaitFor(Until, Ms);
    }
    bool Keys(const std::vector<std::string>& Keys, const std::string& Until, int Ms = 5000) {
        p->Mark();
        p->Type(Keys, 60);
        return p->WaitFor(Until, Ms);
    }
    bool ToMenu(const std::string& Key, int Ms = 5000) {
        p->Mark();
        p->Type({Key}, 60);
        return p->WaitFor(Menu, Ms) && p->WaitFor(Prompt, Ms);
    }
    std::string Since() const { return StripAnsi(p->Since()); }

private:
    std::unique_ptr<PtyProcess> p;
};

TEST(BenchSequences, RecordStopAndPlayBack) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    const std::string& Dir = s.Dir;
    Bench b(Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();

    ASSERT_TRUE(b.Line("R", "Nombre del archivo a grabar : ")) << b.Since();
    EXPECT_NE(b.Since().find("Programación de Secuencia"), std::string::npos);
    ASSERT_TRUE(b.Line("grabada.seq", Prompt)) << b.Since();

    // Commands are recorded, not sent.
    for (const char* Key : {"1", "h", "n"}) {
        ASSERT_TRUE(b.Line(Key, "Programming Sequence")) << Key << b.Since();
        if (b.Since().find(Prompt) == std::string::npos) {
            ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
        }
        EXPECT_EQ(b.Since().find("Respuesta"), std::string::npos) << b.Since();
    }
    ASSERT_TRUE(b.Line("S", "Secuencia programada. Presione una tecla para continuar...")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
    EXPECT_EQ(ReadFile(Dir + "/grabada.seq"), "*\n9\x1cX\n7\n");

    // Played back twice; the name completed with Tab.
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    EXPECT_NE(b.Since().find("1. TAB autocompleta archivos o carpetas"), std::string::npos);
    ASSERT_TRUE(b.Keys({"gra", "\t", "\r"}, "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("2", "Secuencia ejecutada.", 10000)) << b.Since();
    ASSERT_TRUE(b->WaitFor(PressKey));
    std::string Played = b.Since();
    EXPECT_NE(Played.find("Reproducción de 'grabada.seq' (1 de 2)"), std::string::npos) << Played;
    EXPECT_NE(Played.find("Reproducción de 'grabada.seq' (2 de 2)"), std::string::npos) << Played;
    EXPECT_EQ(Count(Played, "Comando  : [*]"), 2u) << Played;
    EXPECT_EQ(Count(Played, "Comando  : [9" + FSGlyph + "X]"), 2u) << Played;
    EXPECT_EQ(Count(Played, "Comando  : [7]"), 2u) << Played;
    EXPECT_EQ(Count(Played, "Respuesta: ["), 6u) << Played;
    // In order: status, X closing, capacity.
    size_t a = Played.find("Comando  : [*]"), x = Played.find("Comando  : [9"),
           c = Played.find("Comando  : [7]");
    EXPECT_TRUE(a < x && x < c) << Played;
    EXPECT_EQ(Played.find("Nro. de Paquete"), std::string::npos);
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
}

TEST(BenchSequences, HandWrittenFileWithLoopAndAwkThenEsc) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    const std::string& Dir = s.Dir;
    WriteFile(Dir + "/gen.awk", "BEGIN { print \"7\" }\n");
    WriteFile(Dir + "/mano.seq",
              "// escrita a mano\n..beginloop Vuelta\n*\n..endloop 2\n..awk gen.awk\n");
    WriteFile(Dir + "/larga.seq", "*\n..sleep 60000\n7\n");
    Bench b(Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();

    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("mano.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Secuencia ejecutada.", 10000)) << b.Since();
    std::string Played = b.Since();
    EXPECT_NE(Played.find("Vuelta"), std::string::npos) << Played;
    EXPECT_NE(Played.find("Reproducción de loop 2 de 2"), std::string::npos) << Played;
    EXPECT_EQ(Count(Played, "Comando  : [*]"), 2u) << Played;
    EXPECT_EQ(Count(Played, "Comando  : [7]"), 1u) << Played;
    EXPECT_EQ(ReadFile(Dir + "/korva.awk"), "7\n");
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();

    // ESC during a long wait stops the playback: the command after it is
    // never sent.
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("larga.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Durmiendo 60000 mseg.")) << b.Since();
    b->Mark();
    b->Type({"\x1b"}, 0);
    ASSERT_TRUE(b->WaitFor("Secuencia ejecutada.", 3000)) << b.Since();
    EXPECT_EQ(b.Since().find("Comando  : [7]"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();

    // The up arrow recalls the names typed before; ESC leaves the prompt.
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Keys({"\x1b[A"}, "larga.seq")) << b.Since();
    ASSERT_TRUE(b.Keys({"\x1b[A"}, "mano.seq")) << b.Since();
    ASSERT_TRUE(b.ToMenu("\x1b")) << b.Since();
    EXPECT_EQ(b.Since().find("Comando  : ["), std::string::npos) << b.Since();
}

// A termination during a long wait of a playback ends the bench at once
// through the exit path: the pause wakes, the terminal is put back, and the
// command after the wait is never sent.
// An answer is the printer's CP850 through and through: the header line
// written with the bytes C3 A9 comes back as those two CP850 characters,
// not as the one letter the same bytes spell in UTF-8.
TEST(BenchSequences, AnswerBytesAreShownAsCp850) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    WriteFile(s.Dir + "/cabecera.seq", "]\x1c" "2\x1c" "caf\xc3\xa9\n^\x1c" "2\n");
    Bench b(s.Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("cabecera.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Secuencia ejecutada.", 10000)) << b.Since();
    std::string Played = b.Since();
    const std::string Answer = "Respuesta: [^" + FSGlyph + "0000" + FSGlyph + "0200" + FSGlyph;
    EXPECT_NE(Played.find(Answer + "caf\u251c\u00ae]"), std::string::npos) << Played;  // caf├®
    EXPECT_EQ(Played.find(Answer + "caf\u00e9]"), std::string::npos) << Played;
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
}

TEST(BenchSequences, TerminationDuringAWaitEndsAtOnce) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    WriteFile(s.Dir + "/larga.seq", "*\n..sleep 60000\n7\n");
    Bench b(s.Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("larga.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Durmiendo 60000 mseg.")) << b.Since();
    b->Mark();
    b->Signal(SIGTERM);
    EXPECT_EQ(b->Wait(5000), SIGTERM);
    EXPECT_TRUE(b->TerminalIsCanonical());
    EXPECT_EQ(b.Since().find("Comando  : [7]"), std::string::npos) << b.Since();
}

// Twenty nested loops of nine turns each: a file of a few hundred bytes
// that would unroll into 9^19 lines.
std::string NestedLoops() {
    std::string Text;
    for (int i = 0; i < 20; i++) Text += "..beginloop\n";
    Text += "*\n";
    for (int i = 0; i < 20; i++) Text += "..endloop 9\n";
    return Text;
}

TEST(BenchSequences, HostileNestedLoopsAreRefused) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    WriteFile(s.Dir + "/anidada.seq", NestedLoops());
    Bench b(s.Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("anidada.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Los loops exceden de 100000 líneas o 4096 KB en total !!", 20000))
        << b.Since();
    ASSERT_TRUE(b.Keys({" "}, "Secuencia ejecutada.")) << b.Since();
    EXPECT_EQ(b.Since().find("Comando  : ["), std::string::npos) << "nothing sent";
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
    EXPECT_TRUE(b->Running());
}

TEST(BenchSequences, FileNamesAreTypedInTheTerminalsEncoding) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    WriteFile(s.Dir + "/ni\xc3\xb1o.seq", "7\n");
    Bench b(s.Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();

    // Recorded under the name typed (é as the terminal sends it).
    ASSERT_TRUE(b.Line("R", "Nombre del archivo a grabar : ")) << b.Since();
    ASSERT_TRUE(b.Line("caf\xc3\xa9.seq", Prompt)) << b.Since();
    ASSERT_TRUE(b.Line("1", "Programming Sequence")) << b.Since();
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
    ASSERT_TRUE(b.Line("S", "Secuencia programada.")) << b.Since();
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
    EXPECT_EQ(ReadFile(s.Dir + "/caf\xc3\xa9.seq"), "*\n");

    // A UTF-8 file found by its typed name.
    ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
    ASSERT_TRUE(b.Line("ni\xc3\xb1o.seq", "para ejecutar 1 vez : ")) << b.Since();
    ASSERT_TRUE(b.Line("", "Secuencia ejecutada.", 10000)) << b.Since();
    EXPECT_NE(b.Since().find("Comando  : [7]"), std::string::npos) << b.Since();
    ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
}

TEST(BenchSequences, TabCompletesPathsLongerThanTheFirstRow) {
    Scratch s;
    ASSERT_FALSE(s.Dir.empty());
    // The prompt takes 34 columns: the folder alone runs past the first row.
    const std::string Folder = "carpeta_de_secuencias_de_prueba_del_dia_de_hoy";
    ASSERT_EQ(system(("mkdir '" + s.Dir + "/" + Folder + "'").c_str()), 0);
    WriteFile(s.Dir + "/" + Folder + "/secuencia_de_cierre_numero_uno.seq", "7\n");
    WriteFile(s.Dir + "/" + Folder + "/secuencia_de_cierre_numero_dos.seq", "*\n");
    Bench b(s.Dir);
    ASSERT_TRUE(b->WaitFor(Prompt)) << b.Since();
    struct Case {
        const char* What;
        std::vector<std::string> Keys;
    } Cases[] = {
        {"typed past the first row, then Tab", {Folder + "/secuencia_de_cierre_numero_u", "\t"}},
        {"Tab twice on long matches", {"carpeta", "\t", "/secuencia", "\t", "\t", "\t"}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(b.Line("S", "Nombre del archivo a reproducir : ")) << b.Since();
        std::vector<std::string> Keys = c.Keys;
        Keys.push_back("\r");
        ASSERT_TRUE(b.Keys(Keys, "para ejecutar 1 vez : ")) << b.Since();
        EXPECT_EQ(b.Since().find("No existe el archivo"), std::string::npos) << b.Since();
        ASSERT_TRUE(b.Line("", "Secuencia ejecutada.", 10000)) << b.Since();
        EXPECT_EQ(Count(b.Since(), "Comando  : ["), 1u) << b.Since();
        ASSERT_TRUE(b.ToMenu(" ")) << b.Since();
    }
}

}  // namespace
