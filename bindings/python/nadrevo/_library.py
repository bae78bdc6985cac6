"""libnadrevo's C interface, declared for ctypes: the one place that knows its functions' types.

The library is looked for beside this module first, as a wheel carries it, then through the
system's loader, where the libnadrevo1 package puts it.
"""

from __future__ import annotations

import ctypes
import os
from ctypes import (
    POINTER,
    c_char_p,
    c_int32,
    c_int64,
    c_size_t,
    c_uint32,
    c_uint64,
    c_void_p,
)

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Callable
    from typing import Any

SONAME = "libnadrevo.so.1"

# Any number, one made to fail included, with its line end in a batch.
NUMBER_BUFFER = 18

# What a call's negative result means.
ERROR_OPTIONS = -2
ERROR_EXHAUSTED = -3


#: What nadrevo_fact_code and nadrevo_fact_phrase tell, by their codes.
FACT_SEX, FACT_FORMAT, FACT_CATEGORY, FACT_RULES, FACT_REGION = range(5)


class ValidationResult(ctypes.Structure):
    _fields_ = [
        ("kind", c_int32),
        ("fault", c_int32),
        ("number_offset", c_uint32),
        ("number_length", c_uint32),
    ]


class DecodingResult(ctypes.Structure):
    _fields_ = [
        ("check", ValidationResult),
        ("told", c_int32),
        ("format", c_int32),
        ("letter", c_int32),
        ("sex", c_int32),
        ("category", c_int32),
        ("rules", c_int32),
        ("serial_offset", c_uint32),
        ("serial_length", c_uint32),
        ("check_digit", c_int32),
    ]


class RequestResult(ctypes.Structure):
    _fields_ = [
        ("kind", c_int32),
        ("kinds", c_uint32),
        ("rule", c_int32),
        ("clean", c_int32),
    ]


def _load() -> tuple[ctypes.PyDLL, ctypes.CDLL]:
    beside = os.path.join(os.path.dirname(__file__), SONAME)
    path = beside if os.path.exists(beside) else SONAME
    try:
        # One library, loaded once, seen two ways: see lib and batch below.
        return ctypes.PyDLL(path), ctypes.CDLL(path)
    except OSError as error:
        raise ImportError(
            f"nadrevo needs the library {SONAME}: install the libnadrevo1 package, or put the "
            f"library beside {os.path.dirname(__file__)} ({error})"
        ) from error


#: The calls that take a microsecond or so, made holding the GIL: letting it go and taking it
#: back costs more than such a call, and threads that each make many of them then queue for the
#: GIL far longer than the calls take. Holding it also keeps one thread at a time in a handle.
#: ``batch``: the calls over thousands of texts or numbers, which let the GIL go while they run.
lib, batch = _load()

