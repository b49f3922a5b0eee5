// Command interception: the family command set serves every model of the
// family, but some models and firmware versions take a command with other
// fields or answer it with other fields. Just before a command is built the
// row is adapted to the model in use from the table below.
#include "catalogue/intercep.h"

#include "catalogue/hidden.h"
#include "console/utils.h"

// ---- version lists -----------------------------------------------------------
// Only the first six ids of a list are looked at, so no list may grow beyond
// six models: a seventh would silently never be intercepted.

const int Ver0[] = {0};
// Ver1 through Ver33 are each read from index 0 until their 0 terminator. VER_LEM and VER_MOX
// match the Ver1 rows on 0x95, 0x96 and 0x64, and they also appear in Ver6, whose rows use other
// opcodes.
const int Ver1[] = {VER_LEM, VER_MOX, 0};
const int Ver2[] = {VER_NUP, 0};
const int Ver3[] = {VER_SAB, 0};
// SAB and NUP share the 0x96 and 0x4A rows here. Their own Ver3 and Ver2 rows use 0x95 and 0x64,
// so a model in two lists still finds at most one row per opcode.
const int Ver4[] = {VER_SAB, VER_NUP, 0};
// No group uses this list any more; it stays empty so that the numbering of
// the others keeps matching the firmware notes they were taken from.
const int Ver5[] = {0};
// Four ids. Both VER_LEM and VER_MOX sit in Ver1 too, so VER_LEM gets six rows in all: three from
// Ver1 and three (0x82, 0x42, 0x43) from here.
const int Ver6[] = {VER_SAB, VER_NUP, VER_MOX, VER_LEM, 0};
// VER_ULM and VER_ULMV201 appear here, in Ver8 for 0x78, and in their own Ver10 or Ver11 for 0x45
// and 0x81. The four sets of opcodes do not overlap.
const int Ver7[] = {VER_SAB, VER_NUP, VER_MOX, VER_ULM, VER_ULMV201, 0};
const int Ver8[] = {VER_SAB, VER_NUP, VER_ULM, VER_ULMV201, 0};
const int Ver9[] = {VER_TAM, 0};
const int Ver10[] = {VER_ULM, 0};
const int Ver11[] = {VER_ULMV201, 0};
const int Ver12[] = {VER_VOR, 0};
const int Ver13[] = {VER_QUOV201, 0};
const int Ver14[] = {VER_MOXV201, 0};
// Exactly six ids, which is the limit. ListaIncluye stops at index 5, so this list's trailing 0 is
// never read, and an id added here would never match.
const int Ver15[] = {VER_MOXV201, VER_PAV, VER_PAVV201, VER_PAVV202, VER_PAVV203, VER_RIT, 0};
// Ver15 without VER_MOXV201. The PAV models match both groups, and the opcodes are split between
// them: 0x62, 0xB0, 0x63, 0x43, 0x66, 0x96, 0x67, 0x39, 0x3C, 0x70 and 0x71 come from here, the
// rest from Ver15. VER_MOXV201 takes its 0x62, 0x43 and 0x96 rows from Ver14 instead.
const int Ver16[] = {VER_PAV, VER_PAVV201, VER_PAVV202, VER_PAVV203, VER_RIT, 0};
const int Ver17[] = {VER_WEX, VER_WEXV101, VER_WEXV102, 0};
const int Ver18[] = {VER_YADV302, 0};
const int Ver19[] = {VER_YADV403, 0};
// YADV403 and YADV302 share the 0x97 and 0x85 rows here. Their 0x80 rows differ: YADV302's comes
// from Ver18 and YADV403's from Ver19.
const int Ver20[] = {VER_YADV403, VER_YADV302, 0};
// VER_ZINV201 is only in this list, so it gets just this group's nine rows and none on 0x80, 0x97
// or 0x85.
const int Ver21[] = {VER_YADV403, VER_YADV302, VER_ZINV201, 0};
// Five ids, and the group has only two rows, on 0xB0 and 0x73.
const int Ver22[] = {VER_UVOV100, VER_VIXV100, VER_ZOKV100, VER_YELV100, VER_BRIV100, 0};
const int Ver23[] = {VER_WEXV203, 0};
// PAVV303 and GIMV100 share the whole DUX group. The three DUX ids also sit in Ver25, which adds
// only the 0x2B row, an opcode this group does not use.
const int Ver24[] = {VER_DUX, VER_DUXV101, VER_DUXV202, VER_PAVV303, VER_GIMV100, 0};
const int Ver25[] = {VER_DUX, VER_DUXV101, VER_DUXV202, 0};
const int Ver26[] = {VER_FAMV100, 0};
// ZINV302 and YADV504 get, in one group of twelve rows, the same functions on the same opcodes
// that YADV302 and YADV403 collect across Ver19, Ver20 and Ver21. For 0x80 that is
// Open_DNFH_PYADv403.
const int Ver27[] = {VER_ZINV302, VER_YADV504, 0};
// Ver28 has the same twelve opcodes as Ver27. Here 0x39, 0x67, 0x66 and 0x64 name their own
// PBELv201 functions, and the other eight rows name the same functions as Ver27.
const int Ver28[] = {VER_BELV201, 0};
const int Ver29[] = {VER_DEMV100, VER_HUNV100, VER_FIZV100, 0};
const int Ver30[] = {VER_NEXV100, VER_MUDV100, 0};
// The rows of this list are the only ones in the table on 0x3D and 0xA2.
const int Ver31[] = {VER_JALV100, VER_KOVV100, 0};
const int Ver32[] = {VER_COPV201, 0};
// The rows of this list are the only ones in the table on 0xAD and 0xAE.
const int Ver33[] = {VER_MAVV100, VER_NORV100, 0};

