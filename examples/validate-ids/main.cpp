// Prints the valid numbers, of any kind, among the lines of standard input.
#include <nadrevo/nadrevo.h>

#include <iostream>
#include <string>

int main()
{
    for (std::string Line; std::getline(std::cin, Line);)
        if (const nadrevo::Validation Check = nadrevo::Validate(Line); Check.Valid())
            std::cout << Check.Number << '\n';
}
