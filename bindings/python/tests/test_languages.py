"""Messages and phrases in each language, and decoded facts as the codes generate takes."""

from __future__ import annotations

import json
from pathlib import Path
from typing import Any

import pytest

import nadrevo
from conftest import Cli, json_lines
from nadrevo.types import CategoryCode, Lang, SexCode

# The tables of faults, and of people's refusals and records' disagreements, that the library's
# and the other front ends' tests hold too.
_TABLES = Path(__file__).parents[3] / "tests"
FAULTS: list[dict[str, Any]] = json.loads(
    (_TABLES / "FaultMessages.json").read_text(encoding="utf-8")
)
RECORDS: list[dict[str, Any]] = json.loads(
    (_TABLES / "RecordMessages.json").read_text(encoding="utf-8")
)


@pytest.mark.parametrize("lang", ["en", "zh-TW"])
def test_every_fault_of_the_table_in_each_language(lang: Lang) -> None:
    for case in FAULTS:
        if case["call"] == "generate":
            with pytest.raises(ValueError) as refused:
                nadrevo.generate(**case["options"], lang=lang)
            assert str(refused.value) == case[lang]
        elif case["call"] == "validate":
            judged = nadrevo.validate(case["text"], kinds=case.get("kinds"), lang=lang)
            assert (judged.reason, judged.message) == (case["reason"], case[lang]), case["text"]
        else:
            completed = nadrevo.completion(case["text"], lang=lang)
            assert (completed.numbers, completed.message) == ([], case[lang]), case["text"]
            assert not completed and nadrevo.complete(case["text"], lang=lang) == []
    listed = nadrevo.validate([case["text"] for case in FAULTS[:3]], lang=lang)
    assert [record.message for record in listed] == [case[lang] for case in FAULTS[:3]]


def test_the_message_is_the_clis_in_chinese(cli: Cli) -> None:
    record = json_lines(
        cli("validate", "--lang", "zh-TW", "--format", "jsonl", "A123456788").stdout
    )
    assert nadrevo.validate("A123456788", lang="zh-TW").message == record[0]["message"]
    assert record[0]["message"] == "檢查碼應為 9，不是 8"


def test_decoded_facts_are_codes_generate_takes() -> None:
    categories: list[CategoryCode] = [
        "foreign",
        "unregistered-national",
        "hong-kong-macao",
        "mainland-china",
    ]
    sexes: list[SexCode] = ["male", "female"]
    for category in categories:
        for sex in sexes:
            number = nadrevo.generate("resident", seed=5, category=category, sex=sex)[0]
            decoded = nadrevo.decode(number, lang="zh-TW")
            assert (decoded.category_code, decoded.sex_code) == (category, sex), number
            assert decoded.format_code == "current" and decoded.issued_since == "2021-01-02"
    merged = nadrevo.decode("LC12345678", lang="zh-TW")
    assert (merged.region_today, merged.region_today_letter) == ("臺中市（2010 年前為臺中縣）", "B")
    assert (merged.former_name, merged.former_until) == ("臺中縣", 2010)
    assert (merged.category, merged.category_code) == ("外國人", "foreign")
    assert nadrevo.decode("LC12345678").former_name == "台中縣"
    assert nadrevo.decode("04595252").rules_code == "current-only"


def test_a_refusal_in_chinese_and_no_other_language() -> None:
    with pytest.raises(ValueError, match="營利事業統一編號不適用「sex」"):
        nadrevo.generate("business", sex="male", lang="zh-TW")
    with pytest.raises(ValueError, match="lang must be 'en' or 'zh-TW', not 'fr'"):
        nadrevo.validate("A1", lang="fr")  # type: ignore[call-overload]
    with pytest.raises(ValueError, match="lang must be 'en' or 'zh-TW', not 'zh'"):
        nadrevo.decode("A1", lang="zh")  # type: ignore[call-overload]
    with pytest.raises(ValueError, match="lang must be 'en' or 'zh-TW', not 'de'"):
        nadrevo.generate(lang="de")  # type: ignore[arg-type]


@pytest.mark.parametrize("lang", ["en", "zh-TW"])
def test_every_record_problem_of_the_table_in_each_language(lang: Lang) -> None:
    for case in RECORDS:
        if case["call"] == "person":
            # The keywords as Python spells them; the messages name the options so, undashed.
            options = {name.replace("-", "_"): value for name, value in case["options"].items()}
            with pytest.raises(ValueError) as refused:
                nadrevo.person(**options, lang=lang)
            assert str(refused.value) == case[lang].replace("--", "")
        else:
            found = nadrevo.check_record(case["record"], lang=lang)
            assert found == [(case["field"], case["reason"], case[lang])]
    with pytest.raises(ValueError, match="lang must be 'en' or 'zh-TW', not 'zh'"):
        nadrevo.check_record({}, lang="zh")  # type: ignore[arg-type]


def test_a_number_begun_says_how_many_digits_it_needs() -> None:
    begun = nadrevo.completion(" A1234 ", lang="zh-TW")
    assert (begun.partial, begun.numbers, begun.message) == ("A1234", [], "還要 4 位數字")
    done = nadrevo.completion(["A12345678", "0459527"])
    assert [(each.partial, each.numbers, each.message, bool(each)) for each in done] == [
        ("A12345678", ["A123456789"], None, True),
        ("0459527", ["04595278", "04595279"], None, True),
    ]
    too_long = nadrevo.completion("1" * 300)
    assert too_long.message == nadrevo.validate("1" * 300).message == "is 300 bytes long"
