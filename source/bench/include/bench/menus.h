// The menu page, the "#" listing of a model's command set and the listing
// of the models in the usage text.
#pragma once

void PrintMenu(int Version, int Page, int NPages, const char* CommParams);
void PrintCommandSet(int Version);
void ImprimirModelos(const char* LeftSpaces);
