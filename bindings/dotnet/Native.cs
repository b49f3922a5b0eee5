// korvalink's C calls. Every integer of the C interface is 32 bits on every
// platform (Int32); texts go as 0-ended byte arrays; every call and handler
// is __stdcall on 32-bit Windows, which elsewhere is the one convention.
using System;
using System.IO;
using System.Runtime.InteropServices;

namespace Korva {

static class Native {
    // korvalink.dll on Windows; on Linux mono maps it to libkorvalink.so.1
    // (Korva.Link.dll.config), .NET to the package's libkorvalink.so.
    const string Lib = "korvalink";
    const CallingConvention Call = CallingConvention.StdCall;

    [UnmanagedFunctionPointer(Call)]
    public delegate void KeepAliveFn(int Handle, int Caracter, IntPtr User);

    [DllImport(Lib, CallingConvention = Call)] public static extern IntPtr KorvaLinkVersion();
    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenComFiscal(int Port, int Mode);
    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenTcpFiscal(byte[] Host, int Port, int TimeoutMs, int Mode);
    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenDeviceFiscal(byte[] Path, int Mode);
    [DllImport(Lib, CallingConvention = Call)] public static extern int OpenSimFiscal(byte[] ModelKey);
    [DllImport(Lib, CallingConvention = Call)] public static extern int CloseComFiscal(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern int MandaPaqueteFiscal(int Handle, byte[] Command);
    [DllImport(Lib, CallingConvention = Call)] public static extern int RepetirPaqueteFiscal(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern int UltimaRespuesta(int Handle, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int UltimoStatus(int Handle, out ushort Fiscal, out ushort Printer);
    [DllImport(Lib, CallingConvention = Call)] public static extern int CambiarVelocidad(int Handle, int Baud);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSetKeepAliveHandler(int Handle, KeepAliveFn Handler, IntPtr User);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSetRetries(int Handle, int Count);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSetTimeouts(int Handle, int FirstByteMs, int InterByteMs, int KeepAliveMs);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSetProtocolMode(int Handle, int Mode);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkAbandonExchange(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern IntPtr KorvaLinkErrorText(int Code);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkOutcomeUnknown(int Code);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkOpenError(out int Code, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimDocumentCount(int Handle);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimDocument(int Handle, int Index, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimDocumentJson(int Handle, int Index, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimRoll(int Handle, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimState(int Handle, byte[] Buffer, int Size);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimSetFault(int Handle, byte[] Fault, int On);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimFault(int Handle, byte[] Fault);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimReset(int Handle, int NewMemory);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimBusy(int Handle, int Ms);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimDropNext(int Handle, int Count);
    [DllImport(Lib, CallingConvention = Call)] public static extern int KorvaLinkSimDisconnect(int Handle);

    [DllImport("kernel32", CharSet = CharSet.Unicode, SetLastError = true)]
    static extern IntPtr LoadLibraryW(string Path);

    static bool Loaded;

    /// On Windows, the DLL of the program's architecture from the package's
    /// layout (runtimes\win-x64\native, win-x86) when it is not beside the
    /// program: loaded once, the calls above then find it by name.
    public static void Load() {
        if (Loaded) return;
        Loaded = true;
        if (Environment.OSVersion.Platform != PlatformID.Win32NT) return;
        string here = Path.GetDirectoryName(typeof(Native).Assembly.Location) ?? ".";
        string arch = IntPtr.Size == 8 ? "win-x64" : "win-x86";
        foreach (string path in new[] { Path.Combine(here, "korvalink.dll"),
                                        Path.Combine(here, "runtimes", arch, "native", "korvalink.dll") })
            if (File.Exists(path) && LoadLibraryW(path) != IntPtr.Zero) return;
    }

    /// A 0-ended text of the library (UTF-8).
    public static string Text(IntPtr Text) {
        if (Text == IntPtr.Zero) return "";
        int n = 0;
        while (Marshal.ReadByte(Text, n) != 0) n++;
        var bytes = new byte[n];
        Marshal.Copy(Text, bytes, 0, n);
        return System.Text.Encoding.UTF8.GetString(bytes);
    }

    /// A 0-ended argument: the text as UTF-8 (names, paths, hosts).
    public static byte[] Z(string Text) {
        return System.Text.Encoding.UTF8.GetBytes((Text ?? "") + "\0");
    }

    /// The text of a call that fills a buffer and answers the whole length.
    public static string Fill(Func<byte[], int, int> Call) {
        int size = 4096;
        while (true) {
            var buffer = new byte[size];
            int n = Call(buffer, size);
            if (n < 0) throw new KorvaLinkException(n);
            if (n < size) return System.Text.Encoding.UTF8.GetString(buffer, 0, n);
            size = n + 1;
        }
    }
}

}  // namespace Korva
