// korvalink's KorvaLinkSim calls: the in-process printer's paper, state and
// faults for C callers (and any language with a foreign-function interface).
#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "korvalink.h"
#include "sim/simjson.h"
#include "simpeer.h"

namespace {

using korvasim::Wire;

// Hands Text out as every call of the header does: cut to Size with its 0,
// answering the whole length.
int Give(const std::string& Text, char* Buffer, int Size) {
    // Size 0 only asks for the length and may come with a null Buffer. Otherwise at most Size-1
    // bytes are copied and a 0 follows. For example, "abcdef" with Size 4 leaves "abc" and answers
    // 6, so an answer of Size or more tells the caller the text was cut.
    if (Size < 0 || (Buffer == nullptr && Size > 0)) return KL_ERR_ARGUMENT;
    if (Size > 0) {
        // Keeps one byte for the terminating 0 whenever the text does not fit whole.
        size_t n = Text.size() < (size_t)Size ? Text.size() : (size_t)Size - 1;
        std::memcpy(Buffer, Text.data(), n);
        Buffer[n] = 0;
    }
    // The length saturates at 0x7FFFFFFF so that a huge text cannot come back as a negative error
    // code.
    return Text.size() > 0x7FFFFFFF ? 0x7FFFFFFF : (int)Text.size();
}


// Get builds the text inside WithSim, and the copy into the caller's buffer happens only after
// WithSim returns.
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
        // A negative Index is refused before the cast to size_t, where -1 would become a huge
        // index. An index past the kept documents also leaves found false.
        if (!(found = Index >= 0 && W.DocumentAt((size_t)Index, d))) return;
        // Both the JSON and the drawn form use the width of the model's own paper.
        int width = W.Model().Paper().Width();
        text = Json ? korvasim::RecordJson(d, width) : korvasim::DrawDocument(d, width);
    });
    // A bad handle is reported before a bad index.
    if (!open) return KL_ERR_HANDLE;
    if (!found) return KL_ERR_ARGUMENT;
    return Give(text, Buffer, Size);
}

}  // namespace

