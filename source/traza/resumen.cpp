// The summary at the end of the report: how the trace was read, commands by
// name, results by code, the link's troubles, the slowest exchanges, the
// documents and each Z.
#include "conversacion_estado.h"

namespace traza {
namespace interno {

namespace {

// Adds a closing line for entries that were counted but not listed; Mas 3 gives "y 3 más", and 0
// adds nothing.
void YMas(Seccion& S, long long Mas) {
    if (Mas > 0) S.Renglones.push_back("y " + std::to_string(Mas) + " más");
}

}  // namespace

// Sections come in a fixed order. Comandos, Resultados, Enlace, the slowest exchanges and
// Documentos always appear, even when empty. Lectura appears only with notes, Cierres Z only after
// a Z, Procesos only with more than one process, and Entrada only with unreadable lines.
std::vector<Seccion> Resumen(const Estado& E) {
    std::vector<Seccion> r;
    if (!E.Notas.empty()) r.push_back({"Lectura", E.Notas});
    Seccion comandos{"Comandos", {}};
    // Count first, then the name, in the map's own iteration order.
    for (auto& c : E.PorComando) comandos.Renglones.push_back(std::to_string(c.second) + "  " + c.first);
    r.push_back(comandos);
    Seccion resultados{"Resultados", {}};
    for (auto& c : E.PorResultado)
        resultados.Renglones.push_back(std::to_string(c.second) + "  resultado " + std::to_string(c.first) +
                                       ": " + TextoResultado(c.first));
    r.push_back(resultados);
    r.push_back({"Enlace",
                 {"Tiempos agotados: " + std::to_string(E.Tiempos),
                  "NAK del impresor: " + std::to_string(E.NakRecibidos),
                  "NAK al impresor: " + std::to_string(E.NakEnviados),
                  "Respuestas dañadas: " + std::to_string(E.Danadas),
                  "Repeticiones de la última trama: " + std::to_string(E.Repeticiones),
                  "DC2/DC4 (impresor ocupado): " + std::to_string(E.Ocupados),
                  "Enlaces caídos: " + std::to_string(E.Caidas)}});
    Seccion lentos{"Intercambios más lentos", {}};
    for (const Lento& l : E.Lentos) lentos.Renglones.push_back(Ms(l.Ms) + "  " + l.Texto);
    r.push_back(lentos);
    Seccion docs{"Documentos",
                 {"Abiertos: " + std::to_string(E.DocsAbiertos) + "  cerrados: " +
                  std::to_string(E.DocsCerrados) + "  cancelados: " + std::to_string(E.DocsCancelados) +
                  "  cierres Z: " + std::to_string(E.NumZetas)}};
    for (const Documento& d : E.Documentos) {
        // The opening stamp is left out when it was not recorded, so the line starts with the
        // type.
        std::string t = d.Abierto.empty() ? "" : d.Abierto + "  ";
        t += d.Tipo + "  " + d.Estado;
        if (!d.Numero.empty()) t += "  número " + d.Numero;
        if (!d.Total.empty()) t += "  total " + d.Total;
        docs.Renglones.push_back(t);
    }
    // Documents counted but not kept in the list are told as one "y N más" line.
    YMas(docs, E.DocumentosDeMas);
    r.push_back(docs);
    if (E.NumZetas > 0) {
        Seccion z{"Cierres Z", {}};
        for (const Zeta& c : E.Zetas) {
            std::string t = c.Sello + "  " + c.Lugar;
            if (!c.Numero.empty()) t += "  número " + c.Numero;
            if (!c.Total.empty()) t += "  total " + c.Total;
            z.Renglones.push_back(t);
        }
        // The same for Z closings that were counted beyond the kept list.
        YMas(z, E.ZetasDeMas);
        r.push_back(z);
    }
    if (E.Procesos.size() > 1) {
        Seccion p{"Procesos", {}};
        for (auto& x : E.Procesos) p.Renglones.push_back("proceso " + std::to_string(x.first));
        r.push_back(p);
    }
    if (E.Ilegibles > 0) r.push_back({"Entrada", {"Líneas ilegibles: " + std::to_string(E.Ilegibles)}});
    return r;
}

}  // namespace interno
}  // namespace traza
