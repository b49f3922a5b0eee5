// Second-generation printers (ZentaV100): the analysis of their status answer,
// which replaces the classic auxiliary and document tables for this family,
// and the family's own field dialogs (document types, text attributes).
#pragma once

namespace Tavo {
namespace Argentina {
namespace RG3561 {
namespace Vantor_Funcs {

// The auxiliary status word of the status answer. Each member is one bit,
// from the least significant upwards, so the structure and the word agree.
struct EstadoAuxiliar {
    // Bit numbers, 1-based: the mask of bit b is 1 << (b - 1).
    enum Bits {
        BIT_MEMORIA_AUDITORIA_LLENA = 1,
        BIT_MEMORIA_AUDITORIA_CASI_LLENA = 2,
        BIT_DATOS_CLIENTE_ALMACENADOS = 3,
        BIT_CODIGO_BARRAS_ALMACENADO = 4,
        BIT_MODO_ENTRENAMIENTO = 5,
        BIT_ULTIMO_COMPROBANTE_FUE_CANCELADO = 6,
        BIT_CAJERO_ACTIVO = 7
    };

    unsigned short MemoriaAuditoriaLlena : 1;
    unsigned short MemoriaAuditoriaCasiLlena : 1;
    unsigned short DatosClienteAlmacenados : 1;
    unsigned short CodigoBarrasAlmacenado : 1;
    unsigned short ModoEntrenamiento : 1;
    unsigned short UltimoComprobanteFueCancelado : 1;
    unsigned short CajeroActivo : 1;
    unsigned short SinUso1 : 1;
    unsigned short SinUso2 : 1;
    unsigned short SinUso3 : 1;
    unsigned short SinUso4 : 1;
    unsigned short SinUso5 : 1;
    unsigned short SinUso6 : 1;
    unsigned short SinUso7 : 1;
    unsigned short SinUso8 : 1;
    unsigned short SinUso9 : 1;

    explicit EstadoAuxiliar(unsigned short Valor);
    unsigned short ToInteger() const;
    static unsigned short Bit(Bits b) { return static_cast<unsigned short>(1u << (b - 1)); }
    bool Test(Bits b) const { return (ToInteger() & Bit(b)) != 0; }
};

// The controller's internal fiscal state, as the status answer gives it.
enum EstadosFiscales {
    DESCONOCIDO = 0,
    NO_INICIALIZADO,
    INICIO_JORNADA_FISCAL,
    EN_JORNADA_FISCAL,
    VENDIENDO_ITEMS,
    IMPRIMIENDO_TEXTO_FISCAL,
    PAGANDO,
    INGRESANDO_OTROS_TRIBUTOS,
    REALIZANDO_OPERACION_AJUSTE,
    REALIZANDO_OPERACION_GLOBAL_IVA,
    REALIZANDO_OPERACION_ANTICIPO,
    IMPRIMIENDO_LINEAS_RECIBO,
    IMPRIMIENDO_TEXTO_NO_FISCAL,
    CINTA_AUDITORIA_CASI_LLENA,
    CINTA_AUDITORIA_LLENA,
    CONTROLADOR_FISCAL_ESPERANDO_BAJA,
    CONTROLADOR_FISCAL_DADO_DE_BAJA,
    CONTROLADOR_FISCAL_BLOQUEADO
};

}  // namespace Vantor_Funcs
}  // namespace RG3561
}  // namespace Argentina
}  // namespace Tavo

namespace ZentaV100 {

// Document type codes; their names are in ZentaV100::StDoc.
enum TiposDocumento {
    FACTURA_A = 1,
    NOTA_DE_DEBITO_A = 2,
    NOTA_DE_CREDITO_A = 3,
    RECIBO_A = 4,
    FACTURA_B = 6,
    NOTA_DE_DEBITO_B = 7,
    NOTA_DE_CREDITO_B = 8,
    RECIBO_B = 9,
    FACTURA_C = 11,
    NOTA_DE_DEBITO_C = 12,
    NOTA_DE_CREDITO_C = 13,
    RECIBO_C = 15,
    FACTURA_M = 51,
    NOTA_DE_DEBITO_M = 52,
    NOTA_DE_CREDITO_M = 53,
    RECIBO_M = 54,
    INFORME_DIARIO_DE_CIERRE = 80,
    TIQUE_FACTURA_A = 81,
    TIQUE_FACTURA_B = 82,
    TIQUE = 83,
    REMITO_R = 91,
    TIQUE_NOTA_CREDITO = 110,
    TIQUE_FACTURA_C = 111,
    TIQUE_NOTA_CREDITO_A = 112,
    TIQUE_NOTA_CREDITO_B = 113,
    TIQUE_NOTA_CREDITO_C = 114,
    TIQUE_NOTA_DEBITO_A = 115,
    TIQUE_NOTA_DEBITO_B = 116,
    TIQUE_NOTA_DEBITO_C = 117,
    TIQUE_FACTURA_M = 118,
    TIQUE_NOTA_CREDITO_M = 119,
    TIQUE_NOTA_DEBITO_M = 120,
    REMITO_X = 901,
    RECIBO_X = 902,
    PRESUPUESTO_X = 903,
    INFORME_DE_AUDITORIA = 904,
    COMPROBANTE_DONACION = 907,
    GENERICO = 910,
    MENSAJE_CF = 923,
    DETALLE_DE_VENTAS = 940,
    CAMBIO_FECHA_HORA = 951,
    CAMBIO_CATEGORIZACION_IVA = 952,
    CAMBIO_INSCRIPCION_ING_BRUTOS = 953
};

// Explains the status answer on the screen. Fields is the answer split into
// fields (0 printer status, 1 fiscal status, 2 auxiliary status word,
// 3 internal state, 4 document in progress, ...); it holds at least five
// entries, the missing ones as empty texts.
void AnalizarRespuestaStatus(const char* const* Fields);

// Field actions of the family's forms (same contract as actions/actions.h).
// GetDocumentID asks for a document type code and writes it in decimal, or
// nothing on an empty answer; ActionSetAtributo asks for the text
// attributes and writes them as one hexadecimal digit.
int GetDocumentID(unsigned char CodOper, char* Buffer);
int ActionSetAtributo(unsigned char CodOper, char* Buffer);

}  // namespace ZentaV100
