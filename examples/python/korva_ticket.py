#!/usr/bin/env python3
"""korva_ticket through ctypes: prints a whole ticket (open, two items,
subtotal, payment, close) through the shared korvalink. A busy printer is
reported by the link's own handler, which gets its user pointer back, and
an unknown outcome is resolved by the retry rule: the same frame again with
RepetirPaqueteFiscal, never the command as a new frame. The printer knows
that frame for 30 seconds after its last word on it; once the library
refuses the repeat (-18, or -13) the printer's subtotal tells whether an
item ran, and the ticket goes on or is cancelled. Paper out, cover open or
offline stop the ticket with the reason.

    python3 korva_ticket.py HOST:PORT       korva-sim --tcp or a converter
    python3 korva_ticket.py /dev/ttyUSB0    a serial device
    python3 korva_ticket.py --sim [KEY]     a printer inside this process

The library is KORVALINK (a path) when set, else libkorvalink.so.1.
"""
import ctypes
import os
import sys

KL_OK, KL_STATPRN = 0, -9
KL_ERR_NOTHING_SENT, KL_ERR_TOO_LATE = -13, -18
LOST = {-7, -16}
FS = b"\x1c"
# Fiscal status bits that say a command was refused (reference family).
REFUSALS = [(0x0001, "Memoria Fiscal dañada"), (0x0002, "Memoria de trabajo no consistente"),
            (0x0008, "Comando no reconocido"), (0x0010, "Campo de datos invalido"),
            (0x0020, "Comando invalido para el estado fiscal"), (0x0040, "Desborde de acumulador"),
            (0x0080, "Memoria fiscal llena")]

# The printer's reasons to stop a ticket (printer status word).
STOPS = [(0x0010, "falta papel (diario)"), (0x0020, "falta papel (ticket)"),
         (0x0100, "la tapa está abierta"), (0x0008, "el impresor está fuera de línea"),
         (0x0004, "error mecánico")]

# On Windows the DLL's calls and handlers are __stdcall (WinDLL, WINFUNCTYPE),
# which on x64 is the one convention anyway.
WINDOWS = os.name == "nt"
lib = (ctypes.WinDLL if WINDOWS else ctypes.CDLL)(
    os.environ.get("KORVALINK", "korvalink.dll" if WINDOWS else "libkorvalink.so.1"))
lib.OpenTcpFiscal.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int]
lib.OpenDeviceFiscal.argtypes = [ctypes.c_char_p, ctypes.c_int]
lib.OpenSimFiscal.argtypes = [ctypes.c_char_p]
lib.MandaPaqueteFiscal.argtypes = [ctypes.c_int, ctypes.c_char_p]
lib.UltimaRespuesta.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
lib.UltimoStatus.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_ushort), ctypes.POINTER(ctypes.c_ushort)]
lib.KorvaLinkErrorText.restype = ctypes.c_char_p
lib.KorvaLinkOutcomeUnknown.argtypes = [ctypes.c_int]
KeepAlive = (ctypes.WINFUNCTYPE if WINDOWS else ctypes.CFUNCTYPE)(None, ctypes.c_int, ctypes.c_int,
                                                                 ctypes.c_void_p)
lib.KorvaLinkSetKeepAliveHandler.argtypes = [ctypes.c_int, KeepAlive, ctypes.c_void_p]


class Point:
    """The place of the printer and what the handler heard."""
    def __init__(self, args):
        self.args = args
        self.busy = 0


points = {}


@KeepAlive
def on_busy(handle, caracter, user):
    point = points[user]
    point.busy += 1
    print("impresor ocupado (%s)" % ("DC2" if caracter == 0x12 else "DC4"), file=sys.stderr)


def open_place(point):
    where = point.args[0]
    if where == "--sim":
        key = point.args[1] if len(point.args) > 1 else ""
        h = lib.OpenSimFiscal(key.encode("cp850"))
    elif where.startswith("/"):
        h = lib.OpenDeviceFiscal(where.encode(), 0)
    else:
        host, _, port = where.rpartition(":")
        h = lib.OpenTcpFiscal(host.encode(), int(port), 5000, 0)
    if h >= 0:
        lib.KorvaLinkSetKeepAliveHandler(h, on_busy, id(point))
    return h


def text(rc):
    return lib.KorvaLinkErrorText(rc).decode("utf-8")


def unknown(rc):
    """After such a code the command may or may not have run."""
    return lib.KorvaLinkOutcomeUnknown(rc) == 1


