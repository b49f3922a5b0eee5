// The menu page, the "#" listing of a model's command set and the listing
// of the models in the usage text.
#include <cstring>
#include <string>

#include "bench/menus.h"
#include "catalogue/modelos.h"
#include "console/console.h"
#include "console/utils.h"

namespace {

const char MsgSinMenu[] = "No está programado el menú !\n";
const char MsgSinNombre[] = "El impresor no tiene nombre asignado..\n";
const char MsgTecla[] = "\nPresione una tecla para continuar...\n";

// Menu lines are formats without arguments ("%%" stands for "%"). Undoing the
// doubling here, instead of handing the line to printf, keeps a stray '%' in
// a table from reading arguments that are not there.
void MostrarLineaMenu(const char* Linea) {
    std::string Texto;
    for (const char* p = Linea; *p != '\0'; ++p) {
        Texto += *p;
        if (p[0] == '%' && p[1] == '%') ++p;
    }
    ShowLine("%s", Texto.c_str());
}

void CabeceraCommandSet(int Version, const char* Nombre) {
    if (Version == VER_PIM)
        ShowLine("Set de Comandos del dispositivo : %s\n\n", Nombre);
    else
        ShowLine("Set de Comandos del impresor : %s\n\n", Nombre);
}

}  // namespace

void PrintMenu(int Version, int Page, int NPages, const char* CommParams) {
    ClearScreen();
    const MenuPage* Menu = GetMenuCF(Version);
    if (Menu == nullptr) {
        ShowLine("%s", MsgSinMenu);
        return;
    }
    // The loop keeps Page within the family's pages; a wrong page must still
    // not read outside the menu.
    int Paginas = static_cast<int>(GetNPages(Version));
    if (Page < 1) Page = 1;
    if (Page > Paginas) Page = Paginas;
    if (Page < 1) {
        ShowLine("%s", MsgSinMenu);
        return;
    }
    MenuPage Pagina = Menu[Page - 1];
    const char* Nombre = GetPrnName(Version);
    if (Nombre == nullptr) {
        ShowLine("%s", MsgSinNombre);
        return;
    }
    if (Pagina == nullptr || Pagina[0] == nullptr) {
        ShowLine("%s", MsgSinMenu);
        return;
    }
    ShowLine(Pagina[0], CommParams ? CommParams : "", Page, NPages, Nombre);
    for (int i = 1; Pagina[i] != nullptr; ++i) MostrarLineaMenu(Pagina[i]);
    Console::GotoXY(1, 24);
    ShowLine("Comando: ");
}

void PrintCommandSet(int Version) {
    const COMMANDSET* Set = GetCommandSet(Version);
    const char* Nombre = GetPrnName(Version);
    if (Set == nullptr || Nombre == nullptr) return;
    CabeceraCommandSet(Version, Nombre);
    int Linea = 1;
    for (const COMMANDSET* c = Set; c->Opcion != nullptr; ++c) {
        if (c->CodOper == 0) continue;  // placeholder rows send nothing
        ++Linea;
        ShowLine("%02Xh ('%c') :   %s\n", c->CodOper, c->CodOper, c->Descripcion ? c->Descripcion : "");
        if (Linea % 17 == 0) {
            WaitKey(MsgTecla);
            ClearScreen();
            CabeceraCommandSet(Version, Nombre);
            Linea = 1;
        }
    }
    WaitKey(MsgTecla);
}

// The registry is complete (regions filled) before main.
void ImprimirModelos(const char* LeftSpaces) {
    if (LeftSpaces == nullptr) LeftSpaces = "";
    const char* Anterior = "";
    int j = 0;
    for (const MODELO* m = Modelos; m->Region != nullptr; ++m) {
        if (std::strcmp(m->Region, Anterior) != 0) {
            ShowLine("\n\n%sImpresores de %s:\n", LeftSpaces, m->Region);
            Anterior = m->Region;
            j = 0;
        }
        if (j % 5 == 0) {
            if (j != 0) ShowLine("\n");
            ShowLine("%s%s", LeftSpaces, m->strModel);
        } else {
            ShowLine(", %s", m->strModel);
        }
        ++j;
    }
    ShowLine("\n\n");
}
