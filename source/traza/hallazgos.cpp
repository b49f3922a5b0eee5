// The problems that show over several exchanges: a command sent again as a
// new frame after an unknown outcome, documents left open, a day without its
// Z, a printer busy far longer than usual; and korvalink's results in words.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "catalogue/estado.h"
#include "korvalink.h"
#include "conversacion_estado.h"

namespace traza {
namespace interno {

// korvalink's own words for its results, so that the trace reads as the
// library's caller was told.
std::string TextoResultado(int Codigo) { return KorvaLinkErrorText(Codigo); }

// After these the command may or may not have run: only sending the same
// frame again (RepetirPaqueteFiscal) is safe.
bool DesenlaceDesconocido(int Codigo) {
    return Codigo == KL_ERR_WRITE || Codigo == KL_ERR_TIMEOUT || Codigo == KL_ERR_FRAME ||
           Codigo == KL_ERR_GONE || Codigo == KL_ABANDONED || Codigo == KL_ERR_CLOSED;
}

namespace {

enum ClaseDoc { DOC_NADA, DOC_ABRE, DOC_CIERRA, DOC_CANCELA, DOC_Z };

struct Palabra {
    const char* Inicio;  // the description begins so (case ignored); nullptr ends
    ClaseDoc Clase;
};

// What a command does to documents, told by the catalogue's description.
const Palabra Documentos[] = {
    {"apertura de documento", DOC_ABRE}, {"abrir documento", DOC_ABRE},
    {"abrir dnf", DOC_ABRE},             {"abrir comprobante", DOC_ABRE},
    {"cierre de documento", DOC_CIERRA}, {"cierre documento", DOC_CIERRA},
    {"cerrar documento", DOC_CIERRA},    {"cierre dnf", DOC_CIERRA},
    {"cerrar comprobante", DOC_CIERRA},  {"cancelaci", DOC_CANCELA},
    {"cancelar", DOC_CANCELA},           {"cierre diario z", DOC_Z},
    {nullptr, DOC_NADA}};

bool EmpiezaSinMayusculas(const char* Texto, const char* Inicio) {
    for (; *Inicio != 0; ++Texto, ++Inicio)
        if (std::tolower(static_cast<unsigned char>(*Texto)) != *Inicio) return false;
    return true;
}

ClaseDoc ClaseDeComando(const COMMANDSET* Fila) {
    if (Fila == nullptr) return DOC_NADA;
    for (const Palabra* p = Documentos; p->Inicio != nullptr; ++p)
        if (EmpiezaSinMayusculas(Fila->Descripcion, p->Inicio)) return p->Clase;
    return DOC_NADA;
}

}  // namespace

std::string Ms(long long V) {
    char t[32];
    if (V < 10000)
        std::snprintf(t, sizeof t, "%lld ms", V);
    else
        std::snprintf(t, sizeof t, "%.1f s", static_cast<double>(V) / 1000.0);
    return t;
}

std::string Hora(const std::string& Sello) { return SelloLegible(Sello); }

void CambioDeDia(Estado& E, int Dia, const std::string& Sello) {
    if (Dia < 0 || Dia <= E.DiaActual) return;
    if (E.DiaActual >= 0 && E.CerradosDelDia > 0 && !E.ZetaDelDia)
        E.Anotar(0, "El día anterior a " + Hora(Sello).substr(0, 8) + " terminó sin cierre Z (" +
                          std::to_string(E.CerradosDelDia) + " documentos cerrados en el día).");
    E.DiaActual = Dia;
    E.CerradosDelDia = 0;
    E.ZetaDelDia = false;
}

void Documentar(Estado& E, const Intercambio& I, const COMMANDSET* Fila,
                const std::vector<CampoNombrado>& Campos, Bloque& B) {
    auto it = E.Abiertos.find(I.Lugar);
    if (it != E.Abiertos.end())
        for (const CampoNombrado& c : Campos)
            if (EmpiezaSinMayusculas(c.Nombre.c_str(), "monto acumulado de ventas"))
                it->second.Total = Legible(c.Valor);
    if (I.Resultado != 0) return;
    ClaseDoc clase = ClaseDeComando(Fila);
    auto guardar = [&](Documento d, const char* Estado) {
        d.Estado = Estado;
        if (E.Documentos.size() < MaxDocumentos) E.Documentos.push_back(d);
    };
    switch (clase) {
    case DOC_ABRE: {
        if (it != E.Abiertos.end()) {
            B.Problemas.push_back("Se abre un documento con otro abierto desde " + it->second.Abierto + ".");
            guardar(it->second, "abierto sin cerrar");
        }
        E.DocsAbiertos++;
        if (E.Abiertos.size() >= MaxLugares && it == E.Abiertos.end()) break;
        Documento d;
        d.Lugar = I.Lugar;
        d.Abierto = Hora(I.Sello);
        std::vector<Renglon> r;
        ExplicarComando(E.Version, I.Cuerpo, &r);
        d.Tipo = Fila->Descripcion;
        if (!r.empty()) d.Tipo += ": " + r[0].Texto;
        E.Abiertos[I.Lugar] = d;
        break;
    }
    case DOC_CIERRA:
    case DOC_CANCELA: {
        Documento d;
        if (it != E.Abiertos.end()) {
            d = it->second;
            E.Abiertos.erase(it);
        } else {
            d.Lugar = I.Lugar;
            d.Tipo = Fila->Descripcion;
        }
        for (const CampoNombrado& c : Campos)
            if (EmpiezaSinMayusculas(c.Nombre.c_str(), "n")) {
                d.Numero = Legible(c.Valor);
                break;
            }
        if (clase == DOC_CIERRA) {
            E.DocsCerrados++;
            E.CerradosDelDia++;
            guardar(d, "cerrado");
        } else {
            E.DocsCancelados++;
            guardar(d, "cancelado");
        }
        break;
    }
    case DOC_Z:
        E.Zetas++;
        E.ZetaDelDia = true;
        break;
    case DOC_NADA:
        break;
    }
}

bool EsConsulta(int Version, const std::string& Cuerpo) {
    unsigned char op = Cuerpo.empty() ? 0 : static_cast<unsigned char>(Cuerpo[0]);
    return op == OP_VERSION || ExplicacionDeEstado(Version, op).Clase != ESTADO_NINGUNO;
}

// The POS sent a command again as a new frame while an earlier one's
// outcome was unknown: the printer may run it twice.
void VerDuplicado(Estado& E, const Intercambio& I, Bloque& B) {
    auto it = E.Dudas.find(I.Lugar);
    if (I.Repeticion) {
        if (it != E.Dudas.end()) E.Dudas.erase(it);
        return;
    }
    if (it == E.Dudas.end() || EsConsulta(E.Version, I.Cuerpo)) return;
    if (it->second.Cuerpo == I.Cuerpo)
        B.Problemas.push_back(
            "Posible operación fiscal doble: el mismo comando, enviado a las " + Hora(it->second.Sello) +
            " con resultado " + std::to_string(it->second.Resultado) +
            " (desenlace desconocido), se mandó otra vez como trama nueva en lugar de repetir la "
            "trama (RepetirPaqueteFiscal): el impresor pudo ejecutarlo dos veces.");
    E.Dudas.erase(it);
}

void VerDemora(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B) {
    if (I.InicioMs < 0 || I.FinMs < I.InicioMs) return;
    long long d = I.FinMs - I.InicioMs;
    Media& m = E.Duraciones[Nombre];
    if (I.Ocupado > 0) {
        if (m.Cuenta >= 2 && d > 3 * (m.Suma / m.Cuenta) && d - m.Suma / m.Cuenta > 1000)
            B.Problemas.push_back("El impresor estuvo ocupado " + Ms(d) + ", más de tres veces su tiempo "
                                  "habitual para este comando (" + Ms(m.Suma / m.Cuenta) + ").");
        else if (m.Cuenta < 2 && d > OcupadoLargoMs)
            B.Problemas.push_back("El impresor estuvo ocupado " + Ms(d) + ".");
    }
    if (I.ConResultado && I.Resultado == 0) {
        m.Suma += d;
        m.Cuenta++;
    }
    E.Lentos.push_back({d, B.Numero, Hora(I.Sello) + "  enlace " + std::to_string(I.Enlace) + "  " + Nombre});
    std::sort(E.Lentos.begin(), E.Lentos.end(), [](const Lento& a, const Lento& b) { return a.Ms > b.Ms; });
    if (E.Lentos.size() > MaxLentos) E.Lentos.pop_back();
}

void DocumentosAbiertosAlFinal(Estado& E) {
    for (auto& a : E.Abiertos) {
        E.Anotar(0, "Un documento abierto a las " + a.second.Abierto + " (" + a.second.Tipo +
                        ") quedó sin cerrar al final de la traza.");
        if (E.Documentos.size() < MaxDocumentos) {
            a.second.Estado = "abierto al final";
            E.Documentos.push_back(a.second);
        }
    }
}

}  // namespace interno
}  // namespace traza
