// A link to a fiscal printer: a serial port, a TCP converter, or the
// simulated printer inside the process, over korvalink.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Text.RegularExpressions;

namespace Korva {

/// <summary>What the printer answered: its fields after the two status
/// words (code page 850 decoded), the status words, and whether it asked to
/// be polled with STATPRN (class S of the new protocol, code -9).</summary>
public sealed class Answer {
    public string[] Fields { get; internal set; }
    public ushort PrinterStatus { get; internal set; }
    public ushort FiscalStatus { get; internal set; }
    public bool Statprn { get; internal set; }
}

/// <summary>The byte a busy printer sent: 0x12 (DC2) or 0x14 (DC4).</summary>
public sealed class KeepAliveEventArgs : EventArgs {
    public int Byte { get; internal set; }
}

/// <summary>The library's handle of one link, closed when released.</summary>
public sealed class LinkHandle : SafeHandle {
    public LinkHandle(int Handle) : base(new IntPtr(-1), true) { SetHandle(new IntPtr(Handle)); }
    public override bool IsInvalid { get { return handle.ToInt64() < 0; } }
    public int Value { get { return IsClosed ? -1 : (int)handle.ToInt64(); } }
    protected override bool ReleaseHandle() { return Native.CloseComFiscal((int)handle.ToInt64()) >= 0; }
}

/// <summary>An open link: "HOST:PORT" (korva-sim --tcp, a converter),
/// "COMn" or a serial device path, "sim" or "sim:KEY" (a printer of that
/// model inside this process). Dispose of it to close it. One thread at a
/// time uses a link.</summary>
public sealed class Link : IDisposable {
    public const int OK = 0, ERR_HANDLE = -1, ERR_ARGUMENT = -8, STATPRN = -9, ERR_TIMEOUT = -5,
                     ERR_GONE = -7, ABANDONED = -12, ERR_NOTHING_SENT = -13, ERR_CLOSED = -16,
                     ERR_BUSY = -17, ERR_TOO_LATE = -18;
    const byte FS = 0x1C;
    // What RepetirPaqueteFiscal answers when it sends nothing.
    static readonly int[] RepeatRefusals = { ERR_NOTHING_SENT, ERR_TOO_LATE };

    public string Where { get; private set; }
    readonly Func<int> Opener;
    LinkHandle Handle;
    readonly byte[] AnswerBuffer = new byte[65537];
    // Held here, so that the collector never frees what the library calls.
    readonly Native.KeepAliveFn OnKeepAliveFn;
    Exception HandlerError;

    /// <summary>Raised on the sending thread for each DC2/DC4 of a busy
    /// printer. An exception it throws gives up the wait: Send then throws
    /// OutcomeUnknownException (-12) with it as InnerException.</summary>
    public event EventHandler<KeepAliveEventArgs> KeepAlive;

    public Link(string Where, int TimeoutMs = 0) {
        Native.Load();
        this.Where = Where;
        Opener = MakeOpener(Where, TimeoutMs);
        OnKeepAliveFn = OnKeepAlive;
        Reopen();
    }

    public static Link Tcp(string Host, int Port, int TimeoutMs = 0) { return new Link(Host + ":" + Port, TimeoutMs); }
    public static Link Serial(int Port) { return new Link("COM" + Port); }
    public static Link Sim(string Model = "kal") { return new Link("sim:" + Model); }

    public static string Version { get { Native.Load(); return Native.Text(Native.KorvaLinkVersion()); } }

    static Func<int> MakeOpener(string Where, int TimeoutMs) {
        if (Where == "sim" || Where.StartsWith("sim:")) {
            byte[] key = Native.Z(Where.Length > 4 ? Where.Substring(4) : "");
            return () => Native.OpenSimFiscal(key);
        }
        Match com = Regex.Match(Where, "^COM([0-9]+)$", RegexOptions.IgnoreCase);
        if (com.Success) {
            int number = int.Parse(com.Groups[1].Value);
            return () => Native.OpenComFiscal(number, 0);
        }
        int colon = Where.LastIndexOf(':');
        int port;
        if (colon > 0 && !Where.StartsWith("/") && int.TryParse(Where.Substring(colon + 1), out port)) {
            byte[] host = Native.Z(Where.Substring(0, colon).Trim('[', ']'));
            return () => Native.OpenTcpFiscal(host, port, TimeoutMs, 0);
        }
        byte[] path = Native.Z(Where);
        return () => Native.OpenDeviceFiscal(path, 0);
    }

    void Reopen() {
        if (Handle != null) Handle.Dispose();
        Handle = null;
        int h = Opener();
        if (h < 0) {
            int system;
            var text = new byte[512];
            Native.KorvaLinkOpenError(out system, text, text.Length);
            int n = Array.IndexOf(text, (byte)0);
            throw new OpenException(h, Where, system, System.Text.Encoding.UTF8.GetString(text, 0, n < 0 ? 0 : n));
        }
        Handle = new LinkHandle(h);
        Native.KorvaLinkSetKeepAliveHandler(h, OnKeepAliveFn, IntPtr.Zero);
    }

    /// <summary>The library's handle (-1 once closed).</summary>
    public int HandleValue { get { return Handle == null ? -1 : Handle.Value; } }
    public bool IsClosed { get { return HandleValue < 0; } }

    public void Dispose() {
        if (Handle != null) Handle.Dispose();
    }

