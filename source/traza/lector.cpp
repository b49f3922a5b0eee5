// Streamed line reading.
#include "traza/lector.h"

#include <cstring>

namespace traza {

bool Lector::Llenar() {
    Pos = 0;
    Fin = std::fread(Bloque, 1, sizeof Bloque, Archivo);
    if (Fin == 0 && std::ferror(Archivo)) Error = true;
    return Fin > 0;
}

bool Lector::Siguiente(std::string* Linea) {
    Linea->clear();
    EraLarga = EraSinFin = EraConCR = false;
    bool alguno = false;
    for (;;) {
        if (Pos == Fin && !Llenar()) {
            if (!alguno) return false;
            EraSinFin = true;
            break;
        }
        alguno = true;
        const char* inicio = Bloque + Pos;
        const void* nl = std::memchr(inicio, '\n', Fin - Pos);
        size_t n = nl ? static_cast<size_t>(static_cast<const char*>(nl) - inicio) : Fin - Pos;
        size_t cabe = Linea->size() < MaxLinea ? MaxLinea - Linea->size() : 0;
        if (n > cabe) EraLarga = true;
        Linea->append(inicio, n < cabe ? n : cabe);
        Pos += n;
        if (nl) {
            Pos++;
            break;
        }
    }
    // A file saved by a Windows editor may begin with the UTF-8 mark.
    if (NumLinea == 0 && Linea->compare(0, 3, "\xEF\xBB\xBF") == 0) Linea->erase(0, 3);
    if (!Linea->empty() && Linea->back() == '\r') {
        Linea->pop_back();
        EraConCR = true;
    }
    NumLinea++;
    return true;
}

}  // namespace traza
