// The lines of a trace file, read a block at a time: memory stays the size
// of the longest line allowed, whatever the size of the file. A gzip file
// (a rotated trace, or one piped from zcat's peer) is read through zlib.
#pragma once
#include <cstdio>
#include <string>

namespace traza {

// Longer than any line the link writes (a frame of 64 KiB, every byte named
// in four characters); the rest of a longer line is skipped.
const size_t MaxLinea = 512 * 1024;

class Lector {
public:
    explicit Lector(std::FILE* F);
    ~Lector();
    // The next line, its line end (LF or CR LF) taken off; false at the end.
    bool Siguiente(std::string* Linea);
    long long Numero() const { return NumLinea; }
    // About the line just given:
    bool Larga() const { return EraLarga; }      // cut at MaxLinea
    bool SinFin() const { return EraSinFin; }    // the file ended inside it
    bool ConCR() const { return EraConCR; }      // it ended in CR LF
    bool ErrorDeLectura() const { return Error; }
    // Why the file could not be read on (a damaged gzip stream), or null.
    const char* Falla() const { return Motivo; }

private:
    std::FILE* Archivo;
    char Bloque[64 * 1024];
    size_t Pos = 0, Fin = 0;
    long long NumLinea = 0;
    bool EraLarga = false, EraSinFin = false, EraConCR = false, Error = false;
    const char* Motivo = nullptr;
    bool Primero = true;
    struct Gzip;
    Gzip* Gz = nullptr;
    bool Llenar();
    size_t Crudo(char* Destino, size_t N);
};

}  // namespace traza
