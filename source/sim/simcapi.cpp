// korvalink's KorvaLinkSim calls: the in-process printer's paper, state and
// faults for C callers (and any language with a foreign-function interface).
#include <cstring>
#include <string>

#include "korvalink.h"
#include "sim/simjson.h"
#include "simpeer.h"

namespace {

using korvasim::Wire;

// Hands Text out as every call of the header does: cut to Size with its 0,
// answering the whole length.
int Give(const std::string& Text, char* Buffer, int Size) {
    if (Size < 0 || (Buffer == nullptr && Size > 0)) return KL_ERR_ARGUMENT;
    if (Size > 0) {
        size_t n = Text.size() < (size_t)Size ? Text.size() : (size_t)Size - 1;
        std::memcpy(Buffer, Text.data(), n);
        Buffer[n] = 0;
    }
    return Text.size() > 0x7FFFFFFF ? 0x7FFFFFFF : (int)Text.size();
}

// The kept document at Index (0 the oldest), or false.
bool DocumentAt(Wire& W, int Index, korvasim::DocRecord& Out) {
    if (Index < 0) return false;
    std::vector<korvasim::DocRecord> docs = W.Documents(0);
    if ((size_t)Index >= docs.size()) return false;
    Out = docs[(size_t)Index];
    return true;
}

int Text(int Handle, char* Buffer, int Size, std::string (*Get)(Wire&)) {
    std::string text;
    if (!korvasim::WithSim(Handle, [&](Wire& W) { text = Get(W); })) return KL_ERR_HANDLE;
    return Give(text, Buffer, Size);
}

int Document(int Handle, int Index, char* Buffer, int Size, bool Json) {
    std::string text;
    bool found = false;
    bool open = korvasim::WithSim(Handle, [&](Wire& W) {
        korvasim::DocRecord d;
        if (!(found = DocumentAt(W, Index, d))) return;
        int width = W.Model().Paper().Width();
        text = Json ? korvasim::RecordJson(d, width) : korvasim::DrawDocument(d, width);
    });
    if (!open) return KL_ERR_HANDLE;
    if (!found) return KL_ERR_ARGUMENT;
    return Give(text, Buffer, Size);
}

}  // namespace

int KORVALINK_CALL KorvaLinkSimDocumentCount(int Handle) {
    int n = 0;
    if (!korvasim::WithSim(Handle, [&](Wire& W) {
            korvasim::Wire::Snapshot s = W.State();
            n = s.Oldest > 0 ? (int)(s.Printed - s.Oldest + 1) : 0;
        }))
        return KL_ERR_HANDLE;
    return n;
}

int KORVALINK_CALL KorvaLinkSimDocument(int Handle, int Index, char* Buffer, int Size) {
    return Document(Handle, Index, Buffer, Size, false);
}

int KORVALINK_CALL KorvaLinkSimDocumentJson(int Handle, int Index, char* Buffer, int Size) {
    return Document(Handle, Index, Buffer, Size, true);
}

int KORVALINK_CALL KorvaLinkSimRoll(int Handle, char* Buffer, int Size) {
    return Text(Handle, Buffer, Size, [](Wire& W) { return W.RollText(0); });
}

int KORVALINK_CALL KorvaLinkSimState(int Handle, char* Buffer, int Size) {
    return Text(Handle, Buffer, Size, [](Wire& W) { return korvasim::StateJson(W.State()); });
}

int KORVALINK_CALL KorvaLinkSimStatus(int Handle, unsigned short* FiscalStatus,
                                      unsigned short* PrinterStatus) {
    korvasim::Wire::Snapshot s;
    if (!korvasim::WithSim(Handle, [&](Wire& W) { s = W.State(); })) return KL_ERR_HANDLE;
    if (FiscalStatus) *FiscalStatus = s.FiscalWord;
    if (PrinterStatus) *PrinterStatus = s.PrinterWord;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSimSetFault(int Handle, const char* Fault, int On) {
    korvasim::Fault f;
    bool known = Fault != nullptr && korvasim::FaultByName(Fault, f);
    if (!korvasim::WithSim(Handle, [&](Wire& W) {
            if (known) W.SetFault(f, On != 0);
        }))
        return KL_ERR_HANDLE;
    return known ? KL_OK : KL_ERR_ARGUMENT;
}

int KORVALINK_CALL KorvaLinkSimFault(int Handle, const char* Fault) {
    korvasim::Fault f;
    bool known = Fault != nullptr && korvasim::FaultByName(Fault, f);
    korvasim::FaultSet set = 0;
    if (!korvasim::WithSim(Handle, [&](Wire& W) { set = W.State().Faults; })) return KL_ERR_HANDLE;
    if (!known) return KL_ERR_ARGUMENT;
    return (set >> f) & 1u ? 1 : 0;
}

int KORVALINK_CALL KorvaLinkSimReset(int Handle, int NewMemory) {
    if (!korvasim::WithSim(Handle, [&](Wire& W) { W.Reset(NewMemory != 0); })) return KL_ERR_HANDLE;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSimSetPaperFile(int Handle, const char* Path) {
    bool ok = true;
    if (!korvasim::WithSim(Handle,
                           [&](Wire& W) { ok = W.SetPaperFile(Path ? Path : ""); }))
        return KL_ERR_HANDLE;
    return ok ? KL_OK : KL_ERR_OPEN;
}
