"""The korvalink package as installed, through its own pytest plugin: the
fixtures come from the package's entry point, not from a conftest."""
from typing import Any, List

import pytest

import korvalink
from korvalink import OutcomeUnknown

ITEMS = [("Pan", "1.0", "10.00"), ("Pañuelo", "2.0", "1.50")]


@pytest.fixture(params=["korva_sim", "korva_sim_inproc"])
def printer(request: pytest.FixtureRequest) -> Any:
    """Each test runs against korva-sim over TCP and in the process."""
    return request.getfixturevalue(request.param)


def send_surely(link: korvalink.Link, command: str, *fields: str) -> korvalink.Answer:
    """A command whose unknown outcome is resolved by repeating it."""
    try:
        return link.send(command, *fields)
    except OutcomeUnknown as unknown:
        for _ in range(5):
            try:
                return unknown.repeat()
            except OutcomeUnknown as again:
                unknown = again
        raise


def print_ticket(link: korvalink.Link) -> str:
    """The POS's ticket: open, the items, the payment, the close; its number."""
    send_surely(link, "@", "B", "T")
    for text, quantity, price in ITEMS:
        send_surely(link, "B", text, quantity, price, "21.00", "M", "0.0", "1", "T")
    send_surely(link, "D", "Efectivo", "15.00", "T", "0")
    return send_surely(link, "E").fields[0]


def test_ticket(printer: Any) -> None:
    with printer.link() as link:
        number = print_ticket(link)
    document = printer.documents()[-1]
    assert int(document["numero"]) == int(number)
    assert [i["texto"] for i in document["items"]] == ["Pan", "Pañuelo"]
    assert document["total"] == 13.0 and document["estado"] == "cerrado"
    assert "Pañuelo" in printer.roll()


@pytest.mark.parametrize("field, printed", [
    ("Ñandú ¿ü?", "Ñandú ¿ü?"),   # all of it in CP850
    (b"Pa\xa4al", "Pañal"),        # bytes go as they are
    ("Té ☕", None),               # no cup in CP850: refused, nothing sent
    ("Pan\x1cLeche", None),        # a field separator inside
])
def test_fields_in_the_printers_code_page(korva_sim_inproc: Any, field: Any, printed: Any) -> None:
    link = korva_sim_inproc.link()
    link.send("@", "B", "T")
    item = ("B", field, "1.0", "1.00", "21.00", "M", "0.0", "1", "T")
    if printed is None:
        with pytest.raises(ValueError, match="campo 1"):
            link.send(*item)
        assert korva_sim_inproc.documents()[-1]["items"] == []
    else:
        link.send(*item)
        assert korva_sim_inproc.documents()[-1]["items"][0]["texto"] == printed


def test_fault_shows_in_the_status_words_and_ends(printer: Any) -> None:
    with printer.link() as link:
        printer.fault("tapa")
        covered = link.send(0x2A)  # the status request by its byte value
        assert covered.printer_status & 0x0100
        assert printer.state()["fallas"] == ["tapa"]
        printer.fault("tapa", on=False)
        assert not link.send("*").printer_status & 0x0100


def test_lost_answers_resolved_by_repeat(printer: Any) -> None:
    with printer.link() as link:
        link.set_timeouts(first_byte_ms=300)
        link.send("@", "B", "T")
        printer.fault("perder", cantidad=3)  # every try of the next command
        with pytest.raises(OutcomeUnknown) as unknown:
            link.send("B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T")
        assert unknown.value.code == korvalink.ERR_TIMEOUT and unknown.value.text
        answer = unknown.value.repeat()
        assert not answer.fiscal_status & 0x00FB  # taken, not refused
    assert len(printer.documents()[-1]["items"]) == 1  # run once


def test_repeat_refused_once_another_frame_went(korva_sim_inproc: Any) -> None:
    link = korva_sim_inproc.link()
    link.set_timeouts(first_byte_ms=300)
    link.send("@", "B", "T")
    korva_sim_inproc.fault("perder", cantidad=3)
    with pytest.raises(OutcomeUnknown) as unknown:
        link.send("B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T")
    link.send("*")  # the careless way: the printer's last command is now another
    with pytest.raises(korvalink.RepeatRefused) as refused:
        unknown.value.repeat()
    assert refused.value.code == korvalink.ERR_NOTHING_SENT
    # Only the printer can tell now: its subtotal counts the item once.
    assert link.send("C", "P", "Subtotal", "0").fields[0] == "00000001"


def test_link_lost_reopened_by_repeat(korva_sim: Any) -> None:
    with korva_sim.link() as link:
        link.send("@", "B", "T")
        korva_sim.fault("desconectar")
        answer = send_surely(link, "B", "Pan", "1.0", "10.00", "21.00", "M", "0.0", "1", "T")
        assert not answer.fiscal_status & 0x00FB  # taken, not refused
    assert len(korva_sim.documents()[-1]["items"]) == 1


def test_keepalive_handler_and_its_exception(korva_sim_inproc: Any) -> None:
    heard: List[int] = []
    link = korva_sim_inproc.link()
    link.keepalive = heard.append
    korva_sim_inproc.fault("ocupado", ms=500)
    link.send("*")
    assert heard and set(heard) <= {0x12, 0x14}

    def give_up(byte: int) -> None:
        raise KeyboardInterrupt  # the operator's Ctrl+C while the printer works
    link.keepalive = give_up
    korva_sim_inproc.fault("ocupado", ms=2000)  # far longer than the first DC2
    with pytest.raises(OutcomeUnknown) as unknown:
        link.send("*")
    assert unknown.value.code == korvalink.ABANDONED
    assert isinstance(unknown.value.__cause__, KeyboardInterrupt)


@pytest.mark.korva_sim(model="lem", faults=["papel"])
def test_marker_gives_model_and_faults(printer: Any) -> None:
    state = printer.state()
    assert state["modelo"] == "lem" and state["fallas"] == ["papel"]


@pytest.mark.parametrize("korva_sim", ["pim", {"model": "kal", "faults": ["tapa"]}], indirect=True)
def test_indirect_parameters(korva_sim: Any) -> None:
    state = korva_sim.state()
    assert state["fallas"] == (["tapa"] if state["modelo"] == "kal" else [])


def test_reset_and_bad_places(korva_sim: Any) -> None:
    with korva_sim.link() as link:
        print_ticket(link)
    assert korva_sim.reset()["impresos"] >= 1 and korva_sim.documents() == []
    with pytest.raises(korvalink.OpenError) as refused:
        korvalink.Link.sim("no-such-model")
    assert refused.value.code == korvalink.ERR_ARGUMENT
    with pytest.raises(ValueError):
        korvalink.frame("", [])

