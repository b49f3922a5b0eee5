// korva-traza: a link trace (SetFileLog, korva -l, korva-server -t) read as
// the printer's conversation, for the support engineer.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "korva_version.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "traza/lectura.h"
#include "traza/linea.h"
#include "traza/salidas.h"
#include "platform/arguments.h"
#include "platform/errors.h"

namespace {

// Printed whole by -h, and appended after the message for an unknown option. The exit codes it
// promises are the ones main returns: Uso gives 2, and the last line of main gives 1 only when
// errors were counted.
const char Usage[] =
    "Uso: korva-traza [-m MODELO] [--html ARCHIVO | --json] [--crudo] [--solo-enlace]\n"
    "                 [--desde FECHA] [--hasta FECHA] [--enlace N] [--comando XX] [--documento N]\n"
    "                 [ARCHIVO...]\n"
    "\n"
    "Lee la traza del enlace fiscal (SetFileLog de korvalink, korva -l,\n"
    "korva-server -t) y muestra la conversación con el impresor: cada comando\n"
    "con sus campos y su respuesta con nombre, las palabras de estado explicadas,\n"
    "los eventos del enlace, los problemas hallados (errores, avisos y notas) y\n"
    "un resumen. Sin ARCHIVO, o con -, lee la entrada estándar; un archivo .gz\n"
    "se lee tal cual.\n"
    "\n"
    "  -m, --model CLAVE      modelo del impresor (las claves de korva -m); sin\n"
    "                         -m se toma de la respuesta de versión de la traza\n"
    "  --html ARCHIVO         escribe una página HTML autocontenida en ARCHIVO\n"
    "                         (- para la salida estándar) en lugar del texto\n"
    "  --json                 escribe JSON, un objeto por línea, en lugar del texto\n"
    "  --crudo                muestra bajo cada intercambio sus líneas de la traza\n"
    "  --solo-enlace          omite las líneas que no son del enlace\n"
    "  --desde, --hasta FECHA sólo lo ocurrido desde o hasta FECHA, escrita\n"
    "                         \"DD/MM/AA\", \"DD/MM/AA HH:MM\" o \"DD/MM/AA HH:MM:SS\"\n"
    "  --enlace N             sólo el enlace N\n"
    "  --comando XX           sólo el comando de código XX (hexadecimal)\n"
    "  --documento N          sólo el documento de número N\n"
    "  -h, --help             esta ayuda\n"
    "  --version              muestra la versión de korva-traza\n"
    "\n"
    "Sale con 0 si no halló errores, 1 si los halló (los avisos y las notas no\n"
    "cuentan) y 2 si no pudo leer.\n";

// The parsed command line. Html stays null unless --html was given, and Lectura gathers the
// filters and display switches that are handed to the reader.
struct Opciones {
    // Stays -1 unless -m names a key that GetVersionCF accepts; LeerTrazas then receives -1 as it
    // is.
    int Version = -1;
    const char* Html = nullptr;
    bool Json = false;
    traza::Opciones Lectura;
    // Never empty once LeerOpciones answers -1: with no names given it holds "-", which means
    // standard input.
    std::vector<std::string> Archivos;
};

// Lists the keys that -m accepts on stderr. The first GetModelStrings call passes 1 and later
// calls pass 0, until one answers null. A new indented row starts before keys 0, 12, 24 and so on,
// so each row holds twelve keys.
void Claves() {
    std::fprintf(stderr, "Claves de modelo:");
    int n = 0;
    for (const char* k = GetModelStrings(1); k != nullptr; k = GetModelStrings(0))
        std::fprintf(stderr, "%s%s", (n++ % 12) == 0 ? "\n " : " ", k);
    std::fprintf(stderr, "\n");
}

// Messages go through the terminal: on Windows, in the console's code page.
void Decir(const std::string& Texto) { platform::TerminalWrite(Texto.data(), Texto.size(), true); }

// Like Decir, but it passes false as the last argument to TerminalWrite. main uses it only for the
// one-line summary after a page is written to a file.
void Contar(const std::string& Texto) { platform::TerminalWrite(Texto.data(), Texto.size(), false); }

// Answers 2 so that a caller can return it directly as the exit code, for usage errors and reading
// errors alike.
int Uso(const std::string& Texto) {
    Decir("korva-traza: " + Texto + "\n");
    return 2;
}

// Answers -1 to run, or the exit code (help, version, a usage error).
int LeerOpciones(int argc, char** argv, Opciones& O) {
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Taken before the option is known. For options that need a value it is consumed at the
        // end of the loop, so a value that starts with a dash, such as "--desde -", is still read
        // as a value and not as an option.
        const char* sig = i + 1 < argc ? argv[i + 1] : nullptr;
        bool conValor = a == "-m" || a == "--model" || a == "--html" || a == "--desde" || a == "--hasta" ||
                        a == "--enlace" || a == "--comando" || a == "--documento";
        // A valued option given as the last argument is a usage error, and the run exits with 2.
        if (conValor && sig == nullptr) return Uso("falta el valor después de " + a);
        if (a == "-h" || a == "--help") {
            platform::TerminalWrite(Usage, std::strlen(Usage), false);
            return 0;
        } else if (a == "--version") {
            std::puts("korva-traza " KORVA_VERSION);
            return 0;
        } else if (a == "-m" || a == "--model") {
            O.Version = GetVersionCF(sig);
            // A result of zero or less means the key is unknown, and the list of valid keys
            // follows the message.
            if (O.Version <= 0) {
                Uso(std::string("modelo desconocido: ") + sig);
                Claves();
                return 2;
            }
        } else if (a == "--html") {
            O.Html = sig;
        } else if (a == "--desde" || a == "--hasta") {
            // A negative answer means the text fit none of the three forms. The conditional
            // expression picks which field receives ms, so both options share this branch.
            long long ms = traza::LeerFecha(sig, a == "--hasta");
            if (ms < 0) return Uso("fecha mal escrita: " + std::string(sig) + " (DD/MM/AA, DD/MM/AA HH:MM o DD/MM/AA HH:MM:SS)");
            (a == "--desde" ? O.Lectura.DesdeMs : O.Lectura.HastaMs) = ms;
        } else if (a == "--enlace") {
            char* fin = nullptr;
            long n = std::strtol(sig, &fin, 10);
            // fin must reach the terminator, so "12x" stops at 'x' and is refused, and so is an
            // empty value. The accepted range is 0 to 1000000.
            if (*sig == 0 || *fin != 0 || n < 0 || n > 1000000) return Uso("número de enlace mal escrito: " + std::string(sig));
            O.Lectura.Enlace = static_cast<int>(n);
        } else if (a == "--comando") {
            char* fin = nullptr;
            // Read as hexadecimal: "2A" gives 42, while "100" gives 256, which the range check
            // refuses.
            long n = std::strtol(sig, &fin, 16);
            if (*sig == 0 || *fin != 0 || n < 0 || n > 255) return Uso("código de comando mal escrito: " + std::string(sig) + " (hexadecimal, 00 a FF)");
            O.Lectura.Comando = static_cast<int>(n);
        } else if (a == "--documento") {
            // Kept as text, and any character other than a decimal digit, a sign included, makes
            // it refused.
            O.Lectura.Documento = sig;
            if (O.Lectura.Documento.find_first_not_of("0123456789") != std::string::npos)
                return Uso("número de documento mal escrito: " + std::string(sig));
        } else if (a == "--json") {
            O.Json = true;
        } else if (a == "--crudo") {
            O.Lectura.Crudo = true;
        } else if (a == "--solo-enlace") {
            O.Lectura.SoloEnlace = true;
        } else if (a.size() > 1 && a[0] == '-') {
            Decir("korva-traza: opción desconocida: " + a + "\n\n" + Usage);
            return 2;
        } else {
            O.Archivos.push_back(a);
        }
        if (conValor) i++;
    }
    // Checked after the loop, so the refusal does not depend on the order of the two options.
    if (O.Html != nullptr && O.Json) return Uso("--html y --json no van juntos: elija una salida");
    if (O.Archivos.empty()) O.Archivos.push_back("-");
    return -1;
}

