// What the conversation keeps between lines, shared by the files that put
// the exchanges together, find the problems and draw the summary.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "catalogue/modelos.h"
#include "traza/conversacion.h"
#include "traza/explica.h"

namespace traza {
namespace interno {

const unsigned char OP_VERSION = 0x7F;
const unsigned char OP_STATPRN = 0xA1;
// Lists the report keeps whole; beyond them it only counts.
const size_t MaxProblemas = 1000;
const size_t MaxEventos = 40;
const size_t MaxDocumentos = 200;
const size_t MaxZetas = 200;
const size_t MaxLentos = 5;
const size_t MaxImpresores = 20;
const size_t MaxCrudo = 200;
// Places with a doubt or an open document kept at once: a trace of a few
// shops' lines has a handful; a hostile one must not grow the reader.
const size_t MaxLugares = 256;
// Links followed at once (a print server's day has tens); lines of links
// beyond are counted, not followed.
const size_t MaxEnlaces = 4096;
// Blocks held back while an unknown outcome waits for its repeat; past this
// the doubt is told as it stands.
const size_t MaxRetenidos = 2000;
// Result codes counted one by one; korvalink's are far inside.
const int MaxCodigo = 99;
// A printer busy this long with no earlier time of its own to compare with.
const long long OcupadoLargoMs = 10000;
// A fiscal day whose documents stop for this long and go on a later
// calendar day without a Z between was left without its Z.
const long long PausaDeJornadaMs = 4LL * 3600 * 1000;
const long long JornadaMaximaMs = 24LL * 3600 * 1000;

struct Intercambio {
    int Enlace = 0;
    long Proceso = 0;
    std::string Lugar;
    std::string Sello;
    long long InicioMs = -1, FinMs = -1, PrimerOcupadoMs = -1;
    int Dia = -1;
    std::string Archivo;
    long long Linea = 0;
    std::string Cuerpo;
    unsigned char Seq = 0;
    bool Nuevo = false;  // sent in the new protocol's frame (SOH)
    int Envios = 0, NakEnviados = 0, NakRecibidos = 0, Danadas = 0, Tiempos = 0, Ocupado = 0;
    bool Repeticion = false;
    bool YaRespondio = false;  // the printer had answered on this link before
    bool Respondida = false;
    std::string Respuesta;
    char Clase = 0;  // the new protocol's answer class ('S' STATPRN, 'R'), 0 for none
    bool ConResultado = false;
    int Resultado = 0;
    std::vector<std::string> Eventos;
    size_t EventosDeMas = 0;
    std::vector<Hallazgo> Avisos;  // problems seen on the way
    size_t AvisosDeMas = 0;
    std::vector<std::string> Crudo;
    size_t CrudoDeMas = 0;
};

struct EstadoEnlace {
    std::string Lugar;
    bool EnCurso = false;
    bool Respondio = false;  // the printer has answered on it
    bool RepeticionPedida = false;
    Intercambio Actual;
};

// A command whose outcome is unknown, per place: the POS must repeat it.
struct Duda {
    std::string Cuerpo;
    std::string Sello;
    int Resultado = 0;
    long long Bloque = 0;   // its block, held back until the doubt is settled
    size_t Hallazgo = 0;    // the finding in it that says so
    bool Retenido = false;  // the block is still held back
    // Told as a note while the printer had never answered: the error it is
    // once the printer shows it was there all along.
    std::string Despierta;
};

// A command the printer holds (STATPRN answers) until it can run it.
struct Retencion {
    std::string Cuerpo;
    std::string Nombre;
    std::string Sello;
    long long InicioMs = -1;
    long long Bloque = 0;
    long long Consultas = 0;
    std::string Causa;
};

struct Documento {
    std::string Lugar, Tipo, Abierto, Numero, Total, Estado;
    long long Bloque = 0;  // where it was opened
    std::map<unsigned char, long long> Hechos;  // fiscal operations answered 0, by opcode
};

// A command possibly run twice at a place, until an answer that counts the
// document's items proves it or the document ends.
struct Doble {
    unsigned char Op = 0;
    std::string Sello, Que;
};

struct Zeta {
    std::string Sello, Lugar, Numero, Total;
    long long Bloque = 0;
};

// The fiscal day of a place: from the first document after a Z to the next Z.
struct Jornada {
    int PrimerDia = -1;
    long long PrimerMs = -1, UltimoMs = -1;
    std::string Primero, Ultimo;
    long long Cerrados = 0;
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

// A place whose printer has never answered: its commands without answer,
// told once as a diagnosis of the link rather than one by one.
struct Mudo {
    long long Comandos = 0;
    std::string Desde;
    long long Bloque = 0;
};

struct Retenido {
    Bloque B;
    int Dudas = 0;  // doubts in it still waiting
};

}  // namespace interno

struct Conversacion::Estado {
    int Version;
    Salida* Destino;
    Opciones Op;
    long long Bloques = 0;
    std::map<long long, interno::EstadoEnlace> Enlaces;  // by process and handle
    long long LineasSinSeguir = 0;
    long long Barrido = 0;  // new links still to refuse before sweeping the map again
    std::map<std::string, interno::Duda> Dudas;
    std::map<std::string, interno::Retencion> Retenciones;
    std::map<std::string, unsigned short> Papel;
    std::map<std::string, interno::Mudo> Mudos;  // the printer word's faults last told, by place
    std::deque<interno::Retenido> Cola;
    std::map<std::string, interno::Documento> Abiertos;  // by place
    std::map<std::string, interno::Doble> Dobles;        // by place
    std::vector<interno::Documento> Documentos;
    long long DocumentosDeMas = 0;
    std::vector<interno::Zeta> Zetas;
    long long ZetasDeMas = 0;
    std::map<std::string, interno::Jornada> Jornadas;
    long long DocsAbiertos = 0, DocsCerrados = 0, DocsCancelados = 0, NumZetas = 0;
    std::vector<Problema> Problemas;
    Totales Cuenta;
    std::vector<std::string> Notas;
    std::map<std::string, long long> PorComando;
    std::map<int, long long> PorResultado;
    std::map<std::string, interno::Media> Duraciones;
    std::vector<interno::Lento> Lentos;
    std::map<unsigned char, bool> Desconocidos;
    std::map<long, bool> Procesos;
    std::map<std::string, bool> Impresores;  // what the links opened (a port, an address), for the header
    long long ImpresoresDeMas = 0;
    long long Tiempos = 0, NakRecibidos = 0, NakEnviados = 0, Repeticiones = 0, Danadas = 0,
              Caidas = 0, Ocupados = 0, Ajenas = 0, Ilegibles = 0;
    std::string Primero, Ultimo;  // the first and last stamps
    std::string Cruda;            // the line being read, for --crudo

