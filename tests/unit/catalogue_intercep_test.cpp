// Command interception: the shape of the variant table and the substitutes
// each model receives for the real family rows.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actions/actions.h"
#include "actions/config.h"
#include "catalogue/families.h"
#include "catalogue/hidden.h"
#include "catalogue/intercep.h"

namespace {

// Tests the command interception table CmdIntercepted, the substitute forms and answer-name lists
// it points at, and AplicarVariante, which writes a model's variant form or answer names into a
// caller's COMMANDSET copy. Small counters walk terminated arrays: Formatos rows end at a null
// Msg, name lists at a null pointer, the table at CodOper 0 and version lists at id 0. TorvaRow
// fetches a reference family row by its Opcion key. The table tests pin row counts, version lists
// and contiguous grouping. The substitute tests pin field counts, action hookups and exact text,
// and the variant tests compare pointers before and after AplicarVariante.
int FormRows(const Formatos* f) {
    int n = 0;
    while (f[n].Msg != nullptr) n++;
    return n;
}

// Counts the entries before the null pointer that closes an answer-name list, so {"Nombre",
// nullptr} gives 1.
int Names(const char* const* r) {
    int n = 0;
    while (r[n] != nullptr) n++;
    return n;
}

// Stops at the first row whose CodOper is 0, which is the end row, so an intercepted opcode of 0
// would cut the count short at that point.
int Rows() {
    int n = 0;
    while (CmdIntercepted[n].CodOper != 0) n++;
    return n;
}

// Copies a 0-terminated version list into a vector so lists can be sized and compared with ==;
// Ver0, whose first id is 0, yields an empty vector.
std::vector<int> Ids(const int* v) {
    std::vector<int> out;
    for (int i = 0; v[i] != 0; i++) out.push_back(v[i]);
    return out;
}

// The family row typed with Key on a model of the reference family.
COMMANDSET TorvaRow(const char* Key) {
    // Scans until the row with a null Opcion and returns a copy, so callers can hand it to
    // AplicarVariante without touching the family table.
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion; c++)
        if (std::strcmp(c->Opcion, Key) == 0) return *c;
    // The test carries on after a missing key: the returned row has a null Opcion, CodOper 0 and
    // no pointers, so later comparisons fail instead of reading a table row.
    ADD_FAILURE() << "no TorvaV100 row " << Key;
    return COMMANDSET{nullptr, 0, "", nullptr, nullptr, nullptr};
}

// Has no form, buffer or answers, so any non-null Form or Respuestas after AplicarVariante can
// only have come from the table.
COMMANDSET Bare(unsigned char CodOper) { return COMMANDSET{"x", CodOper, "prueba", nullptr, nullptr, nullptr}; }

// ---- the table ------------------------------------------------------------------

TEST(InterceptTable, HoldsTheRowsAndEndsWithAnEmptyRow) {
    // ASSERT rather than EXPECT, because indexing row 259 as the end row only makes sense once the
    // count is known to be 259.
    ASSERT_EQ(Rows(), 259);
    const CMD_INTERCEPTADO& End = CmdIntercepted[259];
    // The end row points at Ver0, whose first id is 0, so its version list is empty.
    EXPECT_EQ(End.Versiones, Ver0);
    EXPECT_EQ(Ver0[0], 0);
    EXPECT_EQ(End.Formato, nullptr);
    EXPECT_EQ(End.Respuestas, nullptr);
}

TEST(InterceptTable, EveryRowChangesSomethingForAtMostSixModels) {
    for (int i = 0; i < Rows(); i++) {
        const CMD_INTERCEPTADO& r = CmdIntercepted[i];
        // Checked with ASSERT before Ids dereferences the list.
        ASSERT_NE(r.Versiones, nullptr) << "row " << i;
        // A row with neither a form nor answer names would change nothing for the models it lists.
        EXPECT_TRUE(r.Formato != nullptr || r.Respuestas != nullptr) << "row " << i;
        size_t n = Ids(r.Versiones).size();
        EXPECT_GE(n, 1u) << "row " << i;
        EXPECT_LE(n, 6u) << "row " << i;  // a seventh id would never be looked at
    }
}

TEST(InterceptTable, NoModelIsListedTwiceForOneOpcode) {
    // Keyed by (opcode, version) and holding the row index where the pair was first seen, so a
    // duplicate reports both rows.
    std::map<std::pair<int, int>, int> Seen;
    for (int i = 0; i < Rows(); i++)
        for (int v : Ids(CmdIntercepted[i].Versiones)) {
            auto key = std::make_pair(int(CmdIntercepted[i].CodOper), v);
            EXPECT_EQ(Seen.count(key), 0u) << "opcode " << std::hex << key.first << std::dec << " version "
                                            << v << " rows " << Seen[key] << " and " << i;
            Seen[key] = i;
        }
}

