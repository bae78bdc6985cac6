"""nadrevo.faker: a provider whose numbers are valid, keep to their options, and come again from
Faker's seed."""

from __future__ import annotations

from typing import Any

import pytest
from faker import Faker

import nadrevo
from nadrevo.faker import NadrevoProvider
from nadrevo.types import Kind

METHODS = [
    ("tw_national_id", "national", {"sex": "female", "region": "B"}, "B2"),
    ("tw_resident_id", "resident", {"sex": "male", "region": "Z", "category": "foreign"}, "Z8"),
    ("tw_resident_id_old", "resident-old", {"sex": "female"}, ""),
    ("tw_business_number", "business", {"rule": "current"}, ""),
    ("tw_citizen_certificate", "certificate", {}, ""),
    ("tw_mobile_barcode", "mobile-barcode", {}, "/"),
    ("tw_donation_code", "donation-code", {}, ""),
]


@pytest.fixture
def fake() -> Any:
    fake = Faker()
    fake.add_provider(NadrevoProvider)
    return fake


def seed(fake: Any, value: int) -> None:
    """Faker's seed of every generator: a class method today, the generator's in older Fakers."""
    (Faker.seed if hasattr(Faker, "seed") else fake.seed)(value)


@pytest.mark.parametrize(("method", "kind", "options", "opening"), METHODS)
def test_each_kind_is_valid_keeps_its_options_and_follows_fakers_seed(
    fake: Any, method: str, kind: Kind, options: dict[str, Any], opening: str
) -> None:
    draw = getattr(fake, method)
    seed(fake, 7)
    numbers = [draw(**options) for _ in range(50)]
    assert all(nadrevo.validate(numbers, kinds=kind)) and all(
        n.startswith(opening) for n in numbers
    )
    assert len(set(numbers)) > 40
    seed(fake, 7)
    assert [draw(**options) for _ in range(50)] == numbers
    seed(fake, 8)
    assert [draw(**options) for _ in range(50)] != numbers


def test_an_instances_own_seed_governs_it_too(fake: Any) -> None:
    fake.seed_instance(3)
    first = [fake.tw_national_id() for _ in range(5)]
    fake.seed_instance(3)
    assert [fake.tw_national_id() for _ in range(5)] == first


def test_an_option_the_kind_does_not_take_is_the_librarys_error(fake: Any) -> None:
    with pytest.raises(ValueError, match="sex does not apply to business numbers"):
        fake.tw_business_number(sex="male")


def test_people_and_companies_agree_in_every_field_and_follow_fakers_seed(fake: Any) -> None:
    seed(fake, 7)
    people = [fake.tw_person(region="L") for _ in range(20)]
    companies = [fake.tw_company(rule="current-only") for _ in range(20)]
    for record in people + companies:
        assert nadrevo.check_record(record) == [], record
    assert all(p["number"].startswith("L") and p["birth_date"] <= "2010-12-24" for p in people)
    assert all(nadrevo.validate(c["number"], kinds="business", rule="current") for c in companies)
    seed(fake, 7)
    assert [fake.tw_person(region="L") for _ in range(20)] == people
