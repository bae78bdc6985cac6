"""The names the module's calls take and give, as types: a misspelt kind, option value or reason
code is then an error before the code runs. The library's tables hold the same names; a test
holds the two equal."""

from typing import Literal, TypedDict

#: The kinds of number.
Kind = Literal[
    "national",
    "resident",
    "resident-old",
    "business",
    "certificate",
    "mobile-barcode",
    "donation-code",
]
#: Why a text is not a valid number.
Reason = Literal[
    "blank",
    "too-long",
    "nul-byte",
    "not-utf8",
    "control-character",
    "length",
    "character",
    "check-digit",
    "kind",
]
#: The check rule business numbers are validated under.
Rule = Literal["current", "legacy", "both"]
#: The business numbers drawn: valid under the current rule, or under both.
DrawRule = Literal["current", "both"]
#: The sexes drawn.
Sex = Literal["male", "female", "any"]
#: What a number made to fail fails for.
InvalidReason = Literal["check-digit", "length", "character", "any"]
#: A region: a letter A to Z, a place such as "台中市(B)", a list position 0 to 21, or "all",
#: "issued" or "any".
Region = str | int
#: A resident category: a digit, a group name such as "foreign", or "any".
Category = str | int
#: The languages of messages and phrases: English, or Traditional Chinese as Taiwan writes it.
Lang = Literal["en", "zh-TW"]
#: Decoded facts as codes, the same in every language: a sex and a category as generate takes
#: them, a resident number's format, and the check rules a business number passes.
SexCode = Literal["male", "female"]
FormatCode = Literal["current", "earlier"]
CategoryCode = Literal[
    "foreign", "unregistered-national", "hong-kong-macao", "mainland-china", "national-or-chinese"
]
RulesCode = Literal["none", "current-only", "both"]


class DrawOptions(TypedDict, total=False):
    """The options of the numbers drawn, as nadrevo-cli generate takes them; those a kind does
    not take are refused with the library's message."""

    region: Region
    sex: Sex
    category: Category
    rule: DrawRule
    #: Numbers made to fail for the reason, which no kind accepts.
    invalid: InvalidReason
    #: The language of a refusal's message.
    lang: Lang
