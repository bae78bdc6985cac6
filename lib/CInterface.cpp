// The C interface: the public C++ interface behind plain types and the caller's buffers. Texts
// are judged through the validation beneath it, which tells a valid number the quick way.
#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>
#include <nadrevo/version.h>

#include "messages/Catalog.h"
#include "validation/NumberCheck.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The C codes are the C++ enumerators' values.
static_assert(
    [] {
        constexpr int Codes[] = {NADREVO_KIND_NATIONAL,     NADREVO_KIND_RESIDENT,
                                 NADREVO_KIND_RESIDENT_OLD, NADREVO_KIND_BUSINESS,
                                 NADREVO_KIND_CERTIFICATE,  NADREVO_KIND_MOBILE_BARCODE,
                                 NADREVO_KIND_DONATION_CODE};
        if (std::size(Codes) != nadrevo::AllKinds.size() || NADREVO_KIND_COUNT != std::size(Codes))
            return false;
        for (std::size_t I = 0; I < std::size(Codes); ++I)
            if (Codes[I] != static_cast<int>(nadrevo::AllKinds[I]))
                return false;
        return true;
    }(),
    "the C header names every kind, in the order of nadrevo::AllKinds");
static_assert(NADREVO_FAULT_KIND_NOT_ACCEPTED == static_cast<int>(nadrevo::Fault::KindNotAccepted));
static_assert(NADREVO_RULE_BOTH == static_cast<int>(nadrevo::BusinessRule::Both));
static_assert(NADREVO_SEX_FEMALE == static_cast<int>(nadrevo::Sex::Female));
static_assert(NADREVO_FORMAT_EARLIER == static_cast<int>(nadrevo::ResidentFormat::Earlier));
static_assert(NADREVO_CATEGORY_EARLIER_NATIONAL_OR_CHINESE ==
              static_cast<int>(nadrevo::Category::EarlierNationalOrChinese));
static_assert(NADREVO_RULES_CURRENT_AND_LEGACY ==
              static_cast<int>(nadrevo::RulesPassed::CurrentAndLegacy));
static_assert(NADREVO_NUMBER_BUFFER == 17);
static_assert(NADREVO_INVALID_NUMBER_BUFFER == 18);
static_assert(NADREVO_INVALID_ANY == static_cast<int>(nadrevo::InvalidReason::Any));
static_assert(NADREVO_KEEP_KIND == static_cast<int>(nadrevo::MaskKeep::Kind));
static_assert(NADREVO_LANGUAGE_ZH_TW == static_cast<int>(nadrevo::Language::TraditionalChinese));

struct nadrevo_options
{
    // The texts given, in order, read as a whole by the call that uses them.
    std::vector<std::pair<std::string, std::string>> Given;
    // The language of the refusals of the calls that read them.
    nadrevo::Language Language = nadrevo::Language::English;
    // People's alone, which the option language does not read.
    std::optional<std::string> Born, Age, AsOf, Address;
};

struct nadrevo_records
{
    std::variant<nadrevo::People, nadrevo::Companies> Made;
    // The record last drawn as a JSON line, kept until it is written whole.
    std::string Line;
    bool Pending = false;
};

struct nadrevo_masker
{
    nadrevo::Masker StandIns;
};

struct nadrevo_generator
{
    nadrevo::Generator Numbers;
    // Numbers made to fail may be one byte longer than valid ones.
    std::size_t Longest;
};

