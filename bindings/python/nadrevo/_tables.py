"""The kinds and the place letters, as the library lists them."""

from __future__ import annotations

from nadrevo._library import lib, name, names

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Callable

    # The records are typing's named tuples to the type checker, which they behave as.
    from typing import NamedTuple as Record

    from nadrevo.types import Kind
else:
    from nadrevo._record import Record


class KindInfo(Record):
    """A kind of number: its name, as every option and result spells it, and what it is."""

    name: Kind
    summary: str


class RegionInfo(Record):
    """A place letter that opens national and resident numbers."""

    #: Its place in the window's region list of 22, A to V; None for W to Z.
    position: int | None
    letter: str
    #: The two-digit code that stands for the letter in the check sum.
    code: int
    #: Whether numbers are still issued under it: L, R, S and Y are not.
    issued: bool
    #: Such as "台中市(B)".
    region: str


def _rows(entry: Callable[[int], bytes | None]) -> int:
    """How many rows one of the library's tables has: an entry past the last is NULL."""
    count = 0
    while entry(count) is not None:
        count += 1
    return count


# The Kind type's names, as a test holds them.
KIND_NAMES: tuple[Kind, ...] = tuple(
    name(lib.nadrevo_kind_name(kind))  # type: ignore[misc]
    for kind in range(_rows(lib.nadrevo_kind_name))
)

_KINDS = tuple(
    KindInfo(kind_name, name(lib.nadrevo_kind_summary(kind)))
    for kind, kind_name in enumerate(KIND_NAMES)
)


def _region(index: int) -> RegionInfo:
    position = lib.nadrevo_region_list_position(index)
    return RegionInfo(
        position=None if position < 0 else position,
        letter=chr(ord("A") + index),
        code=lib.nadrevo_region_code(index),
        issued=bool(lib.nadrevo_region_issued(index)),
        region=name(lib.nadrevo_region_name(index)),
    )


_REGIONS = tuple(_region(index) for index in range(len(names(lib.nadrevo_region_name))))


def kinds() -> list[KindInfo]:
    """The seven kinds, as ``nadrevo-cli kinds`` lists them."""
    return list(_KINDS)


def regions() -> list[RegionInfo]:
    """The 26 letters, A to Z, as ``nadrevo-cli regions`` lists them."""
    return list(_REGIONS)


def kind_code(kind: str) -> int:
    """The library's code of the kind of that name; a ValueError for a name no kind has."""
    if not isinstance(kind, str):
        raise TypeError(f"a kind is named by a str, not {type(kind).__name__}")
    # The library reads a name to its first NUL, and would find another kind's name before it.
    code: int = -1 if "\0" in kind else lib.nadrevo_kind_find(kind.encode("utf-8", "surrogatepass"))
    if code < 0:
        raise ValueError(f"no kind {kind!r}; the kinds are {', '.join(KIND_NAMES)}")
    return code
