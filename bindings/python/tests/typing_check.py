"""What the type hints hold, for mypy --strict alone (the python_types test): each ignored line
is an error, since an ignore that is not needed is one too, and each assert_type states the
type a call has. Never run."""

from __future__ import annotations

from typing import assert_type

import nadrevo
from nadrevo.types import Kind, Reason


def hints(text: str, texts: list[str], either: str | list[str], kind: Kind) -> None:
    assert_type(nadrevo.validate(text), nadrevo.Validation)
    assert_type(nadrevo.validate(b"A123456789"), nadrevo.Validation)
    assert_type(nadrevo.validate(texts), list[nadrevo.Validation])
    assert_type(nadrevo.validate(open("ids")), list[nadrevo.Validation])
    assert_type(nadrevo.validate(either), nadrevo.Validation | list[nadrevo.Validation])
    assert_type(nadrevo.validate(text).reason, Reason | None)
    assert_type(nadrevo.decode(text), nadrevo.Decoding)
    assert_type(nadrevo.decode(open("ids")), list[nadrevo.Decoding])
    assert_type(nadrevo.complete(text), list[str])
    assert_type(nadrevo.complete(texts), list[list[str]])
    assert_type(nadrevo.completion(text).message, str | None)
    assert_type(nadrevo.completion(texts), list[nadrevo.Completion])
    assert_type(nadrevo.check_record({"sex": "male"}, lang="zh-TW"), list[nadrevo.Disagreement])
    assert_type(nadrevo.is_valid(text, kinds=[kind, "business"]), bool)
    assert_type(nadrevo.generate(kind, region="B", sex="female"), list[str])

    nadrevo.generate("pasport")  # type: ignore[arg-type]
    nadrevo.generate(colour="red")  # type: ignore[call-arg]
    nadrevo.generate(sex="other")  # type: ignore[arg-type]
    nadrevo.generate("business", rule="legacy")  # type: ignore[arg-type]
    nadrevo.validate(text, kinds="pasport")  # type: ignore[arg-type]
    nadrevo.validate(12)  # type: ignore[call-overload]
    nadrevo.validate(text).valid = False  # type: ignore[misc]
    nadrevo.person(lang="zh")  # type: ignore[arg-type]
