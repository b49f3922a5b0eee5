#!/usr/bin/env python3
"""korva_status through ctypes: asks a fiscal printer for its status through
the shared korvalink and prints the answer and its two status words, bit by
bit.

    python3 korva_status.py HOST:PORT       korva-sim --tcp or a converter
    python3 korva_status.py /dev/ttyUSB0    a serial device
    python3 korva_status.py --sim [KEY]     a printer inside this process

The library is KORVALINK (a path) when set, else libkorvalink.so.1 from the
loader's search path (an installed package), or korvalink.dll on Windows.
"""
import ctypes
import os
import sys

KL_OK = 0
KL_STATPRN = -9

# The meaning of each bit for the reference family (kal and its kin).
FISCAL_BITS = [
    "Memoria Fiscal dañada", "Memoria de trabajo no consistente", None,
    "Comando no reconocido", "Campo de datos invalido",
    "Comando invalido para el estado fiscal", "Desborde de acumulador",
    "Memoria fiscal llena", "Memoria fiscal casi llena",
    "Memoria Fiscal inicializada", None, "Error en reloj",
    "Documento fiscal abierto", "Documento abierto",
    "Comando extra sobre STATPRN", None]  # bit 15: the printer never sets it
PRINTER_BITS = [
    "Impresor Ocupado", None, "Error Mecánico de Impresor", "Impresor Off-Line",
    "Falta Papel Journal", "Falta Papel Receipt", "Buffer de impresión lleno",
    "Buffer de impresión vacío", "Cobertura de Slip abierta",
    "Papel presente en Slip", "Cobertura de validación abierta",
    "Papel presente en validación", None, None, None,
    None]


def load():
    # On Windows the DLL's calls are __stdcall on x86 (WinDLL).
    windows = os.name == "nt"
    lib = (ctypes.WinDLL if windows else ctypes.CDLL)(
        os.environ.get("KORVALINK", "korvalink.dll" if windows else "libkorvalink.so.1"))
    lib.KorvaLinkVersion.restype = ctypes.c_char_p
    lib.KorvaLinkVersion.argtypes = []
    lib.OpenTcpFiscal.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_int, ctypes.c_int]
    lib.OpenDeviceFiscal.argtypes = [ctypes.c_char_p, ctypes.c_int]
    lib.OpenSimFiscal.argtypes = [ctypes.c_char_p]
    lib.CloseComFiscal.argtypes = [ctypes.c_int]
    lib.MandaPaqueteFiscal.argtypes = [ctypes.c_int, ctypes.c_char_p]
    lib.UltimaRespuesta.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    lib.UltimoStatus.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_ushort),
                                 ctypes.POINTER(ctypes.c_ushort)]
    return lib


def open_link(lib, args):
    where = args[0]
    if where == "--sim":
        return lib.OpenSimFiscal(args[1].encode() if len(args) > 1 else None)
    if where.startswith("/"):
        return lib.OpenDeviceFiscal(where.encode(), 0)
    host, _, port = where.rpartition(":")
    return lib.OpenTcpFiscal(host.encode(), int(port), 5000, 0)


def print_word(name, word, bits):
    print("%s: %04X" % (name, word))
    for i, text in enumerate(bits):
        if word & (1 << i) and text:
            print("  bit %2d: %s" % (i, text))


def main(args):
    if not args:
        print("uso: korva_status.py HOST:PUERTO | DISPOSITIVO | --sim [MODELO]", file=sys.stderr)
        return 2
    lib = load()
    print("korvalink %s" % lib.KorvaLinkVersion().decode())
    h = open_link(lib, args)
    if h < 0:
        print("no se pudo abrir %s (%d)" % (args[0], h), file=sys.stderr)
        return 1
    try:
        rc = lib.MandaPaqueteFiscal(h, b"*")  # the status request, opcode 0x2A
        if rc not in (KL_OK, KL_STATPRN):
            print("el impresor no respondio (%d)" % rc, file=sys.stderr)
            return 1
        answer = ctypes.create_string_buffer(1024)
        lib.UltimaRespuesta(h, answer, len(answer))
        fiscal, printer = ctypes.c_ushort(), ctypes.c_ushort()
        lib.UltimoStatus(h, ctypes.byref(fiscal), ctypes.byref(printer))
        text = answer.value.decode("cp850").replace("\x1c", "|")
        print("Respuesta: %s" % text)
        print_word("Estado del impresor", printer.value, PRINTER_BITS)
        print_word("Estado fiscal", fiscal.value, FISCAL_BITS)
        return 0
    finally:
        lib.CloseComFiscal(h)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
