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
#include "korvalink.h"
#include "traza/explica.h"

namespace traza {

using namespace interno;
using korvalink::FrameReader;

namespace {

// The Chilean model whose name a field begins with, or -1.
int ChilenoNombrado(const std::string& Campo) {
    // MatchVersion gives zero or less when the field names no model. A match still answers -1
    // unless the model's region is IMP_CHILE and the field begins with that model's own PrnName.
    int v = MatchVersion(Campo.c_str());
    if (v <= 0) return -1;
    const MODELO* m = GetModelo(v);
    if (m->Region != IMP_CHILE) return -1;
    return Campo.compare(0, std::strlen(m->PrnName), m->PrnName) == 0 ? v : -1;
}

}  // namespace

// Guesses the model from one line only: it must be a link line read from the printer, hold at
// least two bytes, and contain a good frame whose body has an opcode and more. Any other line
// answers -1.
int ModeloDeLinea(const Linea& L) {
    if (L.Tipo != LINEA_ENLACE || L.Ev != EV_RECIBE || L.Bytes.size() < 2) return -1;
    korvalink::Frame f;
    FrameReader r;
    bool buena = false;
    // Only the first good frame counts, and the bytes after it are not read. A bad frame here does
    // not stop the search, unlike LeerTrama.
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
    // Only opcodes 0x2A and 'S' are searched for a Chilean name. Field 0 is the opcode and is
    // skipped, so the status words and every later field are tried in order.
    if (op != 0x2A && op != 'S') return -1;
    for (size_t i = 1; i < campos.size(); i++) {
        int v = ChilenoNombrado(campos[i]);
        if (v > 0) return v;
    }
    return -1;
}

namespace {

// Gives the first good frame, but only if no bad frame comes before it. Bytes that never complete
// a frame also answer false, so a caller cannot tell a bad frame from an unfinished one.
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
std::string TextoDeRespuesta(const korvalink::Frame& F, char* Clase) {
    *Clase = 0;
    // A body of fewer than two bytes has no text. substr(2) drops the opcode and the FS after it.
    if (F.Body.size() < 2) return "";
    std::string t = F.Body.substr(2);
    // Only an SOH frame carries a class, and only when the byte before its last one is FS.
    // Example: an SOH body of op, FS, "abc", FS, "C" gives the text "abc" and Clase 'C'. Any other
    // frame keeps its whole text, and Clase stays 0.
    if (F.Start == korvalink::SOH && t.size() >= 2 &&
        static_cast<unsigned char>(t[t.size() - 2]) == korvalink::FS) {
        *Clase = t.back();
        t.resize(t.size() - 2);
    }
    return t;
}

// Past MaxEventos, events are only counted; Detallar later reports the count as "y N eventos más".
// When both times are known, the text gets the offset from the start. Example: a line at 1250 ms
// in an exchange begun at 1000 ms is prefixed with "+" and Ms(250).
void Suceso(Intercambio& I, const Linea& L, const std::string& Texto) {
    if (I.Eventos.size() >= MaxEventos) {
        I.EventosDeMas++;
        return;
    }
    std::string t = Texto;
    if (I.InicioMs >= 0 && L.Ms >= 0) t = "+" + Ms(L.Ms - I.InicioMs) + ": " + Texto;
    I.Eventos.push_back(t);
}

// The line being read, kept under its exchange (--crudo) up to a bound.
void Cruda(Estado& E, Intercambio& I) {
    // Leer fills E.Cruda only under Op.Crudo, so nothing is kept without it. Past MaxCrudo, lines
    // are only counted, and Encabezar turns the count into "y N líneas más".
    if (E.Cruda.empty()) return;
    if (I.Crudo.size() >= MaxCrudo) I.CrudoDeMas++;
    else I.Crudo.push_back(E.Cruda);
}

// A problem seen inside an exchange, kept up to a bound.
void Avisar(Intercambio& I, Severidad Sev, const std::string& Texto) {
    // Shares the MaxEventos bound with Suceso. The overflow becomes a single "y N problemas más"
    // finding in Encabezar.
    if (I.Avisos.size() >= MaxEventos) {
        I.AvisosDeMas++;
        return;
    }
    I.Avisos.push_back({Sev, Texto});
}

// No result, result 0 and KL_STATPRN add nothing here; Emitir reports a missing result itself.
// Otherwise the first case that fits is taken. A probe gives only a note. A known outcome is an
// error. An unknown outcome of a query is a warning. An unknown outcome of a command that changes
// state is an error, and NuevaDuda opens a doubt on that finding, which is the block's last.
void ResultadoEnPalabras(Estado& E, const Intercambio& I, Bloque& B, bool Sondeo) {
    if (!I.ConResultado || I.Resultado == 0 || I.Resultado == KL_STATPRN) return;
    std::string t = "Resultado " + std::to_string(I.Resultado) + ": " + TextoResultado(I.Resultado);
    if (Sondeo) {
        B.Problemas.push_back({SEV_NOTA, "Sondeo de detección de korva (" + t + ")."});
        return;
    }
    if (!DesenlaceDesconocido(I.Resultado)) {
        B.Problemas.push_back({SEV_ERROR, t + "."});
        return;
    }
    if (!CambiaEstado(E.Version, I.Cuerpo)) {
        // Asking again changes nothing: nothing is at stake.
        B.Problemas.push_back({SEV_AVISO, t + "; es una consulta: se puede volver a pedir sin riesgo."});
        return;
    }
    B.Problemas.push_back({SEV_ERROR, TextoDesconocido(I.Resultado)});
    NuevaDuda(E, I, B, B.Problemas.size() - 1);
}

// A detection probe: korva asking what the printer knows, in the other
// protocol variant or with a command the model may lack; not a fault.
bool EsSondeo(int Version, const Intercambio& I) {
    // A command that changes the printer's state is never a probe. KL_OTHER_VARIANT marks a probe
    // outright. Otherwise it takes all three of these: an SOH frame, a model for which
    // ImpresorManejaStatprn is false, and a result whose outcome is unknown.
    if (I.Cuerpo.empty() || CambiaEstado(Version, I.Cuerpo)) return false;
    if (I.ConResultado && I.Resultado == KL_OTHER_VARIANT) return true;
    return I.Nuevo && !ImpresorManejaStatprn(Version) && I.ConResultado && DesenlaceDesconocido(I.Resultado);
}

// The block's heading: where it is, what it is, how long and how it ended.
void Encabezar(Estado& E, Intercambio& I, const std::string& Nombre, Bloque& B) {
    // Block numbers come from E.Bloques, which every kind of block shares. The queue lookups in
    // BloqueRetenido and Soltar rely on these numbers rising by one.
    B.Clase = BLOQUE_INTERCAMBIO;
    B.Numero = ++E.Bloques;
    B.Linea = I.Linea;
    B.Archivo = I.Archivo;
    B.Ms = I.InicioMs;
    B.Enlace = I.Enlace;
    B.Comando = I.Cuerpo.empty() ? -1 : static_cast<unsigned char>(I.Cuerpo[0]);
    // B is fresh from Emitir, so the swap moves the raw lines into the block and leaves the
    // exchange's list empty.
    B.Crudo.swap(I.Crudo);
    if (I.CrudoDeMas > 0)
        B.Crudo.push_back("... y " + Plural(static_cast<long long>(I.CrudoDeMas), "línea más", "líneas más"));
    std::string titulo = Hora(I.Sello) + "  enlace " + std::to_string(I.Enlace) + "  " + Nombre;
    // Etiqueta stops before the duration and result, so Salir prefixes each finding with a short
    // label. Titulo goes on to hold both.
    B.Etiqueta = titulo;
    // The duration is shown only when both times are known and the end is not before the start.
    // Example: 1000 ms and 1340 ms add Ms(340).
    if (I.InicioMs >= 0 && I.FinMs >= I.InicioMs) titulo += "  " + Ms(I.FinMs - I.InicioMs);
    titulo += I.ConResultado ? "  resultado " + std::to_string(I.Resultado) : std::string("  sin resultado");
    if (I.Repeticion) titulo += "  (repetición)";
    B.Titulo = titulo;
    B.Problemas = I.Avisos;
    if (I.AvisosDeMas > 0)
        B.Problemas.push_back({SEV_AVISO, "y " + Plural(static_cast<long long>(I.AvisosDeMas), "problema más",
                                                        "problemas más") + " como estos en este intercambio"});
}

// The command, the answer and the link's events in the catalogue's words;
// Campos gets the answer's named fields.
void Detallar(Estado& E, const Intercambio& I, Bloque& B, std::vector<CampoNombrado>* Campos) {
    // The "Campos" heading appears only when the command has explained fields. The answer's
    // explanation fills both the detail and Campos, and Emitir passes Campos on to LoQueHizo.
    std::vector<Renglon> campos_comando;
    ExplicarComando(E.Version, I.Cuerpo, &campos_comando);
    if (!campos_comando.empty()) B.Detalle.push_back({0, "Campos"});
    B.Detalle.insert(B.Detalle.end(), campos_comando.begin(), campos_comando.end());
    if (I.Envios > 1) B.Detalle.push_back({0, "Trama enviada " + std::to_string(I.Envios) + " veces"});
    if (I.Respondida) {
        B.Detalle.push_back({0, "Respuesta"});
        ExplicarRespuesta(E.Version, I.Cuerpo, I.Respuesta, &B.Detalle, Campos);
    }
    if (I.Ocupado > 0) {
        // Without a result, FinMs is negative, so the busy span ends at the first DC2/DC4 itself
        // and is shown as Ms(0).
        long long fin = I.FinMs >= 0 ? I.FinMs : I.PrimerOcupadoMs;
        B.Detalle.push_back({0, "Impresor ocupado: " + std::to_string(I.Ocupado) + " DC2/DC4 durante " +
                                    Ms(fin - I.PrimerOcupadoMs)});
    }
    if (!I.Eventos.empty()) {
        B.Detalle.push_back({0, "Enlace"});
        for (const std::string& e : I.Eventos) B.Detalle.push_back({1, e});
        if (I.EventosDeMas > 0)
            B.Detalle.push_back({1, "y " + Plural(static_cast<long long>(I.EventosDeMas), "evento más", "eventos más")});
    }
    if (I.ConResultado) {
        // The tally clamps codes to the range from -MaxCodigo-1 to MaxCodigo+1. Every code above
        // MaxCodigo counts under MaxCodigo+1, and every code below -MaxCodigo counts under
        // -MaxCodigo-1.
        E.PorResultado[std::max(-MaxCodigo - 1, std::min(MaxCodigo + 1, I.Resultado))]++;
        B.Detalle.push_back({0, "Resultado " + std::to_string(I.Resultado) + ": " + TextoResultado(I.Resultado)});
    }
}

// What the printer did with a command it answered (or completed after
// holding it): refused it, or ran it, and then the documents follow.
// Answers whether it was a detection probe the printer did not know.
bool LoQueHizo(Estado& E, const Intercambio& Hecho, bool Retenido, const std::vector<CampoNombrado>& Campos,
               Bloque& B) {
    // A refusal that turns out to be a probe stays a note and still goes on to the documents. A
    // real refusal is an error and ends here with false.
    bool sondeo = false;
    std::string r = Rechazo(E.Version, Hecho, &sondeo);
    if (!r.empty()) {
        B.Problemas.push_back(sondeo ? Hallazgo{SEV_NOTA, "Sondeo de detección de korva: " + r + "."}
                                     : Hallazgo{SEV_ERROR, "El impresor rechazó el comando: " + r + "."});
        if (!sondeo) return false;
    }
    if (Hecho.Cuerpo.empty()) return sondeo;
    std::vector<CampoNombrado> suyos;
    // For a held command, the fields come from the completed exchange's answer, explained again
    // into a detail list that is thrown away. Otherwise the fields Detallar gathered are used.
    if (Retenido) {
        std::vector<Renglon> nada;
        ExplicarRespuesta(E.Version, Hecho.Cuerpo, Hecho.Respuesta, &nada, &suyos);
    }
    Documentar(E, Hecho, Retenido ? suyos : Campos, B);
    return sondeo;
}

// A command the model's catalogue lacks: said once per opcode, unless it
// was korva's detection asking.
void VerCatalogo(Estado& E, const Intercambio& I, const std::string& Nombre) {
    // E.Desconocidos is indexed by the opcode byte, so each opcode is warned about at most once
    // per trace, and STATPRN never. Cuerpo must not be empty, which Emitir checks before calling.
    unsigned char op = static_cast<unsigned char>(I.Cuerpo[0]);
    if (E.Desconocidos[op] || op == OP_STATPRN) return;
    E.Desconocidos[op] = true;
    E.Anotar(0, SEV_AVISO, "El " + Nombre + " no está en el catálogo del modelo " +
                               std::string(GetPrnName(E.Version)) + ": ¿es otro modelo? (-m)");
}

// Each step depends on the one before. Detallar fills campos before LoQueHizo reads them, and
// Encabezar gives the block number that the doubt lookup at the end compares.
void Emitir(Estado& E, Intercambio& I, const char* SinResultado) {
    COMMANDSET copia;
    bool conFila = FilaDeComando(E.Version, I.Cuerpo, &copia);
    std::string nombre = NombreDeComando(E.Version, I.Cuerpo);
    bool sondeo = EsSondeo(E.Version, I);
    // A repeat is the same command again, not another one.
    if (!I.Repeticion) E.PorComando[nombre]++;
    Bloque B;
    Encabezar(E, I, nombre, B);
    std::vector<CampoNombrado> campos;
    Detallar(E, I, B, &campos);
    if (!I.ConResultado) B.Problemas.push_back({SEV_ERROR, SinResultado});
    VerDuplicado(E, I, B);
    if (!VerSilencio(E, I, B)) ResultadoEnPalabras(E, I, B, sondeo);
    Intercambio completado;
    bool retenido = VerRetencion(E, I, nombre, B, &completado);
    // Documents come from a held command only when the hold completed with a body; otherwise they
    // come only from a result of 0. A probe found by LoQueHizo also stops the catalogue warning
    // below.
    if (retenido ? !completado.Cuerpo.empty() : I.ConResultado && I.Resultado == 0)
        sondeo = LoQueHizo(E, retenido ? completado : I, retenido, campos, B) || sondeo;
    if (!conFila && !I.Cuerpo.empty() && !sondeo) VerCatalogo(E, I, nombre);
    // VerPapel runs only for a command that was not held and does not change the printer's state.
    if (!retenido && !CambiaEstado(E.Version, I.Cuerpo)) VerPapel(E, I, B);
    VerDemora(E, I, nombre, B);
    // Under a document filter, a block without a document of its own takes the number of the
    // document open at its place, so Mostrado can match it.
    if (!E.Op.Documento.empty() && B.Documento.empty()) {
        auto doc = E.Abiertos.find(I.Lugar);
        if (doc != E.Abiertos.end()) B.Documento = doc->second.Numero;
    }
    // The block is held back only when the doubt at its place points at this very block, such as
    // one ResultadoEnPalabras just opened.
    int dudas = 0;
    if (!E.Dudas.empty()) {
        auto duda = E.Dudas.find(I.Lugar);
        dudas = duda != E.Dudas.end() && duda->second.Bloque == B.Numero ? 1 : 0;
    }
    Publicar(E, std::move(B), dudas);
}

// An event block outside any exchange. Its findings hold Texto as an error only when EsProblema is
// set, and it is never held back.
void Suelto(Estado& E, const Linea& L, const std::string& Texto, bool EsProblema) {
    Bloque B;
    B.Clase = BLOQUE_EVENTO;
    B.Numero = ++E.Bloques;
    B.Titulo = Hora(L.Sello) + "  enlace " + std::to_string(L.Enlace) + "  " + Texto;
    B.Ms = L.Ms;
    B.Enlace = L.Enlace;
    if (EsProblema) B.Problemas.push_back({SEV_ERROR, Texto});
    Publicar(E, std::move(B), 0);
}

// The exchange is reset before the raw line is stored, so the line that sends the frame opens its
// own exchange. That is why Enlace skips Cruda for EV_ENVIA.
void Empezar(Estado& E, EstadoEnlace& S, const Linea& L, const korvalink::Frame& F) {
    S.Actual = Intercambio();
    Cruda(E, S.Actual);
    Intercambio& I = S.Actual;
    I.Enlace = L.Enlace;
    I.Proceso = L.Proceso;
    I.Lugar = S.Lugar.empty() ? "enlace " + std::to_string(L.Enlace) : S.Lugar;
    if (L.Proceso > 0) I.Lugar += " (proceso " + std::to_string(L.Proceso) + ")";
    I.Sello = L.Sello;
    I.InicioMs = L.Ms;
    I.Dia = L.Dia;
    I.Cuerpo = F.Body;
    I.Seq = F.Seq;
    I.Nuevo = F.Start == korvalink::SOH;
    I.Envios = 1;
    // A pending EV_REPITE marks this exchange as a repetition and is used up. YaRespondio records
    // whether an earlier exchange on this link was answered.
    I.Repeticion = S.RepeticionPedida;
    I.YaRespondio = S.Respondio;
    if (I.Repeticion) E.Repeticiones++;
    S.RepeticionPedida = false;
    S.EnCurso = true;
}

// Does nothing when no exchange is in course, so its many callers may call it freely. Motivo
// becomes an error finding only when no result arrived.
void Cerrar(Estado& E, EstadoEnlace& S, const char* Motivo) {
    if (!S.EnCurso) return;
    S.EnCurso = false;
    S.Respondio = S.Respondio || S.Actual.Respondida;
    Emitir(E, S.Actual, Motivo);
}

const char* const SinFin = "La traza no tiene el resultado de este intercambio.";

void Envio(Estado& E, EstadoEnlace& S, const Linea& L) {
    korvalink::Frame f;
    // A lone NAK byte asks the printer to answer again. Inside an exchange it is an event of that
    // exchange; outside one it is a loose block that is not a problem.
    if (L.Bytes.size() == 1 && static_cast<unsigned char>(L.Bytes[0]) == korvalink::NAK) {
        E.NakEnviados++;
        if (S.EnCurso) {
            Cruda(E, S.Actual);
            Suceso(S.Actual, L, "se pide al impresor su respuesta otra vez (NAK)");
        }
        else Suelto(E, L, "NAK enviado", false);
        return;
    }
    if (!LeerTrama(L.Bytes, &f)) {
        // One byte is EnviarByte's; more must be a frame the link built.
        bool invalida = L.Bytes.size() > 1;
        std::string t = (invalida ? "bytes enviados que no forman una trama válida: " : "byte enviado: ") +
                        korvalink::NameBytes(L.Bytes);
        if (!S.EnCurso) return Suelto(E, L, t, invalida);
        Cruda(E, S.Actual);
        Suceso(S.Actual, L, t);
        if (invalida) Avisar(S.Actual, SEV_ERROR, t);
        return;
    }
    // The same sequence and body, sent before any result and with no repeat requested, is a retry
    // of the open exchange. Example: a frame sent three times shows "reintento 1" and "reintento
    // 2" and ends with Envios 3. Anything else closes the open exchange as unfinished and starts a
    // new one.
    if (S.EnCurso && !S.Actual.ConResultado && f.Seq == S.Actual.Seq && f.Body == S.Actual.Cuerpo &&
        !S.RepeticionPedida) {
        S.Actual.Envios++;
        Cruda(E, S.Actual);
        Suceso(S.Actual, L, "la trama se envía otra vez (reintento " + std::to_string(S.Actual.Envios - 1) + ")");
        return;
    }
    Cerrar(E, S, SinFin);
    Empezar(E, S, L, f);
}

void Recepcion(Estado& E, EstadoEnlace& S, const Linea& L) {
    // L.Bytes must hold at least one byte, since [0] is read before any size check.
    unsigned char b0 = static_cast<unsigned char>(L.Bytes[0]);
    if (L.Bytes.size() == 1 && (b0 == korvalink::DC2 || b0 == korvalink::DC4)) {
        E.Ocupados++;
        if (!S.EnCurso) return Suelto(E, L, "DC2/DC4 fuera de un intercambio", false);
        // Every DC2/DC4 is counted, but only the first one's time is kept, as the start of the
        // busy span.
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
        Avisar(S.Actual, SEV_ERROR, t);
        return Suceso(S.Actual, L, t);
    }
    if (!S.EnCurso) return Suelto(E, L, "respuesta fuera de un intercambio: " + Legible(f.Body), false);
    if (f.Seq != S.Actual.Seq) return;  // the link says so next ("answer to an earlier frame")
    // With the right sequence, a later answer replaces an earlier one's text and class, so the
    // last one received is kept.
    S.Actual.Respondida = true;
    S.Actual.Respuesta = TextoDeRespuesta(f, &S.Actual.Clase);
}

struct TextoEvento {
    Evento Ev;
    const char* Texto;
    bool Problema;  // outside an exchange, a problem of its own
};

// Searched in order by Otro. EV_DESCONOCIDO must stay last: it ends the search and stands for any
// event the table does not list. Otro replaces the empty texts with texts built from the line.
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
    // Inside an exchange every event except EV_CIERRA joins the exchange. EV_CIERRA first closes
    // the exchange as unfinished and then shows as a loose block.
    if (S.EnCurso && L.Ev != EV_CIERRA) return Suceso(S.Actual, L, texto);
    if (L.Ev == EV_CIERRA) Cerrar(E, S, SinFin);
    Suelto(E, L, texto, t->Problema);
}

long long Clave(const Linea& L) {
    // The process goes in the high 32 bits and the link, taken as unsigned, in the low 32, so a
    // negative link cannot borrow from the process. Example: process 3 and link 5 give
    // 12884901893.
    return (static_cast<long long>(L.Proceso) << 32) + static_cast<long long>(static_cast<unsigned>(L.Enlace));
}

// The link's state, or null when too many links are followed at once (a
// hostile trace): links idle between exchanges are let go first.
EstadoEnlace* EstadoDe(Estado& E, const Linea& L) {
    long long k = Clave(L);
    auto it = E.Enlaces.find(k);
    if (it != E.Enlaces.end()) return &it->second;
    if (E.Enlaces.size() >= MaxEnlaces) {
        // A sweep costs the whole map: after one that freed too little, the
        // next waits as many new links, so the cost per line stays flat.
        if (E.Barrido > 0) {
            E.Barrido--;
            E.LineasSinSeguir++;
            return nullptr;
        }
        // The sweep keeps any link with an exchange in course or a repeat pending, since dropping
        // one would lose its state.
        for (auto i = E.Enlaces.begin(); i != E.Enlaces.end();)
            if (!i->second.EnCurso && !i->second.RepeticionPedida) i = E.Enlaces.erase(i);
            else ++i;
        // A sweep that leaves half the cap or more freed too little. This line is refused, and
        // Barrido then refuses the next MaxEnlaces new links before another sweep is tried.
        if (E.Enlaces.size() >= MaxEnlaces / 2) {
            E.Barrido = static_cast<long long>(MaxEnlaces);
            E.LineasSinSeguir++;
            return nullptr;
        }
    }
    // Reached when the link is new and there is room, including after a sweep that freed enough.
    // operator[] creates a fresh state.
    return &E.Enlaces[k];
}

void Enlace(Estado& E, const Linea& L, const std::string& Archivo, long long Numero) {
    EstadoEnlace* p = EstadoDe(E, L);
    if (p == nullptr) return;
    EstadoEnlace& S = *p;
    // The line goes under the exchange it belongs to (--crudo); a frame
    // sent starts its own.
    if (S.EnCurso && L.Ev != EV_ENVIA && L.Ev != EV_ABRE && L.Ev != EV_REPITE && L.Ev != EV_VELOCIDAD)
        Cruda(E, S.Actual);
    switch (L.Ev) {
    // Opening closes what was in course and resets the whole link state. The place name is
    // recorded among the printers up to MaxImpresores; a name already known is always accepted,
    // and any other is only counted.
    case EV_ABRE:
        Cerrar(E, S, SinFin);
        S = EstadoEnlace();
        S.Lugar = L.Resto;
        if (E.Impresores.size() < MaxImpresores || E.Impresores.count(L.Resto)) E.Impresores[L.Resto] = true;
        else E.ImpresoresDeMas++;
        return Suelto(E, L, "enlace abierto: " + L.Resto, false);
    case EV_ABRE_FALLA:
        return Suelto(E, L, "no se pudo abrir el enlace: " + L.Resto, true);
    case EV_ENVIA:
        Envio(E, S, L);
        // Set only while Linea is still 0, that is, on the line that started the exchange; retries
        // keep the first line's file and number.
        if (S.EnCurso && S.Actual.Linea == 0) {
            S.Actual.Linea = Numero;
            S.Actual.Archivo = Archivo;
        }
        return;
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
    // Kept in RepeticionPedida, so the next frame sent starts a new exchange marked as a
    // repetition instead of counting as a retry.
    case EV_REPITE:
        Cerrar(E, S, SinFin);
        S.RepeticionPedida = true;
        return;
    case EV_VELOCIDAD:
        Cerrar(E, S, SinFin);
        return Suelto(E, L, "cambio de velocidad a " + std::to_string(L.Numero) + " baudios", false);
    case EV_RESULTADO:
        if (!S.EnCurso) return Suelto(E, L, "resultado " + std::to_string(L.Numero) + " sin comando", false);
        // ConResultado is set before Cerrar, so the SinFin text passed to it is never used as a
        // finding.
        S.Actual.ConResultado = true;
        S.Actual.Resultado = static_cast<int>(L.Numero);
        S.Actual.FinMs = L.Ms;
        return Cerrar(E, S, SinFin);
    default:
        Otro(E, S, L);
        // A closed link's handle may come back for another place.
        if (L.Ev == EV_CIERRA) E.Enlaces.erase(Clave(L));
        return;
    }
}

}  // namespace

