// Individual configuration dialogs: one menu of configuration items per
// model group, all driven by doConfigIndiv. Every dialog is a field action
// (see actions/actions.h): it writes the item identifier and, for the set
// dialogs, FS and the typed value, and answers the number of bytes written.
#pragma once

// The engine. Par1 holds the MaxParams menu texts (the last one is the
// prompt of the choice), ValPar1 the item identifiers in menu order, Par2
// the value helps; a null Par2 makes the dialog read-only (identifier only).
int doConfigIndiv(char* Buffer, int MaxParams, const char* const* Par1, const char* ValPar1,
                  const char* const* Par2);

// One configuration item: identifier, title and value help. A row with
// Id 0 ends a list.
struct ITEM_CONFIG {
    char Id;
    const char* Titulo;
    const char* Ayuda;
};

// How the menu number stands in front of the title.
enum EstiloNumeracion {
    ESTILO_A,  // "1 -  Titulo" up to 9, "10 - Titulo" from 10 on
    ESTILO_B,  // "1 - Titulo"
    ESTILO_C,  // "'1' - Titulo"
    ESTILO_D   // " 1 ... Titulo"
};

// Builds the menu texts of Items in the given style (every text ends in a
// line end, the last one in FinUltimo) and runs doConfigIndiv, with the
// helps when ConAyudas is true, read-only otherwise.
int ConfigIndivLista(char* Buffer, const ITEM_CONFIG* Items, EstiloNumeracion Estilo,
                     const char* FinUltimo, bool ConAyudas);

// Model groups reached through interception
int ActionConfigIndiv_DUX(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_LEM(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_NUP(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_FAM(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_SAB(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_PDWEXv203(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_VOR(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_YADv302(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_BELv201(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_DEMv100(unsigned char CodOper, char* Buffer);
int ActionConfigIndiv_NEX_V100(unsigned char CodOper, char* Buffer);
// Family DorkaV100 (command set)
int ActionConfigIndiv_BEL(unsigned char CodOper, char* Buffer);

// Page configuration of the sheet printers
int ActionSetConfigPage_SAB(unsigned char CodOper, char* Buffer);
int ActionSetConfigPage_DUX(unsigned char CodOper, char* Buffer);

namespace TorvaV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace KelpaV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace MirenV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace MirenV201 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace SadoxV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace BrinoV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace PalkeV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace VendaV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace CuzaV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}
namespace MirenUyV100 {
int ActionConfigIndiv(unsigned char CodOper, char* Buffer);
}

// Newest family: set and get of one configuration item. ActionConfig offers
// the item list with its helps, or without them when OnlyCheck is true.
namespace ZentaV100 {
int ActionConfig(unsigned char CodOper, char* Buffer, bool OnlyCheck);
int ActionSetConfig(unsigned char CodOper, char* Buffer);
int ActionGetConfig(unsigned char CodOper, char* Buffer);
}  // namespace ZentaV100
namespace QuirV100 {
int ActionConfig(unsigned char CodOper, char* Buffer, bool OnlyCheck);
int ActionSetConfig(unsigned char CodOper, char* Buffer);
int ActionGetConfig(unsigned char CodOper, char* Buffer);
}  // namespace QuirV100
