"""A link to a fiscal printer: a serial port, a TCP converter, or the
simulated printer inside this process."""
from __future__ import annotations

import ctypes
import re
from types import TracebackType
from typing import Callable, Iterable, NamedTuple, Optional, Tuple, Type, Union

from . import _native
from .errors import (ERR_ARGUMENT, ERR_CLOSED, ERR_GONE, ERR_NOTHING_SENT, ERR_TOO_LATE, OK, STATPRN,
                     KorvaLinkError, OpenError, OutcomeUnknown, RepeatRefused, outcome_unknown)

# What RepetirPaqueteFiscal answers when it sends nothing: the outcome stays
# unknown (RepeatRefused).
REPEAT_REFUSALS = (ERR_NOTHING_SENT, ERR_TOO_LATE)
from .sim import SimPrinter

# The field separator of the protocol, between the opcode and each field.
FS = b"\x1c"
# The printer's code page: text goes out and comes back in it.
CODE_PAGE = "cp850"
# The longest answer the protocol carries (64 KiB on the wire).
_ANSWER_SIZE = 65536 + 1

Field = Union[str, bytes]
Command = Union[str, int]
KeepAliveHandler = Callable[[int], None]


class Answer(NamedTuple):
    """What the printer answered: its fields (after the two status words,
    as text of its code page), the two status words, and whether it asked to
    be polled with STATPRN (class S of the new protocol, code -9)."""
    fields: Tuple[str, ...]
    printer_status: int
    fiscal_status: int
    statprn: bool = False


def encode_field(field: Field, index: int) -> bytes:
    """A field as the printer's bytes: str in code page 850 (a character it
    lacks is refused, never replaced), bytes as they are."""
    if isinstance(field, bytes):
        data = field
    else:
        try:
            data = field.encode(CODE_PAGE)
        except UnicodeEncodeError as error:
            bad = field[error.start]
            raise ValueError(
                "korvalink: el campo %d (%r) tiene %r (U+%04X), que no existe en la página de "
                "códigos 850 del impresor" % (index, field, bad, ord(bad))) from None
    for byte, name in ((0x1C, "separador de campos (FS)"), (0x00, "byte 0")):
        if byte in data:
            raise ValueError("korvalink: el campo %d (%r) lleva un %s" % (index, field, name))
    return data


def encode_command(command: Command) -> bytes:
    """The opcode as one byte: a one-character str ("@", "B") in code page
    850, or its value (0x2A, 0xA1)."""
    if isinstance(command, int):
        if not 1 <= command <= 255:
            raise ValueError("korvalink: el código de comando %r no es un byte de 1 a 255" % command)
        return bytes([command])
    if len(command) != 1:
        raise ValueError("korvalink: el comando %r no es un solo carácter" % command)
    return encode_field(command, 0)


def frame(command: Command, fields: Iterable[Field]) -> bytes:
    """opcode { FS field }: the contents of a request."""
    data = encode_command(command)
    for index, field in enumerate(fields, 1):
        data += FS + encode_field(field, index)
    return data


def _checked(code: int) -> int:
    if code < 0:
        raise KorvaLinkError(code)
    return code


def _open_error(code: int, where: str) -> OpenError:
    system = ctypes.c_int32(0)
    text = ctypes.create_string_buffer(512)
    _native.lib().KorvaLinkOpenError(ctypes.byref(system), text, len(text))
    return OpenError(code, where, system.value, text.value.decode("utf-8", errors="replace"))


_COM = re.compile(r"^COM([0-9]+)$", re.IGNORECASE)


def _opener(where: str, timeout_ms: int) -> Callable[[], int]:
    """How to open (and open again) the place WHERE names: "sim" or
    "sim:KEY", "COMn", a device path, or HOST:PORT."""
    lib = _native.lib()
    if where == "sim" or where.startswith("sim:"):
        key = where[4:].encode()
        return lambda: int(lib.OpenSimFiscal(key))
    com = _COM.match(where)
    if com:
        number = int(com.group(1))
        return lambda: int(lib.OpenComFiscal(number, 0))
    host, colon, port = where.rpartition(":")
    if colon and port.isdigit() and not where.startswith("/"):
        host_bytes, port_number = host.strip("[]").encode(), int(port)
        return lambda: int(lib.OpenTcpFiscal(host_bytes, port_number, timeout_ms, 0))
    path = where.encode()
    return lambda: int(lib.OpenDeviceFiscal(path, 0))


