/* korvalink: our fiscal link library. One integer handle per open link; the
   wire protocol is described in docs/link-protocol.md, every call in the
   manual page korvalink(3). The operations are plain C, callable from C and
   through any foreign-function interface, and this header declares exactly
   what every build of the library exports (the shared library, the DLL and
   the static library alike); the C++ extras of the in-tree programs are in
   korvalink.hpp.

   The header compiles as C89 and later and as C++98 and later.

   Sizes: every integer of the interface is 32-bit on every platform (int,
   and korva_int32 where a wider value was once a C long, which is 64-bit
   on Linux and 32-bit on Windows), status words are 16-bit (unsigned
   short); a foreign-function declaration fits every platform. Texts the
   library gives (KorvaLinkErrorText...) are UTF-8; texts for the printer
   are bytes in its code page (CP850).

   From the first release on, this interface changes only with a new
   SONAME (libkorvalink.so.2, korvalink2.dll): version 1 is never changed
   in place again.

   Calling convention: every C function and every handler type is
   KORVALINK_CALL, which is __stdcall on 32-bit Windows (what VB6 and .NET's
   default P/Invoke expect; the DLL exports the names undecorated) and the
   platform's one convention everywhere else (x64 Windows, Linux).

   Linking on Windows: a program that uses the DLL includes this header as it
   is; one that links the static library defines KORVALINK_STATIC before
   including it. */
#ifndef KORVALINK_H
#define KORVALINK_H
#include <stddef.h>

#include "korvalink_version.h"

#if defined(_WIN32) || defined(__CYGWIN__)
#  if defined(KORVALINK_BUILDING_DLL)
#    define KORVALINK_API __declspec(dllexport)
#  elif defined(KORVALINK_STATIC)
#    define KORVALINK_API
#  else
#    define KORVALINK_API __declspec(dllimport)
#  endif
#  if defined(_M_IX86) || defined(__i386__)
#    define KORVALINK_CALL __stdcall
#  else
#    define KORVALINK_CALL
#  endif
#else
#  if defined(__GNUC__) && __GNUC__ >= 4
#    define KORVALINK_API __attribute__((visibility("default")))
#  else
#    define KORVALINK_API
#  endif
#  define KORVALINK_CALL
#endif

/* A 32-bit integer on every platform, in C89 as in later C and C++. */
#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L) || \
    (defined(__cplusplus) && __cplusplus >= 201103L) || (defined(_MSC_VER) && _MSC_VER >= 1600)
#  include <stdint.h>
typedef int32_t korva_int32;
typedef uint32_t korva_uint32;
#else
/* int is 32-bit on every platform korvalink is built for (ILP32, LP64,
   LLP64); the array below fails to compile where it is not. */
typedef int korva_int32;
typedef unsigned int korva_uint32;
#endif
typedef char korva_int32_has_32_bits[sizeof(korva_int32) == 4 ? 1 : -1];

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. 0 is success; -9 and -14 are the two codes the bench reads
   specially; the others are failures of the link. The values are stable:
   they never change meaning from one version to the next. */
enum {
    KL_OK = 0,
    KL_ERR_HANDLE = -1,      /* no such open link */
    KL_ERR_OPEN = -2,        /* the port or device could not be opened */
    KL_ERR_CONNECT = -3,     /* TCP connect failed or timed out */
    KL_ERR_WRITE = -4,       /* bytes could not be written */
    KL_ERR_TIMEOUT = -5,     /* no answer within the time-out, retries spent */
    KL_ERR_FRAME = -6,       /* only garbage or bad checks, retries spent */
    KL_ERR_GONE = -7,        /* the peer closed the link */
    KL_ERR_ARGUMENT = -8,    /* a bad argument (empty frame, unknown speed...) */
    KL_STATPRN = -9,         /* answered, printer busy or in error: poll with STATPRN */
    KL_ERR_TOO_LONG = -10,   /* the frame does not fit the protocol */
    KL_ERR_NO_ANSWER = -11,  /* nothing has been answered yet on this link */
    KL_ABANDONED = -12,      /* the wait was given up (AbandonExchange) */
    KL_ERR_NOTHING_SENT = -13,  /* no frame of unknown outcome to repeat */
    KL_OTHER_VARIANT = -14,  /* the printer answered in the other protocol variant */
    KL_ERR_TOO_MANY = -15,   /* as many links as the library allows are open */
    KL_ERR_CLOSED = -16,     /* the link was closed while the exchange waited */
    KL_ERR_BUSY = -17,       /* the link is busy with another exchange: nothing sent */
    KL_ERR_TOO_LATE = -18,   /* past the printer's repeat window: nothing sent */
    KL_ERR_SYSTEM = -19      /* a call to the operating system failed (KorvaLinkSystemError) */
};

