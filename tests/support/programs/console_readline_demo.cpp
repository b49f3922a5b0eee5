// A small program around the line editor, for end-to-end tests under a
// pseudo-terminal. Each line read is shown back in hexadecimal and as text.
//   "ask"   asks one more value with Ask (ESC there is reported, not fatal)
//   "keys"  shows the class of each key until Enter
//   "size"  shows the console size
//   "wait"  waits for one key with WaitKey and shows its code
// ESC (or no keyboard) at the top prompt ends the program.
// With the argument "exit-on-signal" the ending signals go through exit(),
// as in the bench.
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/utils.h"
#include "platform/signals.h"

static void ShowBack(const std::string& line) {
    std::string hex;
    char b[4];
    for (unsigned char c : line) {
        snprintf(b, sizeof b, "%02X ", c);
        hex += b;
    }
    Console::Print("hex: %s\n", hex.c_str());
    Console::Print("texto: [%s] largo %u\n", line.c_str(), (unsigned)line.size());
}

static void ShowKeys() {
    Console::Print("teclas:\n");
    for (;;) {
        char k = 0;
        Console::KeyClass kc = Console::GetKey(k);
        if (kc == Console::REGULAR_KEY)
            Console::Print("clase %d car %02X\n", (int)kc, (unsigned char)k);
        else
            Console::Print("clase %d\n", (int)kc);
        if (kc == Console::ENTER || kc == Console::BREAK)
            break;
    }
}

int main(int argc, char* argv[]) {
    if (argc > 1 && strcmp(argv[1], "exit-on-signal") == 0)
        platform::EndProcessOnSignals();
    for (;;) {
        std::string line;
        if (!Console::ReadLine(line, "demo> ", nullptr)) {
            Console::Print("fin\n");
            return 0;
        }
        ShowBack(line);
        if (line == "ask") {
            try {
                int len = 0;
                char* answer = Ask("Valor : ", &len, 1);
                Console::Print("respuesta: [%s] largo %d\n", answer, len);
            } catch (ESCPressedException&) {
                Console::Print("abandonado\n");
            }
        } else if (line == "keys") {
            ShowKeys();
        } else if (line == "size") {
            unsigned w = 0, h = 0;
            bool ok = Console::GetConsoleSize(w, h);
            Console::Print("tamano %s %ux%u\n", ok ? "si" : "no", w, h);
        } else if (line == "wait") {
            int c = WaitKey("tecla? ");
            Console::Print("\ncodigo %d\n", c);
        }
    }
}