namespace {

// The largest count and length a result of the interface's int32_t and uint32_t holds.
constexpr std::size_t MaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t MaxOffset = std::numeric_limits<std::uint32_t>::max();

// Runs an entry point's Body so that nothing it throws reaches C, which gets
// NADREVO_ERROR_MEMORY instead. All the library throws is a failed allocation, std::bad_alloc,
// or std::length_error for a string longer than memory could hold.
template <class TBody> std::int32_t Guarded(TBody Body) noexcept
{
    try {
        return Body();
    } catch (...) {
        return NADREVO_ERROR_MEMORY;
    }
}

template <class T> std::optional<T> Code(std::int32_t Value, T Last)
{
    if (Value < 0 || Value > static_cast<std::int32_t>(Last))
        return std::nullopt;
    return static_cast<T>(Value);
}

// A constant view of a whole string literal, which ends in a NUL; "" for none.
const char *Constant(std::string_view Text)
{
    return Text.data() ? Text.data() : "";
}

// Text into Buffer as snprintf writes it.
std::int32_t WriteText(std::string_view Text, char *Buffer, std::size_t Size)
{
    if (Size > 0) {
        const std::size_t Written = std::min(Text.size(), Size - 1);
        std::copy_n(Text.data(), Written, Buffer);
        Buffer[Written] = '\0';
    }
    return static_cast<std::int32_t>(Text.size());
}

// A call's text, kinds and rule as the C++ interface takes them.
struct TJudging
{
    std::string_view Text;
    nadrevo::KindSet Accepted;
    nadrevo::BusinessRule Rule;
};

// The text, the kinds (every kind for none) and the rule of a call, or none for a bad argument.
// Texts are at most Longest bytes, so that an offset into one fits its result.
std::optional<TJudging> Judging(const char *Text, std::size_t Length, std::uint32_t Kinds,
                                std::int32_t Rule, std::size_t Longest = MaxOffset)
{
    const auto Chosen = Code(Rule, nadrevo::BusinessRule::Both);
    if ((!Text && Length > 0) || Length > Longest || !Chosen)
        return std::nullopt;
    return TJudging{std::string_view(Text ? Text : "", Length),
                    Kinds == 0 ? nadrevo::KindSet::All() : nadrevo::KindSet::FromMask(Kinds),
                    *Chosen};
}

// Judge's result for the text, the kinds and the rule, or none for a bad argument.
template <class TJudge>
auto Judged(const char *Text, std::size_t Length, std::uint32_t Kinds, std::int32_t Rule,
            TJudge Judge) -> std::optional<decltype(Judge(std::string_view{}, nadrevo::KindSet{},
                                                          nadrevo::BusinessRule{}))>
{
    const auto Call = Judging(Text, Length, Kinds, Rule);
    if (!Call)
        return std::nullopt;
    return Judge(Call->Text, Call->Accepted, Call->Rule);
}

std::optional<nadrevo::Validation> Judged(const char *Text, std::size_t Length, std::uint32_t Kinds,
                                          std::int32_t Rule)
{
    return Judged(Text, Length, Kinds, Rule,
                  [](auto... Arguments) { return nadrevo::Validate(Arguments...); });
}

std::optional<nadrevo::Completion> Completed(const char *Text, std::size_t Length,
                                             std::uint32_t Kinds, std::int32_t Rule,
                                             nadrevo::Language In = nadrevo::Language::English)
{
    return Judged(Text, Length, Kinds, Rule,
                  [In](auto... Arguments) { return nadrevo::Complete(Arguments..., In); });
}

std::optional<nadrevo::Language> LanguageOf(std::int32_t Language)
{
    return Code(Language, nadrevo::Language::TraditionalChinese);
}

nadrevo_validation Plain(const nadrevo::Validation &Check, const char *Text)
{
    return {Check.Kind ? static_cast<std::int32_t>(*Check.Kind) : -1,
            Check.Fault ? static_cast<std::int32_t>(*Check.Fault) : NADREVO_VALID,
            static_cast<std::uint32_t>(Check.Number.empty() ? 0 : Check.Number.data() - Text),
            static_cast<std::uint32_t>(Check.Number.size())};
}

// Judges Text into Out, once: an invalid text's validation is given back for its message.
std::optional<nadrevo::Validation> Recorded(std::string_view Text, nadrevo::KindSet Accepted,
                                            nadrevo::BusinessRule Rule, nadrevo_validation &Out)
{
    const nadrevo::Validation Check = nadrevo::Validate(Text, Accepted, Rule);
    Out = Plain(Check, Text.data());
    if (Check.Valid())
        return std::nullopt;
    return Check;
}

void Record(const nadrevo_validation &Judged, std::size_t I, std::int8_t *KindsOut,
            std::int8_t *FaultsOut)
{
    if (KindsOut)
        KindsOut[I] = static_cast<std::int8_t>(Judged.kind);
    if (FaultsOut)
        FaultsOut[I] = static_cast<std::int8_t>(Judged.fault);
}

// Judges count texts packed one after another, giving Use each one's index, record and, for an
// invalid text, its validation; returns count, or NADREVO_ERROR_ARGUMENT.
template <class TUse>
std::int32_t JudgedPacked(const char *Texts, const std::size_t *Lengths, std::size_t Count,
                          std::uint32_t Kinds, std::int32_t Rule, TUse Use)
{
    const auto Call = Judging(nullptr, 0, Kinds, Rule);
    if (!Call || (Count > 0 && (!Texts || !Lengths)) || Count > MaxCount)
        return NADREVO_ERROR_ARGUMENT;
    const char *Text = Texts;
    nadrevo_validation Judged;
    for (std::size_t I = 0; I < Count; Text += Lengths[I++]) {
        if (Lengths[I] > MaxOffset)
            return NADREVO_ERROR_ARGUMENT;
        Use(I, Judged,
            Recorded(std::string_view(Text, Lengths[I]), Call->Accepted, Call->Rule, Judged));
    }
    return static_cast<std::int32_t>(Count);
}

// The options' texts as the library reads them, between Before and After: a later text of an
// option is the one that holds.
nadrevo::Reading Read(const nadrevo_options &Options, nadrevo::Command Of,
                      std::initializer_list<nadrevo::OptionText> Before = {},
                      std::initializer_list<nadrevo::OptionText> After = {})
{
    std::vector<nadrevo::OptionText> Texts(Before);
    for (const auto &[Name, Value] : Options.Given)
        Texts.push_back({Name, Value});
    Texts.insert(Texts.end(), After);
    return nadrevo::Read(Of, {Texts.data(), Texts.size()}, Options.Language);
}

std::optional<nadrevo::Command> FindCommand(const char *Name)
{
    for (std::size_t I = 0; Name && I < nadrevo::CommandNames.size(); ++I)
        if (nadrevo::CommandNames[I] == Name)
            return static_cast<nadrevo::Command>(I);
    return std::nullopt;
}

// The refusal of people's options for other records, told by the catalog's entry Refusal.
std::optional<std::string> PeopleOnly(const nadrevo_options &Given, nadrevo::detail::TText Refusal)
{
    const std::pair<const std::optional<std::string> &, const char *> Each[] = {
        {Given.Born, "born"},
        {Given.Age, "age"},
        {Given.AsOf, "as-of"},
        {Given.Address, "address"}};
    for (const auto &[Text, Name] : Each)
        if (Text)
            return nadrevo::detail::FilledText(Refusal, Given.Language, {Name});
    return std::nullopt;
}

// A record as one JSON line; its values are the library's own texts, which need escaping only
// where a user's region or seed could reach them, and none does.
template <std::size_t N>
void RecordLine(std::string &Line, const std::array<std::string_view, N> &Keys,
                const std::array<std::string_view, N> &Values)
{
    Line.assign(1, '{');
    for (std::size_t I = 0; I < N; ++I) {
        Line.append(I == 0 ? "\"" : ",\"").append(Keys[I]).append("\":\"");
        Line.append(Values[I]).push_back('"');
    }
    Line.append("}\n");
}

std::optional<nadrevo::Option> FindOption(const char *Name)
{
    return Name ? nadrevo::FindOption(Name) : std::nullopt;
}

// People's options stand apart; every other one is the option language's.
constexpr std::pair<std::string_view, std::optional<std::string> nadrevo_options::*>
    PeopleOptions[] = {{"born", &nadrevo_options::Born},
                       {"age", &nadrevo_options::Age},
                       {"as-of", &nadrevo_options::AsOf},
                       {"address", &nadrevo_options::Address}};

// The name of an option given a text with a NUL byte in it, or none: a value cut at the NUL
// would name another, and a message quoting it would be cut there too.
std::optional<std::string> HoldingNul(const nadrevo_options &Options)
{
    const auto HasNul = [](std::string_view Text) { return Text.find('\0') != Text.npos; };
    for (const auto &[Name, Value] : Options.Given)
        if (HasNul(Value))
            return Name;
    for (const auto &[Name, Field] : PeopleOptions)
        if (const auto &Text = Options.*Field; Text && HasNul(*Text))
            return std::string(Name);
    return std::nullopt;
}

std::int32_t OptionsError(const std::string &Message, char *Buffer, std::size_t Size)
{
    WriteText(Message, Buffer, Size);
    return NADREVO_ERROR_OPTIONS;
}

// The refusal of an option whose text holds a NUL byte, if one does.
std::optional<std::string> NulRefusal(const nadrevo_options &Options)
{
    const auto Name = HoldingNul(Options);
    if (!Name)
        return std::nullopt;
    // An option's name is ASCII: a space before the message in either language.
    return *Name + ' ' +
           std::string(
               nadrevo::detail::CatalogText(nadrevo::detail::TText::NulByte, Options.Language));
}

const nadrevo::Region *RegionAt(std::int32_t Index)
{
    const auto All = nadrevo::Regions();
    if (Index < 0 || static_cast<std::size_t>(Index) >= All.size())
        return nullptr;
    return &All[static_cast<std::size_t>(Index)];
}

const nadrevo::ResidentCategory *GroupAt(std::int32_t Index)
{
    const auto Groups = nadrevo::ResidentCategories();
    if (Index < 0 || static_cast<std::size_t>(Index) >= Groups.size())
        return nullptr;
    return &Groups[static_cast<std::size_t>(Index)];
}

// Each letter as a code of its own, NUL-terminated.
constexpr auto LetterCodes = [] {
    std::array<std::array<char, 2>, 26> Codes{};
    for (std::size_t I = 0; I < Codes.size(); ++I)
        Codes[I][0] = static_cast<char>('A' + I);
    return Codes;
}();

// A fact's code, or its phrase in the language In; null for a value out of range.
const char *Fact(std::int32_t Fact, std::int32_t Value, std::optional<nadrevo::Language> In)
{
    const auto Told = [&](auto Last, auto Coded, auto Phrased) -> const char * {
        const auto Of = Code(Value, Last);
        return Of ? Constant(In ? Phrased(*Of, *In) : Coded(*Of)) : nullptr;
    };
    switch (Fact) {
    case NADREVO_FACT_SEX:
        return Told(nadrevo::Sex::Female, nadrevo::SexCode,
                    [](nadrevo::Sex Of, nadrevo::Language In) { return nadrevo::SexName(Of, In); });
    case NADREVO_FACT_FORMAT:
        return Told(nadrevo::ResidentFormat::Earlier, nadrevo::FormatCode,
                    [](nadrevo::ResidentFormat Of, nadrevo::Language In) {
                        return nadrevo::FormatText(Of, In);
                    });
    case NADREVO_FACT_CATEGORY:
        return Told(nadrevo::Category::EarlierNationalOrChinese, nadrevo::CategoryCode,
                    [](nadrevo::Category Of, nadrevo::Language In) {
                        return nadrevo::CategoryText(Of, In);
                    });
    case NADREVO_FACT_RULES:
        return Told(nadrevo::RulesPassed::CurrentAndLegacy, nadrevo::RulesCode,
                    [](nadrevo::RulesPassed Of, nadrevo::Language In) {
                        return nadrevo::RulesText(Of, In);
                    });
    case NADREVO_FACT_REGION:
        if (Value < 0 || Value >= NADREVO_REGION_COUNT)
            return nullptr;
        {
            const char Letter = static_cast<char>('A' + Value);
            return In ? Constant(nadrevo::RegionToday(Letter, *In))
                      : LetterCodes[static_cast<std::size_t>(nadrevo::RegionHistory(Letter).Today -
                                                             'A')]
                            .data();
        }
    case NADREVO_FACT_KIND:
        return Told(
            nadrevo::Kind::DonationCode, nadrevo::KindName,
            [](nadrevo::Kind Of, nadrevo::Language In) { return nadrevo::KindSummary(Of, In); });
    default:
        return nullptr;
    }
}

} // namespace

