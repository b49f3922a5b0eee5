// Item lists of the Panamanian and Venezuelan families (identifiers are the
// digits '1' to '9') and of CuzaV100.
#include "actions/config.h"

namespace {

// Shared help of the RTC error item, so the Panamanian and Venezuelan RTC rows offer the same four
// choices while carrying different identifiers.
const char AVISO_RTC[] = "'0' ... No hay aviso\n'1' ... Aviso al host\n'2' ... Aviso impreso\n'3' ... Ambos avisos";

// Items '1' to '5' open every Panamanian and Venezuelan list in the same order with the same
// identifiers; the lists differ only from '6' on.
constexpr ITEM_CONFIG CORTE = {'1', "Tipo de corte del papel de facturas",
                               "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"};
constexpr ITEM_CONFIG PRECIO = {'2', "Calificador de precio de venta",
                                "'T' ... Precio total (incluye el impuesto)\nOtro .. Precio base"};
constexpr ITEM_CONFIG FORMATO = {'3', "Calificador de formato de montos/cantid/porcentajes.",
                                 "'M' ... Montos, cantidades y porcentajes modificados\nOtro .. Sin modificar"};
constexpr ITEM_CONFIG SIGNO = {'4', "Cadena de caracteres del signo monetario", "Texto libre (1 a 5 caracteres)"};
constexpr ITEM_CONFIG DISPLAY = {'5', "Tipo de display", "'O' ... Display original\nOtro .. Display nuevo"};

// Panama
const char MARCO_PA[] = "'P' ... Impresión de marco\nOtro .. No imprime marco";
// MARCO and MARCO_HOJA send the same identifier '6' with the same help; only the title differs, so
// ListaDEMv100 and ListaPalke drive the same setting.
constexpr ITEM_CONFIG MARCO = {'6', "Impresión de marco", MARCO_PA};
constexpr ITEM_CONFIG MARCO_HOJA = {'6', "Impresión de marco (sólo para impresor de hoja)", MARCO_PA};
constexpr ITEM_CONFIG REDONDEO = {'7', "Impresión de ajuste por redondeo",
                                  "'P' ... Imprime siempre\n'F' ... Imprime al final\nOtro .. No imprime"};
// The RTC item is '8' here but '9' in the Venezuelan lists, where '6' to '8' are taken by the
// centred RIF line, the centred business name line and the frame.
constexpr ITEM_CONFIG RTC_PA = {'8', "Aviso error RTC", AVISO_RTC};

// Venezuela
constexpr ITEM_CONFIG RIF = {'6', "Impresión de línea de RIF centrada",
                             "'P'.... Imprime centrado\nOtro .. No imprime centrado"};
constexpr ITEM_CONFIG RAZON = {'7', "Impresión de línea de Razon Social centrada",
                               "'P'.... Imprime centrado\nOtro .. No imprime centrado"};
constexpr ITEM_CONFIG MARCO_VE = {'8', "Impresión de marco", "'P'.... Imprime marco\nOtro .. No imprime marco"};
constexpr ITEM_CONFIG RTC_VE = {'9', "Aviso error RTC", AVISO_RTC};

// A row with Id 0 is how ConfigIndivLista finds the end of a list, so each list below closes with
// FIN.
constexpr ITEM_CONFIG FIN = {0, nullptr, nullptr};

// Row order is menu order, and the identifier written is the row's own, not its position in the
// list.
const ITEM_CONFIG ListaDEMv100[] = {CORTE, PRECIO, FORMATO, SIGNO, DISPLAY, MARCO, REDONDEO, RTC_PA, FIN};
const ITEM_CONFIG ListaPalke[] = {CORTE, PRECIO, FORMATO, SIGNO, DISPLAY, MARCO_HOJA, REDONDEO, RTC_PA, FIN};
const ITEM_CONFIG ListaNEX[] = {CORTE, PRECIO, FORMATO, SIGNO, DISPLAY, RIF, RAZON, MARCO_VE, RTC_VE, FIN};
// This firmware has no frame item: menu number 8 sets identifier '9'.
const ITEM_CONFIG ListaVenda[] = {CORTE, PRECIO, FORMATO, SIGNO, DISPLAY, RIF, RAZON, RTC_VE, FIN};

// CuzaV100 shares no row with the lists above: its '1' to '6' mean other settings, and the ranges
// appear only in the helps, with nothing here checking them.
const ITEM_CONFIG ListaCuza[] = {
    {'1', "Comportamiento ante corte de energía", "'P' .... Reimprime\nOtros .. No reimprime"},
    {'2', "Impresión de header/trailer en DNF Slip", "'P' .... Imprime\nOtros .. No imprime"},
    {'3', "Longitud de línea en ticket", "Longitud (40-132 caracteres)"},
    {'4', "Longitud de línea en slip", "Longitud (40-132 caracteres)"},
    {'5', "Cantidad de líneas en slip o validación", "Longitud (60-120 líneas)"},
    {'6', "Pre-Impresión de header", "'P' .... Imprime\n'N' .... No imprime"},
    FIN,
};

// Passed as FinUltimo, so it ends the last menu text, which is the prompt of the choice.
const char PROMPT[] = " : ";

}  // namespace

// The opcode is not used; true asks for the helps, so the dialog writes the identifier, FS and the
// typed value.
int ActionConfigIndiv_DEMv100(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaDEMv100, ESTILO_C, PROMPT, true);
}
int ActionConfigIndiv_NEX_V100(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaNEX, ESTILO_C, PROMPT, true);
}

namespace PalkeV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaPalke, ESTILO_C, PROMPT, true);
}
}  // namespace PalkeV100

namespace VendaV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaVenda, ESTILO_C, PROMPT, true);
}
}  // namespace VendaV100

namespace CuzaV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    // ESTILO_B numbers the menu as "1 - Titulo" instead of the quoted digits of the other lists.
    return ConfigIndivLista(Buffer, ListaCuza, ESTILO_B, PROMPT, true);
}
}  // namespace CuzaV100
