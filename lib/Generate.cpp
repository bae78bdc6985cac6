#include "generation/IdNumber.h"
#include "kinds/NumberStream.h"
#include "kinds/PlaceLetters.h"
#include "kinds/ResidentCategories.h"
#include "lib/KindMapping.h"

#include <nadrevo/generate.h>

#include <algorithm>

namespace nadrevo {

// The letters and categories are kept here, since the filter only views them.
struct Generator::State
{
    State(const TKind &Row, const DrawOptions &Options, std::uint32_t Seed, bool Unique)
        : Letters(Options.Letters.empty() ? Row.DefaultLetters : Options.Letters),
          Categories(Options.Categories.empty() ? ::AllCategories : Options.Categories),
          Filter{Letters, Options.Male, Categories, Options.CurrentRule},
          Stream(Row, Filter, Seed, Unique), Capacity(Row.Capacity(Filter))
    {}

    const std::string Letters, Categories;
    const TDrawFilter Filter;
    TNumberStream Stream;
    const std::uint64_t Capacity;
    TNumberText Text;
};

Generator::Generator(std::unique_ptr<State> Run) : Run(std::move(Run)) {}
Generator::Generator(Generator &&) noexcept = default;
Generator &Generator::operator=(Generator &&) noexcept = default;
Generator::~Generator() = default;

std::string_view Generator::Next()
{
    Run->Stream.Next(Run->Text);
    return Run->Text.View();
}

std::uint64_t Generator::Capacity() const
{
    return Run->Capacity;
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

// Why the options do not fit the kind; empty when they do.
std::string ProblemOf(Kind Of, const DrawOptions &Options)
{
    const auto DoesNotApply = [&](const char *What) {
        return std::string(What) + " does not apply to " + std::string(KindName(Of)) + " numbers";
    };
    if (!Options.Letters.empty() && !Takes(Of, DrawOption::Letters))
        return DoesNotApply("letters");
    if (Options.Male && !Takes(Of, DrawOption::Sex))
        return DoesNotApply("sex");
    if (!Options.Categories.empty() && !Takes(Of, DrawOption::Category))
        return DoesNotApply("categories");
    if (Options.CurrentRule && !Takes(Of, DrawOption::Rule))
        return DoesNotApply("the current rule");
    if (!IsSetOf(Options.Letters, ::AllLetters))
        return "letters must be capital letters A to Z, none twice";
    if (!IsSetOf(Options.Categories, ::AllCategories))
        return "categories must be digits 0 to 9, none twice";
    return {};
}

} // namespace

GeneratorResult MakeGenerator(Kind Of, const DrawOptions &Options, std::uint32_t Seed, bool Unique)
{
    if (std::string Problem = ProblemOf(Of, Options); !Problem.empty())
        return {std::nullopt, std::move(Problem)};
    return {Generator(std::make_unique<Generator::State>(KindRow(Of), Options, Seed, Unique)), {}};
}

std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    return ::ComposeIdNumber(Position, Male, Seed);
}

} // namespace nadrevo