/* One exchange at a time on a link. While a call uses a link (an exchange
   waiting for its answer above all), any other call that would put bytes on
   that link or read what its exchange writes (MandaPaqueteFiscal,
   RepetirPaqueteFiscal, EnviarByte, CambiarVelocidad, UltimaRespuesta,
   UltimoStatus, ObtenerNumeroDePaquetes, KorvaLinkSystemError) is refused at
   once with KL_ERR_BUSY and nothing reaches the wire, whether it comes from
   the link's own keep-alive handler or from another thread. Only
   KorvaLinkAbandonExchange and CloseComFiscal reach a link mid-exchange:
   they end its wait (KL_ABANDONED, KL_ERR_CLOSED) at its next byte or
   within 100 ms. The settings calls may be made at any time; an exchange
   reads them when it starts.

   Threads. Different links may be used from different threads at once, and
   links may be opened and closed from any thread at any time. A handle that
   was closed is never given to another link: it answers KL_ERR_HANDLE from
   then on. */

/* Called from inside MandaPaqueteFiscal, on the caller's thread, for each
   DC2/DC4 the busy printer sends: the byte, and the COM number
   (OpenComFiscal), the TCP port (OpenTcpFiscal) or 0. It may close the link,
   or give up the wait (KorvaLinkAbandonExchange); any other call on the
   waiting link answers KL_ERR_BUSY. */
typedef void (KORVALINK_CALL *KeepAliveHandlerFn)(int Caracter, int Port);

/* The same, with the pointer given to SetKeepAliveHandlerEx handed back: a
   caller in another language reaches its own state without a global. */
typedef void (KORVALINK_CALL *KeepAliveHandlerExFn)(int Caracter, int Port, void* User);

/* The library's version, as "1.0.0"; the text is the library's own. */
KORVALINK_API const char* KORVALINK_CALL KorvaLinkVersion(void);

/* Opening and closing */
/* COMn on Windows, /dev/ttyS(n-1) on POSIX */
KORVALINK_API int KORVALINK_CALL OpenComFiscal(int Port, int Mode);
KORVALINK_API int KORVALINK_CALL OpenTcpFiscal(const char* Host, int Port, int TimeoutMs, int Mode);
/* any serial device path (POSIX) */
KORVALINK_API int KORVALINK_CALL OpenDeviceFiscal(const char* Path, int Mode);
KORVALINK_API int KORVALINK_CALL CloseComFiscal(int Handle);

/* Process-wide settings: the value every link uses until it is given its
   own. */
/* NULL or "" stops the trace */
KORVALINK_API int KORVALINK_CALL SetFileLog(const char* Path);
/* One handler at a time: each of these two replaces the other's. NULL
   removes it. */
KORVALINK_API void KORVALINK_CALL SetKeepAliveHandler(KeepAliveHandlerFn Handler);
KORVALINK_API void KORVALINK_CALL SetKeepAliveHandlerEx(KeepAliveHandlerExFn Handler, void* User);
KORVALINK_API int KORVALINK_CALL SetModoEpson(int On);
/* Count: 1 to 100 tries of each exchange, the range of KorvaLinkSetRetries;
   another value changes nothing. Answers the previous count. */
KORVALINK_API int KORVALINK_CALL SetCommandRetries(int Count);
/* 255 new protocol on, 0 off */
KORVALINK_API int KORVALINK_CALL ProtocolMode(int Mode);

/* Exchanges */
KORVALINK_API int KORVALINK_CALL CambiarVelocidad(int Handle, korva_int32 Baud);
KORVALINK_API int KORVALINK_CALL MandaPaqueteFiscal(int Handle, const char* Command);
/* What the last frame sent got back; never an earlier command's, which
   each new frame clears before it goes out. UltimaRespuesta: the answer
   text, or "" and KL_ERR_NO_ANSWER when that frame got none (a failed
   exchange). UltimoStatus: its two status words, or 0 and 0 with
   KL_ERR_NO_ANSWER. ObtenerNumeroDePaquetes: the frame's sequence byte,
   and its answer's and the command it echoes, 0 and 0 when it got none;
   KL_OK. A call refused before anything was sent (-1, -8, -10, -13, -17,
   -18) leaves them as they were. */
KORVALINK_API int KORVALINK_CALL UltimaRespuesta(int Handle, char* Buffer, int Size);
KORVALINK_API int KORVALINK_CALL UltimoStatus(int Handle, unsigned short* FiscalStatus,
                                              unsigned short* PrinterStatus);
