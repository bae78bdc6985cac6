"""Decoding: what a number of each kind tells."""

from __future__ import annotations

import ctypes

from nadrevo._library import (
    FACT_CATEGORY,
    FACT_FORMAT,
    FACT_REGION,
    FACT_RULES,
    FACT_SEX,
    DecodingResult,
    language_code,
    lib,
    name,
)
from nadrevo._validate import Text, _encoded, _iterable, _line, validate

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable

    # The records are typing's named tuples to the type checker, which they behave as.
    from typing import NamedTuple as Record, overload

    from typing import Any

    from nadrevo._validate import Texts
    from nadrevo.types import CategoryCode, FormatCode, Lang, RulesCode, SexCode
else:
    from nadrevo._record import Record, overload


class Decoding(Record):
    """What a text tells, as ``nadrevo-cli decode --format jsonl`` writes it: each fact's phrase
    in the language asked for, with its code beside it; a fact its kind does not tell, or that a
    broken text does not show, is None."""

    number: str
    kind: str | None
    #: Of resident numbers: "current, issued since 2021-01-02" or "earlier, valid until
    #: 2030-12-31".
    format: str | None
    format_code: FormatCode | None
    letter: str | None
    #: The place of the letter, such as "台中市(B)", as the window's region list names it.
    region: str | None
    #: "male" or "female" (男, 女).
    sex: str | None
    sex_code: SexCode | None
    #: The group of a resident number.
    category: str | None
    category_code: CategoryCode | None
    #: The check rules a business number passes, such as "current and legacy".
    rules: str | None
    rules_code: RulesCode | None
    serial: str | None
    #: The first day the current format was issued, the last day the earlier one is valid.
    issued_since: str | None
    valid_until: str | None
    #: The letter's region as it is called today, with its former name where it changed.
    region_today: str | None
    #: The letter of that region today, as generate's region takes it: "B" for L.
    region_today_letter: str | None
    #: The name the place had before, and the year that name ended.
    former_name: str | None
    former_until: int | None
    check_digit: int | None
    valid: bool
    reason: str | None
    message: str | None


def _phrase(text: bytes | None) -> str | None:
    return name(text) or None


@overload
def decode(text: Text, lang: Lang = "en") -> Decoding:
    ...


@overload
def decode(text: Texts, lang: Lang = "en") -> list[Decoding]:
    ...


@overload
def decode(text: Text | Iterable[Text], lang: Lang = "en") -> Decoding | list[Decoding]:
    ...


def decode(text: Text | Iterable[Text], lang: Lang = "en") -> Decoding | list[Decoding]:
    """Validates the text, or each of the texts of an iterable, as any kind, and tells what it
    can of it, its phrases and message in ``lang`` ("en" or "zh-TW"); texts are read as
    :func:`nadrevo.validate` reads them."""
    language = language_code(lang)
    if isinstance(text, (str, bytes)):
        return _decoded(text, lang, language)
    _iterable(text, "decode")
    return [_decoded(each, lang, language) for each in text]


def _decoded(text: Text, lang: Lang, language: int) -> Decoding:
    data = _encoded(_line(text))
    result = DecodingResult()
    lib.nadrevo_decode(data, len(data), ctypes.byref(result), ctypes.sizeof(result))
    # Decoding judges as validate does by default.
    judged = validate(text, lang=lang)
    told = bool(result.told)

    # A code is the library's, which its tables hold to the Literal types.
    def fact(which: int, value: int) -> tuple[str | None, Any]:
        if not told:
            return None, None
        return (
            _phrase(lib.nadrevo_fact_phrase(which, value, language)),
            _phrase(lib.nadrevo_fact_code(which, value)),
        )

    index = result.letter - ord("A")
    today, today_letter = fact(FACT_REGION, index) if result.letter else (None, None)
    renamed = lib.nadrevo_region_renamed(index) if told and result.letter else 0
    serial = data[result.serial_offset : result.serial_offset + result.serial_length]
    format_phrase, format_code = fact(FACT_FORMAT, result.format)
    sex, sex_code = fact(FACT_SEX, result.sex)
    category, category_code = fact(FACT_CATEGORY, result.category)
    rules, rules_code = fact(FACT_RULES, result.rules)
    return Decoding(
        number=judged.number,
        kind=judged.kind,
        format=format_phrase,
        format_code=format_code,
        letter=chr(result.letter) if told and result.letter else None,
        region=name(lib.nadrevo_region_name(index)) if told and result.letter else None,
        sex=sex,
        sex_code=sex_code,
        category=category,
        category_code=category_code,
        rules=rules,
        rules_code=rules_code,
        serial=serial.decode() if told and serial else None,
        issued_since=_phrase(lib.nadrevo_format_issued_since(result.format)) if told else None,
        valid_until=_phrase(lib.nadrevo_format_valid_until(result.format)) if told else None,
        region_today=today,
        region_today_letter=today_letter,
        former_name=_phrase(lib.nadrevo_region_former_name(index, language)) if renamed else None,
        former_until=renamed or None,
        check_digit=result.check_digit if told and result.check_digit >= 0 else None,
        valid=judged.valid,
        reason=judged.reason,
        message=judged.message,
    )
