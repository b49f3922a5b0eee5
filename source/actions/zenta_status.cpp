// Status answer of the second-generation printers: the auxiliary word bit by
// bit, the internal fiscal state and the document in progress, explained in
// words after the detail view has listed the fields.
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "catalogue/estado.h"
#include "catalogue/families.h"
#include "catalogue/zenta.h"
#include "console/utils.h"

namespace Tavo {
namespace Argentina {
namespace RG3561 {
namespace Vantor_Funcs {

// Bit by bit, so the result does not depend on how the compiler lays out
// the bit fields.
EstadoAuxiliar::EstadoAuxiliar(unsigned short Valor)
    : MemoriaAuditoriaLlena(Valor & 1),
      MemoriaAuditoriaCasiLlena((Valor >> 1) & 1),
      DatosClienteAlmacenados((Valor >> 2) & 1),
      CodigoBarrasAlmacenado((Valor >> 3) & 1),
      ModoEntrenamiento((Valor >> 4) & 1),
      UltimoComprobanteFueCancelado((Valor >> 5) & 1),
      CajeroActivo((Valor >> 6) & 1),
      SinUso1((Valor >> 7) & 1),
      SinUso2((Valor >> 8) & 1),
      SinUso3((Valor >> 9) & 1),
      SinUso4((Valor >> 10) & 1),
      SinUso5((Valor >> 11) & 1),
      SinUso6((Valor >> 12) & 1),
      SinUso7((Valor >> 13) & 1),
      SinUso8((Valor >> 14) & 1),
      SinUso9((Valor >> 15) & 1) {}

unsigned short EstadoAuxiliar::ToInteger() const {
    const unsigned Bits[16] = {MemoriaAuditoriaLlena, MemoriaAuditoriaCasiLlena, DatosClienteAlmacenados,
                               CodigoBarrasAlmacenado, ModoEntrenamiento, UltimoComprobanteFueCancelado,
                               CajeroActivo, SinUso1, SinUso2, SinUso3, SinUso4, SinUso5, SinUso6,
                               SinUso7, SinUso8, SinUso9};
    unsigned Valor = 0;
    for (int i = 0; i < 16; i++) Valor |= Bits[i] << i;
    return static_cast<unsigned short>(Valor);
}

}  // namespace Vantor_Funcs
}  // namespace RG3561
}  // namespace Argentina
}  // namespace Tavo

namespace ZentaV100 {

namespace {

using Tavo::Argentina::RG3561::Vantor_Funcs::EstadoAuxiliar;

const char* const SIN_MENSAJE = "<No hay mensaje disponible para este estado>\n";

const char* Campo(const char* const* Fields, int i) {
    return (Fields != nullptr && Fields[i] != nullptr) ? Fields[i] : "";
}

int DigitoHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The first four characters as a hexadecimal word. A short field, or one
// that stops being hexadecimal, counts as the digits it has, as if written
// with leading zeros; nothing past the field is read.
unsigned short PalabraHexa(const char* s) {
    unsigned Valor = 0;
    for (int i = 0; i < 4 && s[i] != '\0'; i++) {
        int d = DigitoHexa(s[i]);
        if (d < 0) break;
        Valor = (Valor << 4) | static_cast<unsigned>(d);
    }
    return static_cast<unsigned short>(Valor);
}

// A decimal field; an empty or unreadable one counts 0, and a value past the
// range of int is clamped (it matches no state and no document anyway).
long Decimal(const char* s) {
    errno = 0;
    long v = std::strtol(s, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return v;
}

void ExplicarAuxiliar(const char* Campo2) {
    EstadoAuxiliar Estado(PalabraHexa(Campo2));
    ShowLine("\n\nSignificado del estado auxiliar [%04X]: \n", Estado.ToInteger());
    const char* Textos[16];
    int n = TextosAuxiliarZenta(Estado.ToInteger(), Textos, 16);
    for (int i = 0; i < n; i++) ShowLine("%s\n", Textos[i]);
    if (n == 0) ShowLine("%s", SIN_MENSAJE);
}

void ExplicarEstadoInterno(const char* Campo3) {
    long Valor = Decimal(Campo3);
    ShowLine("\nEstado interno [%ld]: \n", Valor);
    const char* Texto = TextoEstadoInternoZenta(Valor);
    if (Texto != nullptr)
        ShowLine("%s\n", Texto);
    else
        ShowLine("%s", SIN_MENSAJE);
}

void ExplicarComprobante(const char* Campo4) {
    ShowLine("\nComprobante en curso: \n");
    long Codigo = Decimal(Campo4);
    if (Codigo == 0) {
        ShowLine("Actualmente no hay un documento abierto\n");
        return;
    }
    const char* Texto = TextoDocumentoZenta(Codigo);
    if (Texto != nullptr) ShowLine("Documento Actual: %s\n", Texto);
}

}  // namespace

void AnalizarRespuestaStatus(const char* const* Fields) {
    ExplicarAuxiliar(Campo(Fields, 2));
    ExplicarEstadoInterno(Campo(Fields, 3));
    ExplicarComprobante(Campo(Fields, 4));
}

}  // namespace ZentaV100