// Groups in table order with the number of rows each holds.
struct Group {
    // Label used only in failure messages.
    const char* Name;
    // The table's list pointer; rows are matched to a group by comparing their Versiones address
    // with it, not their contents.
    const int* List;
    // The ids the list must hold, in order.
    std::vector<int> Versions;
    // How many consecutive table rows point at this list; the counts below add up to 259, the
    // whole table.
    int Rows;
};

const std::vector<Group>& Groups() {
    // Order matters: GroupsStandTogether walks the table once and takes each group's rows in turn.
    // Ver16 comes before Ver15 here, which is why PAV takes its subtotal names from a Ver15 row
    // later on.
    static const std::vector<Group> g = {
        {"Ver1", Ver1, {VER_LEM, VER_MOX}, 3},
        {"Ver6", Ver6, {VER_SAB, VER_NUP, VER_MOX, VER_LEM}, 3},
        {"Ver7", Ver7, {VER_SAB, VER_NUP, VER_MOX, VER_ULM, VER_ULMV201}, 6},
        {"Ver2", Ver2, {VER_NUP}, 2},
        {"Ver4", Ver4, {VER_SAB, VER_NUP}, 2},
        {"Ver8", Ver8, {VER_SAB, VER_NUP, VER_ULM, VER_ULMV201}, 1},
        {"Ver3", Ver3, {VER_SAB}, 6},
        {"Ver9", Ver9, {VER_TAM}, 14},
        {"Ver10", Ver10, {VER_ULM}, 2},
        {"Ver11", Ver11, {VER_ULMV201}, 2},
        {"Ver12", Ver12, {VER_VOR}, 5},
        {"Ver13", Ver13, {VER_QUOV201}, 14},
        {"Ver14", Ver14, {VER_MOXV201}, 3},
        {"Ver16", Ver16, {VER_PAV, VER_PAVV201, VER_PAVV202, VER_PAVV203, VER_RIT}, 11},
        {"Ver15", Ver15, {VER_MOXV201, VER_PAV, VER_PAVV201, VER_PAVV202, VER_PAVV203, VER_RIT}, 14},
        {"Ver17", Ver17, {VER_WEX, VER_WEXV101, VER_WEXV102}, 20},
        {"Ver18", Ver18, {VER_YADV302}, 1},
        {"Ver19", Ver19, {VER_YADV403}, 1},
        {"Ver20", Ver20, {VER_YADV403, VER_YADV302}, 2},
        {"Ver21", Ver21, {VER_YADV403, VER_YADV302, VER_ZINV201}, 9},
        {"Ver22", Ver22, {VER_UVOV100, VER_VIXV100, VER_ZOKV100, VER_YELV100, VER_BRIV100}, 2},
        {"Ver23", Ver23, {VER_WEXV203}, 27},
        {"Ver24", Ver24, {VER_DUX, VER_DUXV101, VER_DUXV202, VER_PAVV303, VER_GIMV100}, 31},
        {"Ver25", Ver25, {VER_DUX, VER_DUXV101, VER_DUXV202}, 1},
        {"Ver26", Ver26, {VER_FAMV100}, 29},
        {"Ver27", Ver27, {VER_ZINV302, VER_YADV504}, 12},
        {"Ver28", Ver28, {VER_BELV201}, 12},
        {"Ver29", Ver29, {VER_DEMV100, VER_HUNV100, VER_FIZV100}, 3},
        {"Ver30", Ver30, {VER_NEXV100, VER_MUDV100}, 2},
        {"Ver31", Ver31, {VER_JALV100, VER_KOVV100}, 8},
        {"Ver32", Ver32, {VER_COPV201}, 3},
        {"Ver33", Ver33, {VER_MAVV100, VER_NORV100}, 8},
    };
    return g;
}

TEST(InterceptTable, GroupsStandTogetherInOrderWithTheirVersionLists) {
    // Shared cursor across all groups; it advances only while a row's list pointer equals the
    // current group's list.
    int Row = 0;
    for (const Group& g : Groups()) {
        EXPECT_EQ(Ids(g.List), g.Versions) << g.Name;
        int n = 0;
        while (Row < Rows() && CmdIntercepted[Row].Versiones == g.List) Row++, n++;
        EXPECT_EQ(n, g.Rows) << g.Name << " ends at row " << Row;
    }
    // Every row must have been taken by some group; a row pointing at an unlisted list stops the
    // walk early.
    EXPECT_EQ(Row, Rows());
    EXPECT_EQ(Ver5[0], 0);  // the one list no group uses any more
}

// ---- substitutes: the number of fields and names each one carries ---------------

struct FormCount {
    const char* Name;
    const Formatos* Form;
    int Rows;
};

