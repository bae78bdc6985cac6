// Tells what each number given says of its holder: its kind, and the facts it carries.
//   decode NUMBER...
#include <nadrevo/nadrevo.h>

#include <iostream>
#include <sstream>

// Decoding is constexpr: a number known when the program is compiled is read then.
static_assert(nadrevo::Decode("A123456789").Facts->Sex == nadrevo::Sex::Male);

int main(int ArgumentCount, char **Arguments)
{
    for (int I = 1; I < ArgumentCount; ++I) {
        const nadrevo::Decoding Decoded = nadrevo::Decode(Arguments[I]);
        if (!Decoded.Facts) {
            std::cout << Decoded.Check.Number << ": cannot be read\n";
            continue;
        }
        std::cout << Decoded.Check.Number << ": " << *Decoded.Check.Kind;
        if (Decoded.Facts->Letter != 0)
            std::cout << ", " << nadrevo::RegionToday(Decoded.Facts->Letter);
        // Some kinds, such as mobile barcodes, tell nothing more.
        std::ostringstream Facts;
        Facts << *Decoded.Facts;
        if (!Facts.str().empty())
            std::cout << "; " << Facts.str();
        std::cout << '\n';
    }
}
