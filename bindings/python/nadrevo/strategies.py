"""Hypothesis strategies for numbers of every kind.

They draw an index through Hypothesis and compose the number at that index, so that a failing
example shrinks toward the kind's first numbers and replays from Hypothesis' database; no
random source of their own is used.
"""

from __future__ import annotations

from hypothesis import strategies as st

from nadrevo import Option
from nadrevo._generate import Draw
from nadrevo._records import PEOPLE, Records


def numbers(kind: str = "national", **options: Option) -> st.SearchStrategy[str]:
    """Valid numbers of the kind, with the options :func:`nadrevo.generate` takes.

    Options that allow no numbers are a ValueError at once, with the library's message.
    """
    draw = Draw(kind, options)
    return st.integers(0, draw.capacity - 1).map(draw.at)


def invalid_numbers(
    kind: str = "national", reason: str = "any", **options: Option
) -> st.SearchStrategy[str]:
    """Numbers of the kind, with its options, that validation rejects for the reason -
    "check-digit", "length", "character", or "any" of them - and that no kind accepts.

    A reason the kind cannot fail for (a check digit, for a kind without one) is a ValueError at
    once. Hypothesis draws the valid number's index and the seed of its change, so examples
    shrink toward the kind's first numbers and the library's first change.
    """
    draw = Draw(kind, options)
    # A reason the kind cannot fail for is refused here, not at the first example.
    draw.failing(0, reason, 0)
    return st.builds(
        lambda index, seed: draw.failing(index, reason, seed),
        st.integers(0, draw.capacity - 1),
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
