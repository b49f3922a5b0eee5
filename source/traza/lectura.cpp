// The files of a trace read in turn. Without a model, lines wait (up to a
// bound) for the first answer that names it, then are read in order.
#include "traza/lectura.h"

#include <deque>
#include <memory>

#include "catalogue/modelos.h"
#include "traza/conversacion.h"
#include "traza/lector.h"
#include "traza/linea.h"

namespace traza {

namespace {

// Counts the problems as the report is told them.
class Contador : public Salida {
public:
    Contador(Salida* D, Resultado* R) : Destino(D), Res(R) {}
    void Escribir(const Bloque& B) override { Destino->Escribir(B); }
    void Terminar(const std::vector<Problema>& P, const Totales& T, const std::vector<Seccion>& S) override {
        Res->Hallazgos = T;
        Destino->Terminar(P, T, S);
    }

private:
    Salida* Destino;
    Resultado* Res;
};

struct Pendiente {
    std::string Texto;
    size_t Entrada;
    long long Numero;
    bool Larga, SinFin, ConCR, Ultima;
};

struct Lectura {
    const std::vector<Entrada>& Entradas;
    int Version;
    const Opciones& Op;
    const std::function<Salida*(int)>& Crear;
    Resultado Res;
    std::unique_ptr<Conversacion> Conv;
    std::unique_ptr<Contador> Cuenta;
    std::deque<Pendiente> Espera;
    size_t Esperando = 0;
    // Per entry: the line ends seen (1 LF, 2 CR LF), and whether their
    // mixture was already said.
    std::vector<int> Finales;
    std::vector<bool> Mezcla;
    std::vector<long long> DelEnlace, Ajenas;  // per entry: the link's lines and the others
    Linea L;
    bool ModeloVisto = false;

    bool Empezar(int V) {
        Res.Version = V;
        Salida* s = Crear(V);
        if (s == nullptr) return false;
        Cuenta.reset(new Contador(s, &Res));
        Conv.reset(new Conversacion(V, Cuenta.get(), Op));
        return true;
    }

    void Dar(const Pendiente& P) {
        const std::string& nombre = Entradas[P.Entrada].Nombre;
        std::string donde = nombre + ":" + std::to_string(P.Numero);
        if (P.Larga) Conv->Aviso(SEV_AVISO, donde + ": línea demasiado larga, leída sólo en parte.");
        // Windows writes its traces with CR LF, the others with LF: either is
        // right, both in one file means it was put together by hand.
        if (!P.SinFin || P.ConCR) Finales[P.Entrada] |= P.ConCR ? 2 : 1;
        if (Finales[P.Entrada] == 3 && !Mezcla[P.Entrada]) {
            Mezcla[P.Entrada] = true;
            Conv->Aviso(SEV_NOTA, donde + ": fines de línea mezclados (LF y CR LF) en el mismo archivo; se leen igual.");
        }
        LeerLinea(P.Texto, &L);
        if (!ModeloVisto) VerModelo(donde);
        Conv->Leer(L, nombre, P.Numero);
        if (P.Ultima) Conv->FinDeArchivo(nombre, P.SinFin);
    }

    // A trace read with -m that names another model: said once, on top.
    void VerModelo(const std::string& Donde) {
        int v = ModeloDeLinea(L);
        if (v <= 0) return;
        ModeloVisto = true;
        if (v == Res.Version) return;
        const MODELO* dicho = GetModelo(v);
        const MODELO* usado = GetModelo(Res.Version);
        Conv->Aviso(SEV_AVISO, Donde + ": la traza nombra el modelo " + dicho->PrnName + " (-m " + dicho->strModel +
                    "), pero se lee como " + usado->PrnName + " (-m " + usado->strModel +
                    "): los nombres de comandos y campos pueden no corresponder.");
    }

    void Contar(size_t Entrada) {
        if (L.Tipo == LINEA_OTRA) Ajenas[Entrada]++;
        else DelEnlace[Entrada]++;
    }

