// The HTML report: one page with its style inside, no scripts; each exchange
// a <details> that opens with a click, those with findings open, coloured by
// their worst one and with it in their summary line.
#include <cstdio>
#include <string>

#include "traza/salidas.h"
#include "platform/files.h"

namespace traza {

namespace {

// Style sheet embedded in the page's <style>; the error, aviso and nota classes are the ones Clase
// gives.
const char Estilo[] =
    "body{font-family:sans-serif;margin:1em 2em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.2em;margin-top:1.5em}h3{font-size:1em}"
    "ul.problemas li{margin:.2em 0}"
    ".error{color:#a00}.aviso{color:#a60}.nota{color:#246}"
    "details{border-left:3px solid #8a8;margin:.2em 0;padding-left:.5em}"
    "details.error{border-left-color:#c00}details.aviso{border-left-color:#d80}"
    "details.nota{border-left-color:#48c}"
    "summary{cursor:pointer;font-family:monospace;white-space:pre-wrap}"
    "pre{margin:.3em 0 .3em 1em;white-space:pre-wrap}"
    "pre.crudo{color:#555}"
    "p.evento,p.ajena{font-family:monospace;margin:.2em 0 .2em .8em;white-space:pre-wrap}"
    "p.ajena{color:#666}p.omitidos{font-style:italic;color:#666}"
    "p.problema{margin:.1em 0 .1em 1em}"
    "table{border-collapse:collapse}td{padding:0 1em 0 0;vertical-align:top}";

// Unknown severities get no class, so they use the default look.
const char* Clase(int Peor) {
    switch (Peor) {
    case SEV_ERROR: return "error";
    case SEV_AVISO: return "aviso";
    case SEV_NOTA: return "nota";
    default: return "";
    }
}

// One paragraph per finding, with its text escaped.
std::string Hallazgos(const Bloque& B) {
    std::string t;
    for (const Hallazgo& h : B.Problemas)
        t += std::string("<p class=\"problema ") + Clase(h.Sev) + "\">" + NombreSeveridad(h.Sev) + ": " +
             EscaparHtml(h.Texto) + "</p>\n";
    return t;
}

// Each block gets the id "b<Numero>", which the problem list links to. Foreign and event blocks
// are plain paragraphs and not foldable.
std::string Html(const Bloque& B) {
    std::string id = "b" + std::to_string(B.Numero);
    if (B.Clase == BLOQUE_AJENA) return "<p class=\"ajena\" id=\"" + id + "\">" + EscaparHtml(B.Titulo) + "</p>\n";
    if (B.Clase == BLOQUE_EVENTO)
        return "<p class=\"evento\" id=\"" + id + "\">" + EscaparHtml(B.Titulo) + "</p>\n" + Hallazgos(B);
    int peor = B.Peor();
    std::string resumen = EscaparHtml(B.Titulo);
    // Line numbers of zero or below are not shown.
    if (B.Linea > 0) resumen += "  (línea " + std::to_string(B.Linea) + ")";
    // The worst finding in the line itself: seen without opening anything.
    for (const Hallazgo& h : B.Problemas)
        if (h.Sev == peor) {
            resumen += "\n" + std::string(NombreSeveridad(h.Sev)) + ": " + EscaparHtml(h.Texto);
            break;
        }
    std::string t = "<details id=\"" + id + "\"";
    // Only when peor is at most SEV_NOTA does the block get a severity class and start open;
    // otherwise it keeps the default border and stays closed.
    if (peor <= SEV_NOTA) t += std::string(" class=\"") + Clase(peor) + "\" open";
    t += "><summary>" + resumen + "</summary>\n" + Hallazgos(B) + "<pre>";
    for (const Renglon& r : B.Detalle)
        t += std::string(static_cast<size_t>(4 * r.Nivel), ' ') + EscaparHtml(r.Texto) + "\n";
    t += "</pre>";
    if (!B.Crudo.empty()) {
        t += "<pre class=\"crudo\">";
        for (const std::string& c : B.Crudo) t += EscaparHtml(c) + "\n";
        t += "</pre>";
    }
    return t + "</details>\n";
}

// "1 error", otherwise the plural form, zero included: "0 errores".
std::string Plural(long long N, const char* Uno, const char* Varios) {
    return std::to_string(N) + " " + (N == 1 ? Uno : Varios);
}

}  // namespace

// Escapes the four characters that matter in text and in double-quoted attributes.
std::string EscaparHtml(const std::string& Texto) {
    std::string o;
    o.reserve(Texto.size());
    for (char c : Texto) {
        switch (c) {
        case '&': o += "&amp;"; break;
        case '<': o += "&lt;"; break;
        case '>': o += "&gt;"; break;
        case '"': o += "&quot;"; break;
        default: o += c;
        }
    }
    return o;
}

// The blocks go to a side file first, because the header and the problem list written by Terminar
// must come before them. With no path, or "-", an anonymous temporary file is used, otherwise
// "<Ruta>.parte". Cuerpo stays null if opening fails, and the writers then skip the blocks.
SalidaHtml::SalidaHtml(std::FILE* F, const std::string& Ruta, const std::string& T, long long L)
    : Archivo(F), Titulo(T), Limite(L) {
    if (Ruta.empty() || Ruta == "-") {
        Cuerpo = std::tmpfile();
    } else {
        Temporal = Ruta + ".parte";
        Cuerpo = platform::OpenFile(Temporal.c_str(), "w+b");
    }
}

SalidaHtml::~SalidaHtml() { Soltar(); }

// The null check makes repeated calls harmless; it also deletes the ".parte" file.
void SalidaHtml::Soltar() {
    if (Cuerpo == nullptr) return;
    std::fclose(Cuerpo);
    Cuerpo = nullptr;
    if (!Temporal.empty()) platform::RemoveFile(Temporal.c_str());
}

// A pending count of skipped blocks is written first, so it appears where the gap is; Escrito
// counts only T's bytes.
void SalidaHtml::Poner(const std::string& T) {
    if (Omitidos > 0) {
        std::string o = "<p class=\"omitidos\">" + Plural(Omitidos, "bloque omitido", "bloques omitidos") +
                        "</p>\n";
        std::fwrite(o.data(), 1, o.size(), Cuerpo);
        Omitidos = 0;
    }
    std::fwrite(T.data(), 1, T.size(), Cuerpo);
    Escrito += static_cast<long long>(T.size());
}

// With a bound of 10 MB, blocks go in whole up to 6 MB. After that only blocks with problems,
// together with the block before and after each, are written while the total stays within 10 MB;
// the rest are only counted.
void SalidaHtml::Escribir(const Bloque& B) {
    if (Cuerpo == nullptr) return;
    std::string t = Html(B);
    long long n = static_cast<long long>(t.size());
    // Up to three fifths of the bound, everything; then the problems with
    // the block before and after each; past the bound, only counted.
    if (!Recortado && Escrito + n <= Limite * 3 / 5) {
        // Every block up to this number was written in full, which Terminar uses to decide which
        // problems get links.
        Completos = B.Numero;
        return Poner(t);
    }
    Recortado = true;
    // The held previous block goes in first as the problem's neighbour before it.
    if (!B.Problemas.empty() && Escrito + n + static_cast<long long>(Anterior.size()) <= Limite) {
        if (!Anterior.empty()) {
            Poner(Anterior);
            Escritos.insert(NumeroAnterior);
        }
        Anterior.clear();
        Escritos.insert(B.Numero);
        Poner(t);
        // Makes the next block go in as the neighbour after.
        Despues = 1;
        return;
    }
    if (Despues > 0 && Escrito + n <= Limite) {
        Despues = 0;
        Escritos.insert(B.Numero);
        return Poner(t);
    }
    Despues = 0;
    // The held block is replaced without having been written, so it counts as skipped.
    if (!Anterior.empty()) Omitidos++;
    if (!B.Problemas.empty()) OmitidosConProblemas++;
    // Held until the next block says whether it is a problem's neighbour.
    Anterior = t;
    NumeroAnterior = B.Numero;
}

// Must follow the last Escribir: it writes the header, the problems and the summary to Archivo,
// then copies the block body after them.
void SalidaHtml::Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                          const std::vector<Seccion>& Resumen) {
    // The last held block has no next block to make it a neighbour, so it counts as skipped.
    if (!Anterior.empty()) Omitidos++;
    Anterior.clear();
    std::fprintf(Archivo,
                 "<!DOCTYPE html>\n<html lang=\"es\"><head><meta charset=\"utf-8\">\n"
                 "<title>korva-traza: %s</title>\n<style>%s</style></head><body>\n"
                 "<h1>Traza del enlace: %s</h1>\n",
                 EscaparHtml(Titulo).c_str(), Estilo, EscaparHtml(Titulo).c_str());
    // The header: what was read (model, lines, span) before anything else.
    for (const Seccion& s : Resumen)
        if (s.Titulo == "Lectura") {
            // The "Lectura" section is printed here as a header and again in the summary list
            // below.
            std::fprintf(Archivo, "<p class=\"cabecera\">");
            for (size_t i = 0; i < s.Renglones.size(); i++)
                std::fprintf(Archivo, "%s%s", i ? "<br>\n" : "", EscaparHtml(s.Renglones[i]).c_str());
            std::fprintf(Archivo, "</p>\n");
        }
    std::fprintf(Archivo, "<h2 id=\"problemas\">Problemas: %s, %s, %s</h2>\n<ul class=\"problemas\">\n",
                 Plural(Cuenta.Errores, "error", "errores").c_str(), Plural(Cuenta.Avisos, "aviso", "avisos").c_str(),
                 Plural(Cuenta.Notas, "nota", "notas").c_str());
    for (const Problema& p : Problemas) {
        std::string t = std::string(NombreSeveridad(p.Sev)) + ": " + EscaparHtml(p.Texto);
        // Links only to blocks actually on the page; a block number of zero or less means no
        // exchange.
        if (p.Bloque > 0 && (p.Bloque <= Completos || Escritos.count(p.Bloque)))
            t = "<a href=\"#b" + std::to_string(p.Bloque) + "\">" + t + "</a>";
        else if (p.Bloque > 0)
            t += " (su intercambio no cabe en la página)";
        std::fprintf(Archivo, "<li class=\"%s\">%s</li>\n", Clase(p.Sev), t.c_str());
    }
    // The totals may count more problems than the list passed in.
    long long mas = Cuenta.Todos() - static_cast<long long>(Problemas.size());
    if (mas > 0) std::fprintf(Archivo, "<li>y %lld más</li>\n", mas);
    std::fprintf(Archivo, "</ul>\n<h2 id=\"resumen\">Resumen</h2>\n");
    for (const Seccion& s : Resumen) {
        std::fprintf(Archivo, "<h3>%s</h3>\n<ul>\n", EscaparHtml(s.Titulo).c_str());
        for (const std::string& r : s.Renglones) std::fprintf(Archivo, "<li>%s</li>\n", EscaparHtml(r).c_str());
        std::fprintf(Archivo, "</ul>\n");
    }
    std::fprintf(Archivo, "<h2 id=\"conversacion\">Conversación</h2>\n");
    if (Recortado)
        std::fprintf(Archivo,
                     "<p class=\"omitidos\">La conversación pasa de %lld MB: se muestran los intercambios con "
                     "problemas y los de alrededor mientras caben (%lld con problemas no caben). Para ver el "
                     "resto, acote la lectura con --desde, --hasta, --enlace, --comando o --documento.</p>\n",
                     Limite / (1024 * 1024), OmitidosConProblemas);
    if (Cuerpo != nullptr) {
        // Poner("") writes only the pending count of skipped blocks at the body's end.
        if (Omitidos > 0) Poner("");
        // Rewinds so the body, written after the header was planned, can be copied in after it.
        std::rewind(Cuerpo);
        char b[64 * 1024];
        size_t n;
        while ((n = std::fread(b, 1, sizeof b, Cuerpo)) > 0) std::fwrite(b, 1, n, Archivo);
        Soltar();
    }
    std::fprintf(Archivo, "</body></html>\n");
    std::fflush(Archivo);
}

}  // namespace traza