int KORVALINK_CALL KorvaLinkSimDocumentCount(int Handle) {
    int n = 0;
    if (!korvasim::WithSim(Handle, [&](Wire& W) {
            // Valid Index values for KorvaLinkSimDocument run from 0 to this count minus one, and
            // 0 is the oldest kept document.
            n = (int)W.DocumentsKept();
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
    // After 0 draws every document still kept.
    return Text(Handle, Buffer, Size, [](Wire& W) { return W.RollText(0); });
}

int KORVALINK_CALL KorvaLinkSimState(int Handle, char* Buffer, int Size) {
    return Text(Handle, Buffer, Size, [](Wire& W) { return korvasim::StateJson(W.State()); });
}

int KORVALINK_CALL KorvaLinkSimStatus(int Handle, unsigned short* FiscalStatus,
                                      unsigned short* PrinterStatus) {
    korvasim::Wire::Snapshot s;
    if (!korvasim::WithSim(Handle, [&](Wire& W) { s = W.State(); })) return KL_ERR_HANDLE;
    // Either pointer may be null, so a caller can ask for one status word alone.
    if (FiscalStatus) *FiscalStatus = s.FiscalWord;
    if (PrinterStatus) *PrinterStatus = s.PrinterWord;
    return KL_OK;
}

int KORVALINK_CALL KorvaLinkSimSetFault(int Handle, const char* Fault, int On) {
    korvasim::Fault f;
    // The name is looked up before the handle is checked, but a bad handle still answers
    // KL_ERR_HANDLE ahead of KL_ERR_ARGUMENT for an unknown name.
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
    // Reads bit f of the fault set: for f = 2 it tests (set >> 2) & 1.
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

namespace {

// Runs Fn on the printer when Ok (the arguments are in range).
int Line(int Handle, bool Ok, const std::function<void(Wire&)>& Fn) {
    // The handle is checked even when the arguments are out of range, so a bad handle wins over a
    // bad argument, and Fn runs only when Ok.
    bool open = korvasim::WithSim(Handle, [&](Wire& W) {
        if (Ok) Fn(W);
    });
    if (!open) return KL_ERR_HANDLE;
    return Ok ? KL_OK : KL_ERR_ARGUMENT;
}

}  // namespace

int KORVALINK_CALL KorvaLinkSimBusy(int Handle, int Ms) {
    // Accepts 0 to 600000 ms, at most ten minutes.
    return Line(Handle, Ms >= 0 && Ms <= 600000, [&](Wire& W) { W.Busy(Ms); });
}

int KORVALINK_CALL KorvaLinkSimBusyEvery(int Handle, int Ms) {
    return Line(Handle, Ms >= 0 && Ms <= 600000, [&](Wire& W) { W.BusyEvery(Ms); });
}

int KORVALINK_CALL KorvaLinkSimSetKeepAliveEvery(int Handle, int Ms) {
    // Accepts a keep-alive interval from 10 ms to 60 s.
    return Line(Handle, Ms >= 10 && Ms <= 60000, [&](Wire& W) { W.SetKeepAliveEvery(Ms); });
}

int KORVALINK_CALL KorvaLinkSimCorruptNext(int Handle, int Count) {
    return Line(Handle, Count >= 0, [&](Wire& W) { W.CorruptNext(Count); });
}

int KORVALINK_CALL KorvaLinkSimDropNext(int Handle, int Count) {
    return Line(Handle, Count >= 0, [&](Wire& W) { W.DropNext(Count); });
}

int KORVALINK_CALL KorvaLinkSimRandomly(int Handle, int CorruptPercent, int DropPercent,
                                        korva_uint32 Seed) {
    bool ok = CorruptPercent >= 0 && CorruptPercent <= 100 && DropPercent >= 0 && DropPercent <= 100;
    return Line(Handle, ok, [&](Wire& W) { W.Randomly(CorruptPercent, DropPercent, Seed); });
}

int KORVALINK_CALL KorvaLinkSimDisconnect(int Handle) {
    return Line(Handle, true, [](Wire& W) { W.Disconnect(); });
}

int KORVALINK_CALL KorvaLinkSimDisconnectAfter(int Handle, int Answers) {
    // Zero is refused, so at least one answer always goes out before the disconnect.
    return Line(Handle, Answers > 0, [&](Wire& W) { W.DisconnectAfter(Answers); });
}

int KORVALINK_CALL KorvaLinkSimSetPacing(int Handle, korva_int32 Baud) {
    // 0 is allowed and sends bytes out at once, with no pacing.
    return Line(Handle, Baud >= 0 && Baud <= 4000000, [&](Wire& W) { W.SetPacing(Baud); });
}

int KORVALINK_CALL KorvaLinkSimSetVariant(int Handle, int Variant) {
    // Accepts -1 (the model decides), 0 (classic) or 1 (alternative).
    return Line(Handle, Variant >= -1 && Variant <= 1, [&](Wire& W) { W.ForceAlternative(Variant); });
}

int KORVALINK_CALL KorvaLinkSimCounters(int Handle, korva_int32* Executed, korva_int32* Repeated,
                                        korva_int32* Naks) {
    // Null pointers are skipped, and with a valid handle this always answers KL_OK.
    return Line(Handle, true, [&](Wire& W) {
        if (Executed) *Executed = W.Executed();
        if (Repeated) *Repeated = W.Repeated();
        if (Naks) *Naks = W.Naks();
    });
}

namespace {

// Saturates a 64-bit value to the int range for the C return.
int Clip(long long V) { return V > INT_MAX ? INT_MAX : V < INT_MIN ? INT_MIN : (int)V; }

// The number named Name in the printer's snapshot; false for no such name.
bool Named(const korvasim::Wire::Snapshot& S, const std::string& Name, long long& Out) {
    const korvasim::Wire::Counters& c = S.Count;
    const korvasim::Wire::Pending& d = S.Due;
    // The table ends with a null name. "desconectar" reads 0 once the printer is gone, and
    // otherwise the answers left (-1 for none). "items" counts only while a document is open.
    const struct {
        const char* Name;
        long long Value;
    } Table[] = {{"ejecutados", c.Executed},
                 {"repetidos", c.Repeats},
                 {"reenviados", c.Resent},
                 {"nak", c.Naks},
                 {"danados", c.Damaged},
                 {"perdidos", c.Lost},
                 {"keepalives", c.KeepAlives},
                 {"ocupado", d.BusyMs},
                 {"corromper", d.Corrupt},
                 {"perder", d.Drop},
                 {"desconectar", d.Gone ? 0 : d.DisconnectAfter},
                 {"items", S.Current.Open != korvasim::Document::NONE ? S.Current.Items : 0},
                 {nullptr, 0}};
    // A linear search on exact, case-sensitive names.
    for (int i = 0; Table[i].Name != nullptr; i++)
        if (Name == Table[i].Name) {
            Out = Table[i].Value;
            return true;
        }
    return false;
}

}  // namespace

int KORVALINK_CALL KorvaLinkSimCounter(int Handle, const char* Name) {
    korvasim::Wire::Snapshot s;
    if (!korvasim::WithSim(Handle, [&](Wire& W) { s = W.State(); })) return KL_ERR_HANDLE;
    long long v = 0;
    if (Name == nullptr || !Named(s, Name, v)) return KL_ERR_ARGUMENT;
    // Counters that are larger than an int come back as INT_MAX.
    return Clip(v);
}

int KORVALINK_CALL KorvaLinkSimExchanges(int Handle, int After, char* Buffer, int Size) {
    std::string text;
    if (!korvasim::WithSim(Handle, [&](Wire& W) {
            // Only exchanges with an Id above After are listed, so passing the last Id seen
            // returns just the new ones.
            text = korvasim::ExchangesJson(W.Exchanges(After));
        }))
        return KL_ERR_HANDLE;
    return Give(text, Buffer, Size);
}
