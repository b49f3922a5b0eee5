// Item lists of the classic configuration catalogue (identifiers '4' to
// 'E'), shared by the Argentine families and most models that interception
// redirects. An identifier keeps its meaning across models, but titles and
// helps differ slightly from one firmware to the next, so each variant is
// its own row.
#include "actions/config.h"

namespace {

// Help text shared by the four yes-or-no printing items: CAMBIO, LEYENDAS, MARCO and AUDITORIA. A
// help is shown with the prompt for the value, after an item has been chosen.
const char IMPRIME[] = "'P' ... Imprime; Otros NO Imprime";
// Help text shared by the two cheque items, CHEQUE_TALON and CHEQUES_LOTE.
const char HABILITA[] = "'P' .... Habilita\nOtros .. No habilita";
// The two overflow helps differ only in the dots after each choice. O1 serves DESBORDE_O_O1 and
// DESBORDES_OS_O1, while O2 serves only the Sadox list.
const char DESBORDE_O1[] =
    "'P' ... Chequea desbordes en todos los comandos\nOtros.. Chequea desbordes sólo al cerrar";
const char DESBORDE_O2[] =
    "'P' .... Chequea desbordes en todos los comandos\nOtros... Chequea desbordes sólo al cerrar";

// Each item holds an identifier, a title and a help. The identifier is the byte the dialog writes,
// followed by the 0x1C separator and the typed value. The title is numbered by its position in the
// list, not by its identifier.
constexpr ITEM_CONFIG CAMBIO = {'4', "Impresión de CAMBIO $0.00", IMPRIME};
constexpr ITEM_CONFIG LEYENDAS = {'5', "Impresión de leyendas opcionales", IMPRIME};
// Choosing this item and typing F writes the three bytes '6', 0x1C and 'F'.
constexpr ITEM_CONFIG CORTE = {'6', "Corte de Papel", "'F' ... Corte Total\n'P' ... Parcial\n'N' ... No corta"};
constexpr ITEM_CONFIG MARCO = {'7', "Impresión de marco", IMPRIME};
constexpr ITEM_CONFIG REIMPRESION = {'8', "Re-Impresión de documentos cancelados",
                                     "'P' ... Re-Imprime Doc Cancelados; Otros NO Re-Impr."};
constexpr ITEM_CONFIG COPIAS = {'9', "Número de copias de documento",
                                "'0' ... No permite\n'1' ... Original  \n'2' ... Duplicado \n"
                                "'3' ... Triplic   \n'4' ... Cuadruplicado"};
constexpr ITEM_CONFIG SALDO_S1 = {':', "Descripción de pago para saldo", "Descripción de hasta 80 caracteres"};
// Same identifier and title as SALDO_S1, but with a shorter help; the value prompt appends " : "
// after it.
constexpr ITEM_CONFIG SALDO_S2 = {':', "Descripción de pago para saldo", "Descripción "};
constexpr ITEM_CONFIG SONIDO = {';', "Sonido", "'P' ... Habilita Sonido; Otros No habilita"};
// Five variants of '<' follow. They differ in the sizes offered and in the padding of the dots,
// and each list takes the variant its firmware shows.
constexpr ITEM_CONFIG ALTO_H1 = {'<', "Alto de la hoja", "'C' ... Carta\n'A' ... A4\n'O' ... Oficio"};
constexpr ITEM_CONFIG ALTO_H2 = {'<', "Alto de la hoja", "'M' ... Reducido\n'A' ... A4"};
constexpr ITEM_CONFIG ALTO_H3 = {'<', "Alto de la hoja", "'M' .... Reducido\n'A' .... A4"};
constexpr ITEM_CONFIG ALTO_H4 = {'<', "Alto de la hoja",
                                 "'C' ... Carta\n'A' ... A4\n'a' ... A4 rotada\n'O' ... Oficio\n"
                                 "'o' ... Oficio rotada\n'U' ... Definida por el usuario"};
constexpr ITEM_CONFIG ALTO_H5 = {'<', "Alto de la hoja", "'M' .... Reducido\n'A' .... A4\n'O' .... Oficio"};
constexpr ITEM_CONFIG ANCHO = {'=', "Ancho de la hoja", "'M' .... Reducido\n'N' .... Normal"};
constexpr ITEM_CONFIG ESTACION_XZ = {'>', "Estación de impresión del reporte X/Z", "'T' .... Ticket\n'S' .... Slip"};
constexpr ITEM_CONFIG MODO = {'?', "Modo de impresión", "'M' .... Ticket + Tractor\n'A' .... Tractor"};
constexpr ITEM_CONFIG DESBORDE_O_O1 = {'@', "Chequeo de desborde en el documento", DESBORDE_O1};
constexpr ITEM_CONFIG DESBORDE_O_O2 = {'@', "Chequeo de desborde en el documento", DESBORDE_O2};
constexpr ITEM_CONFIG DESBORDES_OS_O1 = {'@', "Chequeo de desbordes en el documento", DESBORDE_O1};
// '@' stands for three different settings: an overflow check in most lists, the cheque stub sheet
// in the NUP and SAB lists, and the audit station in the VOR list. Only the list decides which
// setting the identifier reaches.
constexpr ITEM_CONFIG CHEQUE_TALON = {'@', "Hoja de cheque con talón de inicio", HABILITA};
constexpr ITEM_CONFIG AUDITORIA = {'@', "Imprime en estación de auditoría", IMPRIME};
// 'A' likewise means cheques by lot in NUP and SAB, and the open cover check elsewhere, in four
// spellings.
constexpr ITEM_CONFIG CHEQUES_LOTE = {'A', "Impresión de cheques por lote", HABILITA};
constexpr ITEM_CONFIG TAPA_T1 = {'A', "Chequeo de tapa abierta", "'P' .... Chequea tapa abierta; Otros, no chequea"};
constexpr ITEM_CONFIG TAPA_T2 = {'A', "Chequeo de tapa abierta", "'P' .... Chequea tapa abierta\nOtros .. no chequea"};
constexpr ITEM_CONFIG TAPA_T3 = {'A', "Chequeo de tapa abierta", "'P' .... Chequea tapa abierta\nOtros .. No chequea"};
constexpr ITEM_CONFIG TAPA_T4 = {'A', "Chequeo de tapa abierta", "'P' .... Chequea tapa abierta\nOtros... No chequea"};
constexpr ITEM_CONFIG ID_COPIAS = {'B', "Impresión ID de copias",
                                   "'P' .... Imprime ID de copias en DNFHs\nOtros... No imprime"};
// 'C' means colour in every list that has it, with two spellings. 'D' is the alternative colour in
// the Sadox list and the upper range limit check in the Uruguayan list.
constexpr ITEM_CONFIG COLOR_C1 = {'C', "Usar color alternativo de impresión",
                                  "'P' .... Imprime utilizando el color standard\n"
                                  "Otros... Imprime utilizando el color alternativo de la cinta"};
constexpr ITEM_CONFIG COLOR_C2 = {'C', "Impresión color negro", "'P' .... Impresión color negro\nOtros... Imprime rojo"};
constexpr ITEM_CONFIG COLOR_D1 = {'D', "Color alternativo de impresión",
                                  "'N' .... Impresión en color negro\n'R' .... Impresión en color rojo"};
constexpr ITEM_CONFIG LIMITE_D2 = {'D', "Chequeo opcional de límite superior de rango de validez para TRX",
                                   "'P' .... Chequea el límite superior del rango\nOtros... No chequea"};
constexpr ITEM_CONFIG BORRADO = {'E', "Borrado automático auditoría",
                                 "'P' .... Borra automát. auditoría cuando no hay lugar en disco\nOtros .. No borra"};
// A zero identifier ends a list. ConfigIndivLista counts items up to it, so every list must end
// with FIN or the count runs past the array.
constexpr ITEM_CONFIG FIN = {0, nullptr, nullptr};

// Ends the title of the last item. That item is not printed with the others but serves as the
// prompt of the choice: in ListaDUX the prompt reads "10 - Chequeo de desborde en el documento :
// ".
const char PROMPT[] = " : ";

// The order of items is the menu order: the tenth item is numbered 10, and a choice is accepted
// only from 1 up to the count of items before FIN.
const ITEM_CONFIG ListaDUX[] = {CAMBIO, LEYENDAS, CORTE, MARCO, REIMPRESION, COPIAS, SALDO_S1,
                                SONIDO, ALTO_H1, DESBORDE_O_O1, FIN};
// LEM uses ESTILO_B, which puts a single space after the dash for every number. The ESTILO_A lists
// put two spaces after numbers up to 9, so that their titles line up with those of 10 and beyond.
const ITEM_CONFIG ListaLEM[] = {CAMBIO, LEYENDAS, CORTE, MARCO, REIMPRESION, COPIAS, SALDO_S1, SONIDO, ALTO_H2, FIN};
const ITEM_CONFIG ListaNUP[] = {CAMBIO, LEYENDAS, CORTE,       MARCO, REIMPRESION,  COPIAS,       SALDO_S1,
                                SONIDO, ALTO_H3,  ANCHO, ESTACION_XZ, MODO,  CHEQUE_TALON, CHEQUES_LOTE, FIN};
const ITEM_CONFIG ListaFAM[] = {CAMBIO, LEYENDAS, CORTE, MARCO, REIMPRESION, COPIAS, SALDO_S1,
                                SONIDO, ALTO_H2, DESBORDE_O_O1, FIN};
const ITEM_CONFIG ListaSAB[] = {CAMBIO, LEYENDAS, CORTE,       MARCO, REIMPRESION,  COPIAS,       SALDO_S1,
                                SONIDO, ALTO_H4,  ANCHO, ESTACION_XZ, MODO,  CHEQUE_TALON, CHEQUES_LOTE, FIN};
const ITEM_CONFIG ListaPDWEXv203[] = {CAMBIO,  LEYENDAS, CORTE,       MARCO, REIMPRESION,   COPIAS,  SALDO_S1,
                                      SONIDO,  ALTO_H5,  ANCHO,       ESTACION_XZ, MODO,    DESBORDE_O_O1, TAPA_T1,
                                      FIN};
const ITEM_CONFIG ListaVOR[] = {CAMBIO, LEYENDAS, CORTE, MARCO,       REIMPRESION, COPIAS,    SALDO_S1,
                                SONIDO, ALTO_H5,  ANCHO, ESTACION_XZ, MODO,        AUDITORIA, FIN};
// Here SALDO_S2 is the fourth item and the overflow check is the sixth, so menu numbers do not
// follow identifiers: choosing 4 writes ':'.
const ITEM_CONFIG ListaYADv302[] = {CAMBIO, LEYENDAS, CORTE, SALDO_S2, REIMPRESION, DESBORDES_OS_O1, FIN};
// Only three items, so the choice accepts 1 to 3.
const ITEM_CONFIG ListaBEL[] = {CAMBIO, LEYENDAS, CORTE, FIN};
const ITEM_CONFIG ListaBELv201[] = {CAMBIO, LEYENDAS, CORTE, REIMPRESION, DESBORDES_OS_O1, FIN};
const ITEM_CONFIG ListaMirenV201[] = {CAMBIO, LEYENDAS, CORTE,       MARCO, REIMPRESION,   COPIAS,  SALDO_S1, SONIDO,
                                      ALTO_H5, ANCHO,  ESTACION_XZ, MODO,  DESBORDE_O_O1, TAPA_T2, ID_COPIAS, COLOR_C1,
                                      FIN};
const ITEM_CONFIG ListaTorva[] = {CAMBIO, LEYENDAS, CORTE, MARCO, REIMPRESION, COPIAS, SALDO_S1, SONIDO, FIN};
const ITEM_CONFIG ListaKelpa[] = {CAMBIO, LEYENDAS, CORTE, MARCO, REIMPRESION, COPIAS, SALDO_S1,
                                  SONIDO, ALTO_H5,  ANCHO, ESTACION_XZ, MODO, FIN};
const ITEM_CONFIG ListaMirenV100[] = {CAMBIO, LEYENDAS, CORTE,       MARCO, REIMPRESION,   COPIAS,  SALDO_S1,
                                      SONIDO, ALTO_H5,  ANCHO,       ESTACION_XZ, MODO,    DESBORDE_O_O1, TAPA_T1,
                                      FIN};
// The longest list, with 18 items, and the only one that uses DESBORDE_O_O2, COLOR_D1 and BORRADO.
const ITEM_CONFIG ListaSadox[] = {CAMBIO,        LEYENDAS, CORTE,     MARCO,    REIMPRESION, COPIAS,
                                  SALDO_S1,      SONIDO,   ALTO_H5,   ANCHO,    ESTACION_XZ, MODO,
                                  DESBORDE_O_O2, TAPA_T3,  ID_COPIAS, COLOR_C1, COLOR_D1,    BORRADO,
                                  FIN};
// Four items; the quoted numbering gives the prompt "'4' - Descripción de pago para saldo : ".
const ITEM_CONFIG ListaBrino[] = {CAMBIO, LEYENDAS, CORTE, SALDO_S2, FIN};
// Seventeen items ending in LIMITE_D2, which no other list uses.
const ITEM_CONFIG ListaMirenUy[] = {CAMBIO,        LEYENDAS, CORTE,     MARCO,    REIMPRESION, COPIAS,
                                    SALDO_S1,      SONIDO,   ALTO_H5,   ANCHO,    ESTACION_XZ, MODO,
                                    DESBORDE_O_O1, TAPA_T4,  ID_COPIAS, COLOR_C2, LIMITE_D2,   FIN};

}  // namespace