// Joins the input names with ", " and writes "-" as "entrada estándar": "a.log -" gives "a.log,
// entrada estándar". It titles the HTML page and opens the closing summary.
std::string Titulo(const Opciones& O) {
    std::string t;
    for (const std::string& a : O.Archivos) t += (t.empty() ? "" : ", ") + (a == "-" ? std::string("entrada estándar") : a);
    return t;
}

// The page is written beside its place and renamed at the end: a reading
// that fails leaves whatever was there before.
struct Pagina {
    // Temporal is Ruta plus ".nueva" and is set only when the page goes to a real file. F is
    // stdout when Ruta is "-".
    std::string Ruta, Temporal;
    std::FILE* F = nullptr;
    bool Estandar() const { return Ruta == "-"; }
};

}  // namespace

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    Opciones O;
    int r = LeerOpciones(argc, argv, O);
    // Zero or more is an exit code from help, version or a usage error.
    if (r >= 0) return r;

    Pagina pagina;
    if (O.Html != nullptr) {
        pagina.Ruta = O.Html;
        // "korva-traza --html pos.log pos.log" would write over the trace.
        for (const std::string& a : O.Archivos)
            if (a != "-" && !pagina.Estandar() && platform::SameFile(a.c_str(), O.Html))
                return Uso("la página " + pagina.Ruta + " es uno de los archivos a leer (" + a +
                           "): se escribiría encima de la traza. Indique otro archivo para --html.");
    }

    // Every file is opened in binary mode before any reading begins. The first one that cannot be
    // opened ends the run with exit 2 before any output is made.
    std::vector<traza::Entrada> entradas;
    for (const std::string& a : O.Archivos) {
        if (a == "-") {
            // Standard input is recorded like a file, but the loop after the reading never closes
            // it.
            entradas.push_back({"entrada estándar", stdin});
            continue;
        }
        std::FILE* f = platform::OpenFile(a.c_str(), "rb");
        if (f == nullptr) return Uso("no se puede abrir " + a + ": " + platform::ErrnoWords(errno));
        entradas.push_back({a, f});
    }

    // salida owns whichever output crear builds, and a null answer from crear means no output
    // could be made; the int it receives is unused. JSON is tried first, then plain text, and only
    // then the page. The page's temporary file is opened inside crear, so it is created only when
    // crear runs.
    std::unique_ptr<traza::Salida> salida;
    auto crear = [&](int) -> traza::Salida* {
        if (O.Json) {
            salida.reset(new traza::SalidaJson(stdout));
            return salida.get();
        }
        if (O.Html == nullptr) {
            salida.reset(new traza::SalidaTexto(stdout, true));
            return salida.get();
        }
        if (pagina.Estandar()) {
            pagina.F = stdout;
        } else {
            pagina.Temporal = pagina.Ruta + ".nueva";
            pagina.F = platform::OpenFile(pagina.Temporal.c_str(), "w");
            if (pagina.F == nullptr) {
                Decir("korva-traza: no se puede escribir " + pagina.Temporal + ": " + platform::ErrnoWords(errno) + "\n");
                return nullptr;
            }
        }
        // Handed to salida before Lista is asked, so the object is destroyed at the reset below
        // whether or not it is ready.
        traza::SalidaHtml* h = new traza::SalidaHtml(pagina.F, pagina.Ruta, Titulo(O));
        salida.reset(h);
        if (!h->Lista()) {
            Decir("korva-traza: no se puede escribir junto a " + pagina.Ruta + "\n");
            return nullptr;
        }
        return h;
    };
    traza::Resultado res = traza::LeerTrazas(entradas, O.Version, O.Lectura, crear);
    // Destroys the output before pagina.F is closed, because SalidaHtml was given that stream.
    salida.reset();
    for (traza::Entrada& e : entradas)
        if (e.Archivo != stdin) std::fclose(e.Archivo);
    bool escrita = true;
    // Applies only to a page in a real file. The temporary copy replaces Ruta only when it closed
    // without error and the reading reported none. In every other case it is removed, and whatever
    // was at Ruta stays as it was.
    if (pagina.F != nullptr && !pagina.Estandar()) {
        escrita = std::fclose(pagina.F) == 0;
        if (escrita && res.Error.empty()) escrita = platform::MoveFileOver(pagina.Temporal.c_str(), pagina.Ruta.c_str());
        if (!escrita || !res.Error.empty()) platform::RemoveFile(pagina.Temporal.c_str());
    }
    // A reading error is reported first and takes precedence over a writing error; both exit with
    // 2.
    if (!res.Error.empty()) return Uso(res.Error);
    if (!escrita) return Uso("no se pudo terminar de escribir " + pagina.Ruta);
    const traza::Totales& t = res.Hallazgos;
    // The summary goes out only when the page went to a file, because otherwise standard output
    // already carries the result. A count of one takes the singular, as in "1 error, 2 avisos, 0
    // notas".
    if (O.Html != nullptr && !pagina.Estandar())
        Contar(Titulo(O) + ": " + std::to_string(res.Lineas) + " líneas leídas, " + std::to_string(t.Errores) +
              (t.Errores == 1 ? " error, " : " errores, ") + std::to_string(t.Avisos) +
              (t.Avisos == 1 ? " aviso, " : " avisos, ") + std::to_string(t.Notas) +
              (t.Notas == 1 ? " nota" : " notas") + "; página escrita en " + pagina.Ruta + "\n");
    // Warnings and notes never change the exit code; one or more errors give 1.
    return t.Errores > 0 ? 1 : 0;
}
