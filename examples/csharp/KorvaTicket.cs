// KorvaTicket: the ticket of examples/c/korva_ticket.c through P/Invoke
// (open, two items, subtotal, payment, close), with the link's own busy
// handler and the retry rule; when the repeat is refused (-18, past the
// printer's 30-second window, or -13) the printer's subtotal tells whether
// the item ran, and the ticket goes on or is cancelled. Text goes to the
// printer as CP850 bytes, never as .NET strings. Every integer of the C
// interface is 32-bit (int) on every platform.
//
// The library is loaded by its file name: libkorvalink.so.1 on Linux (the
// runtime package alone is enough) and korvalink.dll on Windows (__stdcall
// on x86), or the path in KORVALINK.
//
//   mcs KorvaTicket.cs -out:KorvaTicket.exe
//   mono KorvaTicket.exe HOST:PORT | --sim [KEY]
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Text;

static class KorvaLink {
    const CallingConvention Call = CallingConvention.StdCall;
    static readonly bool Windows = Environment.OSVersion.Platform == PlatformID.Win32NT;

    public const int KL_OK = 0, KL_STATPRN = -9, KL_ERR_GONE = -7, KL_ERR_CLOSED = -16,
                     KL_ERR_NOTHING_SENT = -13, KL_ERR_TOO_LATE = -18;

    // The loader of each system, to reach the library by its own name.
    [DllImport("kernel32", CharSet = CharSet.Ansi)] static extern IntPtr LoadLibraryA(string Name);
    [DllImport("kernel32", CharSet = CharSet.Ansi)] static extern IntPtr GetProcAddress(IntPtr Lib, string Name);
    [DllImport("libdl.so.2")] static extern IntPtr dlopen(string Name, int Flags);
    [DllImport("libdl.so.2")] static extern IntPtr dlsym(IntPtr Lib, string Name);

    static readonly IntPtr Library = Load();

    static IntPtr Load() {
        string name = Environment.GetEnvironmentVariable("KORVALINK");
        if (string.IsNullOrEmpty(name)) name = Windows ? "korvalink.dll" : "libkorvalink.so.1";
        IntPtr lib = Windows ? LoadLibraryA(name) : dlopen(name, 2 /* RTLD_NOW */);
        if (lib == IntPtr.Zero) throw new DllNotFoundException(name);
        return lib;
    }

    static T Bind<T>(string Name) where T : class {
        IntPtr f = Windows ? GetProcAddress(Library, Name) : dlsym(Library, Name);
        if (f == IntPtr.Zero) throw new EntryPointNotFoundException(Name);
        return Marshal.GetDelegateForFunctionPointer(f, typeof(T)) as T;
    }

    [UnmanagedFunctionPointer(Call)] public delegate void KeepAliveFn(int Handle, int Caracter, IntPtr User);
    [UnmanagedFunctionPointer(Call)] public delegate int OpenSimFn(byte[] ModelKey);
    [UnmanagedFunctionPointer(Call)] public delegate int OpenTcpFn(byte[] Host, int Port, int TimeoutMs, int Mode);
    [UnmanagedFunctionPointer(Call)] public delegate int HandleFn(int Handle);
    [UnmanagedFunctionPointer(Call)] public delegate int CommandFn(int Handle, byte[] Command);
    [UnmanagedFunctionPointer(Call)] public delegate int AnswerFn(int Handle, byte[] Buffer, int Size);
    [UnmanagedFunctionPointer(Call)] public delegate int StatusFn(int Handle, out ushort Fiscal, out ushort Printer);
    [UnmanagedFunctionPointer(Call)] public delegate int SetHandlerFn(int Handle, KeepAliveFn Handler, IntPtr User);
    [UnmanagedFunctionPointer(Call)] public delegate IntPtr TextFn(int Code);
    [UnmanagedFunctionPointer(Call)] public delegate int CodeFn(int Code);

    public static readonly OpenSimFn OpenSimFiscal = Bind<OpenSimFn>("OpenSimFiscal");
    public static readonly OpenTcpFn OpenTcpFiscal = Bind<OpenTcpFn>("OpenTcpFiscal");
    public static readonly HandleFn CloseComFiscal = Bind<HandleFn>("CloseComFiscal");
    public static readonly CommandFn MandaPaqueteFiscal = Bind<CommandFn>("MandaPaqueteFiscal");
    public static readonly HandleFn RepetirPaqueteFiscal = Bind<HandleFn>("RepetirPaqueteFiscal");
    public static readonly AnswerFn UltimaRespuesta = Bind<AnswerFn>("UltimaRespuesta");
    public static readonly StatusFn UltimoStatus = Bind<StatusFn>("UltimoStatus");
    public static readonly SetHandlerFn KorvaLinkSetKeepAliveHandler = Bind<SetHandlerFn>("KorvaLinkSetKeepAliveHandler");
    public static readonly TextFn KorvaLinkErrorText = Bind<TextFn>("KorvaLinkErrorText");
    public static readonly CodeFn KorvaLinkOutcomeUnknown = Bind<CodeFn>("KorvaLinkOutcomeUnknown");

