// The text report.
#include <string>

#include "platform/terminal.h"
#include "traza/salidas.h"

namespace traza {

// Any value other than error or aviso is named nota.
const char* NombreSeveridad(Severidad S) {
    switch (S) {
    case SEV_ERROR: return "error";
    case SEV_AVISO: return "aviso";
    default: return "nota";
    }
}

// Peor answers the lowest Sev among the problems, or SEV_NOTA + 1 when the block has none.
int Bloque::Peor() const {
    int p = SEV_NOTA + 1;
    for (const Hallazgo& h : Problemas)
        if (h.Sev < p) p = h.Sev;
    return p;
}

namespace {

// Pending text is written out once it reaches 64 KiB, checked only after a whole block.
const size_t Tanda = 64 * 1024;

// "error: ", "aviso: ", "nota: " after the mark that makes them stand out.
std::string Marca(Severidad S) { return std::string(S == SEV_NOTA ? "- " : "! ") + NombreSeveridad(S) + ": "; }

// A text of several lines keeps its indentation on each.
std::string Sangrado(const std::string& Texto, size_t Sangria) {
    // Single-line text comes back as is. Otherwise every newline is followed by Sangria spaces, so
    // each later line lines up under the first.
    if (Texto.find('\n') == std::string::npos) return Texto;
    std::string o;
    for (char c : Texto) {
        o += c;
        if (c == '\n') o.append(Sangria, ' ');
    }
    return o;
}

std::string Plural(long long N, const char* Uno, const char* Varios) {
    return std::to_string(N) + " " + (N == 1 ? Uno : Varios);
}

}  // namespace

// Anything still pending is written when the output is destroyed.
SalidaTexto::~SalidaTexto() { Vaciar(); }

void SalidaTexto::Poner(const std::string& Texto) { Pendiente += Texto; }

// Pending text goes to the terminal or to Archivo, and is cleared either way.
void SalidaTexto::Vaciar() {
    if (Pendiente.empty()) return;
    if (EnConsola)
        platform::TerminalWrite(Pendiente.data(), Pendiente.size(), false);
    else
        std::fwrite(Pendiente.data(), 1, Pendiente.size(), Archivo);
    Pendiente.clear();
}

void SalidaTexto::Escribir(const Bloque& B) {
    // A block of another program's line prints only its title after "| ".
    if (B.Clase == BLOQUE_AJENA) {
        Poner("| " + B.Titulo + "\n");
    } else {
        std::string t = B.Titulo;
        if (B.Linea > 0) t += "  (línea " + std::to_string(B.Linea) + ")";
        Poner(t + "\n");
        for (const Renglon& r : B.Detalle) {
            // Each level indents four more spaces: level 0 gets 4, level 1 gets 8.
            size_t s = static_cast<size_t>(4 + 4 * r.Nivel);
            Pendiente.append(s, ' ');
            if (r.Texto.find('\n') == std::string::npos) Pendiente += r.Texto;
            else Pendiente += Sangrado(r.Texto, s);
            Pendiente += '\n';
        }
        for (const std::string& c : B.Crudo) Poner("    > " + c + "\n");
        for (const Hallazgo& h : B.Problemas) Poner("  " + Marca(h.Sev) + Sangrado(h.Texto, 4) + "\n");
        // Only exchange blocks are followed by a blank line.
        if (B.Clase == BLOQUE_INTERCAMBIO) Poner("\n");
    }
    // Whole blocks at a time, so that a line never reaches the console cut.
    if (Pendiente.size() >= Tanda) Vaciar();
}

void SalidaTexto::Terminar(const std::vector<Problema>& Problemas, const Totales& Cuenta,
                           const std::vector<Seccion>& Resumen) {
    Poner("\n== Problemas: " + Plural(Cuenta.Errores, "error", "errores") + ", " +
          Plural(Cuenta.Avisos, "aviso", "avisos") + ", " + Plural(Cuenta.Notas, "nota", "notas") + " ==\n");
    for (const Problema& p : Problemas) Poner(Marca(p.Sev) + Sangrado(p.Texto, 2) + "\n");
    // Problems counted in the totals but not in the list are told in one line; 250 counted with
    // 200 listed gives "! y 50 más".
    long long mas = Cuenta.Todos() - static_cast<long long>(Problemas.size());
    if (mas > 0) Poner("! y " + std::to_string(mas) + " más\n");
    Poner("\n== Resumen ==\n");
    for (const Seccion& s : Resumen) {
        Poner(s.Titulo + "\n");
        for (const std::string& r : s.Renglones) Poner("    " + Sangrado(r, 4) + "\n");
    }
    Vaciar();
    // A file is flushed at the end, since Vaciar only hands the text to fwrite.
    if (!EnConsola) std::fflush(Archivo);
}

}  // namespace traza