KORVALINK_API int KORVALINK_CALL ObtenerNumeroDePaquetes(int Handle, int* Enviado, int* Recibido,
                                                         int* Comando);
KORVALINK_API int KORVALINK_CALL EnviarByte(int Handle, int Byte);

/* Sends the link's last frame again, byte for byte: the same sequence byte,
   so a printer that already ran the command answers from memory and one that
   never got it runs it now; either way it runs once. The way out of an
   unknown outcome (KorvaLinkOutcomeUnknown): after -4, -5, -6, -7, -12 or
   -16 on a fiscal command call this (after -7 or -16 on a link opened again
   to the same place), never send the command as a new frame.

   The printer recognises a repeated frame only for 30 seconds after its
   last word on it (its answer, or a DC2/DC4 while it worked; the link
   counts from the frame's sending when it heard nothing): past that it
   would run it as new. So the repeat is refused, and nothing sent, with
   KL_ERR_TOO_LATE once the frame would reach the printer later than that
   (the link keeps half a second in hand), and with KL_ERR_NOTHING_SENT
   when the last frame's outcome is known or something else reached the
   printer after it. After either refusal the outcome stays unknown and
   only the printer can tell: ask its subtotal (or state), compare the item
   count and amount with what the program believes, then go on with the
   document or cancel it. Otherwise answers as MandaPaqueteFiscal. */
KORVALINK_API int KORVALINK_CALL RepetirPaqueteFiscal(int Handle);

/* Opens a link to a simulated printer of the registry model ModelKey ("kal"
   when NULL or empty) that lives in this process, so that a program's own
   tests need no printer and no second process. Each such link has a new
   printer, gone when the link closes, unless the key names one:
   "kal@caja1" is the printer caja1 (model kal), which lives as long as the
   process; opening that name again reaches it with its fiscal memory and
   open document, and the new link may repeat the last frame sent to it
   (RepetirPaqueteFiscal), as after reopening a lost link to a real printer.
   Answers the handle; KL_ERR_ARGUMENT when the key names no model, or a
   name already given to another model; KL_ERR_OPEN while another link has
   that named printer. */
KORVALINK_API int KORVALINK_CALL OpenSimFiscal(const char* ModelKey);

/* ---- Per link: settings, handler, errors (KorvaLink...) ---------------- */
/* Each link follows a process-wide setting until it is given its own with
   these calls; the setting calls answer the link's value before the call,
   KL_ERR_HANDLE for a handle that is not open and KL_ERR_ARGUMENT for a
   value outside the ones listed. */

/* The keep-alive handler of one link: its handle, the byte (DC2 or DC4) and
   the pointer given with it. Called as the process-wide handlers are; a
   link with its own handler calls only that one. */
typedef void (KORVALINK_CALL *KorvaLinkKeepAliveFn)(int Handle, int Caracter, void* User);

/* Handler NULL gives the link back to the process-wide handler. KL_OK. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetKeepAliveHandler(int Handle, KorvaLinkKeepAliveFn Handler,
                                                              void* User);
/* On: 1 the alternative variant, 0 the classic one. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetEpsonMode(int Handle, int On);
/* Mode: 255 the new protocol, 0 the classic one. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetProtocolMode(int Handle, int Mode);
/* Count: 1 to 100 tries of each exchange (as SetCommandRetries). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetRetries(int Handle, int Count);

/* Time-outs in milliseconds, each 1 to 3600000; 0 leaves that one as it is.
   FirstByteMs: from the end of a request to the first answer byte;
   InterByteMs: between bytes of one answer; KeepAliveMs: after each DC2/DC4.
   Defaults 1000, 300, 5000. KL_OK or KL_ERR_ARGUMENT. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetTimeouts(int Handle, int FirstByteMs, int InterByteMs,
                                                      int KeepAliveMs);
/* The link's three time-outs; a NULL pointer skips that one. */
KORVALINK_API int KORVALINK_CALL KorvaLinkGetTimeouts(int Handle, int* FirstByteMs, int* InterByteMs,
                                                      int* KeepAliveMs);
/* The same for the process-wide values (korvalink::SetTimeouts in C++). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetDefaultTimeouts(int FirstByteMs, int InterByteMs,
                                                             int KeepAliveMs);
KORVALINK_API int KORVALINK_CALL KorvaLinkGetDefaultTimeouts(int* FirstByteMs, int* InterByteMs,
                                                             int* KeepAliveMs);

/* The link's log handler: each line of the link's trace, as the trace file
   would get it (time stamp, "korvalink", the handle, the event or the
   bytes, without the line end), UTF-8 and ASCII only, is handed to it with
   the pointer given here, beside any trace file, so that a program puts
   the lines in its own log. Called on the thread of the call that writes
   the line (an exchange's, a close's, a refused call's); it must not wait
   on that link. NULL removes it. KL_OK. */