// ---- the table -----------------------------------------------------------------
// Rows of one group stand together. The walk stops at the first row of the
// opcode that lists the model, so a model must appear only once per opcode.
// Some rows name opcodes that the model's family does not have (the BEL
// printers share the YAD rows for homologated documents): they never match
// and cost nothing, and they keep the group identical to its sibling.

const CMD_INTERCEPTADO CmdIntercepted[] = {
    {0x95, Ver1, Set_Config_Full_LEM, nullptr},
    {0x96, Ver1, nullptr, Resp_GetConfigFull_LEM},
    {0x64, Ver1, Config_Cf_By_One_LEM, nullptr},

    {0x82, Ver6, Item_Remito_LEM, nullptr},
    {0x42, Ver6, Print_Line_Item_LEM, nullptr},
    {0x43, Ver6, nullptr, Resp_Subtotal_LEM},

    {0x80, Ver7, Open_DNFH_MOX, nullptr},
    {0x85, Ver7, PrintInfo_MOX, nullptr},
    {0x62, Ver7, Set_Customer_Data_MOX, nullptr},
    {0x6A, Ver7, SetVoucher1_MOX, nullptr},
    {0x6B, Ver7, SetVoucher2_MOX, nullptr},
    {0x6C, Ver7, PrintVoucher_MOX, nullptr},

    {0x95, Ver2, Set_Config_Full_NUP, nullptr},
    {0x64, Ver2, Config_Cf_By_One_NUP, nullptr},

    {0x96, Ver4, nullptr, Resp_GetConfigFull_NUP},
    {0x4A, Ver4, Close_DNF_NUP, nullptr},

    {0x78, Ver8, ChangeIniDate_NUP, nullptr},

    {0x95, Ver3, Set_Config_Full_SAB, nullptr},
    {0x64, Ver3, Config_Cf_By_One_SAB, nullptr},
    {0x74, Ver3, Set_ConfigPage_SAB, nullptr},
    {0x75, Ver3, Get_ConfigPage_SAB, Resp_ConfigPage_SAB},
    {0x90, Ver3, Set_Logo_Custom_SAB, nullptr},
    {0x91, Ver3, Res_Logo_Custom_SAB, nullptr},

    {0x49, Ver9, nullptr, Resp_TAM},
    {0x42, Ver9, nullptr, Resp_TAM},
    {0x53, Ver9, nullptr, Resp_TAM},
    {0x46, Ver9, AbrirDf_TAM, Resp_TAM},
    {0x47, Ver9, nullptr, Resp_TAM},
    {0x4E, Ver9, AbrirDnf_TAM, Resp_TAM},
    {0x4D, Ver9, nullptr, Resp_TAM},
    {0x50, Ver9, nullptr, Resp_TAM},
    {0x43, Ver9, nullptr, Resp_TAM},
    {0x41, Ver9, nullptr, Resp_TAM},
    {0x44, Ver9, nullptr, Resp_TAM},
    {0x58, Ver9, CierreX_TAM, Resp_TAM},
    {0x5A, Ver9, CierreZ_TAM, Resp_TAM},
    {0x54, Ver9, nullptr, Resp_TAM},

    {0x45, Ver10, Close_Df_NUP, Resp_CloseDF_NUP},
    {0x81, Ver10, Close_DNFH_NUP, Resp_CloseDNFH_NUP},

    {0x45, Ver11, Close_Df_NUP, Resp_CloseDF_PDULMV201},
    {0x81, Ver11, Close_DNFH_NUP, Resp_CloseDNFH_PDULMV201},

    {0xB0, Ver12, Init_Eprom_VOR, nullptr},
    {0x73, Ver12, nullptr, Resp_GetInitData_VOR},
    {0x95, Ver12, Set_Config_Full_VOR, nullptr},
    {0x64, Ver12, Config_Cf_By_One_VOR, nullptr},
    {0x96, Ver12, nullptr, Resp_GetConfigFull_VOR},

    {0x82, Ver13, Item_Remito_LEM, nullptr},
    {0x42, Ver13, Print_Line_Item_LEM, nullptr},
    {0x43, Ver13, nullptr, Resp_Subtotal_LEM},
    {0x62, Ver13, Set_Customer_Data_MOX, nullptr},
    {0x6A, Ver13, SetVoucher1_MOX, nullptr},
    {0x6B, Ver13, SetVoucher2_MOX, nullptr},
    {0x6C, Ver13, PrintVoucher_MOX, nullptr},
    {0x85, Ver13, PrintInfo_MOX, nullptr},
    {0x80, Ver13, Open_DNFH_MOX, nullptr},
    {0x45, Ver13, Close_Df_NUP, Resp_CloseDF_QUOV201},
    {0x4A, Ver13, Close_DNF_NUP, nullptr},
    {0x81, Ver13, Close_DNFH_NUP, Resp_CloseDNFH_QUOV201},
    {0x78, Ver13, ChangeIniDate_NUP, nullptr},
    {0x7E, Ver13, nullptr, Resp_CAILastDocA_QUOV201},

    {0x62, Ver14, Set_Customer_Data_MOX, nullptr},
    {0x43, Ver14, nullptr, Resp_Subtotal_LEM},
    {0x96, Ver14, nullptr, Resp_GetConfigFull_NUP},

    {0x62, Ver16, Set_Customer_Data_PAV, nullptr},
    {0xB0, Ver16, Init_Eprom_PAV, nullptr},
    {0x63, Ver16, Change_Iva_Resp_PAV, nullptr},
    {0x43, Ver16, nullptr, Resp_Subtotal_PAV},
    {0x66, Ver16, nullptr, Resp_GetConfigData_PAV},
    {0x96, Ver16, nullptr, Resp_GetConfigFull_PAV},
    {0x67, Ver16, nullptr, Resp_GetWorkingMemory_PAV},
    {0x39, Ver16, nullptr, Resp_DailyClose_PAV},
    {0x3C, Ver16, nullptr, Resp_GetDailyReport_PAV},
    {0x70, Ver16, nullptr, Resp_SendIva_PAV},
    {0x71, Ver16, nullptr, Resp_SendIva_PAV},

    {0x82, Ver15, Item_Remito_LEM, nullptr},
    {0x42, Ver15, Print_Line_Item_LEM, nullptr},
    {0x95, Ver15, Set_Config_Full_LEM, nullptr},
    {0x64, Ver15, Config_Cf_By_One_LEM, nullptr},
    {0x6A, Ver15, SetVoucher1_MOX, nullptr},
    {0x6B, Ver15, SetVoucher2_MOX, nullptr},
    {0x6C, Ver15, PrintVoucher_MOX, nullptr},
    {0x85, Ver15, PrintInfo_MOX, nullptr},
    {0x4A, Ver15, Close_DNF_NUP, nullptr},
    {0x45, Ver15, Close_Df_NUP, Resp_CloseDF_QUOV201},
    {0x81, Ver15, Close_DNFH_NUP, Resp_CloseDNFH_QUOV201},
    {0x78, Ver15, ChangeIniDate_NUP, nullptr},
    {0x7E, Ver15, nullptr, Resp_CAILastDocA_QUOV201},
    {0x80, Ver15, Open_DNFH_MOXV201, nullptr},

    {0x62, Ver17, Set_Customer_Data_PAV, nullptr},
    {0xB0, Ver17, Init_Eprom_PAV, nullptr},
    {0x63, Ver17, Change_Iva_Resp_PAV, nullptr},
    {0x80, Ver17, Open_DNFH_MOX, nullptr},
    {0x85, Ver17, PrintInfo_MOX, nullptr},
    {0x81, Ver17, Close_DNFH_NUP, Resp_CloseDNFH_PDULMV201},
    {0x6A, Ver17, SetVoucher1_MOX, nullptr},
    {0x6B, Ver17, SetVoucher2_MOX, nullptr},
    {0x6C, Ver17, PrintVoucher_MOX, nullptr},
    {0x78, Ver17, ChangeIniDate_NUP, nullptr},
    {0x45, Ver17, Close_Df_NUP, Resp_CloseDF_PDULMV201},
    {0x7E, Ver17, nullptr, Resp_CAILastDocA_QUOV201},
    {0x43, Ver17, nullptr, Resp_Subtotal_PAV},
    {0x66, Ver17, nullptr, Resp_GetConfigData_PAV},
    {0x96, Ver17, nullptr, Resp_GetConfigFull_PAV},
    {0x67, Ver17, nullptr, Resp_GetWorkingMemory_PAV},
    {0x39, Ver17, nullptr, Resp_DailyClose_PAV},
    {0x3C, Ver17, nullptr, Resp_GetDailyReport_PAV},
    {0x70, Ver17, nullptr, Resp_SendIva_PAV},
    {0x71, Ver17, nullptr, Resp_SendIva_PAV},

    {0x80, Ver18, Open_DNFH_PYADv302, nullptr},

    {0x80, Ver19, Open_DNFH_PYADv403, nullptr},

    {0x97, Ver20, Set_Receipt_Info_PYADv302, nullptr},
    {0x85, Ver20, PrintInfo_PYADv302, nullptr},

    {0x5F, Ver21, SetFantasyName_PYADv302, nullptr},
    {0x5D, Ver21, SetHeaderTrailer_PYADv302, nullptr},
    {0x64, Ver21, ConfigCfByOne_PYADv302, nullptr},
    {0x5A, Ver21, SetBarCode_PYADv302, nullptr},
    {0x70, Ver21, SendFirstIva_PYADv302, nullptr},
    {0x44, Ver21, TotalTender_PYADv302, nullptr},
    {0x66, Ver21, nullptr, Resp_GetConfigData_PYADv302},
    {0x39, Ver21, nullptr, Resp_DailyClose_PYADv302},
    {0x67, Ver21, nullptr, Resp_GetWorkingMemory_PYADv302},

    {0xB0, Ver22, Init_Eprom_UVO_V100, nullptr},
    {0x73, Ver22, nullptr, Resp_GetInitData_UVO_V100},

    {0x93, Ver23, SetRemitNumLine_DUX, nullptr},
    {0x5A, Ver23, SetBarCode_DUX, nullptr},
    {0x5D, Ver23, SetHeaderTrailer_DUX, nullptr},
    {0x5F, Ver23, SetFantasyName_DUX, nullptr},
    {0x44, Ver23, TotalTender_DUX, nullptr},
    {0x64, Ver23, Config_Cf_By_One_WEXv203, nullptr},
    {0x6A, Ver23, SetVoucher1_MOX, nullptr},
    {0x6B, Ver23, SetVoucher2_MOX, nullptr},
    {0x6C, Ver23, PrintVoucher_MOX, nullptr},
    {0x85, Ver23, PrintInfo_WEXv203, nullptr},
    {0x45, Ver23, Close_Df_NUP, Resp_CloseDF_PDULMV201},
    {0x81, Ver23, Close_DNFH_NUP, Resp_CloseDNFH_PDULMV201},
    {0x78, Ver23, ChangeIniDate_NUP, nullptr},
    {0x7E, Ver23, nullptr, Resp_CAILastDocA_QUOV201},
    {0x80, Ver23, Open_DNFH_WEXv203, nullptr},
    {0x62, Ver23, Set_Customer_Data_PAV, nullptr},
    {0xB0, Ver23, Init_Eprom_PAV, nullptr},
    {0x63, Ver23, Change_Iva_Resp_PAV, nullptr},
    {0x43, Ver23, nullptr, Resp_Subtotal_PAV},
    {0x66, Ver23, nullptr, Resp_GetConfigData_PAV},
    {0x96, Ver23, nullptr, Resp_GetConfigFull_WEXv203},
    {0x67, Ver23, nullptr, Resp_GetWorkingMemory_DUX},
    {0x39, Ver23, nullptr, Resp_DailyClose_DUX},
    {0x3C, Ver23, nullptr, Resp_GetDailyReport_PAV},
    {0x70, Ver23, SendFirstIva_DUX, Resp_SendIva_PAV},
    {0x71, Ver23, nullptr, Resp_SendIva_PAV},
    {0x86, Ver23, PrintSignDNFH_WEXv203, nullptr},

    {0x93, Ver24, SetRemitNumLine_DUX, nullptr},
    {0x5A, Ver24, SetBarCode_DUX, nullptr},
    {0x5D, Ver24, SetHeaderTrailer_DUX, nullptr},
    {0x5F, Ver24, SetFantasyName_DUX, nullptr},
    {0x44, Ver24, TotalTender_DUX, nullptr},
    {0x82, Ver24, Item_Remito_LEM, nullptr},
    {0x42, Ver24, Print_Line_Item_LEM, nullptr},
    {0x95, Ver24, Set_Config_Full_DUX, nullptr},
    {0x64, Ver24, Config_Cf_By_One_DUX, nullptr},
    {0x6A, Ver24, SetVoucher1_MOX, nullptr},
    {0x6B, Ver24, SetVoucher2_MOX, nullptr},
    {0x6C, Ver24, PrintVoucher_MOX, nullptr},
    {0x85, Ver24, PrintInfo_MOX, nullptr},
    {0x4A, Ver24, Close_DNF_NUP, nullptr},
    {0x45, Ver24, Close_Df_NUP, Resp_CloseDF_QUOV201},
    {0x81, Ver24, Close_DNFH_NUP, Resp_CloseDNFH_QUOV201},
    {0x78, Ver24, ChangeIniDate_NUP, nullptr},
    {0x7E, Ver24, nullptr, Resp_CAILastDocA_QUOV201},
    {0x80, Ver24, Open_DNFH_MOXV201, nullptr},
    {0x62, Ver24, Set_Customer_Data_PAV, nullptr},
    {0xB0, Ver24, Init_Eprom_PAV, nullptr},
    {0x63, Ver24, Change_Iva_Resp_PAV, nullptr},
    {0x74, Ver24, Set_ConfigPage_DUX, nullptr},
    {0x43, Ver24, nullptr, Resp_Subtotal_PAV},
    {0x66, Ver24, nullptr, Resp_GetConfigData_PAV},
    {0x96, Ver24, nullptr, Resp_GetConfigFull_DUX},
    {0x67, Ver24, nullptr, Resp_GetWorkingMemory_DUX},
    {0x39, Ver24, nullptr, Resp_DailyClose_DUX},
    {0x3C, Ver24, nullptr, Resp_GetDailyReport_PAV},
    {0x70, Ver24, SendFirstIva_DUX, Resp_SendIva_PAV},
    {0x71, Ver24, nullptr, Resp_SendIva_PAV},

    {0x2B, Ver25, nullptr, Resp_StatusPJL_DUX},

    {0x93, Ver26, SetRemitNumLine_DUX, nullptr},
    {0x5A, Ver26, SetBarCode_DUX, nullptr},
    {0x5D, Ver26, SetHeaderTrailer_DUX, nullptr},
    {0x5F, Ver26, SetFantasyName_DUX, nullptr},
    {0x82, Ver26, Item_Remito_LEM, nullptr},
    {0x42, Ver26, Print_Line_Item_LEM, nullptr},
    {0x95, Ver26, Set_Config_Full_LEM, nullptr},
    {0x64, Ver26, Config_Cf_By_One_FAM, nullptr},
    {0x6A, Ver26, SetVoucher1_MOX, nullptr},
    {0x6B, Ver26, SetVoucher2_MOX, nullptr},
    {0x6C, Ver26, PrintVoucher_MOX, nullptr},
    {0x85, Ver26, PrintInfo_MOX, nullptr},
    {0x4A, Ver26, Close_DNF_NUP, nullptr},
    {0x45, Ver26, Close_Df_NUP, Resp_CloseDF_QUOV201},
    {0x81, Ver26, Close_DNFH_NUP, Resp_CloseDNFH_QUOV201},
    {0x78, Ver26, ChangeIniDate_NUP, nullptr},
    {0x7E, Ver26, nullptr, Resp_CAILastDocA_QUOV201},
    {0x80, Ver26, Open_DNFH_MOXV201, nullptr},
    {0x62, Ver26, Set_Customer_Data_PAV, nullptr},
    {0xB0, Ver26, Init_Eprom_PAV, nullptr},
    {0x63, Ver26, Change_Iva_Resp_PAV, nullptr},
    {0x43, Ver26, nullptr, Resp_Subtotal_PAV},
    {0x66, Ver26, nullptr, Resp_GetConfigData_PAV},
    {0x96, Ver26, nullptr, Resp_GetConfigFull_DUX},
    {0x67, Ver26, nullptr, Resp_GetWorkingMemory_DUX},
    {0x39, Ver26, nullptr, Resp_DailyClose_DUX},
    {0x3C, Ver26, nullptr, Resp_GetDailyReport_PAV},
    {0x70, Ver26, SendFirstIva_DUX, Resp_SendIva_PAV},
    {0x71, Ver26, nullptr, Resp_SendIva_PAV},

    {0x39, Ver27, nullptr, Resp_DailyClose_PYADv302},
    {0x44, Ver27, TotalTender_PYADv302, nullptr},
    {0x5A, Ver27, SetBarCode_PYADv302, nullptr},
    {0x5D, Ver27, SetHeaderTrailer_PYADv302, nullptr},
    {0x5F, Ver27, SetFantasyName_PYADv302, nullptr},
    {0x67, Ver27, nullptr, Resp_GetWorkingMemory_PYADv302},
    {0x70, Ver27, SendFirstIva_PYADv302, nullptr},
    {0x66, Ver27, nullptr, Resp_GetConfigData_PYADv302},
    {0x80, Ver27, Open_DNFH_PYADv403, nullptr},
    {0x97, Ver27, Set_Receipt_Info_PYADv302, nullptr},
    {0x85, Ver27, PrintInfo_PYADv302, nullptr},
    {0x64, Ver27, ConfigCfByOne_PYADv302, nullptr},

    {0x39, Ver28, nullptr, Resp_DailyClose_PBELv201},
    {0x44, Ver28, TotalTender_PYADv302, nullptr},
    {0x5A, Ver28, SetBarCode_PYADv302, nullptr},
    {0x5D, Ver28, SetHeaderTrailer_PYADv302, nullptr},
    {0x5F, Ver28, SetFantasyName_PYADv302, nullptr},
    {0x67, Ver28, nullptr, Resp_GetWorkingMemory_PBELv201},
    {0x70, Ver28, SendFirstIva_PYADv302, nullptr},
    {0x66, Ver28, nullptr, Resp_GetConfigData_PBELv201},
    {0x80, Ver28, Open_DNFH_PYADv403, nullptr},
    {0x97, Ver28, Set_Receipt_Info_PYADv302, nullptr},
    {0x85, Ver28, PrintInfo_PYADv302, nullptr},
    {0x64, Ver28, ConfigCfByOne_PBELv201, nullptr},

    {0x64, Ver29, SetConfigCF_DEMv100, nullptr},
    {0x66, Ver29, nullptr, Resp_GetConfigCF_DEMv100},
    {0x43, Ver29, Subtotal_DEMv100, nullptr},

    {0x64, Ver30, SetConfigCF_NEX_V100, nullptr},
    {0x66, Ver30, nullptr, Resp_GetConfigCF_NEX_V100},

    {0x39, Ver31, nullptr, NumbaV100::Resp_DailyClose},
    {0x42, Ver31, NumbaV100::PrintLineItem, nullptr},
    {0x67, Ver31, nullptr, NumbaV100::Resp_GetWorkingMemory},
    {0x3C, Ver31, nullptr, NumbaV100::Resp_GetRecordZ},
    {0x3D, Ver31, NumbaV100::GetZRange, nullptr},
    {0xA2, Ver31, NumbaV100::GetAuditFirstBlock, nullptr},
    {0x45, Ver31, NumbaV100::CloseDF, nullptr},
    {0x4A, Ver31, NumbaV100::CloseDNF, nullptr},

    {0x66, Ver32, nullptr, MirenV201::Resp_GetConfigData},
    {0x96, Ver32, nullptr, MirenV201::Resp_GetConfigData},
    {0x64, Ver32, MirenV201::Config_Cf_By_One, nullptr},

    {0xAD, Ver33, QuirV100::SetConfig, nullptr},
    {0xAE, Ver33, QuirV100::GetConfig, nullptr},
    {0x42, Ver33, nullptr, QuirV100::Resp_PrintLineItem},
    {0x55, Ver33, nullptr, QuirV100::Resp_LastItemDiscount},
    {0x6D, Ver33, nullptr, QuirV100::Resp_ReturnRecharge},
    {0x54, Ver33, nullptr, QuirV100::Resp_Ajuste},
    {0x40, Ver33, nullptr, QuirV100::Resp_OpenDF},
    {0x45, Ver33, nullptr, QuirV100::Resp_CloseDF},

    {0, Ver0, nullptr, nullptr},
};

