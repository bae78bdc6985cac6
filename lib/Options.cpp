#include "generation/Kinds.h"
#include "generation/RegionNames.h"
#include "generation/Regions.h"
#include "text/Decimal.h"
#include "validation/NumberCheck.h"

#include <nadrevo/detail/utf8.h>

#include <nadrevo/invalid.h>
#include <nadrevo/options.h>

#include <vector>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

// Each character of Letters as a text of its own, each followed by a NUL, since the C interface
// hands out values as NUL-terminated strings.
template <std::size_t N> constexpr std::array<char, 2 * N> Spelled(std::string_view Letters)
{
    std::array<char, 2 * N> Texts{};
    for (std::size_t I = 0; I < N; ++I)
        Texts[2 * I] = Letters[I];
    return Texts;
}

constexpr auto LetterTexts = Spelled<detail::AllRegions.size()>(detail::AllRegions);
constexpr auto DigitTexts = Spelled<detail::AllCategories.size()>(detail::AllCategories);

// Each one-character text of Texts, then the words.
template <std::size_t N, std::size_t Words>
constexpr std::array<std::string_view, N / 2 + Words>
OneEach(const std::array<char, N> &Texts, std::array<std::string_view, Words> Then)
{
    std::array<std::string_view, N / 2 + Words> Values{};
    for (std::size_t I = 0; I < N / 2; ++I)
        Values[I] = std::string_view(&Texts[2 * I], 1);
    for (std::size_t I = 0; I < Words; ++I)
        Values[N / 2 + I] = Then[I];
    return Values;
}

constexpr auto RegionValues =
    OneEach(LetterTexts, std::array<std::string_view, 3>{"all", "issued", "any"});
constexpr auto CategoryValues =
    OneEach(DigitTexts, std::array<std::string_view, 5>{
                            detail::CategoryRows[0].Name, detail::CategoryRows[1].Name,
                            detail::CategoryRows[2].Name, detail::CategoryRows[3].Name, "any"});
static_assert(detail::CategoryRows.size() == 4);

constexpr std::array<std::string_view, 3> SexValues{"male", "female", "any"};
constexpr Sex SexOfValue[] = {Sex::Male, Sex::Female, Sex::Either};
constexpr std::array<std::string_view, 4> RuleValues{"current", "legacy", "both", "current-only"};
constexpr std::array<std::string_view, 4> InvalidValues{"check-digit", "length", "character",
                                                        "any"};
constexpr std::array<std::string_view, 2> FlagValues{"true", "false"};

template <class T, std::size_t N> constexpr Table<T> All(const std::array<T, N> &Rows)
{
    return {Rows.data(), N};
}

const std::array<OptionInfo, 11> OptionRows{{
    {"kind", All(KindNames), false},
    {"kinds", All(KindNames), false},
    {"region", All(RegionValues), false},
    {"sex", All(SexValues), false},
    {"category", All(CategoryValues), false},
    {"rule", All(RuleValues), false},
    {"invalid", All(InvalidValues), false},
    {"unique", All(FlagValues), true},
    {"count", {}, false},
    {"seed", {}, false},
    {"clean", All(FlagValues), true},
}};

// The options of each command, in the order its refusals list them.
constexpr Option GenerateOptions[] = {Option::Kind,     Option::Region, Option::Sex,
                                      Option::Category, Option::Rule,   Option::Invalid,
                                      Option::Unique,   Option::Count,  Option::Seed};
constexpr Option ValidateOptions[] = {Option::Kinds, Option::Rule, Option::Clean};
constexpr Option CompleteOptions[] = {Option::Kinds, Option::Rule};
const Table<Option> CommandOptions[] = {
    {GenerateOptions, std::size(GenerateOptions)},
    {ValidateOptions, std::size(ValidateOptions)},
    {CompleteOptions, std::size(CompleteOptions)},
    {},
};

std::string Quoted(std::string_view Text)
{
    return '"' + Printable(Text) + '"';
}