_PROTOTYPES: dict[str, tuple[type | None, list[type]]] = {
    "nadrevo_version": (c_char_p, []),
    "nadrevo_kind_name": (c_char_p, [c_int32]),
    "nadrevo_kind_summary": (c_char_p, [c_int32]),
    "nadrevo_kind_find": (c_int32, [c_char_p]),
    "nadrevo_kind_takes": (c_int32, [c_int32, c_char_p]),
    "nadrevo_fault_code": (c_char_p, [c_int32]),
    "nadrevo_sex_name": (c_char_p, [c_int32]),
    "nadrevo_format_text": (c_char_p, [c_int32]),
    "nadrevo_category_text": (c_char_p, [c_int32]),
    "nadrevo_rules_text": (c_char_p, [c_int32]),
    "nadrevo_region_name": (c_char_p, [c_int32]),
    "nadrevo_region_code": (c_int32, [c_int32]),
    "nadrevo_region_issued": (c_int32, [c_int32]),
    "nadrevo_region_list_position": (c_int32, [c_int32]),
    "nadrevo_validate": (
        c_int32,
        [c_char_p, c_size_t, c_uint32, c_int32, POINTER(ValidationResult)],
    ),
    "nadrevo_validate_explained": (
        c_int32,
        [c_char_p, c_size_t, c_uint32, c_int32, POINTER(ValidationResult), c_void_p, c_size_t],
    ),
    "nadrevo_validate_explained_in": (
        c_int32,
        [
            c_char_p,
            c_size_t,
            c_uint32,
            c_int32,
            c_int32,
            POINTER(ValidationResult),
            c_void_p,
            c_size_t,
        ],
    ),
    "nadrevo_validate_many_explained_in": (
        c_int64,
        [
            c_char_p,
            c_void_p,
            c_size_t,
            c_uint32,
            c_int32,
            c_int32,
            c_void_p,
            c_char_p,
            c_size_t,
            c_void_p,
        ],
    ),
    "nadrevo_language_find": (c_int32, [c_char_p]),
    "nadrevo_fact_code": (c_char_p, [c_int32, c_int32]),
    "nadrevo_fact_phrase": (c_char_p, [c_int32, c_int32, c_int32]),
    "nadrevo_format_issued_since": (c_char_p, [c_int32]),
    "nadrevo_format_valid_until": (c_char_p, [c_int32]),
    "nadrevo_region_former_name": (c_char_p, [c_int32, c_int32]),
    "nadrevo_region_renamed": (c_int32, [c_int32]),
    "nadrevo_decode": (
        c_int32,
        [c_char_p, c_size_t, POINTER(DecodingResult), c_size_t],
    ),
    "nadrevo_options_new": (c_void_p, []),
    "nadrevo_options_free": (None, [c_void_p]),
    "nadrevo_options_set": (c_int32, [c_void_p, c_char_p, c_char_p]),
    "nadrevo_options_read": (
        c_int32,
        [c_void_p, c_char_p, POINTER(RequestResult), c_size_t, c_char_p, c_size_t],
    ),
    "nadrevo_command_name": (c_char_p, [c_int32]),
    "nadrevo_option_name": (c_char_p, [c_int32]),
    "nadrevo_command_takes": (c_int32, [c_char_p, c_char_p]),
    "nadrevo_option_value": (c_char_p, [c_char_p, c_int32]),
    "nadrevo_kind_takes": (c_int32, [c_int32, c_char_p]),
    "nadrevo_kind_takes_value": (c_int32, [c_int32, c_char_p, c_char_p]),
    "nadrevo_options_set_text": (c_int32, [c_void_p, c_char_p, c_char_p, c_size_t]),
    "nadrevo_generator_new": (
        c_int32,
        [c_void_p, c_uint32, c_int32, POINTER(c_void_p), c_char_p, c_size_t],
    ),
    "nadrevo_generator_free": (None, [c_void_p]),
    "nadrevo_generator_next": (
        c_int32,
        [c_void_p, c_size_t, c_char_p, c_size_t, POINTER(c_size_t)],
    ),
    "nadrevo_generator_capacity": (c_int32, [c_void_p, POINTER(c_uint64)]),
    "nadrevo_generator_at": (c_int32, [c_void_p, c_uint64, c_char_p, c_size_t]),
    "nadrevo_records_new": (
        c_int32,
        [c_void_p, c_int32, c_uint32, c_int32, POINTER(c_void_p), c_char_p, c_size_t],
    ),
    "nadrevo_records_free": (None, [c_void_p]),
    "nadrevo_records_next": (c_int32, [c_void_p, c_char_p, c_size_t]),
    "nadrevo_check_record_in": (
        c_int32,
        [POINTER(c_char_p), POINTER(c_char_p), c_size_t, c_int32, c_char_p, c_size_t],
    ),
    "nadrevo_clean": (c_int32, [c_char_p, c_size_t, c_char_p, c_size_t]),
    "nadrevo_complete": (c_int32, [c_char_p, c_size_t, c_uint32, c_int32]),
    "nadrevo_completion_message_in": (
        c_int32,
        [c_char_p, c_size_t, c_uint32, c_int32, c_int32, c_char_p, c_size_t],
    ),
    "nadrevo_masker_new": (c_int32, [c_char_p, c_size_t, c_int32, POINTER(c_void_p)]),
    "nadrevo_masker_free": (None, [c_void_p]),
    "nadrevo_mask_many": (
        c_int32,
        [c_void_p, c_char_p, POINTER(c_size_t), c_size_t, c_uint32, c_int32, c_char_p],
    ),
    "nadrevo_mask_message": (c_char_p, [c_int32]),
    "nadrevo_make_invalid": (
        c_int32,
        [c_char_p, c_size_t, c_int32, c_int32, c_uint32, c_char_p, c_size_t],
    ),
}
_BATCH_CALLS = {"nadrevo_validate_many_explained_in", "nadrevo_generator_next"}
for _name, (_result, _arguments) in _PROTOTYPES.items():
    _function = getattr(batch if _name in _BATCH_CALLS else lib, _name)
    _function.restype = _result
    _function.argtypes = _arguments


def language_code(lang: object) -> int:
    """The library's code of a language, "en" or "zh-TW"; a ValueError for another."""
    code: int = lib.nadrevo_language_find(lang.encode()) if isinstance(lang, str) else -1
    if code < 0:
        raise ValueError(f"lang must be 'en' or 'zh-TW', not {lang!r}")
    return code


def name(text: bytes | None) -> str:
    """A constant string of the library's, as Python text."""
    assert text is not None, "a code out of the library's range"
    return text.decode()


#: The version of the library, which is the package's.
__version__ = name(lib.nadrevo_version())


def text_of(write: Callable[[ctypes.Array[ctypes.c_char], int], Any]) -> bytes | None:
    """The text a call writes as snprintf does, given a buffer as long as it needs; None when the
    call fails."""
    size = 64
    while True:
        buffer = ctypes.create_string_buffer(size)
        length = int(write(buffer, size))
        if length < 0:
            return None
        if length < size:
            return buffer.raw[:length]
        size = length + 1


def names(call: Callable[[int], bytes | None]) -> tuple[str, ...]:
    """The constant strings a table call gives for 0, 1, ... until it gives none."""
    texts: list[str] = []
    while (text := call(len(texts))) is not None:
        texts.append(text.decode())
    return tuple(texts)
