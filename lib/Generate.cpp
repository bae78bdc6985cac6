#include "generation/DigitSource.h"
#include "generation/IdNumber.h"
#include "generation/Kinds.h"
#include "generation/NumberStream.h"
#include "generation/RegionNames.h"
#include "generation/Regions.h"
#include "validation/NumberCheck.h"

#include <nadrevo/generate.h>
#include <nadrevo/options.h>

#include <algorithm>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

// The letters and categories are kept here, since the filter only views them.
struct Generator::State
{
    State(const TKind &Row, const DrawOptions &Options, std::uint32_t Seed, bool Unique)
        : Row(Row), Letters(Options.Regions.empty() ? Row.DefaultRegions : Options.Regions),
          Categories(Options.Categories.empty() ? detail::AllCategories : Options.Categories),
          Filter{Letters, Options.Sex, Categories, Options.Rule, Options.Invalid},
          Stream(Row, Filter, Seed, Unique), Capacity(Row.Capacity(Filter)), Seed(Seed)
    {}

    // Text, or what it is made when the options ask for numbers that fail: the number Drawn of
    // the run, as seeded by Seed + Drawn * 0x9E3779B9, and the one at an index by the index.
    std::string_view Made(std::uint32_t ChoiceSeed)
    {
        if (!Filter.Invalid)
            return Text.View();
        Failing = MakeInvalid(Text.View(), Row.Id, *Filter.Invalid, ChoiceSeed);
        return Failing;
    }

    const TKind &Row;
    const std::string Letters, Categories;
    const DrawOptions Filter;
    TNumberStream Stream;
    const std::uint64_t Capacity;
    const std::uint32_t Seed;
    std::uint32_t Drawn = 0;
    TNumberText Text;
    std::string Failing;
};

Generator::Generator(std::unique_ptr<State> Run) : Run(std::move(Run)) {}
Generator::Generator(Generator &&) noexcept = default;
Generator &Generator::operator=(Generator &&) noexcept = default;
Generator::~Generator() = default;

std::string_view Generator::Next()
{
    if (!Run || !Run->Stream.Next(Run->Text))
        return {};
    return Run->Made(Run->Seed + Run->Drawn++ * 0x9E3779B9u);
}

Facts Generator::Facts() const
{
    if (!Run || Run->Text.Size == 0 || Run->Filter.Invalid)
        return {};
    return FactsOf(Run->Row.Id, Run->Text.View());
}

std::string_view Generator::At(std::uint64_t Index)
{
    if (!Run || Index >= Run->Capacity)
        return {};
    Run->Row.Compose(Run->Filter, Index, Run->Text);
    return Run->Made(static_cast<std::uint32_t>(Index) * 0x9E3779B9u);
}

std::uint64_t Generator::Capacity() const
{
    return Run ? Run->Capacity : 0;
}

bool Generator::Exhausted() const
{
    return !Run || Run->Stream.Exhausted();
}

namespace {

// Each character of Text in Allowed, none twice.
bool IsSetOf(std::string_view Text, std::string_view Allowed)
{
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (Allowed.find(Text[I]) == std::string_view::npos ||
            Text.find(Text[I], I + 1) != std::string_view::npos)
            return false;
    return true;
}

OptionProblem ProblemOf(Kind Of, const DrawOptions &Options)
{
    if (!Options.Regions.empty() && !Takes(Of, Option::Region))
        return OptionProblem::RegionDoesNotApply;
    if (Options.Sex != Sex::Either && !Takes(Of, Option::Sex))
        return OptionProblem::SexDoesNotApply;
    if (!Options.Categories.empty() && !Takes(Of, Option::Category))
        return OptionProblem::CategoriesDoNotApply;
    if ((Options.Rule == BusinessRule::Current || Options.Rule == BusinessRule::CurrentOnly) &&
        !Takes(Of, Option::Rule))
        return OptionProblem::RuleDoesNotApply;
    if (!IsSetOf(Options.Regions, detail::AllRegions))
        return OptionProblem::BadRegions;
    if (!IsSetOf(Options.Categories, detail::AllCategories))
        return OptionProblem::BadCategories;
    if (Options.Invalid && !CanFailFor(Of, *Options.Invalid))
        return OptionProblem::CheckDigitDoesNotApply;
    return OptionProblem::None;
}

} // namespace

std::string DoesNotApply(std::string_view Option, Kind Of)
{
    return DoesNotApply(Option, Of, Language::English);
}

std::string DoesNotApply(std::string_view Option, Kind Of, Language In)
{
    return FilledText(TText::DoesNotApply, In, {Option, KindText(Of, In)});
}

std::string ProblemMessage(OptionProblem Problem, Kind Of)
{
    return ProblemMessage(Problem, Of, Language::English);
}

std::string ProblemMessage(OptionProblem Problem, Kind Of, Language In)
{
    const auto Option = [&](TText Name) { return DoesNotApply(CatalogText(Name, In), Of, In); };
    std::string Text;
    switch (Problem) {
    case OptionProblem::None:
        break;
    case OptionProblem::RegionDoesNotApply:
        return Option(TText::OptionRegion);
    case OptionProblem::SexDoesNotApply:
        return Option(TText::OptionSex);
    case OptionProblem::CategoriesDoNotApply:
        return Option(TText::OptionCategories);
    case OptionProblem::RuleDoesNotApply:
        return Option(TText::OptionCurrentRule);
    case OptionProblem::BadRegions:
        return std::string(CatalogText(TText::BadRegions, In));
    case OptionProblem::BadCategories:
        return std::string(CatalogText(TText::BadCategories, In));
    case OptionProblem::CheckDigitDoesNotApply:
        AppendText(Text, TText::DoesNotApplyNoCheckDigit, In,
                   {CatalogText(TText::OptionInvalidCheckDigit, In), KindText(Of, In)});
        break;
    case OptionProblem::UniqueInvalid:
        AppendText(Text, TText::DoesNotGoWith, In, {"unique", "invalid"});
        break;
    }
    return Text;
}

GeneratorResult MakeGenerator(Kind Of, const DrawOptions &Options, std::uint32_t Seed, bool Unique)
{
    if (const OptionProblem Problem = ProblemOf(Of, Options); Problem != OptionProblem::None)
        return {std::nullopt, Problem, Of};
    if (Options.Invalid && Unique)
        return {std::nullopt, OptionProblem::UniqueInvalid, Of};
    return {Generator(std::make_unique<Generator::State>(KindRow(Of), Options, Seed, Unique)),
            OptionProblem::None, Of};
}

std::vector<std::string> Generate(Kind Of, const DrawOptions &Options, std::uint32_t Seed,
                                  std::size_t Count, bool Unique)
{
    std::vector<std::string> Numbers;
    GeneratorResult Made = MakeGenerator(Of, Options, Seed, Unique);
    if (!Made.Numbers)
        return Numbers;
    Numbers.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(Count, Made.Numbers->Capacity())));
    for (std::string_view Number;
         Numbers.size() < Count && !(Number = Made.Numbers->Next()).empty();)
        Numbers.emplace_back(Number);
    return Numbers;
}

NADREVO_END_NAMESPACE
