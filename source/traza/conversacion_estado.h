// What the conversation keeps between lines, shared by the files that put
// the exchanges together, find the problems and draw the summary.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "traza/conversacion.h"
#include "traza/explica.h"

namespace traza {
namespace interno {

const unsigned char OP_VERSION = 0x7F;
// Lists the report keeps whole; beyond them it only counts.
const size_t MaxProblemas = 1000;
const size_t MaxEventos = 40;
const size_t MaxDocumentos = 200;
const size_t MaxLentos = 5;
// Places with a doubt or an open document kept at once: a trace of a few
// shops' lines has a handful; a hostile one must not grow the reader.
const size_t MaxLugares = 256;
// Result codes counted one by one; korvalink's are far inside.
const int MaxCodigo = 99;
// A printer busy this long with no earlier time of its own to compare with.
const long long OcupadoLargoMs = 10000;

struct Intercambio {
    int Enlace = 0;
    std::string Lugar;
    std::string Sello;
    long long InicioMs = -1, FinMs = -1, PrimerOcupadoMs = -1;
    int Dia = -1;
    std::string Cuerpo;
    unsigned char Seq = 0;
    int Envios = 0, NakEnviados = 0, NakRecibidos = 0, Danadas = 0, Tiempos = 0, Ocupado = 0;
    bool Repeticion = false;
    bool Respondida = false;
    std::string Respuesta;
    bool ConResultado = false;
    int Resultado = 0;
    std::vector<std::string> Eventos;
    size_t EventosDeMas = 0;
    std::vector<std::string> Avisos;  // problems seen on the way
};

struct EstadoEnlace {
    std::string Lugar;
    bool EnCurso = false;
    bool RepeticionPedida = false;
    Intercambio Actual;
};

// A command whose outcome is unknown, per place: the POS must repeat it.
struct Duda {
    std::string Cuerpo;
    std::string Sello;
    int Resultado = 0;
};

struct Documento {
    std::string Lugar, Tipo, Abierto, Numero, Total, Estado;
};

struct Lento {
    long long Ms;
    long long Bloque;
    std::string Texto;
};

struct Media {
    long long Suma = 0;
    long long Cuenta = 0;
};

}  // namespace interno

struct Conversacion::Estado {
    int Version;
    Salida* Destino;
    bool SoloEnlace;
    long long Bloques = 0;
    std::map<int, interno::EstadoEnlace> Enlaces;
    std::map<std::string, interno::Duda> Dudas;
    std::map<std::string, interno::Documento> Abiertos;  // by place
    std::vector<interno::Documento> Documentos;
    long long DocsAbiertos = 0, DocsCerrados = 0, DocsCancelados = 0, Zetas = 0;
    int DiaActual = -1;
    long long CerradosDelDia = 0;
    bool ZetaDelDia = false;
    std::vector<Problema> Problemas;
    long long TotalProblemas = 0;
    std::vector<std::string> Notas;
    std::map<std::string, long long> PorComando;
    std::map<int, long long> PorResultado;
    std::map<std::string, interno::Media> Duraciones;
    std::vector<interno::Lento> Lentos;
    std::map<unsigned char, bool> Desconocidos;
    long long Tiempos = 0, NakRecibidos = 0, NakEnviados = 0, Repeticiones = 0, Danadas = 0,
              Caidas = 0, Ocupados = 0, Ajenas = 0, Ilegibles = 0;

    void Anotar(long long Bloque, const std::string& Texto) {
        TotalProblemas++;
        if (Problemas.size() < interno::MaxProblemas) Problemas.push_back({Bloque, Texto});
    }
};

namespace interno {

using Estado = Conversacion::Estado;

// korvalink's result codes in words.
std::string TextoResultado(int Codigo);
// After these the command may or may not have run.
bool DesenlaceDesconocido(int Codigo);
// A duration for people.
std::string Ms(long long V);
std::string Hora(const std::string& Sello);

// The problems found over several exchanges (hallazgos.cpp).
void CambioDeDia(Estado& E, int Dia, const std::string& Sello);
void Documentar(Estado& E, const Intercambio& I, const COMMANDSET* Fila,
                const std::vector<CampoNombrado>& Campos, Bloque& B);
bool EsConsulta(int Version, const std::string& Cuerpo);
void VerDuplicado(Estado& E, const Intercambio& I, Bloque& B);
void VerDemora(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B);
void DocumentosAbiertosAlFinal(Estado& E);

// The summary's sections (resumen.cpp).
std::vector<Seccion> Resumen(const Estado& E);

}  // namespace interno
}  // namespace traza
