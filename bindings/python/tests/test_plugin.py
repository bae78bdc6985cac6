"""The nadrevo_rng fixture, through pytester: a failing test's seed in its report, the run's
summary and the JUnit XML, --nadrevo-seed replaying the same numbers, and a run that a library
which cannot load does not break."""

from __future__ import annotations

import re
import shutil
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pytest

import nadrevo

FAILING = """
def test_numbers(nadrevo_rng):
    numbers = nadrevo_rng.generate("business", count=3) + [nadrevo_rng.number(region="B")]
    assert not numbers, numbers
"""


def summary_seeds(result: pytest.RunResult) -> dict[str, int]:
    """The seeds the run's summary names, by test."""
    found = re.findall(
        r"^(\S+): seed (\d+): replay with --nadrevo-seed \2$", result.stdout.str(), re.M
    )
    return {test: int(seed) for test, seed in found}


def failure(result: pytest.RunResult) -> tuple[int, str]:
    """The seed the summary names, and the numbers the test drew."""
    numbers = re.search(r"AssertionError: (\[.*?\])", result.stdout.str())
    assert numbers, result.stdout.str()
    [seed] = summary_seeds(result).values()
    return seed, numbers[1]


def test_a_failing_tests_report_names_its_seed_and_the_option_replays_it(
    pytester: pytest.Pytester,
) -> None:
    pytester.makepyfile(FAILING)
    seed, numbers = failure(pytester.runpytest())
    again = pytester.runpytest(f"--nadrevo-seed={seed}")
    again.stdout.fnmatch_lines(
        [f"nadrevo_rng: every test seeded with {seed}", f"*seed {seed}: replay with*"]
    )
    assert failure(again) == (seed, numbers)
    # Another seed, other numbers.
    assert failure(pytester.runpytest(f"--nadrevo-seed={seed ^ 1}"))[1] != numbers


@pytest.mark.parametrize("tb", ["auto", "line", "no"])
def test_each_failing_test_has_its_seed_in_the_summary_and_the_junit_xml(
    pytester: pytest.Pytester, tb: str
) -> None:
    pytester.makepyfile(
        """
        import nadrevo

        def test_passes(nadrevo_rng):
            assert nadrevo.validate(nadrevo_rng.number("resident")).valid

        def test_fails(nadrevo_rng):
            assert False

        def test_fails_in_teardown(nadrevo_rng, request):
            request.addfinalizer(lambda: 1 / 0)

        def test_fails_without_the_fixture():
            assert False
        """
    )
    result = pytester.runpytest(f"--tb={tb}", "--junitxml=junit.xml")
    result.assert_outcomes(passed=2, failed=2, errors=1)
    seeds = {test.split("::")[1]: seed for test, seed in summary_seeds(result).items()}
    assert sorted(seeds) == ["test_fails", "test_fails_in_teardown"]
    properties = {
        case.get("name"): [(p.get("name"), p.get("value")) for p in case.iter("property")]
        for case in ElementTree.parse(pytester.path / "junit.xml").iter("testcase")
    }
    assert properties == {
        "test_passes": [],
        "test_fails": [("nadrevo_seed", str(seeds["test_fails"]))],
        "test_fails_in_teardown": [("nadrevo_seed", str(seeds["test_fails_in_teardown"]))],
        "test_fails_without_the_fixture": [],
    }


@pytest.mark.parametrize("seed", ["-1", "4294967296", "ten"])
def test_a_bad_seed_is_a_usage_error(pytester: pytest.Pytester, seed: str) -> None:
    pytester.makepyfile(FAILING)
    result = pytester.runpytest(f"--nadrevo-seed={seed}")
    assert result.ret == pytest.ExitCode.USAGE_ERROR
    result.stderr.fnmatch_lines(
        ["*--nadrevo-seed: must be a whole number from 0 to 4294967295, not*"]
    )


@pytest.mark.parametrize("warnings", [[], ["-W", "error"]])
def test_without_its_library_the_plugin_fails_only_the_tests_that_use_it(
    pytester: pytest.Pytester, monkeypatch: pytest.MonkeyPatch, warnings: list[str]
) -> None:
    # The package as installed, its entry point among it, without the library beside it.
    site = Path(nadrevo.__file__).parent.parent
    copy = pytester.path / "site"
    shutil.copytree(site, copy, ignore=shutil.ignore_patterns("libnadrevo.so.1", "__pycache__"))
    monkeypatch.setenv("PYTHONPATH", str(copy))
    monkeypatch.delenv("LD_LIBRARY_PATH", raising=False)
    pytester.makepyfile(
        """
        def test_unrelated():
            assert 1 + 1 == 2

        def test_numbers(nadrevo_rng):
            pass
        """
    )
    result = pytester.runpytest_subprocess(*warnings, "-p", "no:cacheprovider")
    result.assert_outcomes(passed=1, errors=1)
    # Said once, as a warning or, where warnings are errors, in the header.
    output = result.stdout.str()
    assert output.count("the tests that use nadrevo_rng fail, the others run") == 1, output
    result.stdout.fnmatch_lines(
        ["*ERROR at setup of test_numbers*", "*nadrevo_rng: nadrevo needs*"]
    )
