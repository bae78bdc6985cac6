"""Taiwanese identity numbers of every kind - national identification numbers, resident
certificate numbers, business numbers, citizen certificate numbers and e-invoice codes -
generated, validated and decoded by libnadrevo.

The kinds, options and reason codes are those of nadrevo-cli, and ``nadrevo.types`` names them
as types. Bad options raise ValueError with the library's message; bad numbers are results,
never exceptions. ``person`` and ``company`` give test records whose every field agrees, and
``check_record`` says where one disagrees. ``nadrevo.strategies`` holds Hypothesis strategies,
the pytest plugin gives a ``nadrevo_rng`` fixture, ``nadrevo.faker`` is a Faker provider, and
``nadrevo.stdnum`` has a module for each kind with python-stdnum's functions.
"""

# What each name is imported from, when it is first used: the package's own modules, such as
# its pytest plugin, which every pytest run of the environment loads, import without loading the
# library, so that one that cannot load breaks only the calls that need it.
_HOMES = {
    "Completion": "nadrevo._complete",
    "Decoding": "nadrevo._decode",
    "Disagreement": "nadrevo._records",
    "KindInfo": "nadrevo._tables",
    "Option": "nadrevo._generate",
    "RegionInfo": "nadrevo._tables",
    "Validation": "nadrevo._validate",
    "check_record": "nadrevo._records",
    "company": "nadrevo._records",
    "complete": "nadrevo._complete",
    "completion": "nadrevo._complete",
    "decode": "nadrevo._decode",
    "generate": "nadrevo._generate",
    "is_valid": "nadrevo._validate",
    "iter_generate": "nadrevo._generate",
    "kinds": "nadrevo._tables",
    "mask": "nadrevo._mask",
    "person": "nadrevo._records",
    "regions": "nadrevo._tables",
    "validate": "nadrevo._validate",
    "__version__": "nadrevo._library",
}

__all__ = sorted(name for name in _HOMES if not name.startswith("_"))

TYPE_CHECKING = False
if TYPE_CHECKING:
    from nadrevo._complete import (
        Completion as Completion,
        complete as complete,
        completion as completion,
    )
    from nadrevo._decode import Decoding as Decoding, decode as decode
    from nadrevo._generate import (
        Option as Option,
        generate as generate,
        iter_generate as iter_generate,
    )
    from nadrevo._library import __version__ as __version__
    from nadrevo._mask import mask as mask
    from nadrevo._records import (
        Disagreement as Disagreement,
        check_record as check_record,
        company as company,
        person as person,
    )
    from nadrevo._tables import (
        KindInfo as KindInfo,
        RegionInfo as RegionInfo,
        kinds as kinds,
        regions as regions,
    )
    from nadrevo._validate import (
        Validation as Validation,
        is_valid as is_valid,
        validate as validate,
    )


def __getattr__(name: str) -> object:
    home = _HOMES.get(name)
    if home is None:
        raise AttributeError(f"module 'nadrevo' has no attribute {name!r}")
    value = getattr(__import__(home, fromlist=[name]), name)
    globals()[name] = value
    return value


def __dir__() -> list[str]:
    return sorted([*globals(), *__all__])
