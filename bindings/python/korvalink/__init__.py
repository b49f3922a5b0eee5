"""korvalink for Python: a link to a fiscal printer (serial port, TCP
converter, or the simulated printer inside the process) over the korvalink
library, and a pytest plugin that starts korva-sim for a program's tests.

    import korvalink

    with korvalink.Link("127.0.0.1:9100") as link:
        link.send("@", "B", "T")                # opens a ticket
        answer = link.send("C", "P", "Subtotal", "0")
        print(answer.fields, hex(answer.fiscal_status))
"""
from __future__ import annotations

from . import _native
from .errors import (ABANDONED, ERR_ARGUMENT, ERR_BUSY, ERR_CLOSED, ERR_CONNECT, ERR_FRAME, ERR_GONE,
                     ERR_HANDLE, ERR_NO_ANSWER, ERR_NOTHING_SENT, ERR_OPEN, ERR_TIMEOUT,
                     ERR_SYSTEM, ERR_TOO_LATE, ERR_TOO_LONG, ERR_TOO_MANY, ERR_WRITE, OK, OTHER_VARIANT, STATPRN,
                     KorvaLinkError, OpenError, OutcomeUnknown, RepeatRefused, error_text,
                     outcome_unknown)
from .link import CODE_PAGE, FS, Answer, Link, frame
from .sim import SimPrinter
from .simserver import InProcessSim, SimServer

try:
    from ._version import __version__
except ImportError:  # the source tree, before the build writes it
    __version__ = "0+fuente"


def library_version() -> str:
    """The loaded library's version ("1.0.0")."""
    version: bytes = _native.lib().KorvaLinkVersion()
    return version.decode()


__all__ = [
    "ABANDONED", "ERR_ARGUMENT", "ERR_BUSY", "ERR_SYSTEM", "ERR_TOO_LATE", "ERR_CLOSED", "ERR_CONNECT", "ERR_FRAME", "ERR_GONE", "ERR_HANDLE",
    "ERR_NO_ANSWER", "ERR_NOTHING_SENT", "ERR_OPEN", "ERR_TIMEOUT", "ERR_TOO_LONG", "ERR_TOO_MANY",
    "ERR_WRITE", "OK", "OTHER_VARIANT", "STATPRN", "CODE_PAGE", "FS", "Answer", "InProcessSim",
    "KorvaLinkError", "Link", "OpenError", "OutcomeUnknown", "RepeatRefused", "SimPrinter", "SimServer",
    "error_text", "frame", "library_version", "outcome_unknown", "__version__",
]
