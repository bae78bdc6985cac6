"""People and companies whose every field agrees, and the check of any such record."""

from __future__ import annotations

import ctypes
import json
import secrets
from collections.abc import Iterator, Mapping
from typing import NamedTuple

from nadrevo._generate import Option
from nadrevo._library import ERROR_EXHAUSTED, ERROR_OPTIONS, language_code, lib, text_of

TYPE_CHECKING = False
if TYPE_CHECKING:
    from nadrevo.types import Lang

#: What a run of records holds.
PEOPLE, COMPANIES = 0, 1


class Records:
    """A run of people or companies drawn from a seed: a run of the library's."""

    def __init__(
        self,
        what: int,
        options: Mapping[str, Option],
        seed: int,
        unique: bool,
        lang: Lang = "en",
    ) -> None:
        if not isinstance(seed, int) or not 0 <= seed <= 0xFFFFFFFF:
            raise ValueError(f"seed must be a whole number from 0 to 4294967295, not {seed!r}")
        language_code(lang)
        given: dict[str, Option] = {**options, "lang": lang}
        self._handle = ctypes.c_void_p()
        settings = lib.nadrevo_options_new()
        if not settings:
            raise MemoryError
        try:
            for option, value in given.items():
                # The library spells its options with hyphens, Python's keywords with _.
                named = option.replace("_", "-").encode()
                text = str(value).encode()
                if lib.nadrevo_options_set_text(settings, named, text, len(text)) < 0:
                    raise TypeError(f"no option {option!r}")
            message = ctypes.create_string_buffer(256)
            status = lib.nadrevo_records_new(
                settings, what, seed, unique, ctypes.byref(self._handle), message, len(message)
            )
        finally:
            lib.nadrevo_options_free(settings)
        if status == ERROR_OPTIONS:
            raise ValueError(message.value.decode())
        if status < 0:
            raise MemoryError

    def __del__(self) -> None:
        if getattr(self, "_handle", None):
            lib.nadrevo_records_free(self._handle)

    def __iter__(self) -> Iterator[dict[str, str]]:
        buffer = ctypes.create_string_buffer(1024)
        while True:
            length = lib.nadrevo_records_next(self._handle, buffer, len(buffer))
            if length == ERROR_EXHAUSTED:
                return
            if length >= len(buffer):  # the same record again, whole
                buffer = ctypes.create_string_buffer(length + 1)
                continue
            yield json.loads(buffer.raw[:length])


def _records(
    what: int,
    count: int,
    seed: int | None,
    unique: bool,
    options: dict[str, Option],
    lang: Lang = "en",
) -> list[dict[str, str]]:
    if not isinstance(count, int) or count < 0:
        raise ValueError(f"count must be a whole number of at least 0, not {count!r}")
    run = Records(what, options, secrets.randbits(32) if seed is None else seed, unique, lang)
    made: list[dict[str, str]] = []
    for record in run:
        if len(made) == count:
            break
        made.append(record)
    return made


def person(
    count: int = 1,
    seed: int | None = None,
    unique: bool = False,
    lang: Lang = "en",
    **options: Option,
) -> list[dict[str, str]]:
    """``count`` people, as ``nadrevo-cli person --format jsonl`` writes them: dicts with the
    keys number, name, name_latin, sex, birth_date, birth_date_roc, postal_code, city, district,
    street, address, mobile, landline and email, every field agreeing with the others.

    The options are nadrevo-cli's: ``kind`` ("national" or "resident"), ``region``, ``sex``,
    ``category``, ``born`` ("FROM..TO"), ``age`` ("MIN-MAX") with ``as_of`` (a day) and
    ``address`` ("registered" or "anywhere"). The same seed gives the same people everywhere.
    Refusals are ValueErrors in ``lang``, "en" or "zh-TW".
    """
    return _records(PEOPLE, count, seed, unique, options, lang)


def company(
    count: int = 1,
    seed: int | None = None,
    unique: bool = False,
    lang: Lang = "en",
    **options: Option,
) -> list[dict[str, str]]:
    """``count`` companies, as ``nadrevo-cli company --format jsonl`` writes them: the keys
    number, name, representative, postal_code, city, district, street, address, landline and
    founded. ``rule`` is "both" (the default), "current" or "current-only"; refusals are in
    ``lang``."""
    return _records(COMPANIES, count, seed, unique, options, lang)


class Disagreement(NamedTuple):
    """A field that disagrees with another: its key, a stable reason code and a message."""

    field: str
    reason: str
    message: str


def check_record(record: Mapping[str, object], lang: Lang = "en") -> list[Disagreement]:
    """Every field of a person or a company that disagrees with another, as ``nadrevo-cli
    check`` reports them; empty when all agree. Values are taken as text; None as empty. The
    messages are in ``lang``, "en" or "zh-TW"; the fields and reasons are the same in both."""
    language = language_code(lang)
    keys = [str(key).encode() for key in record]
    values = [b"" if value is None else str(value).encode() for value in record.values()]
    key_array = (ctypes.c_char_p * len(keys))(*keys)
    value_array = (ctypes.c_char_p * len(values))(*values)
    text = text_of(
        lambda buffer, size: lib.nadrevo_check_record_in(
            key_array, value_array, len(keys), language, buffer, size
        )
    )
    assert text is not None, "the arguments are sound"
    found = []
    for line in text.decode().splitlines():
        field, reason, message = line.split("\t", 2)
        found.append(Disagreement(field, reason, message))
    return found
