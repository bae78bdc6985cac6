"""The Hypothesis strategies: valid numbers of every kind, kept to their options, drawn through
Hypothesis so that a failing example shrinks to the kind's first numbers."""

from __future__ import annotations

from collections import Counter
from collections.abc import Callable
from typing import Any

import pytest
from hypothesis import Phase, find, given, settings
from hypothesis import strategies as st

import nadrevo
from nadrevo.strategies import invalid_numbers, numbers
from nadrevo.types import InvalidReason, Kind

KINDS = [kind.name for kind in nadrevo.kinds()]
REASONS: list[InvalidReason] = ["check-digit", "length", "character", "any"]


@pytest.mark.parametrize("kind", KINDS)
def test_numbers_are_valid_numbers_of_their_kind(kind: Kind) -> None:
    @given(numbers(kind=kind))
    def property(number: str) -> None:
        result = nadrevo.validate(number)
        assert (result.valid, result.kind) == (True, kind), result

    property()


# The reasons each kind can fail for: those without a check digit cannot fail by one.
FAILURES = [
    (kind, reason)
    for kind in KINDS
    for reason in REASONS
    if reason != "check-digit" or kind not in {"certificate", "mobile-barcode", "donation-code"}
]


@pytest.mark.parametrize(("kind", "reason"), FAILURES)
def test_invalid_numbers_fail_for_their_reason_as_every_kind(
    kind: Kind, reason: InvalidReason
) -> None:
    reasons: set[str | None] = (
        {"check-digit", "length", "character"} if reason == "any" else {reason}
    )

    @given(invalid_numbers(kind=kind, reason=reason))
    def property(number: str) -> None:
        assert nadrevo.validate(number, kinds=kind).reason in reasons, number
        assert not any(result.valid for result in nadrevo.validate([number] * 7, KINDS)), number
        for other in KINDS:
            assert not nadrevo.validate(number, kinds=other).valid, (number, other)

    property()


@given(st.data())
def test_numbers_keep_to_their_options(data: st.DataObject) -> None:
    female_in_b = data.draw(numbers(region="B", sex="female"))
    assert female_in_b.startswith("B2")
    foreign = data.draw(numbers(kind="resident", region="Z", category="foreign"))
    assert nadrevo.decode(foreign).category == nadrevo.decode("F901234567").category
    assert nadrevo.decode(data.draw(numbers(kind="business", rule="current"))).valid
    # One character too many makes the longest number, 17 characters, of all.
    too_long = data.draw(numbers(kind="certificate", invalid="length"))
    assert nadrevo.validate(too_long).reason == "length", too_long


def test_numbers_reach_every_letter_still_issued_and_both_sexes_evenly() -> None:
    drawn: list[str] = []

    # Examples as a test draws them, one at a time; from a fixed seed, since examples Hypothesis
    # makes from one another come in clusters, which a run of its own may draw too many of.
    @settings(
        max_examples=10_000, database=None, deadline=None, phases=[Phase.generate], derandomize=True
    )
    @given(numbers())
    def property(number: str) -> None:
        drawn.append(number)

    property()
    issued = [region.letter for region in nadrevo.regions() if region.issued]
    for counts, values in [
        (Counter(number[0] for number in drawn), issued),
        (Counter(number[1] for number in drawn), ["1", "2"]),
    ]:
        assert sorted(counts) == sorted(values), counts
        share = len(drawn) / len(values)
        assert all(share / 2 <= counts[value] <= share * 2 for value in values), counts
    assert len(set(drawn)) > len(drawn) * 0.8


@pytest.mark.parametrize(
    ("kind", "options", "fails", "first"),
    [
        # A fault confined to one letter and sex is found, and shrinks to its first number.
        ("national", {}, lambda number: number.startswith("I2"), "I200000000"),
        ("national", {}, lambda number: number >= "X", "X100000000"),
        ("resident", {"category": "mainland-china"}, lambda number: number[1] == "9", "A990000000"),
        ("resident-old", {}, lambda number: number[1] == "D", "AD00000000"),
    ],
)
def test_a_failing_example_is_found_and_shrinks_to_the_first_number_that_fails(
    kind: Kind, options: dict[str, Any], fails: Callable[[str], bool], first: str
) -> None:
    found = find(numbers(kind, **options), fails)
    assert found[:9] == first[:9] and nadrevo.validate(found, kind).valid


def test_a_failing_property_reports_the_shrunk_number_and_replays_it(
    pytester: pytest.Pytester,
) -> None:
    pytester.makepyfile(
        """
        from hypothesis import given
        from nadrevo.strategies import invalid_numbers, numbers

        @given(numbers(kind="business"))
        def test_below_half(number):
            assert int(number) < 50_000_000
        """
    )
    # The first business numbers from 50000000 on: 5000000 and its check digit.
    shrunk = find(numbers(kind="business"), lambda number: int(number) >= 50_000_000)
    assert shrunk.startswith("5000000")
    # The second run replays the example from Hypothesis' database, in the folder it runs in.
    for _ in range(2):
        result = pytester.runpytest_subprocess()
        result.assert_outcomes(failed=1)
        result.stdout.fnmatch_lines(["*Falsifying example: test_below_half(*", f"*{shrunk!r}*"])
        assert any((pytester.path / ".hypothesis" / "examples").iterdir())


def test_options_that_allow_no_numbers_are_refused_at_once() -> None:
    with pytest.raises(ValueError, match="sex does not apply to business numbers"):
        numbers(kind="business", sex="male")
    with pytest.raises(ValueError, match="sex does not apply to business numbers"):
        invalid_numbers(kind="business", sex="male")
    with pytest.raises(ValueError, match="check-digit"):
        invalid_numbers(kind="certificate", reason="check-digit")
    with pytest.raises(ValueError, match="typo"):
        invalid_numbers(reason="typo")  # type: ignore[arg-type]
