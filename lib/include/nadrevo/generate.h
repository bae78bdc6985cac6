#pragma once

/// @file
/// Drawing numbers of every kind, reproducibly from a seed.

#include <nadrevo/decode.h>
#include <nadrevo/invalid.h>
#include <nadrevo/kind.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

NADREVO_BEGIN_NAMESPACE

/// What to draw. Empty and open fields leave the choice open; a field the kind does not take
/// must stay so. The views need hold only while a generator is made.
struct DrawOptions
{
    /// The letters of the regions, each a capital A to Z and none twice; empty for the kind's
    /// default regions.
    std::string_view Regions{};
    nadrevo::Sex Sex = nadrevo::Sex::Either;
    /// Resident category digits, none twice; empty for all ten.
    std::string_view Categories{};
    /// Business numbers: Current draws also those only the rule since 2023 accepts, CurrentOnly
    /// those alone; Legacy and Both those valid under both rules.
    BusinessRule Rule = BusinessRule::Both;
    /// Numbers made to fail for this reason (see MakeInvalid), each from the number the other
    /// options draw; none for valid numbers. Not with Unique: two changes may meet.
    std::optional<InvalidReason> Invalid{};
};

/// Why options allow no numbers.
enum class OptionProblem : std::uint8_t
{
    None,
    /// An option the kind does not take.
    RegionDoesNotApply,
    SexDoesNotApply,
    CategoriesDoNotApply,
    RuleDoesNotApply,
    BadRegions,
    BadCategories,
    /// Invalid check digits asked of a kind without one.
    CheckDigitDoesNotApply,
    /// Invalid numbers asked of a unique generator.
    UniqueInvalid,
};

/// Such as "sex does not apply to business numbers", in the language In; empty for None.
[[nodiscard]] std::string ProblemMessage(OptionProblem Problem, Kind Of);
[[nodiscard]] std::string ProblemMessage(OptionProblem Problem, Kind Of, Language In);
/// The refusal of an option a kind does not take, by the name its caller gives it ("--sex",
/// "sex"): "NAME does not apply to KIND numbers", 營利事業統一編號不適用「NAME」.
[[nodiscard]] std::string DoesNotApply(std::string_view Option, Kind Of);
[[nodiscard]] std::string DoesNotApply(std::string_view Option, Kind Of, Language In);

class Generator;
struct GeneratorResult;

/// The numbers of Kind the options allow, drawn from Seed; with Unique, none twice.
[[nodiscard]] GeneratorResult MakeGenerator(Kind Of, const DrawOptions &Options, std::uint32_t Seed,
                                            bool Unique = false);

/// The numbers of one run, from one seed: the same seed and options give the same numbers on
/// every platform. The first national number is the one Nadrevo's window shows for a Generate in
/// clock second Seed, when the options name one letter and a sex.
///
/// Its views are into the generator itself: they hold until its next Next or At, and no longer
/// than it. A generator moved from holds no run: it gives no numbers and says it is exhausted.
/// Unlike Validate's, these views cannot be refused at compile time from a generator about to go
/// (MakeGenerator(...).Numbers->Next() reaches it through a pointer): keep the generator in a
/// variable; clang's lifetime check warns of a temporary one. Generate's numbers own their text.
class Generator
{
  public:
    Generator(Generator &&) noexcept;
    Generator &operator=(Generator &&) noexcept;
    ~Generator();

    /// The next number; the view holds until the next call of Next or At. Empty when there is
    /// none: a unique generator gives each number the options allow once, and is then exhausted.
    [[nodiscard]] std::string_view Next() NADREVO_LIFETIMEBOUND;

    /// What the number Next or At gave last tells, its views into that number: what decoding it
    /// would tell, without validating it again. Nothing for a number made to fail.
    [[nodiscard]] nadrevo::Facts Facts() const NADREVO_LIFETIMEBOUND;

