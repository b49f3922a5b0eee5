// Field actions of the Venezuelan family. The protocol is the Panamanian one
// (same attribute bytes, same guarded privileged commands), with three VAT
// rates, the fiscal category of the issuer and a guard code of its own.
#include <string>
#include <vector>

#include "actions/actions.h"
#include "catalogue/families/palkev100.h"
#include "catalogue/families/vendav100.h"
#include "console/utils.h"

namespace VendaV100 {

namespace {

const char FS = 0x1C;

const char* const PromptsTasas[] = {"\nTasa imponible estándar : ", "\nTasa imponible disminuida : ",
                                    "\nTasa imponible adicional : ", nullptr};

const char* const PromptsInicializacion[] = {
    "\nLínea 1 de Razón Social : ",
    "\nLínea 2 de Razón Social : ",
    "\nLínea 3 de Razón Social : ",
    "\nNúmero de Registro de Información Fiscal (RIF) : ",
    "\nNúmero de Registro de la impresora : ",
    nullptr};

const char PROMPT_CATEGORIA_INICIAL[] =
    "\nCategoría fiscal del emisor : \n"
    "'O' ... Contribuyente ordinario\n"
    "'F' ... Contribuyente formal\n"
    "'N' ... Contribuyente no sujeto al IVA : ";

const char PROMPT_CATEGORIA[] =
    "\nCategoría fiscal del emisor\n"
    "'O' ... Contribuyente ordinario\n"
    "'F' ... Contribuyente formal\n"
    "'N' ... Contribuyente no sujeto al IVA : ";

// CRC-16 of the ARC kind (reflected polynomial 0xA001, start 0) over one byte.
unsigned Arc(unsigned Crc, unsigned char Byte) {
    Crc ^= Byte;
    for (int b = 0; b < 8; b++) Crc = (Crc & 1) ? ((Crc >> 1) ^ 0xA001) : (Crc >> 1);
    return Crc & 0xFFFF;
}

}  // namespace

// Each text is followed by a separator byte, so that moving characters from
// one field to the next changes the code.
unsigned GenKeyVenezuela(const char* const* Textos, int N) {
    unsigned Crc = 0;
    for (int i = 0; i < N; i++) {
        for (const char* p = Textos[i] ? Textos[i] : ""; *p; p++)
            Crc = Arc(Crc, static_cast<unsigned char>(*p));
        Crc = Arc(Crc, static_cast<unsigned char>(FS));
    }
    return Crc;
}

int Action_TasaIva(unsigned char CodOper, char* Buffer) { return PalkeV100::Action_TasaIva(CodOper, Buffer); }

int Action_SetIVARates(unsigned char, char* Buffer) {
    std::vector<std::string> Tasas;
    for (int i = 0; PromptsTasas[i]; i++) Tasas.push_back(PalkeV100::PedirCampo(PromptsTasas[i], 5));
    return PalkeV100::EscribirConGuarda(Buffer, 0x9E, Tasas, GenKeyVenezuela);
}

int Action_SetFiscalCategory(unsigned char, char* Buffer) {
    std::vector<std::string> Campos{PalkeV100::PedirCampo(PROMPT_CATEGORIA, 1)};
    return PalkeV100::EscribirConGuarda(Buffer, 0x63, Campos, GenKeyVenezuela);
}

int ActionProgText(unsigned char, char* Buffer) { return PalkeV100::PedirAtributo(Buffer, true); }

int ActionInitEprom(unsigned char, char* Buffer) {
    std::vector<std::string> Campos;
    for (int i = 0; PromptsInicializacion[i]; i++) Campos.push_back(PalkeV100::PedirCampo(PromptsInicializacion[i]));
    Campos.push_back(PalkeV100::PedirCampo(PROMPT_CATEGORIA_INICIAL, 1));
    return PalkeV100::EscribirConGuarda(Buffer, 0xB0, Campos, GenKeyVenezuela);
}

int ActionKillEprom(unsigned char, char* Buffer) {
    std::vector<std::string> Campos{PalkeV100::PedirCampo("\n\nNúmero de registro de la impresora : ")};
    return PalkeV100::EscribirConGuarda(Buffer, 0xB1, Campos, GenKeyVenezuela);
}

}  // namespace VendaV100
