// What each command of a model is: a query that changes nothing, a fiscal
// operation, a document's opening, closing or cancelling, a Z or X closing,
// a configuration change. The trace reader, the print server and the bench
// all ask here, so the answer is decided once.
#pragma once

enum TipoComando {
    TIPO_DESCONOCIDO = 0,  // not known to change nothing: treat as a change
    TIPO_CONSULTA,         // a query: asking it again changes nothing
    TIPO_FISCAL,           // a fiscal operation inside a document (item, payment, discount...)
    TIPO_APERTURA,         // opens a document
    TIPO_CIERRE,           // closes a document
    TIPO_CANCELACION,      // cancels the open document
    TIPO_CIERRE_Z,         // the day's Z closing
    TIPO_CIERRE_X,         // an X report
    TIPO_CONFIGURACION     // changes the printer's configuration, date, header...
};

// The kind of opcode CodOper for model Version (a registry id);
// TIPO_DESCONOCIDO for a model or opcode the catalogue does not know.
TipoComando TipoDeComando(int Version, unsigned char CodOper);

// Whether running the command again would change something: every kind but
// a query. An unknown kind counts as a change, which errs on the safe side.
bool ComandoCambiaEstado(int Version, unsigned char CodOper);

// The kind's name in Spanish, for messages ("consulta", "cierre Z"...).
const char* NombreTipoComando(TipoComando Tipo);
