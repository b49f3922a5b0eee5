// AndorV100 (Chile): the slip configuration dialog of the family.
#pragma once

namespace AndorV100 {
// Item identifier, FS and the typed value of one slip setting.
int ActionSetSlipCfg(unsigned char CodOper, char* Buffer);
}  // namespace AndorV100
