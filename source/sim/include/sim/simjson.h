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
std::string StateJson(const Wire::Snapshot& S);

}  // namespace korvasim