namespace {

// Bounds the scan in ListaIncluye. With six, the loop reads indices 0 to 5, so a list must hold
// its matches within its first six entries.
const int MaxVersionesPorFila = 6;

// Open non-fiscal document, and the same on the slip station.
const unsigned char CMD_ABRIR_DNF = 0x48;
// Intercept searches the table with the opcode PreguntarSlip returns. A slip answer therefore
// looks up rows of 0x47, and only the Ver9 group has one; no row names 0x48.
const unsigned char CMD_ABRIR_DNF_SLIP = 0x47;

// Returns false on a null list. Otherwise it scans up to the first 0 or the sixth entry, whichever
// comes first. Example: Ver6 with VER_LEM (5) reads SAB (12), NUP (7) and MOX (6), then matches at
// index 3.
bool ListaIncluye(const int* Versiones, int Version) {
    if (Versiones == nullptr) return false;
    for (int i = 0; i < MaxVersionesPorFila && Versiones[i] != 0; ++i)
        if (Versiones[i] == Version) return true;
    return false;
}

// An Argentine printer with a slip station opens non-fiscal documents on
// either station; the family row only knows the ticket, so ask.
unsigned char PreguntarSlip(int Version, unsigned char CodOper) {
    // Every opcode but 0x48 passes through unchanged and nobody is asked anything.
    if (CodOper != CMD_ABRIR_DNF) return CodOper;
    // Both checks must hold. Any other printer keeps 0x48 and sees no question.
    if (!EsImpresorArgentina(Version) || !ImpresorTieneSlip(Version)) return CodOper;
    // The question is shown on a cleared screen, before the command is built.
    ClearScreen();
    int Len = 0;
    // Ask reports the answer's length in Len, but only the first character is used below. A null
    // answer keeps the ticket opcode.
    const char* Respuesta = Ask("Desea abrir el documento en SLIP? (s/n) :", &Len, 0);
    // Only a lower-case s opens on the slip, as in every yes/no question of
    // the bench: an upper-case S keeps the ticket.
    return (Respuesta != nullptr && Respuesta[0] == 's') ? CMD_ABRIR_DNF_SLIP : CodOper;
}

}  // namespace

unsigned char Intercept(int Version, COMMANDSET& Row) {
    unsigned char CodOper = PreguntarSlip(Version, Row.CodOper);
    // The walk ends at the row whose CodOper is 0, so opcode 0 is never intercepted and the
    // terminator's Ver0 list is never read.
    for (const CMD_INTERCEPTADO* p = CmdIntercepted; p->CodOper != 0; ++p) {
        // A row applies only when both the opcode and the model match. Rows of opcodes the family
        // lacks are simply skipped.
        if (p->CodOper != CodOper || !ListaIncluye(p->Versiones, Version)) continue;
        // A null column keeps the family row's value. Example: for VER_TAM, the 0x46 row replaces
        // both the form and the answer names, while the 0x49 row replaces only the answer names.
        if (p->Formato != nullptr) Row.Form = p->Formato;
        if (p->Respuestas != nullptr) Row.Respuestas = p->Respuestas;
        // The first matching row wins, and any later row for the same opcode and model is ignored.
        break;
    }
    // Example: an Argentine printer with a slip station, asked about 0x48 and answered "s", gets
    // 0x47 back while Row.CodOper still reads 0x48. The caller must send the returned value.
    return CodOper;
}
