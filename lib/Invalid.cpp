#include "validation/NumberCheck.h"

#include <nadrevo/invalid.h>

#include <array>
#include <vector>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

bool CanFailFor(Kind Of, InvalidReason Reason) noexcept
{
    return Reason != InvalidReason::CheckDigit || KindRow(Of).HasCheckDigit();
}

Fault FaultOf(InvalidReason Reason) noexcept
{
    switch (Reason) {
    case InvalidReason::CheckDigit:
        return Fault::CheckDigit;
    case InvalidReason::Length:
        return Fault::Length;
    case InvalidReason::Character:
    case InvalidReason::Any:
        break;
    }
    return Fault::Character;
}

namespace {

// A small generator of the choices, seeded per number.
class TChoices
{
  public:
    explicit TChoices(std::uint32_t Seed) : State(Seed * 2654435761u + 0x9E3779B9u) {}
    std::uint32_t Below(std::uint32_t Count)
    {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State % Count;
    }

  private:
    std::uint32_t State;
};

// Whether validation rejects Text for exactly Wanted, as any kind and as Of, and no kind's rule
// accepts it: so that a negative test cannot pass by accident.
bool FailsFor(std::string_view Text, Kind Of, Fault Wanted)
{
    if (Validate(Text).Fault != Wanted || Validate(Text, {Of}).Fault != Wanted)
        return false;
    for (const Kind Each : AllKinds)
        if (Validate(Text, {Each}).Valid())
            return false;
    return true;
}

// The changes that may make Valid fail for Reason, in the order Choices gives.
std::vector<std::string> Candidates(std::string_view Valid, const TKind &Row, InvalidReason Reason,
                                    TChoices &Choices)
{
    std::vector<std::string> Made;
    const std::string Number(Valid);
    switch (Reason) {
    case InvalidReason::CheckDigit: {
        const std::uint16_t Right = Row.CheckDigits(Number, BusinessRule::Current);
        const std::uint32_t From = Choices.Below(10);
        for (std::uint32_t I = 0; I < 10; ++I) {
            const auto Digit = static_cast<int>((From + I) % 10);
            if ((Right & CheckDigitBit(Digit)) == 0)
                Made.push_back(Number.substr(0, Number.size() - 1) +
                               static_cast<char>('0' + Digit));
        }
        break;
    }
    case InvalidReason::Length: {
        const char Digit = static_cast<char>('0' + Choices.Below(10));
        std::array<std::string, 4> Changes{
            Number.substr(0, Number.size() - 1), Number + Digit,
            Number.substr(0, Row.MinLength - 1),
            Number + std::string(Row.MaxLength() + 1 - Number.size(), Digit)};
        const std::uint32_t First = Choices.Below(2);
        Made.push_back(Changes[First]);
        Made.push_back(Changes[1 - First]);
        Made.push_back(Changes[2]);
        Made.push_back(Changes[3]);
        break;
    }
    case InvalidReason::Character: {
        constexpr std::string_view Strangers = "#*@!?_~X";
        const auto From = Choices.Below(static_cast<std::uint32_t>(Number.size()));
        const auto Stranger = Choices.Below(static_cast<std::uint32_t>(Strangers.size()));
        for (std::size_t I = 0; I < Number.size(); ++I)
            for (std::size_t J = 0; J < Strangers.size(); ++J) {
                const std::size_t At = (From + I) % Number.size();
                const char Replacement = Strangers[(Stranger + J) % Strangers.size()];
                if (Row.Shape[At].Contains(Replacement))
                    continue;
                std::string Changed = Number;
                Changed[At] = Replacement;
                Made.push_back(std::move(Changed));
            }
        break;
    }
    case InvalidReason::Any:
        break;
    }
    return Made;
}

} // namespace

std::string MakeInvalid(std::string_view Valid, Kind Of, InvalidReason Reason, std::uint32_t Seed)
{
    TChoices Choices(Seed);
    if (Reason == InvalidReason::Any) {
        constexpr std::array<InvalidReason, 3> Reasons{
            InvalidReason::CheckDigit, InvalidReason::Length, InvalidReason::Character};
        const bool HasCheckDigit = CanFailFor(Of, InvalidReason::CheckDigit);
        Reason = Reasons[HasCheckDigit ? Choices.Below(3) : 1 + Choices.Below(2)];
    }
    // The changes below are made in the shape of a valid number of the kind, and of nothing else.
    const Validation Given = Validate(Valid, {Of});
    if (!CanFailFor(Of, Reason) || !Given.Valid() || Given.Number.size() != Valid.size())
        return {};
    for (std::string &Candidate : Candidates(Valid, KindRow(Of), Reason, Choices))
        if (FailsFor(Candidate, Of, FaultOf(Reason)))
            return std::move(Candidate);
    return {};
}

NADREVO_END_NAMESPACE
