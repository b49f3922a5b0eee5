// The Spanish and English texts of every result code (UTF-8), for a
// point-of-sale program that shows or logs what went wrong. The codes are
// stable, so are these rows.
#include "korvalink.h"

namespace {

// One row of the table: a result code and its two fixed texts, which live for the whole run, so
// callers may keep the pointers.
struct CodeText {
    int Code;
    const char* Spanish;
    const char* English;
};

// The row with null texts ends the table: Find stops there and never compares its code, so new
// rows must go above it.
const CodeText Texts[] = {
    {KL_OK, "correcto", "success"},
    {KL_ERR_HANDLE, "no hay un enlace abierto con ese identificador", "no open link has that handle"},
    {KL_ERR_OPEN, "no se pudo abrir el puerto o el dispositivo", "the port or device could not be opened"},
    {KL_ERR_CONNECT, "no se pudo conectar por TCP", "the TCP connection could not be made"},
    {KL_ERR_WRITE, "no se pudieron escribir los bytes (resultado desconocido)",
     "the bytes could not be written (outcome unknown)"},
    {KL_ERR_TIMEOUT, "el impresor no respondió a tiempo (resultado desconocido)",
     "the printer did not answer in time (outcome unknown)"},
    {KL_ERR_FRAME, "solo llegaron respuestas con errores (resultado desconocido)",
     "only damaged answers arrived (outcome unknown)"},
    {KL_ERR_GONE, "el otro extremo cerró el enlace (resultado desconocido)",
     "the far end closed the link (outcome unknown)"},
    {KL_ERR_ARGUMENT, "argumento inválido", "invalid argument"},
    {KL_STATPRN, "respondido: el impresor pide consultar su estado (STATPRN)",
     "answered: the printer asks to be polled for its state (STATPRN)"},
    {KL_ERR_TOO_LONG, "el comando no cabe en una trama", "the command does not fit in a frame"},
    {KL_ERR_NO_ANSWER, "no hay respuesta a la última trama de este enlace",
     "the last frame of this link has no answer"},
    {KL_ABANDONED, "se abandonó la espera (resultado desconocido)", "the wait was given up (outcome unknown)"},
    {KL_ERR_NOTHING_SENT, "no hay una trama de resultado desconocido que repetir",
     "there is no frame of unknown outcome to repeat"},
    {KL_OTHER_VARIANT, "el impresor respondió en la otra variante del protocolo",
     "the printer answered in the other protocol variant"},
    {KL_ERR_TOO_MANY, "hay demasiados enlaces abiertos", "too many links are open"},
    {KL_ERR_CLOSED, "el enlace se cerró durante la espera (resultado desconocido)",
     "the link was closed during the wait (outcome unknown)"},
    {KL_ERR_BUSY, "el enlace está ocupado con otro intercambio", "the link is busy with another exchange"},
    {KL_ERR_TOO_LATE, "ya no se puede repetir: pasó el tiempo en que el impresor reconoce la trama",
     "too late to repeat: the printer no longer recognises the frame"},
    {KL_ERR_SYSTEM, "falló una llamada al sistema operativo", "a call to the operating system failed"},
    {1, nullptr, nullptr}};

// Given for any code the table lacks; Find never compares its code.
const CodeText Unknown = {0, "código desconocido", "unknown code"};

// A linear scan from the top in which the first match wins, so a code listed twice always shows
// its earlier row.
const CodeText& Find(int Code) {
    for (const CodeText* t = Texts; t->Spanish != nullptr; ++t)
        if (t->Code == Code) return *t;
    return Unknown;
}

}  // namespace

// Never null: every row above the end mark and the Unknown row carry both texts.
const char* KORVALINK_CALL KorvaLinkErrorText(int Code) { return Find(Code).Spanish; }

// Same lookup as the Spanish text, taking the other column of the row Find returns.
const char* KORVALINK_CALL KorvaLinkErrorTextEnglish(int Code) { return Find(Code).English; }

// The one rule for "the printer may have run it": the server, the bench, the
// trace reader and the examples all ask here.
int KORVALINK_CALL KorvaLinkOutcomeUnknown(int Code) {
    // These six codes are exactly the rows whose texts say "outcome unknown"; any other code,
    // including one the table lacks, gives 0. A new code of unknown outcome must be added both
    // here and in its text, or the two will disagree.
    switch (Code) {
    case KL_ERR_WRITE:
    case KL_ERR_TIMEOUT:
    case KL_ERR_FRAME:
    case KL_ERR_GONE:
    case KL_ABANDONED:
    case KL_ERR_CLOSED:
        // 1 means the printer may have run the frame, so the caller cannot treat it as not done.
        return 1;
    default:
        return 0;
    }
}
