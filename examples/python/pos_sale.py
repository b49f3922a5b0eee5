#!/usr/bin/env python3
"""pos_sale: a point-of-sale program's sale as a fiscal ticket, through the
korvalink package (pip install korvalink-*.whl). test_pos_sale.py beside it
is the program's own test, against the simulated printer of the package's
pytest plugin.

    python3 pos_sale.py HOST:PORT       korva-sim --tcp or a converter
    python3 pos_sale.py COM3            a serial port (or /dev/ttyUSB0)
    python3 pos_sale.py sim             a printer inside this process
"""
import sys
from typing import Sequence, Tuple

import korvalink

# Fiscal status bits that say a command was refused (the reference family):
# memory damaged, inconsistent, unknown command, bad field, wrong state,
# accumulator overflow, memory full.
REFUSED = 0x00FB
# Printer status bits that stop a sale: mechanical error, off-line, paper
# out (journal, receipt), cover open.
STOPPED = 0x013C

Item = Tuple[str, str, str, str]  # description, quantity, unit price, VAT rate


class SaleStopped(Exception):
    """The printer refused a command or cannot print: the sale stops there."""


def send(link: korvalink.Link, command: str, *fields: str) -> korvalink.Answer:
    """One command. An unknown outcome is resolved by the retry rule (the
    same frame again, never a new one), at most five times."""
    try:
        answer = link.send(command, *fields)
    except korvalink.OutcomeUnknown as unknown:
        for _ in range(4):
            try:
                answer = unknown.repeat()
                break
            except korvalink.OutcomeUnknown as again:
                unknown = again
        else:
            answer = unknown.repeat()
    if answer.printer_status & STOPPED:
        raise SaleStopped("el impresor no puede imprimir (estado %04X)" % answer.printer_status)
    if answer.fiscal_status & REFUSED:
        raise SaleStopped("%s rechazado (estado fiscal %04X)" % (command, answer.fiscal_status))
    return answer


def print_sale(link: korvalink.Link, items: Sequence[Item], paid: str) -> str:
    """The ticket of one sale, paid in cash; answers its number."""
    send(link, "@", "B", "T")
    for text, quantity, price, rate in items:
        send(link, "B", text, quantity, price, rate, "M", "0.0", "1", "T")
    send(link, "D", "Efectivo", paid, "T", "0")
    return send(link, "E").fields[0]


def main(args: Sequence[str]) -> int:
    if not args:
        print("Uso: pos_sale.py HOST:PUERTO | COMn | DISPOSITIVO | sim", file=sys.stderr)
        return 2
    try:
        with korvalink.Link(args[0]) as link:
            number = print_sale(link, [("Pan", "1.0", "10.00", "21.00"),
                                       ("Leche", "2.0", "1.50", "21.00")], "13.00")
    except (korvalink.KorvaLinkError, SaleStopped) as error:
        print("pos_sale: %s" % error, file=sys.stderr)
        return 1
    print("ticket %s impreso" % number)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