extern "C" {

const char *nadrevo_version(void)
{
    return NADREVO_VERSION_STRING;
}

const char *nadrevo_kind_name(std::int32_t Kind)
{
    const auto Of = Code(Kind, nadrevo::AllKinds.back());
    return Of ? Constant(nadrevo::KindName(*Of)) : nullptr;
}

const char *nadrevo_kind_summary(std::int32_t Kind)
{
    const auto Of = Code(Kind, nadrevo::AllKinds.back());
    return Of ? Constant(nadrevo::KindSummary(*Of)) : nullptr;
}

std::int32_t nadrevo_kind_find(const char *Name)
{
    const auto Of = Name ? nadrevo::FindKind(Name) : std::nullopt;
    return Of ? static_cast<std::int32_t>(*Of) : -1;
}

std::int32_t nadrevo_kind_takes(std::int32_t Kind, const char *Option)
{
    const auto Of = Code(Kind, nadrevo::AllKinds.back());
    const auto Named = FindOption(Option);
    return Of && Named && nadrevo::Takes(*Of, *Named) ? 1 : 0;
}

std::int32_t nadrevo_kind_takes_value(std::int32_t Kind, const char *Option, const char *Value)
{
    const auto Of = Code(Kind, nadrevo::AllKinds.back());
    const auto Named = FindOption(Option);
    return Of && Named && Value && nadrevo::Takes(*Of, *Named, Value) ? 1 : 0;
}

const char *nadrevo_command_name(std::int32_t Index)
{
    const auto Of = Code(Index, nadrevo::Command::Decode);
    return Of ? Constant(nadrevo::CommandNames[static_cast<std::size_t>(*Of)]) : nullptr;
}

const char *nadrevo_option_name(std::int32_t Index)
{
    const auto Of = Code(Index, nadrevo::Option::Clean);
    return Of ? Constant(nadrevo::Describe(*Of).Name) : nullptr;
}

std::int32_t nadrevo_command_takes(const char *Command, const char *Option)
{
    const auto Of = FindCommand(Command);
    const auto Named = FindOption(Option);
    return Of && Named && nadrevo::Takes(*Of, *Named) ? 1 : 0;
}

std::int32_t nadrevo_command_takes_value(const char *Command, const char *Option, const char *Value)
{
    const auto Of = FindCommand(Command);
    const auto Named = FindOption(Option);
    return Of && Named && Value && nadrevo::Takes(*Of, *Named, Value) ? 1 : 0;
}

const char *nadrevo_option_value(const char *Option, std::int32_t Index)
{
    const auto Named = FindOption(Option);
    if (!Named || Index < 0)
        return nullptr;
    const auto Values = nadrevo::Describe(*Named).Values;
    return static_cast<std::size_t>(Index) < Values.size()
               ? Constant(Values[static_cast<std::size_t>(Index)])
               : nullptr;
}

std::int32_t nadrevo_option_flag(const char *Option)
{
    const auto Named = FindOption(Option);
    return Named && nadrevo::Describe(*Named).Flag ? 1 : 0;
}

const char *nadrevo_fault_code(std::int32_t Fault)
{
    const auto Of = Code(Fault, nadrevo::Fault::KindNotAccepted);
    return Of ? Constant(nadrevo::FaultCode(*Of)) : nullptr;
}

std::int32_t nadrevo_language_find(const char *Name)
{
    const auto In = Name ? nadrevo::FindLanguage(Name) : std::nullopt;
    return In ? static_cast<std::int32_t>(*In) : -1;
}

const char *nadrevo_sex_name(std::int32_t Sex)
{
    const auto Of = Code(Sex, nadrevo::Sex::Female);
    return Of ? *Of == nadrevo::Sex::Either ? "" : Constant(nadrevo::SexName(*Of)) : nullptr;
}

const char *nadrevo_format_text(std::int32_t Format)
{
    const auto Of = Code(Format, nadrevo::ResidentFormat::Earlier);
    return Of ? *Of == nadrevo::ResidentFormat::None ? "" : Constant(nadrevo::FormatText(*Of))
              : nullptr;
}

const char *nadrevo_category_text(std::int32_t Category)
{
    const auto Of = Code(Category, nadrevo::Category::EarlierNationalOrChinese);
    return Of ? *Of == nadrevo::Category::None ? "" : Constant(nadrevo::CategoryText(*Of))
              : nullptr;
}

const char *nadrevo_rules_text(std::int32_t Rules)
{
    const auto Of = Code(Rules, nadrevo::RulesPassed::CurrentAndLegacy);
    return Of ? *Of == nadrevo::RulesPassed::None ? "" : Constant(nadrevo::RulesText(*Of))
              : nullptr;
}

const char *nadrevo_fact_code(std::int32_t Fact, std::int32_t Value)
{
    return ::Fact(Fact, Value, std::nullopt);
}

const char *nadrevo_fact_phrase(std::int32_t Fact, std::int32_t Value, std::int32_t Language)
{
    const auto In = LanguageOf(Language);
    return In ? ::Fact(Fact, Value, In) : nullptr;
}

const char *nadrevo_format_issued_since(std::int32_t Format)
{
    const auto Of = Code(Format, nadrevo::ResidentFormat::Earlier);
    return Of ? Constant(nadrevo::FormatIssuedSince(*Of)) : nullptr;
}

const char *nadrevo_format_valid_until(std::int32_t Format)
{
    const auto Of = Code(Format, nadrevo::ResidentFormat::Earlier);
    return Of ? Constant(nadrevo::FormatValidUntil(*Of)) : nullptr;
}

const char *nadrevo_region_name(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row ? Constant(Row->Name) : nullptr;
}

const char *nadrevo_region_today(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row ? Constant(nadrevo::RegionToday(Row->Letter)) : nullptr;
}

std::int32_t nadrevo_region_code(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row ? Row->Code : -1;
}

std::int32_t nadrevo_region_issued(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row && Row->Issued ? 1 : 0;
}

std::int32_t nadrevo_region_list_position(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row ? Row->ListPosition.value_or(-1) : -1;
}

const char *nadrevo_region_former_name(std::int32_t Index, std::int32_t Language)
{
    const nadrevo::Region *Row = RegionAt(Index);
    const auto In = LanguageOf(Language);
    return Row && In ? Constant(nadrevo::RegionHistory(Row->Letter, *In).FormerName) : nullptr;
}

std::int32_t nadrevo_region_renamed(std::int32_t Index)
{
    const nadrevo::Region *Row = RegionAt(Index);
    return Row ? nadrevo::RegionHistory(Row->Letter).Until : -1;
}

const char *nadrevo_category_group_name(std::int32_t Index)
{
    const nadrevo::ResidentCategory *Group = GroupAt(Index);
    return Group ? Constant(Group->Name) : nullptr;
}

const char *nadrevo_category_group_digits(std::int32_t Index)
{
    const nadrevo::ResidentCategory *Group = GroupAt(Index);
    return Group ? Constant(Group->Digits) : nullptr;
}

const char *nadrevo_category_group_meaning(std::int32_t Index)
{
    const nadrevo::ResidentCategory *Group = GroupAt(Index);
    return Group ? Constant(nadrevo::CategoryText(Group->Group)) : nullptr;
}

std::int32_t nadrevo_validate(const char *Text, std::size_t Length, std::uint32_t Kinds,
                              std::int32_t Rule, nadrevo_validation *Result)
{
    return Guarded([&]() -> std::int32_t {
        const auto Call = Judging(Text, Length, Kinds, Rule);
        if (!Call || !Result)
            return NADREVO_ERROR_ARGUMENT;
        Recorded(Call->Text, Call->Accepted, Call->Rule, *Result);
        return 0;
    });
}

std::int32_t nadrevo_validation_message(const char *Text, std::size_t Length, std::uint32_t Kinds,
                                        std::int32_t Rule, char *Buffer, std::size_t Size)
{
    return nadrevo_validation_message_in(Text, Length, Kinds, Rule, NADREVO_LANGUAGE_EN, Buffer,
                                         Size);
}

std::int32_t nadrevo_validation_message_in(const char *Text, std::size_t Length,
                                           std::uint32_t Kinds, std::int32_t Rule,
                                           std::int32_t Language, char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto Check = Judged(Text, Length, Kinds, Rule);
        const auto In = LanguageOf(Language);
        if (!Check || !In || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        return WriteText(Check->Message(*In), Buffer, Size);
    });
}

