// Start-up: the command line, the debug log, the keep-alive hook and the end
// of the run.
#pragma once

#include <string>

#include "korvalink.h"

int KorvaMain(int argc, char* argv[]);
void FISdebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The link calls it with its own convention (__stdcall on x86 Windows).
void KORVALINK_CALL KeepAlive(int Caracter, int Port);
void done();
// Reads the command line into the bench's state (options, $NAME values, the -p
// text); answers 0, -1 when the usage text is due, or -2 when a value was
// refused (the reason is on the screen).
int ReadOptions(int argc, char* argv[]);
// What the port question of a double-click start takes: a COM number or
// name, sim[:KEY], auto, a converter's address or a device path. Anything
// else is asked again, with a hint.
bool IsPortAnswer(const std::string& Port);
// Sets the link description of the menu header: the host of a converter or
// server link, otherwise the speed the serial link runs at (BaudRate).
void SetCommParams();
