// The print-server client: the network transport of the bench.
#pragma once

// The socket of the one connection to the print server, -1 when closed.
extern int fdsock;

// SendPrinterCommand's answer when ESC was pressed while the server's
// notices said the printer was busy: the wait was given up, and the
// command's answer may still come.
const int NET_ABANDONED = -18;

// The limit of every wait of the client in milliseconds, 15000; answers the
// previous one. Tests shorten it so that a silent server costs little.
long SetNetTimeout(long Ms);

int OpenConnection(int Port, const char* Host);
int CloseConnection();
int SendPrinterCommand(const char* Command, char* Answer, int SizeAnswer);