std::int32_t nadrevo_validate_explained(const char *Text, std::size_t Length, std::uint32_t Kinds,
                                        std::int32_t Rule, nadrevo_validation *Result, char *Buffer,
                                        std::size_t Size)
{
    return nadrevo_validate_explained_in(Text, Length, Kinds, Rule, NADREVO_LANGUAGE_EN, Result,
                                         Buffer, Size);
}

std::int32_t nadrevo_validate_explained_in(const char *Text, std::size_t Length,
                                           std::uint32_t Kinds, std::int32_t Rule,
                                           std::int32_t Language, nadrevo_validation *Result,
                                           char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto Call = Judging(Text, Length, Kinds, Rule);
        const auto In = LanguageOf(Language);
        if (!Call || !In || !Result || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        const auto Check = Recorded(Call->Text, Call->Accepted, Call->Rule, *Result);
        // A valid number's message, "", needs no string made for it.
        return Check ? WriteText(Check->Message(*In), Buffer, Size) : WriteText({}, Buffer, Size);
    });
}

std::int32_t nadrevo_validate_lines(const char *Texts, std::size_t Length, std::uint32_t Kinds,
                                    std::int32_t Rule, std::int8_t *KindsOut,
                                    std::int8_t *FaultsOut, std::size_t MaxCount)
{
    return Guarded([&]() -> std::int32_t {
        const auto Call = Judging(Texts, Length, Kinds, Rule, SIZE_MAX);
        // A text has at most one line a byte, so only a long one may hold more than a count
        // holds.
        if (!Call || std::min(Length, MaxCount) > ::MaxCount)
            return NADREVO_ERROR_ARGUMENT;
        const std::string_view All = Call->Text;
        std::size_t Count = 0;
        nadrevo_validation Judged;
        for (std::size_t At = 0; At < All.size() && Count < MaxCount; ++Count) {
            const std::size_t End = std::min(All.find('\n', At), All.size());
            Recorded(All.substr(At, End - At), Call->Accepted, Call->Rule, Judged);
            Record(Judged, Count, KindsOut, FaultsOut);
            At = End + 1;
        }
        return static_cast<std::int32_t>(Count);
    });
}