typedef void (KORVALINK_CALL *KorvaLinkLogFn)(int Handle, const char* Line, void* User);
KORVALINK_API int KORVALINK_CALL KorvaLinkSetLogHandler(int Handle, KorvaLinkLogFn Handler, void* User);

/* The link's own trace file (NULL or "": back to the process-wide trace).
   KL_OK, or KL_ERR_OPEN when the file cannot be opened (the link keeps its
   trace then). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetFileLog(int Handle, const char* Path);

/* The repeat window of this link in milliseconds, 1 to 30000 (0: the
   printer's whole 30000): a link may only be told a shorter one than the
   printer's, for a printer that forgets sooner, or for a program's own
   tests of its reconciliation. Answers the previous value. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSetRepeatWindow(int Handle, int Ms);

/* Gives up the wait of the link's exchange in course: it answers
   KL_ABANDONED (the printer may still run the command: an unknown outcome).
   From the link's handler it takes effect when the handler returns; from
   another thread, at the next byte or within 100 ms. Asked while no
   exchange is in course (from another thread, just before one starts), it
   gives up the next exchange's wait: the request is cleared when an
   exchange ends. KL_OK. */
KORVALINK_API int KORVALINK_CALL KorvaLinkAbandonExchange(int Handle);

/* A Spanish text for any result code of this library ("código
   desconocido" for others), in UTF-8; never NULL, never to be freed. */
KORVALINK_API const char* KORVALINK_CALL KorvaLinkErrorText(int Code);
/* The same in English ("unknown code" for others). */
KORVALINK_API const char* KORVALINK_CALL KorvaLinkErrorTextEnglish(int Code);

/* 1 when Code leaves the outcome unknown (the printer may have run the
   frame: KL_ERR_WRITE, KL_ERR_TIMEOUT, KL_ERR_FRAME, KL_ERR_GONE,
   KL_ABANDONED, KL_ERR_CLOSED), else 0. After such a code the only safe
   next step is RepetirPaqueteFiscal on the same link. */
KORVALINK_API int KORVALINK_CALL KorvaLinkOutcomeUnknown(int Code);

/* The operating system's error behind the failure of the link's last
   exchange, byte or speed change (errno on POSIX, GetLastError or
   WSAGetLastError on Windows; 0 when it did not fail, or failed for no
   system reason: a time-out, or a printer that closed the link, -7)
   in *Code, and its text, in the system's words, in Buffer (cut to Size
   bytes with its 0). Code and Buffer may be NULL (Size 0). KL_OK,
   KL_ERR_HANDLE, or KL_ERR_ARGUMENT for a NULL Buffer with Size > 0 or a
   negative Size. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSystemError(int Handle, int* Code, char* Buffer, int Size);
/* The same for the calling thread's last open (no handle exists): 0 when
   it opened or was refused for a bad argument; a refused connect gives
   ECONNREFUSED (WSAECONNREFUSED on Windows); a host name that does not
   resolve, the resolver's code and its text in words. IPv6 addresses
   ("::1") connect as IPv4 ones do. */
KORVALINK_API int KORVALINK_CALL KorvaLinkOpenError(int* Code, char* Buffer, int Size);

/* ---- The simulated printer in process (KorvaLinkSim...) ---------------- */
/* What the printer behind a handle of OpenSimFiscal printed, its state, and
   its faults, so that a program's own tests assert what the customer got
   without a second process. Any other handle answers KL_ERR_HANDLE. Texts
   are UTF-8. A call that fills Buffer copies at most Size - 1 bytes and the
   0, and answers the length of the whole text (call it with Size 0 to learn
   it), or a negative code; a NULL Buffer with Size > 0, or a negative Size,
   is KL_ERR_ARGUMENT. */

