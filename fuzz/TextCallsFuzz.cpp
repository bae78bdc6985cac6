// The C interface's calls on one text besides validation, with random kinds, rules, reasons,
// seeds and buffer sizes: cleaning, completing, numbers made to fail and decoding, each the C++
// interface's for the same text; and its tables, by codes in range and out of it, and by name.
#include "FuzzInput.h"

#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <vector>

namespace {

void Clean(std::string_view Text, std::vector<char> &Buffer)
{
    RequireWritten(nadrevo_clean(Text.data(), Text.size(), Buffer.data(), Buffer.size()),
                   Buffer.data(), Buffer.size(), nadrevo::CleanNumber(Text));
}

void Complete(std::string_view Text, std::uint32_t Kinds, std::int32_t Rule,
              std::vector<char> &Buffer)
{
    const std::int32_t Digits = nadrevo_complete(Text.data(), Text.size(), Kinds, Rule);
    const std::int32_t Message = nadrevo_completion_message(Text.data(), Text.size(), Kinds, Rule,
                                                            Buffer.data(), Buffer.size());
    if (Rule > NADREVO_RULE_BOTH) {
        Require(Digits == NADREVO_ERROR_ARGUMENT && Message == NADREVO_ERROR_ARGUMENT);
        return;
    }
    const nadrevo::KindSet Accepted =
        Kinds == 0 ? nadrevo::KindSet::All() : nadrevo::KindSet::FromMask(Kinds);
    const nadrevo::Completion Done =
        nadrevo::Complete(Text, Accepted, static_cast<nadrevo::BusinessRule>(Rule));
    Require(Digits == (nadrevo::CompletedKinds(Accepted).Empty() ? NADREVO_ERROR_ARGUMENT
                                                                 : Done.CheckDigits));
    RequireWritten(Message, Buffer.data(), Buffer.size(), Done.Problem);
    Require((Done.CheckDigits == 0) != Done.Problem.empty());
}

void MakeInvalid(std::string_view Text, std::int32_t Kind, std::int32_t Reason, std::uint32_t Seed,
                 std::vector<char> &Buffer)
{
    const std::int32_t Length = nadrevo_make_invalid(Text.data(), Text.size(), Kind, Reason, Seed,
                                                     Buffer.data(), Buffer.size());
    if (Kind >= NADREVO_KIND_COUNT || Reason > NADREVO_INVALID_ANY) {
        Require(Length == NADREVO_ERROR_ARGUMENT);
        return;
    }
    const auto Of = static_cast<nadrevo::Kind>(Kind);
    const auto Why = static_cast<nadrevo::InvalidReason>(Reason);
    const std::string Made = nadrevo::MakeInvalid(Text, Of, Why, Seed);
    if (Made.empty()) {
        Require(Length == NADREVO_ERROR_ARGUMENT);
        return;
    }
    Require(Made.size() < NADREVO_INVALID_NUMBER_BUFFER);
    RequireWritten(Length, Buffer.data(), Buffer.size(), Made);
    const nadrevo::Validation Check = nadrevo::Validate(Made, {Of});
    Require(!Check.Valid() && (Why == nadrevo::InvalidReason::Any || *Check.Fault == FaultOf(Why)));
    for (const nadrevo::Kind Each : nadrevo::AllKinds)
        Require(!nadrevo::IsValid(Made, {Each}, nadrevo::BusinessRule::Both));
}

void Decode(std::string_view Text, std::size_t ResultSize)
{
    // A caller built against an earlier version may know fewer fields: those past them stay.
    nadrevo_decoding Result;
    std::memset(&Result, 0xA5, sizeof Result);
    ResultSize = std::min(ResultSize, sizeof Result);
    Require(nadrevo_decode(Text.data(), Text.size(), &Result, ResultSize) == 0);
    nadrevo_decoding Whole;
    Require(nadrevo_decode(Text.data(), Text.size(), &Whole, sizeof Whole) == 0);
    Require(std::memcmp(&Result, &Whole, ResultSize) == 0);
    const auto *Past = reinterpret_cast<const unsigned char *>(&Result);
    for (std::size_t I = ResultSize; I < sizeof Result; ++I)
        Require(Past[I] == 0xA5);
    const nadrevo::Decoding Decoded = nadrevo::Decode(Text);
    Require(Whole.told == (Decoded.Facts ? 1 : 0) &&
            Whole.check.fault ==
                (Decoded.Check.Fault ? static_cast<int>(*Decoded.Check.Fault) : NADREVO_VALID));
    if (Decoded.Facts)
        Require(Whole.letter == Decoded.Facts->Letter &&
                Whole.check_digit == Decoded.Facts->CheckDigit &&
                std::string_view(Text.data() + Whole.serial_offset, Whole.serial_length) ==
                    Decoded.Facts->Serial);

    // The check sum worked out for every number decoding tells a check digit of: its terms add
    // up to it, and it is divisible exactly where the check digit is right.
    nadrevo_check_sum Sum;
    const std::int32_t Summed =
        nadrevo_check_sum_of(Text.data(), Text.size(), NADREVO_RULE_CURRENT, &Sum);
    Require(Summed == (Decoded.Facts && Decoded.Facts->CheckDigit >= 0 ? 1 : 0));
    if (Summed == 1) {
        int Total = 0;
        for (std::int32_t I = 0; I < Sum.term_count; ++I)
            Total += Sum.terms[I].counted;
        const bool Divisible =
            Sum.sum % Sum.divisor == 0 || (Sum.other_sum >= 0 && Sum.other_sum % Sum.divisor == 0);
        Require(Total == Sum.sum && Sum.passes == (Decoded.Check.Valid() ? 1 : 0) &&
                Divisible == Decoded.Check.Valid());
    }
}

// A constant text of the C interface's: the C++ interface's, or NULL past the table's end.
void RequireEntry(const char *Text, bool InRange, std::string_view Expected)
{
    Require(InRange ? Text && Text == Expected : !Text);
}

void Tables(std::int32_t Code, const std::string &Name)
{
    const auto In = [Code](std::size_t Count) {
        return Code >= 0 && static_cast<std::size_t>(Code) < Count;
    };
    const auto At = static_cast<std::size_t>(Code);
    const auto Kind = static_cast<nadrevo::Kind>(Code);
    const bool IsKind = In(nadrevo::AllKinds.size());
    RequireEntry(nadrevo_kind_name(Code), IsKind, IsKind ? nadrevo::KindName(Kind) : "");
    RequireEntry(nadrevo_kind_summary(Code), IsKind, IsKind ? nadrevo::KindSummary(Kind) : "");
    const auto Found = nadrevo::FindKind(Name.c_str());
    Require(nadrevo_kind_find(Name.c_str()) == (Found ? static_cast<int>(*Found) : -1));
    const std::int32_t Takes = nadrevo_kind_takes(Code, Name.c_str());
    Require(Takes == 0 || (Takes == 1 && IsKind));
    RequireEntry(nadrevo_fault_code(Code), In(9),
                 In(9) ? nadrevo::FaultCode(static_cast<nadrevo::Fault>(Code)) : "");
    // Code 0 of a decoding's tells nothing: "".
    RequireEntry(nadrevo_sex_name(Code), In(3),
                 Code > 0 && In(3) ? nadrevo::SexName(static_cast<nadrevo::Sex>(Code)) : "");
    RequireEntry(nadrevo_format_text(Code), In(3),
                 Code > 0 && In(3) ? nadrevo::FormatText(static_cast<nadrevo::ResidentFormat>(Code))
                                   : "");
    RequireEntry(nadrevo_category_text(Code), In(7),
                 Code > 0 && In(7) ? nadrevo::CategoryText(static_cast<nadrevo::Category>(Code))
                                   : "");
    RequireEntry(nadrevo_rules_text(Code), In(4),
                 Code > 0 && In(4) ? nadrevo::RulesText(static_cast<nadrevo::RulesPassed>(Code))
                                   : "");
    const auto All = nadrevo::Regions();
    const bool IsRegion = In(All.size());
    RequireEntry(nadrevo_region_name(Code), IsRegion, IsRegion ? All[At].Name : "");
    RequireEntry(nadrevo_region_today(Code), IsRegion,
                 IsRegion ? nadrevo::RegionToday(All[At].Letter) : "");
    Require(nadrevo_region_code(Code) == (IsRegion ? All[At].Code : -1));
    Require(nadrevo_region_issued(Code) == (IsRegion && All[At].Issued ? 1 : 0));
    Require(nadrevo_region_list_position(Code) ==
            (IsRegion ? All[At].ListPosition.value_or(-1) : -1));
    const auto Groups = nadrevo::ResidentCategories();
    const bool IsGroup = In(Groups.size());
    RequireEntry(nadrevo_category_group_name(Code), IsGroup, IsGroup ? Groups[At].Name : "");
    RequireEntry(nadrevo_category_group_digits(Code), IsGroup, IsGroup ? Groups[At].Digits : "");
    RequireEntry(nadrevo_category_group_meaning(Code), IsGroup,
                 IsGroup ? nadrevo::CategoryText(Groups[At].Group) : "");
    Require(nadrevo_version() != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    TFuzzInput In(Data, Size);
    const std::uint32_t Kinds = In.Take<std::uint16_t>() & 0x3FF;
    const std::int32_t Rule = In.Take<std::uint8_t>() % 4;
    const std::int32_t Kind = In.Take<std::uint8_t>() % (NADREVO_KIND_COUNT + 1);
    const std::int32_t Reason = In.Take<std::uint8_t>() % (NADREVO_INVALID_ANY + 2);
    const auto Seed = In.Take<std::uint32_t>();
    std::vector<char> Buffer(In.Take<std::uint8_t>() % 40);
    const std::size_t ResultSize = In.Take<std::uint8_t>();
    const auto Code = In.Take<std::int8_t>();
    const std::string_view Text = In.Rest();

    // A name as C gives it: the text to its first NUL.
    Tables(Code, std::string(Text.substr(0, Text.find('\0'))));
    Clean(Text, Buffer);
    Complete(Text, Kinds, Rule, Buffer);
    MakeInvalid(Text, Kind, Reason, Seed, Buffer);
    // A number of the kind as well, which the text rarely is.
    auto Made =
        nadrevo::MakeGenerator(static_cast<nadrevo::Kind>(Kind % NADREVO_KIND_COUNT), {}, Seed);
    if (Made.Numbers)
        MakeInvalid(Made.Numbers->Next(), Kind, Reason, Seed, Buffer);
    Decode(Text, ResultSize);
    return 0;
}
