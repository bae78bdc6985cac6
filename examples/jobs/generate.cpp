// Draws COUNT national numbers of women registered in Taipei (A), the same for the same SEED.
//   generate COUNT SEED
#include <nadrevo/nadrevo.h>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int ArgumentCount, char **Arguments)
{
    if (ArgumentCount != 3)
        return 2;
    nadrevo::DrawOptions Options;
    Options.Regions = "A";
    Options.Sex = nadrevo::Sex::Female;
    for (const std::string &Number :
         nadrevo::Generate(nadrevo::Kind::National, Options,
                           static_cast<std::uint32_t>(std::strtoul(Arguments[2], nullptr, 10)),
                           std::strtoul(Arguments[1], nullptr, 10)))
        std::cout << Number << '\n';
}
