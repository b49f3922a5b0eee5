// How many fields a complete request of a command carries, as the bench
// builds it from the model's form: what tells the print server that a
// request the network delivered in pieces is whole.
#pragma once

// The least number of fields after the opcode that a request with opcode
// CodOper for model Version carries once the bench has built it whole (one
// per form row, and those of the fixed tail); -1 when the catalogue does
// not know the model or the command, and nothing can tell.
int CamposMinimos(int Version, unsigned char CodOper);
