// Per-version variants of family commands.
#pragma once
#include "catalogue/modelos.h"

struct CMD_INTERCEPTADO {
    unsigned char CodOper;  // 0 ends the table
    const int* Versiones;   // ended by 0; only the first six are examined
    const Formatos* Formato;
    const char* const* Respuestas;
};

extern const CMD_INTERCEPTADO CmdIntercepted[];

// Puts the variant that model Version takes for opcode CodOper into Row (the
// caller's copy of the family row): its form, its answer names, or both. True
// when the table lists one; otherwise Row is left as it is. Asks nothing: the
// bench and the simulated printer both adapt rows through this.
bool AplicarVariante(int Version, unsigned char CodOper, COMMANDSET& Row);

// ---- version lists -------------------------------------------------------
// One list per group of models that take the same variants; each ends in 0.

extern const int Ver0[], Ver1[], Ver2[], Ver3[], Ver4[], Ver5[], Ver6[], Ver7[], Ver8[],
    Ver9[], Ver10[], Ver11[], Ver12[], Ver13[], Ver14[], Ver15[], Ver16[], Ver17[], Ver18[],
    Ver19[], Ver20[], Ver21[], Ver22[], Ver23[], Ver24[], Ver25[], Ver26[], Ver27[], Ver28[],
    Ver29[], Ver30[], Ver31[], Ver32[], Ver33[];

// ---- substitute forms ------------------------------------------------------
// Named by role and by the model that introduced them; later models of the
// same line reuse them.

// classic models of the reference family: lem, mox, nup, sab, vor, quov201
extern const Formatos Set_Config_Full_LEM[], Config_Cf_By_One_LEM[], Item_Remito_LEM[],
    Print_Line_Item_LEM[], Open_DNFH_MOX[], PrintInfo_MOX[], Set_Customer_Data_MOX[],
    SetVoucher1_MOX[], SetVoucher2_MOX[], PrintVoucher_MOX[], Set_Config_Full_NUP[],
    Config_Cf_By_One_NUP[], Close_DNF_NUP[], ChangeIniDate_NUP[], Close_Df_NUP[],
    Close_DNFH_NUP[], Set_Config_Full_SAB[], Config_Cf_By_One_SAB[], Set_ConfigPage_SAB[],
    Get_ConfigPage_SAB[], Set_Logo_Custom_SAB[], Res_Logo_Custom_SAB[], Init_Eprom_VOR[],
    Set_Config_Full_VOR[], Config_Cf_By_One_VOR[];

// Chilean tam
extern const Formatos AbrirDf_TAM[], AbrirDnf_TAM[], CierreX_TAM[], CierreZ_TAM[];

// later Argentine lines: pav, wex, dux, fam, yad, bel, and the CABA uvo group
extern const Formatos Set_Customer_Data_PAV[], Init_Eprom_PAV[], Change_Iva_Resp_PAV[],
    Open_DNFH_MOXV201[], Open_DNFH_PYADv302[], Open_DNFH_PYADv403[],
    Set_Receipt_Info_PYADv302[], PrintInfo_PYADv302[], SetFantasyName_PYADv302[],
    SetHeaderTrailer_PYADv302[], ConfigCfByOne_PYADv302[], SetBarCode_PYADv302[],
    SendFirstIva_PYADv302[], TotalTender_PYADv302[], ConfigCfByOne_PBELv201[],
    Init_Eprom_UVO_V100[], SetRemitNumLine_DUX[], SetBarCode_DUX[], SetHeaderTrailer_DUX[],
    SetFantasyName_DUX[], TotalTender_DUX[], Set_Config_Full_DUX[], Config_Cf_By_One_DUX[],
    Set_ConfigPage_DUX[], SendFirstIva_DUX[], Config_Cf_By_One_FAM[],
    Config_Cf_By_One_WEXv203[], PrintInfo_WEXv203[], Open_DNFH_WEXv203[],
    PrintSignDNFH_WEXv203[];

// Panama and Venezuela
extern const Formatos SetConfigCF_DEMv100[], Subtotal_DEMv100[], SetConfigCF_NEX_V100[];

// ---- substitute answer lists -----------------------------------------------

extern const char* const Resp_GetConfigFull_LEM[];
extern const char* const Resp_Subtotal_LEM[];
extern const char* const Resp_GetConfigFull_NUP[];
extern const char* const Resp_CloseDF_NUP[];
extern const char* const Resp_CloseDNFH_NUP[];
extern const char* const Resp_ConfigPage_SAB[];
extern const char* const Resp_TAM[];
extern const char* const Resp_CloseDF_PDULMV201[];
extern const char* const Resp_CloseDNFH_PDULMV201[];
extern const char* const Resp_GetInitData_VOR[];
extern const char* const Resp_GetConfigFull_VOR[];
extern const char* const Resp_CloseDF_QUOV201[];
extern const char* const Resp_CloseDNFH_QUOV201[];
extern const char* const Resp_CAILastDocA_QUOV201[];
extern const char* const Resp_Subtotal_PAV[];
extern const char* const Resp_GetConfigData_PAV[];
extern const char* const Resp_GetConfigFull_PAV[];
extern const char* const Resp_GetWorkingMemory_PAV[];
extern const char* const Resp_DailyClose_PAV[];
extern const char* const Resp_GetDailyReport_PAV[];
extern const char* const Resp_SendIva_PAV[];
extern const char* const Resp_GetConfigData_PYADv302[];
extern const char* const Resp_DailyClose_PYADv302[];
extern const char* const Resp_GetWorkingMemory_PYADv302[];
extern const char* const Resp_DailyClose_PBELv201[];
extern const char* const Resp_GetWorkingMemory_PBELv201[];
extern const char* const Resp_GetConfigData_PBELv201[];
extern const char* const Resp_GetInitData_UVO_V100[];
extern const char* const Resp_GetConfigFull_WEXv203[];
extern const char* const Resp_GetWorkingMemory_DUX[];
extern const char* const Resp_DailyClose_DUX[];
extern const char* const Resp_GetConfigFull_DUX[];
extern const char* const Resp_StatusPJL_DUX[];
extern const char* const Resp_GetConfigCF_DEMv100[];
extern const char* const Resp_GetConfigCF_NEX_V100[];