def send(state, command):
    """One command, an unknown outcome resolved by the retry rule; -18 when
    it stays unknown and repeating is no longer possible."""
    rc = lib.MandaPaqueteFiscal(state["h"], command)
    tries = 0
    while unknown(rc) and tries < 5:
        tries += 1
        print("resultado desconocido (%s): se repite la misma trama" % text(rc), file=sys.stderr)
        if rc in LOST:
            lib.CloseComFiscal(state["h"])
            state["h"] = open_place(state["point"])
            if state["h"] < 0:
                return state["h"]
        rc = lib.RepetirPaqueteFiscal(state["h"])
    return KL_ERR_TOO_LATE if unknown(rc) else rc


class Unresolved(Exception):
    """The outcome stays unknown and the frame can no longer be repeated."""


def step(state, what, fields):
    rc = send(state, FS.join(f.encode("cp850") for f in fields))
    if rc in (KL_ERR_TOO_LATE, KL_ERR_NOTHING_SENT):
        print("%s: resultado desconocido y ya no se puede repetir (%s)" % (what, text(rc)), file=sys.stderr)
        raise Unresolved(what)
    if rc not in (KL_OK, KL_STATPRN):
        print("%s: %d %s" % (what, rc, text(rc)), file=sys.stderr)
        return None
    fiscal, printer = ctypes.c_ushort(), ctypes.c_ushort()
    lib.UltimoStatus(state["h"], ctypes.byref(fiscal), ctypes.byref(printer))
    for bit, reason in STOPS:
        if printer.value & bit:
            print("%s: el ticket se detiene: %s (impresor %04X)" % (what, reason, printer.value), file=sys.stderr)
            return None
    for bit, meaning in REFUSALS:
        if fiscal.value & bit:
            print("%s: rechazado: %s (fiscal %04X)" % (what, meaning, fiscal.value), file=sys.stderr)
            return None
    buf = ctypes.create_string_buffer(1024)
    lib.UltimaRespuesta(state["h"], buf, len(buf))
    return buf.value.split(FS)


def cents(amount):
    units, _, decimals = amount.partition(b".")
    return int(units or b"0") * 100 + int((decimals + b"00")[:2])


def sell(state, ticket, what, fields, price):
    """One item. When its outcome stays unknown the printer's subtotal
    tells: one item more and its amount, it ran; as before, it did not and
    goes out as a new frame; anything else cancels the ticket."""
    try:
        answer = step(state, what, fields)
        if answer:
            ticket["items"] += 1
            ticket["cents"] += price
        return answer
    except Unresolved:
        pass
    sub = step(state, "subtotal", ["C", "P", "Subtotal", "0"])
    if not sub:
        return None
    items, amount = int(sub[2]), cents(sub[3])
    if items == ticket["items"] + 1 and amount == ticket["cents"] + price:
        print("%s: el impresor lo registró: se sigue" % what, file=sys.stderr)
        ticket["items"] += 1
        ticket["cents"] += price
        return sub
    if items == ticket["items"] and amount == ticket["cents"]:
        print("%s: el impresor no lo registró: se manda como nuevo" % what, file=sys.stderr)
        return sell(state, ticket, what, fields, price)
    print("%s: el impresor tiene %d ítems y %s, se esperaban %d y %.2f: se cancela el ticket"
          % (what, items, sub[3].decode(), ticket["items"], ticket["cents"] / 100), file=sys.stderr)
    step(state, "cancelar", ["D", "Cancelar", "0.00", "C", "0"])
    return None


def main():
    if len(sys.argv) < 2:
        print("Uso: korva_ticket.py HOST:PUERTO | /dev/DISPOSITIVO | --sim [CLAVE]", file=sys.stderr)
        return 2
    point = Point(sys.argv[1:])
    points[id(point)] = point
    state = {"point": point, "h": open_place(point)}
    if state["h"] < 0:
        print("no se pudo abrir %s: %s" % (sys.argv[1], text(state["h"])), file=sys.stderr)
        return 1
    ticket = {"items": 0, "cents": 0}
    try:
        ok = (step(state, "abrir", ["@", "B", "T"]) and
              sell(state, ticket, "item 1", ["B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T"], 1000) and
              sell(state, ticket, "item 2", ["B", "Leche", "2.0", "1.50", "21.00", "M", "0.0", "1", "T"], 300))
        sub = ok and step(state, "subtotal", ["C", "P", "Subtotal", "0"])
        if sub:
            print("subtotal: %s items, %s" % (sub[2].decode(), sub[3].decode()))
        close = sub and step(state, "pago", ["D", "Efectivo", "13.00", "T", "0"]) and step(state, "cierre", ["E"])
    except Unresolved:
        close = None
    if close:
        print("ticket %s impreso" % close[2].decode())
    if point.busy:
        print("el impresor estuvo ocupado %d veces" % point.busy)
    lib.CloseComFiscal(state["h"])
    return 0 if close else 1


if __name__ == "__main__":
    sys.exit(main())
