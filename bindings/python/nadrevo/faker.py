"""A Faker provider of numbers of every kind:

    from faker import Faker
    from nadrevo.faker import NadrevoProvider

    fake = Faker()
    fake.add_provider(NadrevoProvider)
    fake.tw_national_id(sex="female", region="B")
    fake.tw_person(region="L")        # a whole person: number, name, birth date, address...

Each number is drawn through the generator's own random source, so that ``Faker.seed()`` (or
``seed_instance()``) gives the same numbers again. The options are those of
:func:`nadrevo.generate`; ``invalid`` gives a number that validation rejects.
"""

from __future__ import annotations

from faker.providers import BaseProvider

from nadrevo._generate import Option, generate
from nadrevo._records import COMPANIES, PEOPLE, _records

TYPE_CHECKING = False
if TYPE_CHECKING:
    from typing import Unpack

    from nadrevo.types import DrawOptions, Kind


class NadrevoProvider(BaseProvider):  # type: ignore[misc]
    """Taiwanese identity numbers, business numbers and e-invoice codes."""

    def _number(self, kind: Kind, options: DrawOptions) -> str:
        return generate(kind, 1, self.generator.random.getrandbits(32), **options)[0]

    def tw_national_id(self, **options: Unpack[DrawOptions]) -> str:
        """A national identification number: ``sex`` and ``region`` as nadrevo-cli takes them."""
        return self._number("national", options)

    def tw_resident_id(self, **options: Unpack[DrawOptions]) -> str:
        """A resident certificate number, in the current format: ``sex``, ``region`` and
        ``category``."""
        return self._number("resident", options)

    def tw_resident_id_old(self, **options: Unpack[DrawOptions]) -> str:
        """A resident certificate number, in the earlier format: ``sex`` and ``region``."""
        return self._number("resident-old", options)

    def tw_business_number(self, **options: Unpack[DrawOptions]) -> str:
        """A business number (統一編號): ``rule`` "both" (the default) or "current"."""
        return self._number("business", options)

    def tw_citizen_certificate(self, **options: Unpack[DrawOptions]) -> str:
        """A citizen certificate number (自然人憑證)."""
        return self._number("certificate", options)

    def tw_mobile_barcode(self, **options: Unpack[DrawOptions]) -> str:
        """An e-invoice mobile barcode (手機條碼)."""
        return self._number("mobile-barcode", options)

    def tw_donation_code(self, **options: Unpack[DrawOptions]) -> str:
        """An e-invoice donation code (捐贈碼)."""
        return self._number("donation-code", options)

    def tw_person(self, **options: Option) -> dict[str, str]:
        """A person whose every field agrees, as :func:`nadrevo.person` makes one: the number,
        name, sex, birth date, address, postal code, phones and e-mail; its options too."""
        return _records(PEOPLE, 1, self.generator.random.getrandbits(32), False, options)[0]

    def tw_company(self, **options: Option) -> dict[str, str]:
        """A company whose every field agrees, as :func:`nadrevo.company` makes one."""
        return _records(COMPANIES, 1, self.generator.random.getrandbits(32), False, options)[0]