    // Lines of an entry: given at once when the model is known, kept
    // otherwise; false when the wait outgrew its bound.
    bool Tomar(Pendiente&& P) {
        if (Conv) {
            Dar(P);
            Contar(P.Entrada);
            return true;
        }
        LeerLinea(P.Texto, &L);
        Contar(P.Entrada);
        int v = ModeloDeLinea(L);
        Esperando += P.Texto.size() + 64;
        Espera.push_back(std::move(P));
        if (v > 0) {
            Res.ModeloHallado = true;
            ModeloVisto = true;
            if (!Empezar(v)) return false;
            for (const Pendiente& p : Espera) Dar(p);
            Espera.clear();
            return true;
        }
        return Esperando <= MaxEsperaModelo;
    }

    bool LeerEntrada(size_t i) {
        Lector lector(Entradas[i].Archivo);
        std::string texto;
        bool hay = lector.Siguiente(&texto);
        while (hay) {
            Pendiente p{std::move(texto), i, lector.Numero(), lector.Larga(), lector.SinFin(), lector.ConCR(), false};
            texto = std::string();
            hay = lector.Siguiente(&texto);
            p.Ultima = !hay;
            Res.Lineas++;
            if (!Tomar(std::move(p))) return false;
        }
        if (lector.Falla() != nullptr) {
            Falla = Entradas[i].Nombre + ": " + lector.Falla();
            return false;
        }
        if (lector.ErrorDeLectura()) {
            if (Conv) Conv->Aviso(SEV_ERROR, Entradas[i].Nombre + ": error de lectura; se muestra lo leído hasta ahí.");
        }
        return true;
    }

    std::string Falla;
};

}  // namespace

Resultado LeerTrazas(const std::vector<Entrada>& Entradas, int Version, const Opciones& Op,
                     const std::function<Salida*(int Version)>& Crear) {
    Lectura l{Entradas, Version, Op, Crear, Resultado(), nullptr, nullptr, {}, 0, {}, {}, {}, {}, Linea(), false, {}};
    l.Finales.assign(Entradas.size(), 0);
    l.Mezcla.assign(Entradas.size(), false);
    l.DelEnlace.assign(Entradas.size(), 0);
    l.Ajenas.assign(Entradas.size(), 0);
    if (Version > 0 && !l.Empezar(Version)) {
        l.Res.Error = "no se pudo crear el informe";
        return l.Res;
    }
    for (size_t i = 0; i < Entradas.size(); i++) {
        if (!l.LeerEntrada(i)) {
            if (!l.Falla.empty()) {
                l.Res.Error = l.Falla;
                return l.Res;
            }
            l.Res.Error = l.Conv ? "no se pudo crear el informe"
                                 : "la traza no nombra el modelo del impresor en sus primeros " +
                                       std::to_string(MaxEsperaModelo / (1024 * 1024)) +
                                       " MB (ninguna respuesta de versión lo dice): indíquelo con -m MODELO";
            return l.Res;
        }
    }
    // Lines of no link at all: a wrong file (a list, a document), not a
    // trace of a quiet day.
    for (size_t i = 0; i < Entradas.size(); i++)
        if (l.DelEnlace[i] == 0) {
            l.Res.Error = Entradas[i].Nombre + ": no es una traza del enlace (" +
                          (l.Ajenas[i] == 0 ? std::string("está vacío")
                                            : "ninguna de sus " + std::to_string(l.Ajenas[i]) +
                                                  " líneas es de korvalink") + ")";
            return l.Res;
        }
    if (!l.Conv) {
        l.Res.Error =
            "la traza no nombra el modelo del impresor (ninguna respuesta de versión lo dice): "
            "indíquelo con -m MODELO";
        return l.Res;
    }
    const MODELO* m = GetModelo(l.Res.Version);
    l.Conv->Nota(std::string("Modelo: ") + m->PrnName + " (-m " + m->strModel + "), " +
                 (l.Res.ModeloHallado ? "nombrado por la traza" : "indicado al leerla"));
    l.Conv->Nota("Líneas leídas: " + std::to_string(l.Res.Lineas));
    long long ajenas = 0;
    for (long long a : l.Ajenas) ajenas += a;
    if (ajenas > 0) l.Conv->Nota("Líneas que no son del enlace (se muestran como están): " + std::to_string(ajenas));
    for (size_t i = 0; i < Entradas.size(); i++)
        if (l.Finales[i] == 2) l.Conv->Nota(Entradas[i].Nombre + ": fines de línea de Windows (CR LF)");
    l.Conv->Terminar();
    return l.Res;
}

}  // namespace traza