// The values that only some commands take: which numbers only the current rule accepts is a
// question for generate.
constexpr struct
{
    Command Of;
    Option Each;
    std::string_view Value;
} NotTaken[] = {
    {Command::Validate, Option::Rule, "current-only"},
    {Command::Complete, Option::Rule, "current-only"},
};

} // namespace

std::string ValuesText(Command Of, Option Each)
{
    return ValuesText(Of, Each, Language::English);
}

std::string ValuesText(Command Of, Option Each, Language In)
{
    const auto WholeNumber = [In](std::string_view Least, std::string_view Largest) {
        return FilledText(TText::ValueWholeNumber, In, {Least, Largest});
    };
    switch (Each) {
    case Option::Category: {
        std::vector<std::string> Groups{std::string(CatalogText(TText::ValueDigit, In))};
        for (const nadrevo::ResidentCategory &Group : detail::CategoryRows)
            Groups.push_back(
                std::string(Group.Name) + " (" + Group.Digits.front() +
                (Group.Digits.size() > 1 ? std::string("-") + Group.Digits.back() : "") + ")");
        Groups.emplace_back("any");
        return ListText(Groups, In);
    }
    case Option::Count:
        return WholeNumber("1", "18446744073709551615");
    case Option::Seed:
        return WholeNumber("0", "4294967295");
    default: {
        std::vector<std::string_view> Values;
        for (const std::string_view Value : Describe(Each).Values)
            if (Takes(Of, Each, Value))
                Values.push_back(Value);
        return ListText(Values, In);
    }
    }
}

namespace {

// "\x1B" or "\u202E": a byte or a code point as its escape says it, in Digits capital hex digits.
std::string Escaped(char Kind, char32_t Value, int Digits)
{
    std::string Text{'\\', Kind};
    for (int Shift = 4 * (Digits - 1); Shift >= 0; Shift -= 4)
        Text += "0123456789ABCDEF"[(Value >> Shift) & 0xF];
    return Text;
}

std::string BadValue(Command Of, Option Each, std::string_view Value, Language In)
{
    std::string Text;
    switch (Each) {
    case Option::Kind:
    case Option::Kinds:
        AppendText(Text, TText::NoKindNamed, In,
                   {Quoted(Value), ListText(KindNames, In, TText::ListAnd)});
        break;
    case Option::Region:
        AppendText(Text, TText::NoRegionNamed, In, {Quoted(Value)});
        break;
    default:
        AppendText(Text, TText::MustBeNot, In,
                   {Describe(Each).Name, ValuesText(Of, Each, In), Quoted(Value)});
    }
    return Text;
}

std::string NoSuchOption(Command Of, std::string_view Name, Language In)
{
    std::vector<std::string_view> Names;
    for (const Option Each : CommandOptions[static_cast<std::size_t>(Of)])
        Names.push_back(Describe(Each).Name);
    return FilledText(TText::NoSuchOption, In,
                      {Quoted(Name), CommandNames[static_cast<std::size_t>(Of)],
                       Names.empty() ? std::string(CatalogText(TText::TakesNone, In))
                                     : ListText(Names, In, TText::ListAnd)});
}

template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N> &Values,
                                   std::string_view Value)
{
    for (std::size_t I = 0; I < N; ++I)
        if (Values[I] == Value)
            return I;
    return std::nullopt;
}

// The letters a region names: a letter A to Z or a place's name as people type them (see
// generation/RegionNames.h), a list position 0 to 21, "all", "issued" or "any" (AnyLetters).
std::optional<std::string_view> RegionLetters(std::string_view Text, std::string_view AnyLetters)
{
    const std::string_view All = detail::AllRegions;
    if (Text == "any")
        return AnyLetters;
    if (Text == "all")
        return All;
    if (Text == "issued")
        return detail::IssuedRegions;
    if (const auto Letter = detail::RegionNamed(Text))
        return All.substr(static_cast<std::size_t>(*Letter - 'A'), 1);
    if (const auto Position = ParseDecimal<int>(Text))
        for (const Region &Row : Regions())
            if (Row.ListPosition == *Position)
                return All.substr(static_cast<std::size_t>(Row.Letter - 'A'), 1);
    return std::nullopt;
}

