"""Generating: numbers of every kind, reproducibly from a seed."""

from __future__ import annotations

import _thread
import ctypes
import os

from nadrevo._library import ERROR_EXHAUSTED, ERROR_OPTIONS, NUMBER_BUFFER, batch, lib, text_of
from nadrevo._options import Options, values
from nadrevo._tables import kind_code

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterator
    from typing import Unpack

    from nadrevo.types import DrawOptions, InvalidReason, Kind

# Numbers a call to the library writes at most: enough that the call's own cost vanishes, few
# enough that the buffer stays small.
_BATCH = 16384

# The reasons a number can be made to fail for, in the order of their codes.
_INVALID_REASONS = values("invalid")

#: An option's value: a text as nadrevo-cli takes it, or a number for a region's list position
#: and a category digit.
Option = str | int


class Draw:
    """The numbers one kind and its options allow, drawn from a seed: a generator of the
    library's, which one thread at a time may use."""

    def __init__(
        self,
        kind: Kind,
        options: DrawOptions,
        seed: int = 0,
        unique: bool = False,
        count: int | None = None,
    ) -> None:
        self.kind = kind
        self._handle = ctypes.c_void_p()
        # Strategies share theirs among threads; a lock taken by one thread alone costs little.
        self._lock = _thread.allocate_lock()
        given: dict[str, object] = {"kind": kind, **options, "seed": seed, "unique": unique}
        if count is not None:
            given["count"] = count
        settings = Options("generate", given)
        message = ctypes.create_string_buffer(512)
        status = lib.nadrevo_generator_new(
            settings.handle, 0, 0, ctypes.byref(self._handle), message, len(message)
        )
        if status == ERROR_OPTIONS:
            raise settings.refusal(message.value)
        # The arguments are sound by now: memory is all that can run out.
        if status < 0:
            raise MemoryError
        capacity = ctypes.c_uint64()
        lib.nadrevo_generator_capacity(self._handle, ctypes.byref(capacity))
        #: How many distinct numbers the options allow.
        self.capacity = capacity.value

    def __del__(self) -> None:
        # Also when __init__ failed before the library made a generator.
        if getattr(self, "_handle", None):
            lib.nadrevo_generator_free(self._handle)

    def at(self, index: int) -> str:
        """The number at an index below the capacity: small indexes give the kind's first
        numbers, whatever the seed."""
        buffer = ctypes.create_string_buffer(NUMBER_BUFFER)
        with self._lock:
            length = lib.nadrevo_generator_at(self._handle, index, buffer, len(buffer))
        if length < 0:
            raise IndexError(f"index {index} is not below the capacity {self.capacity}")
        return buffer.raw[:length].decode()

    def failing(self, index: int, reason: InvalidReason, seed: int) -> str:
        """The number at the index changed so that validation rejects it for the reason, and no
        kind accepts it; the seed chooses the change. A reason the kind cannot fail for, such as
        a check digit it does not have, is a ValueError."""
        if reason not in _INVALID_REASONS:
            raise ValueError(f"reason must be {', '.join(_INVALID_REASONS)}, not {reason!r}")
        valid = self.at(index).encode()
        failing = text_of(
            lambda buffer, size: lib.nadrevo_make_invalid(
                valid,
                len(valid),
                kind_code(self.kind),
                _INVALID_REASONS.index(reason),
                seed,
                buffer,
                size,
            )
        )
        if failing is None:
            raise ValueError(f"{self.kind} numbers cannot fail for the reason {reason}")
        return failing.decode()

    def batches(self, count: int | None) -> Iterator[list[str]]:
        """The next numbers, count of them or, with None, until a unique run has given all."""
        size = min(_BATCH, count or _BATCH)
        buffer = ctypes.create_string_buffer(size * NUMBER_BUFFER)
        used = ctypes.c_size_t()
        left = count
        while left is None or left > 0:
            wanted = size if left is None else min(size, left)
            wrote = batch.nadrevo_generator_next(
                self._handle, wanted, buffer, len(buffer), ctypes.byref(used)
            )
            if wrote == ERROR_EXHAUSTED:
                return
            yield ctypes.string_at(buffer, used.value).decode().split("\n")[:-1]
            if left is not None:
                left -= wrote


def _run(
    kind: Kind,
    count: int | None,
    seed: int | None,
    unique: bool,
    options: DrawOptions,
) -> Draw:
    if seed is None:
        seed = int.from_bytes(os.urandom(4), "little")
    return Draw(kind, options, seed, unique, count)


def generate(
    kind: Kind = "national",
    count: int = 1,
    seed: int | None = None,
    unique: bool = False,
    **options: Unpack[DrawOptions],
) -> list[str]:
    """``count`` numbers of the kind, as ``nadrevo-cli generate`` prints them.

    The options are those of the kind: ``region``, ``sex``, ``category`` and ``rule``, with the
    values nadrevo-cli takes; ``invalid`` ("check-digit", "length", "character" or "any") gives
    numbers that validation rejects for that reason instead. The same seed (0 to 4294967295)
    gives the same numbers everywhere; without one every call differs. With ``unique`` no number
    comes twice. Options that allow no numbers, or fewer than ``count`` unique ones, are a
    ValueError with the library's message; so is a ``count`` of None, which only
    :func:`iter_generate` takes; an option no kind takes is a TypeError.
    """
    if count is None:
        raise ValueError(
            "generate makes a list, which count None would make without end: iter_generate "
            "gives numbers one at a time, endlessly with count None"
        )
    numbers: list[str] = []
    for batch in _run(kind, count, seed, unique, options).batches(count):
        numbers += batch
    return numbers


def iter_generate(
    kind: Kind = "national",
    count: int | None = 1,
    seed: int | None = None,
    unique: bool = False,
    **options: Unpack[DrawOptions],
) -> Iterator[str]:
    """The numbers :func:`generate` gives, one at a time, without a list of them all; with
    ``count`` None, endless, or until a unique run has given every number."""
    draw = _run(kind, count, seed, unique, options)
    return (number for batch in draw.batches(count) for number in batch)