    int Live() {
        int h = HandleValue;
        if (h < 0) throw new KorvaLinkException(ERR_HANDLE, "el enlace está cerrado");
        return h;
    }

    /// <summary>The request's bytes: the opcode, then FS and each field in
    /// code page 850, 0-ended for the C call.</summary>
    public static byte[] Frame(byte Command, params string[] Fields) {
        if (Command == 0) throw new ArgumentException("el código de comando 0 no es un comando");
        var bytes = new List<byte> { Command };
        for (int i = 0; i < Fields.Length; i++) {
            byte[] field;
            try {
                field = Cp850.Encode(Fields[i] ?? "");
            } catch (ArgumentException e) {
                throw new ArgumentException(string.Format("el campo {0} {1}", i + 1, e.Message));
            }
            if (Array.IndexOf(field, FS) >= 0 || Array.IndexOf(field, (byte)0) >= 0)
                throw new ArgumentException(string.Format("el campo {0} lleva un separador de campos o un byte 0", i + 1));
            bytes.Add(FS);
            bytes.AddRange(field);
        }
        bytes.Add(0);
        return bytes.ToArray();
    }

    /// <summary>Sends one command (its one-character opcode, "@", "B")
    /// and answers what the printer answered.</summary>
    public Answer Send(string Command, params string[] Fields) {
        if (Command == null || Command.Length != 1)
            throw new ArgumentException("el comando debe ser un solo carácter");
        return Send(Cp850.Encode(Command)[0], Fields);
    }

    /// <summary>Sends one command by its byte value (0x2A, 0xA1). Throws
    /// OutcomeUnknownException when the printer may have run it without
    /// its answer coming back (call its Repeat()), KorvaLinkException for
    /// the other failures.</summary>
    public Answer Send(byte Command, params string[] Fields) {
        byte[] frame = Frame(Command, Fields);
        return Result(Native.MandaPaqueteFiscal(Live(), frame));
    }

    /// <summary>The link's last frame again, byte for byte; after the link
    /// was lost (After -7 or -16) the same place is opened again first.</summary>
    public Answer Repeat(int After = 0) {
        if (After == ERR_GONE || After == ERR_CLOSED || IsClosed) Reopen();
        int code = Native.RepetirPaqueteFiscal(Live());
        if (Array.IndexOf(RepeatRefusals, code) >= 0) throw new RepeatRefusedException(code);
        return Result(code);
    }

    Answer Result(int Code) {
        Exception cause = HandlerError;
        HandlerError = null;
        if (Code == OK || Code == STATPRN) return ReadAnswer(Code == STATPRN);
        if (Native.KorvaLinkOutcomeUnknown(Code) != 0) throw new OutcomeUnknownException(Code, this, cause);
        throw new KorvaLinkException(Code, null, cause);
    }

    Answer ReadAnswer(bool Statprn) {
        int h = Live();
        Check(Native.UltimaRespuesta(h, AnswerBuffer, AnswerBuffer.Length));
        ushort fiscal, printer;
        Check(Native.UltimoStatus(h, out fiscal, out printer));
        int end = Array.IndexOf(AnswerBuffer, (byte)0);
        var fields = new List<string>();
        for (int start = 0, i = 0; i <= end; i++) {
            if (i < end && AnswerBuffer[i] != FS) continue;
            fields.Add(Cp850.Decode(AnswerBuffer, start, i - start));
            start = i + 1;
        }
        fields.RemoveRange(0, Math.Min(2, fields.Count));  // the two status words
        return new Answer { Fields = fields.ToArray(), PrinterStatus = printer, FiscalStatus = fiscal,
                            Statprn = Statprn };
    }

    static int Check(int Code) {
        if (Code < 0) throw new KorvaLinkException(Code);
        return Code;
    }

    void OnKeepAlive(int H, int Caracter, IntPtr User) {
        var handlers = KeepAlive;
        if (handlers == null || HandlerError != null) return;
        // An exception must not cross the library's frames: it gives up the
        // wait and Send throws it as the cause.
        try {
            handlers(this, new KeepAliveEventArgs { Byte = Caracter });
        } catch (Exception e) {
            HandlerError = e;
            Native.KorvaLinkAbandonExchange(H);
        }
    }

    /// <summary>Gives up the wait of the exchange in course.</summary>
    public void Abandon() { Check(Native.KorvaLinkAbandonExchange(Live())); }
    public void SetTimeouts(int FirstByteMs, int InterByteMs = 0, int KeepAliveMs = 0) {
        Check(Native.KorvaLinkSetTimeouts(Live(), FirstByteMs, InterByteMs, KeepAliveMs));
    }
    public int SetRetries(int Count) { return Check(Native.KorvaLinkSetRetries(Live(), Count)); }
    public void SetNewProtocol(bool On) { Check(Native.KorvaLinkSetProtocolMode(Live(), On ? 255 : 0)); }
    public void SetSpeed(int Baud) { Check(Native.CambiarVelocidad(Live(), Baud)); }

    /// <summary>The simulated printer behind a "sim" link.</summary>
    public SimPrinter Printer {
        get {
            if (!(Where == "sim" || Where.StartsWith("sim:")))
                throw new KorvaLinkException(ERR_ARGUMENT, Where + " no es un impresor simulado");
            return new SimPrinter(Live);
        }
    }
}

}  // namespace Korva
