// What every printer family owns, by the names the registry points at.
// Each family lives in its own namespace; the command sets, forms, answer
// lists and menus of one family are defined in catalogue/families/<family>.cpp,
// its status tables (and the answer layouts that the detail view swaps in)
// in catalogue/families/<family>_status.cpp.
#pragma once
#include "catalogue/modelos.h"

namespace OrnuV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace OrnuV100

namespace TorvaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
}  // namespace TorvaV100

namespace KelpaV100 {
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
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
// Record layouts of the accumulator reports, by record kind (detail view).
extern const char* const Resp_SendZetaInfo_Detalle_DF[];
extern const char* const Resp_SendDocInfo_Detalle_DF[];
extern const char* const Resp_SendZetaInfo_Detalle_DNFH[];
extern const char* const Resp_SendZetaInfo_Detalle_DNFHNoAcum[];
extern const char* const Resp_SendZetaInfo_Global[];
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
// Status layout of any answer while an error is pending (detail view).
extern const char* const RespStatus[];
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
// Layout of the report by dates asked for its figures (detail view).
extern const char* const Resp_DailyCloseByDate_C[];
}  // namespace PalkeV100

namespace VendaV100 {
extern const COMMANDSET CommandSet[];
extern const MenuPage Menu[];
extern const unsigned int MAX_PAGES;
extern const ESTADO_VALOR StAuxLow[];
extern const ESTADO_MASCARA StAuxHigh[];
extern const ESTADO_VALOR StAux_IF[];
extern const ESTADO_DOCUMENTO StDoc[];
extern const char* const ErrFiscal[16];
extern const char* const ErrPrinter[15];
// Layouts of the status request by query kind, and of the report by dates
// asked for its figures (detail view).
extern const char* const Resp_Status_N[];
extern const char* const Resp_Status_E[];
extern const char* const Resp_Status_O[];
extern const char* const Resp_Status_ABCDPQR[];
extern const char* const Resp_Status_T[];
extern const char* const Resp_DailyCloseByDate_C[];
}  // namespace VendaV100
