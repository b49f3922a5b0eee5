// Sending a command and reading its answer, the repeat command ("$"), the
// command file (-s) and the time log (-t).
#pragma once
#include <string>

// An answer's bytes as the screen shows them: all of them are the printer's
// CP850 (the bench's own texts are UTF-8).
std::string AnswerText(const std::string& Answer);

int SendFiscalCommand(const char* Command, const char* const* Respuestas);
// A converter or print-server link is open, or opened again now ("Conectando
// con ..."): false when it cannot be. Other links are always ready.
bool LinkReady();
// "Error abriendo PATH, errno N (the system's words)" on standard output.
void ShowOpenFailure(const char* Path, int Err);
// "Error de comunicación con el impresor !", then what to check, then the
// key wait.
void CommunicationError();
// What to check when the printer does not answer: one line.
extern const char LinkChecks[];
// Closes a converter or print-server link that failed, so that the next
// exchange opens a new one.
void DropLink();
int SendNet(const char* Command, char* Answer, int SizeAnswer, const char* const* Respuestas);
void CheckStatus(const char* Answer);
void SendLastCommand();
// The count typed at the repeat prompt: empty is 1, otherwise the leading
// decimal number (0 or less, or no digits, repeats nothing).
int ParseRepeatCount(const char* text);
void SaveCmd(const char* Cmd);
// The command file (-s) can be written: otherwise "Error abriendo ..." and
// the program ends with status 1, as a failed write would end it later.
void CheckCommandsFile();
// Creates cmdtime.log for -t; when it cannot be created, says so and ends
// the program with status 1.
void OpenTimeLog();
void LogTime(unsigned long elapsed, const char* cmd);
