"""What the module adds to the library: Python's types, and errors where Python raises them."""

from __future__ import annotations

import json
import threading
from collections.abc import Callable
from pathlib import Path
from typing import Any

import pytest
from conftest import Cli, json_lines

import nadrevo
from nadrevo._generate import Draw

# The calls made as code without type hints makes them: the hints refuse what these pass.
untyped: Any = nadrevo


@pytest.mark.parametrize(
    ("call", "mentions"),
    [
        (lambda: untyped.generate("passport"), "passport"),
        (lambda: untyped.generate(region="AB"), "AB"),
        (lambda: untyped.generate(region=22), "22"),
        (lambda: untyped.generate(sex="other"), "other"),
        (lambda: untyped.generate("business", sex="male"), "sex does not apply to business"),
        (lambda: untyped.generate("national", category=7), "category does not apply"),
        (lambda: untyped.generate("resident", category=10), "10"),
        (lambda: untyped.generate("business", rule="newest"), "newest"),
        (lambda: untyped.generate(seed=4294967296), "4294967296"),
        (lambda: untyped.generate(seed=-1), "-1"),
        (lambda: untyped.generate(count=-5), "-5"),
        (lambda: untyped.generate(count=0), "count must be a whole number from 1"),
        (lambda: untyped.generate(region="A", sex="male", count=10000001, unique=True), "10000000"),
        (lambda: untyped.iter_generate("donation-code", count=11111001, unique=True), "11111000"),
        (lambda: untyped.validate("A123456789", kinds=["passport"]), "passport"),
        (lambda: untyped.validate("A123456789", kinds=[]), "kinds"),
        (lambda: untyped.validate("04595252", rule="newest"), "newest"),
        (lambda: untyped.complete("A12345678", kinds="passport"), "passport"),
        (lambda: untyped.complete("0459527", rule="newest"), "newest"),
        (
            lambda: untyped.complete("0459525", kinds="mobile-barcode"),
            "^mobile-barcode numbers have no check digit$",
        ),
        (lambda: untyped.generate("national", region="B\0junk"), "^region contains a NUL byte$"),
        (lambda: untyped.generate("national\0junk"), "^kind contains a NUL byte$"),
        (lambda: untyped.validate("A123456789", kinds=["national\0junk"]), "NUL"),
    ],
)
def test_bad_options_raise_value_error_with_a_message(call: object, mentions: str) -> None:
    with pytest.raises(ValueError, match=mentions):
        call()  # type: ignore[operator]


@pytest.mark.parametrize(
    ("call", "mentions"),
    [
        (lambda: untyped.generate(colour="red"), "colour"),
        (lambda: untyped.validate(12), "not int"),
        (lambda: untyped.validate([b"A123456789", None]), "not NoneType"),
        (lambda: untyped.decode(1.5), "not float"),
        (lambda: untyped.complete(12), "not int"),
        (lambda: untyped.is_valid(object()), "not object"),
        (lambda: untyped.validate("A123456789", kinds=[7]), "not int"),
        (lambda: untyped.generate(region=None), "not NoneType"),
    ],
)
def test_a_wrong_type_is_a_type_error_that_names_it(call: Any, mentions: str) -> None:
    with pytest.raises(TypeError, match=mentions):
        call()


def test_generate_refuses_count_none_and_points_to_iter_generate() -> None:
    with pytest.raises(ValueError, match="iter_generate"):
        untyped.generate(count=None)
    assert len(list(zip(range(5), nadrevo.iter_generate(count=None)))) == 5


def test_bad_numbers_are_false_results_and_results_are_frozen() -> None:
    # Lone surrogates, as json.loads gives them, are not UTF-8.
    for text in ["", "\n", "A123456789\nA123456789", "\x00" * 300, "x" * 100_000, "\ud800"]:
        assert not nadrevo.validate(text) and not nadrevo.is_valid(text)
        assert not nadrevo.decode(text).valid
    assert nadrevo.validate(json.loads('"A123456789\\udfff"')).reason == "not-utf8"
    assert nadrevo.validate(["\ud800A123456789"])[0].reason == "not-utf8"
    assert nadrevo.complete("\ud800") == []
    assert nadrevo.validate("A123456789") and nadrevo.is_valid(" A123456789 ", "national")
    # Only the one line end a line has.
    assert nadrevo.validate("A123456789\n\n").reason == "control-character"
    result = nadrevo.validate("A123456789")
    with pytest.raises(AttributeError):
        result.valid = False  # type: ignore[misc]
    assert result == nadrevo.validate(b"A123456789") and hash(result)


def test_a_list_is_judged_as_each_text_alone_line_ends_and_nul_bytes_included() -> None:
    # Repeated past the texts that cross into the library in one call, bytes among them.
    texts: list[str | bytes] = ["A123456789", "A123456789\nB131459231", "B131459231\x00"] * 2000
    texts += [" 04595252 ", "A1", b"\xe3\x80\x80A123456789", b"\xff"]
    assert nadrevo.validate(texts, kinds="national") == [
        nadrevo.validate(text, kinds="national") for text in texts
    ]
    assert nadrevo.validate(iter(texts), rule="legacy")[-4].valid is False


