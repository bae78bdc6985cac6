"""The module says what nadrevo-cli says: the same numbers for a seed, the same verdicts, reasons
and messages, the same decodings, kinds and regions."""

from __future__ import annotations

import itertools
import re

from typing import Any

import pytest
from conftest import Cli, cli_options, json_lines, lines

import nadrevo
from nadrevo.types import Kind

# Every kind, with the options each takes.
DRAWS: list[tuple[Kind, dict[str, Any]]] = [
    ("national", {}),
    ("national", {"region": "B", "sex": "male"}),
    ("national", {"region": 21, "sex": "female"}),
    ("national", {"region": "台中市(B)"}),
    ("national", {"region": "issued", "sex": "any"}),
    ("resident", {}),
    ("resident", {"region": "all", "sex": "female", "category": "foreign"}),
    ("resident", {"region": "Z", "category": 8}),
    ("resident-old", {"sex": "male"}),
    ("resident-old", {"region": "w"}),
    ("business", {}),
    ("business", {"rule": "current"}),
    ("certificate", {}),
    ("mobile-barcode", {}),
    ("donation-code", {}),
]


@pytest.mark.parametrize(("kind", "options"), DRAWS)
@pytest.mark.parametrize("unique", [False, True])
def test_generate_gives_the_clis_numbers_for_a_seed(
    cli: Cli, kind: Kind, options: dict[str, Any], unique: bool
) -> None:
    for seed in (0, 7, 4294967295):
        arguments = ["generate", "--kind", kind, "--count", "500", "--seed", str(seed)]
        expected = lines(cli(*arguments, *cli_options(options), *(["--unique"] * unique)).stdout)
        assert nadrevo.generate(kind, 500, seed, unique, **options) == expected


@pytest.mark.parametrize(
    ("kind", "options"),
    [
        ("national", {"invalid": "check-digit", "region": "B"}),
        ("resident", {"invalid": "character", "sex": "female"}),
        ("business", {"invalid": "any", "rule": "current"}),
        ("donation-code", {"invalid": "length"}),
        ("certificate", {"invalid": "length"}),
    ],
)
def test_generate_gives_the_clis_invalid_numbers(
    cli: Cli, kind: Kind, options: dict[str, Any]
) -> None:
    arguments = ["generate", "--kind", kind, "--count", "500", "--seed", "11"]
    expected = lines(cli(*arguments, *cli_options(options)).stdout)
    assert nadrevo.generate(kind, 500, 11, False, **options) == expected


def test_iter_generate_gives_the_same_numbers_past_any_batch(cli: Cli) -> None:
    count = 250_000
    expected = lines(cli("generate", "--count", str(count), "--seed", "3", "--unique").stdout)
    numbers = nadrevo.iter_generate(count=count, seed=3, unique=True)
    assert list(numbers) == expected
    assert nadrevo.generate(count=count, seed=3, unique=True) == expected


def test_the_windows_number_for_a_clock_second() -> None:
    assert nadrevo.generate(region="B", sex="male", seed=1000000000) == ["B131459231"]


# Valid, invalid and hostile texts, in the CLI's table and beyond: blanks around a number, every
# kind, each reason, and texts that must not be shown back as they stand.
SHOWN = [
    "A123456789",
    " W123456789\t",
    "A123456788",
    "a123456789",
    "A12345678",
    "A323456789",
    "A12x456789",
    "A800000014",
    "AA00000009",
    "04595252",
    "04595253",
    "10458574",
    "AB12345678901234",
    "/U.5+A33",
    "001",
    "12",
    "Z100000002",
    "Y100000001",
    "HB12345674",
    "F981234560",
    "I231459234",
    "A123456789\r",
    "\u3000A123456789\u3000",
    "ＡＢ１２",
    "台中市",
    "A12345678901234567890",
]
# What the CLI names on its error stream rather than show back.
HOSTILE = [
    "",
    "   ",
    "A12\x00456789",
    "\x1b[31mA123456789",
    "A\x7f",
    "A" * 257,
    "\u202eA123456789",
    "A123\t456789",
]
TEXTS = SHOWN + HOSTILE


