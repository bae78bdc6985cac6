"""nadrevo.stdnum: python-stdnum's functions for every kind, held to python-stdnum's own module
where it has one (business numbers), so that code switches by an import."""

from __future__ import annotations

import importlib

import pytest
from stdnum import exceptions
from stdnum.tw import ubn

import nadrevo
from nadrevo.stdnum import business
from nadrevo.stdnum.exceptions import (
    InvalidChecksum,
    InvalidFormat,
    InvalidLength,
    ValidationError,
)

# Valid under both rules and under neither, with what people type around them.
BUSINESS = [
    "04595257",
    " 0459-5257 ",
    "04595253",
    "10458575",
    "0459525",
    "045952570",
    "0459525A",
    "",
    *nadrevo.generate("business", count=500, seed=3, rule="both"),
    *nadrevo.generate("business", count=500, seed=3, invalid="check-digit"),
]


@pytest.mark.parametrize("text", BUSINESS[:8])
def test_business_does_what_python_stdnums_ubn_does(text: str) -> None:
    assert business.compact(text) == ubn.compact(text)
    assert business.is_valid(text) == ubn.is_valid(text)
    try:
        expected: object = ubn.validate(text)
    except exceptions.ValidationError as error:
        expected = type(error).__name__
    try:
        got: object = business.validate(text)
    except ValidationError as error:
        got = type(error).__name__
    assert got == expected


def test_business_agrees_with_python_stdnum_on_generated_numbers() -> None:
    assert [business.is_valid(text) for text in BUSINESS] == [
        ubn.is_valid(text) for text in BUSINESS
    ]


@pytest.mark.parametrize(
    ("kind", "text", "raised"),
    [
        ("national", "A123456788", InvalidChecksum),
        ("national", "A12345678", InvalidLength),
        ("national", "", InvalidLength),
        ("national", "A1234X6789", InvalidFormat),
        ("national", "0123456789", InvalidFormat),
        ("resident", "A823456780", InvalidChecksum),
        ("resident_old", "AA1234567", InvalidLength),
        ("certificate", "AB1234567890123", InvalidLength),
        ("mobile_barcode", "/U.5+A3$", InvalidFormat),
        ("donation_code", "12", InvalidLength),
    ],
)
def test_validate_raises_the_exception_of_the_reason_with_the_librarys_message(
    kind: str, text: str, raised: type[Exception]
) -> None:
    module = importlib.import_module(f"nadrevo.stdnum.{kind}")
    with pytest.raises(raised) as error:
        module.validate(text)
    assert str(error.value) == nadrevo.validate(text, kinds=module._functions.kind).message
    assert isinstance(error.value, ValueError) and not module.is_valid(text)


@pytest.mark.parametrize(
    ("kind", "given", "compact", "check_digit"),
    [
        ("national", " a123-456-789 ", "A123456789", "9"),
        ("resident", "a8 0000 0014", "A800000014", "4"),
        ("resident_old", "ac01234567", "AC01234567", "7"),
        ("business", "0459 5278", "04595278", "3"),
        ("certificate", "ab12345678901234", "AB12345678901234", None),
        ("mobile_barcode", "/u.5+a33", "/U.5+A33", None),
        ("donation_code", " 001 ", "001", None),
    ],
)
def test_every_kind_compacts_validates_formats_and_calculates(
    kind: str, given: str, compact: str, check_digit: str | None
) -> None:
    module = importlib.import_module(f"nadrevo.stdnum.{kind}")
    assert module.compact(given) == module.validate(given) == module.format(given) == compact
    assert module.is_valid(given)
    if check_digit is None:
        assert not hasattr(module, "calc_check_digit")
    else:
        assert module.calc_check_digit(compact[:-1]) == check_digit
        with pytest.raises(InvalidFormat):
            module.calc_check_digit(compact[:-3])
