// One line of a link trace, read: the time stamp, the link and the event,
// with the bytes of a frame or a byte given back as they went on the wire.
// Lines that are not the link's (the bench's own debug lines) are kept as
// they are.
#pragma once
#include <string>

namespace traza {

enum Evento {
    EV_ABRE,           // open <what>
    EV_ABRE_FALLA,     // open/connect ... failed, refused
    EV_ENVIA,          // > bytes
    EV_RECIBE,         // < bytes
    EV_DANADA,         // < bad bytes
    EV_RUIDO,          // skipped N bytes: ...
    EV_DESCARTA,       // dropped N stale bytes
    EV_AJENA,          // answer to an earlier frame ignored
    EV_MALFORMADA,     // answer malformed
    EV_INTERRUMPIDA,   // frame cut short by a new one
    EV_TIEMPO,         // time-out
    EV_TIEMPO_RUIDO,   // time-out after noise
    EV_CORTADA,        // answer cut short
    EV_ABANDONO,       // wait abandoned
    EV_REPITE,         // repeat of the last frame
    EV_VELOCIDAD,      // speed N
    EV_CIERRA,         // close
    EV_CAIDO,          // link gone
    EV_ESCRITURA,      // write failed
    EV_RESULTADO,      // result N
    EV_DESCONOCIDO     // a link line whose event this reader does not know
};

enum TipoLinea {
    LINEA_ENLACE,    // the link's own line
    LINEA_OTRA,      // any other line (the bench's, a person's notes)
    LINEA_ILEGIBLE   // the link's stamp, but bytes the trace never writes
};

struct Linea {
    TipoLinea Tipo = LINEA_OTRA;
    std::string Texto;     // the line as read, without its line end
    std::string Sello;     // "DDMMYY-HHMMSS.mmm" (link lines and stamped others)
    long long Ms = -1;     // the stamp in milliseconds from 1-1-2000, or -1
    int Dia = -1;          // the stamp's day, days from 1-1-2000, or -1
    int Enlace = 0;        // the link handle
    long Proceso = 0;      // the process that wrote it, 0 in traces that do not say
    Evento Ev = EV_DESCONOCIDO;
    std::string Bytes;     // the bytes of >, < and < bad, as on the wire
    long Numero = 0;       // of result, speed, skipped and dropped
    std::string Resto;     // the event's text after its words (what was opened)
    std::string Motivo;    // why a line could not be read (LINEA_ILEGIBLE)
};

// Reads Texto (one line, line end already taken off) into L.
void LeerLinea(const std::string& Texto, Linea* L);

// "DD/MM/YY", "DD/MM/YY HH:MM" or "DD/MM/YY HH:MM:SS" (as the report
// shows stamps) in milliseconds from 1-1-2000, the bound's end when Fin
// (the day's or the minute's last millisecond); -1 when it is none.
long long LeerFecha(const std::string& Texto, bool Fin);

// "DD/MM/YY HH:MM:SS.mmm" of a stamp, for people.
std::string SelloLegible(const std::string& Sello);

}  // namespace traza
