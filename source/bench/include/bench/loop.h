// The command loop: the "Comando : " prompt, its keys and the menu.
#pragma once
#include <string>
#include "catalogue/modelos.h"
#include "console/console.h"

void CommandLoop();
// The key hook of the "Comando : " prompt: pages the menu.
Console::RetValues KeyHandler(Console::KeyClass kc, std::string& Line);
// Adapts Row (the loop's copy of the family row) to the model in use, asking
// first whether a non-fiscal document opens on the slip, and answers the
// opcode to send, or 0 when nothing is to be sent.
unsigned char Intercept(int Version, COMMANDSET& Row);
