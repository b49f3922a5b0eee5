// The JSON report: one object per line (JSON Lines), so that support's
// tools can read it as it comes; the schema is in docs/korva-traza.md.
#include <cstdio>
#include <string>

#include "traza/salidas.h"

namespace traza {

namespace {

// Any class other than an exchange or an event, BLOQUE_AJENA included, is written as "ajena".
const char* TipoDeBloque(ClaseBloque C) {
    switch (C) {
    case BLOQUE_INTERCAMBIO: return "intercambio";
    case BLOQUE_EVENTO: return "evento";
    default: return "ajena";
    }
}

// Builds a JSON array of {severidad, texto} objects, with commas only between items; an empty list
// gives "[]".
std::string Hallazgos(const std::vector<Hallazgo>& H) {
    std::string t = "[";
    for (size_t i = 0; i < H.size(); i++)
        t += std::string(i ? "," : "") + "{\"severidad\":\"" + NombreSeveridad(H[i].Sev) +
             "\",\"texto\":" + CadenaJson(H[i].Texto) + "}";
    return t + "]";
}

}  // namespace

std::string CadenaJson(const std::string& Texto) {
    std::string o = "\"";
    for (unsigned char c : Texto) {
        switch (c) {
        case '"': o += "\\\""; break;
        case '\\': o += "\\\\"; break;
        case '\n': o += "\\n"; break;
        case '\r': o += "\\r"; break;
        case '\t': o += "\\t"; break;
        default:
            if (c < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                o += u;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    return o + "\"";
}

void SalidaJson::Escribir(const Bloque& B) {
    // One block is one line of the report. "archivo" and "linea" are written only when the block
    // begins on a trace line (Linea above 0).
    std::string t = std::string("{\"tipo\":\"") + TipoDeBloque(B.Clase) + "\",\"bloque\":" + std::to_string(B.Numero);
    if (B.Linea > 0) t += ",\"archivo\":" + CadenaJson(B.Archivo) + ",\"linea\":" + std::to_string(B.Linea);
    // A foreign line belongs to no link, so it has no "enlace"; every other block writes it, -1
    // included.
    if (B.Clase != BLOQUE_AJENA) t += ",\"enlace\":" + std::to_string(B.Enlace);
    if (B.Comando >= 0) t += ",\"comando\":" + std::to_string(B.Comando);
    t += ",\"titulo\":" + CadenaJson(B.Titulo);
    // Only an exchange has "detalle"; "hallazgos" follows for every block, "[]" when it has none.
    if (B.Clase == BLOQUE_INTERCAMBIO) {
        t += ",\"detalle\":[";
        for (size_t i = 0; i < B.Detalle.size(); i++)
            t += std::string(i ? "," : "") + "{\"nivel\":" + std::to_string(B.Detalle[i].Nivel) +
                 ",\"texto\":" + CadenaJson(B.Detalle[i].Texto) + "}";
        t += "]";
    }
    t += ",\"hallazgos\":" + Hallazgos(B.Problemas);
    // "crudo" appears only when the block carries its trace lines.
    if (!B.Crudo.empty()) {
        t += ",\"crudo\":[";
        for (size_t i = 0; i < B.Crudo.size(); i++) t += std::string(i ? "," : "") + CadenaJson(B.Crudo[i]);
        t += "]";
    }
    t += "}\n";
    // Blocks are written without flushing; Terminar flushes once the last two lines are out.
    std::fwrite(t.data(), 1, t.size(), Archivo);
}

void SalidaJson::Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                          const std::vector<Seccion>& Resumen) {
    std::string t = "{\"tipo\":\"problemas\",\"errores\":" + std::to_string(Cuenta.Errores) +
                    ",\"avisos\":" + std::to_string(Cuenta.Avisos) + ",\"notas\":" + std::to_string(Cuenta.Notas) +
                    ",\"lista\":[";
    for (size_t i = 0; i < Problemas.size(); i++)
        t += std::string(i ? "," : "") + "{\"bloque\":" + std::to_string(Problemas[i].Bloque) +
             ",\"severidad\":\"" + NombreSeveridad(Problemas[i].Sev) + "\",\"texto\":" +
             CadenaJson(Problemas[i].Texto) + "}";
    // "omitidos" counts findings that were counted but not listed: with 250 in the totals and 200
    // in the list it is 50.
    t += "],\"omitidos\":" + std::to_string(Cuenta.Todos() - static_cast<long long>(Problemas.size())) + "}\n";
    t += "{\"tipo\":\"resumen\",\"secciones\":[";
    for (size_t i = 0; i < Resumen.size(); i++) {
        t += std::string(i ? "," : "") + "{\"titulo\":" + CadenaJson(Resumen[i].Titulo) + ",\"renglones\":[";
        for (size_t j = 0; j < Resumen[i].Renglones.size(); j++)
            t += std::string(j ? "," : "") + CadenaJson(Resumen[i].Renglones[j]);
        t += "]}";
    }
    t += "]}\n";
    std::fwrite(t.data(), 1, t.size(), Archivo);
    std::fflush(Archivo);
}

}  // namespace traza
