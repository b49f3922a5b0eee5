// The two reports: plain text as the conversation goes, and one HTML page
// that needs nothing from elsewhere (problems and summary on top, each
// exchange folded).
#pragma once
#include <cstdio>
#include <string>

#include "traza/informe.h"

namespace traza {

class SalidaTexto : public Salida {
public:
    explicit SalidaTexto(std::FILE* F) : Archivo(F) {}
    void Escribir(const Bloque& B) override;
    void Terminar(const std::vector<Problema>& Problemas, long long Total,
                  const std::vector<Seccion>& Resumen) override;

private:
    std::FILE* Archivo;
};

class SalidaHtml : public Salida {
public:
    // Titulo names what was read (the files). The blocks wait in a file
    // beside the page (Ruta + ".parte") until the problems are known, so
    // memory stays bounded; it is removed once the page is written.
    SalidaHtml(std::FILE* F, const std::string& Ruta, const std::string& Titulo);
    ~SalidaHtml();
    bool Lista() const { return Cuerpo != nullptr; }
    void Escribir(const Bloque& B) override;
    void Terminar(const std::vector<Problema>& Problemas, long long Total,
                  const std::vector<Seccion>& Resumen) override;

private:
    std::FILE* Archivo;
    std::string Temporal;
    std::FILE* Cuerpo;
    std::string Titulo;
    void Soltar();
};

// Text safe inside HTML.
std::string EscaparHtml(const std::string& Texto);

}  // namespace traza
