"""What the suites share: the built nadrevo-cli, run as a script would run it."""

from __future__ import annotations

import json
import os
import subprocess
from collections.abc import Callable, Mapping, Sequence
from typing import Any

import pytest
from hypothesis import settings

# The suites run beside the rest of CI on a machine that may have two cores: an example's time
# says nothing of the module, and a deadline would fail one the machine was busy for.
settings.register_profile("nadrevo", deadline=None)
settings.load_profile("nadrevo")

Cli = Callable[..., subprocess.CompletedProcess[bytes]]


@pytest.fixture(scope="session")
def cli() -> Cli:
    """Runs nadrevo-cli with the arguments, and standard input when given; it never raises."""
    program = os.environ["NADREVO_CLI"]

    def run(*arguments: str, stdin: bytes = b"") -> subprocess.CompletedProcess[bytes]:
        return subprocess.run([program, *arguments], input=stdin, capture_output=True)

    return run


def json_lines(output: bytes) -> list[dict[str, Any]]:
    return [json.loads(line) for line in output.decode().splitlines()]


def lines(output: bytes) -> list[str]:
    return output.decode().splitlines()


def cli_options(options: Mapping[str, object]) -> Sequence[str]:
    """Keyword options as nadrevo-cli's: region="B" is --region B."""
    return [text for name, value in options.items() for text in (f"--{name}", str(value))]
