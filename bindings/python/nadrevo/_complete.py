"""Completing: the check digits that end a number given without its last character."""

from __future__ import annotations

from nadrevo._library import language_code, lib, name, text_of
from nadrevo._validate import Text, _encoded, _iterable, _line, judging, validate

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable
    from typing import overload

    from nadrevo._validate import Texts
    from nadrevo.types import Kind, Lang, Rule
else:
    from nadrevo._record import overload


@overload
def complete(
    partial: Text,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> list[str]:
    ...


@overload
def complete(
    partial: Texts,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> list[list[str]]:
    ...


@overload
def complete(
    partial: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> list[str] | list[list[str]]:
    ...


def complete(
    partial: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> list[str] | list[list[str]]:
    """The valid numbers that ``partial``, a number of one of the kinds without its last
    character, completes to, as ``nadrevo-cli complete`` prints them.

    The kinds are those with a check digit: national, resident, resident-old and business
    (None for all four). Business numbers are completed under ``rule``: by default to those
    valid under both rules, which every system accepts, so one number, or two where the seventh
    digit is 7. A partial number that completes to none gives none. Of an iterable of partial
    numbers, such as the lines of a file, the list of each one's numbers. Refusals are in
    ``lang``, "en" or "zh-TW".
    """
    asked = judging("complete", kinds, rule, lang=lang)
    language = language_code(lang)
    if isinstance(partial, (str, bytes)):
        return _completed(partial, asked.kinds, asked.rule, language)
    _iterable(partial, "complete")
    return [_completed(each, asked.kinds, asked.rule, language) for each in partial]


def _completed(partial: Text, mask: int, rule: int, language: int) -> list[str]:
    data = _encoded(_line(partial))
    digits = lib.nadrevo_complete(data, len(data), mask, rule)
    if digits < 0:
        # Kinds of which none has a check digit: the library says so.
        why = text_of(
            lambda buffer, size: lib.nadrevo_completion_message_in(
                data, len(data), mask, rule, language, buffer, size
            )
        )
        raise ValueError(name(why))
    if digits == 0:
        return []
    # The partial number as the library reads it: without the blanks around it.
    stem = validate(partial).number
    return [f"{stem}{digit}" for digit in range(10) if digits >> digit & 1]
