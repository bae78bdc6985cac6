// Draws business numbers made to fail, one for each reason, as test data for a form's checks,
// and shows that validation turns each away for that reason.
//   fail SEED
#include <nadrevo/nadrevo.h>

#include <cstdlib>
#include <iostream>

int main(int ArgumentCount, char **Arguments)
{
    if (ArgumentCount != 2)
        return 2;
    const auto Seed = static_cast<std::uint32_t>(std::strtoul(Arguments[1], nullptr, 10));
    for (const nadrevo::InvalidReason Reason :
         {nadrevo::InvalidReason::CheckDigit, nadrevo::InvalidReason::Length,
          nadrevo::InvalidReason::Character}) {
        nadrevo::DrawOptions Options;
        Options.Invalid = Reason;
        auto Made = nadrevo::MakeGenerator(nadrevo::Kind::Business, Options, Seed);
        const std::string_view Number = Made.Numbers->Next();
        const nadrevo::Validation Check = nadrevo::Validate(Number, {nadrevo::Kind::Business});
        std::cout << nadrevo::FaultOf(Reason) << ": " << Check << '\n';
    }
}
