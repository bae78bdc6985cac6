"""Decoding: what a number of each kind tells."""

from __future__ import annotations

import ctypes

from nadrevo._library import DecodingResult, lib, name
from nadrevo._validate import Text, _encoded, _iterable, _line, validate

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable

    # The records are typing's named tuples to the type checker, which they behave as.
    from typing import NamedTuple as Record, overload

    from nadrevo._validate import Texts
else:
    from nadrevo._record import Record, overload


class Decoding(Record):
    """What a text tells, as ``nadrevo-cli decode --format jsonl`` writes it; a fact its kind
    does not tell, or that a broken text does not show, is None."""

    number: str
    kind: str | None
    #: Of resident numbers: "current, issued since 2021-01-02" or "earlier, valid until
    #: 2030-12-31".
    format: str | None
    letter: str | None
    #: The place of the letter, such as "台中市(B)".
    region: str | None
    #: "male" or "female".
    sex: str | None
    #: The group of a resident number.
    category: str | None
    #: The check rules a business number passes, such as "current and legacy".
    rules: str | None
    serial: str | None
    check_digit: int | None
    valid: bool
    reason: str | None
    message: str | None


def _phrase(text: bytes | None) -> str | None:
    return name(text) or None


@overload
def decode(text: Text) -> Decoding:
    ...


@overload
def decode(text: Texts) -> list[Decoding]:
    ...


@overload
def decode(text: Text | Iterable[Text]) -> Decoding | list[Decoding]:
    ...


def decode(text: Text | Iterable[Text]) -> Decoding | list[Decoding]:
    """Validates the text, or each of the texts of an iterable, as any kind, and tells what it
    can of it; texts are read as :func:`nadrevo.validate` reads them."""
    if isinstance(text, (str, bytes)):
        return _decoded(text)
    _iterable(text, "decode")
    return [_decoded(each) for each in text]


def _decoded(text: Text) -> Decoding:
    data = _encoded(_line(text))
    result = DecodingResult()
    lib.nadrevo_decode(data, len(data), ctypes.byref(result), ctypes.sizeof(result))
    # Decoding judges as validate does by default.
    judged = validate(text)
    told = bool(result.told)
    serial = data[result.serial_offset : result.serial_offset + result.serial_length]
    return Decoding(
        number=judged.number,
        kind=judged.kind,
        format=_phrase(lib.nadrevo_format_text(result.format)) if told else None,
        letter=chr(result.letter) if told and result.letter else None,
        region=name(lib.nadrevo_region_name(result.letter - ord("A")))
        if told and result.letter
        else None,
        sex=_phrase(lib.nadrevo_sex_name(result.sex)) if told else None,
        category=_phrase(lib.nadrevo_category_text(result.category)) if told else None,
        rules=_phrase(lib.nadrevo_rules_text(result.rules)) if told else None,
        serial=serial.decode() if told and serial else None,
        check_digit=result.check_digit if told and result.check_digit >= 0 else None,
        valid=judged.valid,
        reason=judged.reason,
        message=judged.message,
    )
