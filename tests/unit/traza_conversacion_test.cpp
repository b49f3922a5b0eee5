// Traces read whole: the recorded fixtures against their checked-in text,
// the problems the reader must find, and input it must survive.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "link/frame.h"
#include "link/tracenames.h"
#include "scratch.h"
#include "test_files.h"
#include "traza/lector.h"
#include "traza/lectura.h"
#include "traza/salidas.h"

namespace {

using namespace traza;

const std::string Fixtures = std::string(KORVA_SOURCE_DIR) + "/tests/fixtures/traza/";

// Holds what one reading gives: the text report as written to its file, and the reader's result
// with its findings, model and error.
struct Leido {
    std::string Texto;
    Resultado R;
};

// Reads the given files (as written) through the text report.
Leido LeerArchivos(const std::vector<std::string>& Rutas, int Version, const Opciones& Op) {
    // The report is written to a file in a scratch directory and read back once that file is
    // closed.
    ScratchDir dir("traza");
    std::string salida = dir.In("salida.txt");
    std::FILE* out = std::fopen(salida.c_str(), "wb");
    std::vector<Entrada> entradas;
    // Each path is opened in binary mode and given to the reader under that same path as its name.
    for (const std::string& r : Rutas) entradas.push_back({r, std::fopen(r.c_str(), "rb")});
    SalidaTexto texto(out);
    Leido l;
    // Every link number gets the same text output, so the exchanges of all links land in one
    // report.
    l.R = LeerTrazas(entradas, Version, Op, [&](int) { return &texto; });
    // The inputs and then the output are closed before ReadFile, so the report file is complete
    // when it is read back.
    for (Entrada& e : entradas) std::fclose(e.Archivo);
    std::fclose(out);
    l.Texto = ReadFile(salida);
    return l;
}

// Shorthand for default options with only SoloEnlace set. As ForeignLinesShownOrSkipped shows,
// SoloEnlace leaves out lines not written by the link.
Leido LeerArchivos(const std::vector<std::string>& Rutas, int Version, bool SoloEnlace = false) {
    Opciones op;
    op.SoloEnlace = SoloEnlace;
    return LeerArchivos(Rutas, Version, op);
}

// Writes Traza to t.trace in a fresh scratch directory and reads it as a file. That way BOM and
// line-end handling are those of a real file.
Leido LeerTexto(const std::string& Traza, int Version, bool SoloEnlace = false) {
    ScratchDir dir("traza");
    WriteFile(dir.In("t.trace"), Traza);
    return LeerArchivos({dir.In("t.trace")}, Version, SoloEnlace);
}

// Returns the version number the catalogue gives the kal key, used by most cases.
int Kal() { return GetVersionCF("kal"); }

// Each fixture must give its checked-in report byte for byte; the null entry ends the list.
TEST(TrazaConversacion, RecordedTracesReadAsCheckedIn) {
    const char* nombres[] = {"banco", "dia", "ocupado", "perdidas", "danadas", "duplicado", "repeticion", "largo", nullptr};
    for (const char** n = nombres; *n != nullptr; ++n) {
        SCOPED_TRACE(*n);
        std::string esperado = ReadFile(Fixtures + *n + ".txt");
        ASSERT_FALSE(esperado.empty());
        Leido l = LeerArchivos({Fixtures + *n + ".trace"}, Kal());
        EXPECT_EQ(l.Texto, esperado);
    }
}

TEST(TrazaConversacion, ModelTakenFromTheVersionAnswer) {
    // Version -1 leaves the model to the reader, which finds it here in dia.trace's version
    // answer.
    Leido l = LeerArchivos({Fixtures + "dia.trace"}, -1);
    EXPECT_TRUE(l.R.ModeloHallado);
    EXPECT_EQ(l.R.Version, Kal());
    std::string esperado = ReadFile(Fixtures + "dia.txt");
    // The report says where its model came from, so this phrase is the only difference from
    // dia.txt.
    const std::string dado = "indicado al leerla";
    esperado.replace(esperado.find(dado), dado.size(), "nombrado por la traza");
    EXPECT_EQ(l.Texto, esperado);
    // Without a version answer the reader asks for the model.
    l = LeerArchivos({Fixtures + "ocupado.trace"}, -1);
    EXPECT_NE(l.R.Error.find("indíquelo con -m MODELO"), std::string::npos) << l.R.Error;
    EXPECT_TRUE(l.Texto.empty());
}

// Trace lines of link 0 at the given stamp.
std::string L(const std::string& Sello, const std::string& Evento) {
    return Sello + ": korvalink 0 " + Evento + "\n";
}

// A frame as the trace names it: '|' stands for FS, '^' for '|'.
std::string T(char Seq, std::string Body) {
    for (char& c : Body)
        if (c == '|') c = 0x1C;
        else if (c == '^') c = '|';
    // The frame is built with its check and then written in the trace's byte naming.
    return korvalink::NameBytes(korvalink::BuildFrame(korvalink::STX, static_cast<unsigned char>(Seq), Body));
}

// Each request and its answer share a sequence byte. Item1 and Item2 carry the same item under
// different sequence bytes, as a host resending it as a new frame would.
const std::string Abrir = T('!', "@|B|T");
const std::string AbrirR = T('!', "@|0000|3200|00000001");
const std::string Cerrar = T('"', "E");
const std::string CerrarR = T('"', "E|0000|0200|00000001");
const std::string Estado = T('#', "*");
const std::string EstadoR = T('#', "*|0000|0200");
const std::string Item1 = T('$', "B|Yerba|1.0|450.00|21.00|M|0.0|0");
const std::string Item2 = T('%', "B|Yerba|1.0|450.00|21.00|M|0.0|0");

// One closed document on day Dia: an open at 10:00:00.000 and a close at 10:00:01.000, each
// answered 50 ms later with result 0.
std::string Ticket(const std::string& Dia) {
    return L(Dia + "-100000.000", "> " + Abrir) + L(Dia + "-100000.050", "< " + AbrirR) +
           L(Dia + "-100000.050", "result 0") + L(Dia + "-100001.000", "> " + Cerrar) +
           L(Dia + "-100001.050", "< " + CerrarR) + L(Dia + "-100001.050", "result 0");
}

// One suspicious or damaged trace. Dice and NoDice are each optional.
struct CasoProblema {
    const char* Que;
    std::string Traza;
    const char* Dice;     // in the report, or nullptr
    const char* NoDice;   // nowhere in the report, or nullptr
};

TEST(TrazaConversacion, ProblemsFound) {
    const CasoProblema casos[] = {
        {"a fiscal day without its Z, named by its own day", Ticket("141226") + Ticket("151226"),
         "La jornada fiscal del 14/12/26 (1 documento cerrado, el último a las 10:00:01.000) terminó sin cierre Z",
         nullptr},
        {"a document left open", L("141226-100000.000", "> " + Abrir) + L("141226-100000.050", "< " + AbrirR) +
                                     L("141226-100000.050", "result 0"),
         "quedó sin cerrar al final de la traza", nullptr},
        {"a command sent again as a new frame, a status request between",
         L("141226-100000.000", "> " + Item1) + L("141226-100001.000", "time-out") +
             L("141226-100001.000", "result -5") + L("141226-100002.000", "> " + Estado) +
             L("141226-100002.010", "< " + EstadoR) + L("141226-100002.010", "result 0") +
             L("141226-100003.000", "> " + Item2) +
             L("141226-100003.010", "result 0"),
         "Posible operación fiscal doble", nullptr},
        {"the same, done right with a repeat",
         L("141226-100000.000", "> " + Item1) + L("141226-100001.000", "time-out") +
             L("141226-100001.000", "result -5") + L("141226-100002.000", "repeat of the last frame") +
             L("141226-100002.000", "> " + Item1) + L("141226-100002.010", "result 0") +
             L("141226-100003.000", "> " + Item2) +
             L("141226-100003.010", "result 0"),
         "(repetición)", "operación fiscal doble"},
        {"a command held with STATPRN and never completed", L("141226-100000.000", "> " + Estado) +
                                                 L("141226-100000.010", "< " + EstadoR) + L("141226-100000.010", "result -9"),
         "y la traza termina sin que se completara", nullptr},
        {"a trace cut inside an exchange", L("141226-100000.000", "> " + Estado) + "141226-100000.010: korvalink 0 < <STX>#*<FS>00",
         "la última línea está cortada", nullptr},
        {"an exchange without its result", L("141226-100000.000", "> " + Estado),
         "La traza termina en medio de este intercambio", nullptr},
        {"bytes no trace writes", L("141226-100000.000", "> <STX>#*<BOGUS>") + L("141226-100000.001", "close"),
         "no se pudo leer (bytes que la traza del enlace no escribe)", nullptr},
        {"a frame sent with a wrong check", L("141226-100000.000", "> <STX>#*<ETX>0051") + L("141226-100000.100", "result -5"),
         "bytes enviados que no forman una trama válida: <STX>#*<ETX>0051", nullptr},
        {"a frame received with a wrong check", L("141226-100000.000", "> " + Estado) +
                                                    L("141226-100000.010", "< <STX>#*<FS>0000<FS>0200<ETX>0000") +
                                                    L("141226-100000.010", "result 0"),
         "bytes recibidos que no forman una trama válida", nullptr},
        {"a failed open", "141226-100000.000: korvalink -1 open /dev/ttyS7 failed\n",
         "no se pudo abrir el enlace: /dev/ttyS7 failed", nullptr},
        {"a speed change and a link gone", L("141226-100000.000", "speed 19200") + L("141226-100000.000", "link gone"),
         "el enlace se cayó", nullptr},
    };
    // Every case must raise at least one finding, whatever the words checked below.
    for (const CasoProblema& c : casos) {
        SCOPED_TRACE(c.Que);
        Leido l = LeerTexto(c.Traza, Kal());
        EXPECT_GT(l.R.Hallazgos.Todos(), 0);
        if (c.Dice != nullptr) {
            EXPECT_NE(l.Texto.find(c.Dice), std::string::npos) << l.Texto;
        }
        if (c.NoDice != nullptr) {
            EXPECT_EQ(l.Texto.find(c.NoDice), std::string::npos) << l.Texto;
        }
    }
}

TEST(TrazaConversacion, ModelNamedByAChileanStatusAnswer) {
    // A Chilean printer refuses the status request with its name in a field;
    // a name elsewhere in a status answer names nothing.
    struct {
        std::string Respuesta;
        const char* Modelo;
    } nombrados[] = {{"*|0000|8000|QDX/P-RUX V1", "rux"}, {"S|0000|8000|QDX/P-TAM", "tam"},
                     {"*|0000|0600|00000000|ver QDX/P-RUX", nullptr}};
    for (const auto& n : nombrados) {
        SCOPED_TRACE(n.Respuesta);
        // The answer's first character is also sent as the request's command byte, so each
        // exchange reads as a command with its answer.
        std::string t = L("141226-100000.000", "> " + T('!', n.Respuesta.substr(0, 1))) +
                        L("141226-100000.010", "< " + T('!', n.Respuesta)) + L("141226-100000.010", "result 0");
        Leido l = LeerTexto(t, -1);
        if (n.Modelo != nullptr) {
            EXPECT_EQ(l.R.Version, GetVersionCF(n.Modelo)) << l.R.Error;
        } else {
            // With no name in the field that names a model, the reader cannot tell the model and
            // reports an error.
            EXPECT_FALSE(l.R.Error.empty());
        }
    }
}

TEST(TrazaConversacion, WindowsLineEndsReadTheSameAndMixedOnesSaid) {
    std::string traza = ReadFile(Fixtures + "dia.trace");
    std::string crlf;
    // A CR is put before each LF, giving the file as Windows writes it.
    for (char c : traza) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Leido normal = LeerArchivos({Fixtures + "dia.trace"}, Kal());
    // As Windows writes it, and as a Windows editor saves it: the UTF-8 mark first.
    Leido l = LeerTexto("\xEF\xBB\xBF" + crlf, Kal());
    EXPECT_EQ(l.R.Hallazgos.Todos(), 0) << l.Texto;
    EXPECT_NE(l.Texto.find("fines de línea de Windows (CR LF)"), std::string::npos);
    // Only the text before the summary heading is compared; the line-end note is checked on its
    // own just above.
    EXPECT_EQ(l.Texto.substr(0, l.Texto.find("== Resumen")), normal.Texto.substr(0, normal.Texto.find("== Resumen")));
    // A file put together from both: said, and read the same.
    l = LeerTexto(traza.substr(0, 200) + crlf.substr(crlf.find('\n', 210) + 1), Kal());
    EXPECT_NE(l.Texto.find("fines de línea mezclados (LF y CR LF)"), std::string::npos) << l.Texto;
    // The reading must still reach the Z closing after the join.
    EXPECT_NE(l.Texto.find("Cierre Diario Z [39]"), std::string::npos);
}

TEST(TrazaConversacion, ForeignLinesShownOrSkipped) {
    // A program line with a shorter stamp and a line holding a non-ASCII byte surround one link
    // exchange.
    std::string traza = "141226-100000: Buscando controlador fiscal...\n" + L("141226-100000.100", "> " + Estado) +
                        L("141226-100000.110", "< " + EstadoR) + L("141226-100000.110", "result 0") +
                        "una línea \xA4 en CP850\n";
    Leido l = LeerTexto(traza, Kal());
    // Lines not from the link are shown in the report behind a '| ' mark, with the byte read as
    // CP850.
    EXPECT_NE(l.Texto.find("| 141226-100000: Buscando controlador fiscal..."), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("| una línea ñ en CP850"), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("Status Fiscal [2A]"), std::string::npos);
    // With SoloEnlace the foreign lines are dropped while the exchange is still read.
    l = LeerTexto(traza, Kal(), true);
    EXPECT_EQ(l.Texto.find("Buscando"), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("Status Fiscal [2A]"), std::string::npos);
}

TEST(TrazaConversacion, AnotherModelThanTheTraceNames) {
    // Read as pim while the trace's version answer names kal, the report says which model the
    // trace names and which -m to use.
    Leido l = LeerArchivos({Fixtures + "dia.trace"}, GetVersionCF("pim"));
    EXPECT_NE(l.Texto.find("la traza nombra el modelo QDX/P-KALF (-m kal)"), std::string::npos) << l.Texto;
}

TEST(TrazaConversacion, ConfigurationItemsListedOneByOne) {
    // The answer's last field holds items written with '^' for '|'. The report lists each one on
    // its own indented line.
    std::string traza = L("141226-100000.000", "> " + T('!', "\xAE|F")) +
                        L("141226-100000.010", "< " + T('!', "\xAE|0000|0600|A=1^CORTE=P^BAD")) +
                        L("141226-100000.010", "result 0");
    Leido l = LeerTexto(traza, GetVersionCF("jexv100"));
    EXPECT_NE(l.Texto.find("Leer configuración [AE]"), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("            CORTE = P\n"), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("            A = 1\n"), std::string::npos) << l.Texto;
}

// Status answers explained for other families than the fixtures': the
// second generation's own tables, a Venezuelan state number.
TEST(TrazaConversacion, StatusOfOtherFamilies) {
    struct {
        const char* Modelo;
        std::string Respuesta;
        const char* Dice;
    } casos[] = {
        {"jexv100", "*|0000|0600|0021|4|1", "Estado auxiliar [0021]\n            Memoria de auditoría llena"},
        {"jexv100", "*|0000|0600|0021|4|1", "Estado interno [4]: Vendiendo items"},
        {"jexv100", "*|0000|0600|0000|3|0", "Comprobante en curso: Actualmente no hay un documento abierto"},
        {"lax", "8|0000|0600|X|1", "Estado auxiliar [1]: Comprobante fiscal en curso"},
    };
    // Each expected explanation is looked for on its own, so several cases share one answer.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dice);
        std::string traza = L("141226-100000.000", "> " + T('!', c.Respuesta.substr(0, 1))) +
                            L("141226-100000.010", "< " + T('!', c.Respuesta)) + L("141226-100000.010", "result 0");
        Leido l = LeerTexto(traza, GetVersionCF(c.Modelo));
        EXPECT_NE(l.Texto.find(c.Dice), std::string::npos) << l.Texto;
    }
}

