// One trace line of each kind the link writes, read back: the event, the
// link, the number and the bytes it carries; and the lines that are not the
// link's or cannot be its.
#include <gtest/gtest.h>

#include <string>

#include "traza/linea.h"

namespace {

using namespace traza;

// One row of the table: the text that follows the stamp prefix, and what LeerLinea must make of
// it. Enlace, Numero and Bytes are compared only for rows that are not LINEA_ILEGIBLE.
struct Caso {
    const char* Texto;
    TipoLinea Tipo;
    Evento Ev;
    int Enlace;
    long Numero;
    const char* Bytes;  // nullptr: not checked
};

// This prefix goes in front of every row's text, so each case is a stamped link line and only the
// part after "korvalink " varies. The stamp is day, month and year, then hour, minute, second and
// milliseconds, as the SelloLegible check below shows.
const std::string P = "141226-045012.345: korvalink ";

// The last row has a null Texto, which stops the loop in EachEventOfTheLink, and its other fields
// are never read. Numero holds the skipped or dropped byte count, the speed or the result code.
// Enlace is -1 for an open that failed.
const Caso Casos[] = {
    {"0 open tcp 127.0.0.1:9100", LINEA_ENLACE, EV_ABRE, 0, 0, nullptr},
    {"3 open serial /dev/ttyS0", LINEA_ENLACE, EV_ABRE, 3, 0, nullptr},
    {"-1 open /dev/ttyS9 failed", LINEA_ENLACE, EV_ABRE_FALLA, -1, 0, nullptr},
    {"-1 open tcp 10.0.0.1:9 refused: too many links", LINEA_ENLACE, EV_ABRE_FALLA, -1, 0, nullptr},
    {"-1 connect 10.0.0.1:9 failed", LINEA_ENLACE, EV_ABRE_FALLA, -1, 0, nullptr},
    {"0 > <STX>!*<ETX>0050", LINEA_ENLACE, EV_ENVIA, 0, 0, "\x02!*\x03" "0050"},
    {"0 > <NAK>", LINEA_ENLACE, EV_ENVIA, 0, 0, "\x15"},
    {"0 < <DC2>", LINEA_ENLACE, EV_RECIBE, 0, 0, "\x12"},
    {"0 < <DC4>", LINEA_ENLACE, EV_RECIBE, 0, 0, "\x14"},
    {"0 < <NAK>", LINEA_ENLACE, EV_RECIBE, 0, 0, "\x15"},
    {"0 < <STX>!*<FS>0000<FS>0600<ETX>04B1", LINEA_ENLACE, EV_RECIBE, 0, 0,
     "\x02!*\x1c" "0000\x1c" "0600\x03" "04B1"},
    {"0 < <SOH><A0><ESC><STX><3C>x", LINEA_ENLACE, EV_RECIBE, 0, 0, "\x01\xA0\x1B\x02<x"},
    {"0 < bad <STX>!*<FS>0000<ETX>FFFF", LINEA_ENLACE, EV_DANADA, 0, 0, "\x02!*\x1c" "0000\x03" "FFFF"},
    {"0 skipped 5 bytes: abc<00><FF>", LINEA_ENLACE, EV_RUIDO, 0, 5, nullptr},
    {"0 dropped 12 stale bytes", LINEA_ENLACE, EV_DESCARTA, 0, 12, nullptr},
    {"0 answer to an earlier frame ignored", LINEA_ENLACE, EV_AJENA, 0, 0, nullptr},
    {"0 answer malformed", LINEA_ENLACE, EV_MALFORMADA, 0, 0, nullptr},
    {"0 frame cut short by a new one", LINEA_ENLACE, EV_INTERRUMPIDA, 0, 0, nullptr},
    {"0 time-out", LINEA_ENLACE, EV_TIEMPO, 0, 0, nullptr},
    {"0 time-out after noise", LINEA_ENLACE, EV_TIEMPO_RUIDO, 0, 0, nullptr},
    {"0 answer cut short", LINEA_ENLACE, EV_CORTADA, 0, 0, nullptr},
    {"0 wait abandoned", LINEA_ENLACE, EV_ABANDONO, 0, 0, nullptr},
    {"0 repeat of the last frame", LINEA_ENLACE, EV_REPITE, 0, 0, nullptr},
    {"0 speed 115200", LINEA_ENLACE, EV_VELOCIDAD, 0, 115200, nullptr},
    {"0 close", LINEA_ENLACE, EV_CIERRA, 0, 0, nullptr},
    {"0 link gone", LINEA_ENLACE, EV_CAIDO, 0, 0, nullptr},
    {"0 write failed", LINEA_ENLACE, EV_ESCRITURA, 0, 0, nullptr},
    {"0 result -5", LINEA_ENLACE, EV_RESULTADO, 0, -5, nullptr},
    {"7 result 0", LINEA_ENLACE, EV_RESULTADO, 7, 0, nullptr},
    {"0 something new", LINEA_ENLACE, EV_DESCONOCIDO, 0, 0, nullptr},
    // Cannot be the link's: a name it never writes, a byte it never leaves
    // bare, a send without bytes, a handle that is no number.
    {"0 > <STX>!*<XYZ>", LINEA_ILEGIBLE, EV_ENVIA, 0, 0, nullptr},
    {"0 > <02>!*<ETX>0050", LINEA_ILEGIBLE, EV_ENVIA, 0, 0, nullptr},
    {"0 > <STX>!*<ETX", LINEA_ILEGIBLE, EV_ENVIA, 0, 0, nullptr},
    {"0 > <STX>\xC3\xA9", LINEA_ILEGIBLE, EV_DESCONOCIDO, 0, 0, nullptr},
    {"0 < ", LINEA_ILEGIBLE, EV_RECIBE, 0, 0, nullptr},
    {"x close", LINEA_ILEGIBLE, EV_DESCONOCIDO, 0, 0, nullptr},
    {nullptr, LINEA_OTRA, EV_DESCONOCIDO, 0, 0, nullptr}};

TEST(TrazaLineas, EachEventOfTheLink) {
    for (const Caso* c = Casos; c->Texto != nullptr; ++c) {
        SCOPED_TRACE(c->Texto);
        Linea l;
        LeerLinea(P + c->Texto, &l);
        EXPECT_EQ(l.Tipo, c->Tipo);
        // An unreadable line must say why in Motivo. Its event, link and number are left
        // unchecked, so the Ev written in such rows is never compared.
        if (c->Tipo == LINEA_ILEGIBLE) {
            EXPECT_FALSE(l.Motivo.empty());
            continue;
        }
        EXPECT_EQ(l.Ev, c->Ev);
        EXPECT_EQ(l.Enlace, c->Enlace);
        EXPECT_EQ(l.Numero, c->Numero);
        if (c->Bytes != nullptr) {
            EXPECT_EQ(l.Bytes, std::string(c->Bytes));
        }
        // Every readable link line keeps the stamp of the shared prefix P unchanged.
        EXPECT_EQ(l.Sello, "141226-045012.345");
    }
}

// These lines are read with no prefix, and whatever their kind, Texto must hold the whole input
// exactly as given.
TEST(TrazaLineas, StampsAndForeignLines) {
    struct Otro {
        const char* Texto;
        TipoLinea Tipo;
        const char* Sello;
    } otros[] = {
        // The bench's own debug line: stamped to the second, kept as it is.
        {"141226-045012: Buscando controlador fiscal...", LINEA_OTRA, "141226-045012"},
        {"una nota escrita a mano", LINEA_OTRA, ""},
        {"", LINEA_OTRA, ""},
        // Dates that are none are no stamp.
        {"991326-045012.345: korvalink 0 close", LINEA_OTRA, ""},
        {"141226-245012.345: korvalink 0 close", LINEA_OTRA, ""},
        {"141226-045012.345: korvalinkX 0 close", LINEA_OTRA, "141226-045012.345"},
        {"141226-045012.345: korvalink 0 close", LINEA_ENLACE, "141226-045012.345"},
        {nullptr, LINEA_OTRA, nullptr}};
    // A line can keep its stamp and still be LINEA_OTRA, as the korvalinkX row expects.
    for (const Otro* o = otros; o->Texto != nullptr; ++o) {
        SCOPED_TRACE(o->Texto);
        Linea l;
        LeerLinea(o->Texto, &l);
        EXPECT_EQ(l.Tipo, o->Tipo);
        EXPECT_EQ(l.Texto, o->Texto);
        // An empty expected stamp leaves Sello unchecked. That covers lines with no stamp and
        // lines whose date cannot be one, such as day 99 with month 13, or hour 24.
        if (o->Sello[0] != 0) {
            EXPECT_EQ(l.Sello, o->Sello);
        }
    }
    // These two stamps are one millisecond apart across a year's end: 31/12/26 23:59:59.999 and
    // 01/01/27 00:00:00.000.
    Linea a, b;
    LeerLinea("311226-235959.999: korvalink 0 close", &a);
    LeerLinea("010127-000000.000: korvalink 0 close", &b);
    // Ms and Dia must run on across the month and year boundary, giving a difference of 1
    // millisecond and 1 day rather than a jump back.
    EXPECT_EQ(b.Ms - a.Ms, 1);
    EXPECT_EQ(b.Dia - a.Dia, 1);
    // SelloLegible turns the compact stamp into day/month/year, with colons between the time parts
    // and a dot before the milliseconds.
    EXPECT_EQ(SelloLegible(a.Sello), "31/12/26 23:59:59.999");
}

}  // namespace