// The category digits a category names: a digit, a group's name or "any".
std::optional<std::string_view> CategoryDigits(std::string_view Text)
{
    const std::string_view All = detail::AllCategories;
    if (Text == "any")
        return All;
    if (const auto At = All.find(Text); Text.size() == 1 && At != std::string_view::npos)
        return All.substr(At, 1);
    for (const nadrevo::ResidentCategory &Group : detail::CategoryRows)
        if (Group.Name == Text)
            return Group.Digits;
    return std::nullopt;
}

// Sets what the value of the option asks for; false for a value it does not take.
bool ReadValue(Option Each, std::string_view Value, Request &Asked)
{
    switch (Each) {
    case Option::Kind: {
        const auto Of = nadrevo::FindKind(Value);
        if (Of)
            Asked.Kind = *Of;
        return Of.has_value();
    }
    case Option::Kinds: {
        const auto Of = nadrevo::FindKind(Value);
        if (Of)
            Asked.Kinds.Add(*Of);
        return Of.has_value();
    }
    case Option::Region: {
        const auto Letters = RegionLetters(Value, DefaultRegions(Asked.Kind));
        if (Letters)
            Asked.Draw.Regions = *Letters;
        return Letters.has_value();
    }
    case Option::Sex: {
        const auto At = IndexOf(SexValues, Value);
        if (At)
            Asked.Draw.Sex = SexOfValue[*At];
        return At.has_value();
    }
    case Option::Category: {
        const auto Digits = CategoryDigits(Value);
        if (Digits)
            Asked.Draw.Categories = *Digits;
        return Digits.has_value();
    }
    case Option::Rule: {
        // In the order of BusinessRule.
        const auto At = IndexOf(RuleValues, Value);
        if (At)
            Asked.Draw.Rule = Asked.Rule = static_cast<BusinessRule>(*At);
        return At.has_value();
    }
    case Option::Invalid: {
        // In the order of InvalidReason.
        const auto At = IndexOf(InvalidValues, Value);
        if (At)
            Asked.Draw.Invalid = static_cast<InvalidReason>(*At);
        return At.has_value();
    }
    case Option::Count: {
        const auto Count = ParseDecimal<std::uint64_t>(Value);
        if (Count && *Count > 0)
            Asked.Count = *Count;
        return Count && *Count > 0;
    }
    case Option::Seed:
        Asked.Seed = ParseDecimal<std::uint32_t>(Value);
        return Asked.Seed.has_value();
    case Option::Unique:
    case Option::Clean: {
        const auto Set = IndexOf(FlagValues, Value);
        (Each == Option::Unique ? Asked.Unique : Asked.Clean) = Set == 0u;
        return Set.has_value();
    }
    }
    return false;
}

} // namespace

Table<OptionInfo> Options()
{
    return All(OptionRows);
}

const OptionInfo &Describe(Option Each)
{
    return OptionRows[static_cast<std::size_t>(Each)];
}

std::optional<Option> FindOption(std::string_view Name)
{
    for (std::size_t I = 0; I < OptionRows.size(); ++I)
        if (OptionRows[I].Name == Name)
            return static_cast<Option>(I);
    return std::nullopt;
}

bool Takes(Command Of, Option Each)
{
    for (const Option Taken : CommandOptions[static_cast<std::size_t>(Of)])
        if (Taken == Each)
            return true;
    return false;
}

bool Takes(Command Of, Option Each, std::string_view Value)
{
    for (const auto &Row : NotTaken)
        if (Row.Of == Of && Row.Each == Each && Row.Value == Value)
            return false;
    return Takes(Of, Each);
}

bool Takes(Kind Each, Option What)
{
    switch (What) {
    case Option::Region:
        return KindRow(Each).Takes(TakesRegion);
    case Option::Sex:
        return KindRow(Each).Takes(TakesSex);
    case Option::Category:
        return KindRow(Each).Takes(TakesCategory);
    case Option::Rule:
        return KindRow(Each).Takes(TakesRule);
    default:
        return Takes(Command::Generate, What);
    }
}

