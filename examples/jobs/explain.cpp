// Tells of each number given whether it is valid, as what kind, and if not, why.
//   explain NUMBER...
#include <nadrevo/nadrevo.h>

#include <iostream>
#include <string_view>

int main(int ArgumentCount, char **Arguments)
{
    int Status = 0;
    for (int I = 1; I < ArgumentCount; ++I) {
        const nadrevo::Validation Check = nadrevo::Validate(Arguments[I]);
        // A text of control characters or broken UTF-8 is not echoed to the terminal.
        if (Check.Showable())
            std::cout << Check << '\n';
        else
            std::cout << "argument " << I << ": " << Check.Fault.value() << '\n';
        Status |= Check.Valid() ? 0 : 1;
    }
    return Status;
}
