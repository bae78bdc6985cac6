"""The pytest plugin: a ``nadrevo_rng`` fixture that draws numbers from a seed of the test's own.

A failing test's report names its seed, and ``--nadrevo-seed N`` gives every test that seed, so
that a failure with generated numbers comes back.
"""

from __future__ import annotations

import argparse
import random
import secrets
from collections.abc import Generator

import pytest

import nadrevo

_SEED_KEY = pytest.StashKey[int]()


class NadrevoRng:
    """Numbers drawn from one seed.

    Each call draws the seed of its numbers from a sequence started at ``seed``, so that calls
    give different numbers, and the same seed gives the same calls the same numbers again.
    """

    def __init__(self, seed: int) -> None:
        self.seed = seed
        self._seeds = random.Random(seed)

    def generate(
        self,
        kind: str = "national",
        count: int = 1,
        unique: bool = False,
        **options: nadrevo.Option,
    ) -> list[str]:
        """``count`` numbers, as :func:`nadrevo.generate` gives them, from the next seed."""
        return nadrevo.generate(
            kind, count, seed=self._seeds.getrandbits(32), unique=unique, **options
        )

    def number(self, kind: str = "national", **options: nadrevo.Option) -> str:
        """One number, from the next seed."""
        return self.generate(kind, 1, False, **options)[0]


def _seed(text: str) -> int:
    if not (text.isascii() and text.isdigit()) or int(text) > 0xFFFFFFFF:
        raise argparse.ArgumentTypeError(
            f"must be a whole number from 0 to 4294967295, not {text!r}"
        )
    return int(text)


def pytest_addoption(parser: pytest.Parser) -> None:
    parser.getgroup("nadrevo").addoption(
        "--nadrevo-seed",
        type=_seed,
        metavar="N",
        help="seed every test's nadrevo_rng with N (0 to 4294967295), as a failing test's "
        "report names it, to replay that failure",
    )


def pytest_report_header(config: pytest.Config) -> str | None:
    seed = config.getoption("nadrevo_seed")
    return None if seed is None else f"nadrevo_rng: every test seeded with {seed}"


@pytest.fixture
def nadrevo_rng(request: pytest.FixtureRequest) -> NadrevoRng:
    """Numbers drawn from this test's seed: random, or the one ``--nadrevo-seed`` gives."""
    seed = request.config.getoption("nadrevo_seed")
    if seed is None:
        seed = secrets.randbits(32)
    request.node.stash[_SEED_KEY] = seed
    return NadrevoRng(seed)


# pluggy's decorator carries no types.
@pytest.hookimpl(hookwrapper=True)  # type: ignore[misc]
def pytest_runtest_makereport(
    item: pytest.Item, call: pytest.CallInfo[None]
) -> Generator[None, pytest.TestReport, None]:
    outcome = yield
    report: pytest.TestReport = outcome.get_result()
    seed = item.stash.get(_SEED_KEY, None)
    if seed is not None and report.failed:
        report.sections.append(("nadrevo_rng", f"seed {seed}: replay with --nadrevo-seed {seed}"))
        report.user_properties.append(("nadrevo_seed", seed))