// Row counts are taken up to the null-Msg terminator. The array also feeds the set of known
// substitutes, so a form the table points at must be listed here.
const FormCount Forms[] = {
    {"Set_Config_Full_LEM", Set_Config_Full_LEM, 14},
    {"Config_Cf_By_One_LEM", Config_Cf_By_One_LEM, 1},
    {"Item_Remito_LEM", Item_Remito_LEM, 3},
    {"Print_Line_Item_LEM", Print_Line_Item_LEM, 8},
    {"Open_DNFH_MOX", Open_DNFH_MOX, 3},
    {"PrintInfo_MOX", PrintInfo_MOX, 3},
    {"Set_Customer_Data_MOX", Set_Customer_Data_MOX, 5},
    {"SetVoucher1_MOX", SetVoucher1_MOX, 7},
    {"SetVoucher2_MOX", SetVoucher2_MOX, 10},
    {"PrintVoucher_MOX", PrintVoucher_MOX, 2},
    {"Set_Config_Full_NUP", Set_Config_Full_NUP, 19},
    {"Config_Cf_By_One_NUP", Config_Cf_By_One_NUP, 1},
    {"Close_DNF_NUP", Close_DNF_NUP, 1},
    {"ChangeIniDate_NUP", ChangeIniDate_NUP, 1},
    {"Close_Df_NUP", Close_Df_NUP, 1},
    {"Close_DNFH_NUP", Close_DNFH_NUP, 1},
    {"Set_Config_Full_SAB", Set_Config_Full_SAB, 19},
    {"Config_Cf_By_One_SAB", Config_Cf_By_One_SAB, 1},
    {"Set_ConfigPage_SAB", Set_ConfigPage_SAB, 1},
    {"Get_ConfigPage_SAB", Get_ConfigPage_SAB, 1},
    {"Set_Logo_Custom_SAB", Set_Logo_Custom_SAB, 2},
    {"Res_Logo_Custom_SAB", Res_Logo_Custom_SAB, 1},
    {"Init_Eprom_VOR", Init_Eprom_VOR, 12},
    {"Set_Config_Full_VOR", Set_Config_Full_VOR, 18},
    {"Config_Cf_By_One_VOR", Config_Cf_By_One_VOR, 1},
    {"AbrirDf_TAM", AbrirDf_TAM, 4},
    {"AbrirDnf_TAM", AbrirDnf_TAM, 3},
    {"CierreX_TAM", CierreX_TAM, 2},
    {"CierreZ_TAM", CierreZ_TAM, 2},
    {"Set_Customer_Data_PAV", Set_Customer_Data_PAV, 5},
    {"Init_Eprom_PAV", Init_Eprom_PAV, 8},
    {"Change_Iva_Resp_PAV", Change_Iva_Resp_PAV, 1},
    {"Open_DNFH_MOXV201", Open_DNFH_MOXV201, 3},
    {"Open_DNFH_PYADv302", Open_DNFH_PYADv302, 3},
    {"Open_DNFH_PYADv403", Open_DNFH_PYADv403, 3},
    {"Set_Receipt_Info_PYADv302", Set_Receipt_Info_PYADv302, 1},
    {"PrintInfo_PYADv302", PrintInfo_PYADv302, 3},
    {"SetFantasyName_PYADv302", SetFantasyName_PYADv302, 2},
    {"SetHeaderTrailer_PYADv302", SetHeaderTrailer_PYADv302, 2},
    {"ConfigCfByOne_PYADv302", ConfigCfByOne_PYADv302, 1},
    {"SetBarCode_PYADv302", SetBarCode_PYADv302, 4},
    {"SendFirstIva_PYADv302", SendFirstIva_PYADv302, 1},
    {"TotalTender_PYADv302", TotalTender_PYADv302, 5},
    {"ConfigCfByOne_PBELv201", ConfigCfByOne_PBELv201, 1},
    {"Init_Eprom_UVO_V100", Init_Eprom_UVO_V100, 5},
    {"SetRemitNumLine_DUX", SetRemitNumLine_DUX, 2},
    {"SetBarCode_DUX", SetBarCode_DUX, 4},
    {"SetHeaderTrailer_DUX", SetHeaderTrailer_DUX, 2},
    {"SetFantasyName_DUX", SetFantasyName_DUX, 2},
    {"TotalTender_DUX", TotalTender_DUX, 4},
    {"Set_Config_Full_DUX", Set_Config_Full_DUX, 14},
    {"Config_Cf_By_One_DUX", Config_Cf_By_One_DUX, 1},
    {"Set_ConfigPage_DUX", Set_ConfigPage_DUX, 1},
    {"SendFirstIva_DUX", SendFirstIva_DUX, 1},
    {"Config_Cf_By_One_FAM", Config_Cf_By_One_FAM, 1},
    {"Config_Cf_By_One_WEXv203", Config_Cf_By_One_WEXv203, 1},
    {"PrintInfo_WEXv203", PrintInfo_WEXv203, 4},
    {"Open_DNFH_WEXv203", Open_DNFH_WEXv203, 3},
    {"PrintSignDNFH_WEXv203", PrintSignDNFH_WEXv203, 1},
    {"SetConfigCF_DEMv100", SetConfigCF_DEMv100, 1},
    {"Subtotal_DEMv100", Subtotal_DEMv100, 1},
    {"SetConfigCF_NEX_V100", SetConfigCF_NEX_V100, 1},
    {"NumbaV100::PrintLineItem", NumbaV100::PrintLineItem, 7},
    {"NumbaV100::GetZRange", NumbaV100::GetZRange, 2},
    {"NumbaV100::GetAuditFirstBlock", NumbaV100::GetAuditFirstBlock, 5},
    {"NumbaV100::CloseDF", NumbaV100::CloseDF, 2},
    {"NumbaV100::CloseDNF", NumbaV100::CloseDNF, 2},
    {"MirenV201::Config_Cf_By_One", MirenV201::Config_Cf_By_One, 1},
    {"QuirV100::SetConfig", QuirV100::SetConfig, 1},
    {"QuirV100::GetConfig", QuirV100::GetConfig, 1},
};