namespace interno {

// Relies on the queue holding blocks numbered one after another from its front. Example: with 40
// at the front, block 43 is at index 3. A number outside the queue gives null.
Bloque* BloqueRetenido(Estado& E, long long Numero) {
    if (E.Cola.empty()) return nullptr;
    long long i = Numero - E.Cola.front().B.Numero;
    if (i < 0 || i >= static_cast<long long>(E.Cola.size())) return nullptr;
    return &E.Cola[static_cast<size_t>(i)].B;
}

namespace {

// Lets "007" and "7" compare equal. A string of zeros gives "0", and an empty string stays empty.
std::string SinCeros(const std::string& N) {
    size_t i = N.find_first_not_of('0');
    return i == std::string::npos ? (N.empty() ? N : "0") : N.substr(i);
}

// The document filter comes first and applies to every block, so a block without a document fails
// it. Lines that are not the link's show only when no link or command filter is set and SoloEnlace
// is off. A time window rejects any block without a time.
bool Mostrado(const Estado& E, const Bloque& B) {
    const Opciones& o = E.Op;
    if (!o.Documento.empty() && (B.Documento.empty() || SinCeros(B.Documento) != SinCeros(o.Documento)))
        return false;
    if (B.Clase == BLOQUE_AJENA) return !o.SoloEnlace && o.Enlace < 0 && o.Comando < 0;
    if (o.DesdeMs >= 0 || o.HastaMs >= 0) {
        if (B.Ms < 0) return false;
        if (o.DesdeMs >= 0 && B.Ms < o.DesdeMs) return false;
        if (o.HastaMs >= 0 && B.Ms > o.HastaMs) return false;
    }
    if (o.Enlace >= 0 && B.Enlace != o.Enlace) return false;
    if (o.Comando >= 0 && B.Comando != o.Comando) return false;
    return true;
}

// A block told: its findings listed, the block written (when shown).
void Salir(Estado& E, const Bloque& B) {
    if (!Mostrado(E, B)) return;
    for (const Hallazgo& h : B.Problemas) {
        // Exchange findings are prefixed with the block's label. Other blocks list their title in
        // place of the finding's text.
        std::string t = B.Clase == BLOQUE_INTERCAMBIO ? B.Etiqueta + ": " + h.Texto : B.Titulo;
        E.Anotar(B.Numero, h.Sev, t);
    }
    E.Destino->Escribir(B);
}

// Blocks leave in order, once the doubts at the front are settled.
void Vaciar(Estado& E) {
    // The front leaves once its doubts are settled, or unsettled when the queue grows past
    // MaxRetenidos, and its doubts are then marked as no longer held. Blocks behind an unsettled
    // front wait even when they are settled themselves, so output keeps its order.
    while (!E.Cola.empty() && (E.Cola.front().Dudas == 0 || E.Cola.size() > MaxRetenidos)) {
        Bloque& B = E.Cola.front().B;
        if (E.Cola.front().Dudas > 0)
            for (auto& d : E.Dudas)
                if (d.second.Bloque == B.Numero) d.second.Retenido = false;
        Salir(E, B);
        E.Cola.pop_front();
    }
}

}  // namespace

void Publicar(Estado& E, Bloque&& B, int Dudas) {
    // Nothing waits: the block goes out as it is.
    if (Dudas == 0 && E.Cola.empty()) return Salir(E, B);
    if (Dudas > 0) {
        auto& d = E.Dudas;
        for (auto& x : d)
            if (x.second.Bloque == B.Numero) x.second.Retenido = true;
    }
    E.Cola.push_back({std::move(B), Dudas});
    Vaciar(E);
}

// Clears the doubts of the block with that number wherever it sits in the queue, then drains. A
// number outside the queue only drains.
void Soltar(Estado& E, long long Numero) {
    long long i = E.Cola.empty() ? -1 : Numero - E.Cola.front().B.Numero;
    if (i >= 0 && i < static_cast<long long>(E.Cola.size())) E.Cola[static_cast<size_t>(i)].Dudas = 0;
    Vaciar(E);
}

}  // namespace interno

