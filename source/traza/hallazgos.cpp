// The problems that show over several exchanges: an unknown outcome and
// what the POS did next (a repeat settles it, a new frame may sell twice),
// a printer busy far longer than usual, paper running out; and korvalink's
// results in words.
#include <algorithm>
#include <cstdio>

#include "catalogue/kinds.h"
#include "conversacion_estado.h"
#include "korvalink.h"

namespace traza {
namespace interno {

// korvalink's own words for its results, so that the trace reads as the
// library's caller was told.
std::string TextoResultado(int Codigo) { return KorvaLinkErrorText(Codigo); }

bool DesenlaceDesconocido(int Codigo) { return KorvaLinkOutcomeUnknown(Codigo) != 0; }

bool CambiaEstado(int Version, const std::string& Cuerpo) {
    return !Cuerpo.empty() && ComandoCambiaEstado(Version, static_cast<unsigned char>(Cuerpo[0]));
}

std::string Ms(long long V) {
    char t[32];
    if (V < 10000)
        std::snprintf(t, sizeof t, "%lld ms", V);
    else
        std::snprintf(t, sizeof t, "%.1f s", static_cast<double>(V) / 1000.0);
    return t;
}

std::string Hora(const std::string& Sello) { return SelloLegible(Sello); }

std::string Plural(long long N, const char* Uno, const char* Varios) {
    return std::to_string(N) + " " + (N == 1 ? Uno : Varios);
}

namespace {

// What the command was, in its first fields: the item and its amount.
std::string QueDice(int Version, const std::string& Cuerpo) {
    std::vector<Renglon> r;
    ExplicarComando(Version, Cuerpo, &r);
    std::string t;
    for (size_t i = 0; i < r.size() && i < 3; i++) t += (i ? "; " : "") + r[i].Texto;
    return t.empty() ? "" : " (" + t + ")";
}

}  // namespace

std::string TextoDesconocido(int Resultado) {
    return "Resultado " + std::to_string(Resultado) + ": " + TextoResultado(Resultado) +
           "; el impresor pudo haber ejecutado el comando o no, y sólo repetir la "
           "misma trama es seguro (RepetirPaqueteFiscal).";
}

namespace {

// A doubt told as a note while the printer seemed absent becomes the error
// it is once the printer answers and the POS did not repeat the frame.
void Despertar(Estado& E, const Duda& D) {
    if (D.Despierta.empty() || !D.Retenido) return;
    Bloque* b = BloqueRetenido(E, D.Bloque);
    if (b != nullptr && D.Hallazgo < b->Problemas.size()) b->Problemas[D.Hallazgo] = {SEV_ERROR, D.Despierta};
}

}  // namespace

void NuevaDuda(Estado& E, const Intercambio& I, const Bloque& B, size_t Hallazgo) {
    if (E.Dudas.size() >= MaxLugares && !E.Dudas.count(I.Lugar)) return;
    Duda& d = E.Dudas[I.Lugar];
    if (d.Retenido) Soltar(E, d.Bloque);
    d = Duda();
    d.Cuerpo = I.Cuerpo;
    d.Sello = I.Sello;
    d.Resultado = I.Resultado;
    d.Bloque = B.Numero;
    d.Hallazgo = Hallazgo;
}

// What the POS did after an unknown outcome at its place: a repeat of the
// frame settles it (a note on the doubt); the same command as a new frame
// may have run twice; a query in between changes nothing.
void VerDuplicado(Estado& E, const Intercambio& I, Bloque& B) {
    if (E.Dudas.empty()) return;
    auto it = E.Dudas.find(I.Lugar);
    if (it == E.Dudas.end()) return;
    Duda d = it->second;
    if (I.Repeticion) {
        E.Dudas.erase(it);
        Bloque* b = d.Retenido ? BloqueRetenido(E, d.Bloque) : nullptr;
        if (b != nullptr && d.Hallazgo < b->Problemas.size()) {
            std::string como = I.ConResultado ? "con resultado " + std::to_string(I.Resultado) : "sin resultado";
            b->Problemas[d.Hallazgo] = {SEV_NOTA, "Resultado " + std::to_string(d.Resultado) + ": " +
                                                      TextoResultado(d.Resultado) + "; resuelto: repetida a las " +
                                                      Hora(I.Sello) + " " + como + "."};
        }
        if (d.Retenido) Soltar(E, d.Bloque);
        return;
    }
    if (!CambiaEstado(E.Version, I.Cuerpo)) {
        if (I.Respondida) Despertar(E, d);
        return;
    }
    if (I.Respondida) Despertar(E, d);
    if (d.Cuerpo == I.Cuerpo && (E.Dobles.size() < MaxLugares || E.Dobles.count(I.Lugar)))
        E.Dobles[I.Lugar] = {static_cast<unsigned char>(I.Cuerpo[0]), Hora(d.Sello), QueDice(E.Version, I.Cuerpo)};
    if (d.Cuerpo == I.Cuerpo)
        B.Problemas.push_back(
            {SEV_ERROR, "Posible operación fiscal doble: el mismo comando" + QueDice(E.Version, I.Cuerpo) +
                            ", enviado a las " + Hora(d.Sello) +
                            " con resultado " + std::to_string(d.Resultado) +
                            " (resultado desconocido), se mandó otra vez como trama nueva en lugar de repetir "
                            "la misma trama (RepetirPaqueteFiscal): el impresor pudo ejecutarlo dos veces."});
    E.Dudas.erase(it);
    if (d.Retenido) Soltar(E, d.Bloque);
}

namespace {

const char Diagnostico[] =
    "revise la velocidad (para hallarla, inicie korva sin -m), el cable, el puerto y que el impresor "
    "esté encendido";

}  // namespace

bool VerSilencio(Estado& E, const Intercambio& I, Bloque& B) {
    if (I.Respondida && E.Mudos.empty()) return false;
    auto m = E.Mudos.find(I.Lugar);
    if (I.Respondida) {
        if (m != E.Mudos.end()) {
            B.Problemas.push_back({SEV_AVISO, "El impresor no respondió a " +
                                                  Plural(m->second.Comandos, "comando", "comandos") +
                                                  " desde las " + m->second.Desde + " y responde desde aquí."});
            E.Mudos.erase(m);
        }
        return false;
    }
    if (!I.ConResultado || !DesenlaceDesconocido(I.Resultado) || I.YaRespondio) return false;
    if (m == E.Mudos.end()) {
        if (E.Mudos.size() >= MaxLugares) return false;
        m = E.Mudos.emplace(I.Lugar, Mudo{0, Hora(I.Sello), B.Numero}).first;
    }
    m->second.Comandos++;
    B.Problemas.push_back({SEV_NOTA, "Resultado " + std::to_string(I.Resultado) + ": " + TextoResultado(I.Resultado) +
                                         "; el impresor no ha respondido nunca en este enlace (ver el "
                                         "diagnóstico al final)."});
    // Should the printer answer after all, what it may have run still counts.
    if (CambiaEstado(E.Version, I.Cuerpo)) {
        NuevaDuda(E, I, B, B.Problemas.size() - 1);
        auto d = E.Dudas.find(I.Lugar);
        if (d != E.Dudas.end() && d->second.Bloque == B.Numero) d->second.Despierta = TextoDesconocido(I.Resultado);
    }
    return true;
}

void SilenciosAlFinal(Estado& E) {
    for (auto& m : E.Mudos)
        E.Anotar(m.second.Bloque, SEV_ERROR,
                 m.first + ": el impresor nunca respondió (" + Plural(m.second.Comandos, "comando", "comandos") +
                     " sin respuesta desde las " + m.second.Desde + "): " + Diagnostico + ".");
    E.Mudos.clear();
}

void VerPapel(Estado& E, const Intercambio& I, Bloque& B) {
    if (!I.Respondida) return;
    unsigned short bits = 0;
    std::string t = FallasDelImpresor(E.Version, I.Respuesta, &bits);
    if (bits == 0 && E.Papel.empty()) return;
    auto it = E.Papel.find(I.Lugar);
    unsigned short antes = it == E.Papel.end() ? 0 : it->second;
    if (bits == antes) return;
    if (it == E.Papel.end() && E.Papel.size() >= MaxLugares) return;
    E.Papel[I.Lugar] = bits;
    if (bits != 0) B.Problemas.push_back({SEV_AVISO, "El impresor informa: " + t + "."});
}

void VerDemora(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B) {
    if (I.InicioMs < 0 || I.FinMs < I.InicioMs) return;
    long long d = I.FinMs - I.InicioMs;
    Media& m = E.Duraciones[Nombre];
    if (I.Ocupado > 0) {
        if (m.Cuenta >= 2 && d > 3 * (m.Suma / m.Cuenta) && d - m.Suma / m.Cuenta > 1000)
            B.Problemas.push_back({SEV_AVISO, "El impresor estuvo ocupado " + Ms(d) + ", más de tres veces su "
                                              "tiempo habitual para este comando (" + Ms(m.Suma / m.Cuenta) + ")."});
        else if (m.Cuenta < 2 && d > OcupadoLargoMs)
            B.Problemas.push_back({SEV_AVISO, "El impresor estuvo ocupado " + Ms(d) + "."});
    }
    if (I.ConResultado && I.Resultado == 0) {
        m.Suma += d;
        m.Cuenta++;
    }
    if (E.Lentos.size() >= MaxLentos && d <= E.Lentos.back().Ms) return;
    E.Lentos.push_back({d, B.Numero, Hora(I.Sello) + "  enlace " + std::to_string(I.Enlace) + "  " + Nombre});
    std::stable_sort(E.Lentos.begin(), E.Lentos.end(), [](const Lento& a, const Lento& b) { return a.Ms > b.Ms; });
    if (E.Lentos.size() > MaxLentos) E.Lentos.pop_back();
}

}  // namespace interno
}  // namespace traza