class Link:
    """An open link. `where` is "HOST:PORT" (korva-sim --tcp, a converter),
    "COMn" or a serial device path, or "sim" / "sim:KEY" (a printer of that
    model inside this process). Close it with close(), or use it in a with.
    One thread at a time uses a link."""

    def __init__(self, where: str, timeout_ms: int = 0) -> None:
        self.where = where
        self._open = _opener(where, timeout_ms)
        self._handle = -1
        self._answer = ctypes.create_string_buffer(_ANSWER_SIZE)
        self._keepalive: Optional[KeepAliveHandler] = None
        self._keepalive_fn: Optional[object] = None
        self._handler_error: Optional[BaseException] = None
        # A fixture's link that its users' close() leaves open (simserver).
        self._keep_open = False
        self._reopen()

    @classmethod
    def tcp(cls, host: str, port: int, timeout_ms: int = 0) -> "Link":
        """TCP to an Ethernet-serial converter (or korva-sim --tcp)."""
        return cls("%s:%d" % (host, port), timeout_ms)

    @classmethod
    def serial(cls, port: Union[int, str]) -> "Link":
        """Serial port n (COMn; /dev/ttyS(n-1) on POSIX) or a device path."""
        return cls("COM%d" % port if isinstance(port, int) else port)

    @classmethod
    def sim(cls, model: str = "kal") -> "Link":
        """A simulated printer of that model inside this process."""
        return cls("sim:" + model)

    # -- opening and closing ------------------------------------------------

    def _reopen(self) -> None:
        if self._handle >= 0:
            _native.lib().CloseComFiscal(self._handle)
            self._handle = -1
        handle = self._open()
        if handle < 0:
            raise _open_error(handle, self.where)
        self._handle = handle
        if self._keepalive_fn is not None:
            _native.lib().KorvaLinkSetKeepAliveHandler(handle, self._keepalive_fn, None)

    @property
    def handle(self) -> int:
        """The library's handle of this link (-1 once closed)."""
        return self._handle

    @property
    def closed(self) -> bool:
        return self._handle < 0

    def close(self) -> None:
        if self._handle >= 0 and not self._keep_open:
            _native.lib().CloseComFiscal(self._handle)
            self._handle = -1

    def __enter__(self) -> "Link":
        return self

    def __exit__(self, kind: Optional[Type[BaseException]], value: Optional[BaseException],
                 trace: Optional[TracebackType]) -> None:
        self.close()

    def __del__(self) -> None:
        try:
            self.close()
        except Exception:
            pass

    def __repr__(self) -> str:
        return "<korvalink.Link %s %s>" % (self.where, "closed" if self.closed else self._handle)

    def _live(self) -> int:
        if self._handle < 0:
            raise KorvaLinkError(-1, "el enlace está cerrado")
        return self._handle

    # -- exchanges ----------------------------------------------------------

    def send(self, command: Command, *fields: Field) -> Answer:
        """Sends one command (its opcode, then its fields) and answers what
        the printer answered. Raises OutcomeUnknown when the printer may
        have run it without its answer coming back (call its repeat()), and
        KorvaLinkError for the other failures."""
        data = frame(command, fields)
        return self._result(_native.lib().MandaPaqueteFiscal(self._live(), data))

    def repeat(self, after: int = 0) -> Answer:
        """The link's last frame again, byte for byte: the way out of an
        unknown outcome. After the link was lost (`after` -7 or -16) the
        same place is opened again first."""
        if after in (ERR_GONE, ERR_CLOSED) or self._handle < 0:
            self._reopen()
        code = _native.lib().RepetirPaqueteFiscal(self._handle)
        if code in REPEAT_REFUSALS:
            raise RepeatRefused(code)
        return self._result(code)

    def _result(self, code: int) -> Answer:
        handler_error, self._handler_error = self._handler_error, None
        if code in (OK, STATPRN):
            return self._read_answer(code == STATPRN)
        if outcome_unknown(code):
            raise OutcomeUnknown(code, self) from handler_error
        raise KorvaLinkError(code) from handler_error

    def _read_answer(self, statprn: bool) -> Answer:
        lib = _native.lib()
        _checked(lib.UltimaRespuesta(self._handle, self._answer, len(self._answer)))
        fiscal, printer = ctypes.c_uint16(), ctypes.c_uint16()
        _checked(lib.UltimoStatus(self._handle, ctypes.byref(fiscal), ctypes.byref(printer)))
        parts = self._answer.value.split(FS)[2:]
        return Answer(tuple(p.decode(CODE_PAGE) for p in parts), printer.value, fiscal.value,
                      statprn)

    def send_byte(self, byte: int) -> None:
        """One raw byte on the line (ACK, say)."""
        _checked(_native.lib().EnviarByte(self._live(), byte))

    def packets(self) -> Tuple[int, int, int]:
        """The sequence byte last sent, the one last received, and the
        opcode the last answer echoed."""
        sent, received, command = ctypes.c_int32(), ctypes.c_int32(), ctypes.c_int32()
        _checked(_native.lib().ObtenerNumeroDePaquetes(self._live(), ctypes.byref(sent),
                                                       ctypes.byref(received),
                                                       ctypes.byref(command)))
        return sent.value, received.value, command.value

    def abandon(self) -> None:
        """Gives up the wait of the exchange in course (from the keep-alive
        handler or another thread): it raises OutcomeUnknown (-12)."""
        _checked(_native.lib().KorvaLinkAbandonExchange(self._live()))

    def system_error(self) -> Tuple[int, str]:
        """The operating system's error behind the link's last failure."""
        code = ctypes.c_int32(0)
        text = ctypes.create_string_buffer(512)
        _checked(_native.lib().KorvaLinkSystemError(self._live(), ctypes.byref(code), text,
                                                    len(text)))
        return code.value, text.value.decode("utf-8", errors="replace")

    # -- settings -----------------------------------------------------------

    def set_speed(self, baud: int) -> None:
        """The local line speed (the printer is told with its own command)."""
        _checked(_native.lib().CambiarVelocidad(self._live(), baud))

    def set_retries(self, count: int) -> int:
        """Tries of each exchange (1 to 100); answers the previous count."""
        return _checked(_native.lib().KorvaLinkSetRetries(self._live(), count))

    def set_new_protocol(self, on: bool = True) -> None:
        """The new protocol (STATPRN) on or off."""
        _checked(_native.lib().KorvaLinkSetProtocolMode(self._live(), 255 if on else 0))

    def set_alternative_variant(self, on: bool = True) -> None:
        """The alternative variant (the Panamá and Venezuela models)."""
        _checked(_native.lib().KorvaLinkSetEpsonMode(self._live(), 1 if on else 0))

    def set_timeouts(self, first_byte_ms: int = 0, inter_byte_ms: int = 0,
                     keepalive_ms: int = 0) -> None:
        """Time-outs in milliseconds; 0 leaves that one as it is."""
        _checked(_native.lib().KorvaLinkSetTimeouts(self._live(), first_byte_ms, inter_byte_ms,
                                                    keepalive_ms))

    def timeouts(self) -> Tuple[int, int, int]:
        values = [ctypes.c_int32() for _ in range(3)]
        _checked(_native.lib().KorvaLinkGetTimeouts(self._live(), *[ctypes.byref(v) for v in values]))
        return values[0].value, values[1].value, values[2].value

    def set_trace(self, path: Optional[str]) -> None:
        """The link's own trace file (None: back to the process-wide one)."""
        _checked(_native.lib().KorvaLinkSetFileLog(self._live(), path.encode() if path else None))

    @property
    def keepalive(self) -> Optional[KeepAliveHandler]:
        """Called with the byte (0x12 DC2, 0x14 DC4) each time the busy
        printer says it is still working, on the thread that sends. An
        exception it raises gives up the wait: send() then raises
        OutcomeUnknown (-12), caused by it."""
        return self._keepalive

    @keepalive.setter
    def keepalive(self, handler: Optional[KeepAliveHandler]) -> None:
        self._keepalive = handler
        # Held here, so that the collector never frees what the library calls.
        self._keepalive_fn = None if handler is None else _native.KeepAliveFn(self._on_keepalive)
        _checked(_native.lib().KorvaLinkSetKeepAliveHandler(
            self._live(), self._keepalive_fn or _native.KeepAliveFn(), None))

    def _on_keepalive(self, handle: int, byte: int, user: object) -> None:
        handler = self._keepalive
        if handler is None or self._handler_error is not None:
            return
        try:
            handler(byte)
        except BaseException as error:  # noqa: B036 - carried to send() instead
            self._handler_error = error
            _native.lib().KorvaLinkAbandonExchange(handle)

    # -- the in-process printer ---------------------------------------------

    @property
    def printer(self) -> SimPrinter:
        """The simulated printer behind a "sim" link: what it printed, its
        state and its faults."""
        if not (self.where == "sim" or self.where.startswith("sim:")):
            raise KorvaLinkError(ERR_ARGUMENT, "%s no es un impresor simulado" % self.where)
        return SimPrinter(self._live)
