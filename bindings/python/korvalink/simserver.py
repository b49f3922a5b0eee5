"""Simulated printers for a program's tests: korva-sim in a process of its
own on a TCP port (SimServer), or inside this process (InProcessSim). Both
give the same calls: address, link(), documents(), state(), roll(),
fault(), reset()."""
from __future__ import annotations

import json
import queue
import shutil
import subprocess
import threading
import urllib.error
import urllib.request
from types import TracebackType
from typing import IO, Any, Dict, Iterable, List, Optional, Type
from itertools import count

from .link import Link
from .sim import Record

# How long korva-sim may take to print its addresses on a loaded machine.
START_SECONDS = 30.0

_names = count(1)


class SimServer:
    """korva-sim --tcp 0 --web 0 (found on PATH, or PROGRAM): one printer
    of MODEL with FAULTS from the start, served on a free loopback port,
    with its JSON API on another. Stop it with stop(), or use it in a with."""

    def __init__(self, model: str = "kal", faults: Iterable[str] = (),
                 args: Iterable[str] = (), program: Optional[str] = None) -> None:
        found = program or shutil.which("korva-sim")
        if not found:
            raise FileNotFoundError("korva-sim no está en el PATH")
        command = [found, "--tcp", "0", "--web", "0", "-m", model]
        for fault in faults:
            command += ["--fault", fault]
        command += list(args)
        self.model = model
        # Its input stays open: korva-sim reads orders from it (order()).
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True, encoding="utf-8")
        self._opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        try:
            self.address = self._line()
            self.web = self._line()
        except BaseException:
            self.stop()
            raise
        host, _, port = self.address.rpartition(":")
        self.host, self.port = host, int(port)

    def _line(self) -> str:
        """The next line korva-sim prints, waited for in a thread of its own
        (a pipe cannot be waited on with a time-out on every system)."""
        lines: "queue.Queue[str]" = queue.Queue()
        out: IO[str] = self._process.stdout  # type: ignore[assignment]
        threading.Thread(target=lambda: lines.put(out.readline()), daemon=True).start()
        try:
            line = lines.get(timeout=START_SECONDS).strip()
        except queue.Empty:
            line = ""
        if not line:
            raise RuntimeError("korva-sim no dio su dirección (estado %s)" % self._process.poll())
        return line

    def stop(self) -> None:
        """Ends korva-sim (SIGTERM, as Ctrl+C) and waits for it."""
        process = self._process
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for stream in (process.stdin, process.stdout):
            if stream:
                stream.close()

    def __enter__(self) -> "SimServer":
        return self

    def __exit__(self, kind: Optional[Type[BaseException]], value: Optional[BaseException],
                 trace: Optional[TracebackType]) -> None:
        self.stop()

    def link(self, timeout_ms: int = 0) -> Link:
        """A link to the printer. korva-sim serves one client at a time, as
        a converter does: close one link before opening the next."""
        return Link(self.address, timeout_ms)

    def order(self, line: str) -> None:
        """One order of korva-sim's standard input ("sinpapel", "falla tapa")."""
        stdin: IO[str] = self._process.stdin  # type: ignore[assignment]
        stdin.write(line + "\n")
        stdin.flush()

    def _api(self, path: str, body: Optional[Dict[str, Any]] = None) -> bytes:
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.web + "api/" + path, data=data,
                                         method="GET" if body is None else "POST",
                                         headers={"Content-Type": "application/json"})
        try:
            with self._opener.open(request, timeout=30) as answer:
                content: bytes = answer.read()
                return content
        except urllib.error.HTTPError as error:
            raise RuntimeError("korva-sim: %s %s: %s" % (path, error.code,
                                                         error.read().decode("utf-8", "replace")))

    def documents(self) -> List[Record]:
        """Every document the printer keeps, oldest first, as records."""
        documents: List[Record] = json.loads(self._api("documents"))
        return documents

    def document(self, index: int = -1) -> Record:
        """Document INDEX of documents() (-1 the newest)."""
        return self.documents()[index]

    def state(self) -> Record:
        state: Record = json.loads(self._api("state"))
        return state

    def roll(self) -> str:
        return self._api("roll").decode("utf-8")

    def fault(self, name: str, on: bool = True, **params: int) -> Record:
        """A fault by its name in the API ("tapa", "papel"...; "ocupado"
        with ms=, "corromper" and "perder" with cantidad=, "desconectar"),
        on or off; answers the new state."""
        state: Record = json.loads(self._api("faults/" + name, dict(params, activa=on)))
        return state

    def reset(self, new_memory: bool = False) -> Record:
        """A new printer: a new day, or a new fiscal memory."""
        state: Record = json.loads(self._api("reset", {"tipo": "memoria" if new_memory else "dia"}))
        return state


class InProcessSim:
    """The same calls over a printer inside this process (Link.sim): no
    second process, no port. The fixture's link lives as long as it does;
    link() hands it out, and closing it leaves it open (the printer lives
    with it) until the fixture ends."""

    def __init__(self, model: str = "kal", faults: Iterable[str] = ()) -> None:
        self.model = model
        self.address = "sim:" + model
        self._link = Link(self.address)
        self._link._keep_open = True
        self._printer = self._link.printer
        for fault in faults:
            self._printer.fault(fault)

    def stop(self) -> None:
        self._link._keep_open = False
        self._link.close()

    def __enter__(self) -> "InProcessSim":
        return self

    def __exit__(self, kind: Optional[Type[BaseException]], value: Optional[BaseException],
                 trace: Optional[TracebackType]) -> None:
        self.stop()

    def link(self, timeout_ms: int = 0) -> Link:
        return self._link

    def documents(self) -> List[Record]:
        return self._printer.documents()

    def document(self, index: int = -1) -> Record:
        return self._printer.record(index)

    def state(self) -> Record:
        return self._printer.state()

    def roll(self) -> str:
        return self._printer.roll()

    def fault(self, name: str, on: bool = True, **params: int) -> Record:
        self._printer.fault(name, on, **params)
        return self.state()

    def reset(self, new_memory: bool = False) -> Record:
        self._printer.reset(new_memory)
        return self.state()
