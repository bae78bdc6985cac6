// Feeds one arbitrary line through validation and decoding, and through each way it is printed.
// Any crash, sanitizer report or broken promise below aborts the run.
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include "validation/IdCheck.h"
#include "validation/IdDecoding.h"
#include "validation/Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static std::FILE *const Sink = std::fopen("/dev/null", "w");
    const std::string_view Line(reinterpret_cast<const char *>(Data), Size);

    const TIdCheck Check = CheckIdNumber(Line);
    Require(Check.Fault.has_value() == !DescribeFault(Check).empty());
    Require(IsShowable(Printable(Line)));

    const auto Decoded = DecodeIdNumber(Check);
    if (!Check.Fault)
        Require(Decoded && Decoded->Valid() && Check.Number.size() == 10);
    if (Decoded)
        Require(!Decoded->Region.empty() && Decoded->Serial.size() == 7 &&
                Decoded->Valid() == !Check.Fault);

    if (CanShowBack(Check)) {
        Require(IsShowable(Check.Number) && IsShowable(DescribeFault(Check)));
        TOutput Out(Sink);
        WriteValidated(Out, Check);
        WriteDecoded(Out, TFormat::Text, Check);
        WriteDecoded(Out, TFormat::Jsonl, Check); // the JSON writer throws on bad UTF-8
    }
    return 0;
}
