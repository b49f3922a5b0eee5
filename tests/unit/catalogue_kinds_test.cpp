// What each command is: a Z, an X, an item, an opening, a closing, a
// cancelling and a query of every family; a kind for every command of every
// model; and the facts about models the simulator, the server and the bench
// ask the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/kinds.h"
#include "catalogue/modelos.h"
#include "catalogue/rollo.h"

namespace {

// The command as sent: the opcode, then each field of Campos ('|' between
// them) after an FS.
std::string Trama(unsigned char CodOper, const char* Campos) {
    std::string t(1, static_cast<char>(CodOper));
    if (Campos == nullptr) return t;
    t += '\x1c';
    for (const char* p = Campos; *p != '\0'; ++p) t += *p == '|' ? '\x1c' : *p;
    return t;
}

struct Caso {
    const char* Modelo;
    unsigned char CodOper;
    const char* Campos;  // nullptr: none
    TipoComando Tipo;
};

const TipoComando Z = TIPO_CIERRE_Z, X = TIPO_CIERRE_X, FIS = TIPO_FISCAL, AP = TIPO_APERTURA,
                  CI = TIPO_CIERRE, CAN = TIPO_CANCELACION, CON = TIPO_CONSULTA,
                  CFG = TIPO_CONFIGURACION, ACC = TIPO_ACCION;

// A model of each family.
const Caso Casos[] = {
    {"bax", 0x39, "Z", Z},  {"bax", 0x39, "X", X},  {"bax", 0x42, nullptr, FIS},
    {"bax", 0x40, "T", AP}, {"bax", 0x45, nullptr, CI}, {"bax", 0x59, nullptr, CON},
    {"bax", 0x44, "Efectivo|1.00|C|0", CAN}, {"bax", 0x44, "Efectivo|1.00|T|0", FIS},
    {"kal", 0x39, "Z", Z},  {"kal", 0x39, "X", X},  {"kal", 0x42, nullptr, FIS},
    {"kal", 0x40, nullptr, AP}, {"kal", 0x45, nullptr, CI}, {"kal", 0x98, nullptr, CAN},
    {"kal", 0x43, "P", CON}, {"kal", 0x58, nullptr, CFG}, {"kal", 0x2F, nullptr, ACC},
    {"kal", 0xA1, nullptr, CON}, {"kal", 0xA0, "19200", CFG}, {"kal", 0x71, nullptr, ACC},
    {"ulm", 0x39, "Z", Z},  {"ulm", 0x42, nullptr, FIS}, {"ulm", 0x80, nullptr, AP},
    {"ulm", 0x81, nullptr, CI}, {"ulm", 0x2A, nullptr, CON},
    {"yad", 0x39, "Z", Z},  {"yad", 0x42, nullptr, FIS}, {"yad", 0x40, nullptr, AP},
    {"yad", 0x45, nullptr, CI}, {"yad", 0x66, nullptr, CON},
    {"bel", 0x39, "Z", Z},  {"bel", 0x42, nullptr, FIS}, {"bel", 0x48, nullptr, AP},
    {"bel", 0x4A, nullptr, CI}, {"bel", 0x67, nullptr, CON},
    {"copv100", 0x39, "Z", Z}, {"copv100", 0x42, nullptr, FIS}, {"copv100", 0x40, nullptr, AP},
    {"copv100", 0x45, nullptr, CI}, {"copv100", 0x7F, nullptr, CON},
    {"hobv100", 0x39, "Z", Z}, {"hobv100", 0x42, nullptr, FIS}, {"hobv100", 0x40, nullptr, AP},
    {"hobv100", 0x45, nullptr, CI}, {"hobv100", 0x59, nullptr, CON},
    {"jexv100", 0x39, "Z", Z}, {"jexv100", 0x39, "X", X}, {"jexv100", 0x42, nullptr, FIS},
    {"jexv100", 0x40, nullptr, AP}, {"jexv100", 0x45, nullptr, CI},
    {"jexv100", 0x44, "Efectivo||1.00|C|0|1", CAN}, {"jexv100", 0x47, nullptr, CON},
    {"copuyv100", 0x39, "Z", Z}, {"copuyv100", 0x42, nullptr, FIS},
    {"copuyv100", 0x40, nullptr, AP}, {"copuyv100", 0x45, nullptr, CI},
    {"copuyv100", 0x59, nullptr, CON},
    {"pim", 0x47, "Z", Z},  {"pim", 0x47, "X", X},  {"pim", 0x4A, nullptr, FIS},
    {"pim", 0x41, nullptr, AP}, {"pim", 0x42, nullptr, CI}, {"pim", 0x4C, nullptr, CAN},
    {"pim", 0x48, nullptr, CI}, {"pim", 0x69, nullptr, CON},
    {"rux", 0x5A, nullptr, Z}, {"rux", 0x58, nullptr, X}, {"rux", 0x56, nullptr, FIS},
    {"rux", 0x46, nullptr, AP}, {"rux", 0x47, nullptr, CI}, {"rux", 0x48, nullptr, CAN},
    {"rux", 0x53, nullptr, CON}, {"rux", 0x52, nullptr, ACC},
    {"tam", 0x5A, nullptr, Z}, {"tam", 0x58, nullptr, X}, {"tam", 0x50, nullptr, FIS},
    {"tam", 0x46, nullptr, AP}, {"tam", 0x47, nullptr, CI}, {"tam", 0x53, nullptr, CON},
    {"wum", 0x39, "Z", Z},  {"wum", 0x42, nullptr, FIS}, {"wum", 0x40, nullptr, AP},
    {"wum", 0x45, nullptr, CI}, {"wum", 0x59, nullptr, CON},
    {"zokv100", 0x39, "Z", Z}, {"zokv100", 0x42, nullptr, FIS}, {"zokv100", 0x40, nullptr, AP},
    {"zokv100", 0x45, nullptr, CI}, {"zokv100", 0x59, nullptr, CON},
    {"calv100", 0x39, "Z|P", Z}, {"calv100", 0x39, "X|P", X}, {"calv100", 0x42, nullptr, FIS},
    {"calv100", 0x40, nullptr, AP}, {"calv100", 0x45, nullptr, CI},
    {"calv100", 0x98, nullptr, CAN}, {"calv100", 0x44, "Efectivo|1.00|C|01", CAN},
    {"calv100", 0x59, nullptr, CON}, {"calv100", 0xA3, nullptr, ACC},
    {"lax", 0x39, "Z", Z},  {"lax", 0x39, "X", X},  {"lax", 0x39, "x", CON},
    {"lax", 0x42, nullptr, FIS}, {"lax", 0x40, nullptr, AP}, {"lax", 0x45, nullptr, CI},
    {"lax", 0x98, nullptr, CAN}, {"lax", 0x38, "N", CON}, {"lax", 0x9E, nullptr, CFG},
};

TEST(CatalogueKinds, EachFamilysCommandsHaveTheirKind) {
    for (const Caso& c : Casos) {
        int v = GetVersionCF(c.Modelo);
        ASSERT_GT(v, 0) << c.Modelo;
        EXPECT_EQ(TipoDeTrama(v, Trama(c.CodOper, c.Campos).c_str()), c.Tipo)
            << c.Modelo << " " << std::hex << int(c.CodOper) << " " << (c.Campos ? c.Campos : "");
        TipoComando Solo = TipoDeComando(v, c.CodOper);
        if (c.Campos == nullptr) {
            EXPECT_EQ(Solo, c.Tipo) << c.Modelo << " " << std::hex << int(c.CodOper);
        } else if (Solo == TIPO_CONSULTA) {  // without its fields, never a query by mistake
            EXPECT_EQ(c.Tipo, TIPO_CONSULTA) << c.Modelo << " " << std::hex << int(c.CodOper);
        }
        EXPECT_EQ(ComandoCambiaEstado(v, c.CodOper), Solo != TIPO_CONSULTA);
    }
}

// Every command of every model's menu has a kind, and every model has its
// family's Z, recognised in the command as the bench builds it.
TEST(CatalogueKinds, EveryModelKnowsEveryCommandAndItsZ) {
    for (const MODELO* m = Modelos; m->Version != 0; ++m) {
        const TIPO_DE_COMANDO* t = TablaDeTipos(m->Version);
        ASSERT_NE(t, nullptr) << m->strModel;
        for (const COMMANDSET* c = m->CommandSet; c->Opcion != nullptr; ++c)
            EXPECT_NE(TipoDeComando(m->Version, c->CodOper), TIPO_DESCONOCIDO)
                << m->strModel << " " << c->Descripcion;
        int Zetas = 0;
        for (; t->Tipo != TIPO_DESCONOCIDO; ++t) {
            if (t->Tipo != TIPO_CIERRE_Z) continue;
            ++Zetas;
            std::string z = Trama(t->CodOper, t->Campo == 1 ? t->Valor : nullptr);
            EXPECT_EQ(TipoDeTrama(m->Version, z.c_str()), TIPO_CIERRE_Z) << m->strModel;
            EXPECT_EQ(TipoDeComando(m->Version, t->CodOper), TIPO_CIERRE_Z) << m->strModel;
        }
        EXPECT_EQ(Zetas, 1) << m->strModel;
    }
}

// The link's own commands, for any model and for one the catalogue does not
// know: the status request and STATPRN only read, anything else is a change.
TEST(CatalogueKinds, CommandsNoTableListsAndUnknownModels) {
    for (const MODELO* m = Modelos; m->Version != 0; ++m) {
        EXPECT_FALSE(ComandoCambiaEstado(m->Version, 0x2A)) << m->strModel;
        if (m->ManejaStatPrn) {
            EXPECT_FALSE(ComandoCambiaEstado(m->Version, 0xA1)) << m->strModel;
        }
        if (m->ManejaCambioVelocidad) {
            EXPECT_NE(TipoDeComando(m->Version, SpeedOpcode(m->Version)), TIPO_CONSULTA);
        }
    }
    EXPECT_EQ(TipoDeComando(0, 0x2A), TIPO_CONSULTA);
    EXPECT_EQ(TipoDeComando(0, 0xA1), TIPO_CONSULTA);
    EXPECT_EQ(TipoDeComando(0, 0x42), TIPO_DESCONOCIDO);
    EXPECT_TRUE(ComandoCambiaEstado(0, 0x42));
    EXPECT_EQ(TipoDeTrama(GetVersionCF("kal"), ""), TIPO_DESCONOCIDO);
    EXPECT_EQ(TipoDeTrama(GetVersionCF("kal"), nullptr), TIPO_DESCONOCIDO);
    EXPECT_STREQ(NombreTipoComando(TIPO_CIERRE_Z), "cierre Z");
    EXPECT_STREQ(NombreTipoComando(TIPO_DESCONOCIDO), "desconocido");
}

// The facts moved from the simulator, the server and the bench answer as
// they did there.
TEST(CatalogueKinds, ModelFactsAnswerAsBefore) {
    EXPECT_EQ(GetVersionCF(ModeloPorDefecto()), VER_KAL);
    for (const MODELO* m = Modelos; m->Version != 0; ++m)
        EXPECT_EQ(UsaVarianteAlternativa(m->Version),
                  EsImpresorPanama(m->Version) || EsImpresorVenezuela(m->Version))
            << m->strModel;
    struct Rollo {
        const char* Modelo;
        int Columnas;
        bool Referencia;  // its printing commands are listed
    };
    const Rollo Rollos[] = {{"kal", 40, true},       {"ulm", 42, true},  {"copv100", 48, true},
                            {"copuyv100", 48, true}, {"hobv100", 32, true}, {"bax", 40, false},
                            {"jexv100", 40, false},  {"lax", 40, false}};
    for (const Rollo& r : Rollos) {
        int v = GetVersionCF(r.Modelo);
        EXPECT_EQ(AnchoRollo(v), r.Columnas) << r.Modelo;
        EXPECT_TRUE(ImprimeEnRollo(v, 0x42)) << r.Modelo;
        EXPECT_FALSE(ImprimeEnRollo(v, 0x2A)) << r.Modelo;
        EXPECT_FALSE(ImprimeEnRollo(v, 0x7F)) << r.Modelo;
        // A subtotal prints only where the family's printing commands are not known.
        EXPECT_EQ(ImprimeEnRollo(v, 0x43), !r.Referencia) << r.Modelo;
    }
    EXPECT_EQ(AnchoRollo(0), 40);
    EXPECT_TRUE(ImprimeEnRollo(0, 0x59));
}

}  // namespace
