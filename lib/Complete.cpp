#include "validation/NumberCheck.h"

#include <nadrevo/complete.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

Completion Complete(std::string_view Partial, KindSet Accepted, BusinessRule Rule)
{
    const std::string_view Trimmed = TrimBlanks(Partial);
    Completion Result{.Partial = Trimmed};
    const KindSet Completed = CompletedKinds(Accepted);
    if (Completed.Empty()) {
        std::string Names;
        for (const Kind Each : AllKinds)
            if (Accepted.Contains(Each))
                Names += (Names.empty() ? "" : " and ") + std::string(KindName(Each));
        Result.Problem =
            Names.empty() ? "no kind to complete as" : Names + " numbers have no check digit";
        return Result;
    }
    if (Trimmed.empty()) {
        Result.Problem = "is blank";
        return Result;
    }
    // The partial number with a check digit in place: its kind, and the digits its rule allows.
    std::string Padded(Trimmed);
    Padded.push_back('0');
    const Validation Check = Validate(Padded, Completed, Rule);
    Result.Showable = Check.Showable();
    if (!Check.Fault || *Check.Fault == Fault::CheckDigit) {
        Result.Kind = Check.Kind;
        Result.CheckDigits = Check.Expected;
        return Result;
    }
    switch (*Check.Fault) {
    case Fault::Length: {
        const std::size_t Characters = Check.Where - 1;
        Result.Problem = std::to_string(Characters) +
                         (Characters == 1 ? " character long, " : " characters long, ");
        if (!Check.Kind) {
            Result.Problem += "which fits no kind with a check digit";
        } else {
            const TKind &Row = KindRow(*Check.Kind);
            Result.Problem += "not " + std::to_string(Row.MinLength - 1);
        }
        break;
    }
    case Fault::TooLong:
        // Told of the partial number as given, not of it with the check digit in place.
        Result.Problem = "is " + std::to_string(Check.Where - 1) + " bytes long";
        break;
    case Fault::KindNotAccepted:
        Result.Problem =
            "a " + std::string(KindName(*Check.Kind)) + " number, which has no check digit";
        break;
    default:
        Result.Problem = Check.Message();
    }
    return Result;
}

std::vector<CompletedNumber> CompletedNumbers(std::string_view Partial, KindSet Accepted,
                                              BusinessRule Rule)
{
    const Completion Done = Complete(Partial, Accepted, Rule);
    std::vector<CompletedNumber> Numbers;
    for (int Digit = 0; Digit < 10; ++Digit)
        if ((Done.CheckDigits >> Digit & 1u) != 0)
            Numbers.push_back(
                {std::string(Done.Partial) + static_cast<char>('0' + Digit), *Done.Kind});
    return Numbers;
}

NADREVO_END_NAMESPACE