// Pairs an answer-name list with its expected entry count, counted with Names.
struct NameCount {
    const char* Name;
    const char* const* List;
    int Names;
};

// Also feeds the set of known substitutes, alongside Forms.
const NameCount Answers[] = {
    {"Resp_GetConfigFull_LEM", Resp_GetConfigFull_LEM, 12},
    {"Resp_Subtotal_LEM", Resp_Subtotal_LEM, 6},
    {"Resp_GetConfigFull_NUP", Resp_GetConfigFull_NUP, 17},
    {"Resp_CloseDF_NUP", Resp_CloseDF_NUP, 2},
    {"Resp_CloseDNFH_NUP", Resp_CloseDNFH_NUP, 2},
    {"Resp_ConfigPage_SAB", Resp_ConfigPage_SAB, 2},
    {"Resp_TAM", Resp_TAM, 10},
    {"Resp_CloseDF_PDULMV201", Resp_CloseDF_PDULMV201, 3},
    {"Resp_CloseDNFH_PDULMV201", Resp_CloseDNFH_PDULMV201, 3},
    {"Resp_GetInitData_VOR", Resp_GetInitData_VOR, 19},
    {"Resp_GetConfigFull_VOR", Resp_GetConfigFull_VOR, 16},
    {"Resp_CloseDF_QUOV201", Resp_CloseDF_QUOV201, 3},
    {"Resp_CloseDNFH_QUOV201", Resp_CloseDNFH_QUOV201, 3},
    {"Resp_CAILastDocA_QUOV201", Resp_CAILastDocA_QUOV201, 4},
    {"Resp_Subtotal_PAV", Resp_Subtotal_PAV, 6},
    {"Resp_GetConfigData_PAV", Resp_GetConfigData_PAV, 7},
    {"Resp_GetConfigFull_PAV", Resp_GetConfigFull_PAV, 15},
    {"Resp_GetWorkingMemory_PAV", Resp_GetWorkingMemory_PAV, 19},
    {"Resp_DailyClose_PAV", Resp_DailyClose_PAV, 21},
    {"Resp_GetDailyReport_PAV", Resp_GetDailyReport_PAV, 17},
    {"Resp_SendIva_PAV", Resp_SendIva_PAV, 6},
    {"Resp_GetConfigData_PYADv302", Resp_GetConfigData_PYADv302, 16},
    {"Resp_DailyClose_PYADv302", Resp_DailyClose_PYADv302, 27},
    {"Resp_GetWorkingMemory_PYADv302", Resp_GetWorkingMemory_PYADv302, 24},
    {"Resp_DailyClose_PBELv201", Resp_DailyClose_PBELv201, 27},
    {"Resp_GetWorkingMemory_PBELv201", Resp_GetWorkingMemory_PBELv201, 24},
    {"Resp_GetConfigData_PBELv201", Resp_GetConfigData_PBELv201, 16},
    {"Resp_GetInitData_UVO_V100", Resp_GetInitData_UVO_V100, 5},
    {"Resp_GetConfigFull_WEXv203", Resp_GetConfigFull_WEXv203, 17},
    {"Resp_GetWorkingMemory_DUX", Resp_GetWorkingMemory_DUX, 23},
    {"Resp_DailyClose_DUX", Resp_DailyClose_DUX, 26},
    {"Resp_GetConfigFull_DUX", Resp_GetConfigFull_DUX, 16},
    {"Resp_StatusPJL_DUX", Resp_StatusPJL_DUX, 2},
    {"Resp_GetConfigCF_DEMv100", Resp_GetConfigCF_DEMv100, 8},
    {"Resp_GetConfigCF_NEX_V100", Resp_GetConfigCF_NEX_V100, 9},
    {"NumbaV100::Resp_DailyClose", NumbaV100::Resp_DailyClose, 47},
    {"NumbaV100::Resp_GetWorkingMemory", NumbaV100::Resp_GetWorkingMemory, 43},
    {"NumbaV100::Resp_GetRecordZ", NumbaV100::Resp_GetRecordZ, 47},
    {"MirenV201::Resp_GetConfigData", MirenV201::Resp_GetConfigData, 19},
    {"QuirV100::Resp_PrintLineItem", QuirV100::Resp_PrintLineItem, 1},
    {"QuirV100::Resp_LastItemDiscount", QuirV100::Resp_LastItemDiscount, 1},
    {"QuirV100::Resp_ReturnRecharge", QuirV100::Resp_ReturnRecharge, 1},
    {"QuirV100::Resp_Ajuste", QuirV100::Resp_Ajuste, 2},
    {"QuirV100::Resp_OpenDF", QuirV100::Resp_OpenDF, 2},
    {"QuirV100::Resp_CloseDF", QuirV100::Resp_CloseDF, 3},
};

