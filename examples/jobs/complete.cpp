// Gives each number a partial number, its last character left out, completes to.
//   complete PARTIAL...
#include <nadrevo/nadrevo.h>

#include <iostream>

int main(int ArgumentCount, char **Arguments)
{
    int Status = 0;
    for (int I = 1; I < ArgumentCount; ++I) {
        const auto Numbers = nadrevo::CompletedNumbers(Arguments[I]);
        if (Numbers.empty()) {
            // Complete says why there is none.
            std::cout << Arguments[I] << ": " << nadrevo::Complete(Arguments[I]).Problem << '\n';
            Status = 1;
        }
        for (const nadrevo::CompletedNumber &Each : Numbers)
            std::cout << Each.Number << ' ' << Each.Kind << '\n';
    }
    return Status;
}
