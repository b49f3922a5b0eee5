// Field actions of the Panamanian family: the VAT rate of an item, the VAT
// rate table, print attributes of texts and programmed lines, fiscal memory
// initialisation and decommissioning. The privileged commands end with a
// guard code computed over their own fields, so that a frame typed by hand
// or damaged on the way is refused by the printer.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "catalogue/families/palkev100.h"
#include "console/utils.h"

namespace PalkeV100 {

namespace {

const char FS = 0x1C;

const char MENU_IMPRESION[] =
    "Presione ...\n"
    "    'd' para realizar la impresión en doble ancho\n"
    "    'c' para imprimir el texto centrado\n"
    "    'e' para imprimir doble ancho y centrado\n"
    "<Enter> para continuar con el siguiente campo ... : ";

const char MENU_PROGRAMACION[] =
    "Presione ...\n"
    "    'd' para realizar la impresión en doble ancho\n"
    "    'b' para borrar la línea ya programada\n"
    "    'c' para imprimir el texto centrado\n"
    "    'e' para imprimir doble ancho y centrado\n"
    "<Enter> para continuar con el siguiente campo ... : ";

// The attribute byte of this protocol, not the bit mask of the classic one.
struct ATRIBUTO {
    char Tecla;
    unsigned char Byte;
    bool SoloBorrado;  // offered only on programmed lines
};

const ATRIBUTO Atributos[] = {
    {'d', 0xF1, false}, {'c', 0xF2, false}, {'e', 0xF3, false}, {'b', 0x7F, true}, {0, 0, false}};

const char* const PromptsTasas[] = {
    "\nTasa imponible ITBMS1 : ", "\nTasa imponible ITBMS2 : ", "\nTasa imponible ITBMS3 : ",
    "\nTasa imponible ITBMS4 : ", nullptr};

const char* const PromptsInicializacion[] = {
    "\nLínea 1 de Razón Social : ",
    "\nLínea 2 de Razón Social : ",
    "\nLínea 3 de Razón Social : ",
    "\nRUC del emisor : ",
    "\nDV del emisor : ",
    "\nNúmero de Registro de la impresora : ",
    "\nNombre 1 del distribuidor : ",
    "\nNombre 2 del distribuidor : ",
    "\nNombre 3 del distribuidor : ",
    "\nRUC del distribuidor : ",
    "\nDV del distribuidor : ",
    nullptr};

// CRC-16 of the CCITT (polynomial 0x1021, start 0xFFFF) over one byte.
unsigned Ccitt(unsigned Crc, unsigned char Byte) {
    Crc ^= static_cast<unsigned>(Byte) << 8;
    for (int b = 0; b < 8; b++) Crc = (Crc & 0x8000) ? ((Crc << 1) ^ 0x1021) : (Crc << 1);
    return Crc & 0xFFFF;
}

}  // namespace

// Each text is followed by a separator byte, so that moving characters from
// one field to the next changes the code.
unsigned GenKeyPanama(const char* const* Textos, int N) {
    unsigned Crc = 0xFFFF;
    for (int i = 0; i < N; i++) {
        for (const char* p = Textos[i] ? Textos[i] : ""; *p; p++)
            Crc = Ccitt(Crc, static_cast<unsigned char>(*p));
        Crc = Ccitt(Crc, static_cast<unsigned char>(FS));
    }
    return Crc;
}

std::string PedirCampo(const char* Prompt, size_t Max) {
    int Len = 0;
    const char* Resp = Ask(Prompt, &Len, 0);
    std::string Texto(Resp, Len > 0 ? static_cast<size_t>(Len) : 0);
    if (Texto.size() > Max) Texto.resize(Max);
    return Texto;
}

int PedirAtributo(char* Buffer, bool Borrar) {
    int Len = 0;
    const char* Resp = Ask(Borrar ? MENU_PROGRAMACION : MENU_IMPRESION, &Len, 1);
    char Tecla = Len > 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(Resp[0]))) : 0;
    ShowLine("\n");
    if (Tecla == 0) return 0;
    for (const ATRIBUTO* a = Atributos; a->Tecla; a++) {
        if (a->Tecla != Tecla || (a->SoloBorrado && !Borrar)) continue;
        char c = static_cast<char>(a->Byte);
        return ActionWrite(Buffer, &c, 1);
    }
    return 0;
}

int EscribirConGuarda(char* Buffer, unsigned char CodOper, const std::vector<std::string>& Campos,
                      GuardFunction Guard) {
    char Operacion[8];
    std::snprintf(Operacion, sizeof Operacion, "%u", static_cast<unsigned>(CodOper));
    std::vector<const char*> Textos;
    Textos.push_back(Operacion);
    for (const std::string& c : Campos) Textos.push_back(c.c_str());
    unsigned Codigo = Guard(Textos.data(), static_cast<int>(Textos.size()));

    std::string Todo;
    for (const std::string& c : Campos) {
        Todo += c;
        Todo += FS;
    }
    char Guarda[16];
    std::snprintf(Guarda, sizeof Guarda, "%04X", Codigo);
    Todo += Guarda;
    return ActionWrite(Buffer, Todo.data(), static_cast<int>(Todo.size()));
}

int Action_TasaIva(unsigned char, char* Buffer) {
    std::string Tasa = PedirCampo("\nTasa de IVA : ", 4);
    return ActionWrite(Buffer, Tasa.data(), static_cast<int>(Tasa.size()));
}

// The opcode of the guard is always the one of the command these dialogs
// belong to, even when a sequence replays them under another.
int Action_SetIVARates(unsigned char, char* Buffer) {
    std::vector<std::string> Tasas;
    for (int i = 0; PromptsTasas[i]; i++) Tasas.push_back(PedirCampo(PromptsTasas[i], 5));
    return EscribirConGuarda(Buffer, 0x9E, Tasas, GenKeyPanama);
}

int ActionPrintText(unsigned char, char* Buffer) { return PedirAtributo(Buffer, false); }

int ActionProgText(unsigned char, char* Buffer) { return PedirAtributo(Buffer, true); }

int ActionInitEprom(unsigned char, char* Buffer) {
    std::vector<std::string> Campos;
    for (int i = 0; PromptsInicializacion[i]; i++) Campos.push_back(PedirCampo(PromptsInicializacion[i]));
    return EscribirConGuarda(Buffer, 0xB0, Campos, GenKeyPanama);
}

int ActionKillEprom(unsigned char, char* Buffer) {
    std::vector<std::string> Campos{PedirCampo("\n\nNúmero de registro de la impresora : ")};
    return EscribirConGuarda(Buffer, 0xB1, Campos, GenKeyPanama);
}

}  // namespace PalkeV100
