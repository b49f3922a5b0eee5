// The simulated printer inside the process (a "sim" link): what it printed,
// its state and its faults, so that a program's own tests assert what the
// customer got. Texts are UTF-8, records JSON as korva-sim's API gives them.
using System;

namespace Korva {

public sealed class SimPrinter {
    readonly Func<int> Handle;

    internal SimPrinter(Func<int> Handle) { this.Handle = Handle; }

    static int Check(int Code) {
        if (Code < 0) throw new KorvaLinkException(Code);
        return Code;
    }

    /// <summary>Documents kept on the roll, the open one too.</summary>
    public int DocumentCount { get { return Check(Native.KorvaLinkSimDocumentCount(Handle())); } }

    /// <summary>Document Index (0 the oldest kept, -1 the newest) as printed.</summary>
    public string Document(int Index = -1) {
        int h = Handle(), i = Index < 0 ? DocumentCount + Index : Index;
        return Native.Fill((b, n) => Native.KorvaLinkSimDocument(h, i, b, n));
    }

    /// <summary>Its record as JSON: "tipo", "numero", "estado", "items", "total"...</summary>
    public string DocumentJson(int Index = -1) {
        int h = Handle(), i = Index < 0 ? DocumentCount + Index : Index;
        return Native.Fill((b, n) => Native.KorvaLinkSimDocumentJson(h, i, b, n));
    }

    public string Roll() { int h = Handle(); return Native.Fill((b, n) => Native.KorvaLinkSimRoll(h, b, n)); }

    /// <summary>The state as JSON: status words, faults, counters, totals.</summary>
    public string StateJson() { int h = Handle(); return Native.Fill((b, n) => Native.KorvaLinkSimState(h, b, n)); }

    /// <summary>A fault by korva-sim's names: "papel", "tapa", "mecanico",
    /// "offline", "memoria-casi-llena", "memoria-llena", "reloj".</summary>
    public void SetFault(string Name, bool On = true) {
        Check(Native.KorvaLinkSimSetFault(Handle(), Native.Z(Name), On ? 1 : 0));
    }
    public bool Fault(string Name) { return Check(Native.KorvaLinkSimFault(Handle(), Native.Z(Name))) != 0; }
    public void Reset(bool NewMemory = false) { Check(Native.KorvaLinkSimReset(Handle(), NewMemory ? 1 : 0)); }
    /// <summary>The next answer comes Ms later, with DC2/DC4 meanwhile.</summary>
    public void Busy(int Ms) { Check(Native.KorvaLinkSimBusy(Handle(), Ms)); }
    /// <summary>The next Count answers are lost.</summary>
    public void DropNext(int Count) { Check(Native.KorvaLinkSimDropNext(Handle(), Count)); }
    public void Disconnect() { Check(Native.KorvaLinkSimDisconnect(Handle())); }
}

}  // namespace Korva
