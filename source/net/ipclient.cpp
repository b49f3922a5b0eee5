// Print-server client. The network transport arrives with its own work; until
// then every connection attempt fails cleanly.
#include "core/korva.h"

int OpenConnection(int, const char*) { return -1; }
int CloseConnection() { return 0; }
int SendPrinterCommand(const char*, char*, int) { return -1; }
