// Configuration items of the newest family and its hidden sibling: one
// list serves both setting an item (identifier and value) and reading it
// back (identifier alone).
#include "actions/config.h"

namespace {

// One list serves both families, in menu order rather than identifier order; ZentaV100 shows only
// a leading part of it, so an item it lacks has to stay at the end.
const ITEM_CONFIG ListaQuir[] = {
    {'B', "Límite de documentos B/C", "Monto"},
    {'C', "Impresión de CAMBIO 0.00", "'P' ... Imprime; Otros NO Imprime"},
    {'L', "Impresión de leyendas opcionales", "'P' ... Imprime; Otros NO Imprime"},
    {'P', "Corte de papel", "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"},
    {'R', "Reimpresión de cancelados", "'P' ... Re-Imprime Doc Cancelados; Otros NO Re-Impr."},
    {'S', "Leyenda de pago para saldo", "Descripción"},
    {'A', "Habilitación de sonido", "'P' ... Habilita Sonido; Otros No habilita"},
    {'D', "Chequeo de desborde",
     "'P' .... Chequea desbordes en todos los comandos\nOtros... Chequea desbordes sólo al cerrar"},
    {'E', "Borrado automático de auditoría",
     "'P' .... Borra automát. auditoría cuando no hay lugar en disco\nOtros .. No borra"},
    {'H', "Tipo de habilitación", "'A' .... Documentos A\n'L' .... Documentos A con leyenda\n'M' .... Documentos M"},
    {'I', "Interlineado", "'M' .... Interlineado mínimo\n'N' .... Interlineado normal\n'A' .... Interlineado máximo"},
    {'8', "Timeout de envío de respuesta en espera", "Timeout en segundos"},
    {'9', "Impresión de código QR", "'P' .... Imprime; Otros NO Imprime"},
    // Only the hidden family knows the power-saving item.
    {'F', "Timeout modo ahorro energía", "Timeout en segundos"},
    {0, nullptr, nullptr},
};

// Number of leading ListaQuir rows ZentaV100 offers: 13 stops just before 'F'. It must not exceed
// the 14 rows before the terminator, since that many rows are copied.
const int ITEMS_ZENTA = 13;

}  // namespace

namespace ZentaV100 {
// The leading rows are copied into a local list with its own terminator, so ListaQuir stays whole
// for QuirV100; the copy lives only for this call.
int ActionConfig(unsigned char, char* Buffer, bool OnlyCheck) {
    ITEM_CONFIG Lista[ITEMS_ZENTA + 1];
    for (int i = 0; i < ITEMS_ZENTA; i++) Lista[i] = ListaQuir[i];
    Lista[ITEMS_ZENTA] = ITEM_CONFIG{0, nullptr, nullptr};
    // OnlyCheck true turns off the helps, making the dialog read-only: only the identifier is
    // written, as a get needs.
    return ConfigIndivLista(Buffer, Lista, ESTILO_D, " : ", !OnlyCheck);
}
// Set and get fix OnlyCheck, so both fit the two-argument form that the field action table holds.
int ActionSetConfig(unsigned char CodOper, char* Buffer) { return ActionConfig(CodOper, Buffer, false); }
int ActionGetConfig(unsigned char CodOper, char* Buffer) { return ActionConfig(CodOper, Buffer, true); }
}  // namespace ZentaV100

namespace QuirV100 {
int ActionConfig(unsigned char, char* Buffer, bool OnlyCheck) {
    // The whole list is offered here, including the power-saving item 'F'.
    return ConfigIndivLista(Buffer, ListaQuir, ESTILO_D, " : ", !OnlyCheck);
}
int ActionSetConfig(unsigned char CodOper, char* Buffer) { return ActionConfig(CodOper, Buffer, false); }
int ActionGetConfig(unsigned char CodOper, char* Buffer) { return ActionConfig(CodOper, Buffer, true); }
}  // namespace QuirV100
