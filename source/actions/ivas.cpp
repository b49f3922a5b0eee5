// VAT detail report (being written).
#include "core/korva.h"

void PedirIvas() {}
