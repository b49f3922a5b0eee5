// The model's field formats, as the printer checks what it is sent.
#pragma once
#include "catalogue/modelos.h"
#include "sim/simprinter.h"

namespace korvasim {

// Whether every number field of Req fits the format its form gives in the
// prompt, "(XXXXXX.XXXX)": no more digits before and after the point than
// the X's, and no minus, as the form has no sign (negative amounts go by
// their qualifier). Fields the form gives no such format for are not looked at.
bool FieldsFit(const COMMANDSET* Row, const Request& Req);

}  // namespace korvasim
