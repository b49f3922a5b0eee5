// Reading one trace line. The prefix is the link trace's stamp; the events
// are the words the link writes, as its protocol document lists them.
#include "traza/linea.h"

#include <cstdlib>
#include <cstring>

#include "link/tracenames.h"

namespace traza {

namespace {

struct Palabras {
    const char* Texto;  // the event's words; "" ends the table
    Evento Ev;
    bool Prefijo;       // the words begin the event (something follows)
};

// Longer words first where one begins another.
const Palabras Eventos[] = {
    {"< bad ", EV_DANADA, true},
    {"> ", EV_ENVIA, true},
    {"< ", EV_RECIBE, true},
    {"skipped ", EV_RUIDO, true},
    {"dropped ", EV_DESCARTA, true},
    {"answer to an earlier frame ignored", EV_AJENA, false},
    {"answer malformed", EV_MALFORMADA, false},
    {"frame cut short by a new one", EV_INTERRUMPIDA, false},
    {"time-out after noise", EV_TIEMPO_RUIDO, false},
    {"time-out", EV_TIEMPO, false},
    {"answer cut short", EV_CORTADA, false},
    {"wait abandoned", EV_ABANDONO, false},
    {"repeat of the last frame", EV_REPITE, false},
    {"speed ", EV_VELOCIDAD, true},
    {"close", EV_CIERRA, false},
    {"link gone", EV_CAIDO, false},
    {"write failed", EV_ESCRITURA, false},
    {"result ", EV_RESULTADO, true},
    {"open ", EV_ABRE, true},
    {"connect ", EV_ABRE_FALLA, true},
    {"", EV_DESCONOCIDO, false}};

bool Digitos(const std::string& S, size_t At, size_t N) {
    if (At + N > S.size()) return false;
    for (size_t i = At; i < At + N; i++)
        if (S[i] < '0' || S[i] > '9') return false;
    return true;
}

int Num(const std::string& S, size_t At, size_t N) {
    int v = 0;
    for (size_t i = At; i < At + N; i++) v = v * 10 + (S[i] - '0');
    return v;
}

// Days from 1-1-2000 to the given date (years 2000-2099), no validation
// beyond ranges: a wrong day only misplaces a day boundary.
int DiasDesde2000(int D, int M, int A) {
    static const int Acum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int dias = A * 365 + (A + 3) / 4 + Acum[M - 1] + D - 1;
    if (M > 2 && A % 4 == 0) dias++;
    return dias;
}

// "DDMMYY-HHMMSS" and, when Ms, ".mmm": answers the stamp's length, 0 when
// the line does not begin with one.
size_t LeerSello(const std::string& T, Linea* L) {
    if (!Digitos(T, 0, 6) || T.size() < 13 || T[6] != '-' || !Digitos(T, 7, 6)) return 0;
    int d = Num(T, 0, 2), m = Num(T, 2, 2), a = Num(T, 4, 2);
    int h = Num(T, 7, 2), mi = Num(T, 9, 2), s = Num(T, 11, 2);
    if (d < 1 || d > 31 || m < 1 || m > 12 || h > 23 || mi > 59 || s > 60) return 0;
    size_t n = 13;
    int ms = 0;
    if (T.size() >= 17 && T[13] == '.' && Digitos(T, 14, 3)) {
        ms = Num(T, 14, 3);
        n = 17;
    }
    L->Sello = T.substr(0, n);
    L->Dia = DiasDesde2000(d, m, a);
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
    if (i == inicio || i >= T.size() || T[i] != ' ') return false;
    *Enlace = static_cast<int>(negativo ? -v : v);
    *At = i + 1;
    return true;
}

void Ilegible(Linea* L, const char* Motivo) {
    L->Tipo = LINEA_ILEGIBLE;
    L->Motivo = Motivo;
}

void LeerEvento(const std::string& T, size_t At, Linea* L) {
    const Palabras* p = Eventos;
    for (; p->Texto[0] != 0; ++p) {
        size_t n = std::strlen(p->Texto);
        if (T.compare(At, n, p->Texto) != 0) continue;
        if (!p->Prefijo && T.size() != At + n) continue;
        break;
    }
    L->Ev = p->Ev;
    size_t resto = At + std::strlen(p->Texto);
    L->Resto = T.substr(resto < T.size() ? resto : T.size());
    switch (L->Ev) {
    case EV_ENVIA:
    case EV_RECIBE:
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
        L->Numero = std::strtol(L->Resto.c_str(), nullptr, 10);
        break;
    case EV_ABRE:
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
        while (i < Texto.size() && Texto[i] >= '0' && Texto[i] <= '9' && i - at < 11) pid = pid * 10 + (Texto[i++] - '0');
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
    for (size_t i = at; i < Texto.size(); i++) {
        unsigned char c = static_cast<unsigned char>(Texto[i]);
        if (c < 0x20 || c >= 0x7F) return Ilegible(L, "bytes que la traza del enlace no escribe");
    }
    LeerEvento(Texto, at, L);
}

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

std::string SelloLegible(const std::string& S) {
    if (S.size() < 13) return S;
    std::string t = S.substr(0, 2) + "/" + S.substr(2, 2) + "/" + S.substr(4, 2) + " " +
                    S.substr(7, 2) + ":" + S.substr(9, 2) + ":" + S.substr(11, 2);
    if (S.size() >= 17) t += S.substr(13, 4);
    return t;
}

}  // namespace traza
