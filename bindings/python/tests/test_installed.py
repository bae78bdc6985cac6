"""What a user's tests reach once the package is installed: the fixture, found through the
package's pytest plugin, and the strategies. CI runs this file in a clean Debian root too."""

from __future__ import annotations

from hypothesis import given

import nadrevo
from nadrevo.pytest_plugin import NadrevoRng
from nadrevo.strategies import numbers


def test_the_fixture_draws_from_the_tests_seed(nadrevo_rng: NadrevoRng) -> None:
    drawn = nadrevo_rng.generate("resident", count=5)
    assert drawn == NadrevoRng(nadrevo_rng.seed).generate("resident", count=5)
    assert all(result.valid for result in nadrevo.validate(drawn))


@given(numbers(kind="business", rule="current"))
def test_the_strategies_draw_valid_numbers(number: str) -> None:
    assert nadrevo.validate(number, kinds="business").valid