TEST(InterceptSubstitutes, FormsHaveTheirRowCountsAndEveryRowAsksOrActs) {
    for (const FormCount& f : Forms) {
        EXPECT_EQ(FormRows(f.Form), f.Rows) << f.Name;
        for (int i = 0; i < FormRows(f.Form); i++) {
            const Formatos& r = f.Form[i];
            // A row with no prompt must be produced by its action, or the
            // field would silently go out empty.
            EXPECT_TRUE(r.Msg[0] != '\0' || r.Action != nullptr) << f.Name << " row " << i + 1;
            // A row with no action is a prompt the user answers, and each such prompt here holds a
            // colon, as in "Número de caja : ".
            if (r.Action == nullptr) {
                EXPECT_NE(std::strchr(r.Msg, ':'), nullptr) << f.Name << " row " << i + 1 << " is no prompt";
            }
        }
    }
}

TEST(InterceptSubstitutes, AnswerListsHaveTheirNameCounts) {
    for (const NameCount& a : Answers) {
        EXPECT_EQ(Names(a.List), a.Names) << a.Name;
        // Each name must be longer than three bytes; "Versión" passes, while an empty or stub
        // entry fails.
        for (int i = 0; i < Names(a.List); i++) EXPECT_GT(std::strlen(a.List[i]), 3u) << a.Name << " " << i;
    }
}

TEST(InterceptSubstitutes, EveryTableRowPointsAtAKnownSubstitute) {
    // Holds addresses as void* so Formatos and name-list pointers can share one set; only identity
    // matters.
    std::set<const void*> Known;
    for (const FormCount& f : Forms) Known.insert(f.Form);
    for (const NameCount& a : Answers) Known.insert(a.List);
    for (int i = 0; i < Rows(); i++) {
        const CMD_INTERCEPTADO& r = CmdIntercepted[i];
        // A row may carry only one of the two pointers, and a null side is not looked up.
        if (r.Formato) {
            EXPECT_TRUE(Known.count(r.Formato)) << "row " << i;
        }
        if (r.Respuestas) {
            EXPECT_TRUE(Known.count(r.Respuestas)) << "row " << i;
        }
    }
}

// The model dialogs and the date/time actions the forms hand over to.
TEST(InterceptSubstitutes, ActionRowsCallTheModelDialogs) {
    // Each case names a form, a zero-based row within it and the action that row must hold; the
    // TAM forms mix date and time action rows with ordinary prompts.
    const struct {
        const Formatos* Form;
        int Row;
        FieldAction Action;
    } Cases[] = {
        {Config_Cf_By_One_LEM, 0, ActionConfigIndiv_LEM},
        {Config_Cf_By_One_NUP, 0, ActionConfigIndiv_NUP},
        {Config_Cf_By_One_SAB, 0, ActionConfigIndiv_SAB},
        {Set_ConfigPage_SAB, 0, ActionSetConfigPage_SAB},
        {Config_Cf_By_One_VOR, 0, ActionConfigIndiv_VOR},
        {Config_Cf_By_One_DUX, 0, ActionConfigIndiv_DUX},
        {Set_ConfigPage_DUX, 0, ActionSetConfigPage_DUX},
        {Config_Cf_By_One_FAM, 0, ActionConfigIndiv_FAM},
        {Config_Cf_By_One_WEXv203, 0, ActionConfigIndiv_PDWEXv203},
        {ConfigCfByOne_PYADv302, 0, ActionConfigIndiv_YADv302},
        {ConfigCfByOne_PBELv201, 0, ActionConfigIndiv_BELv201},
        {SetConfigCF_DEMv100, 0, ActionConfigIndiv_DEMv100},
        {SetConfigCF_NEX_V100, 0, ActionConfigIndiv_NEX_V100},
        {MirenV201::Config_Cf_By_One, 0, MirenV201::ActionConfigIndiv},
        {QuirV100::SetConfig, 0, QuirV100::ActionSetConfig},
        {QuirV100::GetConfig, 0, QuirV100::ActionGetConfig},
        {SetFantasyName_DUX, 1, ActionProgText},
        {AbrirDf_TAM, 0, ActionFecha},
        {AbrirDf_TAM, 1, ActionHora},
        {AbrirDnf_TAM, 1, ActionFecha},
        {AbrirDnf_TAM, 2, ActionHora},
        {CierreX_TAM, 0, ActionFecha},
        {CierreX_TAM, 1, ActionHora},
        {CierreZ_TAM, 0, ActionFecha},
        {CierreZ_TAM, 1, ActionHora},
    };
    for (const auto& c : Cases) {
        // The stored Action goes through FieldActionOf before it is compared with the expected
        // function.
        EXPECT_EQ(FieldActionOf(c.Form[c.Row].Action), c.Action);
        // Only the fantasy name of dux keeps a prompt behind its action.
        if (c.Form != SetFantasyName_DUX) {
            EXPECT_STREQ(c.Form[c.Row].Msg, "");
        }
    }
    EXPECT_STREQ(SetFantasyName_DUX[1].Msg, "Texto: ");
}

