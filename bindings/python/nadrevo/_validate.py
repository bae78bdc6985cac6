"""Validating: the kind recognised or given, and the reason a number fails."""

from __future__ import annotations

import ctypes
import gc
from itertools import accumulate, islice

from nadrevo._library import (
    RequestResult,
    ValidationResult,
    batch,
    language_code,
    lib,
    name,
    text_of,
)
from nadrevo._tables import KIND_NAMES, _rows

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable, Iterator

    # The records are typing's named tuples to the type checker, which they behave as.
    from typing import NamedTuple as Record, overload

    from nadrevo.types import Kind, Lang, Reason, Rule

    Texts = (
        list[str]
        | list[bytes]
        | list[str | bytes]
        | tuple[str | bytes, ...]
        | Iterator[str | bytes]
    )
else:
    from nadrevo._record import Record, overload

from nadrevo._options import read

_BATCH = 4096
# Room for the messages of a batch of invalid texts, most of which are shorter; more is asked
# for when they are not.
_MESSAGES = _BATCH * 40
_MESSAGE = 96


class Validation(Record):
    """A text judged, as ``nadrevo-cli validate --format jsonl`` writes it; true when the number
    is valid, so that ``assert validate(text)`` holds for a valid one alone."""

    #: The text without the blanks around it and its line end.
    number: str
    valid: bool
    #: The kind it was judged as; None when its first characters fit no kind.
    kind: Kind | None
    #: A stable code of why it is invalid, such as "check-digit"; None for a valid number.
    reason: Reason | None
    #: Why, such as "check digit 8 should be 9" (or "檢查碼應為 9，不是 8" with lang "zh-TW");
    #: None for a valid number.
    message: str | None

    def __bool__(self) -> bool:
        return self.valid


Text = str | bytes


def _line(text: Text) -> Text:
    """The text without the line end a file's lines keep, as nadrevo-cli reads lines; the
    library drops the carriage return of a CRLF end, and the blanks."""
    if not isinstance(text, (str, bytes)):
        raise TypeError(f"a number is a str or bytes, not {type(text).__name__}")
    return text[:-1] if text[-1:] in ("\n", b"\n") else text


def _encoded(text: Text) -> bytes:
    """The bytes of a text, as the library judges them."""
    if isinstance(text, bytes):
        return text
    if not isinstance(text, str):
        raise TypeError(f"a number is a str or bytes, not {type(text).__name__}")
    try:
        # A text read with surrogateescape gets back the bytes it was read from.
        return text.encode("utf-8", "surrogateescape")
    except UnicodeEncodeError:
        # Any other lone surrogate, such as json.loads gives for "\ud800", becomes bytes that are
        # not UTF-8, and is judged so.
        return text.encode("utf-8", "surrogatepass")


# The ways of calling a program uses, each read once: reading a call's options takes twice as
# long as judging a number. Calls whose options are refused, or are not plain texts and flags
# (True would find 1's reading), are read every time, as are those past the first few hundred; a
# language is a text, the language of a refusal.
_JUDGED: dict[tuple[object, ...], RequestResult] = {}
_JUDGED_MOST = 256


def judging(
    command: str, kinds: Kind | Iterable[Kind] | None, rule: str, **more: object
) -> RequestResult:
    """The kinds, the rule and the rest of a call, as the library reads them for the command."""
    if kinds is not None and not isinstance(kinds, str):
        kinds = tuple(kinds)
        if not kinds:
            raise ValueError("kinds names none: give None for every kind")
    key: tuple[object, ...] = ()
    if type(rule) is str and all(
        type(value) is (str if name == "lang" else bool) for name, value in more.items()
    ):
        key = (command, kinds, rule, *more.items())
        try:
            return _JUDGED[key]
        except KeyError:
            pass
        except TypeError:
            key = ()
    given: dict[str, object] = {"rule": rule, **more}
    if kinds is not None:
        given["kinds"] = [kinds] if isinstance(kinds, str) else list(kinds)
    judged = read(command, given)
    if key and len(_JUDGED) < _JUDGED_MOST:
        _JUDGED[key] = judged
    return judged


