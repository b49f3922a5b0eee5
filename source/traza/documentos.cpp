// The documents a place opens, closes and cancels, and its fiscal day from
// Z to Z, followed by what each command is (the catalogue's kinds) and by
// what the printer did.
#include <cctype>

#include "catalogue/kinds.h"
#include "conversacion_estado.h"

namespace traza {
namespace interno {

namespace {

bool Empieza(const std::string& Texto, const char* Inicio) {
    size_t i = 0;
    for (; Inicio[i] != 0; ++i)
        if (i >= Texto.size() || std::tolower(static_cast<unsigned char>(Texto[i])) != Inicio[i]) return false;
    return true;
}

// The first answer field whose name begins so (case ignored), or "".
std::string Campo(const std::vector<CampoNombrado>& Campos, const char* Inicio) {
    for (const CampoNombrado& c : Campos)
        if (Empieza(c.Nombre, Inicio)) return Legible(c.Valor);
    return "";
}

void Guardar(Estado& E, Documento D, const char* Estado) {
    D.Estado = Estado;
    if (E.Documentos.size() < MaxDocumentos) E.Documentos.push_back(D);
    else E.DocumentosDeMas++;
}

// A document closed at a place: its fiscal day goes on; a day that went on
// into a later day's business without a Z is said, naming its own day.
void Jornadear(Estado& E, const Intercambio& I, Bloque& B) {
    if (I.InicioMs < 0) return;
    auto it = E.Jornadas.find(I.Lugar);
    if (it == E.Jornadas.end()) {
        if (E.Jornadas.size() >= MaxLugares) return;
        it = E.Jornadas.emplace(I.Lugar, Jornada()).first;
    }
    Jornada& j = it->second;
    if (j.Cerrados > 0 && I.Dia > j.PrimerDia &&
        (I.InicioMs - j.UltimoMs > PausaDeJornadaMs || I.InicioMs - j.PrimerMs > JornadaMaximaMs)) {
        B.Problemas.push_back({SEV_ERROR, "La jornada fiscal del " + j.Primero.substr(0, 8) + " (" +
                                              Plural(j.Cerrados, "documento cerrado", "documentos cerrados") +
                                              ", el último a las " + j.Ultimo.substr(9) +
                                              ") terminó sin cierre Z: la traza sigue el " +
                                              Hora(I.Sello).substr(0, 8) + " sin Z entre medio."});
        j = Jornada();
    }
    if (j.Cerrados == 0) {
        j.PrimerDia = I.Dia;
        j.PrimerMs = I.InicioMs;
        j.Primero = Hora(I.Sello);
    }
    j.Cerrados++;
    j.UltimoMs = I.InicioMs;
    j.Ultimo = Hora(I.Sello);
}

// An answer that counts the open document's items proves a double sale:
// the printer counts more than the trace shows answered.
void Probar(Estado& E, const Intercambio& I, const std::vector<CampoNombrado>& Campos, Bloque& B) {
    auto d = E.Dobles.find(I.Lugar);
    auto doc = E.Abiertos.find(I.Lugar);
    if (d == E.Dobles.end() || doc == E.Abiertos.end()) return;
    std::string cuenta;
    for (const CampoNombrado& c : Campos)
        if (Empieza(c.Nombre, "cantidad de items") || Empieza(c.Nombre, "cantidad de \xC3\xADtems")) cuenta = c.Valor;
    if (cuenta.empty() || cuenta.find_first_not_of("0123456789") != std::string::npos || cuenta.size() > 9) return;
    long long impresor = std::stoll(cuenta);
    long long vistos = doc->second.Hechos[d->second.Op];
    if (impresor <= vistos) return;
    std::string total = Campo(Campos, "monto acumulado de ventas");
    B.Problemas.push_back({SEV_ERROR, "Confirmado por la respuesta: el impresor cuenta " +
                                          Plural(impresor, "ítem", "ítems") +
                                          (total.empty() ? "" : " por " + total) + " donde la traza muestra " +
                                          std::to_string(vistos) + " con resultado 0: el comando" + d->second.Que +
                                          " de las " + d->second.Sello + " se ejecutó dos veces."});
    E.Dobles.erase(d);
}

}  // namespace

void Documentar(Estado& E, const Intercambio& I, const std::vector<CampoNombrado>& Campos, Bloque& B) {
    auto it = E.Abiertos.find(I.Lugar);
    if (it != E.Abiertos.end()) {
        std::string total = Campo(Campos, "monto acumulado de ventas");
        if (!total.empty()) it->second.Total = total;
    }
    unsigned char op = static_cast<unsigned char>(I.Cuerpo[0]);
    // As sent: a Z and an X may share an opcode, a payment may cancel.
    TipoComando tipo = TipoDeTrama(E.Version, I.Cuerpo.c_str());
    if (it != E.Abiertos.end()) {
        if (tipo == TIPO_FISCAL) it->second.Hechos[op]++;
        Probar(E, I, Campos, B);
    }
    // The command's description names the document (looked up only for them).
    auto descripcion = [&]() -> std::string {
        COMMANDSET fila;
        return FilaDeComando(E.Version, I.Cuerpo, &fila) && fila.Descripcion ? fila.Descripcion : "";
    };
    switch (tipo) {
    case TIPO_APERTURA: {
        if (it != E.Abiertos.end()) {
            B.Problemas.push_back({SEV_ERROR, "Se abre un documento con otro abierto desde las " +
                                                  it->second.Abierto + " (" + it->second.Tipo + ")."});
            Guardar(E, it->second, "abierto sin cerrar");
            E.Abiertos.erase(it);
        }
        E.DocsAbiertos++;
        if (E.Abiertos.size() >= MaxLugares) break;
        Documento d;
        d.Lugar = I.Lugar;
        d.Abierto = Hora(I.Sello);
        d.Bloque = B.Numero;
        std::vector<Renglon> r;
        ExplicarComando(E.Version, I.Cuerpo, &r);
        d.Tipo = descripcion();
        if (!r.empty()) d.Tipo += ": " + r[0].Texto;
        d.Numero = Campo(Campos, "n");
        B.Documento = d.Numero;
        E.Abiertos[I.Lugar] = d;
        break;
    }
    case TIPO_CIERRE:
    case TIPO_CANCELACION: {
        Documento d;
        E.Dobles.erase(I.Lugar);
        if (it != E.Abiertos.end()) {
            d = it->second;
            E.Abiertos.erase(it);
        } else {
            d.Lugar = I.Lugar;
            d.Tipo = descripcion();
        }
        std::string numero = Campo(Campos, "n");
        if (!numero.empty()) d.Numero = numero;
        B.Documento = d.Numero;
        if (tipo == TIPO_CIERRE) {
            E.DocsCerrados++;
            Guardar(E, d, "cerrado");
            Jornadear(E, I, B);
        } else {
            E.DocsCancelados++;
            Guardar(E, d, "cancelado");
        }
        break;
    }
    case TIPO_CIERRE_Z: {
        E.NumZetas++;
        E.Jornadas.erase(I.Lugar);
        Zeta z{Hora(I.Sello), I.Lugar, Campo(Campos, "n"), Campo(Campos, "monto"), B.Numero};
        if (E.Zetas.size() < MaxZetas) E.Zetas.push_back(z);
        else E.ZetasDeMas++;
        break;
    }
    default:
        break;
    }
}

void DocumentosAbiertosAlFinal(Estado& E) {
    for (auto& a : E.Abiertos) {
        E.Anotar(a.second.Bloque, SEV_ERROR, "Un documento abierto a las " + a.second.Abierto + " (" + a.second.Tipo +
                                                  ") quedó sin cerrar al final de la traza.");
        Guardar(E, a.second, "abierto al final");
    }
}

}  // namespace interno
}  // namespace traza