std::int32_t nadrevo_validate_packed(const char *Texts, const std::size_t *Lengths,
                                     std::size_t Count, std::uint32_t Kinds, std::int32_t Rule,
                                     std::int8_t *KindsOut, std::int8_t *FaultsOut)
{
    return Guarded([&]() -> std::int32_t {
        return JudgedPacked(Texts, Lengths, Count, Kinds, Rule,
                            [&](std::size_t I, const nadrevo_validation &Judged, const auto &) {
                                Record(Judged, I, KindsOut, FaultsOut);
                            });
    });
}

std::int32_t nadrevo_validate_many(const char *Texts, const std::size_t *Lengths, std::size_t Count,
                                   std::uint32_t Kinds, std::int32_t Rule,
                                   nadrevo_validation *Results)
{
    return Guarded([&]() -> std::int32_t {
        if (Count > 0 && !Results)
            return NADREVO_ERROR_ARGUMENT;
        return JudgedPacked(Texts, Lengths, Count, Kinds, Rule,
                            [&](std::size_t I, const nadrevo_validation &Judged, const auto &) {
                                Results[I] = Judged;
                            });
    });
}

std::int64_t nadrevo_validate_many_explained(const char *Texts, const std::size_t *Lengths,
                                             std::size_t Count, std::uint32_t Kinds,
                                             std::int32_t Rule, nadrevo_validation *Results,
                                             char *Messages, std::size_t Size,
                                             std::size_t *MessageLengths)
{
    return nadrevo_validate_many_explained_in(Texts, Lengths, Count, Kinds, Rule,
                                              NADREVO_LANGUAGE_EN, Results, Messages, Size,
                                              MessageLengths);
}

std::int64_t nadrevo_validate_many_explained_in(const char *Texts, const std::size_t *Lengths,
                                                std::size_t Count, std::uint32_t Kinds,
                                                std::int32_t Rule, std::int32_t Language,
                                                nadrevo_validation *Results, char *Messages,
                                                std::size_t Size, std::size_t *MessageLengths)
{
    return Guarded([&]() -> std::int64_t {
        const auto In = LanguageOf(Language);
        if (!In || (Count > 0 && (!Results || !MessageLengths)))
            return NADREVO_ERROR_ARGUMENT;
        if (!Messages && Size > 0)
            return NADREVO_ERROR_ARGUMENT;
        std::size_t Total = 0;
        const std::int32_t Judged =
            JudgedPacked(Texts, Lengths, Count, Kinds, Rule,
                         [&](std::size_t I, const nadrevo_validation &Record, const auto &Check) {
                             Results[I] = Record;
                             const std::string Message =
                                 Check ? Check->Message(*In) : std::string();
                             // What does not fit is left out, and the whole is counted, to be asked
                             // for again.
                             if (!Message.empty() && Total + Message.size() <= Size)
                                 std::copy_n(Message.data(), Message.size(), Messages + Total);
                             MessageLengths[I] = Message.size();
                             Total += Message.size();
                         });
        return Judged < 0 ? Judged : static_cast<std::int64_t>(Total);
    });
}

std::int32_t nadrevo_decode(const char *Text, std::size_t Length, nadrevo_decoding *Result,
                            std::size_t ResultSize)
{
    return Guarded([&]() -> std::int32_t {
        if ((!Text && Length > 0) || Length > MaxOffset || !Result)
            return NADREVO_ERROR_ARGUMENT;
        const std::string_view Number(Text ? Text : "", Length);
        const nadrevo::Decoding Decoded = nadrevo::Decode(Number);
        nadrevo_decoding Plain{::Plain(Decoded.Check, Text), 0, 0, 0, 0, 0, 0, 0, 0, -1};
        if (const auto &Facts = Decoded.Facts) {
            Plain.told = 1;
            Plain.format = static_cast<std::int32_t>(Facts->Format);
            Plain.letter = static_cast<unsigned char>(Facts->Letter);
            Plain.sex = static_cast<std::int32_t>(Facts->Sex);
            Plain.category = static_cast<std::int32_t>(Facts->Category);
            Plain.rules = static_cast<std::int32_t>(Facts->Rules);
            if (!Facts->Serial.empty()) {
                Plain.serial_offset = static_cast<std::uint32_t>(Facts->Serial.data() - Text);
                Plain.serial_length = static_cast<std::uint32_t>(Facts->Serial.size());
            }
            Plain.check_digit = Facts->CheckDigit;
        }
        std::memcpy(Result, &Plain, std::min(ResultSize, sizeof Plain));
        return 0;
    });
}

