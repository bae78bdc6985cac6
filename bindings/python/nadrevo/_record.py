"""What the modules take of typing at run time, without importing it, which would take most of
the package's import time: records, tuples whose fields have names as typing.NamedTuple makes
them, and overload, which only the type checker reads."""

from __future__ import annotations

from operator import itemgetter

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Any


def overload(function: Any) -> Any:
    return function


class Record(tuple):  # type: ignore[type-arg]
    """A tuple of the fields its subclass annotates, in their order, each read by its name."""

    __slots__ = ()
    _fields: tuple[str, ...] = ()

    def __new__(cls, *values: Any, **named: Any) -> Any:
        values += tuple(named[field] for field in cls._fields[len(values) :])
        return tuple.__new__(cls, values)

    def __init_subclass__(cls) -> None:
        cls._fields = tuple(cls.__annotations__)
        for index, field in enumerate(cls._fields):
            setattr(cls, field, property(itemgetter(index)))

    def __repr__(self) -> str:
        fields = ", ".join(f"{field}={value!r}" for field, value in zip(self._fields, self))
        return f"{type(self).__name__}({fields})"

    def _asdict(self) -> dict[str, Any]:
        return dict(zip(self._fields, self))