bool Takes(Kind Each, Option What, std::string_view Value)
{
    if (!Takes(Each, What))
        return false;
    Request Asked;
    Asked.Kind = Each;
    if (!ReadValue(What, Value, Asked))
        return false;
    return !Asked.Draw.Invalid || CanFailFor(Each, *Asked.Draw.Invalid);
}

Reading Read(Command Of, Table<OptionText> Given)
{
    return Read(Of, Given, Language::English);
}

Reading Read(Command Of, Table<OptionText> Given, Language In)
{
    const auto Refuse = [](std::string Problem) {
        return Reading{std::nullopt, std::move(Problem)};
    };
    Request Asked;
    if (Of == Command::Complete)
        Asked.Rule = BusinessRule::Both;
    for (const OptionText &Each : Given)
        if (const auto Named = FindOption(Each.Name); !Named || !Takes(Of, *Named))
            return Refuse(NoSuchOption(Of, Each.Name, In));
    // The kind first, since the others are judged against it.
    for (const OptionText &Each : Given)
        if (Each.Name == Describe(Option::Kind).Name && !ReadValue(Option::Kind, Each.Value, Asked))
            return Refuse(BadValue(Of, Option::Kind, Each.Value, In));
    for (const OptionText &Each : Given)
        if (Of == Command::Generate && !Takes(Asked.Kind, *FindOption(Each.Name)))
            return Refuse(DoesNotApply(Each.Name, Asked.Kind, In));
    for (const OptionText &Each : Given)
        if (const Option Named = *FindOption(Each.Name);
            !Takes(Of, Named, Each.Value) || !ReadValue(Named, Each.Value, Asked))
            return Refuse(BadValue(Of, Named, Each.Value, In));
    if (Asked.Draw.Invalid && !CanFailFor(Asked.Kind, *Asked.Draw.Invalid))
        return Refuse(ProblemMessage(OptionProblem::CheckDigitDoesNotApply, Asked.Kind, In));
    if (Asked.Draw.Invalid && Asked.Unique)
        return Refuse(ProblemMessage(OptionProblem::UniqueInvalid, Asked.Kind, In));
    return {Asked, {}};
}

Drawing Draw(const Request &Asked)
{
    return Draw(Asked, Language::English);
}

Drawing Draw(const Request &Asked, Language In)
{
    GeneratorResult Made =
        MakeGenerator(Asked.Kind, Asked.Draw, Asked.Seed.value_or(0), Asked.Unique);
    if (!Made.Numbers)
        return {std::nullopt, Made.Message(In)};
    if (Asked.Unique && Asked.Count > Made.Numbers->Capacity())
        return {std::nullopt, FilledText(TText::UniqueTooFew, In,
                                         {"", std::to_string(Made.Numbers->Capacity()),
                                          KindText(Asked.Kind, In), std::to_string(Asked.Count)})};
    return {std::move(Made.Numbers), {}};
}

std::string Printable(std::string_view Text)
{
    return Printable(Text, 64);
}

std::string Printable(std::string_view Text, std::size_t MaxCharacters)
{
    std::string Shown;
    std::size_t Characters = 0;
    for (std::size_t At = 0; At < Text.size(); ++Characters) {
        if (Characters == MaxCharacters)
            return Shown + "...";
        const auto Byte = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Utf8SequenceLength(Text.substr(At));
        if (Length == 0 || Byte < 0x20 || Byte == 0x7F) {
            Shown += Escaped('x', Byte, 2);
            ++At;
        } else if (const char32_t Code = Utf8CodePoint(Text.substr(At, Length));
                   !Utf8InvisibleName(Code).empty()) {
            // The characters that show as nothing are all below U+10000.
            Shown += Escaped('u', Code, 4);
            At += Length;
        } else {
            Shown += Text.substr(At, Length);
            At += Length;
        }
    }
    return Shown;
}

NADREVO_END_NAMESPACE
