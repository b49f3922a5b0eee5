// The print-server client's own state; its operations (OpenConnection,
// SendPrinterCommand, CloseConnection) are declared in core/korva.h.
#pragma once

// The socket of the one connection to the print server, -1 when closed.
extern int fdsock;
