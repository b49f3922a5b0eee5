"""pos_sale's own tests: a sale printed on the simulated printer, then the
printed document asserted. The fixtures come from the korvalink package's
pytest plugin: korva_sim starts korva-sim (on the PATH) for each test,
korva_sim_inproc keeps the printer inside the test's process.

    pytest test_pos_sale.py
"""
import pytest

from pos_sale import SaleStopped, print_sale

SALE = [("Pan", "1.0", "10.00", "21.00"), ("Leche", "2.0", "1.50", "21.00")]


def test_sale_prints_its_items_and_total(korva_sim):
    with korva_sim.link() as link:
        print_sale(link, SALE, "13.00")
    ticket = korva_sim.documents()[-1]
    assert [item["texto"] for item in ticket["items"]] == ["Pan", "Leche"]
    assert ticket["total"] == 13.0 and ticket["vuelto"] == 0.0


def test_sale_inside_the_process(korva_sim_inproc):
    number = print_sale(korva_sim_inproc.link(), SALE, "20.00")
    ticket = korva_sim_inproc.documents()[-1]
    assert int(ticket["numero"]) == int(number) and ticket["vuelto"] == 7.0


@pytest.mark.korva_sim(faults=["tapa"])
def test_sale_stops_with_the_cover_open(korva_sim):
    with korva_sim.link() as link, pytest.raises(SaleStopped, match="no puede imprimir"):
        print_sale(link, SALE, "13.00")
    assert korva_sim.documents() == []
