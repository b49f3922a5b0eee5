// The slip configuration dialog of the Chilean audit family: the classic
// configuration engine with its own four items.
#include <string>

#include "actions/actions.h"
#include "actions/andorv100.h"
#include "console/utils.h"

namespace AndorV100 {

namespace {

struct ITEM_SLIP {
    const char* Texto;
    char Id;
    const char* Ayuda;
};

const ITEM_SLIP ItemsSlip[] = {
    {"'1' - Tipo de font\n", '1', "'H' ... Font Hsd\n'U' ... Font Utility"},
    {"'2' - Condensado\n", '2', "'S' ... Font condensado\n'N' ... Font no condensado"},
    {"'3' - Espacio entre caracteres\n", '3', "Ingrese un número entre 0 y 127"},
    {"'4' - Interlineado : ", '4', "Ingrese un número entre 0 y 255"},
    {nullptr, 0, nullptr}};

}  // namespace

int ActionSetSlipCfg(unsigned char, char* Buffer) {
    ShowLine("\nSeleccione la configuración a modificar :\n");
    int N = 0;
    while (ItemsSlip[N].Texto) N++;
    for (int i = 0; i < N - 1; i++) ShowLine("%s", ItemsSlip[i].Texto);

    // The last item is the prompt of the choice: the line editor redraws its
    // row from the first column, so an item shown before an empty prompt
    // would be wiped out as soon as a key is typed.
    long k = 0;
    while (k < 1 || k > N) {
        int Len = 0;
        k = LeerNumero(Ask(ItemsSlip[N - 1].Texto, &Len, 0));
    }
    const ITEM_SLIP& Item = ItemsSlip[k - 1];

    std::string Prompt = "Parámetro de la configuración : \n";
    Prompt += Item.Ayuda;
    Prompt += " : ";
    int Len = 0;
    const char* Valor = Ask(Prompt.c_str(), &Len, 1);
    ShowLine("\n");

    std::string Todo(1, Item.Id);
    Todo += '\x1c';
    Todo.append(Valor, Len > 0 ? static_cast<size_t>(Len) : 0);
    return ActionWrite(Buffer, Todo.data(), static_cast<int>(Todo.size()));
}

}  // namespace AndorV100
