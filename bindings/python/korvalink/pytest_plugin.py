"""The pytest plugin of korvalink (registered through the pytest11 entry
point: installing the package is enough).

    def test_ticket(korva_sim):
        with korva_sim.link() as link:
            print_ticket(link)                 # the program's own code
        assert korva_sim.documents()[-1]["total"] == 13.0

Fixtures: `korva_sim`, a korva-sim process (found on the PATH) serving one
printer on a free loopback port, ended after the test; `korva_sim_inproc`,
the same calls over a printer inside the test's process. The model and the
faults from the start come from the marker

    @pytest.mark.korva_sim(model="lem", faults=["papel"])

or from indirect parametrisation, with a model key or a dict of the same
keywords:

    @pytest.mark.parametrize("korva_sim", ["kal", {"model": "lem"}], indirect=True)
"""
from __future__ import annotations

from typing import Any, Dict, Iterator

import pytest

from .simserver import InProcessSim, SimServer

MARKER = "korva_sim"


def pytest_configure(config: pytest.Config) -> None:
    config.addinivalue_line(
        "markers", MARKER + "(model='kal', faults=(), args=()): the simulated printer of the "
        "korva_sim and korva_sim_inproc fixtures (args: more options of korva-sim)")


def _options(request: pytest.FixtureRequest) -> Dict[str, Any]:
    options: Dict[str, Any] = {}
    marker = request.node.get_closest_marker(MARKER)
    if marker is not None:
        if marker.args:
            options["model"] = marker.args[0]
        options.update(marker.kwargs)
    param = getattr(request, "param", None)
    if isinstance(param, str):
        options["model"] = param
    elif isinstance(param, dict):
        options.update(param)
    return options


@pytest.fixture
def korva_sim(request: pytest.FixtureRequest) -> Iterator[SimServer]:
    """korva-sim --tcp 0 --web 0: `.address`, `.link()`, `.documents()`,
    `.state()`, `.roll()`, `.fault(name, ...)`, `.reset()`."""
    server = SimServer(**_options(request))
    try:
        yield server
    finally:
        server.stop()


@pytest.fixture
def korva_sim_inproc(request: pytest.FixtureRequest) -> Iterator[InProcessSim]:
    """A printer inside the test's process, with the calls of korva_sim."""
    options = _options(request)
    options.pop("args", None)  # korva-sim's options have no meaning here
    sim = InProcessSim(**options)
    try:
        yield sim
    finally:
        sim.stop()
