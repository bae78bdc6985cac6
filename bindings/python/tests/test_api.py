"""What the module adds to the library: Python's types, and errors where Python raises them."""

from __future__ import annotations

import dataclasses

import pytest

import nadrevo


@pytest.mark.parametrize(
    ("call", "mentions"),
    [
        (lambda: nadrevo.generate("passport"), "passport"),
        (lambda: nadrevo.generate(region="AB"), "AB"),
        (lambda: nadrevo.generate(region=22), "22"),
        (lambda: nadrevo.generate(sex="other"), "other"),
        (lambda: nadrevo.generate("business", sex="male"), "sex does not apply to business"),
        (lambda: nadrevo.generate("national", category=7), "category does not apply"),
        (lambda: nadrevo.generate("resident", category=10), "10"),
        (lambda: nadrevo.generate("business", rule="newest"), "newest"),
        (lambda: nadrevo.generate(seed=4294967296), "4294967296"),
        (lambda: nadrevo.generate(seed=-1), "-1"),
        (lambda: nadrevo.generate(count=-5), "-5"),
        (lambda: nadrevo.generate(count=0), "count must be a whole number from 1"),
        (lambda: nadrevo.generate(region="A", sex="male", count=10000001, unique=True), "10000000"),
        (lambda: nadrevo.iter_generate("donation-code", count=11111001, unique=True), "11111000"),
        (lambda: nadrevo.validate("A123456789", kinds=["passport"]), "passport"),
        (lambda: nadrevo.validate("A123456789", kinds=[]), "kinds"),
        (lambda: nadrevo.validate("04595252", rule="newest"), "newest"),
        (lambda: nadrevo.complete("A12345678", kinds="passport"), "passport"),
        (lambda: nadrevo.complete("0459527", rule="newest"), "newest"),
    ],
)
def test_bad_options_raise_value_error_with_a_message(call: object, mentions: str) -> None:
    with pytest.raises(ValueError, match=mentions):
        call()  # type: ignore[operator]


def test_an_option_no_kind_has_is_a_type_error_as_for_any_keyword() -> None:
    with pytest.raises(TypeError, match="colour"):
        nadrevo.generate(colour="red")


def test_bad_numbers_are_results_and_results_are_frozen() -> None:
    for text in ["", "\n", "A123456789\nA123456789", "\x00" * 300, "x" * 100_000]:
        assert not nadrevo.validate(text).valid
        assert not nadrevo.decode(text).valid
    result = nadrevo.validate("A123456789")
    with pytest.raises(dataclasses.FrozenInstanceError):
        result.valid = False  # type: ignore[misc]
    assert result == nadrevo.validate(b"A123456789") and hash(result)


def test_a_list_is_judged_as_each_text_alone_line_ends_and_nul_bytes_included() -> None:
    # Repeated past the texts that cross into the library in one call, bytes among them.
    texts: list[str | bytes] = ["A123456789", "A123456789\nB131459231", "B131459231\x00"] * 2000
    texts += [" 04595252 ", "A1", b"\xe3\x80\x80A123456789", b"\xff"]
    assert nadrevo.validate(texts, kinds="national") == [
        nadrevo.validate(text, kinds="national") for text in texts
    ]
    assert nadrevo.validate(iter(texts), rule="legacy")[-4].valid is False


def test_counts_and_seeds() -> None:
    assert len(set(nadrevo.generate(count=3))) == 3
    assert nadrevo.generate(count=5, seed=1) == nadrevo.generate(count=5, seed=1)
    assert nadrevo.generate(count=5) != nadrevo.generate(count=5)
    every = list(
        nadrevo.iter_generate("resident", None, 1, True, region="Z", sex="male", category=8)
    )
    assert len(every) == len(set(every)) == 1_000_000


def test_the_version_is_the_librarys_and_the_packages() -> None:
    from importlib.metadata import version

    assert nadrevo.__version__ == version("nadrevo")