def _cleaned(text: Text) -> str:
    data = _encoded(_line(text))
    cleaned = text_of(lambda buffer, size: lib.nadrevo_clean(data, len(data), buffer, size))
    assert cleaned is not None, "any text can be cleaned"
    return cleaned.decode("utf-8", "surrogateescape")


# A record made without the keyword handling of its class's constructor.
_new = tuple.__new__
# The kinds and the reason codes by the library's codes, and None for its -1: no kind, valid.
_KINDS: tuple[Kind | None, ...] = (*KIND_NAMES, None)
_CODES = map(lib.nadrevo_fault_code, range(_rows(lib.nadrevo_fault_code)))
_REASONS: tuple[Reason | None, ...] = (*map(name, _CODES), None)  # type: ignore[arg-type]


class _Judge:
    """The kinds and the rule of one call, in the library's codes, and the room its batches are
    judged in."""

    def __init__(
        self, kinds: Kind | Iterable[Kind] | None, rule: str, clean: bool, lang: Lang
    ) -> None:
        asked = judging("validate", kinds, rule, clean=clean, lang=lang)
        self.language = language_code(lang)
        self.mask = asked.kinds
        self.rule = asked.rule
        self.clean = bool(asked.clean)
        self._messages: ctypes.Array[ctypes.c_char] | None = None

    def one(self, text: Text) -> Validation:
        text = _cleaned(text) if self.clean else _line(text)
        data = _encoded(text)
        result = ValidationResult()
        # Room for most messages, so that an invalid number costs one call, as a valid one does.
        room = ctypes.create_string_buffer(_MESSAGE)
        length = lib.nadrevo_validate_explained_in(
            data, len(data), self.mask, self.rule, self.language, result, room, _MESSAGE
        )
        message = None
        if length >= _MESSAGE:
            room = ctypes.create_string_buffer(length + 1)
            lib.nadrevo_validate_explained_in(
                data, len(data), self.mask, self.rule, self.language, result, room, len(room)
            )
        if length > 0:
            message = room.value.decode()
        kind, fault, offset = result.kind, result.fault, result.number_offset
        if offset == 0 and result.number_length == len(data) and type(text) is str:
            return _new(Validation, (text, fault < 0, _KINDS[kind], _REASONS[fault], message))
        return _record(data, kind, fault, offset, result.number_length, message)

    def many(self, texts: Iterable[Text]) -> Iterator[list[Validation]]:
        """The records of the texts, a batch at a time, reading no further ahead."""
        given = iter(texts)
        while chunk := list(islice(given, _BATCH)):
            yield self.batch(chunk)

    def batch(self, texts: list[Text]) -> list[Validation]:
        if self.clean:
            texts = [_cleaned(text) for text in texts]
        try:
            # Most texts are plain str without a line end: those are encoded at once.
            data = [text.encode() if type(text) is str else b"\n" for text in texts]
            joined = b"".join(data)
        except UnicodeEncodeError:
            joined = b"\n"
        if b"\n" in joined:
            texts = [_line(text) for text in texts]
            data = [_encoded(text) for text in texts]
            joined = b"".join(data)
        number_of_texts = len(data)
        lengths = (ctypes.c_size_t * number_of_texts)(*map(len, data))
        results = (ValidationResult * number_of_texts)()
        message_lengths = (ctypes.c_size_t * number_of_texts)()
        if self._messages is None:
            self._messages = ctypes.create_string_buffer(_MESSAGES)
        while True:
            total = batch.nadrevo_validate_many_explained_in(
                joined,
                lengths,
                number_of_texts,
                self.mask,
                self.rule,
                self.language,
                results,
                self._messages,
                len(self._messages),
                message_lengths,
            )
            if total <= len(self._messages):
                break
            self._messages = ctypes.create_string_buffer(total)
        messages = ctypes.string_at(self._messages, total)
        ends = list(accumulate(message_lengths))
        spans = zip([0, *ends], ends)
        # English messages are ASCII but where they quote a text.
        if messages.isascii():
            told = messages.decode()
            said = [told[start:end] or None for start, end in spans]
        else:
            said = [messages[start:end].decode() or None for start, end in spans]
        # The records' four fields, one after another, read as plain ints.
        fields = iter(memoryview(results).cast("B").cast("i").tolist())
        kinds, reasons = _KINDS, _REASONS
        return [
            # A text given as it stands: its record is made here, where a call would take a
            # third of its time.
            _new(Validation, (text, fault < 0, kinds[kind], reasons[fault], message))
            if offset == 0 and length == len(text_bytes) and type(text) is str
            else _record(text_bytes, kind, fault, offset, length, message)
            for text, text_bytes, kind, fault, offset, length, message in zip(
                texts, data, fields, fields, fields, fields, said
            )
        ]


