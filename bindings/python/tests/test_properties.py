"""Any text, size and option, drawn by Hypothesis: where the docs promise results the module
gives results, where it refuses it raises ValueError or TypeError with a message, and after a
refusal it works as before."""

from __future__ import annotations

from typing import Any

from hypothesis import given, settings
from hypothesis import strategies as st

import nadrevo
from nadrevo.types import Kind

KINDS: list[Kind] = [kind.name for kind in nadrevo.kinds()]

# Texts of every sort: any characters (lone surrogates, NUL and line ends among them), any bytes,
# numbers and near-numbers, and long ones.
TEXTS = st.one_of(
    st.text(),
    st.binary(),
    st.sampled_from(["A123456789", "04595252", "/U.5+A33", "001", "AC12345678"]).map(
        lambda number: number + "\n"
    ),
    st.builds(str.__mul__, st.text(max_size=3), st.integers(0, 5000)),
)
KIND_SETS = st.one_of(
    st.none(), st.sampled_from(KINDS), st.lists(st.sampled_from(KINDS), min_size=1)
)


def still_works() -> None:
    assert nadrevo.validate("A123456789") and not nadrevo.validate("A123456788")
    assert nadrevo.generate(region="B", sex="male", seed=1000000000) == ["B131459231"]
    assert nadrevo.complete("A12345678") == ["A123456789"]


@settings(max_examples=300)
@given(
    st.one_of(TEXTS, st.lists(TEXTS, max_size=50)),
    KIND_SETS,
    st.sampled_from(["current", "legacy", "both"]),
    st.booleans(),
)
def test_any_text_or_list_of_texts_is_judged_without_an_exception(
    texts: Any, kinds: Any, rule: Any, clean: bool
) -> None:
    results = nadrevo.validate(texts, kinds, rule, clean)
    if not isinstance(texts, list):
        texts, results = [texts], [results]
    assert len(results) == len(texts)
    for text, result in zip(texts, results):
        assert bool(result) == result.valid == (result.reason is None) == (result.message is None)
        if not clean:
            assert result.valid == nadrevo.is_valid(text, kinds, rule)
        assert nadrevo.decode(text).valid == nadrevo.validate(text).valid
        assert all(nadrevo.validate(number) for number in nadrevo.complete(text))


# Option values of every sort, those the library takes among them.
VALUES = st.one_of(
    st.text(max_size=12),
    st.integers(-5, 30),
    st.sampled_from(["B", "台中市(B)", "issued", "any", "male", "foreign", "both", "length"]),
    st.none(),
    st.floats(),
)
OPTIONS = st.dictionaries(
    st.sampled_from(["region", "sex", "category", "rule", "invalid", "colour"]), VALUES, max_size=4
)


@settings(max_examples=300)
@given(
    st.one_of(st.sampled_from(KINDS), st.text(max_size=10), st.integers()),
    st.one_of(st.integers(-3, 2000), st.none(), st.text(max_size=3)),
    st.one_of(st.none(), st.integers(-1, 2**33)),
    st.booleans(),
    OPTIONS,
)
def test_any_options_give_numbers_or_a_refusal_with_a_message_and_then_it_still_works(
    kind: Any, count: Any, seed: Any, unique: bool, options: dict[str, Any]
) -> None:
    untyped: Any = nadrevo
    try:
        numbers = untyped.generate(kind, count, seed, unique, **options)
    except (ValueError, TypeError) as error:
        assert str(error)
    else:
        assert len(numbers) == count
        if "invalid" not in options:
            assert all(nadrevo.validate(numbers, kinds=kind))
    try:
        nadrevo.validate("A123456789", kinds=kind, rule=options.get("rule", "current"))
    except (ValueError, TypeError) as error:
        assert str(error)
    still_works()
