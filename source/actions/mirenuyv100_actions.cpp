// Field actions of the Uruguayan family MirenUyV100.
#include "actions/actions.h"
#include "actions/mirenuyv100.h"
#include "console/utils.h"

namespace MirenUyV100 {

namespace {

// Asks Prompt on a new line and writes the answer as typed (nothing when it
// is empty). Each answer is written at once: the next Ask reuses its buffer.
int PedirCampo(char* Buffer, const char* Prompt) {
    int Len = 0;
    const char* Resp = Ask(Prompt, &Len, 1);
    return ActionWrite(Buffer, Resp, Len);
}

}  // namespace

// The printer takes the buyer's tax category and document kind in the third
// and fourth fields; for a Uruguayan document they are always 'I' and 'C', so
// the dialog asks only for what changes from one customer to the next.
int ActionSetCustomerData(unsigned char, char* Buffer) {
    static const char Separador[] = "\x1c";
    static const char Fijos[] = "\x1c" "I" "\x1c" "C" "\x1c";
    int n = PedirCampo(Buffer, "Nombre o Razón Social : ");
    n += ActionWrite(Buffer + n, Separador, 1);
    n += PedirCampo(Buffer + n, "RUT : ");
    n += ActionWrite(Buffer + n, Fijos, 5);
    n += PedirCampo(Buffer + n, "Domicilio comercial : ");
    return n;
}

}  // namespace MirenUyV100