// A few of the shared substitutes, byte for byte.
TEST(InterceptSubstitutes, SharedPromptsAreExact) {
    // STREQ compares bytes, so the accented letters must be encoded the same way in this source
    // and in the table.
    EXPECT_STREQ(SetVoucher1_MOX[6].Msg, "\nCantidad de Cuotas : ");
    EXPECT_STREQ(SetVoucher2_MOX[4].Msg, "Tipo de ingreso de datos :\n'*' .... Manual\n' ' .... Banda : ");
    EXPECT_STREQ(PrintVoucher_MOX[1].Msg, "Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ");
    EXPECT_STREQ(Get_ConfigPage_SAB[0].Msg,
                 "Identificación del item a leer ...\n'F' ... Logo de fondo de hoja\n'H' ... Hoja de usuario\n"
                 "'A' ... Autoeyección : ");
    EXPECT_STREQ(AbrirDnf_TAM[0].Msg, "Estación de impresión\n'T' .... Ticket\n'S' .... Slip : ");
    EXPECT_STREQ(AbrirDf_TAM[3].Msg, "Número de caja : ");
    EXPECT_STREQ(ChangeIniDate_NUP[0].Msg, "Fecha (AAMMDD) : ");
    // The three NUP close forms share the same single prompt.
    for (const Formatos* f : {Close_Df_NUP, Close_DNFH_NUP, Close_DNF_NUP}) EXPECT_STREQ(f[0].Msg, "Cantidad de copias : ");
    std::string Dnfh = Open_DNFH_MOX[0].Msg;
    // rfind returning size minus the suffix length means the prompt ends with that option line;
    // any trailing text would move or break the match.
    EXPECT_EQ(Dnfh.rfind("'?' .... Solicitud de crédito : "), Dnfh.size() - std::strlen("'?' .... Solicitud de crédito : "));
    EXPECT_STREQ(Resp_TAM[9], "Versión");
    EXPECT_STREQ(Resp_CloseDF_QUOV201[2], "Código del CAI");
    EXPECT_STREQ(Resp_CAILastDocA_QUOV201[3], "Código CAI");
    EXPECT_STREQ(Resp_StatusPJL_DUX[1], "Descripción de informe/advertencia/error");
    EXPECT_STREQ(Resp_ConfigPage_SAB[1], "String de programación");
}

// ---- variants of real rows -----------------------------------------------------------

struct Lookup {
    const char* What;
    int Version;
    const char* Key;  // TorvaV100 row
    // Expected pointers after the call. Many cases use the family row's own pointers here to mean
    // the field must be left as it was.
    const Formatos* Form;
    const char* const* Answers;
};

