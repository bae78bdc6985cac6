// Feeds one arbitrary line through validation and decoding, as every kind and as each kind alone,
// and through each way it is printed; and composes, from the same bytes, a number of each kind,
// which must come back valid as that kind. Any crash, sanitizer report or broken promise below
// aborts the run.
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include "kinds/Kinds.h"
#include "kinds/ResidentCategories.h"
#include "validation/NumberCheck.h"
#include "validation/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

// Well-formed UTF-8 with no control character other than tab: safe on a terminal and in JSON.
bool IsShowable(std::string_view Text)
{
    for (std::size_t At = 0; At < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Utf8SequenceLength(Text.substr(At));
        if (Length == 0 || (Byte < 0x20 && Byte != '\t') || Byte == 0x7F)
            return false;
        At += Length;
    }
    return true;
}

void Require(bool Condition)
{
    if (!Condition)
        std::abort();
}

void Judge(const TNumberCheck &Check, std::FILE *Sink)
{
    Require(Check.Fault.has_value() == !DescribeFault(Check).empty());
    const auto Facts = DecodeNumber(Check);
    if (!Check.Fault)
        Require(Facts && Check.Kind && Check.Number.size() >= Check.Kind->MinLength &&
                Check.Number.size() <= Check.Kind->MaxLength());
    if (Facts && Facts->CheckDigit)
        Require(*Facts->CheckDigit == Check.Number.back() - '0');
    if (CanShowBack(Check)) {
        Require(IsShowable(Check.Number) && IsShowable(DescribeFault(Check)));
        TOutput Out(Sink);
        WriteValidated(Out, TFormat::Text, Check);
        WriteValidated(Out, TFormat::Jsonl, Check); // the JSON writer throws on bad UTF-8
        WriteDecoded(Out, TFormat::Text, Check);
        WriteDecoded(Out, TFormat::Jsonl, Check);
    }
}

// A number of Kind at an index taken from the input's first bytes.
void ComposeFrom(std::string_view Line, const TKind &Kind)
{
    std::uint64_t Key = 0;
    std::memcpy(&Key, Line.data(), std::min(Line.size(), sizeof Key));
    const TDrawFilter Filter{.Letters = Kind.DefaultLetters,
                             .Male = Key % 3 == 0 ? std::nullopt : std::optional(Key % 3 == 1),
                             .Categories = AllCategories,
                             .CurrentRule = Key % 2 == 0};
    TNumberText Text;
    Kind.Compose(Filter, Key % Kind.Capacity(Filter), Text);
    const TNumberCheck Check = CheckNumber(Text.View());
    Require(!Check.Fault && Check.Kind == &Kind);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static std::FILE *const Sink = std::fopen("/dev/null", "w");
    const std::string_view Line(reinterpret_cast<const char *>(Data), Size);
    Require(IsShowable(Printable(Line)));

    Judge(CheckNumber(Line), Sink);
    for (const TKind *Kind : Kinds) {
        Judge(CheckNumber(Line, std::span(&Kind, 1)), Sink);
        ComposeFrom(Line, *Kind);
    }
    return 0;
}
