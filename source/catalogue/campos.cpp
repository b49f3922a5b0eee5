// The bench writes one field per form row, separated by FS, then the row's
// fixed tail; a field action or an answer's format may add more fields,
// never fewer. Rows that share an opcode (a Z and an X closing) may differ:
// the least of them counts.
#include "catalogue/campos.h"

#include "catalogue/intercep.h"
#include "catalogue/modelos.h"

namespace {

const char FS = 0x1C;

int Separators(const char* Text) {
    int n = 0;
    for (; Text != nullptr && *Text != 0; ++Text)
        if (*Text == FS) n++;
    return n;
}

int FieldsOf(const COMMANDSET& Row) {
    int n = Separators(Row.BufAux);
    for (const Formatos* f = Row.Form; f != nullptr && f->Msg != nullptr; ++f) {
        n++;
        if (f->Msg[0] != 0) n += Separators(f->Format);
    }
    return n;
}

}  // namespace

int CamposMinimos(int Version, unsigned char CodOper) {
    const MODELO* Modelo = Version > 0 ? GetModelo(Version) : nullptr;
    if (Modelo == nullptr || Modelo->CommandSet == nullptr) return -1;
    int Least = -1;
    for (const COMMANDSET* c = Modelo->CommandSet; c->Opcion != nullptr; ++c) {
        if (c->CodOper != CodOper) continue;
        COMMANDSET Row = *c;
        AplicarVariante(Version, CodOper, Row);
        int n = FieldsOf(Row);
        if (Least < 0 || n < Least) Least = n;
    }
    if (Least >= 0) return Least;
    // A command the model's version knows and its family lacks.
    COMMANDSET Own = {"", CodOper, "", nullptr, nullptr, nullptr};
    return AplicarVariante(Version, CodOper, Own) && Own.Form != nullptr ? FieldsOf(Own) : -1;
}
