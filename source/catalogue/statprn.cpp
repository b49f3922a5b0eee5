// The messages of the wait for a printer that answers STATPRN: the registry
// names one per model.
#include "catalogue/modelos.h"

const char STATPRN_MensajeEspera[] =
    "\n\nEl impresor está procesando el comando, por favor, presionar 'a' para\n"
    "reintentar la recepción de la respuesta en forma automática o cualquier\n"
    "otra tecla para reintentar en forma manual...";

const char STATPRN_MensajeError[] =
    "\n\nEl impresor no puede continuar con el documento dado que el mismo está\n"
    "en condición de error. Por favor, corrija el problema, luego presionar 'a'\n"
    "para reintentar la recepción de la respuesta en forma automática o\n"
    "cualquier otra tecla para reintentar en forma manual...";
