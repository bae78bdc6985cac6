#pragma once

/// @file
/// Kinds, faults, validations and facts as text: written to a std::ostream and, where the
/// standard library has `<format>`, formatted by std::format.

#include <nadrevo/decode.h>
#include <nadrevo/validate.h>

#include <ostream>
#include <string>
#include <string_view>

#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif
#if defined(__cpp_lib_format)
#include <format>
#endif

NADREVO_BEGIN_NAMESPACE

/// Passes Write each piece of the line nadrevo-cli's validate prints for Check, without its end:
/// "A123456789 valid national", "A123456788 invalid national: check digit 8 should be 9". The
/// number stands as given: check Showable() before it is shown to a user.
template <class TWrite> void WriteValidation(const Validation &Check, TWrite &&Write)
{
    Write(Check.Number);
    Write(Check.Fault ? std::string_view(" invalid") : std::string_view(" valid"));
    if (Check.Kind && Check.Fault != nadrevo::Fault::KindNotAccepted) {
        Write(std::string_view(" "));
        Write(KindName(*Check.Kind));
    }
    if (Check.Fault) {
        Write(std::string_view(": "));
        Write(std::string_view(Check.Message()));
    }
}

/// Passes Write the facts that say something, as "letter=A; sex=male; serial=2345678;
/// check_digit=9": the names of nadrevo-cli's JSON records, its phrases, which hold spaces and
/// commas, so that "; " parts them.
template <class TWrite> void WriteFacts(const Facts &Of, TWrite &&Write)
{
    const char Letter[] = {Of.Letter, 0};
    const std::string_view Digit = "0123456789";
    const std::string_view Fields[][2] = {
        {"format", FormatText(Of.Format)},
        {"letter", std::string_view(Letter, Of.Letter ? 1 : 0)},
        {"sex", SexName(Of.Sex)},
        {"category", CategoryText(Of.Category)},
        {"rules", RulesText(Of.Rules)},
        {"serial", Of.Serial},
        {"check_digit", Of.CheckDigit >= 0 && Of.CheckDigit <= 9
                            ? Digit.substr(static_cast<std::size_t>(Of.CheckDigit), 1)
                            : std::string_view{}},
    };
    bool First = true;
    for (const auto &Field : Fields) {
        if (Field[1].empty())
            continue;
        if (!First)
            Write(std::string_view("; "));
        First = false;
        Write(Field[0]);
        Write(std::string_view("="));
        Write(Field[1]);
    }
}

/// The stable names: KindName, FaultCode, and the writers above.
inline std::ostream &operator<<(std::ostream &Out, Kind Of)
{
    return Out << KindName(Of);
}
inline std::ostream &operator<<(std::ostream &Out, Fault Of)
{
    return Out << FaultCode(Of);
}
inline std::ostream &operator<<(std::ostream &Out, const Validation &Check)
{
    WriteValidation(Check, [&](std::string_view Piece) { Out << Piece; });
    return Out;
}
inline std::ostream &operator<<(std::ostream &Out, const Facts &Of)
{
    WriteFacts(Of, [&](std::string_view Piece) { Out << Piece; });
    return Out;
}

NADREVO_END_NAMESPACE

#if defined(__cpp_lib_format)
/// Formatted as a text, with the width and alignment a text takes: std::format("{:>30}", Check).
template <> struct std::formatter<nadrevo::Kind> : std::formatter<std::string_view>
{
    auto format(nadrevo::Kind Of, std::format_context &Context) const
    {
        return std::formatter<std::string_view>::format(nadrevo::KindName(Of), Context);
    }
};
template <> struct std::formatter<nadrevo::Fault> : std::formatter<std::string_view>
{
    auto format(nadrevo::Fault Of, std::format_context &Context) const
    {
        return std::formatter<std::string_view>::format(nadrevo::FaultCode(Of), Context);
    }
};
template <> struct std::formatter<nadrevo::Validation> : std::formatter<std::string_view>
{
    auto format(const nadrevo::Validation &Check, std::format_context &Context) const
    {
        std::string Line;
        nadrevo::WriteValidation(Check, [&](std::string_view Piece) { Line += Piece; });
        return std::formatter<std::string_view>::format(Line, Context);
    }
};
template <> struct std::formatter<nadrevo::Facts> : std::formatter<std::string_view>
{
    auto format(const nadrevo::Facts &Of, std::format_context &Context) const
    {
        std::string Line;
        nadrevo::WriteFacts(Of, [&](std::string_view Piece) { Line += Piece; });
        return std::formatter<std::string_view>::format(Line, Context);
    }
};
#endif
