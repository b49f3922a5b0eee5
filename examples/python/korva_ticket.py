#!/usr/bin/env python3
"""korva_ticket through ctypes: prints a whole ticket (open, two items,
subtotal, payment, close) through the shared korvalink. A busy printer is
reported by the link's own handler, which gets its user pointer back, and
an unknown outcome is resolved by the retry rule: the same frame again with
RepetirPaqueteFiscal, never the command as a new frame.

    python3 korva_ticket.py HOST:PORT       korva-sim --tcp or a converter
    python3 korva_ticket.py /dev/ttyUSB0    a serial device
    python3 korva_ticket.py --sim [KEY]     a printer inside this process

The library is KORVALINK (a path) when set, else libkorvalink.so.1.
"""
import ctypes
import os
import sys

KL_OK, KL_STATPRN = 0, -9
# After these the command may or may not have run.
UNKNOWN = {-4, -5, -6, -7, -12, -16}
LOST = {-7, -16}
FS = b"\x1c"
# Fiscal status bits that say a command was refused (reference family).
REFUSALS = [(0x0001, "Memoria Fiscal dañada"), (0x0002, "Memoria de trabajo no consistente"),
            (0x0008, "Comando no reconocido"), (0x0010, "Campo de datos invalido"),
            (0x0020, "Comando invalido para el estado fiscal"), (0x0040, "Desborde de acumulador"),
            (0x0080, "Memoria fiscal llena")]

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
    return lib.KorvaLinkErrorText(rc).decode("latin-1")


def send(state, command):
    """One command, an unknown outcome resolved by the retry rule."""
    rc = lib.MandaPaqueteFiscal(state["h"], command)
    tries = 0
    while rc in UNKNOWN and tries < 5:
        tries += 1
        print("resultado desconocido (%s): se repite la misma trama" % text(rc), file=sys.stderr)
        if rc in LOST:
            lib.CloseComFiscal(state["h"])
            state["h"] = open_place(state["point"])
            if state["h"] < 0:
                return state["h"]
        rc = lib.RepetirPaqueteFiscal(state["h"])
    return rc


def step(state, what, fields):
    rc = send(state, FS.join(f.encode("cp850") for f in fields))
    if rc not in (KL_OK, KL_STATPRN):
        print("%s: %d %s" % (what, rc, text(rc)), file=sys.stderr)
        return None
    fiscal, printer = ctypes.c_ushort(), ctypes.c_ushort()
    lib.UltimoStatus(state["h"], ctypes.byref(fiscal), ctypes.byref(printer))
    if printer.value & 0x0030:
        print("%s: falta papel" % what, file=sys.stderr)
    for bit, meaning in REFUSALS:
        if fiscal.value & bit:
            print("%s: rechazado: %s (fiscal %04X)" % (what, meaning, fiscal.value), file=sys.stderr)
            return None
    buf = ctypes.create_string_buffer(1024)
    lib.UltimaRespuesta(state["h"], buf, len(buf))
    return buf.value.split(FS)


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
    ok = (step(state, "abrir", ["@", "B", "T"]) and
          step(state, "item 1", ["B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T"]) and
          step(state, "item 2", ["B", "Leche", "2.0", "1.50", "21.00", "M", "0.0", "1", "T"]))
    sub = ok and step(state, "subtotal", ["C", "P", "Subtotal", "0"])
    if sub:
        print("subtotal: %s items, %s" % (sub[2].decode(), sub[3].decode()))
    close = sub and step(state, "pago", ["D", "Efectivo", "13.00", "T", "0"]) and step(state, "cierre", ["E"])
    if close:
        print("ticket %s impreso" % close[2].decode())
    if point.busy:
        print("el impresor estuvo ocupado %d veces" % point.busy)
    lib.CloseComFiscal(state["h"])
    return 0 if close else 1


if __name__ == "__main__":
    sys.exit(main())
