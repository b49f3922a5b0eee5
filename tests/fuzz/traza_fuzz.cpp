// Any file given to korva-traza, read as a trace of any model: its first
// byte picks the model, the rest is the file. Whatever the bytes, the
// reader must finish, both reports must be drawn, and nothing may read
// past a field, a frame or a table (the sanitizers watch).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "catalogue/modelos.h"
#include "traza/lectura.h"
#include "traza/salidas.h"

namespace {

int Modelo(uint8_t Byte) {
    int n = 0;
    while (Modelos[n].Version != 0) n++;
    GetVersionCF("kal");  // fills the registry
    return Modelos[Byte % n].Version;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    int version = Modelo(Data[0]);
    std::string texto(reinterpret_cast<const char*>(Data + 1), Size - 1);
    for (int html = 0; html < 2; html++) {
        std::FILE* in = fmemopen(const_cast<char*>(texto.data()), texto.size(), "rb");
        if (texto.empty()) in = std::fopen("/dev/null", "rb");
        std::FILE* out = std::fopen("/dev/null", "wb");
        traza::SalidaTexto t(out);
        traza::SalidaHtml h(out, "/dev/shm/korva_traza_fuzz", "fuzz");
        traza::Salida* s = html ? static_cast<traza::Salida*>(&h) : &t;
        // Both with the model given and looked for in the trace.
        traza::Opciones op;
        op.SoloEnlace = html != 0;
        op.Crudo = html != 0;
        traza::LeerTrazas({{"fuzz", in}}, html ? -1 : version, op, [&](int) { return s; });
        std::fclose(in);
        std::fclose(out);
    }
    return 0;
}