TEST(InterceptVariant, GivesEachModelItsVariantOfTheFamilyRow) {
    // Fetched once, so the cases can name the family's own pointers for fields that must stay
    // unchanged.
    const COMMANDSET B = TorvaRow("B"), H = TorvaRow("H"), a = TorvaRow("a"), o = TorvaRow("o");
    // RIT is the sixth id of Ver15, which checks that the last slot of a six-id list is read.
    // MOXV201 appears in both Ver14 and Ver15, and its subtotal names come from the Ver14 rows.
    const Lookup Cases[] = {
        {"lem B takes the lem full configuration", VER_LEM, "B", Set_Config_Full_LEM, B.Respuestas},
        {"kal B keeps the family form", VER_KAL, "B", B.Form, B.Respuestas},
        {"sab H keeps the form and takes the nup names", VER_SAB, "H", H.Form, Resp_GetConfigFull_NUP},
        {"rit, sixth of its list, takes the lem item", VER_RIT, "p", Item_Remito_LEM, TorvaRow("p").Respuestas},
        {"moxv201 subtotal from its own one-model list", VER_MOXV201, "a", a.Form, Resp_Subtotal_LEM},
        {"pav subtotal from the later pav list", VER_PAV, "a", a.Form, Resp_Subtotal_PAV},
        {"dux subtotal", VER_DUX, "a", a.Form, Resp_Subtotal_PAV},
        {"quo has no variant at all", VER_QUO, "a", a.Form, a.Respuestas},
        {"sab homologated document", VER_SAB, "o", Open_DNFH_MOX, o.Respuestas},
        {"gim homologated document", VER_GIMV100, "o", Open_DNFH_MOXV201, o.Respuestas},
        {"sab page reading, form and names", VER_SAB, "}", Get_ConfigPage_SAB, Resp_ConfigPage_SAB},
        {"pavv303 page setting", VER_PAVV303, "{", Set_ConfigPage_DUX, nullptr},
        {"dux printer state", VER_DUX, ",", nullptr, Resp_StatusPJL_DUX},
        {"pavv303 printer state is dux-only", VER_PAVV303, ",", nullptr, nullptr},
        {"famv100 individual configuration", VER_FAMV100, "C", Config_Cf_By_One_FAM, nullptr},
        {"jor individual configuration stays", VER_JOR, "C", TorvaRow("C").Form, nullptr},
    };
    for (const Lookup& c : Cases) {
        COMMANDSET Row = TorvaRow(c.Key);
        // Works on the local copy Row, passing the opcode taken from the family row itself.
        bool Listed = AplicarVariante(c.Version, Row.CodOper, Row);
        // The returned flag must be true exactly when a pointer ended up different from the
        // untouched family row, and false when nothing changed.
        EXPECT_EQ(Listed, Row.Form != TorvaRow(c.Key).Form ||
                              Row.Respuestas != TorvaRow(c.Key).Respuestas)
            << c.What;
        EXPECT_EQ(Row.Form, c.Form) << c.What;
        EXPECT_EQ(Row.Respuestas, c.Answers) << c.What;
        // Only Form and Respuestas may change; CodOper and Opcion must come back as the family has
        // them.
        EXPECT_EQ(Row.CodOper, TorvaRow(c.Key).CodOper) << c.What;
        EXPECT_STREQ(Row.Opcion, c.Key) << c.What;
    }
}

// The walk passes over rows of the opcode that do not list the model.
TEST(InterceptVariant, FindsALateRowPastEarlierRowsOfTheSameOpcode) {
    // Each model here is listed only in a row that sits after rows of the same opcode for other
    // models; 0x45, for example, appears for KOV, MAV and ULMV201.
    const struct {
        int Version;
        unsigned char CodOper;
        const Formatos* Form;
        const char* const* Answers;
    } Cases[] = {
        {VER_DEMV100, 0x43, Subtotal_DEMv100, nullptr},
        {VER_FIZV100, 0x66, nullptr, Resp_GetConfigCF_DEMv100},
        {VER_MUDV100, 0x64, SetConfigCF_NEX_V100, nullptr},
        {VER_KOVV100, 0x45, NumbaV100::CloseDF, nullptr},
        {VER_JALV100, 0x3C, nullptr, NumbaV100::Resp_GetRecordZ},
        {VER_COPV201, 0x96, nullptr, MirenV201::Resp_GetConfigData},
        {VER_NORV100, 0xAE, QuirV100::GetConfig, nullptr},
        {VER_MAVV100, 0x45, nullptr, QuirV100::Resp_CloseDF},
        {VER_ZINV201, 0x64, ConfigCfByOne_PYADv302, nullptr},
        {VER_BELV201, 0x64, ConfigCfByOne_PBELv201, nullptr},
        {VER_YADV504, 0x80, Open_DNFH_PYADv403, nullptr},
        {VER_BRIV100, 0x73, nullptr, Resp_GetInitData_UVO_V100},
        {VER_WEXV203, 0x86, PrintSignDNFH_WEXv203, nullptr},
        {VER_ULMV201, 0x45, Close_Df_NUP, Resp_CloseDF_PDULMV201},
        {VER_ULM, 0x81, Close_DNFH_NUP, Resp_CloseDNFH_NUP},
    };
    for (const auto& c : Cases) {
        // Starts from a bare row, so both expected pointers, null or not, are exactly what the
        // table supplies.
        COMMANDSET Row = Bare(c.CodOper);
        EXPECT_TRUE(AplicarVariante(c.Version, c.CodOper, Row));
        EXPECT_EQ(Row.Form, c.Form) << c.Version << " " << std::hex << int(c.CodOper);
        EXPECT_EQ(Row.Respuestas, c.Answers) << c.Version << " " << std::hex << int(c.CodOper);
    }
}

