"""The C library and its declarations, loaded on first use.

Every integer of korvalink's C interface is a 32-bit integer on every
platform, so each is declared c_int32 here. On Windows the DLL's calls and
handlers are __stdcall on x86 (WinDLL, WINFUNCTYPE), which on x64 is the one
convention anyway.
"""
from __future__ import annotations

import ctypes
import os
import sys
import threading
from typing import Any, Callable, List, Optional, Tuple, Type

WINDOWS = sys.platform == "win32"

# The environment variable naming the library to load (a path), for a build
# tree or a library installed beside the program.
LIBRARY_VARIABLE = "KORVALINK_LIBRARY"

_i32 = ctypes.c_int32
_u16p = ctypes.POINTER(ctypes.c_uint16)
_i32p = ctypes.POINTER(ctypes.c_int32)
_str = ctypes.c_char_p
_buf = ctypes.c_char_p

_FUNCTYPE: Callable[..., Any] = ctypes.WINFUNCTYPE if WINDOWS else ctypes.CFUNCTYPE  # type: ignore[attr-defined]

# A link's keep-alive handler: its handle, the byte (DC2 or DC4), the user pointer.
KeepAliveFn: Type[Any] = _FUNCTYPE(None, _i32, _i32, ctypes.c_void_p)

# Each row: the name, the result type, the argument types. Calls that a
# library of an earlier build may lack are looked up when used (optional()).
_DECLARATIONS: List[Tuple[str, Any, List[Any]]] = [
    ("KorvaLinkVersion", _str, []),
    ("OpenComFiscal", _i32, [_i32, _i32]),
    ("OpenTcpFiscal", _i32, [_str, _i32, _i32, _i32]),
    ("OpenDeviceFiscal", _i32, [_str, _i32]),
    ("OpenSimFiscal", _i32, [_str]),
    ("CloseComFiscal", _i32, [_i32]),
    ("MandaPaqueteFiscal", _i32, [_i32, _buf]),
    ("RepetirPaqueteFiscal", _i32, [_i32]),
    ("UltimaRespuesta", _i32, [_i32, _buf, _i32]),
    ("UltimoStatus", _i32, [_i32, _u16p, _u16p]),
    ("ObtenerNumeroDePaquetes", _i32, [_i32, _i32p, _i32p, _i32p]),
    ("EnviarByte", _i32, [_i32, _i32]),
    ("CambiarVelocidad", _i32, [_i32, _i32]),
    ("KorvaLinkSetKeepAliveHandler", _i32, [_i32, KeepAliveFn, ctypes.c_void_p]),
    ("KorvaLinkSetEpsonMode", _i32, [_i32, _i32]),
    ("KorvaLinkSetProtocolMode", _i32, [_i32, _i32]),
    ("KorvaLinkSetRetries", _i32, [_i32, _i32]),
    ("KorvaLinkSetTimeouts", _i32, [_i32, _i32, _i32, _i32]),
    ("KorvaLinkGetTimeouts", _i32, [_i32, _i32p, _i32p, _i32p]),
    ("KorvaLinkSetFileLog", _i32, [_i32, _str]),
    ("KorvaLinkAbandonExchange", _i32, [_i32]),
    ("KorvaLinkErrorText", _str, [_i32]),
    ("KorvaLinkOutcomeUnknown", _i32, [_i32]),
    ("KorvaLinkSystemError", _i32, [_i32, _i32p, _buf, _i32]),
    ("KorvaLinkOpenError", _i32, [_i32p, _buf, _i32]),
    ("KorvaLinkSimDocumentCount", _i32, [_i32]),
    ("KorvaLinkSimDocument", _i32, [_i32, _i32, _buf, _i32]),
    ("KorvaLinkSimDocumentJson", _i32, [_i32, _i32, _buf, _i32]),
    ("KorvaLinkSimRoll", _i32, [_i32, _buf, _i32]),
    ("KorvaLinkSimState", _i32, [_i32, _buf, _i32]),
    ("KorvaLinkSimStatus", _i32, [_i32, _u16p, _u16p]),
    ("KorvaLinkSimSetFault", _i32, [_i32, _str, _i32]),
    ("KorvaLinkSimFault", _i32, [_i32, _str]),
    ("KorvaLinkSimReset", _i32, [_i32, _i32]),
    ("KorvaLinkSimSetPaperFile", _i32, [_i32, _str]),
    ("KorvaLinkSimBusy", _i32, [_i32, _i32]),
    ("KorvaLinkSimCorruptNext", _i32, [_i32, _i32]),
    ("KorvaLinkSimDropNext", _i32, [_i32, _i32]),
    ("KorvaLinkSimDisconnect", _i32, [_i32]),
    ("KorvaLinkSimDisconnectAfter", _i32, [_i32, _i32]),
]

_OPTIONAL: List[Tuple[str, Any, List[Any]]] = [
    ("KorvaLinkErrorTextEnglish", _str, [_i32]),
]

_lock = threading.Lock()
_library: Optional[ctypes.CDLL] = None


def library_path() -> str:
    """The library this process loads: KORVALINK_LIBRARY when set, else
    korvalink.dll beside this package on Windows (the Windows wheel carries
    it), else libkorvalink.so.1 from the loader's search path."""
    named = os.environ.get(LIBRARY_VARIABLE)
    if named:
        return named
    if WINDOWS:
        return os.path.join(os.path.dirname(os.path.abspath(__file__)), "korvalink.dll")
    return "libkorvalink.so.1"


def _declare(lib: ctypes.CDLL, rows: List[Tuple[str, Any, List[Any]]]) -> None:
    for name, restype, argtypes in rows:
        try:
            function = getattr(lib, name)
        except AttributeError:
            continue
        function.restype = restype
        function.argtypes = argtypes


def lib() -> Any:
    """The loaded library, its calls declared. Loaded once, when a link is
    first opened, so that importing the package (as pytest does with its
    plugin) never needs it."""
    global _library
    with _lock:
        if _library is None:
            path = library_path()
            loader = ctypes.WinDLL if WINDOWS else ctypes.CDLL  # type: ignore[attr-defined]
            try:
                loaded = loader(path)
            except OSError as error:
                raise OSError(
                    "korvalink: no se pudo cargar %s (%s); %s puede nombrar la biblioteca"
                    % (path, error, LIBRARY_VARIABLE)) from error
            _declare(loaded, _DECLARATIONS)
            _declare(loaded, _OPTIONAL)
            _library = loaded
        return _library


def optional(name: str) -> Optional[Callable[..., Any]]:
    """A call that a library of an earlier version may lack, or None."""
    return getattr(lib(), name, None)


def text_of(call: Callable[[ctypes.Array[ctypes.c_char], int], int]) -> str:
    """A UTF-8 text of a call that fills a buffer and answers the whole
    length (a negative code on failure, raised as KorvaLinkError)."""
    from .errors import KorvaLinkError
    size = 4096
    while True:
        buffer = ctypes.create_string_buffer(size)
        n = call(buffer, size)
        if n < 0:
            raise KorvaLinkError(n)
        if n < size:
            return buffer.raw[:n].decode("utf-8", errors="replace")
        size = n + 1  # the text grew, or never fitted
