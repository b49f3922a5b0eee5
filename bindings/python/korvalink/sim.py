"""The simulated printer inside this process (a "sim" link): what it
printed, its state and its faults, so that a program's own tests assert
what the customer got. Texts are UTF-8, records JSON, as korva-sim's API
gives them."""
from __future__ import annotations

import ctypes
import json
from typing import Any, Callable, Dict, List, Tuple

from . import _native

Record = Dict[str, Any]


def _ok(code: int) -> int:
    if code < 0:
        from .errors import KorvaLinkError
        raise KorvaLinkError(code)
    return code


class SimPrinter:
    """The printer behind a link of Link.sim() (its handle is asked each
    time, so a link opened again reaches the printer it reaches)."""

    def __init__(self, handle: Callable[[], int]) -> None:
        self._handle = handle

    def document_count(self) -> int:
        """Documents kept on the roll (the newest 1000), the open one too."""
        return _ok(_native.lib().KorvaLinkSimDocumentCount(self._handle()))

    def document(self, index: int = -1) -> str:
        """Document INDEX (0 the oldest kept, -1 the newest) as printed."""
        h, i = self._handle(), self._index(index)
        return _native.text_of(lambda b, n: int(_native.lib().KorvaLinkSimDocument(h, i, b, n)))

    def record(self, index: int = -1) -> Record:
        """Document INDEX's record: "tipo", "numero", "estado", "items",
        "total"..."""
        h, i = self._handle(), self._index(index)
        text = _native.text_of(lambda b, n: int(_native.lib().KorvaLinkSimDocumentJson(h, i, b, n)))
        record: Record = json.loads(text)
        return record

    def documents(self) -> List[Record]:
        """Every document kept, oldest first, as records."""
        return [self.record(i) for i in range(self.document_count())]

    def roll(self) -> str:
        """The whole roll kept, documents one after the other."""
        h = self._handle()
        return _native.text_of(lambda b, n: int(_native.lib().KorvaLinkSimRoll(h, b, n)))

    def state(self) -> Record:
        """Status words, faults, counters, the day's totals."""
        h = self._handle()
        state: Record = json.loads(
            _native.text_of(lambda b, n: int(_native.lib().KorvaLinkSimState(h, b, n))))
        return state

    def status(self) -> Tuple[int, int]:
        """The printer and fiscal status words a status request would get."""
        fiscal, printer = ctypes.c_uint16(), ctypes.c_uint16()
        _ok(_native.lib().KorvaLinkSimStatus(self._handle(), ctypes.byref(fiscal),
                                             ctypes.byref(printer)))
        return printer.value, fiscal.value

    def fault(self, name: str, on: bool = True, **params: int) -> None:
        """Brings on (or ends, on=False) a fault by the names of korva-sim's
        API: the printer's "papel", "tapa", "mecanico", "offline",
        "memoria-casi-llena", "memoria-llena", "reloj"; the line's
        "ocupado" (ms=), "corromper" and "perder" (cantidad=, 1 when not
        given), "desconectar"."""
        lib, h = _native.lib(), self._handle()
        count = int(params.get("cantidad", 1))
        if name == "ocupado":
            _ok(lib.KorvaLinkSimBusy(h, int(params["ms"]) if on else 0))
        elif name == "corromper":
            _ok(lib.KorvaLinkSimCorruptNext(h, count if on else 0))
        elif name == "perder":
            _ok(lib.KorvaLinkSimDropNext(h, count if on else 0))
        elif name == "desconectar":
            if on:
                _ok(lib.KorvaLinkSimDisconnect(h))
        else:
            _ok(lib.KorvaLinkSimSetFault(h, name.encode(), 1 if on else 0))

    def has_fault(self, name: str) -> bool:
        """Whether the printer's fault NAME lasts."""
        return bool(_ok(_native.lib().KorvaLinkSimFault(self._handle(), name.encode())))

    def reset(self, new_memory: bool = False) -> None:
        """A new printer of the same model: a new day, or a new fiscal memory."""
        _ok(_native.lib().KorvaLinkSimReset(self._handle(), 1 if new_memory else 0))

    def set_paper_file(self, path: str) -> None:
        """Appends every document to PATH as it is printed ("" stops)."""
        _ok(_native.lib().KorvaLinkSimSetPaperFile(self._handle(), path.encode()))

    def _index(self, index: int) -> int:
        return index if index >= 0 else self.document_count() + index
