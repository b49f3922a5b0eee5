// PalkeV100: command set and menu. Until the family's own commands arrive its
// command set is empty and its menu shows only the internal commands.
#include "catalogue/families.h"
#include "catalogue/families/menu_common.h"

namespace PalkeV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina4[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4};
const unsigned int MAX_PAGES = 4;
}  // namespace PalkeV100