// The form a model takes in place of its family's, as the bench adapts it:
// lem's item has a field more and wider amounts.
TEST(TrazaConversacion, FieldsNamedByTheModelsOwnForm) {
    // The item has nine fields, the last being T; kal's form is read with one field fewer.
    std::string traza = L("141226-100000.000", "> " + T('!', "B|Yerba|1.0|450.00|21.00|M|0.0|0|T")) +
                        L("141226-100000.010", "< " + T('!', "B|0000|0600")) + L("141226-100000.010", "result 0");
    Leido l = LeerTexto(traza, GetVersionCF("lem"));
    // Read as lem, the quantity shows lem's wider form and the extra field is named. Read as kal
    // below, it shows the narrower form.
    EXPECT_NE(l.Texto.find("Cantidad (XXXXX.XXXXXXXXXX) = 1.0"), std::string::npos) << l.Texto;
    EXPECT_NE(l.Texto.find("Monto = T (Total (precio con IVA))"), std::string::npos) << l.Texto;
    l = LeerTexto(traza, Kal());
    EXPECT_NE(l.Texto.find("Cantidad (XXX.XXXXXXXXXX) = 1.0"), std::string::npos) << l.Texto;
    // The printer's text is CP850, as the bench shows it.
    traza = L("141226-100000.000", "> " + T('!', "B|\xA5" "and\xA3|1.0|450.00|21.00|M|0.0|0")) +
            L("141226-100000.010", "< " + T('!', "B|0000|0600")) + L("141226-100000.010", "result 0");
    // The description bytes are CP850 and must show converted, ending the line.
    l = LeerTexto(traza, Kal());
    EXPECT_NE(l.Texto.find("Descripción = Ñandú\n"), std::string::npos) << l.Texto;
}

