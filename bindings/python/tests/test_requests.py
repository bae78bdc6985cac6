"""The table of option requests every front end is held to: the module and nadrevo-cli give each
the library's verdict and message. An option a call has no name for is refused by Python's own
keyword check and by the command line's parser, in their words."""

from __future__ import annotations

import json
from pathlib import Path
from typing import Any

import pytest
from conftest import Cli

import nadrevo
from nadrevo._options import COMMAND_OPTIONS, values

REQUESTS = json.loads(
    (Path(__file__).parents[3] / "tests" / "options" / "requests.json").read_text("utf-8")
)

# What each command is given beside its options.
TEXTS = {"validate": "A123456789", "complete": "0459525", "decode": "A123456789"}


def _python(command: str, texts: dict[str, Any]) -> Any:
    given: dict[str, Any] = {}
    for option, text in texts.items():
        taken = values(option) if option in COMMAND_OPTIONS[command] else ("",)
        if not taken:
            given[option] = int(text)
        elif "true" in taken:
            given[option] = text == "true"
        else:
            given[option] = text
    if command == "generate":
        return nadrevo.generate(**given)
    call: dict[str, Any] = {
        "validate": nadrevo.validate,
        "complete": nadrevo.complete,
        "decode": nadrevo.decode,
    }
    return call[command](TEXTS[command], **given)


def _cli_arguments(command: str, texts: dict[str, Any]) -> list[str]:
    arguments = [command]
    for option, text in texts.items():
        for each in text if isinstance(text, list) else [text]:
            if option in ("unique", "clean"):
                arguments += [f"--{option}"] * (each == "true")
            else:
                arguments += ["--kind" if option == "kinds" else f"--{option}", each]
    return arguments + ([TEXTS[command]] if command in TEXTS else [])


@pytest.mark.parametrize("request_", REQUESTS, ids=lambda asked: json.dumps(asked["options"]))
def test_each_request_gets_its_verdict_and_message(cli: Cli, request_: dict[str, Any]) -> None:
    command, texts, refused = request_["command"], request_["options"], request_["refused"]
    named = all(option in COMMAND_OPTIONS[command] for option in texts)
    run = cli(*_cli_arguments(command, texts))
    if refused is None:
        assert run.returncode == 0, run.stderr
        _python(command, texts)
        return
    assert run.returncode == 2
    with pytest.raises((TypeError, ValueError)) as raised:
        _python(command, texts)
    if named:
        assert run.stderr.decode() == f"nadrevo-cli: {command}: {refused}\n"
        assert str(raised.value) == refused
    else:
        assert raised.type is TypeError
