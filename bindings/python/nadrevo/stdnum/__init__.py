"""A module for each kind with python-stdnum's functions, so that code written for python-stdnum
switches by an import: ``from nadrevo.stdnum import business as ubn`` in place of
``from stdnum.tw import ubn``.

Each module has ``compact``, ``validate`` (which returns the compact number, or raises
``InvalidLength``, ``InvalidChecksum`` or ``InvalidFormat`` of ``nadrevo.stdnum.exceptions``, as
python-stdnum's do), ``is_valid`` and ``format``; those of kinds with a check digit also
``calc_check_digit``.
Business numbers are judged under the check rule in force since 2023-04-01.
"""

from __future__ import annotations

from nadrevo._complete import complete
from nadrevo._validate import _cleaned, validate
from nadrevo.stdnum.exceptions import InvalidChecksum, InvalidFormat, InvalidLength, ValidationError

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Callable

    from nadrevo.types import Kind


# The exception of each reason code; any other is InvalidFormat.
_RAISED: dict[str, type[ValidationError]] = {
    "blank": InvalidLength,
    "too-long": InvalidLength,
    "length": InvalidLength,
    "check-digit": InvalidChecksum,
}


class _Functions:
    """python-stdnum's functions for one kind."""

    def __init__(self, kind: Kind) -> None:
        self.kind: Kind = kind

    def compact(self, number: str) -> str:
        """The number as it is judged: capital letters, ASCII, without blanks, hyphens and
        dots."""
        return _cleaned(number)

    def validate(self, number: str) -> str:
        """The compact number, when it is a valid number of the kind; else the exception of
        its reason, with the library's message."""
        result = validate(number, kinds=self.kind, clean=True)
        if not result.valid:
            assert result.reason is not None and result.message is not None
            raise _RAISED.get(result.reason, InvalidFormat)(result.message)
        return result.number

    def is_valid(self, number: str) -> bool:
        """Whether the number is a valid number of the kind."""
        return validate(number, kinds=self.kind, clean=True).valid

    def format(self, number: str) -> str:
        """The number as it is written: its compact form."""
        return self.compact(number)

    def functions(
        self,
    ) -> tuple[
        Callable[[str], str], Callable[[str], str], Callable[[str], bool], Callable[[str], str]
    ]:
        """compact, validate, is_valid and format."""
        return self.compact, self.validate, self.is_valid, self.format

    def calc_check_digit(self, number: str) -> str:
        """The check digit that completes the number, given without it; the lowest where two
        do (a business number whose seventh digit is 7)."""
        completed = complete(self.compact(number), kinds=self.kind, rule="current")
        if not completed:
            raise InvalidFormat(f"{number!r} is not a {self.kind} number without its check digit")
        return completed[0][-1]


__all__ = ["InvalidChecksum", "InvalidFormat", "InvalidLength", "ValidationError"]
