// Placeholder command sets and menus, replaced family by family. Until a
// family's own tables arrive its command set is empty and every menu page
// shows only the header, the paging keys and the bench's internal commands,
// so that any model of the registry can already be started.
#include "catalogue/families.h"

// A printf-style header. %-15.15s pads or cuts its argument to exactly 15 characters, so "ABC"
// gets 12 trailing spaces and a 20-character name keeps only its first 15. The current page, the
// page count and a final string follow.
#define CABECERA_KORVA "KORVA V6.08 - %-15.15s    Página %d/%d  Imp: %s\n"
// Same layout as CABECERA_KORVA with a different leading name; only CuzaV100, AndorV100 and
// ValpaV100 use it.
#define CABECERA_TOVI "TOVI V6.08 - %-15.15s    Página %d/%d  Imp: %s\n"
// There is one paging line per page position: a lone page shows no keys, the first page only
// PGDWN, middle pages both keys and the last page only PGUP. Each page must use the line that
// matches its place in Menu.
#define PAGINA_UNICA "Probador de Controladores Fiscales\n"
#define PAGINA_PRIMERA "Probador de Controladores Fiscales  PGDWN - Sig\n"
#define PAGINA_MEDIA "Probador de Controladores Fiscales  PGUP - Prev / PGDWN - Sig\n"
#define PAGINA_ULTIMA "Probador de Controladores Fiscales  PGUP - Prev\n"

// The internal commands every model has; "/", "U" and "##" only exist for
// the models that handle them.
#define INTERNOS                                                                   \
    "\n", "* Comandos Internos\n", " # - Set de comandos del impresor\n",          \
        " $ - Repite último comando\n", " R - Programar Secuencia\n",               \
        " S - Fin/Ejecución Secuencia\n", " T - Enviar ACK\n",                       \
        " ! - Baja Controlador Fiscal\n"
// Only the Kelpa, Miren, Sadox, Zenta, MirenUy, Lumo and Palke pages carry this line.
#define INTERNO_VELOCIDAD " / - Cambio de Velocidad\n"
// Only the Kelpa, Miren, Sadox, Zenta and MirenUy pages carry this line.
#define INTERNO_PROTOCOLO " U - Protocolo Nuevo\n"
// Only the Ornu, Kelpa, Brino, Dorka, Miren, Sadox and Zenta pages carry this line.
#define INTERNO_IVAS " ## - Detalle de IVAs del último documento\n"

namespace OrnuV100 {
// Holds only the terminator row, whose null first field ends the set, so the model has no device
// commands yet. When real rows replace it, that row has to stay last.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
// Each page is a nullptr-ended list: the header format first, then the paging line, then INTERNOS,
// which expands to eight separate strings, then the optional lines. The pages here differ only in
// their paging line.
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_IVAS, nullptr};
// Page order is display order. MAX_PAGES states the element count, here 3, and has to change with
// it.
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace OrnuV100

namespace KelpaV100 {
// Same empty set as OrnuV100; its pages put the speed and protocol lines before the IVA line.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace KelpaV100

namespace BrinoV100 {
// Same pages as OrnuV100: the internal commands plus the IVA detail.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace BrinoV100

namespace DorkaV100 {
// Same layout as OrnuV100 and BrinoV100.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace DorkaV100

namespace MirenV100 {
// Same pages as KelpaV100.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace MirenV100

namespace SadoxV100 {
// Five pages: the first, three middle pages (2 to 4 all use PAGINA_MEDIA) and the last. MAX_PAGES
// is 5 to match.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina4[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina5[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};
const unsigned int MAX_PAGES = 5;
}  // namespace SadoxV100

namespace ZentaV100 {
// Same five-page layout as SadoxV100.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina4[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
static const char* const Pagina5[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, INTERNO_IVAS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4, Pagina5};
const unsigned int MAX_PAGES = 5;
}  // namespace ZentaV100

namespace MirenUyV100 {
// Has the speed and protocol lines but no IVA detail line.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, INTERNO_PROTOCOLO, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace MirenUyV100

namespace CuzaV100 {
// Uses the Tovi header over two pages, so page 1 leads straight to the last page with no middle
// page.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_TOVI, PAGINA_PRIMERA, INTERNOS, nullptr};
static const char* const Pagina2[] = {CABECERA_TOVI, PAGINA_ULTIMA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2};
const unsigned int MAX_PAGES = 2;
}  // namespace CuzaV100

namespace AndorV100 {
// Same two-page Tovi layout as CuzaV100 above.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_TOVI, PAGINA_PRIMERA, INTERNOS, nullptr};
static const char* const Pagina2[] = {CABECERA_TOVI, PAGINA_ULTIMA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2};
const unsigned int MAX_PAGES = 2;
}  // namespace AndorV100

namespace ValpaV100 {
// A single page using PAGINA_UNICA, which offers no paging keys; MAX_PAGES is 1.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_TOVI, PAGINA_UNICA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1};
const unsigned int MAX_PAGES = 1;
}  // namespace ValpaV100

namespace GaviV100 {
// Three pages with only the common internal commands.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace GaviV100

namespace LumoV100 {
// Four pages that carry only the speed line; pages 2 and 3 are both middle pages.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina4[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4};
const unsigned int MAX_PAGES = 4;
}  // namespace LumoV100

namespace PalkeV100 {
// Same four-page layout as LumoV100.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
static const char* const Pagina4[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, INTERNO_VELOCIDAD, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3, Pagina4};
const unsigned int MAX_PAGES = 4;
}  // namespace PalkeV100

namespace VendaV100 {
// Same three plain pages as GaviV100.
const COMMANDSET CommandSet[] = {{nullptr, 0, "", nullptr, nullptr, nullptr}};
static const char* const Pagina1[] = {CABECERA_KORVA, PAGINA_PRIMERA, INTERNOS, nullptr};
static const char* const Pagina2[] = {CABECERA_KORVA, PAGINA_MEDIA, INTERNOS, nullptr};
static const char* const Pagina3[] = {CABECERA_KORVA, PAGINA_ULTIMA, INTERNOS, nullptr};
const MenuPage Menu[] = {Pagina1, Pagina2, Pagina3};
const unsigned int MAX_PAGES = 3;
}  // namespace VendaV100
