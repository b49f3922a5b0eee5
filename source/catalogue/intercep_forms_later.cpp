// Variant forms and answer lists of the later Argentine lines (pav, wex, dux,
// fam, yad, zin, bel), of the CABA printers initialised in five fields, and of
// the Panamanian and Venezuelan models with their own configuration items.
#include "catalogue/intercep.h"

// The responsibility codes of the tax authority's later resolutions: the
// "not registered" category is gone and the small-taxpayer ones arrived.
#define RESPONSABILIDADES_IVA_PAV                                                      \
    "'I' ... Responsable Inscripto\n'E' ... Exento\n'M' ... Responsable Monotributo\n" \
    "'S' ... Monotributista Social\n'V' ... Pequeño Contribuyente Eventual\n"          \
    "'W' ... Pequeño Contribuyente Eventual Social\n'A' ... No Responsable"

// ---- pav and the lines built on it -------------------------------------------------

const Formatos Set_Customer_Data_PAV[] = {
    {"Nombre ó Razón Social (hasta 50 caracteres) : ", nullptr, nullptr},
    {"C.U.I.T. ó Documento : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA ... \n'I' .... Inscripto\n'E' .... Exento\n'C' .... Consumidor Final\n'M' .... Responsable Monotributo\n'S' .... Monotributista Social\n'V' .... Pequeño Contribuyente Eventual\n'W' .... Pequeño Contribuyente Eventual Social\n'A' .... No Responsable\n'T' .... No Categorizado : ", nullptr, nullptr},
    {"Calificador de C.U.I.T. ó Documento ... \n'C' .... CUIT\n'L' .... CUIL\n'0' .... LE\n'1' .... LC\n'2' .... DNI\n'3' .... Pasaporte\n'4' .... CI\n' ' .... Documento no especificado : ", nullptr, nullptr},
    {"Domicilio Comercial (hasta 3 líneas de 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Eight prompts. These are Init_Eprom_VOR's first eight; the addresses, establishment number and
// key are gone. The IVA menu is spliced in from RESPONSABILIDADES_IVA_PAV by adjacent string
// literal concatenation.
const Formatos Init_Eprom_PAV[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"MBM y Nro.de Serie : ", nullptr, nullptr},
    {"Fecha de Inicializacion (AAMMDD): ", nullptr, nullptr},
    {"Nro. de POS: ", nullptr, nullptr},
    {"Fecha Inicio de Actividades (AAMMDD): ", nullptr, nullptr},
    {"Ingresos Brutos : ", nullptr, nullptr},
    {"Responsabilidad frente al IVA\n" RESPONSABILIDADES_IVA_PAV " : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Uses the same macro as Init_Eprom_PAV, so the initialisation and change menus always list the
// same seven codes. Customer data in Set_Customer_Data_PAV also offers 'C' and 'T', which this
// macro omits.
const Formatos Change_Iva_Resp_PAV[] = {
    {"Nueva Responsabilidad \n" RESPONSABILIDADES_IVA_PAV " : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Six subtotal fields. Compared with lem, the IVA No Inscripto total is gone and a perceptions
// total has been added as the sixth field.
const char* const Resp_Subtotal_PAV[] = {
    "Cantidad de items vendidos",
    "Monto acumulado de ventas",
    "Monto acumulado de IVA",
    "Monto pagado parcial",
    "Monto acumulado de impuestos internos",
    "Monto acumulado de percepciones",
    nullptr,
};

// Seven names. Unlike Resp_GetConfigFull_PAV, this list has no IVA No Inscripto percentage, so the
// copy count moves up to third place.
const char* const Resp_GetConfigData_PAV[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    nullptr,
};

// Fifteen names. These are nup's seventeen without the two cheque options, and they end with "Modo
// de impresión".
const char* const Resp_GetConfigFull_PAV[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    nullptr,
};

// Nineteen working-memory fields: counts and last numbers first, then fiscal-document totals,
// credit-note totals, the last remittance and the DNFH count.
const char* const Resp_GetWorkingMemory_PAV[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de DNFH Emitidos",
    nullptr,
};

// Twenty-one daily-close fields, led by the report number. The credit-note count sits sixth here.
// The later lines put "Reservado" in that place.
const char* const Resp_DailyClose_PAV[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de NC Emitidas",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    nullptr,
};

// Seventeen fields. The date and number of the reported Z close come first. Unlike the daily-close
// list, there are no IVA No Inscripto totals.
const char* const Resp_GetDailyReport_PAV[] = {
    "Fecha de cierre Z reportado",
    "Número de cierre Z reportado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Número de NC Emitidas",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Número de DNFH Emitidos",
    "Número de último remito",
    nullptr,
};

// Six fields per IVA register. The second holds the rate for registers 1 to 4 and the total for
// register 5. The last three apply only to registers 1 and 3.
const char* const Resp_SendIva_PAV[] = {
    "Número de registro",
    "Alícuota de IVA (reg 1-4) / Monto Total (reg 5)",
    "Monto acumulado de IVA/Percepciones",
    "Monto acumulado de II (para reg 1/3)",
    "Monto acumulado de percepciones (para reg 1/3)",
    "Monto acumulado de venta neta (BI, para reg 1/3 )",
    nullptr,
};

// mox v2.01 and everything after it added the electronic-credit documents.
const Formatos Open_DNFH_MOXV201[] = {
    {"Calificador de Tipo de DNFH : ... \n'R' .... Nota de crédito A\n'S' .... Nota de crédito B/C\n'r' .... Remito\n's' .... Orden de salida\n't' .... Resumen de cuenta\n'u' .... Cotización\n'x' .... Recibo X\n'U' .... Cargo a la habitación\n':' .... Cláusulas de crédito en cuota fija\n';' .... Cláusulas de seguro de desempleo\n'<' .... Pagaré\n'=' .... Póliza de seguro de garantía complementaria\n'>' .... Recordatorio\n'?' .... Solicitud de crédito\n'@' .... Comprobante de donación\n'#' .... Nota de crédito M : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// ---- yad / zin (ticket-only printers) ------------------------------------------------

const Formatos Open_DNFH_PYADv302[] = {
    {"Calificador de Tipo de DNFH : ... \n'R' .... Nota de crédito A\n'S' .... Nota de crédito B/C\n'r' .... Remito\n'x' .... Recibo X\n'u' .... Cotización : ", nullptr, nullptr},
    {"Identificación del documento (hasta 20 caracteres) : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Nine document types: v302's five plus 's', 't', '<' and '>'. The second prompt, shared with
// v302, is a document identifier of up to 20 characters instead of the station that mox asks for.
const Formatos Open_DNFH_PYADv403[] = {
    {"Calificador de Tipo de DNFH : ... \n'R' .... Nota de crédito A\n'S' .... Nota de crédito B/C\n'r' .... Remito\n's' .... Orden de salida\n't' .... Resumen de cuenta\n'x' .... Recibo X\n'u' .... Cotización\n'<' .... Pagaré\n'>' .... Recordatorio : ", nullptr, nullptr},
    {"Identificación del documento (hasta 20 caracteres) : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// One text prompt, capped at 40 characters. This is the same width as the other yad v302 line
// prompts.
const Formatos Set_Receipt_Info_PYADv302[] = {
    {"Texto de línea (hasta 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Three prompts. Fields are numbered 1 to 4, text is capped at 40 characters, and the display
// choice is narrowed to '0' (leave) or '1' (write).
const Formatos PrintInfo_PYADv302[] = {
    {"Identificación del campo (1 a 4) : ", nullptr, nullptr},
    {"Texto a imprimir (hasta 40 caracteres) : ", nullptr, nullptr},
    {"Identificador de Display :\n'0' .... No modifica\n'1' .... Escribe en display : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

const Formatos SetFantasyName_PYADv302[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto de Línea (hasta 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// A single line index covers both areas: 1 to 10 address the header and 11 to 20 the trailer. For
// example, 12 is the second trailer line. DUX keeps the indexes but allows 48 characters.
const Formatos SetHeaderTrailer_PYADv302[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea (hasta 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// yad v302's per-item configuration input comes from FA_ActionConfigIndiv_YADv302. The entry has
// no prompt text.
const Formatos ConfigCfByOne_PYADv302[] = {
    {"", nullptr, FA_ActionConfigIndiv_YADv302},
    {nullptr, nullptr, nullptr},
};

// Four prompts offering five symbologies, numbered '1' to '5'. The DUX form reuses the numbering
// and adds QR as '6'.
const Formatos SetBarCode_PYADv302[] = {
    {"Tipo de Código ... \n'1' .... EAN13\n'2' .... EAN8\n'3' .... UPCA\n'4' .... I2OF5\n'5' .... CODE39 : ", nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n( 'N'-Imprime Números; Otro No Imprime ) : ", nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// One selector: 'F' for the last fiscal document or 'N' for the last credit note. DUX adds 'Z' for
// the last Z close.
const Formatos SendFirstIva_PYADv302[] = {
    {"Información de IVA de ...\n'F' .... Último documento fiscal\n'N' .... Última nota de crédito : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Five prompts, including a display identifier. Qualifier 'T' pays, 'C' cancels and 'R' reverses a
// payment.
const Formatos TotalTender_PYADv302[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX): ", nullptr, nullptr},
    {"Calificador de Pago :\n'T' .... Pago\n'C' .... Cancelación\n'R' .... Reversión de pago : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Descripción adicional del medio de pago : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Sixteen names: pav's full fifteen with the IVA No Inscripto percentage kept, plus an
// overflow-check item at the end.
const char* const Resp_GetConfigData_PYADv302[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Chequeo de desbordes en el documento",
    nullptr,
};

// Twenty-seven fields. The sixth is named "Reservado" where pav's list had the credit-note count,
// so that count moves after the last remittance and each later name keeps its place. Other-tax
// totals and the last DNFH and X receipt numbers come at the end.
const char* const Resp_DailyClose_PYADv302[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Reservado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de NC Emitidas",
    "Número de NC Canceladas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    "Número de último recibo X",
    nullptr,
};

// Twenty-four fields: pav's nineteen without the DNFH count, plus six more. Cancelled credit notes
// come before issued ones, which is the reverse of Resp_DailyClose_PYADv302.
const char* const Resp_GetWorkingMemory_PYADv302[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de NC canceladas",
    "Número de NC Emitidas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    "Número de último recibo X",
    nullptr,
};

// ---- bel v2.01 -----------------------------------------------------------------------

const Formatos ConfigCfByOne_PBELv201[] = {
    {"", nullptr, FA_ActionConfigIndiv_BELv201},
    {nullptr, nullptr, nullptr},
};

// The bel printers have no numbered remittances; they count pharmacy and
// delivery documents instead.
const char* const Resp_DailyClose_PBELv201[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Reservado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último DNFH de farmacia",
    "Número de último DNFH de reparto",
    "Número de NC Emitidas",
    "Número de NC Canceladas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último recibo X",
    nullptr,
};

// Twenty-four fields, like yad's. Where yad has the last remittance, bel has the last pharmacy and
// delivery DNFH numbers, and there is no generic last-DNFH field.
const char* const Resp_GetWorkingMemory_PBELv201[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último DNFH de farmacia",
    "Número de último DNFH de reparto",
    "Número de NC canceladas",
    "Número de NC Emitidas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último recibo X",
    nullptr,
};

// Sixteen names. Compared with yad v302, frame printing, sheet height and width, and print mode
// are gone. The overflow check moves ahead of the X/Z station, and four pharmacy and delivery
// items follow.
const char* const Resp_GetConfigData_PBELv201[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Chequeo de desbordes en el documento",
    "Estación de impresión del reporte X/Z",
    "Número de DNFH de farmacia por jornada",
    "Número de DNFH de reparto por jornada",
    "Impresión de leyenda de farmacia",
    "Impresión de leyenda de reparto",
    nullptr,
};

// ---- CABA printers initialised in five fields ----------------------------------------

const Formatos Init_Eprom_UVO_V100[] = {
    {"C.U.I.T. : ", nullptr, nullptr},
    {"Nombre ó Razón Social : ", nullptr, nullptr},
    {"Nro. de Serie : ", nullptr, nullptr},
    {"Fecha de Inicializacion (AAMMDD): ", nullptr, nullptr},
    {"Nro. de POS: ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Five names, one for each Init_Eprom_UVO_V100 prompt in the same order. The serial number is
// reported without yad's registration prefix.
const char* const Resp_GetInitData_UVO_V100[] = {
    "Número de CUIT",
    "Nombre o razón social",
    "Número de serie",
    "Fecha de inicialización",
    "Número de POS",
    nullptr,
};

// ---- dux, pav v3.03, gim, fam and wex v2.03 ----------------------------------------------

const Formatos SetRemitNumLine_DUX[] = {
    {"Número de línea ( '1' - '3' ) : ", nullptr, nullptr},
    {"Texto de línea (hasta 40 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Adds QR as type '6'. Types '1' to '5' keep the yad v302 numbering.
const Formatos SetBarCode_DUX[] = {
    {"Tipo de Código ... \n'1' .... EAN13\n'2' .... EAN8\n'3' .... UPCA\n'4' .... I2OF5\n'5' .... CODE39\n'6' .... QR : ", nullptr, nullptr},
    {"Código : ", nullptr, nullptr},
    {"Calificador Numérico ... \n( 'N'-Imprime Números; Otro No Imprime ) : ", nullptr, nullptr},
    {"Calificador de Impresión ( 'P'-Imprime; 'G'-Programa ) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Same line indexes as yad v302 (1 to 10 header, 11 to 20 trailer), with text widened from 40 to
// 48 characters.
const Formatos SetHeaderTrailer_DUX[] = {
    {"Línea ( 1 a 10: Encabezado; 11 a 20: Cierre ) : ", nullptr, nullptr},
    {"Texto de Línea (hasta 48 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// In these tables, this is the only entry that pairs a visible prompt with an action: the text is
// prompted as "Texto: " and also passed to FA_ActionProgText.
const Formatos SetFantasyName_DUX[] = {
    {"Línea ( 1~2 ) : ", nullptr, nullptr},
    {"Texto: ", nullptr, FA_ActionProgText},
    {nullptr, nullptr, nullptr},
};

// Four prompts. Compared with yad v302, the display identifier is dropped and the extra payment
// description is capped at 80 characters.
const Formatos TotalTender_DUX[] = {
    {"Descripción : ", nullptr, nullptr},
    {"Monto (XXXXXXXXX.XX): ", nullptr, nullptr},
    {"Calificador de Pago :\n'T' .... Pago\n'C' .... Cancelación\n'R' .... Reversión de pago : ", nullptr, nullptr},
    {"Descripción adicional del medio de pago (hasta 80 caracteres) : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Fourteen prompts. There is no IVA No Inscripto percentage, the height choices are Carta, A4 and
// Oficio, and the last prompt picks checking for overflow on every command or only at close.
// Resp_GetConfigFull_DUX still names sixteen answers, including width, X/Z station and print mode.
const Formatos Set_Config_Full_DUX[] = {
    {"Calif. de Impresión de Reporte:\n'P' .... Imprime\nOtros .. No Imprime : ", nullptr, nullptr},
    {"Calif. de Carga Default en Parámetros Ausentes:\n'P' .... Carga\nOtros .. NO Carga : ", nullptr, nullptr},
    {"Límite para Consumidor Final sin Documentación (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Límite para Ticket Factura A (XXXXXXXXX.XX) : ", nullptr, nullptr},
    {"Número de Copias de DF:\n'0' .... No Copias \n'1' .... Original \n'2' .... Duplicado \n'3' .... Triplicado \n'4' .... Cuadruplicado : ", nullptr, nullptr},
    {"Calif. de impresión de CAMBIO $0.00: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de leyendas opcionales: \n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de impresión de tipo de corte de papel:\n'F' .... Total\n'P' .... Parcial\n'N' .... NO Corta : ", nullptr, nullptr},
    {"Calif. de impresión de marco:\n'P' .... Imprime\nOtros .. NO Imprime : ", nullptr, nullptr},
    {"Calif. de Re-Impresión de documentos cancelados\npor corte de energía: \n'P' .... Re-Imprime\nOtros .. NO Re-Imprime : ", nullptr, nullptr},
    {"Descripción del Medio de Pago para Saldo: \n(80 caracteres) : ", nullptr, nullptr},
    {"Sonido:\n'P' .... Habilita\nOtros .. NO Habilita : ", nullptr, nullptr},
    {"Alto de la hoja:\n'C' .... Carta\n'A' .... A4\n'O' .... Oficio : ", nullptr, nullptr},
    {"Chequeo de desborde en el documento:\n'P' .... Chequea desbordes en todos los comandos\nOtros .. Chequea desbordes sólo al cerrar : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// dux's per-item configuration input comes from FA_ActionConfigIndiv_DUX. The entry has no prompt
// text.
const Formatos Config_Cf_By_One_DUX[] = {
    {"", nullptr, FA_ActionConfigIndiv_DUX},
    {nullptr, nullptr, nullptr},
};

// dux's page configuration input comes from FA_ActionSetConfigPage_DUX, as with sab's.
const Formatos Set_ConfigPage_DUX[] = {
    {"", nullptr, FA_ActionSetConfigPage_DUX},
    {nullptr, nullptr, nullptr},
};

// Three sources: 'F' the last fiscal document, 'N' the last credit note, and, new here, 'Z' the
// last Z close.
const Formatos SendFirstIva_DUX[] = {
    {"Información de IVA de ...\n'F' .... Último documento fiscal\n'N' .... Última nota de crédito\n'Z' .... Último cierre Z : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// fam's per-item configuration input comes from FA_ActionConfigIndiv_FAM. The entry has no prompt
// text.
const Formatos Config_Cf_By_One_FAM[] = {
    {"", nullptr, FA_ActionConfigIndiv_FAM},
    {nullptr, nullptr, nullptr},
};

// wex v2.03's per-item configuration input comes from FA_ActionConfigIndiv_PDWEXv203. The entry
// has no prompt text.
const Formatos Config_Cf_By_One_WEXv203[] = {
    {"", nullptr, FA_ActionConfigIndiv_PDWEXv203},
    {nullptr, nullptr, nullptr},
};

// Four prompts: mox's three plus the print station, 'T' for ticket or 'S' for slip.
const Formatos PrintInfo_WEXv203[] = {
    {"Identificación del campo : ", nullptr, nullptr},
    {"Texto a imprimir : ", nullptr, nullptr},
    {"Identificador de Display : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket\n'S' ..... Slip : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Eleven document types. '@' is kept from Open_DNFH_MOXV201, but the credit-clause, insurance and
// application types (':', ';', '=', '?') and '#' are not offered.
const Formatos Open_DNFH_WEXv203[] = {
    {"Calificador de Tipo de DNFH : ... \n'R' .... Nota de crédito A\n'S' .... Nota de crédito B/C\n'r' .... Remito\n's' .... Orden de salida\n't' .... Resumen de cuenta\n'u' .... Cotización\n'x' .... Recibo X\n'U' .... Cargo a la habitación\n'<' .... Pagaré\n'>' .... Recordatorio\n'@' .... Comprobante de donación : ", nullptr, nullptr},
    {"Estación de Impresión :\n'T' ..... Ticket/Factura\n'S' ..... Slip : ", nullptr, nullptr},
    {"Número de documento NO fiscal homologado : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// One selector: '1' the customer's signature, '2' the merchant's, '3' both.
const Formatos PrintSignDNFH_WEXv203[] = {
    {"Firma a imprimir ...\n'1' .... Firma del cliente\n'2' .... Firma del comercio\n'3' .... Ambas firmas : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Seventeen names: Resp_GetConfigFull_DUX's sixteen plus an open-cover check at the end.
const char* const Resp_GetConfigFull_WEXv203[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Chequeo de desborde en el documento",
    "Chequeo de tapa abierta",
    nullptr,
};

// Twenty-three fields: Resp_GetWorkingMemory_PYADv302 without the last X receipt number, ending at
// the last DNFH.
const char* const Resp_GetWorkingMemory_DUX[] = {
    "Número de DF Cancelados",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de NC canceladas",
    "Número de NC Emitidas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    nullptr,
};

// Twenty-six fields: yad v302's daily close without the last X receipt. "Reservado" stays sixth,
// so every other name keeps its place.
const char* const Resp_DailyClose_DUX[] = {
    "Número de Reporte",
    "Número de DF Cancelados",
    "Número de DNFH Emitidos",
    "Número de DNF Emitidos",
    "Número de DF Emitidos",
    "Reservado",
    "Número de último Documento B/C",
    "Número de último Documento A",
    "Monto Acumulado de Ventas de DF",
    "Monto Acumulado de IVA de DF",
    "Monto Acumulado de II de DF",
    "Monto Acumulado de Percep. de DF",
    "Monto Acumulado de IVA No Insc de DF",
    "Número de última nota de crédito B/C",
    "Número de última nota de crédito A",
    "Monto Acumulado de Créditos de NC",
    "Monto Acumulado de IVA de NC",
    "Monto Acumulado de II de NC",
    "Monto Acumulado de Percep. de NC",
    "Monto Acumulado de IVA No Insc de NC",
    "Número de último remito",
    "Número de NC Emitidas",
    "Número de NC Canceladas",
    "Monto Acumulado de Otros Tributos de DF",
    "Monto Acumulado de Otros Tributos de NC",
    "Número de último DNFH",
    nullptr,
};

// Sixteen names, the same as Resp_GetConfigData_PYADv302 except that the last item says "desborde"
// in the singular.
const char* const Resp_GetConfigFull_DUX[] = {
    "Límite para consumidor final sin document.",
    "Límite para ticket factura A",
    "Porcentaje de IVA No Inscripto",
    "Número de copias de documentos",
    "Calificador de impresión de 'CAMBIO $0.00",
    "Calificador de impresión de leyendas opcionales",
    "Calificador de tipo de corte de papel",
    "Calificador de impresión de marco",
    "Calif. de re-impresión por corte de energía",
    "Descripción del Medio de Pago para Saldo",
    "Sonido",
    "Alto de la hoja",
    "Ancho de la hoja",
    "Estación de impresión del reporte X/Z",
    "Modo de impresión",
    "Chequeo de desborde en el documento",
    nullptr,
};

// Two answers, a status code and its text, covering information, warnings and errors alike.
const char* const Resp_StatusPJL_DUX[] = {
    "Código de informe/advertencia/error",
    "Descripción de informe/advertencia/error",
    nullptr,
};

// ---- Panama (dem, hun, fiz) and Venezuela (nex, mud) -----------------------------------

const Formatos SetConfigCF_DEMv100[] = {
    {"", nullptr, FA_ActionConfigIndiv_DEMv100},
    {nullptr, nullptr, nullptr},
};

// One print qualifier: 'P' prints, 'D' prints with a tax breakdown, and any other answer prints
// nothing.
const Formatos Subtotal_DEMv100[] = {
    {"Calificador de Impresión :\n'P' .... Imprime\n'D' .... Imprime con detalle de impuestos\nOtros .. No imprime : ", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
};

// Eight names for the Panamanian configuration: paper cut, price qualifier, number format,
// currency-sign string, display type, frame, rounding adjustment and the clock-error warning.
const char* const Resp_GetConfigCF_DEMv100[] = {
    "Tipo de corte del papel de facturas",
    "Calificador de precio de venta",
    "Calificador de formato de montos/cantid/porcentajes.",
    "Cadena de caracteres del signo monetario",
    "Tipo de display",
    "Impresión de marco",
    "Impresión de ajuste por redondeo",
    "Aviso error RTC",
    nullptr,
};

// nex v1.00's per-item configuration input comes from FA_ActionConfigIndiv_NEX_V100. The entry has
// no prompt text.
const Formatos SetConfigCF_NEX_V100[] = {
    {"", nullptr, FA_ActionConfigIndiv_NEX_V100},
    {nullptr, nullptr, nullptr},
};

// Nine names. These are dem's eight without the rounding adjustment, with centred RIF and
// business-name lines added before the frame item.
const char* const Resp_GetConfigCF_NEX_V100[] = {
    "Tipo de corte del papel de facturas",
    "Calificador de precio de venta",
    "Calificador de formato de montos/cantid/porcentajes.",
    "Cadena de caracteres del signo monetario",
    "Tipo de display",
    "Impresión de línea de RIF centrada",
    "Impresión de línea de Razon Social centrada",
    "Impresión de marco",
    "Aviso error RTC",
    nullptr,
};
