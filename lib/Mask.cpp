#include "generation/Kinds.h"
#include "generation/Regions.h"
#include "lib/Ff1.h"
#include "validation/NumberCheck.h"

#include <nadrevo/mask.h>

#include <algorithm>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

constexpr std::uint64_t SerialBlock = 10'000'000;

// The numbers a stand-in is drawn from: those that share what the number keeps, as a range of
// the indexes the kind composes under a filter.
struct TClass
{
    DrawOptions Filter{.Regions = detail::AllRegions, .Categories = detail::AllCategories};
    std::uint64_t First = 0;
    std::uint64_t Size = 0;
};

std::uint64_t PowerOfTen(std::size_t Exponent)
{
    std::uint64_t Power = 1;
    while (Exponent-- > 0)
        Power *= 10;
    return Power;
}

// Business numbers keep the rules they pass whatever else is kept, since those decide where a
// number is accepted: the numbers both rules accept, and those only the current rule accepts,
// are classes of their own.
TClass ClassOf(const TKind &Kind, std::string_view Number, MaskKeep Keep)
{
    TClass Class;
    const bool Facts = Keep == MaskKeep::Facts;
    if (Facts && Kind.Takes(TakesRegion)) {
        Class.Filter.Regions = Number.substr(0, 1);
        Class.Filter.Sex = FactsOf(Kind.Id, Number).Sex;
    }
    if (Kind.Id == Kind::Business && FactsOf(Kind.Id, Number).Rules == RulesPassed::CurrentOnly)
        Class.Filter.Rule = BusinessRule::CurrentOnly;
    if (Facts && Kind.Id == Kind::Resident)
        Class.Filter.Categories = CategoryOfDigit(Number[2]).Digits;
    Class.Size = Kind.Capacity(Class.Filter);
    if (Facts && Kind.Id == Kind::ResidentOld) {
        // The second letter tells the category as well as the sex; the serials count fastest.
        Class.First = Kind.Index(Class.Filter, Number) / SerialBlock * SerialBlock;
        Class.Size = SerialBlock;
    } else if (Facts && Kind.Id == Kind::DonationCode) {
        const std::string Zeros(Number.size(), '0');
        Class.First = Kind.Index(Class.Filter, Zeros);
        Class.Size = PowerOfTen(Number.size());
    }
    return Class;
}

// The offset's place in a keyed permutation of 0 to Size - 1, or back: FF1 over the fewest digits
// that hold every offset, walked again while it lands past the last.
std::uint64_t Permute(TAes &Aes, std::uint64_t Offset, std::uint64_t Size,
                      std::span<const std::uint8_t> Tweak, bool Back)
{
    unsigned Digits = 2;
    while (PowerOfTen(Digits) < Size)
        ++Digits;
    do
        Offset =
            Back ? Ff1Decrypt(Aes, Offset, Digits, Tweak) : Ff1Encrypt(Aes, Offset, Digits, Tweak);
    while (Offset >= Size);
    return Offset;
}

} // namespace

struct Masker::State
{
    std::unique_ptr<TAes> Aes;
    MaskKeep Keep;
    TNumberText Text;

    std::string_view Run(std::string_view Number, KindSet Kinds, bool Back)
    {
        const auto Of = TrimBlanks(Number).size() == Number.size()
                            ? ValidKind(Number, Kinds, BusinessRule::Current)
                            : std::nullopt;
        if (!Of)
            return {};
        const TKind &Kind = KindRow(*Of);
        const TClass Class = ClassOf(Kind, Number, Keep);

        // Each class its own permutation: the tweak names the kind, what is kept and the class's
        // first number.
        std::array<std::uint8_t, 2 + sizeof(Text.Chars)> Tweak{static_cast<std::uint8_t>(*Of),
                                                               static_cast<std::uint8_t>(Keep)};
        Kind.Compose(Class.Filter, Class.First, Text);
        std::copy_n(Text.Chars.data(), Text.Size, Tweak.data() + 2);

        const std::uint64_t Offset =
            Permute(*Aes, Kind.Index(Class.Filter, Number) - Class.First, Class.Size,
                    std::span(Tweak).first(2 + Text.Size), Back);
        Kind.Compose(Class.Filter, Class.First + Offset, Text);
        return Text.View();
    }
};

Masker::Masker(std::unique_ptr<State> Keyed) : Keyed(std::move(Keyed)) {}
Masker::Masker(Masker &&) noexcept = default;
Masker &Masker::operator=(Masker &&) noexcept = default;
Masker::~Masker() = default;

std::string_view Masker::Mask(std::string_view Number, KindSet Kinds)
{
    return Keyed ? Keyed->Run(Number, Kinds, false) : std::string_view{};
}

std::string_view Masker::Unmask(std::string_view StandIn, KindSet Kinds)
{
    return Keyed ? Keyed->Run(StandIn, Kinds, true) : std::string_view{};
}

std::optional<Masker> MakeMasker(const MaskKey &Key, MaskKeep Keep)
{
    auto Aes = MakeAes(Key.Bytes);
    if (!Aes)
        return std::nullopt;
    return Masker(std::make_unique<Masker::State>(Masker::State{std::move(Aes), Keep, {}}));
}

bool MaskingAvailable()
{
    return MakeAes(MaskKey{}.Bytes) != nullptr;
}

std::optional<MaskKey> ParseMaskKey(std::string_view Text)
{
    const auto First = Text.find_first_not_of(" \t\r\n");
    const auto Last = Text.find_last_not_of(" \t\r\n");
    if (First == std::string_view::npos || Last - First + 1 != 2 * sizeof(MaskKey::Bytes))
        return std::nullopt;
    const auto Nibble = [](char Digit) {
        return Digit >= '0' && Digit <= '9'   ? Digit - '0'
               : Digit >= 'a' && Digit <= 'f' ? Digit - 'a' + 10
               : Digit >= 'A' && Digit <= 'F' ? Digit - 'A' + 10
                                              : -1;
    };
    MaskKey Key;
    for (std::size_t I = 0; I < Key.Bytes.size(); ++I) {
        const int High = Nibble(Text[First + 2 * I]), Low = Nibble(Text[First + 2 * I + 1]);
        if (High < 0 || Low < 0)
            return std::nullopt;
        Key.Bytes[I] = static_cast<std::uint8_t>(High << 4 | Low);
    }
    return Key;
}

std::string NewMaskKeyText()
{
    MaskKey Key;
    if (!MaskingAvailable() || !SystemRandom(Key.Bytes))
        return {};
    std::string Text;
    for (const std::uint8_t Byte : Key.Bytes) {
        Text += "0123456789abcdef"[Byte >> 4];
        Text += "0123456789abcdef"[Byte & 15];
    }
    return Text += '\n';
}

NADREVO_END_NAMESPACE