    /// The number at Index, below Capacity(), in the kind's own order of the options' numbers:
    /// the same for every seed, the first numbers at the smallest indexes. The view holds as
    /// Next's does; Next's run is not disturbed. Empty for an index past the last. With Invalid,
    /// the number at Index made to fail, the change chosen by Index alone.
    [[nodiscard]] std::string_view At(std::uint64_t Index) NADREVO_LIFETIMEBOUND;

    /// How many distinct numbers the options allow.
    [[nodiscard]] std::uint64_t Capacity() const;

    /// Whether Next has no more to give: a unique generator that gave every number, or a
    /// generator moved from, which holds no run at all.
    [[nodiscard]] bool Exhausted() const;

  private:
    friend GeneratorResult MakeGenerator(Kind, const DrawOptions &, std::uint32_t, bool);
    struct State;
    explicit Generator(std::unique_ptr<State> Run);
    std::unique_ptr<State> Run;

  public:
    /// The end of the numbers: a generator that is exhausted.
    struct Sentinel
    {};

    /// Next's numbers, one pass: each view holds as Next's does, until the iterator moves on. A
    /// number is drawn when it is first looked at, so that a pass cut short (std::views::take)
    /// draws none it does not give.
    class Iterator
    {
      public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::string_view;
        using reference = std::string_view;
        using pointer = void;

        Iterator() = default;
        explicit Iterator(Generator &Numbers) noexcept : Source(&Numbers) {}

        [[nodiscard]] std::string_view operator*() const { return Drawn(); }
        Iterator &operator++()
        {
            Drawn();
            Pending = true;
            return *this;
        }
        void operator++(int) { ++*this; }

        /// Next gives an empty view only when it has no more.
        friend bool operator==(const Iterator &At, Sentinel) { return At.Drawn().empty(); }
        friend bool operator==(Sentinel, const Iterator &At) { return At.Drawn().empty(); }
        friend bool operator!=(const Iterator &At, Sentinel) { return !At.Drawn().empty(); }
        friend bool operator!=(Sentinel, const Iterator &At) { return !At.Drawn().empty(); }

      private:
        std::string_view Drawn() const
        {
            if (Pending && Source)
                Current = Source->Next();
            Pending = false;
            return Current;
        }

        Generator *Source = nullptr;
        mutable std::string_view Current{};
        mutable bool Pending = true;
    };

    /// The generator as an input range: for (std::string_view Number : Numbers), or, in C++20,
    /// Numbers | std::views::take(10). A generator that is not unique never ends; each pass goes on
    /// where the last stopped.
    [[nodiscard]] Iterator begin() noexcept { return Iterator(*this); }
    [[nodiscard]] Sentinel end() const noexcept { return {}; }
};

/// A generator, or why the options allow none.
struct GeneratorResult
{
    std::optional<Generator> Numbers;
    OptionProblem Problem = OptionProblem::None;
    nadrevo::Kind Kind = nadrevo::Kind::National;

    [[nodiscard]] std::string Message(Language In = Language::English) const
    {
        return ProblemMessage(Problem, Kind, In);
    }
};

/// The first Count numbers of the generator MakeGenerator makes of the same, fewer where a unique
/// one runs out; none where the options allow none (MakeGenerator says why).
[[nodiscard]] std::vector<std::string> Generate(Kind Of, const DrawOptions &Options,
                                                std::uint32_t Seed, std::size_t Count,
                                                bool Unique = false);

/// The window's own number for a region-list position (0 to 21, A to V) and a sex in clock second
/// Seed; a position outside the list gives the letter "?" and counts its code as 0. It reseeds the
/// calling thread's own digit source.
[[nodiscard]] std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed);
/// The same in the clock second of the call, as the window's Generate draws it.
[[nodiscard]] std::string ComposeIdNumber(std::int32_t Position, bool Male);

/// The current time in whole seconds since 1970, cut to its low 32 bits: the seed of the window's
/// number. A failed clock reads as 4294967295.
[[nodiscard]] std::uint32_t ClockSeed();

NADREVO_END_NAMESPACE
