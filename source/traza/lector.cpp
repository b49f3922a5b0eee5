// Streamed line reading, through zlib when the file is gzip.
#include "traza/lector.h"

#include <cstring>

#ifdef KORVA_TRAZA_ZLIB
#include <zlib.h>
#endif

namespace traza {

namespace {
// The two bytes every gzip stream begins with.
const unsigned char GzipMagia[] = {0x1F, 0x8B};
}

#ifdef KORVA_TRAZA_ZLIB
// Bloque receives the inflated text; Entrada holds the compressed input. Fin is set once a member
// of the stream has ended.
struct Lector::Gzip {
    z_stream Z;
    char Entrada[64 * 1024];
    bool Fin = false;
};
#else
struct Lector::Gzip {};
#endif

Lector::Lector(std::FILE* F) : Archivo(F) {}

Lector::~Lector() {
#ifdef KORVA_TRAZA_ZLIB
    if (Gz != nullptr) inflateEnd(&Gz->Z);
#endif
    delete Gz;
}

// Error is set only when nothing was read and the stream reports an error; a plain end of file
// leaves it false.
size_t Lector::Crudo(char* Destino, size_t N) {
    size_t n = std::fread(Destino, 1, N, Archivo);
    if (n == 0 && std::ferror(Archivo)) Error = true;
    return n;
}

// Refills Bloque from its start and returns false when no bytes came. Once Motivo is set, every
// later call returns false.
bool Lector::Llenar() {
    Pos = 0;
    Fin = 0;
    if (Motivo != nullptr) return false;
    if (Primero) {
        Primero = false;
        Fin = Crudo(Bloque, sizeof Bloque);
        // On the first call, a file shorter than two bytes or without the mark is plain, and the
        // block just read is served as it is.
        if (Fin < 2 || std::memcmp(Bloque, GzipMagia, 2) != 0) return Fin > 0;
#ifdef KORVA_TRAZA_ZLIB
        // What was read is the start of the compressed stream.
        Gz = new Gzip();
        std::memset(&Gz->Z, 0, sizeof Gz->Z);
        // 16 + MAX_WBITS makes zlib expect a gzip header and trailer rather than a raw zlib
        // stream.
        inflateInit2(&Gz->Z, 16 + MAX_WBITS);
        std::memcpy(Gz->Entrada, Bloque, Fin);
        Gz->Z.next_in = reinterpret_cast<Bytef*>(Gz->Entrada);
        Gz->Z.avail_in = static_cast<uInt>(Fin);
        Fin = 0;
#else
        Motivo = "es un archivo comprimido (gzip) y esta compilación no los lee: descomprímalo antes";
        Fin = 0;
        return false;
#endif
    }
    if (Gz == nullptr) {
        Fin = Crudo(Bloque, sizeof Bloque);
        return Fin > 0;
    }
#ifdef KORVA_TRAZA_ZLIB
    z_stream& z = Gz->Z;
    // inflate may take input without giving output, so the loop runs until some text comes out or
    // the input ends.
    while (Fin == 0) {
        if (z.avail_in == 0) {
            size_t n = Crudo(Gz->Entrada, sizeof Gz->Entrada);
            if (n == 0) {
                // Running out of input outside a member's end means the stream was cut.
                if (!Gz->Fin) Motivo = "el archivo comprimido (gzip) termina antes de tiempo";
                return false;
            }
            z.next_in = reinterpret_cast<Bytef*>(Gz->Entrada);
            z.avail_in = static_cast<uInt>(n);
        }
        if (Gz->Fin) {
            // Another member follows (files put together with cat).
            inflateReset(&z);
            Gz->Fin = false;
        }
        z.next_out = reinterpret_cast<Bytef*>(Bloque);
        z.avail_out = sizeof Bloque;
        int r = inflate(&z, Z_NO_FLUSH);
        Fin = sizeof Bloque - z.avail_out;
        if (r == Z_STREAM_END) {
            Gz->Fin = true;
        } else if (r != Z_OK && r != Z_BUF_ERROR) {
            Motivo = "el archivo comprimido (gzip) está dañado";
            // Text inflated before the damage is still handed out.
            return Fin > 0;
        }
    }
    return true;
#else
    return false;
#endif
}

// Copies bytes up to the next LF, refilling across block boundaries. Past MaxLinea the bytes are
// still consumed but dropped and Larga is set: from a 600 KiB line, 512 KiB are kept.
bool Lector::Siguiente(std::string* Linea) {
    Linea->clear();
    EraLarga = EraSinFin = EraConCR = false;
    bool alguno = false;
    for (;;) {
        if (Pos == Fin && !Llenar()) {
            // If the end of the file comes with nothing read, there are no more lines. If it comes
            // after part of a line, that line is the last one and has no end (SinFin).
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
    // Only a CR just before the end is removed, so a CR inside the line stays. A last line without
    // LF that ends in CR also counts as CR LF.
    if (!Linea->empty() && Linea->back() == '\r') {
        Linea->pop_back();
        EraConCR = true;
    }
    NumLinea++;
    return true;
}

}  // namespace traza