#include "link/tracenames.h"

namespace {

// Every byte, named as the trace writes it and read back.
TEST(TrazaLineas, EveryByteNamedAndReadBack) {
    // All 256 byte values in order, including NUL, the control bytes and those above 0x7F, so
    // every naming case is exercised.
    std::string todos;
    for (int b = 0; b < 256; b++) todos.push_back(static_cast<char>(b));
    std::string nombrados = korvalink::NameBytes(todos);
    std::string leidos;
    // ReadNamedBytes must accept the whole text NameBytes writes and give back exactly the
    // original bytes. A name that one side has and the other lacks fails here.
    ASSERT_TRUE(korvalink::ReadNamedBytes(nombrados.data(), nombrados.size(), &leidos));
    EXPECT_EQ(leidos, todos);
}

// Traces carry the writing process; older ones do not, and read the same.
TEST(TrazaLineas, TheProcessWhereTheTraceSaysIt) {
    // The number in brackets after korvalink is the writing process. Without brackets Proceso
    // reads as 0, and brackets that are empty or never closed make the line not the link's.
    struct {
        const char* Texto;
        TipoLinea Tipo;
        long Proceso;
        int Enlace;
    } casos[] = {{"141226-045012.345: korvalink[4242] 3 result 0", LINEA_ENLACE, 4242, 3},
                 {"141226-045012.345: korvalink 3 result 0", LINEA_ENLACE, 0, 3},
                 {"141226-045012.345: korvalink[] 3 result 0", LINEA_OTRA, 0, 0},
                 {"141226-045012.345: korvalink[12 3 result 0", LINEA_OTRA, 0, 0},
                 {"141226-045012.345: korvalinkx 3 result 0", LINEA_OTRA, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        Linea l;
        LeerLinea(c.Texto, &l);
        EXPECT_EQ(l.Tipo, c.Tipo);
        EXPECT_EQ(l.Proceso, c.Proceso);
        // Link and event are compared only on link lines; for LINEA_OTRA only Tipo and a Proceso
        // of 0 are checked.
        if (c.Tipo == LINEA_ENLACE) {
            EXPECT_EQ(l.Enlace, c.Enlace);
            EXPECT_EQ(l.Ev, EV_RESULTADO);
        }
    }
}

}  // namespace
