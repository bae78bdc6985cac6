"""Taiwanese identity numbers of every kind - national identification numbers, resident
certificate numbers, business numbers, citizen certificate numbers and e-invoice codes -
generated, validated and decoded by libnadrevo.

The kinds, options and reason codes are those of nadrevo-cli. Bad options raise ValueError with
the library's message; bad numbers are results, never exceptions. ``person`` and ``company``
give test records whose every field agrees, and ``check_record`` says where one disagrees. ``nadrevo.strategies`` holds
Hypothesis strategies, and the pytest plugin gives a ``nadrevo_rng`` fixture.
"""

from nadrevo._complete import complete
from nadrevo._decode import Decoding, decode
from nadrevo._generate import Option, generate, iter_generate
from nadrevo._library import lib, name
from nadrevo._mask import mask
from nadrevo._records import Disagreement, check_record, company, person
from nadrevo._tables import KindInfo, RegionInfo, kinds, regions
from nadrevo._validate import Validation, validate

#: The version of the library, which is the package's.
__version__ = name(lib.nadrevo_version())

__all__ = [
    "Decoding",
    "Disagreement",
    "KindInfo",
    "Option",
    "RegionInfo",
    "Validation",
    "check_record",
    "company",
    "complete",
    "decode",
    "generate",
    "iter_generate",
    "kinds",
    "mask",
    "person",
    "regions",
    "validate",
]
