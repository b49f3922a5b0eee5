// The text report.
#include <string>

#include "traza/salidas.h"

namespace traza {

void SalidaTexto::Escribir(const Bloque& B) {
    if (B.Clase == BLOQUE_AJENA) {
        std::fprintf(Archivo, "| %s\n", B.Titulo.c_str());
        return;
    }
    std::fprintf(Archivo, "%s\n", B.Titulo.c_str());
    for (const Renglon& r : B.Detalle)
        std::fprintf(Archivo, "%*s%s\n", 4 + 4 * r.Nivel, "", r.Texto.c_str());
    if (B.Clase == BLOQUE_EVENTO) return;
    for (const std::string& p : B.Problemas) std::fprintf(Archivo, "  ! %s\n", p.c_str());
    std::fprintf(Archivo, "\n");
}

void SalidaTexto::Terminar(const std::vector<Problema>& Problemas, long long Total,
                           const std::vector<Seccion>& Resumen) {
    std::fprintf(Archivo, "\n== Problemas: %lld ==\n", Total);
    for (const Problema& p : Problemas) std::fprintf(Archivo, "! %s\n", p.Texto.c_str());
    if (Total > static_cast<long long>(Problemas.size()))
        std::fprintf(Archivo, "! y %lld problemas más\n", Total - static_cast<long long>(Problemas.size()));
    std::fprintf(Archivo, "\n== Resumen ==\n");
    for (const Seccion& s : Resumen) {
        std::fprintf(Archivo, "%s\n", s.Titulo.c_str());
        for (const std::string& r : s.Renglones) std::fprintf(Archivo, "    %s\n", r.c_str());
    }
    std::fflush(Archivo);
}

}  // namespace traza
