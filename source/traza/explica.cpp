// Commands and answers in the catalogue's words.
#include "traza/explica.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/estado.h"
#include "catalogue/intercep.h"
#include "link/tracenames.h"
#include "platform/cp850.h"

namespace traza {

namespace {

// Field separator byte; PalabrasDeEstado requires it at offset 4, between the two four-digit
// status words.
const char FS = 0x1C;
// Capacity of each array handed to a catalogue text lookup; Textos then appends as many entries as
// that lookup returns.
const int MaxTextos = 16;

// Two uppercase hex digits; the 4-byte buffer holds both digits and the terminator, e.g. 0x1C
// gives "1C".
std::string Hex2(unsigned char c) {
    char t[4];
    std::snprintf(t, sizeof t, "%02X", c);
    return t;
}

// Four uppercase hex digits, e.g. 0x0600 gives "0600".
std::string Hex4(unsigned short w) {
    char t[8];
    std::snprintf(t, sizeof t, "%04X", w);
    return t;
}

// Checking the size first keeps S.size() - n from wrapping below zero when the tail is longer than
// S; an empty tail always matches.
bool TerminaEn(const std::string& S, const char* Cola) {
    size_t n = std::strlen(Cola);
    return S.size() >= n && S.compare(S.size() - n, n, Cola) == 0;
}

// Length of the UTF-8 sequence at p (n bytes left), 0 when none starts there.
size_t LargoUtf8(const unsigned char* p, size_t n) {
    // The lead byte fixes the length: C2..DF gives 2, E0..EF gives 3, F0..F4 gives 4; C0, C1 and
    // F5 and above never start a sequence here. A sequence cut short by the end of the data, or
    // with a byte not of the form 10xxxxxx after the lead, gives 0. For example, C3 A1 gives 2.
    size_t l = 0;
    if (*p >= 0xC2 && *p <= 0xDF) l = 2;
    else if (*p >= 0xE0 && *p <= 0xEF) l = 3;
    else if (*p >= 0xF0 && *p <= 0xF4) l = 4;
    if (l == 0 || l > n) return 0;
    for (size_t i = 1; i < l; i++)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return l;
}

// Encodes cp as one to three UTF-8 bytes, e.g. 0xF1 becomes C3 B1 (0xC0|3, 0x80|0x31).
void Utf8(unsigned cp, std::string* Out) {
    if (cp < 0x80) {
        Out->push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        Out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
        Out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        Out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
        Out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        Out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The prompt's first line without its closing colon: the field's name.
std::string NombreDePregunta(const char* Msg) {
    // strcspn stops at the first newline or at the end; trailing spaces and colons are then
    // dropped, so "Tipo :" gives "Tipo".
    std::string n(Msg, std::strcspn(Msg, "\n"));
    while (!n.empty() && (n.back() == ' ' || n.back() == ':')) n.pop_back();
    return n;
}

// A prompt lists its choices as "'A' ..... Factura A": the meaning of Value.
std::string OpcionDePregunta(const char* Msg, const std::string& Valor) {
    // Only a one-character value can match a quoted choice letter.
    if (Valor.size() != 1) return "";
    // Walks the prompt line by line; p becomes null after the last line, which has no newline.
    for (const char* p = Msg; p != nullptr && *p != 0;) {
        while (*p == ' ') p++;
        // The && chain stops at the first mismatch, so it reads past p[0] only while the preceding
        // bytes matched.
        if (p[0] == '\'' && p[1] == Valor[0] && p[2] == '\'' && p[3] == ' ') {
            // Starts at the space after the closing quote and skips the run of spaces and dot
            // leaders before the choice's text.
            const char* t = p + 3;
            while (*t == ' ' || *t == '.') t++;
            std::string o(t, std::strcspn(t, "\n"));
            while (!o.empty() && (o.back() == ' ' || o.back() == ':')) o.pop_back();
            return o;
        }
        p = std::strchr(p, '\n');
        if (p != nullptr) p++;
    }
    return "";
}

// Starts with one empty part, so empty text gives one empty field, and k separators always give
// k+1 parts, adjacent ones giving empty parts. The c != 0 test matters because strchr also finds
// the terminating NUL, which would otherwise make every NUL byte a separator.
std::vector<std::string> Partir(const std::string& Texto, const char* Seps) {
    std::vector<std::string> partes(1);
    for (char c : Texto) {
        if (c != 0 && std::strchr(Seps, c) != nullptr)
            partes.emplace_back();
        else
            partes.back().push_back(c);
    }
    return partes;
}

// Only the first four characters must be hex digits; anything after them is allowed.
bool EsPalabra(const std::string& Campo) {
    if (Campo.size() < 4) return false;
    for (int i = 0; i < 4; i++)
        if (!std::isxdigit(static_cast<unsigned char>(Campo[i]))) return false;
    return true;
}

// Reads the first four characters as hex, e.g. "12AB..." gives 0x12AB; callers test EsPalabra
// first.
unsigned Palabra(const std::string& Campo) {
    return static_cast<unsigned>(std::strtoul(Campo.substr(0, 4).c_str(), nullptr, 16));
}

// Appends the first N texts of T, each as its own line at level Nivel.
void Textos(int Nivel, const char* const* T, int N, std::vector<Renglon>* Out) {
    for (int i = 0; i < N; i++) Out->push_back({Nivel, T[i]});
}

// A configuration read's "name=value|name=value" field, item by item.
void ListarItems(const std::string& Campo, std::vector<Renglon>* Out) {
    // Items without '=' or with an empty name are skipped; the value is split at the first '=', so
    // it may itself contain '='.
    for (const std::string& item : Partir(Campo, "|")) {
        size_t igual = item.find('=');
        if (igual == std::string::npos || igual == 0) continue;
        Out->push_back({2, Legible(item.substr(0, igual)) + " = " + Legible(item.substr(igual + 1))});
    }
}

// A word such as "0A40" is shown whole; its low byte (0x40) gets one text, and the whole word gets
// the list of set conditions.
void ExplicarAuxiliar(int Version, const std::string& Campo, std::vector<Renglon>* Out) {
    if (!EsPalabra(Campo)) {
        Out->push_back({1, "Estado auxiliar [" + Legible(Campo) + "]: no es una palabra de estado"});
        return;
    }
    unsigned valor = Palabra(Campo);
    Out->push_back({1, "Estado auxiliar [" + Hex4(static_cast<unsigned short>(valor)) + "]"});
    const char* bajo = TextoAuxiliarBajo(Version, static_cast<int>(valor & 0xFF));
    if (bajo != nullptr) Out->push_back({2, bajo});
    const char* t[MaxTextos];
    Textos(2, t, TextosAuxiliarAlto(Version, valor, t, MaxTextos), Out);
}

// The high byte names the current document: "0300" gives document 3 by name, or as "03" when the
// catalogue has no text for it. With the high byte zero there is no document, and a word of
// exactly 1 adds whether the previous one was annulled or cancelled.
void ExplicarDocumento(int Version, const std::string& Campo, bool Anulado,
                       std::vector<Renglon>* Out) {
    // A field that is not a status word adds nothing here, unlike the auxiliary status.
    if (!EsPalabra(Campo)) return;
    unsigned valor = Palabra(Campo);
    unsigned actual = valor >> 8;
    std::string t = "Estado del documento [" + Hex4(static_cast<unsigned short>(valor)) + "]: ";
    if (actual != 0) {
        const char* doc = TextoDocumento(Version, actual);
        Out->push_back({1, t + (doc != nullptr ? std::string("documento actual: ") + doc
                                               : "documento actual " + Hex2(static_cast<unsigned char>(actual)))});
        return;
    }
    Out->push_back({1, t + SIN_DOCUMENTO});
    if (valor == 1) Out->push_back({2, Anulado ? ANTERIOR_ANULADO : ANTERIOR_CANCELADO});
}

// A decimal field, or -1 when it is none.
long Decimal(const std::string& Campo) {
    // At most nine digits always fit in a long, so strtol cannot overflow; an empty field or any
    // non-digit gives -1.
    if (Campo.empty() || Campo.size() > 9) return -1;
    for (char c : Campo)
        if (c < '0' || c > '9') return -1;
    return std::strtol(Campo.c_str(), nullptr, 10);
}

void ExplicarZenta(const std::string& Auxiliar, const std::string& Interno, const std::string& Documento,
                   std::vector<Renglon>* Out) {
    if (EsPalabra(Auxiliar)) {
        unsigned short w = static_cast<unsigned short>(Palabra(Auxiliar));
        Out->push_back({1, "Estado auxiliar [" + Hex4(w) + "]"});
        const char* t[MaxTextos];
        Textos(2, t, TextosAuxiliarZenta(w, t, MaxTextos), Out);
    }
    // A non-decimal field reaches the lookup as -1.
    long interno = Decimal(Interno);
    const char* texto = TextoEstadoInternoZenta(interno);
    if (texto != nullptr) Out->push_back({1, "Estado interno [" + Interno + "]: " + texto});
    long doc = Decimal(Documento);
    if (doc == 0) Out->push_back({1, std::string("Comprobante en curso: ") + SIN_DOCUMENTO});
    texto = TextoDocumentoZenta(doc);
    if (texto != nullptr) Out->push_back({1, std::string("Comprobante en curso: ") + texto});
}

// The catalogue decides, by opcode, which answer fields hold status and how to read them.
void ExplicarEstado(int Version, unsigned char CodOper, const std::vector<std::string>& Campos,
                    std::vector<Renglon>* Out) {
    ExplicacionEstado e = ExplicacionDeEstado(Version, CodOper);
    // Indexes out of range, negative ones included, give an empty field, so a short answer never
    // reads past Campos.
    auto campo = [&](int i) { return i >= 0 && i < static_cast<int>(Campos.size()) ? Campos[i] : std::string(); };
    switch (e.Clase) {
    case ESTADO_AUXILIAR:
        ExplicarAuxiliar(Version, campo(e.CampoAuxiliar), Out);
        if (e.CampoDocumento >= 0) ExplicarDocumento(Version, campo(e.CampoDocumento), e.Anulado, Out);
        break;
    case ESTADO_CARACTER: {
        std::string c = campo(e.CampoAuxiliar);
        // Only the field's first character is looked up.
        const char* t = c.empty() ? nullptr : TextoAuxiliarBajo(Version, static_cast<unsigned char>(c[0]));
        if (t != nullptr) Out->push_back({1, "Estado auxiliar [" + Legible(c.substr(0, 1)) + "]: " + t});
        break;
    }
    case ESTADO_VENEZUELA: {
        std::string c = campo(e.CampoAuxiliar);
        char* fin = nullptr;
        // The whole field must be decimal and in 0..255: "12" gives 12, "12a" stops at 'a' and is
        // ignored.
        long v = std::strtol(c.c_str(), &fin, 10);
        const char* t = (!c.empty() && *fin == 0 && v >= 0 && v < 256) ? TextoEstadoVenezuela(static_cast<int>(v)) : nullptr;
        if (t != nullptr) Out->push_back({1, "Estado auxiliar [" + Legible(c) + "]: " + t});
        break;
    }
    case ESTADO_ZENTA:
        // This kind always reads its status from answer fields 2, 3 and 4.
        ExplicarZenta(campo(2), campo(3), campo(4), Out);
        break;
    case ESTADO_NINGUNO:
        break;
    }
}

}  // namespace

namespace {

// Rows end at the first one with a null Opcion. A row with a tail matches only a body ending in
// that tail, and the first such row wins at once; otherwise the first tail-less row of the opcode
// is kept.
const COMMANDSET* FilaDelModelo(int Version, unsigned char CodOper, const std::string& Cuerpo) {
    const COMMANDSET* fila = nullptr;
    for (const COMMANDSET* c = GetCommandSet(Version); c != nullptr && c->Opcion != nullptr; ++c) {
        if (c->CodOper != CodOper) continue;
        if (c->BufAux != nullptr && c->BufAux[0] != 0) {
            if (TerminaEn(Cuerpo, c->BufAux)) return c;
        } else if (fila == nullptr) {
            fila = c;
        }
    }
    // When every row of the opcode has a tail and none matched, the second loop falls back to the
    // first row of the opcode.
    if (fila != nullptr) return fila;
    // A body that matches no tail: still the opcode's first row.
    for (const COMMANDSET* c = GetCommandSet(Version); c != nullptr && c->Opcion != nullptr; ++c)
        if (c->CodOper == CodOper) return c;
    return nullptr;
}

}  // namespace

// Copies the row so that AplicarVariante can change the copy; the variant is chosen by the body's
// own opcode, even when the row came from another one.
bool FilaDeComando(int Version, const std::string& Cuerpo, COMMANDSET* Fila) {
    if (Cuerpo.empty()) return false;
    unsigned char op = static_cast<unsigned char>(Cuerpo[0]);
    const COMMANDSET* c = FilaDelModelo(Version, op, Cuerpo);
    // The slip's opening is the ticket's row sent under another opcode.
    bool slip = c == nullptr && op == CMD_ABRIR_DNF_SLIP && AbreDnfEnSlip(Version);
    // Only tried when the slip opcode has no row of its own.
    if (slip) c = FilaDelModelo(Version, CMD_ABRIR_DNF, Cuerpo);
    if (c == nullptr) return false;
    *Fila = *c;
    AplicarVariante(Version, op, *Fila);
    return true;
}

// For example, "Abrir ticket [40]", with trailing spaces trimmed from the description, or "comando
// 40" when no row is found.
std::string NombreDeComando(int Version, const std::string& Cuerpo) {
    if (Cuerpo.empty()) return "trama vacía";
    std::string hex = Hex2(static_cast<unsigned char>(Cuerpo[0]));
    COMMANDSET c;
    if (!FilaDeComando(Version, Cuerpo, &c)) return "comando " + hex;
    std::string d = c.Descripcion != nullptr ? c.Descripcion : "";
    while (!d.empty() && d.back() == ' ') d.pop_back();
    return d + " [" + hex + "]";
}

namespace {

// Bytes below 0x20 and 0x7F are named by korvalink::NameBytes one byte at a time, and ASCII passes
// as is. With ConUtf8, a valid UTF-8 sequence is copied whole. Any other high byte is read as
// CP850 and re-encoded as UTF-8.
std::string Convertir(const std::string& Bytes, bool ConUtf8) {
    std::string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(Bytes.data());
    size_t n = Bytes.size();
    for (size_t i = 0; i < n;) {
        size_t l = 0;
        if (p[i] < 0x20 || p[i] == 0x7F) {
            out += korvalink::NameBytes(std::string(1, static_cast<char>(p[i])));
            i++;
        } else if (p[i] < 0x80) {
            out.push_back(static_cast<char>(p[i++]));
        } else if (ConUtf8 && (l = LargoUtf8(p + i, n - i)) > 0) {
            out.append(Bytes, i, l);
            i += l;
        } else {
            Utf8(platform::Cp850ToUnicode(p[i++]), &out);
        }
    }
    return out;
}

}  // namespace

// Frame bytes: every high byte is read as CP850.
std::string Legible(const std::string& Bytes) { return Convertir(Bytes, false); }

// Text that may already be UTF-8; valid sequences are kept.
std::string LineaLegible(const std::string& Texto) { return Convertir(Texto, true); }

// Field 0 starts with the opcode byte.
std::vector<std::string> CamposDeComando(const std::string& Cuerpo) {
    return Partir(Cuerpo, "\x1C");
}

// Field 0, which holds the opcode, is skipped. The last fijos fields come from the row's fixed
// tail; the others take the names of the Formatos prompts in order, one each, until a prompt with
// a null Msg, and then fall back to "Campo i".
void ExplicarComando(int Version, const std::string& Cuerpo, std::vector<Renglon>* Out) {
    std::vector<std::string> campos = CamposDeComando(Cuerpo);
    COMMANDSET fila;
    bool hay = FilaDeComando(Version, Cuerpo, &fila);
    const Formatos* f = hay ? fila.Form : nullptr;
    size_t fijos = 0;
    if (hay && fila.BufAux != nullptr && TerminaEn(Cuerpo, fila.BufAux))
        fijos = CamposDeComando(fila.BufAux).size() - 1;
    for (size_t i = 1; i < campos.size(); i++) {
        std::string nombre, opcion;
        // With 5 fields (0..4) and fijos 2, fields 3 and 4 are fixed.
        if (i + fijos >= campos.size()) {
            nombre = "Campo fijo del comando";
        } else if (f != nullptr && f->Msg != nullptr) {
            nombre = NombreDePregunta(f->Msg);
            opcion = OpcionDePregunta(f->Msg, campos[i]);
            // The prompt pointer advances only when a field used it, so fixed fields consume no
            // prompt.
            ++f;
        }
        if (nombre.empty()) nombre = "Campo " + std::to_string(i);
        std::string t = nombre + " = " + Legible(campos[i]);
        if (!opcion.empty()) t += " (" + opcion + ")";
        Out->push_back({1, t});
    }
}

// The answer starts "XXXX<FS>YYYY", so it needs at least 9 bytes; the first word is the printer's
// status and the second the fiscal status.
bool PalabrasDeEstado(const std::string& Respuesta, unsigned short* Impresor, unsigned short* Fiscal) {
    if (Respuesta.size() < 9 || Respuesta[4] != FS) return false;
    std::string a = Respuesta.substr(0, 4), b = Respuesta.substr(5, 4);
    if (!EsPalabra(a) || !EsPalabra(b)) return false;
    *Impresor = static_cast<unsigned short>(Palabra(a));
    *Fiscal = static_cast<unsigned short>(Palabra(b));
    return true;
}

// Separators depend on the opcode. Without status words the raw answer is shown and nothing else
// is explained. Later fields take names from ElegirRespuestas, with Nombrados receiving the raw
// field bytes.
void ExplicarRespuesta(int Version, const std::string& Cuerpo, const std::string& Respuesta,
                       std::vector<Renglon>* Out, std::vector<CampoNombrado>* Nombrados) {
    unsigned char oper = Cuerpo.empty() ? 0 : static_cast<unsigned char>(Cuerpo[0]);
    std::vector<std::string> campos = Partir(Respuesta, SeparadoresRespuesta(Version, oper));
    unsigned short impresor = 0, fiscal = 0;
    if (PalabrasDeEstado(Respuesta, &impresor, &fiscal)) {
        const char* t[MaxTextos];
        Out->push_back({1, "Estado del impresor [" + Hex4(impresor) + "]"});
        Textos(2, t, TextosEstadoImpresor(Version, impresor, t, MaxTextos), Out);
        Out->push_back({1, "Estado fiscal [" + Hex4(fiscal) + "]"});
        Textos(2, t, TextosEstadoFiscal(Version, fiscal, t, MaxTextos), Out);
    } else {
        Out->push_back({1, "Sin palabras de estado: " + Legible(Respuesta)});
        return;
    }
    std::vector<const char*> punteros;
    // The pointers point into campos, which outlives the ElegirRespuestas call below.
    for (const std::string& c : campos) punteros.push_back(c.c_str());
    COMMANDSET fila;
    bool hay = FilaDeComando(Version, Cuerpo, &fila);
    // Builds the command only up to the body's first NUL byte.
    std::string comando(Cuerpo.c_str());
    const char* const* nombres =
        ElegirRespuestas(Version, comando.c_str(), punteros.data(), static_cast<int>(punteros.size()),
                         hay ? fila.Respuestas : nullptr);
    // Once the null entry that ends the names is met, quedan stays false, so no name past it is
    // ever read.
    bool quedan = nombres != nullptr;
    // Answer field 2 takes nombres[0]; an empty name keeps "Campo n".
    for (size_t i = 2; i < campos.size(); i++) {
        // Counted as the answer's fields, the two status words first.
        std::string nombre = "Campo " + std::to_string(i + 1);
        if (quedan && nombres[i - 2] == nullptr) quedan = false;
        if (quedan && nombres[i - 2][0] != 0) nombre = nombres[i - 2];
        // Empty fields are not shown, but they still use up their name and number.
        if (campos[i].empty()) continue;
        Out->push_back({1, nombre + " = " + Legible(campos[i])});
        if (Nombrados != nullptr) Nombrados->push_back({nombre, campos[i]});
    }
    // The item list is read from answer field 2.
    if (RespuestaConItems(Version, oper) && campos.size() > 2) ListarItems(campos[2], Out);
    ExplicarEstado(Version, oper, campos, Out);
}

}  // namespace traza