TEST(TrazaConversacion, OverlongLineCutAndTheRestRead) {
    // The first line's text alone is MaxLinea bytes, so with its stamp it passes the reader's line
    // limit.
    std::string traza = L("141226-100000.000", "> <STX>#*" + std::string(MaxLinea, 'x')) +
                        L("141226-100001.000", "> " + Estado) + L("141226-100001.010", "< " + EstadoR) +
                        L("141226-100001.010", "result 0");
    Leido l = LeerTexto(traza, Kal());
    // Only the first 2000 characters are printed on failure, because the report is large.
    EXPECT_NE(l.Texto.find("línea demasiado larga"), std::string::npos) << l.Texto.substr(0, 2000);
    EXPECT_NE(l.Texto.find("Status Fiscal [2A]"), std::string::npos);
}

}  // namespace

namespace {

// A page past its bound keeps the problems with their neighbours, counts
// the rest, and links only to what it kept.
TEST(TrazaConversacion, ThePageKeepsItsBound) {
    ScratchDir dir("traza");
    // The two fixtures joined and repeated 40 times give a conversation far past the page's bound,
    // repeating duplicado's problem many times.
    std::string uno = ReadFile(Fixtures + "dia.trace") + ReadFile(Fixtures + "duplicado.trace");
    std::string traza;
    for (int i = 0; i < 40; i++) traza += uno;
    WriteFile(dir.In("t.trace"), traza);
    std::string ruta = dir.In("p.html");
    std::FILE* out = std::fopen(ruta.c_str(), "wb");
    std::FILE* in = std::fopen(dir.In("t.trace").c_str(), "rb");
    // 64 KiB is the bound given to the page's conversation section.
    const long long limite = 64 * 1024;
    {
        SalidaHtml html(out, ruta, "t", limite);
        LeerTrazas({{"t", in}}, Kal(), Opciones(), [&](int) { return &html; });
    }
    std::fclose(in);
    std::fclose(out);
    std::string pagina = ReadFile(ruta);
    size_t conversacion = pagina.find("id=\"conversacion\"");
    ASSERT_NE(conversacion, std::string::npos);
    // The conversation section, measured from its id to the end of the page, may pass the bound by
    // at most 4096 bytes.
    EXPECT_LT(static_cast<long long>(pagina.size() - conversacion), limite + 4096);
    EXPECT_NE(pagina.find("bloques omitidos"), std::string::npos);
    EXPECT_NE(pagina.find("acote la lectura con --desde"), std::string::npos);
    // A problem must still be shown inside the kept conversation.
    EXPECT_NE(pagina.find("Posible operación fiscal doble", conversacion), std::string::npos);
    // Every link before the conversation must name an id found inside it; 10 is the length of the
    // opening <a href="#. So no summary link points to a dropped block.
    for (size_t at = pagina.find("<a href=\"#"); at < conversacion; at = pagina.find("<a href=\"#", at + 1)) {
        std::string id = pagina.substr(at + 10, pagina.find('"', at + 10) - at - 10);
        EXPECT_NE(pagina.find("id=\"" + id + "\"", conversacion), std::string::npos) << id;
    }
}

}  // namespace

