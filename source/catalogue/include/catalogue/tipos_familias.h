// The table of kinds of each printer family, one in each family's namespace,
// defined in catalogue/families/<family>_tipos.cpp.
#pragma once
#include "catalogue/kinds.h"

namespace OrnuV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace TorvaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace KelpaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace BrinoV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace DorkaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace MirenV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace SadoxV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace ZentaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace MirenUyV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace CuzaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace AndorV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace ValpaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace GaviV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace LumoV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace PalkeV100 { extern const TIPO_DE_COMANDO Tipos[]; }
namespace VendaV100 { extern const TIPO_DE_COMANDO Tipos[]; }