// A row that replaces only one of the two keeps the other as the family has it.
TEST(InterceptVariant, ReplacesOnlyWhatTheVariantCarries) {
    // Static, so their addresses stay fixed and can be compared after the call.
    static const Formatos FamilyForm[] = {{"Campo : ", nullptr, nullptr}, {nullptr, nullptr, nullptr}};
    static const char* const FamilyNames[] = {"Nombre", nullptr};
    COMMANDSET Row{"H", 0x96, "Reporte", FamilyForm, "\x1cZ", FamilyNames};
    // On NUP, opcode 0x96 carries only answer names: the form stays and BufAux is left as given.
    AplicarVariante(VER_NUP, Row.CodOper, Row);
    EXPECT_EQ(Row.Form, FamilyForm);
    EXPECT_EQ(Row.Respuestas, Resp_GetConfigFull_NUP);
    EXPECT_STREQ(Row.BufAux, "\x1cZ");

    // Opcode 0x95 on NUP carries only a form, so the family names survive; the return value is not
    // checked in this test.
    Row = COMMANDSET{"B", 0x95, "Carga", FamilyForm, nullptr, FamilyNames};
    AplicarVariante(VER_NUP, Row.CodOper, Row);
    EXPECT_EQ(Row.Form, Set_Config_Full_NUP);
    EXPECT_EQ(Row.Respuestas, FamilyNames);
}

TEST(InterceptVariant, LeavesUnknownModelsAndOpcodesAlone) {
    // Besides 0, a negative id and other unlisted values, it tries KAL and WUM, real models that
    // no row lists for these opcodes.
    for (int Version : {0, -1, 70, 1000, int(VER_KAL), int(VER_WUM)}) {
        for (int Op : {0x95, 0x43, 0x2A, 0xFF}) {
            COMMANDSET Row = Bare(static_cast<unsigned char>(Op));
            EXPECT_FALSE(AplicarVariante(Version, Row.CodOper, Row));
            EXPECT_EQ(Row.Form, nullptr);
            EXPECT_EQ(Row.Respuestas, nullptr);
        }
    }
    // A placeholder row never matches the end row.
    COMMANDSET Row = Bare(0);
    // Opcode 0 equals the end row's CodOper, but that row's list is the empty Ver0, so nothing is
    // applied.
    EXPECT_FALSE(AplicarVariante(VER_UVOV100, 0, Row));
    EXPECT_EQ(Row.Form, nullptr);
}

// Every command of the Chilean family answers with the same ten fields on tam.
TEST(InterceptVariant, TamLabelsEveryChileanCommandAlike) {
    // Fourteen opcodes, matching the fourteen Ver9 rows that list only VER_TAM.
    const unsigned char Chile[] = {0x53, 0x46, 0x50, 0x47, 0x4E, 0x4D, 0x58, 0x5A, 0x49, 0x42, 0x43, 0x41, 0x44, 0x54};
    for (unsigned char Op : Chile) {
        COMMANDSET Row = Bare(Op);
        EXPECT_TRUE(AplicarVariante(VER_TAM, Op, Row));
        EXPECT_EQ(Row.Respuestas, Resp_TAM) << std::hex << int(Op);
        COMMANDSET Sil = Bare(Op);
        // SIL is not in Ver9, so the same opcodes leave its row bare.
        EXPECT_FALSE(AplicarVariante(VER_SIL, Op, Sil));
        EXPECT_EQ(Sil.Respuestas, nullptr) << std::hex << int(Op);
    }
    // Besides the shared answer names, this opcode also brings TAM a form of its own.
    COMMANDSET Z = Bare(0x5A);
    AplicarVariante(VER_TAM, 0x5A, Z);
    EXPECT_EQ(Z.Form, CierreZ_TAM);
}

// Interception works on the caller's copy; the family table itself is untouched.
TEST(InterceptVariant, LeavesTheFamilyTableUnchanged) {
    // Points into the family table itself, unlike TorvaRow, which returns a copy; if several rows
    // had key "B", the last one found would be used.
    const COMMANDSET* B = nullptr;
    for (const COMMANDSET* c = TorvaV100::CommandSet; c->Opcion; c++)
        if (std::strcmp(c->Opcion, "B") == 0) B = c;
    ASSERT_NE(B, nullptr);
    const Formatos* Before = B->Form;
    // Only the copy goes to AplicarVariante; the pointer B still reads the table row.
    COMMANDSET Row = *B;
    AplicarVariante(VER_LEM, Row.CodOper, Row);
    EXPECT_EQ(B->Form, Before);
    // Confirms that the copy did change, so the check above is not passing merely because nothing
    // was applied.
    EXPECT_NE(Row.Form, Before);
}

}  // namespace