Conversacion::Conversacion(int Version, Salida* Destino, const Opciones& Op) : E(new Estado) {
    E->Version = Version;
    E->Destino = Destino;
    E->Op = Op;
}

Conversacion::~Conversacion() { delete E; }

void Conversacion::Aviso(Severidad Sev, const std::string& Texto) { E->Anotar(0, Sev, Texto); }

void Conversacion::Nota(const std::string& Texto) { E->Notas.push_back(Texto); }

void Conversacion::Leer(const Linea& L, const std::string& Archivo, long long Numero) {
    // An unreadable line becomes a warning that shows at most 200 characters of its text.
    if (L.Tipo == LINEA_ILEGIBLE) {
        E->Ilegibles++;
        E->Anotar(0, SEV_AVISO, Archivo + ":" + std::to_string(Numero) + ": no se pudo leer (" + L.Motivo +
                                    "): " + LineaLegible(L.Texto.substr(0, 200)));
        return;
    }
    if (L.Tipo == LINEA_OTRA) {
        // A line that is not the link's goes through Publicar like any other block, so it keeps
        // its place among held blocks.
        Bloque B;
        B.Clase = BLOQUE_AJENA;
        B.Numero = ++E->Bloques;
        B.Linea = Numero;
        B.Archivo = Archivo;
        B.Titulo = LineaLegible(L.Texto);
        Publicar(*E, std::move(B), 0);
        return;
    }
    if (E->Primero.empty()) E->Primero = L.Sello;
    E->Ultimo = L.Sello;
    if (L.Proceso > 0) E->Procesos[L.Proceso] = true;
    // E.Cruda is refreshed only here, for link lines, and Cruda() copies it under the exchange the
    // line belongs to.
    if (E->Op.Crudo) E->Cruda = std::to_string(Numero) + ": " + L.Texto;
    Enlace(*E, L, Archivo, Numero);
}

