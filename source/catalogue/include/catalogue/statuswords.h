// The two status words of an answer, explained bit by bit in the texts of
// the model's family: the bench's status checks and the simulator's page
// show the same lines.
#pragma once
#include <string>
#include <vector>

#include "catalogue/modelos.h"

struct StatusLine {
    int Bit;
    std::string Text;
};

// The set bits of the fiscal status word that the model's table names.
std::vector<StatusLine> ExplainFiscalStatus(const MODELO* Model, unsigned short Word);

// The set bits of the printer status word that the model's table names;
// on a model with a cash drawer, the drawer is told open or closed whenever
// the word is not zero.
std::vector<StatusLine> ExplainPrinterStatus(const MODELO* Model, unsigned short Word);
