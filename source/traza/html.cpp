// The HTML report: one page with its style inside, no scripts; each exchange
// a <details> that opens with a click, the failed ones marked.
#include <cstdio>
#include <string>

#include "traza/salidas.h"
#include "platform/files.h"

namespace traza {

namespace {

const char Estilo[] =
    "body{font-family:sans-serif;margin:1em 2em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.2em;margin-top:1.5em}h3{font-size:1em}"
    "ul.problemas li{color:#a00;margin:.2em 0}"
    "details{border-left:3px solid #8a8;margin:.2em 0;padding-left:.5em}"
    "details.falla{border-left-color:#c00}"
    "details.falla>summary{color:#a00}"
    "summary{cursor:pointer;font-family:monospace;white-space:pre-wrap}"
    "pre{margin:.3em 0 .3em 1em;white-space:pre-wrap}"
    "p.evento,p.ajena{font-family:monospace;margin:.2em 0 .2em .8em;white-space:pre-wrap}"
    "p.ajena{color:#666}"
    "p.problema{color:#a00;margin:.1em 0 .1em 1em}"
    "table{border-collapse:collapse}td{padding:0 1em 0 0;vertical-align:top}";

}  // namespace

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

SalidaHtml::SalidaHtml(std::FILE* F, const std::string& Ruta, const std::string& T)
    : Archivo(F), Temporal(Ruta + ".parte"), Titulo(T) {
    Cuerpo = platform::OpenFile(Temporal.c_str(), "w+b");
}

SalidaHtml::~SalidaHtml() { Soltar(); }

void SalidaHtml::Soltar() {
    if (Cuerpo == nullptr) return;
    std::fclose(Cuerpo);
    Cuerpo = nullptr;
    platform::RemoveFile(Temporal.c_str());
}

void SalidaHtml::Escribir(const Bloque& B) {
    if (Cuerpo == nullptr) return;
    std::string t;
    if (B.Clase == BLOQUE_AJENA) {
        t = "<p class=\"ajena\">" + EscaparHtml(B.Titulo) + "</p>\n";
    } else if (B.Clase == BLOQUE_EVENTO) {
        t = "<p class=\"evento\" id=\"b" + std::to_string(B.Numero) + "\">" + EscaparHtml(B.Titulo) + "</p>\n";
        for (const std::string& p : B.Problemas) t += "<p class=\"problema\">" + EscaparHtml(p) + "</p>\n";
    } else {
        t = "<details id=\"b" + std::to_string(B.Numero) + "\"" + (B.Falla ? " class=\"falla\" open" : "") +
            "><summary>" + EscaparHtml(B.Titulo) + "</summary>\n";
        for (const std::string& p : B.Problemas) t += "<p class=\"problema\">" + EscaparHtml(p) + "</p>\n";
        t += "<pre>";
        for (const Renglon& r : B.Detalle)
            t += std::string(static_cast<size_t>(4 * r.Nivel), ' ') + EscaparHtml(r.Texto) + "\n";
        t += "</pre></details>\n";
    }
    std::fwrite(t.data(), 1, t.size(), Cuerpo);
}

void SalidaHtml::Terminar(const std::vector<Problema>& Problemas, long long Total,
                          const std::vector<Seccion>& Resumen) {
    std::fprintf(Archivo,
                 "<!DOCTYPE html>\n<html lang=\"es\"><head><meta charset=\"utf-8\">\n"
                 "<title>korva-traza: %s</title>\n<style>%s</style></head><body>\n"
                 "<h1>Traza del enlace: %s</h1>\n",
                 EscaparHtml(Titulo).c_str(), Estilo, EscaparHtml(Titulo).c_str());
    std::fprintf(Archivo, "<h2 id=\"problemas\">Problemas: %lld</h2>\n<ul class=\"problemas\">\n", Total);
    for (const Problema& p : Problemas) {
        std::string t = EscaparHtml(p.Texto);
        if (p.Bloque > 0) t = "<a href=\"#b" + std::to_string(p.Bloque) + "\">" + t + "</a>";
        std::fprintf(Archivo, "<li>%s</li>\n", t.c_str());
    }
    if (Total > static_cast<long long>(Problemas.size()))
        std::fprintf(Archivo, "<li>y %lld problemas más</li>\n", Total - static_cast<long long>(Problemas.size()));
    std::fprintf(Archivo, "</ul>\n<h2 id=\"resumen\">Resumen</h2>\n");
    for (const Seccion& s : Resumen) {
        std::fprintf(Archivo, "<h3>%s</h3>\n<ul>\n", EscaparHtml(s.Titulo).c_str());
        for (const std::string& r : s.Renglones) std::fprintf(Archivo, "<li>%s</li>\n", EscaparHtml(r).c_str());
        std::fprintf(Archivo, "</ul>\n");
    }
    std::fprintf(Archivo, "<h2 id=\"conversacion\">Conversación</h2>\n");
    if (Cuerpo != nullptr) {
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