std::int32_t nadrevo_check_sum_of(const char *Text, std::size_t Length, std::int32_t Rule,
                                  nadrevo_check_sum *Result)
{
    return Guarded([&]() -> std::int32_t {
        const auto Call = Judging(Text, Length, 0, Rule);
        if (!Call || !Result)
            return NADREVO_ERROR_ARGUMENT;
        const auto Sum = nadrevo::CheckSumOf(Call->Text, Call->Rule);
        if (!Sum)
            return 0;
        nadrevo_check_sum Plain{static_cast<std::int32_t>(Sum->TermCount),
                                {},
                                Sum->Sum,
                                Sum->Divisor,
                                Sum->OtherSum,
                                Sum->Passes ? 1 : 0};
        for (std::size_t I = 0; I < Sum->TermCount; ++I) {
            const nadrevo::CheckTerm &Term = Sum->Terms[I];
            Plain.terms[I] = {static_cast<std::int32_t>(Term.Place), Term.Digit, Term.Weight,
                              Term.Counted};
        }
        *Result = Plain;
        return 1;
    });
}

nadrevo_options *nadrevo_options_new(void)
{
    return new (std::nothrow) nadrevo_options;
}

void nadrevo_options_free(nadrevo_options *Options)
{
    delete Options;
}

std::int32_t nadrevo_options_set(nadrevo_options *Options, const char *Name, const char *Value)
{
    return nadrevo_options_set_text(Options, Name, Value, Value ? std::strlen(Value) : 0);
}

std::int32_t nadrevo_options_set_text(nadrevo_options *Options, const char *Name, const char *Value,
                                      std::size_t Length)
{
    return Guarded([&]() -> std::int32_t {
        if (!Options || !Name || !Value)
            return NADREVO_ERROR_ARGUMENT;
        const std::string Text(Value, Length);
        if (std::string_view(Name) == "lang") {
            const auto In = nadrevo::FindLanguage(Text);
            Options->Language = In.value_or(Options->Language);
            return In ? 0 : NADREVO_ERROR_ARGUMENT;
        }
        for (const auto &[Of, Field] : PeopleOptions)
            if (Of == Name) {
                Options->*Field = Text;
                return 0;
            }
        // An option set again takes its new value; only kinds gather.
        if (std::string_view(Name) != "kinds")
            std::erase_if(Options->Given, [&](const auto &Pair) { return Pair.first == Name; });
        Options->Given.emplace_back(Name, Text);
        return FindOption(Name) ? 0 : NADREVO_ERROR_ARGUMENT;
    });
}

std::int32_t nadrevo_options_read(const nadrevo_options *Options, const char *Command,
                                  nadrevo_request *Result, std::size_t ResultSize, char *Message,
                                  std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto Of = FindCommand(Command);
        if (!Options || !Of || !Result || (!Message && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        if (const auto Problem = NulRefusal(*Options))
            return OptionsError(*Problem, Message, Size);
        const nadrevo::Reading Reading = Read(*Options, *Of);
        if (!Reading.Request)
            return OptionsError(Reading.Problem, Message, Size);
        const nadrevo::Request &Asked = *Reading.Request;
        const nadrevo_request Plain{static_cast<std::int32_t>(Asked.Kind), Asked.Kinds.Mask(),
                                    static_cast<std::int32_t>(Asked.Rule), Asked.Clean ? 1 : 0};
        std::memcpy(Result, &Plain, std::min(ResultSize, sizeof Plain));
        WriteText({}, Message, Size);
        return 0;
    });
}

std::int32_t nadrevo_generator_new(const nadrevo_options *Options, std::uint32_t Seed,
                                   std::int32_t Unique, nadrevo_generator **Generator,
                                   char *Message, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Options || !Generator || (!Message && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        if (const auto Problem = NulRefusal(*Options))
            return OptionsError(*Problem, Message, Size);
        // The options' own seed and unique, when set, come after the arguments and so win.
        const std::string SeedText = std::to_string(Seed);
        const nadrevo::Reading Reading =
            Read(*Options, nadrevo::Command::Generate,
                 {{"seed", SeedText}, {"unique", Unique != 0 ? "true" : "false"}});
        if (!Reading.Request)
            return OptionsError(Reading.Problem, Message, Size);
        if (const auto Problem = PeopleOnly(*Options, nadrevo::detail::TText::PeopleOnlyNumbers))
            return OptionsError(*Problem, Message, Size);
        nadrevo::Drawing Made = nadrevo::Draw(*Reading.Request, Options->Language);
        if (!Made.Numbers)
            return OptionsError(Made.Problem, Message, Size);
        const std::size_t Longest =
            Reading.Request->Draw.Invalid ? NADREVO_INVALID_NUMBER_BUFFER : NADREVO_NUMBER_BUFFER;
        *Generator = new nadrevo_generator{std::move(*Made.Numbers), Longest};
        WriteText({}, Message, Size);
        return 0;
    });
}

void nadrevo_generator_free(nadrevo_generator *Generator)
{
    delete Generator;
}

std::int32_t nadrevo_generator_next(nadrevo_generator *Generator, std::size_t Count, char *Buffer,
                                    std::size_t Size, std::size_t *Used)
{
    return Guarded([&]() -> std::int32_t {
        if (!Generator || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        if (Count > 0 && Generator->Numbers.Exhausted())
            return NADREVO_ERROR_EXHAUSTED;
        std::size_t Written = 0, At = 0;
        // The longest number fits in what is left, or the loop stops before drawing one that
        // might not, so that no number drawn is lost.
        for (; Written < std::min(Count, MaxCount) && Size - At >= Generator->Longest; ++Written) {
            const std::string_view Number = Generator->Numbers.Next();
            if (Number.empty())
                break;
            std::memcpy(Buffer + At, Number.data(), Number.size());
            At += Number.size();
            Buffer[At++] = '\n';
        }
        if (Used)
            *Used = At;
        return static_cast<std::int32_t>(Written);
    });
}

std::int32_t nadrevo_generator_capacity(const nadrevo_generator *Generator, std::uint64_t *Capacity)
{
    if (!Generator || !Capacity)
        return NADREVO_ERROR_ARGUMENT;
    *Capacity = Generator->Numbers.Capacity();
    return 0;
}

std::int32_t nadrevo_generator_at(nadrevo_generator *Generator, std::uint64_t Index, char *Buffer,
                                  std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Generator || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        const std::string_view Number = Generator->Numbers.At(Index);
        if (Number.empty())
            return NADREVO_ERROR_INDEX;
        return WriteText(Number, Buffer, Size);
    });
}

