"""The pytest plugin: a ``nadrevo_rng`` fixture that draws numbers from a seed of the test's own.

A failing test's seed is named in its report, in the run's summary whatever ``--tb`` is, and in
the JUnit XML as the property ``nadrevo_seed``; ``--nadrevo-seed N`` gives every test that seed,
so that a failure with generated numbers comes back.

The plugin is loaded in every pytest run of an environment the package is installed in, so it
never breaks one: the module is imported only when a test asks for the fixture, and a library
that cannot load is named once as a warning, and fails the tests that use the fixture alone.
"""

from __future__ import annotations

import argparse
import os
import random

import pytest

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Generator
    from typing import Unpack

    from _pytest.terminal import TerminalReporter

    from nadrevo.types import DrawOptions, Kind

_SEED_KEY = pytest.StashKey[int]()
# Why the library cannot load, when it cannot.
_UNLOADABLE_KEY = pytest.StashKey[str]()
# What a warning would have said, when warnings are errors.
_UNWARNED_KEY = pytest.StashKey[str]()


class NadrevoWarning(pytest.PytestWarning):
    """The library cannot load: the tests that use ``nadrevo_rng`` fail, the others run."""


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
        kind: Kind = "national",
        count: int = 1,
        unique: bool = False,
        **options: Unpack[DrawOptions],
    ) -> list[str]:
        """``count`` numbers, as :func:`nadrevo.generate` gives them, from the next seed."""
        from nadrevo import generate

        return generate(kind, count, seed=self._seeds.getrandbits(32), unique=unique, **options)

    def number(self, kind: Kind = "national", **options: Unpack[DrawOptions]) -> str:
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


def pytest_configure(config: pytest.Config) -> None:
    config.pluginmanager.register(_FailedSeeds(), "nadrevo-failed-seeds")
    try:
        # The library alone, without the rest of the module.
        import nadrevo._library  # noqa: F401
    except ImportError as error:
        config.stash[_UNLOADABLE_KEY] = str(error)
        warning = NadrevoWarning(f"{error}; the tests that use nadrevo_rng fail, the others run")
        try:
            config.issue_config_time_warning(warning, stacklevel=2)
        except NadrevoWarning:
            # Warnings made errors must not end the run: the header says it instead.
            config.stash[_UNWARNED_KEY] = str(warning)


def pytest_report_header(config: pytest.Config) -> list[str]:
    lines = []
    seed = config.getoption("nadrevo_seed")
    if seed is not None:
        lines.append(f"nadrevo_rng: every test seeded with {seed}")
    if _UNWARNED_KEY in config.stash:
        lines.append(f"nadrevo_rng: {config.stash[_UNWARNED_KEY]}")
    return lines


@pytest.fixture
def nadrevo_rng(request: pytest.FixtureRequest) -> NadrevoRng:
    """Numbers drawn from this test's seed: random, or the one ``--nadrevo-seed`` gives."""
    unloadable = request.config.stash.get(_UNLOADABLE_KEY, None)
    if unloadable is not None:
        pytest.fail(f"nadrevo_rng: {unloadable}", pytrace=False)
    seed = request.config.getoption("nadrevo_seed")
    if seed is None:
        seed = int.from_bytes(os.urandom(4), "little")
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
    if seed is None or not report.failed:
        return
    report.sections.append(("nadrevo_rng", f"seed {seed}: replay with --nadrevo-seed {seed}"))
    report.user_properties.append(("nadrevo_seed", seed))
    # The JUnit XML takes a test's properties from its last report, its teardown's, which is
    # made from the item's.
    if ("nadrevo_seed", seed) not in item.user_properties:
        item.user_properties.append(("nadrevo_seed", seed))


class _FailedSeeds:
    """The seeds of the failing tests, for the run's summary, which every --tb shows. Kept from
    the reports as they are logged, so that pytest-xdist's workers' reports count too."""

    def __init__(self) -> None:
        self.seeds: dict[str, int] = {}

    def pytest_runtest_logreport(self, report: pytest.TestReport) -> None:
        if report.failed:
            for name, value in report.user_properties:
                if name == "nadrevo_seed":
                    self.seeds.setdefault(report.nodeid, int(value))  # type: ignore[call-overload]

    def pytest_terminal_summary(self, terminalreporter: TerminalReporter) -> None:
        if self.seeds:
            terminalreporter.section("nadrevo_rng seeds")
            for test, seed in self.seeds.items():
                terminalreporter.line(f"{test}: seed {seed}: replay with --nadrevo-seed {seed}")
