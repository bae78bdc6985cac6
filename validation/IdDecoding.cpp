#include "validation/IdDecoding.h"

#include "validation/NationalLetter.h"

std::optional<TDecodedId> DecodeIdNumber(const TIdCheck &Check)
{
    if (Check.Fault && *Check.Fault != TIdFault::CheckDigit)
        return std::nullopt;
    const std::string_view Number = Check.Number;
    return TDecodedId{
        .Letter = Number[0],
        .Region = FindNationalLetter(Number[0])->Name,
        .Male = Number[1] == '1',
        .Serial = Number.substr(2, 7),
        .CheckDigit = Number[9] - '0',
        .ExpectedCheck = Check.ExpectedCheck,
    };
}