std::int32_t nadrevo_records_new(const nadrevo_options *Options, std::int32_t What,
                                 std::uint32_t Seed, std::int32_t Unique, nadrevo_records **Records,
                                 char *Message, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Options || !Records || (!Message && Size > 0) ||
            (What != NADREVO_RECORDS_PEOPLE && What != NADREVO_RECORDS_COMPANIES))
            return NADREVO_ERROR_ARGUMENT;
        if (const auto Problem = NulRefusal(*Options))
            return OptionsError(*Problem, Message, Size);
        const bool People = What == NADREVO_RECORDS_PEOPLE;
        // Companies' numbers are business numbers, whatever kind the options name.
        const nadrevo::Reading Reading =
            People ? Read(*Options, nadrevo::Command::Generate)
                   : Read(*Options, nadrevo::Command::Generate, {}, {{"kind", "business"}});
        if (!Reading.Request)
            return OptionsError(Reading.Problem, Message, Size);
        const nadrevo::Kind Kind = Reading.Request->Kind;
        const nadrevo::DrawOptions &Draw = Reading.Request->Draw;
        if (Draw.Invalid)
            return OptionsError(std::string(nadrevo::detail::CatalogText(
                                    nadrevo::detail::TText::InvalidNotRecords, Options->Language)),
                                Message, Size);
        if (!People) {
            if (const auto Problem =
                    PeopleOnly(*Options, nadrevo::detail::TText::PeopleOnlyCompanies))
                return OptionsError(*Problem, Message, Size);
            auto Made = nadrevo::MakeCompanies({.Rule = Draw.Rule, .Unique = Unique != 0}, Seed,
                                               Options->Language);
            if (!Made.Made)
                return OptionsError(Made.Problem, Message, Size);
            *Records = new nadrevo_records{std::move(*Made.Made), {}, false};
        } else {
            nadrevo::PersonOptions Person{.Of = Kind, .Draw = Draw, .Unique = Unique != 0};
            const auto View = [](const std::optional<std::string> &Text) {
                return Text ? std::optional<std::string_view>(*Text) : std::nullopt;
            };
            const std::string Problem =
                nadrevo::ReadPersonTexts({View(Options->Born), View(Options->Age),
                                          View(Options->AsOf), View(Options->Address)},
                                         "", Person, Options->Language);
            if (!Problem.empty())
                return OptionsError(Problem, Message, Size);
            auto Made = nadrevo::MakePeople(Person, Seed, Options->Language);
            if (!Made.Made)
                return OptionsError(Made.Problem, Message, Size);
            *Records = new nadrevo_records{std::move(*Made.Made), {}, false};
        }
        WriteText({}, Message, Size);
        return 0;
    });
}

void nadrevo_records_free(nadrevo_records *Records)
{
    delete Records;
}

std::int32_t nadrevo_records_next(nadrevo_records *Records, char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Records || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        if (!Records->Pending) {
            const bool Drawn = std::visit(
                [&](auto &Made) {
                    const auto *Record = Made.Next();
                    if (Record)
                        RecordLine(Records->Line, nadrevo::RecordKeys(Record),
                                   nadrevo::RecordValues(*Record));
                    return Record != nullptr;
                },
                Records->Made);
            if (!Drawn)
                return NADREVO_ERROR_EXHAUSTED;
        }
        const std::int32_t Length = WriteText(Records->Line, Buffer, Size);
        Records->Pending = static_cast<std::size_t>(Length) >= Size;
        return Length;
    });
}

std::int32_t nadrevo_check_record(const char *const *Keys, const char *const *Values,
                                  std::size_t Count, char *Buffer, std::size_t Size)
{
    return nadrevo_check_record_in(Keys, Values, Count, NADREVO_LANGUAGE_EN, Buffer, Size);
}

std::int32_t nadrevo_check_record_in(const char *const *Keys, const char *const *Values,
                                     std::size_t Count, std::int32_t Language, char *Buffer,
                                     std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto In = LanguageOf(Language);
        if ((Count > 0 && (!Keys || !Values)) || (!Buffer && Size > 0) || !In)
            return NADREVO_ERROR_ARGUMENT;
        std::vector<nadrevo::RecordField> Fields;
        for (std::size_t I = 0; I < Count; ++I) {
            if (!Keys[I] || !Values[I])
                return NADREVO_ERROR_ARGUMENT;
            Fields.push_back({Keys[I], Values[I]});
        }
        std::string Text;
        for (const nadrevo::Disagreement &Found : nadrevo::CheckRecord(Fields, *In))
            Text.append(Found.Field)
                .append("\t")
                .append(Found.Reason)
                .append("\t")
                .append(Found.Message)
                .push_back('\n');
        return WriteText(Text, Buffer, Size);
    });
}

std::int32_t nadrevo_workbook(const char *const *Cells, std::size_t Rows, std::size_t Columns,
                              char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if ((Rows > 0 && Columns > 0 && !Cells) || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        nadrevo::Workbook Book;
        for (std::size_t Row = 0; Row < Rows; ++Row) {
            const char *const *First = Cells + Row * Columns;
            if (std::find(First, First + Columns, nullptr) != First + Columns)
                return NADREVO_ERROR_ARGUMENT;
            Book.AddRow(std::span(First, Columns));
        }
        const std::string File = Book.File();
        if (File.size() > INT32_MAX)
            return NADREVO_ERROR_MEMORY;
        return WriteText(File, Buffer, Size);
    });
}
std::int32_t nadrevo_clean(const char *Text, std::size_t Length, char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if ((!Text && Length > 0) || Length > MaxCount || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        return WriteText(nadrevo::CleanNumber(std::string_view(Text ? Text : "", Length)), Buffer,
                         Size);
    });
}

std::int32_t nadrevo_complete(const char *Text, std::size_t Length, std::uint32_t Kinds,
                              std::int32_t Rule)
{
    return Guarded([&]() -> std::int32_t {
        const auto Call = Judging(Text, Length, Kinds, Rule);
        if (!Call || nadrevo::CompletedKinds(Call->Accepted).Empty())
            return NADREVO_ERROR_ARGUMENT;
        return nadrevo::Complete(Call->Text, Call->Accepted, Call->Rule).CheckDigits;
    });
}

