// The Spanish text of every result code, for a point-of-sale program that
// shows or logs what went wrong. The codes are stable, so are these rows.
#include "korvalink.h"

namespace {

struct CodeText {
    int Code;
    const char* Text;
};

const CodeText Texts[] = {
    {KL_OK, "correcto"},
    {KL_ERR_HANDLE, "no hay un enlace abierto con ese identificador"},
    {KL_ERR_OPEN, "no se pudo abrir el puerto o el dispositivo"},
    {KL_ERR_CONNECT, "no se pudo conectar por TCP"},
    {KL_ERR_WRITE, "no se pudieron escribir los bytes"},
    {KL_ERR_TIMEOUT, "el impresor no respondio a tiempo (resultado desconocido)"},
    {KL_ERR_FRAME, "solo llegaron respuestas con errores (resultado desconocido)"},
    {KL_ERR_GONE, "el enlace se perdio (resultado desconocido)"},
    {KL_ERR_ARGUMENT, "argumento invalido"},
    {KL_STATPRN, "respondido: el impresor pide consultar su estado (STATPRN)"},
    {KL_ERR_TOO_LONG, "el comando no cabe en una trama"},
    {KL_ERR_NO_ANSWER, "todavia no hay respuesta en este enlace"},
    {KL_ABANDONED, "se abandono la espera (resultado desconocido)"},
    {KL_ERR_NOTHING_SENT, "no hay una trama de resultado desconocido que repetir"},
    {KL_OTHER_VARIANT, "el impresor respondio en la otra variante del protocolo"},
    {KL_ERR_TOO_MANY, "hay demasiados enlaces abiertos"},
    {KL_ERR_CLOSED, "el enlace se cerro durante la espera (resultado desconocido)"},
    {KL_ERR_BUSY, "el enlace está ocupado con otro intercambio"},
    {KL_ERR_TOO_LATE, "ya no se puede repetir: pasó el tiempo en que el impresor reconoce la trama"},
    {KL_ERR_SYSTEM, "falló una llamada al sistema operativo"},
    {1, nullptr}};

}  // namespace

const char* KORVALINK_CALL KorvaLinkErrorText(int Code) {
    for (const CodeText* t = Texts; t->Text != nullptr; ++t)
        if (t->Code == Code) return t->Text;
    return "codigo desconocido";
}

// The one rule for "the printer may have run it": the server, the bench, the
// trace reader and the examples all ask here.
int KORVALINK_CALL KorvaLinkOutcomeUnknown(int Code) {
    switch (Code) {
    case KL_ERR_WRITE:
    case KL_ERR_TIMEOUT:
    case KL_ERR_FRAME:
    case KL_ERR_GONE:
    case KL_ABANDONED:
    case KL_ERR_CLOSED:
        return 1;
    default:
        return 0;
    }
}
