// The simulated printer's records and state as JSON, written once for every
// reader (korva-sim's API, korvalink's in-process calls).
#pragma once
#include <string>
#include <vector>

#include "sim/simroll.h"
#include "sim/simwire.h"

namespace korvasim {

// One document: {"id", "tipo", "letra", "titulo", "numero", "fecha", "hora",
// "estado", "fiscal", "encabezado", "cola", "cliente", "lineas": [{"clase",
// "texto", "cantidad", "precio", "tasa", "importe"}], "items" (the lines of
// class "item"), "iva": [{"tasa", "neto", "iva"}], "total", "iva_total",
// "pagado", "vuelto", "cifras": [[name, value]...], "rollo": drawn text}.
// Width is the roll's, for "rollo".
std::string RecordJson(const DocRecord& R, int Width);
// An array of documents.
std::string DocumentsJson(const std::vector<DocRecord>& Docs, int Width);
// The state: {"modelo", "nombre", "status_impresor", "status_fiscal" (four
// hexadecimal digits each), "fallas": [names], "documento_abierto",
// "contadores": {...}, "dia": {...}, "impresos", "mas_antiguo", "revision"}.
// Also "linea" (the wire's counters: "ejecutados", "repetidos",
// "reenviados", "nak", "danados", "perdidos", "keepalives"), "pendientes"
// (the line's faults still to come: "ocupado_ms", "ocupado_siempre_ms",
// "corromper", "perder", "corromper_pct", "perder_pct", "desconectar_tras"
// (null: none), "desconectado"), "en_curso" (the open document in the
// printer's terms: {"items", "total", "pagado"}, or null) and
// "ultimo_intercambio".
std::string StateJson(const Wire::Snapshot& S);
// Exchanges as an array of {"id", "ms" (since 1970, UTC), "secuencia"
// (null for a frame refused with NAK), "opcode" (two hexadecimal digits, or
// null), "comando", "veredicto", "status_impresor", "status_fiscal",
// "fallas": [texts]}.
std::string ExchangesJson(const std::vector<Wire::Exchange>& List);

}  // namespace korvasim
