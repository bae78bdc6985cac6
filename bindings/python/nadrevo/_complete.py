"""Completing: the check digits that end a number given without its last character."""

from __future__ import annotations

from nadrevo._library import language_code, lib, name, text_of
from nadrevo._record import Record
from nadrevo._validate import Text, _encoded, _iterable, _line, judging, validate

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable
    from typing import overload

    from nadrevo._validate import Texts
    from nadrevo.types import Kind, Lang, Rule
else:
    from nadrevo._record import overload


class Completion(Record):
    """What a number without its check digit completes to, as the npm package's ``complete``
    gives it: true when it completes to some number."""

    #: The text without the blanks around it and its line end.
    partial: str
    #: The valid numbers: one, or two for a business number whose seventh digit is 7.
    numbers: list[str]
    #: Why it completes to none, such as "8 more digits needed" (or "還要 8 位數字" with lang
    #: "zh-TW"); None when it completes.
    message: str | None

    def __bool__(self) -> bool:
        return bool(self.numbers)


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
    digit is 7. A partial number that completes to none gives none; :func:`completion` says
    why. Of an iterable of partial numbers, such as the lines of a file, the list of each one's
    numbers. Refusals are in ``lang``, "en" or "zh-TW".
    """
    asked = _Asked(kinds, rule, lang, explained=False)
    if isinstance(partial, (str, bytes)):
        return asked.completed(partial).numbers
    _iterable(partial, "complete")
    return [asked.completed(each).numbers for each in partial]


@overload
def completion(
    partial: Text,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> Completion:
    ...


@overload
def completion(
    partial: Texts,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> list[Completion]:
    ...


@overload
def completion(
    partial: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> Completion | list[Completion]:
    ...


def completion(
    partial: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "both",
    lang: Lang = "en",
) -> Completion | list[Completion]:
    """:func:`complete`'s numbers with the partial number as it was read and, where it
    completes to none, why, in ``lang``: "8 more digits needed" for a number begun, as
    ``nadrevo-cli complete`` says it. Of an iterable, a Completion a line."""
    asked = _Asked(kinds, rule, lang, explained=True)
    if isinstance(partial, (str, bytes)):
        return asked.completed(partial)
    _iterable(partial, "completion")
    return [asked.completed(each) for each in partial]


class _Asked:
    """The kinds, the rule and the language of one call, in the library's codes; explained, where
    the call says why a number completes to none."""

    def __init__(
        self, kinds: Kind | Iterable[Kind] | None, rule: Rule, lang: Lang, explained: bool
    ) -> None:
        asked = judging("complete", kinds, rule, lang=lang)
        self.mask, self.rule, self.lang = asked.kinds, asked.rule, lang
        self.language = language_code(lang)
        self.explained = explained

    def completed(self, partial: Text) -> Completion:
        data = _encoded(_line(partial))
        digits = lib.nadrevo_complete(data, len(data), self.mask, self.rule)
        if digits < 0:
            # Kinds of which none has a check digit: the library says so.
            raise ValueError(self._why(data))
        if digits == 0 and not self.explained:
            return Completion("", [], None)
        # The partial number as the library reads it: without the blanks around it.
        check = validate(partial, lang=self.lang)
        numbers = [f"{check.number}{digit}" for digit in range(10) if digits >> digit & 1]
        if numbers:
            return Completion(check.number, numbers, None)
        # A text too long to read is told so with its own length, not that of the number it
        # would make.
        too_long = check.reason == "too-long"
        return Completion(check.number, [], check.message if too_long else self._why(data))

    def _why(self, data: bytes) -> str:
        return name(
            text_of(
                lambda buffer, size: lib.nadrevo_completion_message_in(
                    data, len(data), self.mask, self.rule, self.language, buffer, size
                )
            )
        )
