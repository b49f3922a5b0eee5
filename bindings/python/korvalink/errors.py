"""korvalink's failures as exceptions: each carries the library's code and
its Spanish text; an unknown outcome carries the way out of it."""
from __future__ import annotations

from typing import TYPE_CHECKING, Optional

from . import _native

if TYPE_CHECKING:
    from .link import Answer, Link

# The codes a program tells apart by name (korvalink.h lists them all).
OK = 0
ERR_HANDLE = -1
ERR_OPEN = -2
ERR_CONNECT = -3
ERR_WRITE = -4
ERR_TIMEOUT = -5
ERR_FRAME = -6
ERR_GONE = -7
ERR_ARGUMENT = -8
STATPRN = -9
ERR_TOO_LONG = -10
ERR_NO_ANSWER = -11
ABANDONED = -12
ERR_NOTHING_SENT = -13
OTHER_VARIANT = -14
ERR_TOO_MANY = -15
ERR_CLOSED = -16
ERR_BUSY = -17
ERR_TOO_LATE = -18
ERR_SYSTEM = -19


def error_text(code: int) -> str:
    """The library's Spanish text for a result code."""
    text: Optional[bytes] = _native.lib().KorvaLinkErrorText(code)
    return (text or b"").decode("utf-8", errors="replace")


def outcome_unknown(code: int) -> bool:
    """Whether the printer may have run the frame after this code: then the
    only safe next step is to repeat the same frame (Link.repeat)."""
    return bool(_native.lib().KorvaLinkOutcomeUnknown(code))


class KorvaLinkError(Exception):
    """A call of korvalink answered a failure: `code` (negative, as
    korvalink.h lists them) and `text`, the library's Spanish text."""

    def __init__(self, code: int, detail: str = "") -> None:
        self.code = code
        self.text = error_text(code)
        self.detail = detail
        message = "%s (%d)" % (self.text, code)
        super().__init__(message + (": " + detail if detail else ""))

    @property
    def english(self) -> str:
        """The same text in English, from libraries that have it."""
        call = _native.optional("KorvaLinkErrorTextEnglish")
        if call is None:
            return self.text
        text: Optional[bytes] = call(self.code)
        return (text or b"").decode("utf-8", errors="replace")


class OpenError(KorvaLinkError):
    """A link could not be opened; `system_code` and `system_text` are the
    operating system's error behind it (0 and "" when there was none)."""

    def __init__(self, code: int, where: str, system_code: int, system_text: str) -> None:
        self.where = where
        self.system_code = system_code
        self.system_text = system_text
        super().__init__(code, where + (" (%s)" % system_text if system_text else ""))


class RepeatRefused(KorvaLinkError):
    """The repeat of an unknown outcome was refused and nothing was sent:
    the link no longer holds the frame as the printer's last one
    (ERR_NOTHING_SENT), or the printer would no longer take it for a repeat.
    The outcome stays unknown, and only the printer can tell: ask its
    subtotal (or state), compare the item count and amount with what the
    program believes, then go on with the document or cancel it."""


class OutcomeUnknown(KorvaLinkError):
    """The frame left and its answer did not come back: the printer may
    have run the command or not. Never send the command again as a new
    frame (a second item, a second payment): call repeat(), which sends the
    same frame again (opening the link again when it was lost), so that the
    printer runs it exactly once and its answer comes back."""

    def __init__(self, code: int, link: "Link") -> None:
        super().__init__(code)
        self.link = link

    def repeat(self) -> "Answer":
        """The same frame again on the link (reopened to the same place
        after the link was lost): the answer, or another KorvaLinkError
        (another OutcomeUnknown to repeat again; RepeatRefused when the
        printer can no longer be asked to repeat it)."""
        return self.link.repeat(after=self.code)