void Conversacion::FinDeArchivo(const std::string& Archivo, bool Cortado) {
    if (Cortado)
        E->Anotar(0, SEV_AVISO, Archivo + ": la última línea está cortada (el archivo termina sin fin de línea).");
    // Each file's end closes the exchanges in course on every link, so no exchange runs across
    // files. The links' own states are kept.
    for (auto& e : E->Enlaces) Cerrar(*E, e.second, "La traza termina en medio de este intercambio.");
}

void Conversacion::Terminar() {
    // Exchanges are closed first, so held commands and silences can settle. Then every remaining
    // doubt is released, and the queue is drained one block at a time through Soltar.
    for (auto& e : E->Enlaces) Cerrar(*E, e.second, "La traza termina en medio de este intercambio.");
    RetencionesAlFinal(*E);
    SilenciosAlFinal(*E);
    for (auto& d : E->Dudas) Soltar(*E, d.second.Bloque);
    E->Dudas.clear();
    while (!E->Cola.empty()) Soltar(*E, E->Cola.front().B.Numero);
    // Documents still open are reported only after every block has been written.
    DocumentosAbiertosAlFinal(*E);
    if (!E->Primero.empty()) E->Notas.push_back("Período: " + Hora(E->Primero) + " a " + Hora(E->Ultimo));
    if (!E->Impresores.empty()) {
        std::string t;
        for (auto& i : E->Impresores) t += (t.empty() ? "" : ", ") + i.first;
        if (E->ImpresoresDeMas > 0) t += " y otros (más de " + std::to_string(MaxImpresores) + ")";
        E->Notas.push_back("Impresores: " + t);
    }
    // Lines not followed because of the link cap are reported both as a warning and in the notes.
    if (E->LineasSinSeguir > 0) {
        // In the summary too: the list of problems may be full by now.
        std::string t = "La traza tiene más de " + std::to_string(MaxEnlaces) + " enlaces a la vez: " +
                        Plural(E->LineasSinSeguir, "línea", "líneas") + " de los enlaces de más no se siguieron.";
        E->Anotar(0, SEV_AVISO, t);
        E->Notas.push_back(t);
    }
    E->Destino->Terminar(E->Problemas, E->Cuenta, Resumen(*E));
}

}  // namespace traza
