// The three reports: plain text as the conversation goes, one HTML page
// that needs nothing from elsewhere (problems and summary on top, each
// exchange folded), and JSON for support's own tools.
#pragma once
#include <cstdio>
#include <set>
#include <string>

#include "traza/informe.h"

namespace traza {

class SalidaTexto : public Salida {
public:
    // Consola: the text goes through the terminal's own writing (on
    // Windows, the console's code page), not straight into F.
    explicit SalidaTexto(std::FILE* F, bool Consola = false) : Archivo(F), EnConsola(Consola) {}
    ~SalidaTexto();
    void Escribir(const Bloque& B) override;
    void Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                  const std::vector<Seccion>& Resumen) override;

private:
    std::FILE* Archivo;
    bool EnConsola;
    std::string Pendiente;
    void Poner(const std::string& Texto);
    void Vaciar();
};

class SalidaHtml : public Salida {
public:
    // Titulo names what was read (the files). The blocks wait in a file
    // beside the page (Ruta + ".parte", or a temporary file when the page
    // goes to standard output) until the problems are known, so memory
    // stays bounded; it is removed once the page is written. The
    // conversation stays within Limite bytes: past three fifths of it only
    // problem exchanges and their neighbours are kept; the rest is counted.
    SalidaHtml(std::FILE* F, const std::string& Ruta, const std::string& Titulo, long long Limite = LimitePagina);
    ~SalidaHtml();
    bool Lista() const { return Cuerpo != nullptr; }
    void Escribir(const Bloque& B) override;
    void Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                  const std::vector<Seccion>& Resumen) override;

    // With the problems and the summary on top, the page stays under 5 MB.
    static const long long LimitePagina = 4LL * 1024 * 1024;

private:
    std::FILE* Archivo;
    std::string Temporal;
    std::FILE* Cuerpo;
    std::string Titulo;
    long long Limite;
    long long Escrito = 0;
    long long Omitidos = 0;
    std::string Anterior;  // the last exchange left out, kept for a problem's context
    int Despues = 0;       // exchanges still to keep after a problem
    bool Recortado = false;
    long long OmitidosConProblemas = 0;
    // The blocks on the page, for the list's links: every one up to
    // Completos, then those kept past the first part of the bound.
    long long Completos = 0;
    long long NumeroAnterior = 0;
    std::set<long long> Escritos;
    void Soltar();
    void Poner(const std::string& T);
};

// One JSON object per line: each exchange and event as it is read, then
// the problems, then the summary (the schema is in docs/korva-traza.md).
class SalidaJson : public Salida {
public:
    explicit SalidaJson(std::FILE* F) : Archivo(F) {}
    void Escribir(const Bloque& B) override;
    void Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                  const std::vector<Seccion>& Resumen) override;

private:
    std::FILE* Archivo;
};

// Text safe inside HTML.
std::string EscaparHtml(const std::string& Texto);
// Text as a JSON string, quotes included.
std::string CadenaJson(const std::string& Texto);

}  // namespace traza