std::int32_t nadrevo_completion_message(const char *Text, std::size_t Length, std::uint32_t Kinds,
                                        std::int32_t Rule, char *Buffer, std::size_t Size)
{
    return nadrevo_completion_message_in(Text, Length, Kinds, Rule, NADREVO_LANGUAGE_EN, Buffer,
                                         Size);
}

std::int32_t nadrevo_completion_message_in(const char *Text, std::size_t Length,
                                           std::uint32_t Kinds, std::int32_t Rule,
                                           std::int32_t Language, char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto In = LanguageOf(Language);
        const auto Done = In ? Completed(Text, Length, Kinds, Rule, *In) : std::nullopt;
        if (!Done || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        return WriteText(Done->Problem, Buffer, Size);
    });
}

std::int32_t nadrevo_make_invalid(const char *Valid, std::size_t Length, std::int32_t Kind,
                                  std::int32_t Reason, std::uint32_t Seed, char *Buffer,
                                  std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        const auto Of = Code(Kind, nadrevo::AllKinds.back());
        const auto Why = Code(Reason, nadrevo::InvalidReason::Any);
        if ((!Valid && Length > 0) || (!Buffer && Size > 0) || !Of || !Why ||
            !nadrevo::CanFailFor(*Of, *Why))
            return NADREVO_ERROR_ARGUMENT;
        const std::string Made =
            nadrevo::MakeInvalid(std::string_view(Valid ? Valid : "", Length), *Of, *Why, Seed);
        return Made.empty() ? NADREVO_ERROR_ARGUMENT : WriteText(Made, Buffer, Size);
    });
}

// The region calls under the names release 1.21 gave them, for the programs built against it; the
// header no longer declares them, so that new code says region as everything else does.
const char *nadrevo_place_name(std::int32_t Index);
const char *nadrevo_place_today(std::int32_t Index);
std::int32_t nadrevo_place_code(std::int32_t Index);
std::int32_t nadrevo_place_issued(std::int32_t Index);
std::int32_t nadrevo_place_list_position(std::int32_t Index);

const char *nadrevo_place_name(std::int32_t Index)
{
    return nadrevo_region_name(Index);
}

const char *nadrevo_place_today(std::int32_t Index)
{
    return nadrevo_region_today(Index);
}

std::int32_t nadrevo_place_code(std::int32_t Index)
{
    return nadrevo_region_code(Index);
}

std::int32_t nadrevo_place_issued(std::int32_t Index)
{
    return nadrevo_region_issued(Index);
}

std::int32_t nadrevo_place_list_position(std::int32_t Index)
{
    return nadrevo_region_list_position(Index);
}

} // extern "C"

std::int32_t nadrevo_mask_new_key(char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Buffer && Size > 0)
            return NADREVO_ERROR_ARGUMENT;
        const std::string Key = nadrevo::NewMaskKeyText();
        return Key.empty() ? NADREVO_ERROR_UNAVAILABLE : WriteText(Key, Buffer, Size);
    });
}

std::int32_t nadrevo_masker_new(const char *Key, std::size_t Length, std::int32_t Keep,
                                nadrevo_masker **Masker)
{
    return Guarded([&]() -> std::int32_t {
        const auto Kept = Code(Keep, nadrevo::MaskKeep::Kind);
        if ((!Key && Length > 0) || !Masker || !Kept)
            return NADREVO_ERROR_ARGUMENT;
        if (!nadrevo::MaskingAvailable())
            return NADREVO_ERROR_UNAVAILABLE;
        const auto Parsed = nadrevo::ParseMaskKey(std::string_view(Key ? Key : "", Length));
        if (!Parsed)
            return NADREVO_ERROR_KEY;
        auto Made = nadrevo::MakeMasker(*Parsed, *Kept);
        if (!Made)
            return NADREVO_ERROR_MEMORY;
        *Masker = new nadrevo_masker{std::move(*Made)};
        return 0;
    });
}

void nadrevo_masker_free(nadrevo_masker *Masker)
{
    delete Masker;
}

namespace {

std::string_view StandIn(nadrevo_masker &Masker, std::string_view Text, std::uint32_t Kinds,
                         std::int32_t Reverse)
{
    const auto Accepted = Kinds == 0 ? nadrevo::KindSet::All() : nadrevo::KindSet::FromMask(Kinds);
    return Reverse != 0 ? Masker.StandIns.Unmask(Text, Accepted)
                        : Masker.StandIns.Mask(Text, Accepted);
}

} // namespace

std::int32_t nadrevo_mask(nadrevo_masker *Masker, const char *Text, std::size_t Length,
                          std::uint32_t Kinds, std::int32_t Reverse, char *Buffer, std::size_t Size)
{
    return Guarded([&]() -> std::int32_t {
        if (!Masker || (!Text && Length > 0) || (!Buffer && Size > 0))
            return NADREVO_ERROR_ARGUMENT;
        return WriteText(
            StandIn(*Masker, std::string_view(Text ? Text : "", Length), Kinds, Reverse), Buffer,
            Size);
    });
}

std::int32_t nadrevo_mask_many(nadrevo_masker *Masker, const char *Texts,
                               const std::size_t *Lengths, std::size_t Count, std::uint32_t Kinds,
                               std::int32_t Reverse, char *Buffer)
{
    return Guarded([&]() -> std::int32_t {
        if (!Masker || (Count > 0 && (!Texts || !Lengths || !Buffer)) || Count > MaxCount)
            return NADREVO_ERROR_ARGUMENT;
        for (std::size_t I = 0, At = 0; I < Count; At += Lengths[I++])
            WriteText(StandIn(*Masker, std::string_view(Texts + At, Lengths[I]), Kinds, Reverse),
                      Buffer + I * NADREVO_NUMBER_BUFFER, NADREVO_NUMBER_BUFFER);
        return static_cast<std::int32_t>(Count);
    });
}

const char *nadrevo_mask_message(std::int32_t Error)
{
    switch (Error) {
    case NADREVO_ERROR_UNAVAILABLE:
        return Constant(nadrevo::MaskingUnavailableText);
    case NADREVO_ERROR_KEY:
        return Constant(nadrevo::MaskKeyProblemText);
    }
    return nullptr;
}
