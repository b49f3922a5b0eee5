// The answer viewer: the fields of an answer, named, and its status words.
#pragma once

void VerRespuesta(const char* CommandPtr, char* FiscalAnswer, const char* const* Respuestas);