    // The library's texts are UTF-8.
    public static string Text(int Code) {
        IntPtr p = KorvaLinkErrorText(Code);
        int n = 0;
        while (Marshal.ReadByte(p, n) != 0) n++;
        var bytes = new byte[n];
        Marshal.Copy(p, bytes, 0, n);
        return Encoding.UTF8.GetString(bytes);
    }
}

static class Ticket {
    // The few characters outside ASCII a ticket needs, as CP850 bytes.
    static readonly Dictionary<char, byte> Cp850 = new Dictionary<char, byte> {
        {'á', 0xA0}, {'é', 0x82}, {'í', 0xA1}, {'ó', 0xA2}, {'ú', 0xA3}, {'ñ', 0xA4}, {'Ñ', 0xA5},
        {'ü', 0x81}, {'¿', 0xA8}, {'¡', 0xAD}};

    // Fields joined by FS, in CP850, ended by 0 for the C call.
    static byte[] Command(params string[] Fields) {
        var bytes = new List<byte>();
        for (int i = 0; i < Fields.Length; i++) {
            if (i > 0) bytes.Add(0x1C);
            foreach (char c in Fields[i]) {
                byte b;
                if (c < 0x80) bytes.Add((byte)c);
                else if (Cp850.TryGetValue(c, out b)) bytes.Add(b);
                else bytes.Add((byte)'?');
            }
        }
        bytes.Add(0);
        return bytes.ToArray();
    }

    static byte[] Z(string Ascii) { return Encoding.ASCII.GetBytes(Ascii + "\0"); }

    static string[] Args;
    static int Handle = -1;
    static int Busy;
    // Held here so that the collector never frees what the library calls.
    static readonly KorvaLink.KeepAliveFn OnBusy = (h, c, user) => {
        Busy++;
        Console.Error.WriteLine("impresor ocupado ({0})", c == 0x12 ? "DC2" : "DC4");
    };

    static int Open() {
        int h;
        if (Args[0] == "--sim") {
            h = KorvaLink.OpenSimFiscal(Z(Args.Length > 1 ? Args[1] : ""));
        } else {
            int colon = Args[0].LastIndexOf(':');
            if (colon <= 0) return -8;
            h = KorvaLink.OpenTcpFiscal(Z(Args[0].Substring(0, colon)), int.Parse(Args[0].Substring(colon + 1)), 5000, 0);
        }
        if (h >= 0) KorvaLink.KorvaLinkSetKeepAliveHandler(h, OnBusy, IntPtr.Zero);
        return h;
    }

    static bool Unknown(int rc) { return KorvaLink.KorvaLinkOutcomeUnknown(rc) == 1; }

    // One command; an unknown outcome is resolved with the same frame. -18
    // when it stays unknown and repeating is no longer possible.
    static int Send(byte[] command) {
        int rc = KorvaLink.MandaPaqueteFiscal(Handle, command);
        for (int tries = 0; Unknown(rc) && tries < 5; tries++) {
            Console.Error.WriteLine("resultado desconocido ({0}): se repite la misma trama", KorvaLink.Text(rc));
            if (rc == KorvaLink.KL_ERR_GONE || rc == KorvaLink.KL_ERR_CLOSED) {
                KorvaLink.CloseComFiscal(Handle);
                Handle = Open();
                if (Handle < 0) return Handle;
            }
            rc = KorvaLink.RepetirPaqueteFiscal(Handle);
        }
        return Unknown(rc) ? KorvaLink.KL_ERR_TOO_LATE : rc;
    }

    // Set by Step when the outcome stays unknown and cannot be repeated.
    static bool Unresolved;

    // The printer's reasons to stop a ticket (printer status word).
    static readonly KeyValuePair<int, string>[] Stops = {
        new KeyValuePair<int, string>(0x0010, "falta papel (diario)"),
        new KeyValuePair<int, string>(0x0020, "falta papel (ticket)"),
        new KeyValuePair<int, string>(0x0100, "la tapa está abierta"),
        new KeyValuePair<int, string>(0x0008, "el impresor está fuera de línea"),
        new KeyValuePair<int, string>(0x0004, "error mecánico")};

