// korva-traza: a link trace (SetFileLog, korva -l, korva-server -t) read as
// the printer's conversation, for the support engineer.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "korva_version.h"
#include "traza/lectura.h"
#include "traza/salidas.h"

namespace {

const char Usage[] =
    "Uso: korva-traza [-m MODELO] [--html ARCHIVO] [--solo-enlace] [ARCHIVO...]\n"
    "\n"
    "Lee la traza del enlace fiscal (SetFileLog de korvalink, korva -l,\n"
    "korva-server -t) y muestra la conversación con el impresor: cada comando\n"
    "con sus campos y su respuesta con nombre, las palabras de estado explicadas,\n"
    "los eventos del enlace, los problemas hallados y un resumen. Sin ARCHIVO,\n"
    "o con -, lee la entrada estándar.\n"
    "\n"
    "  -m, --model CLAVE      modelo del impresor (las claves de korva -m); sin\n"
    "                         -m se toma de la respuesta de versión de la traza\n"
    "  --html ARCHIVO         escribe una página HTML autocontenida en ARCHIVO\n"
    "                         en lugar del texto\n"
    "  --solo-enlace          omite las líneas que no son del enlace\n"
    "  -h, --help             esta ayuda\n"
    "  --version              muestra la versión de korva-traza\n"
    "\n"
    "Sale con 0 si no halló problemas, 1 si los halló y 2 si no pudo leer.\n";

struct Opciones {
    int Version = -1;
    const char* Html = nullptr;
    bool SoloEnlace = false;
    std::vector<std::string> Archivos;
};

void Claves() {
    std::fprintf(stderr, "Claves de modelo:");
    int n = 0;
    for (const char* k = GetModelStrings(1); k != nullptr; k = GetModelStrings(0))
        std::fprintf(stderr, "%s%s", (n++ % 12) == 0 ? "\n " : " ", k);
    std::fprintf(stderr, "\n");
}

// Answers -1 to run, or the exit code (help, version, a usage error).
int LeerOpciones(int argc, char** argv, Opciones& O) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        const char* sig = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "-h" || a == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (a == "--version") {
            std::puts("korva-traza " KORVA_VERSION);
            return 0;
        } else if (a == "-m" || a == "--model") {
            if (sig == nullptr) {
                std::fprintf(stderr, "korva-traza: falta la clave del modelo después de %s\n", a.c_str());
                return 2;
            }
            O.Version = GetVersionCF(sig);
            if (O.Version <= 0) {
                std::fprintf(stderr, "korva-traza: modelo desconocido: %s\n", sig);
                Claves();
                return 2;
            }
            i++;
        } else if (a == "--html") {
            if (sig == nullptr) {
                std::fprintf(stderr, "korva-traza: falta el archivo después de --html\n");
                return 2;
            }
            O.Html = sig;
            i++;
        } else if (a == "--solo-enlace") {
            O.SoloEnlace = true;
        } else if (a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "korva-traza: opción desconocida: %s\n\n%s", a.c_str(), Usage);
            return 2;
        } else {
            O.Archivos.push_back(a);
        }
    }
    if (O.Archivos.empty()) O.Archivos.push_back("-");
    return -1;
}

std::string Titulo(const Opciones& O) {
    std::string t;
    for (const std::string& a : O.Archivos) t += (t.empty() ? "" : ", ") + (a == "-" ? std::string("entrada estándar") : a);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    Opciones O;
    int r = LeerOpciones(argc, argv, O);
    if (r >= 0) return r;

    std::vector<traza::Entrada> entradas;
    for (const std::string& a : O.Archivos) {
        if (a == "-") {
            entradas.push_back({"entrada estándar", stdin});
            continue;
        }
        std::FILE* f = std::fopen(a.c_str(), "rb");
        if (f == nullptr) {
            std::fprintf(stderr, "korva-traza: no se puede abrir %s: %s\n", a.c_str(), std::strerror(errno));
            return 2;
        }
        entradas.push_back({a, f});
    }

    std::FILE* pagina = nullptr;
    std::unique_ptr<traza::Salida> salida;
    auto crear = [&](int) -> traza::Salida* {
        if (O.Html == nullptr) {
            salida.reset(new traza::SalidaTexto(stdout));
            return salida.get();
        }
        pagina = std::fopen(O.Html, "wb");
        if (pagina == nullptr) {
            std::fprintf(stderr, "korva-traza: no se puede escribir %s: %s\n", O.Html, std::strerror(errno));
            return nullptr;
        }
        traza::SalidaHtml* h = new traza::SalidaHtml(pagina, O.Html, Titulo(O));
        salida.reset(h);
        if (!h->Lista()) {
            std::fprintf(stderr, "korva-traza: no se puede escribir junto a %s\n", O.Html);
            return nullptr;
        }
        return h;
    };
    traza::Resultado res = traza::LeerTrazas(entradas, O.Version, O.SoloEnlace, crear);
    salida.reset();
    for (traza::Entrada& e : entradas)
        if (e.Archivo != stdin) std::fclose(e.Archivo);
    bool escrita = pagina == nullptr || std::fclose(pagina) == 0;
    if (!res.Error.empty()) {
        std::fprintf(stderr, "korva-traza: %s\n", res.Error.c_str());
        return 2;
    }
    if (!escrita) {
        std::fprintf(stderr, "korva-traza: no se pudo terminar de escribir %s\n", O.Html);
        return 2;
    }
    if (O.Html != nullptr)
        std::printf("%s: %lld líneas leídas, %lld problemas; página escrita en %s\n", Titulo(O).c_str(),
                    res.Lineas, res.Problemas, O.Html);
    return res.Problemas > 0 ? 1 : 0;
}
