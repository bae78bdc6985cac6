"""The option language, as the library reads it: every refusal in the library's words."""

from __future__ import annotations

import ctypes

from nadrevo._library import ERROR_OPTIONS, RequestResult, language_code, lib, names

TYPE_CHECKING = False
if TYPE_CHECKING:
    from collections.abc import Iterable, Mapping

#: For each command, the options it takes.
COMMAND_OPTIONS = {
    command: tuple(
        option
        for option in names(lib.nadrevo_option_name)
        if lib.nadrevo_command_takes(command.encode(), option.encode())
    )
    for command in names(lib.nadrevo_command_name)
}


def values(option: str) -> tuple[str, ...]:
    """The values the option takes, as a list offers them; none for a number."""

    def value(index: int) -> bytes | None:
        text: bytes | None = lib.nadrevo_option_value(option.encode(), index)
        return text

    return names(value)


def _text(option: str, value: object) -> bytes:
    """A value as the library reads option texts: a str, an int or a bool, as Python spells it;
    another type is a TypeError that names it, before the library is asked."""
    if isinstance(value, bool):
        return b"true" if value else b"false"
    if not isinstance(value, (str, int)):
        raise TypeError(f"{option} is a str or an int, not {type(value).__name__}")
    return str(value).encode("utf-8", "surrogatepass")


class Options:
    """A set of the library's options, made of a call's: each kind of "kinds" set once."""

    def __init__(self, command: str, given: Mapping[str, object]) -> None:
        self.command = command
        self.given = given
        self.handle = lib.nadrevo_options_new()
        if not self.handle:
            raise MemoryError
        for option, value in given.items():
            if option == "lang":
                language_code(value)
            each: Iterable[object] = value if option == "kinds" else [value]  # type: ignore[assignment]
            for text in each:
                if option == "kinds" and not isinstance(text, str):
                    raise TypeError(f"a kind is a str, not {type(text).__name__}")
                # With its length, so that a NUL in it is refused rather than cut at.
                data = _text(option, text)
                lib.nadrevo_options_set_text(self.handle, option.encode(), data, len(data))

    def __del__(self) -> None:
        if getattr(self, "handle", None):
            lib.nadrevo_options_free(self.handle)

    def refusal(self, message: bytes) -> Exception:
        """The library's refusal, raised as a TypeError for an option the call does not take, as
        Python raises it for any keyword, else a ValueError."""
        taken = COMMAND_OPTIONS[self.command]
        unknown = any(option not in (*taken, "lang") for option in self.given)
        return (TypeError if unknown else ValueError)(message.decode())


def read(command: str, given: Mapping[str, object]) -> RequestResult:
    """The options read for the command; the library's refusal raised."""
    options = Options(command, given)
    result = RequestResult()
    message = ctypes.create_string_buffer(512)
    status = lib.nadrevo_options_read(
        options.handle,
        command.encode(),
        ctypes.byref(result),
        ctypes.sizeof(result),
        message,
        len(message),
    )
    if status == ERROR_OPTIONS:
        raise options.refusal(message.value)
    return result
