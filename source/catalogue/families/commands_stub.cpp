// Placeholder command sets and menus, replaced family by family.
#include "catalogue/families.h"

namespace OrnuV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace TorvaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace KelpaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace BrinoV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace DorkaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace MirenV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace SadoxV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace ZentaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace MirenUyV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace CuzaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace AndorV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace ValpaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace GaviV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace LumoV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace PalkeV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}

namespace VendaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}
