// Putting a trace back together as exchanges, and what went wrong in them.
#include "traza/conversacion.h"

#include "conversacion_estado.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "catalogue/estado.h"
#include "catalogue/modelos.h"
#include "link/frame.h"
#include "link/tracenames.h"
#include "traza/explica.h"

namespace traza {

using namespace interno;
using korvalink::FrameReader;

namespace {

// The Chilean model whose name a field begins with, or -1.
int ChilenoNombrado(const std::string& Campo) {
    int v = MatchVersion(Campo.c_str());
    if (v <= 0) return -1;
    const MODELO* m = GetModelo(v);
    if (m->Region != IMP_CHILE) return -1;
    return Campo.compare(0, std::strlen(m->PrnName), m->PrnName) == 0 ? v : -1;
}

}  // namespace

int ModeloDeLinea(const Linea& L) {
    if (L.Tipo != LINEA_ENLACE || L.Ev != EV_RECIBE || L.Bytes.size() < 2) return -1;
    korvalink::Frame f;
    FrameReader r;
    bool buena = false;
    for (unsigned char c : L.Bytes)
        if (r.Feed(c) == korvalink::FRAME_GOOD) {
            f = r.Last();
            buena = true;
            break;
        }
    if (!buena || f.Body.size() < 2) return -1;
    unsigned char op = static_cast<unsigned char>(f.Body[0]);
    std::vector<std::string> campos = CamposDeComando(f.Body);
    // The version answer names every model in its third field (after the
    // opcode and the two status words); a status request is refused by the
    // Chilean models with their name in a field, as the bench detects them.
    if (op == OP_VERSION) return campos.size() > 3 ? MatchVersion(campos[3].c_str()) : -1;
    if (op != 0x2A && op != 'S') return -1;
    for (size_t i = 1; i < campos.size(); i++) {
        int v = ChilenoNombrado(campos[i]);
        if (v > 0) return v;
    }
    return -1;
}

namespace {

bool LeerTrama(const std::string& Bytes, korvalink::Frame* F) {
    FrameReader r;
    for (unsigned char c : Bytes) {
        korvalink::FrameEvent e = r.Feed(c);
        if (e == korvalink::FRAME_GOOD) {
            *F = r.Last();
            return true;
        }
        if (e == korvalink::FRAME_BAD) return false;
    }
    return false;
}

// The answer's text: after the opcode and its FS, without the class the new
// protocol adds at the end.
std::string TextoDeRespuesta(const korvalink::Frame& F) {
    if (F.Body.size() < 2) return "";
    std::string t = F.Body.substr(2);
    if (F.Start == korvalink::SOH && t.size() >= 2 &&
        static_cast<unsigned char>(t[t.size() - 2]) == korvalink::FS)
        t.resize(t.size() - 2);
    return t;
}

void Suceso(Intercambio& I, const Linea& L, const std::string& Texto) {
    if (I.Eventos.size() >= MaxEventos) {
        I.EventosDeMas++;
        return;
    }
    std::string t = Texto;
    if (I.InicioMs >= 0 && L.Ms >= 0) t = "+" + Ms(L.Ms - I.InicioMs) + ": " + Texto;
    I.Eventos.push_back(t);
}

void Emitir(Estado& E, Intercambio& I, const char* SinResultado) {
    Bloque B;
    B.Clase = BLOQUE_INTERCAMBIO;
    B.Numero = ++E.Bloques;
    COMMANDSET copia;
    const COMMANDSET* fila = FilaDeComando(E.Version, I.Cuerpo, &copia) ? &copia : nullptr;
    std::string nombre = NombreDeComando(E.Version, I.Cuerpo);
    if (fila == nullptr && !I.Cuerpo.empty()) {
        unsigned char op = static_cast<unsigned char>(I.Cuerpo[0]);
        if (!E.Desconocidos[op] && op != 0xA1) {
            E.Desconocidos[op] = true;
            E.Anotar(0, "El " + nombre + " no está en el catálogo del modelo " +
                              std::string(GetPrnName(E.Version)) + ": ¿es otro modelo? (-m)");
        }
    }
    E.PorComando[nombre]++;
    std::string titulo = Hora(I.Sello) + "  enlace " + std::to_string(I.Enlace) + "  " + nombre;
    if (I.InicioMs >= 0 && I.FinMs >= I.InicioMs) titulo += "  " + Ms(I.FinMs - I.InicioMs);
    if (I.ConResultado)
        titulo += "  resultado " + std::to_string(I.Resultado);
    else
        titulo += "  sin resultado";
    if (I.Repeticion) titulo += "  (repetición)";
    B.Titulo = titulo;
    B.Problemas = I.Avisos;
    std::vector<Renglon> campos_comando;
    ExplicarComando(E.Version, I.Cuerpo, &campos_comando);
    if (!campos_comando.empty()) B.Detalle.push_back({0, "Campos"});
    B.Detalle.insert(B.Detalle.end(), campos_comando.begin(), campos_comando.end());
    if (I.Envios > 1) B.Detalle.push_back({0, "Trama enviada " + std::to_string(I.Envios) + " veces"});
    std::vector<CampoNombrado> campos;
    if (I.Respondida) {
        B.Detalle.push_back({0, "Respuesta"});
        ExplicarRespuesta(E.Version, I.Cuerpo, I.Respuesta, &B.Detalle, &campos);
    }
    if (I.Ocupado > 0) {
        long long fin = I.FinMs >= 0 ? I.FinMs : I.PrimerOcupadoMs;
        B.Detalle.push_back({0, "Impresor ocupado: " + std::to_string(I.Ocupado) + " DC2/DC4 durante " +
                                    Ms(fin - I.PrimerOcupadoMs)});
    }
    if (!I.Eventos.empty()) {
        B.Detalle.push_back({0, "Enlace"});
        for (const std::string& e : I.Eventos) B.Detalle.push_back({1, e});
        if (I.EventosDeMas > 0)
            B.Detalle.push_back({1, "y " + std::to_string(I.EventosDeMas) + " eventos más"});
    }
    if (I.ConResultado) {
        E.PorResultado[std::max(-MaxCodigo - 1, std::min(MaxCodigo + 1, I.Resultado))]++;
        B.Detalle.push_back({0, "Resultado " + std::to_string(I.Resultado) + ": " + TextoResultado(I.Resultado)});
        if (I.Resultado != 0) {
            B.Falla = true;
            B.Problemas.push_back("Resultado " + std::to_string(I.Resultado) + ": " + TextoResultado(I.Resultado) +
                                  (DesenlaceDesconocido(I.Resultado)
                                       ? "; el impresor pudo haber ejecutado el comando o no: sólo "
                                         "repetir la misma trama es seguro"
                                       : "") + ".");
        }
    } else {
        B.Falla = true;
        B.Problemas.push_back(SinResultado);
    }
    CambioDeDia(E, I.Dia, I.Sello);
    VerDuplicado(E, I, B);
    if (!I.Cuerpo.empty() && !EsConsulta(E.Version, I.Cuerpo) && I.ConResultado &&
        DesenlaceDesconocido(I.Resultado) && (E.Dudas.size() < MaxLugares || E.Dudas.count(I.Lugar)))
        E.Dudas[I.Lugar] = {I.Cuerpo, I.Sello, I.Resultado};
    if (I.ConResultado) Documentar(E, I, fila, campos, B);
    VerDemora(E, I, nombre, B);
    for (const std::string& p : B.Problemas) E.Anotar(B.Numero, Hora(I.Sello) + "  enlace " +
                                                          std::to_string(I.Enlace) + "  " + nombre + ": " + p);
    E.Destino->Escribir(B);
}

void Suelto(Estado& E, const Linea& L, const std::string& Texto, bool EsProblema) {
    Bloque B;
    B.Clase = BLOQUE_EVENTO;
    B.Numero = ++E.Bloques;
    B.Titulo = Hora(L.Sello) + "  enlace " + std::to_string(L.Enlace) + "  " + Texto;
    if (EsProblema) {
        B.Falla = true;
        B.Problemas.push_back(Texto);
        E.Anotar(B.Numero, B.Titulo);
    }
    E.Destino->Escribir(B);
}

void Empezar(Estado& E, EstadoEnlace& S, const Linea& L, const korvalink::Frame& F) {
    S.Actual = Intercambio();
    Intercambio& I = S.Actual;
    I.Enlace = L.Enlace;
    I.Lugar = S.Lugar.empty() ? "enlace " + std::to_string(L.Enlace) : S.Lugar;
    I.Sello = L.Sello;
    I.InicioMs = L.Ms;
    I.Dia = L.Dia;
    I.Cuerpo = F.Body;
    I.Seq = F.Seq;
    I.Envios = 1;
    I.Repeticion = S.RepeticionPedida;
    if (I.Repeticion) E.Repeticiones++;
    S.RepeticionPedida = false;
    S.EnCurso = true;
}

void Cerrar(Estado& E, EstadoEnlace& S, const char* Motivo) {
    if (!S.EnCurso) return;
    S.EnCurso = false;
    Emitir(E, S.Actual, Motivo);
}

const char* const SinFin = "La traza no tiene el resultado de este intercambio.";

void Envio(Estado& E, EstadoEnlace& S, const Linea& L) {
    korvalink::Frame f;
    if (L.Bytes.size() == 1 && static_cast<unsigned char>(L.Bytes[0]) == korvalink::NAK) {
        E.NakEnviados++;
        if (S.EnCurso) Suceso(S.Actual, L, "se pide al impresor su respuesta otra vez (NAK)");
        else Suelto(E, L, "NAK enviado", false);
        return;
    }
    if (!LeerTrama(L.Bytes, &f)) {
        // One byte is EnviarByte's; more must be a frame the link built.
        bool invalida = L.Bytes.size() > 1;
        std::string t = (invalida ? "bytes enviados que no forman una trama válida: " : "byte enviado: ") +
                        korvalink::NameBytes(L.Bytes);
        if (!S.EnCurso) return Suelto(E, L, t, invalida);
        Suceso(S.Actual, L, t);
        if (invalida) S.Actual.Avisos.push_back(t);
        return;
    }
    if (S.EnCurso && !S.Actual.ConResultado && f.Seq == S.Actual.Seq && f.Body == S.Actual.Cuerpo &&
        !S.RepeticionPedida) {
        S.Actual.Envios++;
        Suceso(S.Actual, L, "la trama se envía otra vez (reintento " + std::to_string(S.Actual.Envios - 1) + ")");
        return;
    }
    Cerrar(E, S, SinFin);
    Empezar(E, S, L, f);
}

void Recepcion(Estado& E, EstadoEnlace& S, const Linea& L) {
    unsigned char b0 = static_cast<unsigned char>(L.Bytes[0]);
    if (L.Bytes.size() == 1 && (b0 == korvalink::DC2 || b0 == korvalink::DC4)) {
        E.Ocupados++;
        if (!S.EnCurso) return Suelto(E, L, "DC2/DC4 fuera de un intercambio", false);
        if (S.Actual.Ocupado++ == 0) S.Actual.PrimerOcupadoMs = L.Ms;
        return;
    }
    if (L.Bytes.size() == 1 && b0 == korvalink::NAK) {
        E.NakRecibidos++;
        if (!S.EnCurso) return Suelto(E, L, "NAK recibido fuera de un intercambio", false);
        S.Actual.NakRecibidos++;
        return Suceso(S.Actual, L, "el impresor rechaza la trama (NAK)");
    }
    korvalink::Frame f;
    if (!LeerTrama(L.Bytes, &f)) {
        // The link writes "<" for good frames and control bytes alone.
        std::string t = "bytes recibidos que no forman una trama válida: " + korvalink::NameBytes(L.Bytes);
        if (!S.EnCurso) return Suelto(E, L, t, true);
        S.Actual.Avisos.push_back(t);
        return Suceso(S.Actual, L, t);
    }
    if (!S.EnCurso) return Suelto(E, L, "respuesta fuera de un intercambio: " + Legible(f.Body), false);
    if (f.Seq != S.Actual.Seq) return;  // the link says so next ("answer to an earlier frame")
    S.Actual.Respondida = true;
    S.Actual.Respuesta = TextoDeRespuesta(f);
}

struct TextoEvento {
    Evento Ev;
    const char* Texto;
    bool Problema;  // outside an exchange, a problem of its own
};

const TextoEvento Textos[] = {
    {EV_DESCARTA, "", false},
    {EV_AJENA, "llega la respuesta a una trama anterior: se ignora", false},
    {EV_MALFORMADA, "la respuesta está mal formada", false},
    {EV_INTERRUMPIDA, "una trama queda cortada por otra nueva", false},
    {EV_TIEMPO, "el impresor no respondió a tiempo (time-out)", false},
    {EV_TIEMPO_RUIDO, "sólo llegó ruido y se acabó el tiempo (time-out)", false},
    {EV_CORTADA, "la respuesta quedó cortada a mitad", false},
    {EV_ABANDONO, "la espera fue abandonada", false},
    {EV_CAIDO, "el enlace se cayó", true},
    {EV_ESCRITURA, "no se pudo escribir en el enlace", true},
    {EV_CIERRA, "enlace cerrado", false},
    {EV_DESCONOCIDO, "", false}};

void Otro(Estado& E, EstadoEnlace& S, const Linea& L) {
    const TextoEvento* t = Textos;
    for (; t->Ev != EV_DESCONOCIDO && t->Ev != L.Ev; ++t) {}
    std::string texto = t->Texto;
    switch (L.Ev) {
    case EV_DESCARTA: texto = std::to_string(L.Numero) + " bytes viejos descartados antes del comando"; break;
    case EV_DESCONOCIDO: texto = "evento desconocido: " + L.Resto; break;
    case EV_TIEMPO: case EV_TIEMPO_RUIDO: E.Tiempos++; if (S.EnCurso) S.Actual.Tiempos++; break;
    case EV_CAIDO: E.Caidas++; break;
    case EV_AJENA: E.Ajenas++; break;
    default: break;
    }
    if (S.EnCurso && L.Ev != EV_CIERRA) return Suceso(S.Actual, L, texto);
    if (L.Ev == EV_CIERRA) Cerrar(E, S, SinFin);
    Suelto(E, L, texto, t->Problema);
    // A closed link's handle may come back for another place.
    if (L.Ev == EV_CIERRA) E.Enlaces.erase(L.Enlace);
}

void Enlace(Estado& E, const Linea& L) {
    EstadoEnlace& S = E.Enlaces[L.Enlace];
    switch (L.Ev) {
    case EV_ABRE:
        Cerrar(E, S, SinFin);
        S = EstadoEnlace();
        S.Lugar = L.Resto;
        return Suelto(E, L, "enlace abierto: " + L.Resto, false);
    case EV_ABRE_FALLA:
        return Suelto(E, L, "no se pudo abrir el enlace: " + L.Resto, true);
    case EV_ENVIA:
        return Envio(E, S, L);
    case EV_RECIBE:
        return Recepcion(E, S, L);
    case EV_DANADA:
        E.Danadas++;
        if (!S.EnCurso) return Suelto(E, L, "respuesta dañada: " + Legible(L.Bytes), false);
        S.Actual.Danadas++;
        return Suceso(S.Actual, L, "llega una respuesta dañada: " + Legible(L.Bytes));
    case EV_RUIDO: {
        std::string t = std::to_string(L.Numero) + " bytes de ruido fuera de tramas";
        if (S.EnCurso) return Suceso(S.Actual, L, t);
        return Suelto(E, L, t, false);
    }
    case EV_REPITE:
        Cerrar(E, S, SinFin);
        S.RepeticionPedida = true;
        return;
    case EV_VELOCIDAD:
        Cerrar(E, S, SinFin);
        return Suelto(E, L, "cambio de velocidad a " + std::to_string(L.Numero) + " baudios", false);
    case EV_RESULTADO:
        if (!S.EnCurso) return Suelto(E, L, "resultado " + std::to_string(L.Numero) + " sin comando", false);
        S.Actual.ConResultado = true;
        S.Actual.Resultado = static_cast<int>(L.Numero);
        S.Actual.FinMs = L.Ms;
        return Cerrar(E, S, SinFin);
    default:
        return Otro(E, S, L);
    }
}

}  // namespace

Conversacion::Conversacion(int Version, Salida* Destino, bool SoloEnlace) : E(new Estado) {
    E->Version = Version;
    E->Destino = Destino;
    E->SoloEnlace = SoloEnlace;
}

Conversacion::~Conversacion() { delete E; }

void Conversacion::Aviso(const std::string& Texto) { E->Anotar(0, Texto); }

void Conversacion::Nota(const std::string& Texto) { E->Notas.push_back(Texto); }

void Conversacion::Leer(const Linea& L, const std::string& Donde) {
    if (L.Tipo == LINEA_ILEGIBLE) {
        E->Ilegibles++;
        E->Anotar(0, Donde + ": no se pudo leer (" + L.Motivo + "): " + LineaLegible(L.Texto.substr(0, 200)));
        return;
    }
    if (L.Tipo == LINEA_OTRA) {
        if (E->SoloEnlace) return;
        Bloque B;
        B.Clase = BLOQUE_AJENA;
        B.Numero = ++E->Bloques;
        B.Titulo = LineaLegible(L.Texto);
        E->Destino->Escribir(B);
        return;
    }
    Enlace(*E, L);
}

void Conversacion::FinDeArchivo(const std::string& Archivo, bool Cortado) {
    if (Cortado) E->Anotar(0, Archivo + ": la última línea está cortada (el archivo termina sin fin de línea).");
    for (auto& e : E->Enlaces) Cerrar(*E, e.second, "La traza termina en medio de este intercambio.");
}
void Conversacion::Terminar() {
    for (auto& e : E->Enlaces) Cerrar(*E, e.second, "La traza termina en medio de este intercambio.");
    DocumentosAbiertosAlFinal(*E);
    E->Destino->Terminar(E->Problemas, E->TotalProblemas, Resumen(*E));
}

}  // namespace traza
