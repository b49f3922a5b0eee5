// What the printer said of a command in its status words: a refusal (the
// fiscal word's error bits, the printer stopped for paper, cover or
// mechanism), and the commands it held back under STATPRN until it could
// run them, followed as one incident with its cause.
#include <cstdio>

#include "catalogue/estado.h"
#include "catalogue/kinds.h"
#include "conversacion_estado.h"
#include "korvalink.h"

namespace traza {
namespace interno {

namespace {

// Fiscal word bits that say the command was not run: memory faults,
// unknown command, bad field, wrong fiscal state, overflow, memory full,
// clock fault. The others tell a state (a document open, memory almost full).
const unsigned short FiscalRechazo = 0x08FB;
const unsigned short FiscalDesconocido = 0x0008;
// Printer word bits of a printer that cannot print: mechanism, off-line,
// paper out (journal, receipt).
const unsigned short ImpresorDetenido = 0x003C;
const int MaxTextos = 16;

std::string Unir(const char* const* T, int N) {
    std::string s;
    for (int i = 0; i < N; i++) {
        if (!s.empty()) s += "; ";
        std::string t = T[i];
        for (char& c : t)
            if (c == '\n') c = ' ';
        s += t;
    }
    return s;
}

std::string TextosDe(int Version, unsigned short Palabra, bool Fiscal) {
    const char* t[MaxTextos];
    int n = Fiscal ? TextosEstadoFiscal(Version, Palabra, t, MaxTextos)
                   : TextosEstadoImpresor(Version, Palabra, t, MaxTextos);
    return Unir(t, n);
}

std::string Palabra4(unsigned short W) {
    char t[8];
    std::snprintf(t, sizeof t, "%04X", W);
    return t;
}

}  // namespace

std::string FallasDelImpresor(int Version, const std::string& Respuesta, unsigned short* Bits) {
    unsigned short impresor = 0, fiscal = 0;
    *Bits = 0;
    if (!PalabrasDeEstado(Respuesta, &impresor, &fiscal)) return "";
    *Bits = impresor & ImpresorDetenido;
    if (*Bits == 0) return "";
    std::string t = TextosDe(Version, *Bits, false);
    return t.empty() ? "estado del impresor " + Palabra4(impresor) : t;
}

std::string Rechazo(int Version, const Intercambio& I, bool* Sondeo) {
    *Sondeo = false;
    unsigned short impresor = 0, fiscal = 0;
    if (!I.Respondida || !PalabrasDeEstado(I.Respuesta, &impresor, &fiscal)) return "";
    bool cambia = CambiaEstado(Version, I.Cuerpo);
    std::string r;
    unsigned short f = fiscal & FiscalRechazo;
    if (f != 0) {
        r = TextosDe(Version, f, true);
        if (r.empty()) r = "estado fiscal " + Palabra4(fiscal);
        // Detection asks with commands the model may lack; so does a POS
        // that learns what the printer knows.
        *Sondeo = !cambia && f == FiscalDesconocido;
    }
    // A query with the paper out is answered all the same; the fault is
    // told once where it shows (VerPapel), not as a refusal.
    unsigned short bits = 0;
    std::string p = cambia ? FallasDelImpresor(Version, I.Respuesta, &bits) : "";
    if (!p.empty()) r += (r.empty() ? "" : "; ") + p;
    return r;
}

namespace {

std::string Duracion(long long V) {
    if (V < 60000) return Ms(V);
    long long s = V / 1000;
    char t[48];
    if (s < 3600)
        std::snprintf(t, sizeof t, "%lld min %lld s", s / 60, s % 60);
    else
        std::snprintf(t, sizeof t, "%lld h %lld min", s / 3600, (s / 60) % 60);
    return t;
}

// The cause of a hold in words: the printer's faults, else "ocupado".
std::string Causa(int Version, const Intercambio& I) {
    unsigned short bits = 0;
    std::string c = FallasDelImpresor(Version, I.Respuesta, &bits);
    return c.empty() ? "impresor ocupado" : c;
}

std::string Consultas(long long N) { return Plural(N, "consulta STATPRN", "consultas STATPRN"); }

}  // namespace

bool VerRetencion(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B,
                  Intercambio* Completado) {
    if (I.Cuerpo.empty() || !I.ConResultado) return false;
    bool poll = static_cast<unsigned char>(I.Cuerpo[0]) == OP_STATPRN;
    if (E.Retenciones.empty() && I.Resultado != KL_STATPRN) return false;
    auto it = E.Retenciones.find(I.Lugar);
    if (!poll) {
        if (it != E.Retenciones.end()) {
            B.Problemas.push_back({SEV_ERROR, "Se mandó un comando nuevo mientras el impresor retenía " +
                                                  it->second.Nombre + " desde las " + Hora(it->second.Sello) +
                                                  ": ese comando quedó sin completar."});
            E.Retenciones.erase(it);
        }
        if (I.Resultado != KL_STATPRN) return false;
        if (E.Retenciones.size() >= MaxLugares) return true;
        Retencion& r = E.Retenciones[I.Lugar];
        r.Cuerpo = I.Cuerpo;
        r.Nombre = Nombre;
        r.Sello = I.Sello;
        r.InicioMs = I.InicioMs;
        r.Bloque = B.Numero;
        r.Causa = Causa(E.Version, I);
        B.Detalle.push_back({0, "El impresor retiene el comando (" + r.Causa + "): se consulta con STATPRN"});
        return true;
    }
    if (it == E.Retenciones.end()) return I.Resultado == KL_STATPRN;
    Retencion& r = it->second;
    if (I.Resultado == KL_STATPRN) {
        r.Consultas++;
        std::string c = Causa(E.Version, I);
        if (c != "impresor ocupado") r.Causa = c;
        return true;
    }
    r.Consultas++;
    long long dura = I.FinMs >= 0 && r.InicioMs >= 0 ? I.FinMs - r.InicioMs : 0;
    std::string sobre = "El impresor retuvo " + r.Nombre + " (enviado a las " + Hora(r.Sello) + ") " +
                        Duracion(dura) + " por " + r.Causa + " (" + Consultas(r.Consultas) + ")";
    if (I.Resultado == 0) {
        B.Problemas.push_back({SEV_AVISO, sobre + "; se completó con esta respuesta."});
        *Completado = I;
        Completado->Cuerpo = r.Cuerpo;
    } else {
        B.Problemas.push_back({SEV_ERROR, sobre + "; la última consulta no tuvo respuesta: no se sabe si "
                                                  "el comando se completó."});
    }
    E.Retenciones.erase(it);
    return true;
}

void RetencionesAlFinal(Estado& E) {
    for (auto& r : E.Retenciones)
        E.Anotar(r.second.Bloque, SEV_ERROR,
                 "El impresor retenía " + r.second.Nombre + " desde las " + Hora(r.second.Sello) + " por " +
                     r.second.Causa + " (" + Consultas(r.second.Consultas) +
                     ") y la traza termina sin que se completara.");
    E.Retenciones.clear();
}

}  // namespace interno
}  // namespace traza