def test_validate_agrees_with_the_clis_json_lines(cli: Cli) -> None:
    text_lines = "".join(f"{text}\n" for text in TEXTS).encode()
    run = cli("validate", "--format", "jsonl", stdin=text_lines)
    records = list(json_lines(run.stdout))
    # The texts the CLI does not show back it writes escaped, and names on its error stream too.
    hidden = dict(
        re.fullmatch(r"nadrevo-cli: validate: line (\d+) (.*)", line).groups()  # type: ignore
        for line in lines(run.stderr)
    )
    results = nadrevo.validate(TEXTS)
    assert len(records) == len(TEXTS)
    for number, (text, record) in enumerate(zip(TEXTS, records), 1):
        result = nadrevo.validate(text)
        assert results[number - 1] == result
        assert record.pop("line") == number
        if str(number) in hidden:
            assert (result.valid, result.message) == (False, hidden[str(number)]), text
            assert (record["reason"], record["message"]) == (result.reason, result.message)
            continue
        assert record == {
            "number": result.number,
            "valid": result.valid,
            "kind": result.kind,
            "reason": result.reason,
            "message": result.message,
        }, text
    assert len(hidden) == len(HOSTILE)


def test_validate_takes_the_kinds_asked_for_as_the_cli_does(cli: Cli) -> None:
    sets: list[list[Kind]] = [
        ["resident"],
        ["resident", "resident-old"],
        ["business"],
        ["donation-code"],
    ]
    for kinds in sets:
        arguments = list(itertools.chain.from_iterable(("--kind", kind) for kind in kinds))
        run = cli("validate", "--format", "jsonl", *arguments, *SHOWN)
        for record, result in zip(json_lines(run.stdout), nadrevo.validate(SHOWN, kinds)):
            assert (
                record["number"],
                record["kind"],
                record["reason"],
                record["message"],
            ) == (
                result.number,
                result.kind,
                result.reason,
                result.message,
            )


def test_validate_takes_bytes_and_judges_text_that_is_not_utf8() -> None:
    assert nadrevo.validate(b"A123456789").valid
    assert nadrevo.validate(b"A12\xff456789").reason == "not-utf8"
    # A text read with surrogateescape keeps its bytes, and they are judged as they were.
    assert nadrevo.validate(b"A12\xff456789".decode(errors="surrogateescape")).reason == "not-utf8"


# Texts as people paste them.
PASTED = [
    "a123-456-789",
    " ＡＢ１２ ",
    "ａ１２３４５６７８９",
    "0459 5252",
    "f9.8123.4560",
    "/u.5+a33",
    "A12345678",
]


def test_validate_cleans_as_the_cli_does(cli: Cli) -> None:
    run = cli("validate", "--clean", "--format", "jsonl", *PASTED)
    for record, result in zip(
        json_lines(run.stdout), nadrevo.validate(PASTED, clean=True), strict=True
    ):
        del record["input"]
        assert record == result._asdict()


# Partial numbers of each kind with a check digit, a business number's seventh digit 7, and some
# that complete to nothing.
PARTIALS = [
    "A12345678",
    " B13145923 ",
    "F98123456",
    "AA0000000",
    "0459525",
    "0459527",
    "1045857",
    "A1234567",
    "A32345678",
    "AB1234567890123",
    "12",
    "/U.5+A3",
]


def test_complete_gives_the_clis_numbers(cli: Cli) -> None:
    run = cli("complete", *PARTIALS)
    completed = [nadrevo.complete(partial) for partial in PARTIALS]
    assert [number for numbers in completed for number in numbers] == lines(run.stdout)
    assert [index for index, numbers in enumerate(completed, 1) if not numbers] == [
        int(re.match(r"nadrevo-cli: complete: argument (\d+)", line)[1])  # type: ignore[index]
        for line in lines(run.stderr)
    ]
    assert nadrevo.complete("0459527", kinds="business", rule="current") == [
        "04595273",
        "04595274",
        "04595278",
        "04595279",
    ]


def test_decode_agrees_with_the_clis_json_lines(cli: Cli) -> None:
    run = cli("decode", "--format", "jsonl", *SHOWN)
    for record, text in zip(json_lines(run.stdout), SHOWN, strict=True):
        decoded = nadrevo.decode(text)
        assert {key: value for key, value in decoded._asdict().items() if value is not None} == {
            key: value for key, value in record.items() if value is not None
        }, text


def test_kinds_and_regions_are_the_clis(cli: Cli) -> None:
    assert [f"{kind.name:<16}{kind.summary}" for kind in nadrevo.kinds()] == lines(
        cli("kinds").stdout
    )
    rows = [row.split() for row in lines(cli("regions").stdout)[1:]]
    assert [
        [
            "-" if region.position is None else str(region.position),
            region.letter,
            str(region.code),
            "yes" if region.issued else "no",
            region.region,
        ]
        for region in nadrevo.regions()
    ] == rows
