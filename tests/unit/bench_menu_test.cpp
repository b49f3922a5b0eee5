// Menu pages and the "#" listing as the technician sees them, captured
// through the scripted console.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/families.h"
#include "bench/menus.h"
#include "catalogue/modelos.h"
#include "console/scripted.h"

namespace {

// Each test opens one scripted console here and closes it when the object goes out of scope, so
// output and clear counts never carry over between tests. Texto returns everything written since
// Begin.
struct Pantalla {
    Pantalla() { Console::Scripted::Begin(); }
    ~Pantalla() { Console::Scripted::End(); }
    std::string Texto() const { return Console::Scripted::Output(); }
};

// Each search starts one character past the last match, so matches may overlap: "aaa" holds "aa"
// twice.
size_t Veces(const std::string& Texto, const std::string& Aguja) {
    size_t n = 0;
    for (size_t p = Texto.find(Aguja); p != std::string::npos; p = Texto.find(Aguja, p + 1)) ++n;
    return n;
}

// The pause text that follows each screen of the command listing. Its leading newline ends the
// last command line, and its trailing newline ends the prompt.
const char Espera[] = "\nPresione una tecla para continuar...\n";

TEST(PrintMenu, FirstPageOfTheReferenceFamily) {
    Pantalla s;
    // The arguments are the model, the page, the page count and the link text shown in the header.
    PrintMenu(VER_KAL, 1, 3, "9600");
    std::string Esperado =
        "KORVA V6.08 - 9600               Página 1/3  Imp: QDX/P-KALF\n"
        "Probador de Controladores Fiscales  PGDWN - Sig\n"
        "\n";
    // The expected body is the family's first-page menu entries from index 3 up to the null entry,
    // printed one after another with nothing between them.
    for (int i = 3; TorvaV100::Menu[0][i]; ++i) Esperado += TorvaV100::Menu[0][i];
    Esperado += "Comando: ";
    EXPECT_EQ(Esperado, s.Texto());
    // Each menu page clears the screen exactly once before drawing.
    EXPECT_EQ(1u, Console::Scripted::ClearCount());
}

TEST(PrintMenu, LinesAreFormatsWithoutArguments) {
    Pantalla s;
    PrintMenu(VER_JOR, 3, 3, "COM1");
    std::string t = s.Texto();
    // Only a single "%" in the output shows that the menu lines are passed to the output as
    // formats. A "%%" in a line comes out as "%", and the escaped backslash in the C string is a
    // single backslash on screen.
    EXPECT_NE(std::string::npos, t.find("Página 3/3  Imp: QDX JOR\n"));
    EXPECT_NE(std::string::npos,
              t.find(" + - Versión del Controlador             % - Imprimir Voucher\n"));
    EXPECT_NE(std::string::npos,
              t.find(" $ - Repite último comando               \\ - Impresión de Texto en DNFH\n"));
    EXPECT_EQ(std::string::npos, t.find("%%"));
    // The whole page, header included, has twenty newlines. "Comando: " has none.
    EXPECT_EQ(20u, Veces(t, "\n"));
}

TEST(PrintMenu, LinkDescriptionTakesFifteenColumns) {
    struct {
        const char* Link;
        const char* Shown;
    } Casos[] = {{"9600", "9600           "},
                 {"192.168.100.200:20000", "192.168.100.200"},
                 {"", "               "}};
    for (auto& c : Casos) {
        Pantalla s;
        PrintMenu(VER_LEM, 2, 3, c.Link);
        std::string Cabecera = std::string("KORVA V6.08 - ") + c.Shown + "    Página 2/3  Imp: QDX/P-LEMF\n";
        EXPECT_EQ(0u, s.Texto().find(Cabecera)) << c.Link;
    }
}

TEST(PrintMenu, UnknownModelGetsTheMissingMenuMessage) {
    Pantalla s;
    // Version 0 is in no family, so only the message is printed. The screen is still cleared once.
    PrintMenu(0, 1, 1, "9600");
    EXPECT_EQ("No está programado el menú !\n", s.Texto());
    EXPECT_EQ(1u, Console::Scripted::ClearCount());
}

// Every model of the registry can show every page of its menu, with the
// header of its family and the paging keys of the page.
TEST(PrintMenu, EveryModelEveryPage) {
    // The registry ends at the entry whose Version is 0.
    for (const MODELO* m = Modelos; m->Version != 0; ++m) {
        unsigned N = GetNPages(m->Version);
        ASSERT_GE(N, 1u) << m->strModel;
        // These four keys get "TOVI" in the header. Every other model gets "KORVA".
        bool Tovi = std::strcmp(m->strModel, "pim") == 0 || std::strcmp(m->strModel, "rux") == 0 ||
                    std::strcmp(m->strModel, "sil") == 0 || std::strcmp(m->strModel, "tam") == 0;
        for (unsigned p = 1; p <= N; ++p) {
            SCOPED_TRACE(std::string(m->strModel) + " page " + std::to_string(p));
            Pantalla s;
            PrintMenu(m->Version, static_cast<int>(p), static_cast<int>(N), "9600");
            char Cabecera[200];
            std::snprintf(Cabecera, sizeof Cabecera, "%s V6.08 - 9600               Página %u/%u  Imp: %s\n",
                          Tovi ? "TOVI" : "KORVA", p, N, GetPrnName(m->Version));
            // The paging line depends on where the page sits. A single page shows no keys, the
            // first page shows only PGDWN and the last page only PGUP. A middle page, such as page
            // 2 of 3, shows both.
            const char* Paginado = N == 1   ? "Probador de Controladores Fiscales\n"
                                   : p == 1 ? "Probador de Controladores Fiscales  PGDWN - Sig\n"
                                   : p == N ? "Probador de Controladores Fiscales  PGUP - Prev\n"
                                            : "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n";
            std::string t = s.Texto();
            EXPECT_EQ(0u, t.find(std::string(Cabecera) + Paginado));
            // "Comando: " is nine characters long. Finding it at size minus nine proves the prompt
            // is the very last thing written.
            EXPECT_EQ(t.size() - 9, t.rfind("Comando: "));
        }
    }
}

TEST(PrintCommandSet, SixteenCommandsAScreen) {
    Pantalla s;
    // One key for each of the five pauses. The final check on Pending shows that each pause takes
    // exactly one key.
    for (int i = 0; i < 5; ++i) Console::Scripted::PushText("x");
    PrintCommandSet(VER_KAL);
    std::string t = s.Texto();
    const std::string Cabecera = "Set de Comandos del impresor : QDX/P-KALF\n\n";

    // 67 commands: four full screens of 16 and one of 3, a key after each.
    std::string Esperado = Cabecera;
    int n = 0;
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion; ++c) {
        char Linea[200];
        // A line shows the opcode as two upper-case hex digits, then the same byte as a character,
        // then the description. For example, 0x2A gives "2Ah ('*') :   Status Fiscal".
        std::snprintf(Linea, sizeof Linea, "%02Xh ('%c') :   %s\n", c->CodOper, c->CodOper, c->Descripcion);
        Esperado += Linea;
        if (++n % 16 == 0) Esperado += std::string(Espera) + Cabecera;
    }
    Esperado += Espera;
    EXPECT_EQ(Esperado, t);
    EXPECT_EQ(5u, Veces(t, Cabecera));
    EXPECT_EQ(5u, Veces(t, Espera));
    // Five screens are shown but only four clears are counted, one fewer than the screens.
    EXPECT_EQ(4u, Console::Scripted::ClearCount());
    EXPECT_EQ(0u, Console::Scripted::Pending());

