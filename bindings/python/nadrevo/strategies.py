"""Hypothesis strategies for numbers of every kind.

A number's structure is drawn first - its place letter, sex and category, evenly - and then its
serial, both through Hypothesis, and the number they make composed: so that every letter a kind
issues, both sexes and every category come as often as each other, and a failing example still
shrinks toward the kind's first numbers (the first letter, male, the first serial) and replays
from Hypothesis' database. No random source of their own is used.
"""

from __future__ import annotations

from hypothesis import strategies as st

from nadrevo._decode import decode
from nadrevo._generate import Draw
from nadrevo._records import PEOPLE, Records

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Unpack

    from nadrevo._generate import Option
    from nadrevo.types import DrawOptions, InvalidReason, Kind


def _draw(kind: Kind, options: DrawOptions) -> Draw:
    # National numbers are drawn from A to V by default, as the window draws them; a test of
    # code that takes them wants every letter still issued, W, X and Z among them.
    if kind == "national" and "region" not in options:
        options = options.copy()
        options["region"] = "issued"
    return Draw(kind, options)


def _indexes(kind: Kind, options: DrawOptions) -> tuple[Draw, st.SearchStrategy[int]]:
    """The draw of the kind's numbers, and indexes of them with their structure drawn evenly.

    An index counts a number's serial fastest, then its category, sex and letter; so the numbers
    fall into runs, one for each letter, sex and category the options allow, each as long as
    the serials are many. A run is drawn first, then a serial in it.
    """
    draw = _draw(kind, options)
    valid = {name: value for name, value in options.items() if name != "invalid"}
    # A number made to fail may not tell its serial; the valid number at its index does.
    serial = decode(_draw(kind, valid).at(0)).serial  # type: ignore[arg-type]
    run: int = 10 ** len(serial) if serial else draw.capacity
    runs = draw.capacity // run

    def index(first: int, offset: int) -> int:
        return first * run + offset

    return draw, st.builds(index, st.integers(0, runs - 1), st.integers(0, run - 1))


def numbers(kind: Kind = "national", **options: Unpack[DrawOptions]) -> st.SearchStrategy[str]:
    """Valid numbers of the kind, with the options :func:`nadrevo.generate` takes; national
    numbers of every letter still issued unless ``region`` says otherwise.

    Options that allow no numbers are a ValueError at once, with the library's message.
    """
    draw, indexes = _indexes(kind, options)
    return indexes.map(draw.at)


def invalid_numbers(
    kind: Kind = "national", reason: InvalidReason = "any", **options: Unpack[DrawOptions]
) -> st.SearchStrategy[str]:
    """Numbers of the kind, with its options, that validation rejects for the reason -
    "check-digit", "length", "character", or "any" of them - and that no kind accepts.

    A reason the kind cannot fail for (a check digit, for a kind without one) is a ValueError at
    once. Hypothesis draws the valid number's index, as :func:`numbers` draws it, and the seed of
    its change, so examples shrink toward the kind's first numbers and the library's first
    change.
    """
    draw, indexes = _indexes(kind, options)
    # A reason the kind cannot fail for is refused here, not at the first example.
    draw.failing(0, reason, 0)
    return st.builds(
        lambda index, seed: draw.failing(index, reason, seed),
        indexes,
        st.integers(0, 0xFFFFFFFF),
    )


def people(**options: Option) -> st.SearchStrategy[dict[str, str]]:
    """People whose every field agrees, with the options :func:`nadrevo.person` takes: each the
    first person of a seed Hypothesis draws, so that an example replays from its database and
    shrinks toward seed 0.

    Options that allow no one are a ValueError at once, with the library's message.
    """
    Records(PEOPLE, options, 0, False)
    return st.integers(0, 0xFFFFFFFF).map(
        lambda seed: next(iter(Records(PEOPLE, options, seed, False)))
    )
