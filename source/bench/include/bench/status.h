// The status checks shown after every command.
#pragma once

void CheckFiscalStatus(int Version, unsigned short FiscalStatus);
void CheckPrinterStatus(int Version, unsigned short PrinterStatus);