def test_counts_and_seeds() -> None:
    assert len(set(nadrevo.generate(count=3))) == 3
    assert nadrevo.generate(count=5, seed=1) == nadrevo.generate(count=5, seed=1)
    assert nadrevo.generate(count=5) != nadrevo.generate(count=5)
    every = list(
        nadrevo.iter_generate("resident", None, 1, True, region="Z", sex="male", category=8)
    )
    assert len(every) == len(set(every)) == 1_000_000


def test_the_types_hold_the_names_the_library_and_the_module_take() -> None:
    from itertools import count, takewhile
    from typing import get_args

    from nadrevo import types
    from nadrevo._generate import _INVALID_REASONS
    from nadrevo._library import lib
    from nadrevo._options import values

    codes = takewhile(bool, (lib.nadrevo_fault_code(fault) for fault in count()))
    assert get_args(types.Reason) == tuple(code.decode() for code in codes)
    assert get_args(types.Kind) == tuple(kind.name for kind in nadrevo.kinds())
    assert set(get_args(types.Rule)) <= set(values("rule"))
    assert get_args(types.InvalidReason) == tuple(_INVALID_REASONS)
    assert get_args(types.Sex)[:2] == (
        lib.nadrevo_sex_name(1).decode(),
        lib.nadrevo_sex_name(2).decode(),
    )


def test_the_version_is_the_librarys_and_the_packages() -> None:
    from importlib.metadata import version

    assert nadrevo.__version__ == version("nadrevo")


# Lines as files hold them, each with what the CLI makes of it.
LINES = [
    ("A123456789\n", "A123456789", True),
    ("A123456789\r\n", "A123456789", True),
    (" B131459231 \t\n", "B131459231", True),
    (b"04595252\r\n", "04595252", True),
    ("A123456788\n", "A123456788", False),
]


@pytest.mark.parametrize(("line", "number", "valid"), LINES)
def test_a_line_is_read_without_its_end_as_the_cli_reads_it(
    cli: Cli, line: str | bytes, number: str, valid: bool
) -> None:
    result = nadrevo.validate(line)
    assert (result.number, result.valid) == (number, valid)
    assert nadrevo.decode(line).valid == valid
    data = line if isinstance(line, bytes) else line.encode()
    [record] = json_lines(cli("validate", "--format", "jsonl", stdin=data).stdout)
    assert (record["valid"], record["number"]) == (valid, number)


def test_the_lines_of_a_file_the_cli_wrote_are_valid(cli: Cli, tmp_path: Path) -> None:
    path = tmp_path / "numbers"
    path.write_bytes(cli("generate", "--count", "10000", "--seed", "5").stdout)
    with open(path) as lines:
        results = nadrevo.validate(lines)
    assert len(results) == 10_000 and all(results)
    path.write_bytes(path.read_bytes().replace(b"\n", b"\r\n"))
    with open(path, newline="") as lines:
        assert all(nadrevo.validate(lines, kinds="national"))
    with open(path, "rb") as lines:
        assert [result.number for result in nadrevo.validate(lines)] == path.read_text().split()
    with open(path) as lines:
        decoded = nadrevo.decode(lines)
    assert len(decoded) == 10_000 and all(d.valid and d.sex for d in decoded)
    assert nadrevo.complete(["A12345678\n", b"0459527\r\n", "12\n"]) == [
        ["A123456789"],
        ["04595278", "04595279"],
        [],
    ]


def test_the_texts_of_an_iterable_are_read_a_batch_at_a_time() -> None:
    read = 0

    def texts() -> Any:
        nonlocal read
        for number in nadrevo.iter_generate(count=None, seed=1):
            read += 1
            yield number
            if read == 10_000:
                raise OSError("the rest of the file cannot be read")

    with pytest.raises(OSError):
        nadrevo.validate(texts())
    assert read == 10_000


_NUMBERS = nadrevo.generate(count=2_000, seed=9) + nadrevo.generate(
    "resident", count=2_000, seed=9, invalid="any"
)
# A strategy's draw, which its examples share among the threads that run them.
_SHARED_DRAW = Draw("national", {"region": "issued"})


@pytest.mark.parametrize(
    "work",
    [
        # One number a call, holding the GIL.
        lambda: [nadrevo.validate(number) for number in _NUMBERS],
        lambda: [nadrevo.decode(number) for number in _NUMBERS[::4]],
        lambda: [_SHARED_DRAW.at(index * 7919) for index in range(2_000)],
        # Thousands a call, letting the GIL go while the library runs.
        lambda: nadrevo.validate(_NUMBERS * 4),
        lambda: nadrevo.generate("business", count=50_000, seed=3, unique=True),
        lambda: list(nadrevo.iter_generate(count=50_000, seed=4, invalid="check-digit")),
    ],
    ids=["validate", "decode", "shared-draw", "validate-list", "generate", "iter-generate"],
)
def test_eight_threads_get_what_one_gets(work: Callable[[], object]) -> None:
    expected = work()
    results: list[object] = []

    def run() -> None:
        results.extend(work() for _ in range(3))

    threads = [threading.Thread(target=run) for _ in range(8)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert results == [expected] * 24
