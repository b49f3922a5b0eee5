// KorvaTicket: the ticket of examples/c/korva_ticket.c through P/Invoke
// (open, two items, subtotal, payment, close), with the link's own busy
// handler and the retry rule. Text goes to the printer as CP850 bytes,
// never as .NET strings. The same source serves Linux (libkorvalink.so)
// and Windows (korvalink.dll, __stdcall on x86).
//
//   mcs KorvaTicket.cs -out:KorvaTicket.exe
//   mono KorvaTicket.exe HOST:PORT | --sim [KEY]
//   (LD_LIBRARY_PATH must reach libkorvalink.so on Linux)
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Text;

static class KorvaLink {
    const string Lib = "korvalink";
    const CallingConvention Call = CallingConvention.StdCall;

    public const int KL_OK = 0, KL_STATPRN = -9, KL_ERR_GONE = -7, KL_ERR_CLOSED = -16;

    [UnmanagedFunctionPointer(Call)]
    public delegate void KeepAliveFn(int Handle, int Caracter, IntPtr User);

    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenSimFiscal(byte[] ModelKey);
    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenTcpFiscal(byte[] Host, int Port, int TimeoutMs, int Mode);
    [DllImport(Lib, CallingConvention = Call)] public static extern int CloseComFiscal(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern int MandaPaqueteFiscal(int Handle, byte[] Command);
    [DllImport(Lib, CallingConvention = Call)] public static extern int RepetirPaqueteFiscal(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern int UltimaRespuesta(int Handle, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int UltimoStatus(int Handle, out ushort Fiscal, out ushort Printer);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSetKeepAliveHandler(int Handle, KeepAliveFn Handler, IntPtr User);
    [DllImport(Lib, CallingConvention = Call)] public static extern IntPtr KorvaLinkErrorText(int Code);

    public static string Text(int Code) {
        return Marshal.PtrToStringAnsi(KorvaLinkErrorText(Code));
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

    static bool Unknown(int rc) {
        return rc == -4 || rc == -5 || rc == -6 || rc == -7 || rc == -12 || rc == -16;
    }

    // One command; an unknown outcome is resolved with the same frame.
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
        return rc;
    }

    // The answer's fields, or null when the printer did not take it.
    static string[] Step(string what, params string[] fields) {
        int rc = Send(Command(fields));
        if (rc != KorvaLink.KL_OK && rc != KorvaLink.KL_STATPRN) {
            Console.Error.WriteLine("{0}: {1} {2}", what, rc, KorvaLink.Text(rc));
            return null;
        }
        ushort fiscal, printer;
        KorvaLink.UltimoStatus(Handle, out fiscal, out printer);
        if ((printer & 0x0030) != 0) Console.Error.WriteLine("{0}: falta papel", what);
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
            Step("item 1", "B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T") != null &&
            Step("item 2", "B", "Leche", "2.0", "1.50", "21.00", "M", "0.0", "1", "T") != null)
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