// Every entry point in this file passes true for ConAyudas. After the choice, the item's help is
// shown and a value is asked for and written after the identifier. The entry points differ only in
// their list, their numbering and the end of the last title.
int ActionConfigIndiv_DUX(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaDUX, ESTILO_A, PROMPT, true);
}
int ActionConfigIndiv_LEM(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaLEM, ESTILO_B, PROMPT, true);
}
int ActionConfigIndiv_NUP(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaNUP, ESTILO_A, PROMPT, true);
}
int ActionConfigIndiv_FAM(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaFAM, ESTILO_B, PROMPT, true);
}
int ActionConfigIndiv_SAB(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaSAB, ESTILO_A, PROMPT, true);
}
int ActionConfigIndiv_PDWEXv203(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaPDWEXv203, ESTILO_A, PROMPT, true);
}
int ActionConfigIndiv_VOR(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaVOR, ESTILO_A, PROMPT, true);
}
int ActionConfigIndiv_YADv302(unsigned char, char* Buffer) {
    // ESTILO_C quotes each number, as in "'1' - Impresión de CAMBIO $0.00".
    return ConfigIndivLista(Buffer, ListaYADv302, ESTILO_C, PROMPT, true);
}
// This firmware's menu keeps the line end on its last item, so the choice is
// typed on the line below it.
int ActionConfigIndiv_BEL(unsigned char, char* Buffer) {
    // Here the prompt of the choice is "'3' - Corte de Papel" followed by a line break instead of
    // " : ".
    return ConfigIndivLista(Buffer, ListaBEL, ESTILO_C, "\n", true);
}
int ActionConfigIndiv_BELv201(unsigned char, char* Buffer) {
    // Adds re-printing and the overflow check to BEL's three items, and goes back to the usual " :
    // " ending.
    return ConfigIndivLista(Buffer, ListaBELv201, ESTILO_C, PROMPT, true);
}

namespace MirenV201 {
// Sixteen items ending in COLOR_C1, numbered with ESTILO_A.
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaMirenV201, ESTILO_A, PROMPT, true);
}
}  // namespace MirenV201

namespace TorvaV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaTorva, ESTILO_B, PROMPT, true);
}
}  // namespace TorvaV100

namespace KelpaV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaKelpa, ESTILO_A, PROMPT, true);
}
}  // namespace KelpaV100

namespace MirenV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaMirenV100, ESTILO_A, PROMPT, true);
}
}  // namespace MirenV100

namespace SadoxV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaSadox, ESTILO_A, PROMPT, true);
}
}  // namespace SadoxV100

namespace BrinoV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    return ConfigIndivLista(Buffer, ListaBrino, ESTILO_C, PROMPT, true);
}
}  // namespace BrinoV100

// The Uruguayan firmware shows its last item without the final blank.
namespace MirenUyV100 {
int ActionConfigIndiv(unsigned char, char* Buffer) {
    // The prompt of the choice becomes "17 - Chequeo opcional de límite superior de rango de
    // validez para TRX :".
    return ConfigIndivLista(Buffer, ListaMirenUy, ESTILO_A, " :", true);
}
}  // namespace MirenUyV100
