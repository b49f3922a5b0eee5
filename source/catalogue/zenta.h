// Second-generation printers (ZentaV100): the analysis of their status answer,
// which replaces the classic auxiliary and document tables for this family.
#pragma once

namespace ZentaV100 {

// Explains the status answer on the screen. Fields is the answer split into
// fields (0 printer status, 1 fiscal status, 2 auxiliary status word,
// 3 internal state, 4 document in progress, ...); it holds at least five
// entries, the missing ones as empty texts.
void AnalizarRespuestaStatus(const char* const* Fields);

}  // namespace ZentaV100
