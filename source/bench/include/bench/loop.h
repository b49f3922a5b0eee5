// The command loop: the "Comando : " prompt, its keys and the menu.
#pragma once
#include <string>
#include "console/console.h"

void CommandLoop();
// The key hook of the "Comando : " prompt: pages the menu.
Console::RetValues KeyHandler(Console::KeyClass kc, std::string& Line);
