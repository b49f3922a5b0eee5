// Reading one trace line. The prefix is the link trace's stamp; the events
// are the words the link writes, from the link's own table.
#include "traza/linea.h"

#include <cstdlib>
#include <cstring>

#include "link/tracenames.h"

namespace traza {

namespace {

// The reader's name for each of the link's events (the words are the
// link's own, in link/tracenames.h).
struct DeEvento {
    korvalink::TraceWord Palabra;
    Evento Ev;
};

const DeEvento Eventos[] = {
    {korvalink::TW_BAD, EV_DANADA},          {korvalink::TW_SENT, EV_ENVIA},
    {korvalink::TW_RECEIVED, EV_RECIBE},     {korvalink::TW_SKIPPED, EV_RUIDO},
    {korvalink::TW_DROPPED, EV_DESCARTA},    {korvalink::TW_EARLIER, EV_AJENA},
    {korvalink::TW_MALFORMED, EV_MALFORMADA}, {korvalink::TW_CUT_BY_NEW, EV_INTERRUMPIDA},
    {korvalink::TW_TIMEOUT_NOISE, EV_TIEMPO_RUIDO}, {korvalink::TW_TIMEOUT, EV_TIEMPO},
    {korvalink::TW_CUT_SHORT, EV_CORTADA},   {korvalink::TW_ABANDONED, EV_ABANDONO},
    {korvalink::TW_REPEAT, EV_REPITE},       {korvalink::TW_SPEED, EV_VELOCIDAD},
    {korvalink::TW_CLOSE, EV_CIERRA},        {korvalink::TW_GONE, EV_CAIDO},
    {korvalink::TW_WRITE_FAILED, EV_ESCRITURA}, {korvalink::TW_RESULT, EV_RESULTADO},
    {korvalink::TW_OPEN, EV_ABRE},           {korvalink::TW_CONNECT, EV_ABRE_FALLA},
    {korvalink::TW_NONE, EV_DESCONOCIDO}};

Evento EventoDe(korvalink::TraceWord W) {
    const DeEvento* e = Eventos;
    while (e->Palabra != korvalink::TW_NONE && e->Palabra != W) ++e;
    return e->Ev;
}

bool Digitos(const std::string& S, size_t At, size_t N) {
    // Returning false when At + N runs past the end lets callers test for digits before checking
    // the length, as LeerSello does with its first six characters.
    if (At + N > S.size()) return false;
    for (size_t i = At; i < At + N; i++)
        if (S[i] < '0' || S[i] > '9') return false;
    return true;
}

// Num does no bounds or digit checks of its own, so every call comes after a Digitos test over the
// same span.
int Num(const std::string& S, size_t At, size_t N) {
    int v = 0;
    for (size_t i = At; i < At + N; i++) v = v * 10 + (S[i] - '0');
    return v;
}

// Days from 1-1-2000 to the given date (years 2000-2099), no validation
// beyond ranges: a wrong day only misplaces a day boundary.
int DiasDesde2000(int D, int M, int A) {
    // Acum[i] counts the days in the months before month i + 1 of a common year. (A + 3) / 4
    // counts the leap days of years 2000 to A - 1. For 1-3-2004 the sum is 1460 + 1 + 59 + 0 =
    // 1520, and the leap-year step makes it 1521.
    static const int Acum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int dias = A * 365 + (A + 3) / 4 + Acum[M - 1] + D - 1;
    if (M > 2 && A % 4 == 0) dias++;
    return dias;
}

// "DDMMYY-HHMMSS" and, when Ms, ".mmm": answers the stamp's length, 0 when
// the line does not begin with one.
size_t LeerSello(const std::string& T, Linea* L) {
    // Digitos(T, 7, 6) already requires 13 characters. A line that fails any of these checks is
    // not a stamped line.
    if (!Digitos(T, 0, 6) || T.size() < 13 || T[6] != '-' || !Digitos(T, 7, 6)) return 0;
    int d = Num(T, 0, 2), m = Num(T, 2, 2), a = Num(T, 4, 2);
    int h = Num(T, 7, 2), mi = Num(T, 9, 2), s = Num(T, 11, 2);
    // Seconds up to 60 let a leap second through. Day 31 is accepted in any month.
    if (d < 1 || d > 31 || m < 1 || m > 12 || h > 23 || mi > 59 || s > 60) return 0;
    size_t n = 13;
    int ms = 0;
    // Milliseconds are read only when the dot is followed by three digits. Otherwise the stamp
    // stays at 13 characters, and the tag comparison in LeerLinea decides the line.
    if (T.size() >= 17 && T[13] == '.' && Digitos(T, 14, 3)) {
        ms = Num(T, 14, 3);
        n = 17;
    }
    L->Sello = T.substr(0, n);
    L->Dia = DiasDesde2000(d, m, a);
    // Ms counts milliseconds from 1-1-2000 00:00, on the same scale as LeerFecha. Dia is widened
    // first because days times 86400000 overflows an int after about 24 days. For
    // 010300-000001.500, Dia is 60 and Ms is 5184001500.
    L->Ms = ((static_cast<long long>(L->Dia) * 24 + h) * 60 + mi) * 60000LL + s * 1000LL + ms;
    return n;
}

// The handle after "korvalink ": "-1" or digits, then a space.
bool LeerEnlace(const std::string& T, size_t* At, int* Enlace) {
    size_t i = *At;
    bool negativo = i < T.size() && T[i] == '-';
    if (negativo) i++;
    size_t inicio = i;
    long v = 0;
    while (i < T.size() && T[i] >= '0' && T[i] <= '9' && i - inicio < 9) v = v * 10 + (T[i++] - '0');
    // A bare "-", no digits, or no space after the digits all fail. On success *At points past the
    // space.
    if (i == inicio || i >= T.size() || T[i] != ' ') return false;
    *Enlace = static_cast<int>(negativo ? -v : v);
    *At = i + 1;
    return true;
}

void Ilegible(Linea* L, const char* Motivo) {
    L->Tipo = LINEA_ILEGIBLE;
    L->Motivo = Motivo;
}

// The first row whose text matches wins. A prefix row only needs to match the start of the rest,
// while any other row must match all of it. When no row matches, p is left on the TW_NONE row.
void LeerEvento(const std::string& T, size_t At, Linea* L) {
    const korvalink::TraceWordRow* p = korvalink::TraceWords;
    for (; p->Word != korvalink::TW_NONE; ++p) {
        size_t n = std::strlen(p->Text);
        if (T.compare(At, n, p->Text) != 0) continue;
        if (!p->Prefix && T.size() != At + n) continue;
        break;
    }
    L->Ev = EventoDe(p->Word);
    size_t resto = At + std::strlen(p->Text);
    // The clamp keeps substr in range when the matched text would run past the line's end.
    L->Resto = T.substr(resto < T.size() ? resto : T.size());
    switch (L->Ev) {
    case EV_ENVIA:
    case EV_RECIBE:
    // Send, receive and damaged lines must carry at least one byte in the link's own notation;
    // otherwise the line is marked unreadable.
    case EV_DANADA:
        if (!korvalink::ReadNamedBytes(L->Resto.data(), L->Resto.size(), &L->Bytes))
            Ilegible(L, "bytes que la traza del enlace no escribe");
        else if (L->Bytes.empty())
            Ilegible(L, "un envío o una recepción sin bytes");
        break;
    case EV_RESULTADO:
    case EV_VELOCIDAD:
    case EV_RUIDO:
    case EV_DESCARTA:
        // strtol skips leading blanks and gives 0 when the rest does not start with a number.
        L->Numero = std::strtol(L->Resto.c_str(), nullptr, 10);
        break;
    case EV_ABRE:
        // An open counts as failed when its rest ends in " failed" or contains " refused"
        // anywhere.
        if (L->Resto.size() >= 7 && L->Resto.compare(L->Resto.size() - 7, 7, " failed") == 0)
            L->Ev = EV_ABRE_FALLA;
        else if (L->Resto.find(" refused") != std::string::npos)
            L->Ev = EV_ABRE_FALLA;
        break;
    default:
        break;
    }
}

}  // namespace

void LeerLinea(const std::string& Texto, Linea* L) {
    *L = Linea();
    L->Texto = Texto;
    size_t n = LeerSello(Texto, L);
    static const std::string Marca = std::string(": ") + korvalink::TraceTag;
    // Lines without a stamp or without the link's tag are other programs' lines, not errors.
    if (n == 0 || Texto.compare(n, Marca.size(), Marca) != 0) {
        L->Tipo = LINEA_OTRA;
        return;
    }
    size_t at = n + Marca.size();
    // "korvalink[PID] H": the process, since traces say it; older ones
    // have "korvalink H".
    if (at < Texto.size() && Texto[at] == '[') {
        size_t i = at + 1;
        long pid = 0;
        while (i < Texto.size() && Texto[i] >= '0' && Texto[i] <= '9' && i - at < 10) pid = pid * 10 + (Texto[i++] - '0');
        if (i == at + 1 || i + 1 >= Texto.size() || Texto[i] != ']' || Texto[i + 1] != ' ') {
            L->Tipo = LINEA_OTRA;
            return;
        }
        L->Proceso = pid;
        at = i + 2;
    } else if (at < Texto.size() && Texto[at] == ' ') {
        at++;
    } else {
        L->Tipo = LINEA_OTRA;
        return;
    }
    L->Tipo = LINEA_ENLACE;
    if (!LeerEnlace(Texto, &at, &L->Enlace)) return Ilegible(L, "un enlace que no es un número");
    // Bytes outside printable ASCII make the line unreadable before LeerEvento sees it.
    for (size_t i = at; i < Texto.size(); i++) {
        unsigned char c = static_cast<unsigned char>(Texto[i]);
        if (c < 0x20 || c >= 0x7F) return Ilegible(L, "bytes que la traza del enlace no escribe");
    }
    LeerEvento(Texto, at, L);
}

// LeerFecha accepts "DD/MM/YY", "DD/MM/YY HH:MM" or "DD/MM/YY HH:MM:SS" and answers milliseconds
// on Ms's scale, or -1 when the text is malformed. With Fin it answers the last millisecond of the
// span named. For example, "05/01/24 10:30" gives the day plus 37800000 + 59999.
long long LeerFecha(const std::string& T, bool Fin) {
    if (T.size() < 8 || !Digitos(T, 0, 2) || T[2] != '/' || !Digitos(T, 3, 2) || T[5] != '/' || !Digitos(T, 6, 2))
        return -1;
    int d = Num(T, 0, 2), m = Num(T, 3, 2), a = Num(T, 6, 2);
    if (d < 1 || d > 31 || m < 1 || m > 12) return -1;
    long long dia = DiasDesde2000(d, m, a) * 86400000LL;
    if (T.size() == 8) return dia + (Fin ? 86400000LL - 1 : 0);
    if (T.size() < 14 || T[8] != ' ' || !Digitos(T, 9, 2) || T[11] != ':' || !Digitos(T, 12, 2)) return -1;
    int h = Num(T, 9, 2), mi = Num(T, 12, 2), seg = 0;
    long long resto = 60000;
    // Seconds narrow the span to 1000 ms. Any length other than 14 or 17 is refused.
    if (T.size() == 17 && T[14] == ':' && Digitos(T, 15, 2)) {
        seg = Num(T, 15, 2);
        resto = 1000;
    } else if (T.size() != 14) {
        return -1;
    }
    if (h > 23 || mi > 59 || seg > 59) return -1;
    long long ms = dia + ((h * 60LL + mi) * 60 + seg) * 1000;
    return ms + (Fin ? resto - 1 : 0);
}

// For example, "050124-103000.250" becomes "05/01/24 10:30:00.250". Text shorter than a stamp is
// returned unchanged, and the characters are not checked.
std::string SelloLegible(const std::string& S) {
    if (S.size() < 13) return S;
    std::string t = S.substr(0, 2) + "/" + S.substr(2, 2) + "/" + S.substr(4, 2) + " " +
                    S.substr(7, 2) + ":" + S.substr(9, 2) + ":" + S.substr(11, 2);
    if (S.size() >= 17) t += S.substr(13, 4);
    return t;
}

}  // namespace traza