    // The answer's fields, or null when the printer did not take it.
    static string[] Step(string what, params string[] fields) {
        int rc = Send(Command(fields));
        if (rc == KorvaLink.KL_ERR_TOO_LATE || rc == KorvaLink.KL_ERR_NOTHING_SENT) {
            Console.Error.WriteLine("{0}: resultado desconocido y ya no se puede repetir ({1})", what, KorvaLink.Text(rc));
            Unresolved = true;
            return null;
        }
        if (rc != KorvaLink.KL_OK && rc != KorvaLink.KL_STATPRN) {
            Console.Error.WriteLine("{0}: {1} {2}", what, rc, KorvaLink.Text(rc));
            return null;
        }
        ushort fiscal, printer;
        KorvaLink.UltimoStatus(Handle, out fiscal, out printer);
        foreach (var stop in Stops)
            if ((printer & stop.Key) != 0) {
                Console.Error.WriteLine("{0}: el ticket se detiene: {1} (impresor {2:X4})", what, stop.Value, printer);
                return null;
            }
        // Bits 0, 1, 3 to 7 of the fiscal word: the command was refused.
        if ((fiscal & 0x00FB) != 0) {
            Console.Error.WriteLine("{0}: rechazado (fiscal {1:X4})", what, fiscal);
            return null;
        }
        var buffer = new byte[1024];
        KorvaLink.UltimaRespuesta(Handle, buffer, buffer.Length);
        int n = Array.IndexOf(buffer, (byte)0);
        return Encoding.ASCII.GetString(buffer, 0, n < 0 ? buffer.Length : n).Split('\x1c');
    }

    static int Items, Cents;

    static int ToCents(string amount) {
        string[] parts = (amount + ".").Split('.');
        return int.Parse(parts[0].Length > 0 ? parts[0] : "0") * 100 + int.Parse((parts[1] + "00").Substring(0, 2));
    }

    // One item. When its outcome stays unknown the printer's subtotal tells:
    // one item more and its amount, it ran; as before, it did not and goes
    // out as a new frame; anything else cancels the ticket.
    static bool Sell(string what, int price, params string[] fields) {
        Unresolved = false;
        if (Step(what, fields) != null) {
            Items++;
            Cents += price;
            return true;
        }
        if (!Unresolved) return false;
        string[] sub = Step("subtotal", "C", "P", "Subtotal", "0");
        if (sub == null) return false;
        int items = int.Parse(sub[2]), cents = ToCents(sub[3]);
        if (items == Items + 1 && cents == Cents + price) {
            Console.Error.WriteLine("{0}: el impresor lo registró: se sigue", what);
            Items++;
            Cents += price;
            return true;
        }
        if (items == Items && cents == Cents) {
            Console.Error.WriteLine("{0}: el impresor no lo registró: se manda como nuevo", what);
            return Sell(what, price, fields);
        }
        Console.Error.WriteLine("{0}: el impresor tiene {1} ítems y {2}, se esperaban {3}: se cancela el ticket",
                                what, items, sub[3], Items);
        Step("cancelar", "D", "Cancelar", "0.00", "C", "0");
        return false;
    }

    static int Main(string[] args) {
        if (args.Length < 1) {
            Console.Error.WriteLine("Uso: KorvaTicket.exe HOST:PUERTO | --sim [CLAVE]");
            return 2;
        }
        Args = args;
        Handle = Open();
        if (Handle < 0) {
            Console.Error.WriteLine("no se pudo abrir {0}: {1}", args[0], KorvaLink.Text(Handle));
            return 1;
        }
        string[] sub = null, close = null;
        if (Step("abrir", "@", "B", "T") != null &&
            Sell("item 1", 1000, "B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T") &&
            Sell("item 2", 300, "B", "Leche", "2.0", "1.50", "21.00", "M", "0.0", "1", "T"))
            sub = Step("subtotal", "C", "P", "Subtotal", "0");
        if (sub != null) {
            Console.WriteLine("subtotal: {0} items, {1}", sub[2], sub[3]);
            if (Step("pago", "D", "Efectivo", "13.00", "T", "0") != null) close = Step("cierre", "E");
        }
        if (close != null) Console.WriteLine("ticket {0} impreso", close[2]);
        if (Busy > 0) Console.WriteLine("el impresor estuvo ocupado {0} veces", Busy);
        KorvaLink.CloseComFiscal(Handle);
        return close != null ? 0 : 1;
    }
}
