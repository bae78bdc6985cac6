#include "validation/NumberCheck.h"

#include <nadrevo/complete.h>
#include <nadrevo/generate.h>

#include <optional>
#include <vector>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

// How many more characters Partial needs to be a number of one of the kinds without its check
// digit, where it is the start of one: the rest taken from the kind's first number, which has
// the characters each place takes. What is missing is digits whichever kind it starts.
std::optional<std::size_t> CharactersShort(std::string_view Partial, KindSet Completed,
                                           BusinessRule Rule)
{
    for (const Kind Each : AllKinds) {
        if (!Completed.Contains(Each))
            continue;
        GeneratorResult Made = MakeGenerator(Each, {}, 0, false);
        const std::string_view First = Made.Numbers->At(0);
        if (Partial.size() + 1 >= First.size())
            continue;
        const std::string Whole = std::string(Partial) + std::string(First.substr(Partial.size()));
        if (const Validation Check = Validate(Whole, {Each}, Rule);
            !Check.Fault || *Check.Fault == Fault::CheckDigit)
            return First.size() - 1 - Partial.size();
    }
    return std::nullopt;
}

} // namespace

Completion Complete(std::string_view Partial, KindSet Accepted, BusinessRule Rule)
{
    return Complete(Partial, Accepted, Rule, Language::English);
}

Completion Complete(std::string_view Partial, KindSet Accepted, BusinessRule Rule, Language In)
{
    const std::string_view Trimmed = TrimBlanks(Partial);
    Completion Result{.Partial = Trimmed};
    const KindSet Completed = CompletedKinds(Accepted);
    if (Completed.Empty()) {
        std::vector<std::string_view> Names;
        for (const Kind Each : AllKinds)
            if (Accepted.Contains(Each))
                Names.push_back(KindText(Each, In));
        if (Names.empty())
            Result.Problem = CatalogText(TText::CompleteNoKind, In);
        else
            AppendText(Result.Problem, TText::CompleteKindsNoCheckDigit, In,
                       {ListText(Names, In, TText::ListAnd)});
        return Result;
    }
    if (Trimmed.empty()) {
        Result.Problem = CatalogText(TText::Blank, In);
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
    // A number begun and not yet whole, as one is while it is typed: how much is missing. Digits
    // alone are also a donation code's, which has no check digit, until they are too many.
    if (*Check.Fault == Fault::Length || *Check.Fault == Fault::KindNotAccepted ||
        (*Check.Fault == Fault::Character && Check.Where > Trimmed.size())) {
        if (const auto Short = CharactersShort(Trimmed, Completed, Rule)) {
            AppendText(Result.Problem,
                       *Short == 1 ? TText::CompleteMoreDigit : TText::CompleteMoreDigits, In,
                       {std::to_string(*Short)});
            return Result;
        }
    }
    switch (*Check.Fault) {
    case Fault::Length:
        Result.Problem = LengthFault(Check.Where - 1, Check.Kind, In, TText::CompleteLengthNoKind);
        break;
    case Fault::TooLong:
        // Told of the partial number as given, not of it with the check digit in place.
        AppendText(Result.Problem, TText::TooLong, In, {std::to_string(Check.Where - 1)});
        break;
    case Fault::KindNotAccepted:
        AppendText(Result.Problem, TText::CompleteNoCheckDigit, In, {KindText(*Check.Kind, In)});
        break;
    default:
        Result.Problem = Check.Message(In);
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