/* How many documents the printer keeps on its roll (the newest 1000; all of
   them go to the paper file), the one being printed included. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDocumentCount(int Handle);
/* Document Index (0 the oldest kept) as the printer printed it, one line of
   the model's width per line, each ended by a line feed. KL_ERR_ARGUMENT
   for an index out of range. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDocument(int Handle, int Index, char* Buffer, int Size);
/* Its record as a JSON object: "tipo", "numero", "estado" ("abierto",
   "cerrado", "anulado"), "lineas", "items" (each with "texto", "cantidad",
   "precio", "tasa", "importe"), "iva", "total", "pagado", "vuelto"... as
   docs/korva-sim.md lists. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDocumentJson(int Handle, int Index, char* Buffer,
                                                          int Size);
/* The whole roll kept, documents one after the other. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimRoll(int Handle, char* Buffer, int Size);
/* The state as a JSON object: status words, faults, counters, the day's
   totals. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimState(int Handle, char* Buffer, int Size);
/* The two status words a status request would get now. KL_OK. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimStatus(int Handle, unsigned short* FiscalStatus,
                                                    unsigned short* PrinterStatus);
/* Brings on (On != 0) or ends a fault of the printer: "papel" (paper out),
   "tapa" (cover open), "mecanico" (mechanical error), "offline",
   "memoria-casi-llena", "memoria-llena" (fiscal memory almost full, full),
   "reloj" (the clock lost its time). KL_OK, or KL_ERR_ARGUMENT for another
   name. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimSetFault(int Handle, const char* Fault, int On);
/* 1 while the fault lasts, 0 when not, KL_ERR_ARGUMENT for another name. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimFault(int Handle, const char* Fault);
/* A new printer of the same model: a new day (NewMemory 0: the fiscal
   memory stays, the day's totals and the open document go) or a new
   fiscal memory (NewMemory 1); every fault ends, the printer's and the
   line's (queued, counted or random), an answer not yet sent is never
   sent, and the roll starts empty. KL_OK. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimReset(int Handle, int NewMemory);
/* Appends every document to the file at Path (UTF-8 text) as it is
   printed; NULL or "" stops. KL_OK, or KL_ERR_OPEN. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimSetPaperFile(int Handle, const char* Path);

/* The line's faults and settings (those of korva-sim's options and orders).
   Each answers KL_OK, KL_ERR_HANDLE, or KL_ERR_ARGUMENT for a value out of
   its range (negative times and counts, percentages beyond 0..100). */
/* The next answer comes Ms later, with DC2/DC4 meanwhile (0..600000). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimBusy(int Handle, int Ms);
/* Every answer comes Ms later (0 ends it). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimBusyEvery(int Handle, int Ms);
/* DC2/DC4 every Ms while the printer works (10..60000; 200 at the start). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimSetKeepAliveEvery(int Handle, int Ms);
/* The next Count answers go out with a bad check, or are not sent. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimCorruptNext(int Handle, int Count);
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDropNext(int Handle, int Count);
/* That percentage of answers damaged, and lost, drawn from Seed. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimRandomly(int Handle, int CorruptPercent,
                                                      int DropPercent, korva_uint32 Seed);
/* The printer goes away now, or after that many answers (> 0). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDisconnect(int Handle);
KORVALINK_API int KORVALINK_CALL KorvaLinkSimDisconnectAfter(int Handle, int Answers);
/* Answers go out at the pace of Baud (10 bits a byte; 0: at once). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimSetPacing(int Handle, korva_int32 Baud);
/* The protocol variant the printer answers in: -1 its model's, 0 the
   classic one, 1 the alternative one. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimSetVariant(int Handle, int Variant);
/* Commands run, answers sent again, frames refused with NAK (any may be
   NULL). */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimCounters(int Handle, korva_int32* Executed,
                                                      korva_int32* Repeated, korva_int32* Naks);
/* What the line did and what is still to come, by name (fixed 32-bit
   ints; a count beyond 2147483647 answers 2147483647). The wire's
   counters: "ejecutados" (commands run), "repetidos" (frames taken for a
   retry: answered again, not run), "reenviados" (answers sent again),
   "nak" (frames refused with NAK), "danados" (answers sent with a bad
   check), "perdidos" (answers never sent), "keepalives" (DC2/DC4 bytes
   sent). The line's faults still to come: "ocupado" (ms of the next
   answer's delay), "corromper", "perder" (answers), "desconectar" (answers
   before the printer goes away, -1 none; 0 once it went). The open
   document: "items" (its items so far, 0 when none is open). The
   number, or KL_ERR_ARGUMENT for another name. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimCounter(int Handle, const char* Name);
/* The last exchanges (the newest 200 at most) whose id is above After, as
   a JSON array of {"id", "ms", "secuencia", "opcode", "comando",
   "veredicto" ("ejecutado", "repetido", "rechazado", "nak", "reenviado",
   "otra-variante"), "status_impresor", "status_fiscal", "fallas"}. */
KORVALINK_API int KORVALINK_CALL KorvaLinkSimExchanges(int Handle, int After, char* Buffer,
                                                       int Size);
/* ---- end of the simulated printer's calls ------------------------------ */

#ifdef __cplusplus
}  /* extern "C" */
#endif

#endif  /* KORVALINK_H */
