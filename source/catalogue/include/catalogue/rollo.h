// The paper roll of a model: how wide it is and which commands print on it.
#pragma once

// Columns of the roll model Version prints on.
int AnchoRollo(int Version);

// Whether opcode CodOper of model Version moves paper, so that it is refused
// while the paper is out. Where the family's printing commands are not
// known, every command but the status and version requests counts.
bool ImprimeEnRollo(int Version, unsigned char CodOper);