    EXPECT_EQ(0u, t.find(Cabecera + "2Ah ('*') :   Status Fiscal\n40h ('@') :   Apertura de Documento Fiscal\n"));
    // The sixteenth command closes the first screen.
    EXPECT_NE(std::string::npos, t.find("39h ('9') :   Cierre Diario Z\n" + std::string(Espera) + Cabecera +
                                        "39h ('9') :   Cierre Diario X\n"));
    // An opcode above 0x7F is written between the quotes as the raw byte itself.
    EXPECT_NE(std::string::npos, t.find("80h ('\x80') :   Apertura de Documento NO Fiscal Homologado\n"));
    EXPECT_NE(std::string::npos, t.find("7Eh ('~') :   CAI del último documento A\n" + std::string(Espera)));
}

TEST(PrintCommandSet, TheMexicanDeviceIsADevice) {
    Pantalla s;
    // This model's headers read "dispositivo" instead of "impresor". The next check shows that
    // every header on the screen is that one.
    PrintCommandSet(VER_PIM);
    std::string t = s.Texto();
    EXPECT_EQ(0u, t.find("Set de Comandos del dispositivo : DF PIM MEXICO\n\n"));
    EXPECT_EQ(Veces(t, "Set de Comandos del dispositivo : DF PIM MEXICO\n\n"), Veces(t, "Set de Comandos"));
}

