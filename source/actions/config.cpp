// The engine of the individual configuration dialogs and the two page
// configuration dialogs of the sheet printers. The item lists themselves
// live in config_classic.cpp, config_regional.cpp and config_zenta.cpp.
#include "actions/config.h"

#include <cstdio>
#include <string>
#include <vector>

#include "actions/actions.h"
#include "console/utils.h"

namespace {

const char FS = 0x1C;

// Asks with Prompt until the answer names one of 1..Maximo, silently: the
// menu is still on the screen above.
int ElegirOpcion(const char* Prompt, int Maximo) {
    for (;;) {
        int Len = 0;
        long Opcion = LeerNumero(Ask(Prompt, &Len, 0));
        if (Opcion >= 1 && Opcion <= Maximo) return static_cast<int>(Opcion);
    }
}

// Asks for the value of an item under its help.
const char* PedirParametro(const char* Ayuda, int* Len) {
    std::string Prompt = "Parámetro de la configuración : \n";
    Prompt += Ayuda;
    Prompt += " : ";
    const char* Valor = Ask(Prompt.c_str(), Len, 1);
    ShowLine("\n");
    return Valor;
}

// Writes Encabezado (identifier or code and separator) and the typed value
// as one piece, so that nothing is left half written when it does not fit.
int EscribirConValor(char* Buffer, const std::string& Encabezado, const char* Valor, int Len) {
    std::string Todo = Encabezado;
    Todo.append(Valor, static_cast<size_t>(Len));
    return ActionWrite(Buffer, Todo.data(), static_cast<int>(Todo.size()));
}

std::string Numeracion(EstiloNumeracion Estilo, int k) {
    char Texto[32];
    switch (Estilo) {
    case ESTILO_A: std::snprintf(Texto, sizeof Texto, k <= 9 ? "%d -  " : "%d - ", k); break;
    case ESTILO_B: std::snprintf(Texto, sizeof Texto, "%d - ", k); break;
    case ESTILO_C: std::snprintf(Texto, sizeof Texto, "'%d' - ", k); break;
    default: std::snprintf(Texto, sizeof Texto, "%2d ... ", k); break;
    }
    return Texto;
}

}  // namespace

int doConfigIndiv(char* Buffer, int MaxParams, const char* const* Par1, const char* ValPar1,
                  const char* const* Par2) {
    if (MaxParams < 1) return 0;
    ShowLine("\nSeleccione la configuración a modificar :\n");
    for (int i = 0; i < MaxParams - 1; i++) ShowLine("%s", Par1[i]);
    int k = ElegirOpcion(Par1[MaxParams - 1], MaxParams);
    if (!Par2) return ActionWrite(Buffer, &ValPar1[k - 1], 1);

    int Len = 0;
    const char* Valor = PedirParametro(Par2[k - 1], &Len);
    return EscribirConValor(Buffer, std::string{ValPar1[k - 1], FS}, Valor, Len);
}

int ConfigIndivLista(char* Buffer, const ITEM_CONFIG* Items, EstiloNumeracion Estilo,
                     const char* FinUltimo, bool ConAyudas) {
    int N = 0;
    while (Items[N].Id) N++;
    std::vector<std::string> Textos;
    std::vector<const char*> Par1, Par2;
    std::string ValPar1;
    for (int i = 0; i < N; i++) {
        Textos.push_back(Numeracion(Estilo, i + 1) + Items[i].Titulo + (i == N - 1 ? FinUltimo : "\n"));
        ValPar1 += Items[i].Id;
        Par2.push_back(Items[i].Ayuda);
    }
    for (const std::string& t : Textos) Par1.push_back(t.c_str());
    return doConfigIndiv(Buffer, N, Par1.data(), ValPar1.data(), ConAyudas ? Par2.data() : nullptr);
}

int ActionSetConfigPage_SAB(unsigned char, char* Buffer) {
    static const struct {
        char Id;
        const char* Opciones;
    } Items[] = {
        {'F', "[HA:,GR:]\n"},
        {'H', "[LH:,AH:,LF:,AF:,RO:,CO:,LI:,OX:,OY:]\n"},
        {'A', "[AE:]\n"},
        {0, nullptr},
    };
    ShowLine("\nSeleccione la configuración a modificar : \n\n");
    ShowLine("1 - Logo de fondo de hoja\n");
    ShowLine("2 - Hoja de usuario\n");
    // The last item is the prompt of the choice, as in doConfigIndiv: the
    // line editor redraws its row from the first column, so an item shown
    // before an empty prompt would be wiped out as soon as a key is typed.
    int k = ElegirOpcion("3 - Autoeyección : ", 3);
    ShowLine("\nNOTA: Los items a programar deben ir precedidos por el identificador \n"
             "correspondiente y a continuación el nuevo valor a programar. En caso\n"
             "de que exista mas de un item separar los mismos con el caracter '|'.\n"
             "Ejemplo : 'LH:29.00|AH:20.00'.\n");
    ShowLine("\nOpciones disponibles : ");
    ShowLine("%s", Items[k - 1].Opciones);
    int Len = 0;
    const char* Valor = Ask("Programación :", &Len, 1);
    ShowLine("\n");
    return EscribirConValor(Buffer, std::string{Items[k - 1].Id, FS}, Valor, Len);
}

int ActionSetConfigPage_DUX(unsigned char, char* Buffer) {
    static const struct {
        const char* Codigo;  // code and colon, in front of the value
        const char* Ayuda;
    } Items[] = {
        {"RP:", "'1' ... Reset; Otros no modifica"},
        {"LP:", "'6' ... 6 líneas por pulgada\n'8' ... 8 líneas por pulgada"},
        {nullptr, nullptr},
    };
    ShowLine("\nSeleccione la configuración a modificar :\n");
    ShowLine("1 - Reset contador de páginas\n");
    int k = ElegirOpcion("2 - Cantidad de líneas por pulgada : ", 2);
    int Len = 0;
    const char* Valor = PedirParametro(Items[k - 1].Ayuda, &Len);
    return EscribirConValor(Buffer, Items[k - 1].Codigo, Valor, Len);
}
