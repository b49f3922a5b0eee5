// Families that no registry row points at: they only hold the variant forms
// and answer lists that interception hands to a few models of other
// families, kept apart because they follow a newer firmware line.
#pragma once
#include "catalogue/modelos.h"

// Panamanian POS line (jalv100, kovv100) on the PalkeV100 command set.
namespace NumbaV100 {
extern const Formatos PrintLineItem[];
extern const Formatos GetZRange[];
extern const Formatos GetAuditFirstBlock[];
extern const Formatos CloseDF[];
extern const Formatos CloseDNF[];
extern const char* const Resp_DailyClose[];
extern const char* const Resp_GetWorkingMemory[];
extern const char* const Resp_GetRecordZ[];
}  // namespace NumbaV100

// Second firmware of the COP printers (copv201) on the MirenV100 command set.
namespace MirenV201 {
extern const Formatos Config_Cf_By_One[];
extern const char* const Resp_GetConfigData[];
}  // namespace MirenV201

// mavv100 and norv100 on the ZentaV100 command set.
namespace QuirV100 {
extern const Formatos SetConfig[];
extern const Formatos GetConfig[];
extern const char* const Resp_PrintLineItem[];
extern const char* const Resp_LastItemDiscount[];
extern const char* const Resp_ReturnRecharge[];
extern const char* const Resp_Ajuste[];
extern const char* const Resp_OpenDF[];
extern const char* const Resp_CloseDF[];
}  // namespace QuirV100