TEST(PrintCommandSet, UnknownModelPrintsNothing) {
    Pantalla s;
    // For an unknown model nothing is written and the screen is not cleared.
    PrintCommandSet(0);
    EXPECT_EQ("", s.Texto());
    EXPECT_EQ(0u, Console::Scripted::ClearCount());
}

TEST(Registry, UsageListingGroupsKeysByRegion) {
    // A margin of nineteen spaces. Each region's title and each row of keys starts with it.
    const std::string M(19, ' ');
    const char* const Argentina[] = {
        "bax, cir, dov, fen, gul",
        "hix, jor, kal, lem, moxv201",
        "mox, nup, pavv303, pavv203, pavv202",
        "pavv201, pav, quov201, quo, rit",
        "sab, tev, ulmv201, ulm, vor",
        "wex, wexv101, wexv102, wexv203, yad",
        "yadv201, yadv302, yadv403, yadv504, zin",
        "zinv201, zinv302, bel, belv201, copv100",
        "copv201, dux, duxv101, duxv202, famv100",
        "gimv100, hobv100, jexv100, kipv100, lunv100",
        "mavv100, norv100"};
    std::string Esperado = "\n\n" + M + "Impresores de Argentina:\n";
    for (size_t i = 0; i < sizeof Argentina / sizeof Argentina[0]; ++i)
        Esperado += (i ? "\n" : "") + M + Argentina[i];
    Esperado += "\n\n" + M + "Impresores de Uruguay:\n" + M + "copuyv100";
    Esperado += "\n\n" + M + "Impresores de México:\n" + M + "pim";
    Esperado += "\n\n" + M + "Impresores de Chile:\n" + M + "rux, sil, tam";
    Esperado += "\n\n" + M + "Impresores de Ciudad Autónoma Buenos Aires:\n" + M +
                "uvov100, vixv100, wum, yelv100, zokv100\n" + M + "briv100";
    Esperado += "\n\n" + M + "Impresores de Panamá:\n" + M +
                "calv100, demv100, fizv100, gatv100, hunv100\n" + M + "jalv100, kovv100";
    Esperado += "\n\n" + M + "Impresores de Venezuela:\n" + M + "lax, mudv100, nexv100";
    // The listing ends with two newlines after the last region.
    Esperado += "\n\n";

    Console::Scripted::Begin();
    ImprimirModelos(M.c_str());
    std::string Salida = Console::Scripted::Output();
    Console::Scripted::End();
    EXPECT_EQ(Esperado, Salida);
    // No row ends in a dangling separator before its line break.
    EXPECT_EQ(std::string::npos, Salida.find(", \n"));
}

}  // namespace
