"""Masking: each valid number replaced by a stand-in of the same kind under a key."""

from __future__ import annotations

import ctypes
import os
from collections.abc import Iterable
from typing import Any

from nadrevo._library import lib, name
from nadrevo._validate import _encoded, judging

TYPE_CHECKING = False
if TYPE_CHECKING:
    from nadrevo.types import Kind

_KEEP = {"facts": 0, "kind": 1}
_BATCH = 4096
_NUMBER_BUFFER = 17
_ERROR_KEY = -7


def _key_text(key: str | bytes | os.PathLike[str] | None) -> bytes:
    if key is None:
        path = os.environ.get("NADREVO_MASK_KEY_FILE")
        if not path:
            raise ValueError("no key: give key= or set NADREVO_MASK_KEY_FILE")
        with open(path, "rb") as file:
            return file.read()
    if isinstance(key, os.PathLike):
        with open(key, "rb") as file:
            key = file.read()
    return key if isinstance(key, bytes) else key.encode()


def mask(
    numbers: Iterable[Any],
    key: str | bytes | os.PathLike[str] | None = None,
    *,
    kinds: Kind | Iterable[Kind] | None = None,
    keep: str = "facts",
    reverse: bool = False,
) -> list[Any]:
    """The stand-in of each valid number of the kinds (None for every kind), in order, as
    ``nadrevo-cli mask`` makes them under the same key: valid, of the same kind, keeping the
    letter and sex, resident category and donation code length (``keep="facts"``) or only the
    kind (``keep="kind"``); with ``reverse``, the numbers back. Any other item, an invalid text,
    None or NaN, comes back as it was. ``key`` is the key file's text, or its path; None reads the
    file NADREVO_MASK_KEY_FILE names. A list, a pandas Series or any iterable goes in; a list
    comes out, so ``frame["id"] = nadrevo.mask(frame["id"], key)`` masks a column."""
    if keep not in _KEEP:
        raise ValueError(f"keep must be facts or kind, not {keep!r}")
    # The kinds as the library reads them, validate's way: a mask, 0 for every kind.
    mask_of_kinds = judging("validate", kinds, "current").kinds
    text = _key_text(key)
    masker = ctypes.c_void_p()
    made = lib.nadrevo_masker_new(text, len(text), _KEEP[keep], ctypes.byref(masker))
    if made < 0:
        message = lib.nadrevo_mask_message(made)
        if message is None:
            raise MemoryError("the library could not make a masker")
        raise (ValueError if made == _ERROR_KEY else RuntimeError)(name(message))
    try:
        items = list(numbers)
        out: list[Any] = list(items)
        texts = [(i, item) for i, item in enumerate(items) if isinstance(item, (str, bytes))]
        buffer = ctypes.create_string_buffer(_BATCH * _NUMBER_BUFFER)
        for start in range(0, len(texts), _BATCH):
            chunk = texts[start : start + _BATCH]
            data = [_encoded(item) for _, item in chunk]
            lengths = (ctypes.c_size_t * len(data))(*map(len, data))
            lib.nadrevo_mask_many(
                masker, b"".join(data), lengths, len(data), mask_of_kinds, int(reverse), buffer
            )
            raw = buffer.raw
            for slot, (index, item) in enumerate(chunk):
                at = slot * _NUMBER_BUFFER
                stand_in = raw[at : raw.index(b"\0", at)]
                if stand_in:
                    out[index] = stand_in if isinstance(item, bytes) else stand_in.decode()
        return out
    finally:
        lib.nadrevo_masker_free(masker)