def _record(
    data: bytes, kind: int, fault: int, offset: int, length: int, message: str | None
) -> Validation:
    number = data[offset : offset + length].decode("utf-8", "surrogateescape")
    return _new(Validation, (number, fault < 0, _KINDS[kind], _REASONS[fault], message))


# A text is also an iterable of texts, so a signature for every iterable would take a text too:
# lists, tuples and iterators (open files, generators) are typed as lists of records, and any
# other iterable, or a text or list, as what either gives.
@overload
def validate(
    text: Text,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "current",
    clean: bool = False,
    lang: Lang = "en",
) -> Validation:
    ...


@overload
def validate(
    text: Texts,
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "current",
    clean: bool = False,
    lang: Lang = "en",
) -> list[Validation]:
    ...


@overload
def validate(
    text: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "current",
    clean: bool = False,
    lang: Lang = "en",
) -> Validation | list[Validation]:
    ...


def validate(
    text: Text | Iterable[Text],
    kinds: Kind | Iterable[Kind] | None = None,
    rule: Rule = "current",
    clean: bool = False,
    lang: Lang = "en",
) -> Validation | list[Validation]:
    """Judges a text, or each of the texts of an iterable, as a number of one of the kinds.

    Texts are read as nadrevo-cli reads lines: the blanks around a number and its line end
    (``\\n``, ``\\r\\n``) are ignored, so that ``validate(open(path))`` judges a file's lines, a
    few thousand at a time. With one kind a text is judged as that kind; with more, or None for
    every kind, its kind is recognised from its shape. ``rule`` is the check rule of business
    numbers: "current" (since 2023-04-01), "legacy" or "both". With ``clean``, a text is first
    made a number as people paste them: lower-case letters made capital, full-width forms made
    ASCII, inner spaces, hyphens and dots dropped; the number is then the cleaned one. Messages
    are in ``lang``: "en", or "zh-TW" for Traditional Chinese.

    A bad number is a result, never an exception, whatever its characters (lone surrogates
    included); a record is false when its number is invalid. A text that is neither str nor bytes
    is a TypeError; a kind, a rule or a language that does not exist is a ValueError.
    """
    judge = _Judge(kinds, rule, clean, lang)
    if isinstance(text, (str, bytes)):
        return judge.one(text)
    _iterable(text, "validate")
    # Records hold only texts, so they make no cycles for the collector to find; the
    # collections their making would start take as long as making them.
    collecting = gc.isenabled()
    gc.disable()
    try:
        return [record for records in judge.many(text) for record in records]
    finally:
        if collecting:
            gc.enable()


def _iterable(texts: object, call: str) -> None:
    if not hasattr(texts, "__iter__"):
        raise TypeError(
            f"{call} takes a str or bytes, or an iterable of them, not {type(texts).__name__}"
        )


def is_valid(
    text: Text, kinds: Kind | Iterable[Kind] | None = None, rule: Rule = "current"
) -> bool:
    """Whether the text is a valid number of one of the kinds, judged as :func:`validate`
    judges it."""
    return validate(text, kinds, rule).valid
