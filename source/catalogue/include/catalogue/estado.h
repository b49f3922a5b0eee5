// What an answer's status says, in the catalogue's texts: the two status
// words bit by bit, the auxiliary status and the document state. The bench's
// views show them on the screen and the trace reader writes them to a report,
// so both take them from here.
#pragma once

// The texts of the set bits of the fiscal status word, lowest bit first;
// answers how many were written to Out (at most Max). Bits, when given,
// receives the bit each text explains.
int TextosEstadoFiscal(int Version, unsigned short Word, const char** Out, int Max,
                       int* Bits = nullptr);

// The same for the printer status word. Bit 15 only repeats that another bit
// is set and has no text; the drawer of a model that reports one is always
// named, open or closed, once the word is not zero.
int TextosEstadoImpresor(int Version, unsigned short Word, const char** Out, int Max,
                         int* Bits = nullptr);

// The bytes that separate the fields of the answer to CodOper: FS, and line
// feeds too except where an answer carries texts with line feeds of their own.
const char* SeparadoresRespuesta(int Version, unsigned char CodOper);

// True when the answer to CodOper packs "name=value" items separated by '|'
// into its first field (configuration and capability reads).
bool RespuestaConItems(int Version, unsigned char CodOper);

// How the answer to CodOper tells the printer's inner state, if it does.
enum ClaseEstado {
    ESTADO_NINGUNO,    // not a status answer: nothing more to explain
    ESTADO_AUXILIAR,   // an auxiliary status word (and a document state, maybe)
    ESTADO_CARACTER,   // one state character, explained by the low table
    ESTADO_VENEZUELA,  // a decimal state number of the Venezuelan table
    ESTADO_ZENTA       // the second generation's own analysis
};

struct ExplicacionEstado {
    ClaseEstado Clase;
    int CampoAuxiliar;   // answer field (the two status words are 0 and 1)
    int CampoDocumento;  // answer field of the document state, or -1
    bool Anulado;        // the previous document reads "anulado", not "cancelado"
};

ExplicacionEstado ExplicacionDeEstado(int Version, unsigned char CodOper);

// The low byte of an auxiliary word, or a state character; nullptr when the
// model's table has no row for it.
const char* TextoAuxiliarBajo(int Version, int Valor);
// The texts of the high table whose mask meets Word; answers how many.
int TextosAuxiliarAlto(int Version, unsigned Word, const char** Out, int Max);
// The document the state's high byte names, or nullptr.
const char* TextoDocumento(int Version, unsigned Actual);
// A decimal state of the Venezuelan table, or nullptr.
const char* TextoEstadoVenezuela(int Valor);

extern const char ANTERIOR_ANULADO[];
extern const char ANTERIOR_CANCELADO[];
extern const char SIN_DOCUMENTO[];

// The second generation's status answer (ESTADO_ZENTA): its auxiliary word
// (field 2) bit by bit, its internal fiscal state (field 3) and the document
// in progress (field 4, 0 for none).
int TextosAuxiliarZenta(unsigned short Word, const char** Out, int Max);
const char* TextoEstadoInternoZenta(long Valor);
const char* TextoDocumentoZenta(long Codigo);
