// What every printer family owns, by the names the registry points at.
// Each family lives in its own namespace; the command sets, forms, answer
// lists and menus of one family are defined in catalogue/families/<family>.cpp,
// its status tables in catalogue/families/<family>_status.cpp.
#pragma once
#include "catalogue/modelos.h"

namespace OrnuV100 {
// Each CommandSet ends with a row whose Opcion is null; CamposMinimos stops its walk there.
extern const COMMANDSET CommandSet[];
// Menu holds MAX_PAGES pages, in the order they are shown.
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
// StAuxLow is keyed by the low byte of the auxiliary word and ends with a row whose Valor is -1.
extern const ESTADO_VALOR StAuxLow[];
// Each StAuxHigh row is a mask tested against the whole auxiliary word; several rows may match at
// once, and a zero mask ends the table.
extern const ESTADO_MASCARA StAuxHigh[];
// Sixteen texts, one for each bit of the fiscal status word; TextosEstadoFiscal skips bits whose
// text is null.
extern const char* const ErrFiscal[16];
// Fifteen texts, for bits 0 to 14 of the printer status word only; bit 15 has no entry.
extern const char* const ErrPrinter[15];
}  // namespace OrnuV100

namespace TorvaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
// StDoc is keyed by the high byte of the document state word and ends with a row whose Valor is 0.
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace TorvaV100

namespace KelpaV100 {
// No fiscal or printer texts are declared for this family.
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
}  // namespace KelpaV100

namespace BrinoV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace BrinoV100

namespace DorkaV100 {
// This family declares neither a document table nor fiscal or printer texts.
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
}  // namespace DorkaV100

namespace MirenV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace MirenV100

namespace SadoxV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace SadoxV100

namespace ZentaV100 {
// This family has no auxiliary tables of its own: estado_zenta.cpp explains its status, and
// TextoDocumentoZenta reads this StDoc.
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace ZentaV100

namespace MirenUyV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace MirenUyV100

namespace CuzaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
// One StAux table instead of a low and high pair: the answer's state is a single character, looked
// up by its byte value.
extern const ESTADO_VALOR StAux[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace CuzaV100

namespace AndorV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAux[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace AndorV100

namespace ValpaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAux[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace ValpaV100

namespace GaviV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace GaviV100

namespace LumoV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace LumoV100

namespace PalkeV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace PalkeV100

namespace VendaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
// StAux_IF is read by TextoEstadoVenezuela, keyed by the decimal state number of the '8' answer.
extern const ESTADO_VALOR StAux_IF[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace VendaV100
