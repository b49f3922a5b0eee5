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
    TIPO_CONFIGURACION,    // changes the printer's configuration, date, header...
    TIPO_ACCION            // nothing fiscal, but done again when sent again: moves paper,
                           // opens the drawer, writes the display, hands over the next
                           // block of a reading
};

// The kind of opcode CodOper for model Version (a registry id);
// TIPO_DESCONOCIDO for a model or opcode the catalogue does not know.
TipoComando TipoDeComando(int Version, unsigned char CodOper);

// Whether running the command again would change something: every kind but
// a query. An unknown kind counts as a change, which errs on the safe side.
bool ComandoCambiaEstado(int Version, unsigned char CodOper);

// The kind of a command as sent: Comando is the opcode, then each field
// after an FS. Some opcodes are told apart by a field (a Z or an X on one
// opcode, a payment whose qualifier cancels the ticket); without the fields
// TipoDeComando answers the opcode's plain kind, or its first when it has none
// (a Z rather than an X).
TipoComando TipoDeTrama(int Version, const char* Comando);

// A row of a family's table of kinds: opcode CodOper is of kind Tipo; when
// Campo is not 0, only if field Campo (1 the first after the opcode) reads
// Valor. The rows of one opcode that ask a field come before its plain row.
// A row of kind TIPO_DESCONOCIDO ends the table (an opcode may be 0).
struct TIPO_DE_COMANDO {
    unsigned char CodOper;
    TipoComando Tipo;
    int Campo;
    const char* Valor;
};

// The table of kinds of model Version's family, or nullptr.
const TIPO_DE_COMANDO* TablaDeTipos(int Version);

// The kind's name in Spanish, for messages ("consulta", "cierre Z"...).
const char* NombreTipoComando(TipoComando Tipo);
