"""The nadrevo_rng fixture, through pytester: a failing test's report names its seed, and
--nadrevo-seed replays the same numbers."""

from __future__ import annotations

import re

import pytest

FAILING = """
def test_numbers(nadrevo_rng):
    numbers = nadrevo_rng.generate("business", count=3) + [nadrevo_rng.number(region="B")]
    assert not numbers, numbers
"""


def failure(result: pytest.RunResult) -> tuple[int, str]:
    """The seed the report names, and the numbers the test drew."""
    text = result.stdout.str()
    seed = re.search(r"seed (\d+): replay with --nadrevo-seed \1", text)
    numbers = re.search(r"AssertionError: (\[.*?\])", text)
    assert seed and numbers, text
    return int(seed[1]), numbers[1]


def test_a_failing_tests_report_names_its_seed_and_the_option_replays_it(
    pytester: pytest.Pytester,
) -> None:
    pytester.makepyfile(FAILING)
    seed, numbers = failure(pytester.runpytest())
    again = pytester.runpytest(f"--nadrevo-seed={seed}")
    again.stdout.fnmatch_lines([f"nadrevo_rng: every test seeded with {seed}"])
    assert failure(again) == (seed, numbers)
    # Another seed, other numbers.
    assert failure(pytester.runpytest(f"--nadrevo-seed={seed ^ 1}"))[1] != numbers


def test_each_test_has_a_seed_of_its_own_and_a_passing_test_names_none(
    pytester: pytest.Pytester,
) -> None:
    pytester.makepyfile(
        """
        import nadrevo

        def test_passes(nadrevo_rng):
            assert nadrevo.validate(nadrevo_rng.number("resident")).valid

        def test_fails(nadrevo_rng):
            assert False

        def test_fails_too(nadrevo_rng):
            assert False
        """
    )
    result = pytester.runpytest("-rA")
    result.assert_outcomes(passed=1, failed=2)
    seeds = re.findall(r"seed (\d+): replay", result.stdout.str())
    assert len(seeds) == 2 and seeds[0] != seeds[1]


@pytest.mark.parametrize("seed", ["-1", "4294967296", "ten"])
def test_a_bad_seed_is_a_usage_error(pytester: pytest.Pytester, seed: str) -> None:
    pytester.makepyfile(FAILING)
    result = pytester.runpytest(f"--nadrevo-seed={seed}")
    assert result.ret == pytest.ExitCode.USAGE_ERROR
    result.stderr.fnmatch_lines(
        ["*--nadrevo-seed: must be a whole number from 0 to 4294967295, not*"]
    )
