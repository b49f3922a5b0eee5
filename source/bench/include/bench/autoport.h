// korva -p auto: the printer looked for on every serial port present.
#pragma once

// The environment variable that names the ports to try instead of the ones
// the system lists, separated as the system separates paths (':' or ';').
extern const char PortsVariable[];

// Without -m: the detection on each port in turn, up to the first where a
// controller answers, which stays open; answers its version id. Every
// failure ends the program with status 1, as the detection does.
int CheckControllerOnPorts();

// With -m: the status request at the link's start speed on each port in
// turn; the first port where a printer answers stays open. None answering
// ends the program with status 1.
void OpenPortAnswering();
