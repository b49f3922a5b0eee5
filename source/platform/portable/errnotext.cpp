/*
 * Maps C library error numbers to fixed Spanish texts through one static table searched in order.
 * The socket-related entries are compiled in only where the platform defines those macros, so the
 * table's length differs between systems. An entry with a null text ends the table.
 */
#include "errnotext.h"

#include <cerrno>

namespace platform {

namespace {

// One table row: an errno value and the text shown for it.
struct ErrnoText {
    int Errno;
    const char* Text;
};

// The numbers a file, a serial port or a socket of this tree meets.
const ErrnoText Texts[] = {
    {EPERM, "Operación no permitida"},
    {ENOENT, "No existe el archivo o la carpeta"},
    {EINTR, "Llamada interrumpida"},
    {EIO, "Error de entrada/salida"},
    {ENXIO, "No existe el dispositivo o la dirección"},
    {EBADF, "Descriptor de archivo incorrecto"},
    {EAGAIN, "Recurso no disponible por el momento"},
    {ENOMEM, "No hay memoria suficiente"},
    {EACCES, "Permiso denegado"},
    {EBUSY, "Dispositivo o recurso ocupado"},
    {EEXIST, "El archivo ya existe"},
    {ENODEV, "No existe el dispositivo"},
    {ENOTDIR, "Una parte de la ruta no es una carpeta"},
    {EISDIR, "Es una carpeta"},
    {EINVAL, "Argumento inválido"},
    {ENFILE, "Demasiados archivos abiertos en el sistema"},
    {EMFILE, "Demasiados archivos abiertos"},
    {ENOSPC, "No queda espacio en el dispositivo"},
    {EROFS, "Sistema de archivos de solo lectura"},
    {EPIPE, "Tubería rota"},
    {ENAMETOOLONG, "Nombre de archivo demasiado largo"},
#ifdef ETIMEDOUT
    {ETIMEDOUT, "Se agotó el tiempo de espera"},
#endif
#ifdef ECONNREFUSED
    {ECONNREFUSED, "Conexión rechazada"},
#endif
#ifdef ECONNRESET
    {ECONNRESET, "La conexión fue cortada por el otro extremo"},
#endif
#ifdef EHOSTUNREACH
    {EHOSTUNREACH, "No hay ruta hasta el equipo"},
#endif
    {0, nullptr},
};

}  // namespace

const char* SpanishErrnoText(int Errno) {
    // The scan stops on the null text of the closing entry, not on its zero number, and the first
    // matching row wins.
    for (const ErrnoText* t = Texts; t->Text != nullptr; t++)
        if (t->Errno == Errno) return t->Text;
    // An unlisted number, 0 included, gets null rather than a generic text.
    return nullptr;
}

}  // namespace platform
