// The C interface's validate calls, one text and many, with random kinds, rules, counts and
// buffer sizes: each record and message is the C++ interface's for the same text.
#include "FuzzInput.h"

#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <vector>

namespace {

struct TCall
{
    std::uint32_t Kinds;
    std::int32_t Rule;
    nadrevo::KindSet Accepted;
};

void RequireRecord(const nadrevo_validation &Record, const nadrevo::Validation &Check,
                   const char *Text)
{
    Require(Record.kind == (Check.Kind ? static_cast<int>(*Check.Kind) : -1) &&
            Record.fault == (Check.Fault ? static_cast<int>(*Check.Fault) : NADREVO_VALID) &&
            Record.number_length == Check.Number.size() &&
            (Check.Number.empty() ||
             Record.number_offset == static_cast<std::size_t>(Check.Number.data() - Text)));
}

void OneText(const TCall &Call, std::string_view Text, std::size_t Size)
{
    std::vector<char> Buffer(Size);
    nadrevo_validation Record;
    const std::int32_t Explained = nadrevo_validate_explained(
        Text.data(), Text.size(), Call.Kinds, Call.Rule, &Record, Buffer.data(), Size);
    const std::int32_t Judged =
        nadrevo_validate(Text.data(), Text.size(), Call.Kinds, Call.Rule, &Record);
    if (Call.Rule > NADREVO_RULE_BOTH) {
        Require(Explained == NADREVO_ERROR_ARGUMENT && Judged == NADREVO_ERROR_ARGUMENT);
        return;
    }
    const auto Rule = static_cast<nadrevo::BusinessRule>(Call.Rule);
    const nadrevo::Validation Check = nadrevo::Validate(Text, Call.Accepted, Rule);
    Require(Judged == 0);
    RequireRecord(Record, Check, Text.data());
    RequireWritten(Explained, Buffer.data(), Size, Check.Message());
    const std::int32_t Message = nadrevo_validation_message(Text.data(), Text.size(), Call.Kinds,
                                                            Call.Rule, Buffer.data(), Size);
    RequireWritten(Message, Buffer.data(), Size, Check.Message());
}

// The rest as lines, up to MaxCount of them, and as texts of the lengths that follow.
void ManyTexts(const TCall &Call, TFuzzInput &In)
{
    const std::size_t MaxCount = In.Take<std::uint8_t>();
    std::vector<std::size_t> Lengths(In.Take<std::uint8_t>() % 16);
    for (std::size_t &Length : Lengths)
        Length = In.Take<std::uint8_t>() % 24;
    const std::string_view Texts = In.Rest();

    // A line a byte at most, and a record a length.
    const std::size_t Room = std::max(Texts.size(), Lengths.size()) + 1;
    std::vector<std::int8_t> Kinds(Room), Faults(Room);
    const std::int32_t Count = nadrevo_validate_lines(
        Texts.data(), Texts.size(), Call.Kinds, Call.Rule, Kinds.data(), Faults.data(), MaxCount);
    if (Call.Rule > NADREVO_RULE_BOTH) {
        Require(Count == NADREVO_ERROR_ARGUMENT);
        return;
    }
    const auto Rule = static_cast<nadrevo::BusinessRule>(Call.Rule);
    std::size_t Lines = 0;
    for (std::size_t At = 0; At < Texts.size() && Lines < MaxCount; ++Lines) {
        const std::size_t End = std::min(Texts.find('\n', At), Texts.size());
        const nadrevo::Validation Check =
            nadrevo::Validate(Texts.substr(At, End - At), Call.Accepted, Rule);
        Require(Kinds[Lines] == (Check.Kind ? static_cast<int>(*Check.Kind) : -1) &&
                Faults[Lines] == (Check.Fault ? static_cast<int>(*Check.Fault) : NADREVO_VALID));
        At = End + 1;
    }
    Require(Count == static_cast<std::int32_t>(Lines));

    // Packed texts read no further than their lengths add up to, which the text holds.
    std::size_t Packed = 0;
    for (std::size_t &Length : Lengths)
        Packed += Length = std::min(Length, Texts.size() - Packed);
    std::vector<nadrevo_validation> Records(Lengths.size());
    Require(nadrevo_validate_many(Texts.data(), Lengths.data(), Lengths.size(), Call.Kinds,
                                  Call.Rule,
                                  Records.data()) == static_cast<std::int32_t>(Lengths.size()));
    Require(nadrevo_validate_packed(Texts.data(), Lengths.data(), Lengths.size(), Call.Kinds,
                                    Call.Rule, Kinds.data(),
                                    nullptr) == static_cast<std::int32_t>(Lengths.size()));
    const char *Text = Texts.data();
    for (std::size_t I = 0; I < Lengths.size(); Text += Lengths[I++]) {
        const nadrevo::Validation Check =
            nadrevo::Validate({Text, Lengths[I]}, Call.Accepted, Rule);
        RequireRecord(Records[I], Check, Text);
        Require(Kinds[I] == Records[I].kind);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    TFuzzInput In(Data, Size);
    TCall Call;
    // Bits past the last kind are ignored, and no bits stand for every kind.
    Call.Kinds = In.Take<std::uint16_t>() & 0x3FF;
    Call.Rule = In.Take<std::uint8_t>() % 4;
    Call.Accepted =
        Call.Kinds == 0 ? nadrevo::KindSet::All() : nadrevo::KindSet::FromMask(Call.Kinds);
    const std::size_t BufferSize = In.Take<std::uint8_t>() % 48;
    const bool Many = (In.Take<std::uint8_t>() & 1) != 0;
    if (Many)
        ManyTexts(Call, In);
    else
        OneText(Call, In.Rest(), BufferSize);
    return 0;
}
