// The incidents support is called for, each recorded as a point of sale
// makes it: korvalink (SetFileLog) talking to the in-process printer, then
// read back. Each case says what the reader must find, at which severity,
// and what it must not say.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "korvalink.hpp"
#include "scratch.h"
#include "sim/sim.h"
#include "sim/simwire.h"
#include "test_files.h"
#include "traza/lectura.h"
#include "traza/salidas.h"

namespace {

using namespace traza;

// A finding (its severity and words on one line), or a line of the
// summary (Sev null).
struct Hallado {
    // Sev is one of the prefixes below, and EnUnaLinea needs it on the same line as Dice. RESUMEN,
    // a null Sev, accepts Dice on any line, which is how summary lines are matched.
    const char* Sev;
    const char* Dice;
};

// These are the severity words as the text report writes them before a finding. EnUnaLinea looks
// for them only in the part of the line that comes before the finding's words.
const char* const ERR = "error: ";
const char* const AVISO = "aviso: ";
const char* const NOTA = "nota: ";
const char* const RESUMEN = nullptr;

// Whether some line of the report holds both.
bool EnUnaLinea(const std::string& Texto, const Hallado& H) {
    // Each occurrence of Dice is tried in turn, so a line that holds the words without the
    // severity does not hide a later line that holds both.
    for (size_t at = Texto.find(H.Dice); at != std::string::npos; at = Texto.find(H.Dice, at + 1)) {
        // rfind from the match finds the newline that ends the previous line. If there is none,
        // the match is on the first line, which starts at 0.
        size_t inicio = Texto.rfind('\n', at);
        inicio = inicio == std::string::npos ? 0 : inicio + 1;
        // Only the text between the line start and the match is searched for Sev, so a severity
        // written after the words on that line does not count.
        if (H.Sev == nullptr || Texto.substr(inicio, at - inicio).find(H.Sev) != std::string::npos) return true;
    }
    return false;
}

// One recorded incident. Modelo is the simulated printer's key, Pasos are the steps Grabar runs in
// order, Debe are findings that must each sit on one report line, and NoDice are texts that must
// appear nowhere.
struct Caso {
    const char* Que;
    const char* Modelo;
    std::vector<std::string> Pasos;
    std::vector<Hallado> Debe;
    std::vector<const char*> NoDice;
    bool Errores;  // the exit status would be 1
};

// Local time is set so that the recording starts at 23:58 of a day; "hora:+M"
// moves it M minutes on (a Z after midnight, the next morning).
std::string ZonaHoraria(long Minutos) {
    // The offset is worked out from the current UTC hour and minute, so the recording's local
    // clock reads 23:58 plus Minutos whenever the test runs.
    std::time_t ahora = std::time(nullptr);
    std::tm utc = *std::gmtime(&ahora);
    long ahoraMin = utc.tm_hour * 60 + utc.tm_min;
    // Behind UTC, so that the date stays valid whatever the hour.
    long desfase = ((23 * 60 + 58 - ahoraMin) % 1440 + 1440) % 1440 - 1440 + Minutos;
    char tz[32];
    long a = desfase < 0 ? -desfase : desfase;
    // POSIX TZ offsets count west of UTC, so local time is UTC plus desfase. At 10:00 UTC, 1438 -
    // 600 = 838, and 838 - 1440 = -602, written KVA+10:02, which gives 23:58 of the day before.
    // With Minutos 600, desfase is -2 and local time reads 09:58.
    std::snprintf(tz, sizeof tz, "KVA%c%ld:%02ld", desfase <= 0 ? '+' : '-', a / 60, a % 60);
    return tz;
}

// Steps write FS as '|'; Comando turns each '|' back into the 0x1C byte before the frame is sent.
std::string Comando(std::string C) {
    for (char& c : C)
        if (c == '|') c = 0x1C;
    return C;
}

// Runs the steps against a fresh in-process printer, writing Traza.
void Grabar(const Caso& C, const std::string& Traza) {
    // The previous TZ is copied before setenv, because the pointer getenv returns need not survive
    // a later change to the environment. An empty copy means TZ was unset, and it is unset again
    // at the end.
    std::string zona = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", ZonaHoraria(0).c_str(), 1);
    // tzset makes later local-time conversions use the zone just set.
    tzset();
    ASSERT_EQ(SetFileLog(Traza.c_str()), KL_OK);
    // The current time-outs are kept so they can be put back after the link closes, and shorter
    // ones are set for the recording.
    korvalink::Timeouts antes = korvalink::GetTimeouts();
    korvalink::SetTimeouts({150, 50, 1000});
    korvasim::Wire* w = nullptr;
    // This opens the simulated printer for the key Modelo and hands back its wire in w. The
    // sinpapel, conpapel and perder: steps drive that wire directly.
    int h = OpenSimFiscalWire(C.Modelo, &w);
    ASSERT_GE(h, 0);
    // Steps run in the listed order on one link. A step of no known form is reported as a test
    // failure and the rest still run.
    for (const std::string& p : C.Pasos) {
        if (p.compare(0, 4, "cmd:") == 0) MandaPaqueteFiscal(h, Comando(p.substr(4)).c_str());
        else if (p == "repetir") RepetirPaqueteFiscal(h);
        else if (p == "statprn") MandaPaqueteFiscal(h, "\xA1");
        else if (p == "sinpapel") w->SetPaperOut(true);
        else if (p == "conpapel") w->SetPaperOut(false);
        else if (p.compare(0, 7, "perder:") == 0) w->DropNext(std::atoi(p.c_str() + 7));
        else if (p == "nuevo") KorvaLinkSetProtocolMode(h, 255);
        else if (p == "clasico") KorvaLinkSetProtocolMode(h, 0);
        else if (p == "variante") KorvaLinkSetEpsonMode(h, 1);
        else if (p.compare(0, 5, "hora:") == 0) {
            setenv("TZ", ZonaHoraria(std::atol(p.c_str() + 5)).c_str(), 1);
            tzset();
        } else ADD_FAILURE() << "paso desconocido: " << p;
    }
    // The link is closed while the file log is still set. Then the log, the time-outs and TZ are
    // restored, in the reverse of the order they were changed.
    CloseComFiscal(h);
    SetFileLog(nullptr);
    korvalink::SetTimeouts(antes);
    if (zona.empty()) unsetenv("TZ");
    else setenv("TZ", zona.c_str(), 1);
    tzset();
}

// These steps are shared by the cases. The part after cmd: goes through Comando, so '|' separates
// fields.
const char* const Abrir = "cmd:@|B|T";
const char* const Item = "cmd:B|Yerba 1kg|1.0|450.00|21.00|M|0.0|0";
const char* const Pago = "cmd:D|Efectivo|500.00|T|0";
const char* const Cerrar = "cmd:E";
const char* const Zeta = "cmd:9|Z";

TEST(TrazaCasos, IncidentsRecordedAndRead) {
    const Caso casos[] = {
        {"an item before the document is opened", "kal", {Item},
         {{ERR, "El impresor rechazó el comando: Comando invalido para el estado fiscal"}},
         {"Resultado 0: correcto."}, true},
        {"a negative price", "kal", {Abrir, "cmd:B|Yerba 1kg|1.0|-450.00|21.00|M|0.0|0", Cerrar},
         {{ERR, "El impresor rechazó el comando: Campo de datos invalido"}}, {}, true},
        {"a refused close is no closed document", "kal", {Cerrar},
         {{ERR, "El impresor rechazó el comando"}, {RESUMEN, "cerrados: 0"}}, {"  cerrado  "}, true},
        {"paper out, classic protocol", "kal", {"clasico", Abrir, "sinpapel", Item, "conpapel", Item, Pago, Cerrar},
         {{ERR, "El impresor rechazó el comando: Falta Papel"}}, {"quedó sin cerrar"}, true},
        {"paper out, new protocol: the item held and completed through STATPRN", "kal",
         {"nuevo", Abrir, "sinpapel", Item, "statprn", "statprn", "conpapel", "statprn", Pago, Cerrar},
         {{AVISO, "El impresor retuvo Impresión de Item [42]"}, {AVISO, "por Falta Papel"},
          {AVISO, "(3 consultas STATPRN); se completó con esta respuesta"}},
         {"quedó sin cerrar", "error: Resultado -9"}, false},
        {"a day with its Z", "kal", {Abrir, Item, Pago, Cerrar, Zeta},
         {{RESUMEN, "cierres Z: 1"}, {RESUMEN, "número 00000001  total 450.00"}}, {"sin cierre Z"}, false},
        {"a Venezuelan day with its Z", "lax",
         {"variante", "cmd:@|A|Juan|V123|Calle 1|||", "cmd:B|Pan|1.000|10.00|1600|M", "cmd:D|Efectivo|20.00|T|1600",
          "cmd:E|1", "hora:+600", "cmd:9|Z"},
         {{RESUMEN, "cerrados: 1  cancelados: 0  cierres Z: 1"}}, {"sin cierre Z", "error: "}, false},
        {"a Z after midnight closes the day before", "kal", {Abrir, Item, Pago, Cerrar, "hora:+5", Zeta, "hora:+10", Abrir, Item, Pago, Cerrar},
         {{RESUMEN, "cierres Z: 1"}}, {"sin cierre Z"}, false},
        {"the next morning without a Z", "kal", {Abrir, Item, Pago, Cerrar, "hora:+600", Abrir, Item, Pago, Cerrar},
         {{ERR, "terminó sin cierre Z"}}, {}, true},
        {"a query asked again after a time-out", "kal", {"cmd:*", "perder:4", "cmd:*", "cmd:*"},
         {{AVISO, "es una consulta: se puede volver a pedir sin riesgo"}}, {"operación fiscal doble"}, false},
        {"an unknown outcome settled by a repeat", "kal", {Abrir, "perder:4", Item, "repetir", Pago, Cerrar},
         {{NOTA, "resuelto: repetida a las"}}, {"operación fiscal doble", "sólo repetir"}, false},
        {"the same item as a new frame after an unknown outcome", "kal",
         {Abrir, "perder:4", Item, Item, "cmd:C|P|Subtotal|0", Pago, Cerrar},
         {{ERR, "Posible operación fiscal doble: el mismo comando (Descripción = Yerba 1kg; Cantidad"},
          {ERR, "Confirmado por la respuesta: el impresor cuenta 2 ítems por 900.00 donde la traza muestra 1"}},
         {"resuelto"}, true},
        {"a printer that never answers", "kal", {"perder:50", "cmd:*", Abrir, Item},
         {{ERR, "el impresor nunca respondió (3 comandos sin respuesta"}, {ERR, "inicie korva sin -m"}},
         {"sólo repetir", "error: Resultado -5"}, true},
        {"a ticket cancelled by a payment", "kal", {Abrir, Item, "cmd:D|Anula|0.00|C|0"},
         {{RESUMEN, "cancelados: 1"}}, {"quedó sin cerrar"}, false},
        {"korva's detection asking a Chilean printer for the status", "rux", {"cmd:*"},
         {{NOTA, "Sondeo de detección de korva: Comando"}}, {"error: ", "no está en el catálogo"}, false},
        {"a document opened over another", "kal", {Abrir, Item, Abrir},
         {{ERR, "El impresor rechazó el comando"}}, {}, true},
    };
    // Each case gets its own scratch directory, recording and report, so no case reads another's
    // trace.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Que);
        ScratchDir dir("traza_casos");
        std::string traza = dir.In("pos.log");
        Grabar(c, traza);
        std::string salida = dir.In("salida.txt");
        std::FILE* out = std::fopen(salida.c_str(), "wb");
        std::FILE* in = std::fopen(traza.c_str(), "rb");
        SalidaTexto texto(out);
        // The trace is read with the version of the case's model and default options. The same
        // text output is returned for every link number the reader asks about.
        Resultado r = LeerTrazas({{traza, in}}, GetVersionCF(c.Modelo), Opciones(), [&](int) { return &texto; });
        std::fclose(in);
        std::fclose(out);
        std::string leido = ReadFile(salida);
        // A reader error leaves nothing to check, so the case stops there.
        ASSERT_TRUE(r.Error.empty()) << r.Error;
        for (const Hallado& h : c.Debe) EXPECT_TRUE(EnUnaLinea(leido, h)) << (h.Sev ? h.Sev : "") << h.Dice << "\n" << leido;
        for (const char* n : c.NoDice) EXPECT_EQ(leido.find(n), std::string::npos) << n << "\n" << leido;
        // The reader's error count must be nonzero exactly when the case expects errors.
        EXPECT_EQ(r.Hallazgos.Errores > 0, c.Errores) << leido;
    }
}

}  // namespace
