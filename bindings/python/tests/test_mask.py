"""Masking from Python: the CLI's stand-ins under the same key, a pandas column in and out."""

from __future__ import annotations

import os
import subprocess
from pathlib import Path

import pandas  # type: ignore[import]
import pytest

import nadrevo

KEY = "0123456789abcdef" * 4 + "\n"
NUMBERS = nadrevo.generate(count=300, seed=11, region="all") + nadrevo.generate(
    "resident", count=300, seed=11
)


def test_gives_the_clis_stand_ins_and_turns_them_back(tmp_path: Path) -> None:
    key_file = tmp_path / "key"
    key_file.write_text(KEY)
    masked = nadrevo.mask(NUMBERS, KEY)
    cli = subprocess.run(
        [os.environ["NADREVO_CLI"], "mask", "--key-file", str(key_file)],
        input="\n".join(NUMBERS) + "\n",
        capture_output=True,
        text=True,
        check=True,
    )
    assert masked == cli.stdout.split()
    assert nadrevo.mask(masked, key_file, reverse=True) == NUMBERS
    assert len(set(masked)) == len(NUMBERS)
    assert all(m[:2] == n[:2] for m, n in zip(masked, NUMBERS))
    assert nadrevo.mask(NUMBERS, "f" * 64) != masked


def test_a_pandas_column_with_gaps_and_invalid_numbers() -> None:
    frame = pandas.DataFrame({"id": ["A123456789", None, "A123456788", float("nan"), b"04595252"]})
    frame["masked"] = nadrevo.mask(frame["id"], KEY, keep="kind")
    assert nadrevo.validate(frame["masked"][0]).valid
    assert frame["masked"][0] != "A123456789"
    assert frame["masked"][1] is None and frame["masked"][2] == "A123456788"
    assert pandas.isna(frame["masked"][3])
    assert isinstance(frame["masked"][4], bytes) and nadrevo.validate(frame["masked"][4]).valid
    assert nadrevo.mask(frame["id"], KEY, kinds="national")[4] == b"04595252"


@pytest.mark.parametrize(
    ("call", "error", "mentions"),
    [
        (lambda: nadrevo.mask([], "00"), ValueError, "64 hexadecimal"),
        (lambda: nadrevo.mask([], KEY, keep="sex"), ValueError, "sex"),
        (lambda: nadrevo.mask([], KEY, kinds="passport"), ValueError, "passport"),  # type: ignore[arg-type]
    ],
)
def test_refuses_a_bad_key_and_options(call: object, error: type, mentions: str) -> None:
    with pytest.raises(error, match=mentions):
        call()  # type: ignore[operator]


def test_without_a_key_it_reads_the_key_file_named(
    tmp_path: Path, monkeypatch: pytest.MonkeyPatch
) -> None:
    monkeypatch.delenv("NADREVO_MASK_KEY_FILE", raising=False)
    with pytest.raises(ValueError, match="no key"):
        nadrevo.mask(NUMBERS)
    (tmp_path / "key").write_text(KEY)
    monkeypatch.setenv("NADREVO_MASK_KEY_FILE", str(tmp_path / "key"))
    assert nadrevo.mask(NUMBERS) == nadrevo.mask(NUMBERS, KEY)
