// The print-server client's own state; its operations (OpenConnection,
// SendPrinterCommand, CloseConnection) are declared in core/korva.h.
#pragma once

// The socket of the one connection to the print server, -1 when closed.
extern int fdsock;

// The limit of every wait of the client in milliseconds, 15000; answers the
// previous one. Tests shorten it so that a silent server costs little.
long SetNetTimeout(long Ms);
