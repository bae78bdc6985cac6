// Prints the valid national identification numbers among the lines of standard input. Without a
// kind, Validate takes a number of any of the seven kinds: 123 would pass, as a donation code.
#include <nadrevo/nadrevo.h>

#include <iostream>
#include <string>

// The check is constexpr: a number known when the program is compiled is judged then.
static_assert(nadrevo::IsValid("A123456789", {nadrevo::Kind::National}));

int main()
{
    const nadrevo::KindSet National{nadrevo::Kind::National};
    for (std::string Line; std::getline(std::cin, Line);)
        if (const nadrevo::Validation Check = nadrevo::Validate(Line, National); Check.Valid())
            std::cout << Check.Number << '\n';
}
