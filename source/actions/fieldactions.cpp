// The dialog behind each field action id of the catalogue's forms.
#include "actions/actions.h"

#include "actions/andorv100.h"
#include "actions/config.h"
#include "actions/mirenuyv100.h"
#include "catalogue/families/palkev100.h"
#include "catalogue/families/vendav100.h"
#include "catalogue/zenta.h"

namespace {

// Pairs a catalogue field action id with the dialog that serves it.
struct ActionRow {
    FieldActionId Id;
    FieldAction Action;  // nullptr ends the table
};

// Searched front to back, so the row order is free, but a repeated id resolves to its first row.
// The search stops at the first null Action, so the closing row must stay last and no other row
// may hold nullptr.
const ActionRow Actions[] = {
    {FA_ActionConfigIndiv_BEL, ActionConfigIndiv_BEL},
    {FA_ActionConfigIndiv_BELv201, ActionConfigIndiv_BELv201},
    {FA_ActionConfigIndiv_DEMv100, ActionConfigIndiv_DEMv100},
    {FA_ActionConfigIndiv_DUX, ActionConfigIndiv_DUX},
    {FA_ActionConfigIndiv_FAM, ActionConfigIndiv_FAM},
    {FA_ActionConfigIndiv_LEM, ActionConfigIndiv_LEM},
    {FA_ActionConfigIndiv_NEX_V100, ActionConfigIndiv_NEX_V100},
    {FA_ActionConfigIndiv_NUP, ActionConfigIndiv_NUP},
    {FA_ActionConfigIndiv_PDWEXv203, ActionConfigIndiv_PDWEXv203},
    {FA_ActionConfigIndiv_SAB, ActionConfigIndiv_SAB},
    {FA_ActionConfigIndiv_VOR, ActionConfigIndiv_VOR},
    {FA_ActionConfigIndiv_YADv302, ActionConfigIndiv_YADv302},
    {FA_ActionFecha, ActionFecha},
    {FA_ActionHora, ActionHora},
    {FA_ActionProgText, ActionProgText},
    {FA_ActionSetConfigPage_DUX, ActionSetConfigPage_DUX},
    {FA_ActionSetConfigPage_SAB, ActionSetConfigPage_SAB},
    {FA_ActionText, ActionText},
    {FA_AndorV100_ActionSetSlipCfg, AndorV100::ActionSetSlipCfg},
    {FA_BrinoV100_ActionConfigIndiv, BrinoV100::ActionConfigIndiv},
    {FA_CuzaV100_ActionConfigIndiv, CuzaV100::ActionConfigIndiv},
    {FA_KelpaV100_ActionConfigIndiv, KelpaV100::ActionConfigIndiv},
    {FA_MirenUyV100_ActionConfigIndiv, MirenUyV100::ActionConfigIndiv},
    {FA_MirenUyV100_ActionSetCustomerData, MirenUyV100::ActionSetCustomerData},
    {FA_MirenV100_ActionConfigIndiv, MirenV100::ActionConfigIndiv},
    {FA_MirenV201_ActionConfigIndiv, MirenV201::ActionConfigIndiv},
    {FA_PalkeV100_ActionConfigIndiv, PalkeV100::ActionConfigIndiv},
    {FA_PalkeV100_ActionInitEprom, PalkeV100::ActionInitEprom},
    {FA_PalkeV100_ActionKillEprom, PalkeV100::ActionKillEprom},
    {FA_PalkeV100_ActionPrintText, PalkeV100::ActionPrintText},
    {FA_PalkeV100_ActionProgText, PalkeV100::ActionProgText},
    {FA_PalkeV100_Action_SetIVARates, PalkeV100::Action_SetIVARates},
    {FA_PalkeV100_Action_TasaIva, PalkeV100::Action_TasaIva},
    {FA_QuirV100_ActionGetConfig, QuirV100::ActionGetConfig},
    {FA_QuirV100_ActionSetConfig, QuirV100::ActionSetConfig},
    {FA_SadoxV100_ActionConfigIndiv, SadoxV100::ActionConfigIndiv},
    {FA_TorvaV100_ActionConfigIndiv, TorvaV100::ActionConfigIndiv},
    {FA_VendaV100_ActionConfigIndiv, VendaV100::ActionConfigIndiv},
    {FA_VendaV100_ActionInitEprom, VendaV100::ActionInitEprom},
    {FA_VendaV100_ActionKillEprom, VendaV100::ActionKillEprom},
    {FA_VendaV100_ActionProgText, VendaV100::ActionProgText},
    {FA_VendaV100_Action_SetFiscalCategory, VendaV100::Action_SetFiscalCategory},
    {FA_VendaV100_Action_SetIVARates, VendaV100::Action_SetIVARates},
    {FA_VendaV100_Action_TasaIva, VendaV100::Action_TasaIva},
    {FA_ZentaV100_ActionGetConfig, ZentaV100::ActionGetConfig},
    {FA_ZentaV100_ActionSetAtributo, ZentaV100::ActionSetAtributo},
    {FA_ZentaV100_ActionSetConfig, ZentaV100::ActionSetConfig},
    {FA_ZentaV100_GetDocumentID, ZentaV100::GetDocumentID},
    {FA_NONE, nullptr},
};

}  // namespace

// A form row that carries its own dialog uses it without any lookup; otherwise its id is matched
// against the table. An unknown id yields nullptr, and so does FA_NONE, because the loop halts on
// the closing row before comparing its id.
FieldAction FieldActionOf(FormAction Action) {
    if (Action.Own) return Action.Own;
    for (const ActionRow* r = Actions; r->Action; ++r)
        if (r->Id == Action.Id) return r->Action;
    // The caller gets the same nullptr for FA_NONE and for an id missing from the table, and
    // cannot tell the two apart.
    return nullptr;
}
