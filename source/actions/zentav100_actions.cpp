// Field dialogs of the second-generation printers: the document type chooser
// (documents are named by numeric codes) and the text attributes, which this
// family takes as a hexadecimal digit in a field of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actions/actions.h"
#include "catalogue/families.h"
#include "catalogue/zenta.h"
#include "console/utils.h"

namespace ZentaV100 {

namespace {

const int MAX_TIPOS = 64;

bool Entre(unsigned char CodOper, const unsigned char* Lista) {
    for (; *Lista != 0; ++Lista)
        if (*Lista == CodOper) return true;
    return false;
}

// The daily closing report only names documents already printed; the
// audit and notice documents only exist for queries, copies and reports.
bool Ofrecido(unsigned char CodOper, unsigned Codigo) {
    static const unsigned char ConCierre[] = {0x2A, 0xB4, 0xAF, 0xA9, 0};
    static const unsigned char ConInformes[] = {0x2A, 0xB4, 0xAF, 0xA9, 0x8A, 0x8B, 0x8C, 0};
    switch (Codigo) {
        case INFORME_DIARIO_DE_CIERRE: return Entre(CodOper, ConCierre);
        case INFORME_DE_AUDITORIA:
        case MENSAJE_CF:
        case DETALLE_DE_VENTAS:
        case CAMBIO_FECHA_HORA:
        case CAMBIO_CATEGORIZACION_IVA:
        case CAMBIO_INSCRIPCION_ING_BRUTOS: return Entre(CodOper, ConInformes);
        default: return true;
    }
}

// The offered rows of StDoc, by ascending code (the table's order is free).
int TiposOfrecidos(unsigned char CodOper, const ESTADO_DOCUMENTO** Tipos) {
    int n = 0;
    for (const ESTADO_DOCUMENTO* d = StDoc; d->Valor != 0 && n < MAX_TIPOS; ++d) {
        if (!Ofrecido(CodOper, d->Valor)) continue;
        int i = n++;
        while (i > 0 && Tipos[i - 1]->Valor > d->Valor) {
            Tipos[i] = Tipos[i - 1];
            --i;
        }
        Tipos[i] = d;
    }
    return n;
}

// A decimal answer; false when it does not begin with a number.
bool LeerDecimal(const char* s, long& Valor) {
    char* Fin = nullptr;
    Valor = std::strtol(s, &Fin, 10);
    return Fin != s;
}

}  // namespace

int GetDocumentID(unsigned char CodOper, char* Buffer) {
    const ESTADO_DOCUMENTO* Tipos[MAX_TIPOS];
    int n = TiposOfrecidos(CodOper, Tipos);
    if (n == 0) return 0;
    if (CodOper == 0x8B)
        ShowLine("\nIndicar el tipo de comprobante a chequear o tipear <enter>\npara ver todos los documentos.\n");
    ShowLine("\nIdentificador de comprobante...\n");
    for (int i = 0; i < n - 1; i++) ShowLine("%03d ... %s\n", static_cast<int>(Tipos[i]->Valor), Tipos[i]->Mensaje);
    char Prompt[200];
    std::snprintf(Prompt, sizeof Prompt, "%03d ... %s : ", static_cast<int>(Tipos[n - 1]->Valor),
                  Tipos[n - 1]->Mensaje);
    for (;;) {
        int Len = 0;
        const char* Respuesta = Ask(Prompt, &Len, 0);
        if (Len == 0) return 0;
        long Codigo;
        if (!LeerDecimal(Respuesta, Codigo)) continue;
        for (int i = 0; i < n; i++) {
            if (static_cast<long>(Tipos[i]->Valor) == Codigo) {
                char Texto[16];
                int Escritos = std::snprintf(Texto, sizeof Texto, "%ld", Codigo);
                return ActionWrite(Buffer, Texto, Escritos);
            }
        }
    }
}

int ActionSetAtributo(unsigned char, char* Buffer) {
    ShowLine("\nAtributos del texto : \n\n");
    ShowLine("Nota 1: Para ingresar el valor por omisión tipear <enter>.\n"
             "Npta 2: Es posible ingresar más de una opción de atributo separando cada\n"
             "una por el caracter ',' (ejemplo '2,4') : \n\n");
    ShowLine("1 ... Borrado de texto o línea no programada\n");
    ShowLine("2 ... Texto en doble ancho\n");
    ShowLine("3 ... Texto Centrado\n");
    int Len = 0;
    const char* Respuesta = Ask("4 ... Texto en negrita : ", &Len, 0);

    char Copia[100];
    std::strncpy(Copia, Respuesta, sizeof Copia - 1);
    Copia[sizeof Copia - 1] = '\0';
    char* Partes[16];
    const char* Anterior = setfs(", ");
    int n = split(Copia, Partes, 16);
    setfs(Anterior);

    // Options 1 to 4 are the bits 0x01, 0x02, 0x04 and 0x08.
    unsigned Atributos = 0;
    for (int i = 0; i < n; i++) {
        long Opcion;
        if (LeerDecimal(Partes[i], Opcion) && Opcion >= 1 && Opcion <= 4) Atributos |= 1u << (Opcion - 1);
    }
    char Texto[4];
    int Escritos = std::snprintf(Texto, sizeof Texto, "%X", Atributos);
    return ActionWrite(Buffer, Texto, Escritos);
}

}  // namespace ZentaV100
