// The VAT report: asks for the rates and amounts and checks the totals.
#pragma once

void PedirIvas();
