"""Completing: the check digits that end a number given without its last character."""

from __future__ import annotations

from collections.abc import Iterable

from nadrevo._library import lib
from nadrevo._validate import Text, _encoded, judging, validate


def complete(
    partial: Text, kinds: str | Iterable[str] | None = None, rule: str = "both"
) -> list[str]:
    """The valid numbers that ``partial``, a number of one of the kinds without its last
    character, completes to, as ``nadrevo-cli complete`` prints them.

    The kinds are those with a check digit: national, resident, resident-old and business
    (None for all four). Business numbers are completed under ``rule``: by default to those
    valid under both rules, which every system accepts, so one number, or two where the seventh
    digit is 7. A partial number that completes to none gives none.
    """
    asked = judging("complete", kinds, rule)
    data = _encoded(partial)
    digits = lib.nadrevo_complete(data, len(data), asked.kinds, asked.rule)
    if digits <= 0:
        return []
    # The partial number as the library reads it: without the blanks around it.
    stem = validate(partial).number
    return [f"{stem}{digit}" for digit in range(10) if digits >> digit & 1]
