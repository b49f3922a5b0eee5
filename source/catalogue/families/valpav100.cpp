// ValpaV100: command set and menu. Until the family's own commands arrive its
// command set is empty and its menu shows only the internal commands.
#include "catalogue/families.h"
#include "catalogue/families/menu_common.h"

namespace ValpaV100 {
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_TOVI, PAGINA_UNICA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}  // namespace ValpaV100