namespace {

// What a protocol reader narrows the reading to, and the raw lines under
// each exchange.
TEST(TrazaConversacion, FiltersAndRawLines) {
    // The array is filled by assignment so that each case's Opciones can be set after the case is
    // built.
    struct {
        const char* Que;
        Opciones Op;
        const char* Dice;
        const char* NoDice;
    } casos[5];
    casos[0] = {"one command", Opciones(), "Impresión de Item [42]", "Pago [44]  "};
    // Only command 0x42 is read, so Pago must not appear as an exchange heading.
    casos[0].Op.Comando = 0x42;
    casos[1] = {"raw lines", Opciones(), "    > 5: 141226-132000.136: korvalink 0 > <STX>", nullptr};
    // Crudo puts the raw trace lines under each exchange, each line prefixed by its number in the
    // file.
    casos[1].Op.Crudo = true;
    casos[2] = {"from a time on", Opciones(), "Cierre Diario Z [39]", "Status Fiscal [2A]  "};
    // LeerFecha gives milliseconds, so the reading starts 200 ms after 13:20:00.
    casos[2].Op.DesdeMs = LeerFecha("14/12/26 13:20:00", false) + 200;
    casos[3] = {"another link", Opciones(), "== Problemas", "Status Fiscal [2A]  "};
    // With link 3 chosen, dia.trace's status exchanges are left out, yet the problems section is
    // still written.
    casos[3].Op.Enlace = 3;
    casos[4] = {"one document", Opciones(), "Subtotal [43]", "Cierre Diario Z [39]  "};
    casos[4].Op.Documento = "1";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Que);
        Leido l = LeerArchivos({Fixtures + "dia.trace"}, Kal(), c.Op);
        EXPECT_NE(l.Texto.find(c.Dice), std::string::npos) << l.Texto;
        if (c.NoDice != nullptr) {
            EXPECT_EQ(l.Texto.find(c.NoDice), std::string::npos) << l.Texto;
        }
    }
    // With true, LeerFecha gives the last millisecond that a partial date covers. A minute is
    // 60000 ms, so its end is 59999 past its start; a day ends 86399999 past.
    EXPECT_EQ(LeerFecha("14/12/26 13:20", true) - LeerFecha("14/12/26 13:20", false), 59999);
    EXPECT_EQ(LeerFecha("14/12/26", true) - LeerFecha("14/12/26", false), 86400000 - 1);
    // Wrong separators, day 32, hour 25, second 61 and an hour without minutes each give -1.
    for (const char* mal : {"14-12-26", "32/12/26", "14/12/26 25:00", "14/12/26 10:00:61", "14/12/26 10"})
        EXPECT_EQ(LeerFecha(mal, false), -1) << mal;
}

}  // namespace

