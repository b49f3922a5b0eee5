// The kind of each command, from the table of the model's family. A few
// commands that no family lists are the link's own: the status request and
// the STATPRN poll (detection sends the status request to any printer, which
// answers or refuses it) and the speed change.
#include "catalogue/kinds.h"

#include <cstring>

#include "catalogue/families.h"
#include "catalogue/tipos_familias.h"

namespace {

struct KindName {
    TipoComando Tipo;
    const char* Nombre;
};

const KindName Nombres[] = {
    {TIPO_CONSULTA, "consulta"},
    {TIPO_FISCAL, "operación fiscal"},
    {TIPO_APERTURA, "apertura de documento"},
    {TIPO_CIERRE, "cierre de documento"},
    {TIPO_CANCELACION, "cancelación de documento"},
    {TIPO_CIERRE_Z, "cierre Z"},
    {TIPO_CIERRE_X, "informe X"},
    {TIPO_CONFIGURACION, "configuración"},
    {TIPO_ACCION, "acción no fiscal"},
    {TIPO_DESCONOCIDO, nullptr}};

// A family is known by its command set, which every registry row points at.
struct TIPOS_FAMILIA {
    const COMMANDSET* CommandSet;
    const TIPO_DE_COMANDO* Tipos;
};

const TIPOS_FAMILIA TiposFamilia[] = {
    {OrnuV100::CommandSet, OrnuV100::Tipos},       {TorvaV100::CommandSet, TorvaV100::Tipos},
    {KelpaV100::CommandSet, KelpaV100::Tipos},     {BrinoV100::CommandSet, BrinoV100::Tipos},
    {DorkaV100::CommandSet, DorkaV100::Tipos},     {MirenV100::CommandSet, MirenV100::Tipos},
    {SadoxV100::CommandSet, SadoxV100::Tipos},     {ZentaV100::CommandSet, ZentaV100::Tipos},
    {MirenUyV100::CommandSet, MirenUyV100::Tipos}, {CuzaV100::CommandSet, CuzaV100::Tipos},
    {AndorV100::CommandSet, AndorV100::Tipos},     {ValpaV100::CommandSet, ValpaV100::Tipos},
    {GaviV100::CommandSet, GaviV100::Tipos},       {LumoV100::CommandSet, LumoV100::Tipos},
    {PalkeV100::CommandSet, PalkeV100::Tipos},     {VendaV100::CommandSet, VendaV100::Tipos},
    {nullptr, nullptr}};

const unsigned char CMD_STATUS = 0x2A;
const unsigned char CMD_STATPRN = 0xA1;
const char FS = 0x1C;

// The kind of an opcode the family's table does not list.
TipoComando TipoDelEnlace(int Version, unsigned char CodOper) {
    if (CodOper == CMD_STATUS) return TIPO_CONSULTA;
    if (CodOper == CMD_STATPRN && (Version <= 0 || ImpresorManejaStatprn(Version)))
        return TIPO_CONSULTA;
    if (Version > 0 && ImpresorManejaCambioDeVelocidad(Version) && CodOper == SpeedOpcode(Version))
        return TIPO_CONFIGURACION;
    return TIPO_DESCONOCIDO;
}

// Whether field Campo (1 the first) of Comando reads Valor.
bool CampoEs(const char* Comando, int Campo, const char* Valor) {
    const char* p = Comando + 1;
    for (int i = 0; i < Campo; ++i) {
        if (*p != FS) return false;
        const char* Inicio = ++p;
        while (*p != '\0' && *p != FS) ++p;
        if (i + 1 == Campo)
            return static_cast<size_t>(p - Inicio) == std::strlen(Valor) &&
                   std::strncmp(Inicio, Valor, p - Inicio) == 0;
    }
    return false;
}

}  // namespace

const TIPO_DE_COMANDO* TablaDeTipos(int Version) {
    const COMMANDSET* Set = GetCommandSet(Version);
    if (Set == nullptr) return nullptr;
    for (const TIPOS_FAMILIA* f = TiposFamilia; f->CommandSet != nullptr; ++f)
        if (f->CommandSet == Set) return f->Tipos;
    return nullptr;
}

TipoComando TipoDeComando(int Version, unsigned char CodOper) {
    const TIPO_DE_COMANDO* Primera = nullptr;
    if (const TIPO_DE_COMANDO* t = TablaDeTipos(Version))
        for (; t->Tipo != TIPO_DESCONOCIDO; ++t) {
            if (t->CodOper != CodOper) continue;
            if (t->Campo == 0) return t->Tipo;
            if (Primera == nullptr) Primera = t;
        }
    return Primera != nullptr ? Primera->Tipo : TipoDelEnlace(Version, CodOper);
}

TipoComando TipoDeTrama(int Version, const char* Comando) {
    if (Comando == nullptr || *Comando == '\0') return TIPO_DESCONOCIDO;
    unsigned char CodOper = static_cast<unsigned char>(*Comando);
    if (const TIPO_DE_COMANDO* t = TablaDeTipos(Version))
        for (; t->Tipo != TIPO_DESCONOCIDO; ++t)
            if (t->CodOper == CodOper && t->Campo != 0 && CampoEs(Comando, t->Campo, t->Valor))
                return t->Tipo;
    return TipoDeComando(Version, CodOper);
}

bool ComandoCambiaEstado(int Version, unsigned char CodOper) {
    return TipoDeComando(Version, CodOper) != TIPO_CONSULTA;
}

const char* NombreTipoComando(TipoComando Tipo) {
    for (const KindName* n = Nombres; n->Nombre != nullptr; ++n)
        if (n->Tipo == Tipo) return n->Nombre;
    return "desconocido";
}
