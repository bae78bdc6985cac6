#pragma once

// Drawing numbers of every kind, reproducibly from a seed.

#include <nadrevo/kind.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nadrevo {

// What to draw. Empty and unset fields leave the choice open; a field the kind does not take
// must stay so.
struct DrawOptions
{
    // Place letters, each a capital A to Z and none twice; empty for the kind's default letters.
    std::string Letters{};
    // None for either sex.
    std::optional<bool> Male{};
    // Resident category digits, none twice; empty for all ten.
    std::string Categories{};
    // Business numbers: also those only the check rule since 2023 accepts, not just those valid
    // under the legacy rule too.
    bool CurrentRule = false;
};

class Generator;
struct GeneratorResult;

// The numbers of Kind the options allow, drawn from Seed; with Unique, none twice.
GeneratorResult MakeGenerator(Kind Of, const DrawOptions &Options, std::uint32_t Seed,
                              bool Unique = false);

// The numbers of one run, from one seed: the same seed and options give the same numbers on
// every platform. The first national number is the one Nadrevo's window shows for a Generate in
// clock second Seed, when the options name one letter and a sex.
class Generator
{
  public:
    Generator(Generator &&) noexcept;
    Generator &operator=(Generator &&) noexcept;
    ~Generator();

    // The next number; the view holds until the next call. A unique generator gives each number
    // the options allow once, then starts over.
    std::string_view Next();

    // How many distinct numbers the options allow.
    std::uint64_t Capacity() const;

  private:
    friend GeneratorResult MakeGenerator(Kind, const DrawOptions &, std::uint32_t, bool);
    struct State;
    explicit Generator(std::unique_ptr<State> Run);
    std::unique_ptr<State> Run;
};

// A generator, or why the options allow none.
struct GeneratorResult
{
    std::optional<Generator> Numbers;
    // Such as "sex does not apply to business numbers"; empty with a generator.
    std::string Problem;
};

// The window's own number for a region-list position (0 to 21, A to V) and a sex in clock second
// Seed; a position outside the list gives the letter "?".
std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed);

} // namespace nadrevo