namespace {

// A hostile trace: more links at once than are followed, and more damaged
// answers in one exchange than are kept; what was dropped is said.
TEST(TrazaConversacion, HostileTracesStayBounded) {
    std::string muchos;
    // 5000 distinct link numbers each open an exchange at the same instant. With 4096 followed,
    // the other 904 lines are reported as not followed.
    for (int i = 0; i < 5000; i++) muchos += "141226-100000.000: korvalink " + std::to_string(i) + " > " + Estado + "\n";
    Leido l = LeerTexto(muchos, Kal());
    EXPECT_NE(l.Texto.find("La traza tiene más de 4096 enlaces a la vez: 904 líneas de los enlaces de más no se siguieron."),
              std::string::npos) << l.Texto.substr(l.Texto.size() - 2000);
    std::string danadas = L("141226-100000.000", "> " + Estado);
    // One request is followed by 100 answers that are not valid frames, all in one exchange.
    for (int i = 0; i < 100; i++) danadas += L("141226-100000.001", "< <STX>x<ETX>0000");
    l = LeerTexto(danadas, Kal());
    // The report counts the damaged answers it does not list, 60 here, on one line.
    EXPECT_NE(l.Texto.find("y 60 problemas más como estos en este intercambio"), std::string::npos) << l.Texto;
}

}  // namespace
