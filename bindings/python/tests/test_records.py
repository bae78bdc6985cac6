"""People and companies: what nadrevo-cli gives for a seed, every field agreeing, and the check
of a record with the CLI's verdicts."""

from __future__ import annotations

import json

import pytest
from conftest import Cli, cli_options, json_lines
from hypothesis import given, settings
from stdnum.tw import ubn

import nadrevo
from nadrevo.strategies import people


@pytest.mark.parametrize(
    ("command", "options"),
    [
        ("person", {}),
        ("person", {"region": "L", "sex": "female", "born": "1990-01-01..2015-12-31"}),
        ("person", {"kind": "resident", "category": "mainland-china", "address": "anywhere"}),
        ("person", {"age": "20-30", "as-of": "2025-01-01"}),
        ("company", {"rule": "current-only"}),
    ],
)
def test_the_same_seed_gives_the_cli_s_records(
    cli: Cli, command: str, options: dict[str, str]
) -> None:
    made = getattr(nadrevo, command)(count=500, seed=7, **options)
    printed = cli(
        command, "--count", "500", "--seed", "7", "--format", "jsonl", *cli_options(options)
    )
    assert printed.returncode == 0, printed.stderr
    assert made == json_lines(printed.stdout)
    assert all(nadrevo.check_record(record) == [] for record in made)


def test_a_disagreement_is_what_the_cli_reports(cli: Cli) -> None:
    person = nadrevo.person(seed=3)[0]
    person["landline"] = (
        "089-123456" if not person["landline"].startswith("089") else "02-2345-6789"
    )
    found = nadrevo.check_record(person)
    assert [(each.field, each.reason) for each in found] == [("landline", "landline-area")]
    reported = cli("check", "--format", "jsonl", stdin=json.dumps(person).encode())
    assert reported.returncode == 1
    assert json_lines(reported.stdout)[0]["message"] == found[0].message


def test_python_stdnum_refuses_every_current_only_number_and_takes_the_rest() -> None:
    # Debian's python-stdnum knows the legacy rule alone: the numbers only the current rule
    # accepts are those systems like it still refuse.
    assert not any(
        ubn.is_valid(each["number"]) for each in nadrevo.company(1000, 1, rule="current-only")
    )
    assert all(ubn.is_valid(each["number"]) for each in nadrevo.company(1000, 1))


@pytest.mark.parametrize(
    ("call", "mentions"),
    [
        (lambda: nadrevo.person(kind="business"), "national or resident"),
        (lambda: nadrevo.person(rule="current"), "rule does not apply to national numbers"),
        (lambda: nadrevo.person(age="20-30"), "age and as-of go together"),
        (lambda: nadrevo.person(region="L", born="2015-01-01..2016-01-01"), "none of the regions"),
        (lambda: nadrevo.company(sex="male"), "sex does not apply to business numbers"),
        (lambda: nadrevo.company(count=-1), "-1"),
        (lambda: people(region="Y", born="2000-01-01..2001-01-01"), "none of the regions"),
    ],
)
def test_options_that_allow_no_one_raise_value_error(call: object, mentions: str) -> None:
    with pytest.raises(ValueError, match=mentions):
        call()  # type: ignore[operator]


@settings(max_examples=200)
@given(people(region="S", sex="male"))
def test_the_strategy_s_people_agree_in_every_field(person: dict[str, str]) -> None:
    assert person["number"].startswith("S1")
    assert person["birth_date"] <= "2010-12-24"
    assert nadrevo.check_record(person) == []
