#include "actions/actions.h"

int ActionText(unsigned char, char*) { return 0; }
int ActionRichText(unsigned char, char*) { return 0; }
int ActionProgText(unsigned char, char*) { return 0; }
int ActionFecha(unsigned char, char*) { return 0; }
int ActionHora(unsigned char, char*) { return 0; }