    void Anotar(long long Bloque, Severidad Sev, const std::string& Texto) {
        if (Sev == SEV_ERROR) Cuenta.Errores++;
        else if (Sev == SEV_AVISO) Cuenta.Avisos++;
        else Cuenta.Notas++;
        if (Problemas.size() < interno::MaxProblemas) Problemas.push_back({Bloque, Sev, Texto});
    }
};

namespace interno {

using Estado = Conversacion::Estado;

// korvalink's result codes in words.
std::string TextoResultado(int Codigo);
// After these the command may or may not have run (korvalink decides).
bool DesenlaceDesconocido(int Codigo);
// Whether sending the command again would change something (the catalogue decides).
bool CambiaEstado(int Version, const std::string& Cuerpo);
// A duration for people.
std::string Ms(long long V);
std::string Hora(const std::string& Sello);
// "1 documento", "2 documentos".
std::string Plural(long long N, const char* Uno, const char* Varios);

// The block goes out once no doubt in it waits (conversacion.cpp).
void Publicar(Estado& E, Bloque&& B, int Dudas);
Bloque* BloqueRetenido(Estado& E, long long Numero);
void Soltar(Estado& E, long long Numero);

// What the printer said of the command (rechazos.cpp): a refusal (error
// bits of the status words) in words, empty when none; Sondeo says the
// refusal is korva's own detection asking what the printer knows.
std::string Rechazo(int Version, const Intercambio& I, bool* Sondeo);
// The printer word's faults (paper, cover, off-line) in words, "" for none.
std::string FallasDelImpresor(int Version, const std::string& Respuesta, unsigned short* Bits);
// STATPRN: a command held and polled for; true when the exchange belongs to
// such an incident (its findings are given then).
bool VerRetencion(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B, Intercambio* Completado);
void RetencionesAlFinal(Estado& E);

// The problems found over several exchanges (hallazgos.cpp).
void VerDuplicado(Estado& E, const Intercambio& I, Bloque& B);
void NuevaDuda(Estado& E, const Intercambio& I, const Bloque& B, size_t Hallazgo);
// The words of an unknown outcome of a command that changes something.
std::string TextoDesconocido(int Resultado);
// Commands left without any answer where the printer never answered: one
// diagnosis of the link (VerSilencio at each exchange, SilenciosAlFinal).
bool VerSilencio(Estado& E, const Intercambio& I, Bloque& B);
void SilenciosAlFinal(Estado& E);
void VerDemora(Estado& E, const Intercambio& I, const std::string& Nombre, Bloque& B);
// The printer reports paper, cover or mechanism faults: said when they change.
void VerPapel(Estado& E, const Intercambio& I, Bloque& B);

// The documents and the fiscal days (documentos.cpp).
void Documentar(Estado& E, const Intercambio& I, const std::vector<CampoNombrado>& Campos, Bloque& B);
void DocumentosAbiertosAlFinal(Estado& E);

// The summary's sections (resumen.cpp).
std::vector<Seccion> Resumen(const Estado& E);

}  // namespace interno
}  // namespace traza
