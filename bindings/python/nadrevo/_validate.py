"""Validating: the kind recognised or given, and the reason a number fails."""

from __future__ import annotations

import ctypes
from collections.abc import Iterable
from dataclasses import dataclass
from typing import overload

from nadrevo._library import RequestResult, ValidationResult, lib, name, text_of
from nadrevo._options import read
from nadrevo._tables import KIND_NAMES

_BATCH = 4096


@dataclass(frozen=True, slots=True)
class Validation:
    """A text judged, as ``nadrevo-cli validate --format jsonl`` writes it."""

    #: The text without the blanks around it.
    number: str
    valid: bool
    #: The kind it was judged as; None when its first characters fit no kind.
    kind: str | None
    #: A stable code of why it is invalid, such as "check-digit"; None for a valid number.
    reason: str | None
    #: Why, such as "check digit 8 should be 9"; None for a valid number.
    message: str | None


Text = str | bytes


def _encoded(text: Text) -> bytes:
    # A text read with surrogateescape gets back the bytes it was read from.
    return text if isinstance(text, bytes) else text.encode("utf-8", "surrogateescape")


def judging(
    command: str, kinds: str | Iterable[str] | None, rule: str, **more: object
) -> RequestResult:
    """The kinds, the rule and the rest of a call, as the library reads them for the command."""
    given: dict[str, object] = {"rule": rule, **more}
    if kinds is not None:
        given["kinds"] = [kinds] if isinstance(kinds, str) else list(kinds)
        if not given["kinds"]:
            raise ValueError("kinds names none: give None for every kind")
    return read(command, given)


def _message(data: bytes, mask: int, rule: int) -> str:
    message = text_of(
        lambda buffer, size: lib.nadrevo_validation_message(
            data, len(data), mask, rule, buffer, size
        )
    )
    assert message is not None, "the arguments are judged before"
    return message.decode()


def _cleaned(text: Text) -> str:
    data = _encoded(text)
    cleaned = text_of(lambda buffer, size: lib.nadrevo_clean(data, len(data), buffer, size))
    assert cleaned is not None, "any text can be cleaned"
    return cleaned.decode("utf-8", "surrogateescape")


class _Judge:
    """The kinds and the rule of one call, in the library's codes."""

    def __init__(self, kinds: str | Iterable[str] | None, rule: str, clean: bool) -> None:
        asked = judging("validate", kinds, rule, clean=clean)
        self.mask = asked.kinds
        self.rule = asked.rule
        self.clean = bool(asked.clean)
        self._result = ValidationResult()

    def one(self, text: Text) -> Validation:
        if self.clean:
            text = _cleaned(text)
        data = _encoded(text)
        result = self._result
        lib.nadrevo_validate(data, len(data), self.mask, self.rule, result)
        return self._record(
            text, data, result.kind, result.fault, result.number_offset, result.number_length
        )

    def many(self, texts: Iterable[Text]) -> list[Validation]:
        given: list[Text] = [_cleaned(text) for text in texts] if self.clean else list(texts)
        records: list[Validation] = []
        # The texts cross into the library this many at a time, each batch in one call.
        for first in range(0, len(given), _BATCH):
            batch = given[first : first + _BATCH]
            data = [_encoded(text) for text in batch]
            results = (ValidationResult * len(data))()
            lib.nadrevo_validate_many(
                b"".join(data),
                (ctypes.c_size_t * len(data))(*map(len, data)),
                len(data),
                self.mask,
                self.rule,
                results,
            )
            # The records' four fields, one after another, read as plain ints.
            fields = iter(memoryview(results).cast("B").cast("i").tolist())
            records.extend(
                self._record(*judged) for judged in zip(batch, data, fields, fields, fields, fields)
            )
        return records

    def _record(
        self, text: Text, data: bytes, kind: int, fault: int, offset: int, length: int
    ) -> Validation:
        if offset == 0 and length == len(data) and isinstance(text, str):
            number = text
        else:
            number = data[offset : offset + length].decode("utf-8", "surrogateescape")
        if fault < 0:
            return Validation(number, True, KIND_NAMES[kind], None, None)
        return Validation(
            number,
            False,
            None if kind < 0 else KIND_NAMES[kind],
            name(lib.nadrevo_fault_code(fault)),
            _message(data, self.mask, self.rule),
        )


# A text is also an iterable of texts; the first signature that fits it is the one that holds.
@overload
def validate(  # type: ignore[misc]
    text: Text,
    kinds: str | Iterable[str] | None = None,
    rule: str = "current",
    clean: bool = False,
) -> Validation:
    ...


@overload
def validate(
    text: Iterable[Text],
    kinds: str | Iterable[str] | None = None,
    rule: str = "current",
    clean: bool = False,
) -> list[Validation]:
    ...


def validate(
    text: Text | Iterable[Text],
    kinds: str | Iterable[str] | None = None,
    rule: str = "current",
    clean: bool = False,
) -> Validation | list[Validation]:
    """Judges a text, or each of a list of texts, as a number of one of the kinds.

    With one kind a text is judged as that kind; with more, or None for every kind, its kind is
    recognised from its shape. The blanks around it are ignored, as nadrevo-cli ignores them.
    ``rule`` is the check rule of business numbers: "current" (since 2023-04-01), "legacy" or
    "both". With ``clean``, a text is first made a number as people paste them: lower-case letters
    made capital, full-width forms made ASCII, inner spaces, hyphens and dots dropped; the number
    is then the cleaned one. A bad number is a result, never an exception; a kind or a rule that
    does not exist is a ValueError.
    """
    judge = _Judge(kinds, rule, clean)
    if isinstance(text, (str, bytes)):
        return judge.one(text)
    return judge.many(text)
