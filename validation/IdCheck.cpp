#include "validation/IdCheck.h"

#include "generation/IdNumber.h"
#include "validation/NationalLetter.h"
#include "validation/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::size_t IdLength = 10;

std::string_view TrimBlanks(std::string_view Text)
{
    if (!Text.empty() && Text.back() == '\r')
        Text.remove_suffix(1);
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

constexpr bool IsControl(char Character)
{
    const auto Byte = static_cast<unsigned char>(Character);
    return (Byte < 0x20 && Byte != '\t') || Byte == 0x7F;
}

constexpr bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

} // namespace

TIdCheck CheckIdNumber(std::string_view Text)
{
    TIdCheck Check{.Number = TrimBlanks(Text)};
    const std::string_view Number = Check.Number;
    const auto Fail = [&](TIdFault Fault, std::size_t Where = 0, std::string_view Offender = {}) {
        Check.Fault = Fault;
        Check.Where = Where;
        Check.Offender = Offender;
        return Check;
    };
    if (Number.empty())
        return Fail(TIdFault::Blank);
    if (Number.size() > MaxIdTextBytes)
        return Fail(TIdFault::TooLong, Number.size());
    if (Number.find('\0') != std::string_view::npos)
        return Fail(TIdFault::NulByte);

    // Where each of the first ten characters starts, and one past the tenth; only those set are
    // read, and no text this long has an offset past 16 bits.
    static_assert(MaxIdTextBytes < 65536);
    std::array<std::uint16_t, IdLength + 1> Starts;
    // Nearly every line is plain ASCII, where bytes are characters; others are decoded.
    std::size_t Characters = 0;
    const bool PlainAscii = std::all_of(Number.begin(), Number.end(), [](char Character) {
        return static_cast<unsigned char>(Character) < 0x80 && !IsControl(Character);
    });
    if (PlainAscii) {
        Characters = Number.size();
        for (std::size_t I = 0; I < Starts.size() && I <= Characters; ++I)
            Starts[I] = static_cast<std::uint16_t>(I);
    } else {
        std::optional<unsigned char> Control;
        for (std::size_t At = 0; At < Number.size(); ++Characters) {
            const auto Byte = static_cast<unsigned char>(Number[At]);
            const std::size_t Length = Byte < 0x80 ? 1 : Utf8SequenceLength(Number.substr(At));
            if (Length == 0)
                return Fail(TIdFault::NotUtf8);
            if (!Control && IsControl(Byte))
                Control = Byte;
            if (Characters < Starts.size())
                Starts[Characters] = static_cast<std::uint16_t>(At);
            At += Length;
        }
        if (Control)
            return Fail(TIdFault::ControlCharacter, *Control);
    }
    if (Characters != IdLength)
        return Fail(TIdFault::Length, Characters);
    Starts[IdLength] = static_cast<std::uint16_t>(Number.size());
    // A character of more than one byte fails whichever test reaches it first.
    const auto IsAscii = [&](std::size_t I) { return Starts[I + 1] - Starts[I] == 1; };
    const auto Character = [&](std::size_t I) {
        return Number.substr(Starts[I], Starts[I + 1] - Starts[I]);
    };

    const auto Letter = FindNationalLetter(Number[0]);
    if (!IsAscii(0) || !Letter)
        return Fail(TIdFault::Letter, 1, Character(0));
    if (!IsAscii(1) || (Number[1] != '1' && Number[1] != '2'))
        return Fail(TIdFault::SexDigit, 2, Character(1));
    for (std::size_t I = 2; I < IdLength; ++I)
        if (!IsAscii(I) || !IsDigit(Number[Starts[I]]))
            return Fail(TIdFault::NotDigit, I + 1, Character(I));

    TSerialDigits Serial;
    for (std::size_t I = 0; I < Serial.size(); ++I)
        Serial[I] = Number[2 + I] - '0';
    Check.ExpectedCheck =
        CheckDigit(Letter->FirstDigit, Letter->SecondDigit, Number[1] - '0', Serial);
    if (Number[IdLength - 1] - '0' != Check.ExpectedCheck)
        return Fail(TIdFault::CheckDigit, IdLength, Character(IdLength - 1));
    return Check;
}

TIdCheck TooLongText(std::size_t Bytes)
{
    return {.Fault = TIdFault::TooLong, .Where = Bytes};
}

std::string DescribeFault(const TIdCheck &Check)
{
    if (!Check.Fault)
        return {};
    std::string Quoted(1, '\'');
    Quoted.append(Check.Offender).push_back('\'');
    switch (*Check.Fault) {
    case TIdFault::Blank:
        return "is blank";
    case TIdFault::TooLong:
        return "is " + std::to_string(Check.Where) + " bytes long";
    case TIdFault::NulByte:
        return "contains a NUL byte";
    case TIdFault::NotUtf8:
        return "is not UTF-8 text";
    case TIdFault::ControlCharacter: {
        char Hex[8];
        std::snprintf(Hex, sizeof Hex, "0x%02X", static_cast<unsigned>(Check.Where));
        return std::string("contains the control character ") + Hex;
    }
    case TIdFault::Length:
        return std::to_string(Check.Where) + (Check.Where == 1 ? " character" : " characters") +
               " long, not 10";
    case TIdFault::Letter:
        return "first character " + Quoted + " is not a capital letter A to Z";
    case TIdFault::SexDigit:
        return "second character " + Quoted + " is not 1 or 2";
    case TIdFault::NotDigit:
        return "character " + std::to_string(Check.Where) + " " + Quoted + " is not a digit";
    case TIdFault::CheckDigit:
        return "check digit " + std::string(Check.Offender) + " should be " +
               std::to_string(Check.ExpectedCheck);
    }
    return {};
}
