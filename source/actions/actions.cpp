// The generic field actions shared by many families: print attributes of a
// text, deletion of a programmed line, date and time with the PC clock as
// the default.
#include "actions/actions.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "console/utils.h"
#include "platform/localtime.h"

namespace {

const char* FinBufferComando = nullptr;

const unsigned char ATRIB_CENTRADO = 0xF2;
const unsigned char ATRIB_DOBLE_ANCHO = 0xF4;
const unsigned char ATRIB_NEGRITA = 0xF8;
const unsigned char BORRAR_LINEA = 0x7F;

// Only a lower-case 's' at the start means yes: the printer's own manuals
// train users to type it, and anything else must leave the text plain.
bool Pregunta(const char* Texto) {
    int Len = 0;
    const char* Resp = Ask(Texto, &Len, 1);
    return Len > 0 && Resp[0] == 's';
}

// The three attribute questions; the bits pile up in one byte.
int PreguntarAtributos(char* Buffer) {
    static const struct {
        const char* Pregunta;
        unsigned char Atributo;
    } Atributos[] = {
        {"Desea Imprimir el Texto centrado ? (s/n) ", ATRIB_CENTRADO},
        {"Desea Imprimir el Texto en doble ancho ? (s/n) ", ATRIB_DOBLE_ANCHO},
        {"Desea Imprimir el Texto en negrita ? (s/n) ", ATRIB_NEGRITA},
        {nullptr, 0},
    };
    unsigned char Byte = 0;
    for (int i = 0; Atributos[i].Pregunta; i++)
        if (Pregunta(Atributos[i].Pregunta)) Byte |= Atributos[i].Atributo;
    if (!Byte) return 0;
    char c = static_cast<char>(Byte);
    return ActionWrite(Buffer, &c, 1);
}

std::tm HoraLocal() { return platform::LocalTimeNow(); }

// Offers Default and writes either the typed text, untouched (the printer
// judges it), or the default.
int PedirConDefault(char* Buffer, const char* Aviso, const char* Prompt, const std::string& Default) {
    ShowLine("%s", Aviso);
    char Msg[64];
    std::snprintf(Msg, sizeof Msg, Prompt, Default.c_str());
    int Len = 0;
    const char* Resp = Ask(Msg, &Len, 1);
    if (Len > 0) return ActionWrite(Buffer, Resp, Len);
    return ActionWrite(Buffer, Default.data(), static_cast<int>(Default.size()));
}

std::string DosDigitos(int a, int b, int c) {
    char Texto[40];
    std::snprintf(Texto, sizeof Texto, "%02d%02d%02d", a, b, c);
    return Texto;
}

}  // namespace

void SetActionBufferEnd(const char* End) { FinBufferComando = End; }

int ActionWrite(char* Buffer, const char* Data, int Len) {
    if (Len <= 0) return 0;
    if (FinBufferComando && (Buffer >= FinBufferComando || FinBufferComando - Buffer - 1 < Len)) {
        ShowLine("\nEl comando no tiene lugar para el valor ingresado: no se envía.\n");
        WaitKey("Presione una tecla para continuar...");
        throw ESCPressedException();
    }
    std::memcpy(Buffer, Data, static_cast<size_t>(Len));
    return Len;
}

std::string TextoFecha(const std::tm& t) {
    // Two digits of the year within its century: tm_year counts from 1900,
    // so 2025 is 125 and 2100 would be 200.
    return DosDigitos(((t.tm_year % 100) + 100) % 100, t.tm_mon + 1, t.tm_mday);
}

std::string TextoHora(const std::tm& t) { return DosDigitos(t.tm_hour, t.tm_min, t.tm_sec); }

int ActionText(unsigned char, char* Buffer) {
    if (!Pregunta("Desea Imprimir el Texto en doble ancho ? (s/n) ")) return 0;
    char c = static_cast<char>(ATRIB_DOBLE_ANCHO);
    return ActionWrite(Buffer, &c, 1);
}

int ActionRichText(unsigned char, char* Buffer) { return PreguntarAtributos(Buffer); }

int ActionProgText(unsigned char, char* Buffer) {
    if (Pregunta("Desea borrar la línea ya programada ? (s/n) ")) {
        char c = static_cast<char>(BORRAR_LINEA);
        return ActionWrite(Buffer, &c, 1);
    }
    return PreguntarAtributos(Buffer);
}

int ActionFecha(unsigned char, char* Buffer) {
    std::tm t = HoraLocal();
    return PedirConDefault(Buffer, "\nPresione <enter> o ingrese una nueva fecha \nen el formato AAMMDD ...\n",
                           "Fecha (%s) : ", TextoFecha(t));
}

int ActionHora(unsigned char, char* Buffer) {
    std::tm t = HoraLocal();
    return PedirConDefault(Buffer, "\nPresione <enter> o ingrese una nueva hora \nen el formato HHMMSS ...\n",
                           "Hora (%s) : ", TextoHora(t));
}

long LeerNumero(const char* Texto) {
    while (*Texto == ' ' || *Texto == '\t') Texto++;
    bool Negativo = false;
    if (*Texto == '-' || *Texto == '+') Negativo = (*Texto++ == '-');
    long Valor = 0;
    for (; *Texto >= '0' && *Texto <= '9'; Texto++)
        if (Valor < INT_MAX) Valor = Valor * 10 + (*Texto - '0');
    return Negativo ? -Valor : Valor;
}
