// Validate, IsValid and Decode in constant expressions, for every kind and every sort of fault,
// and the calls that cannot fail declared so: compiled, not run, in C++17 and C++20 by
// HeaderCheck.cmake.
#include <nadrevo/decode.h>
#include <nadrevo/validate.h>

#include <optional>
#include <string_view>

namespace {

using nadrevo::Fault;
using nadrevo::Kind;

constexpr bool Judged(std::string_view Text, Kind As)
{
    const nadrevo::Validation Check = nadrevo::Validate(Text);
    return Check.Valid() && Check.Kind == As && nadrevo::IsValid(Text, {As});
}

constexpr bool Fails(std::string_view Text, Fault Why, std::size_t Where,
                     nadrevo::KindSet Accepted = nadrevo::KindSet::All())
{
    const nadrevo::Validation Check = nadrevo::Validate(Text, Accepted);
    return Check.Fault == Why && Check.Where == Where && !nadrevo::IsValid(Text, Accepted);
}

static_assert(nadrevo::IsValid("A123456789"));
static_assert(Judged("A123456789", Kind::National));
static_assert(Judged("A800000014", Kind::Resident));
static_assert(Judged("HC12345676", Kind::ResidentOld));
static_assert(Judged("10458574", Kind::Business));
static_assert(Judged("AB12345678901234", Kind::Certificate));
static_assert(Judged("/U.5+A33", Kind::MobileBarcode));
static_assert(Judged("123", Kind::DonationCode));
// Blanks, a carriage return and U+3000 around a number are not part of it.
static_assert(nadrevo::Validate(" \tA123456789\r").Number == "A123456789");
static_assert(nadrevo::IsValid("\xE3\x80\x80"
                               "A123456789"
                               "\xE3\x80\x80"));

// Under the legacy rule the current rule's numbers fail by their check digit.
static_assert(nadrevo::IsValid("04595252", {Kind::Business}));
static_assert(!nadrevo::IsValid("04595252", {Kind::Business}, nadrevo::BusinessRule::Legacy));

static_assert(Fails("A123456788", Fault::CheckDigit, 10));
static_assert(nadrevo::Validate("A123456788").Expected == 1u << 9);
static_assert(nadrevo::Validate("A123456788").Offender == "8");
static_assert(Fails("A12345678", Fault::Length, 9));
static_assert(Fails("A1234S6789", Fault::Character, 6));
// A lower-case or a full-width letter is the character out of place, read whole.
static_assert(Fails("a123456789", Fault::Character, 1));
static_assert(Fails("\xEF\xBC\xA1"
                    "123456789",
                    Fault::Character, 1));
static_assert(nadrevo::Validate("\xEF\xBC\xA1"
                                "123456789")
                  .Kind == Kind::National);
static_assert(Fails("123", Fault::KindNotAccepted, 0, {Kind::National, Kind::Business}));
static_assert(Fails("", Fault::Blank, 0));
static_assert(Fails("A12\x01"
                    "456789",
                    Fault::ControlCharacter, 1));
static_assert(Fails("A12\xE2\x80\x8B"
                    "456789",
                    Fault::ControlCharacter, 0x200B));
static_assert(Fails("A12\xFF"
                    "456789",
                    Fault::NotUtf8, 0));
static_assert(Fails(std::string_view("A12\0"
                                     "456789",
                                     10),
                    Fault::NulByte, 0));

// What each kind's numbers tell, a wrong check digit read as it stands; the rest tell nothing.
constexpr bool Tells(std::string_view Text, const nadrevo::Facts &Expected)
{
    const std::optional<nadrevo::Facts> Told = nadrevo::Decode(Text).Facts;
    return Told && Told->Format == Expected.Format && Told->Letter == Expected.Letter &&
           Told->Sex == Expected.Sex && Told->Category == Expected.Category &&
           Told->Rules == Expected.Rules && Told->Serial == Expected.Serial &&
           Told->CheckDigit == Expected.CheckDigit;
}

using nadrevo::Category;
using nadrevo::ResidentFormat;
using nadrevo::RulesPassed;
using nadrevo::Sex;
constexpr auto NoFormat = ResidentFormat::None;
constexpr auto NoRules = RulesPassed::None;

static_assert(nadrevo::Decode("A123456789").Facts->Sex == Sex::Male);
static_assert(Tells("I231459234",
                    {NoFormat, 'I', Sex::Female, Category::None, NoRules, "3145923", 4}));
static_assert(Tells("Z100000009",
                    {NoFormat, 'Z', Sex::Male, Category::None, NoRules, "0000000", 9}));
static_assert(Tells(" F981234560\r", {ResidentFormat::Current, 'F', Sex::Female,
                                      Category::HongKongMacao, NoRules, "123456", 0}));
static_assert(Tells("A800000014", {ResidentFormat::Current, 'A', Sex::Male, Category::Foreign,
                                   NoRules, "000001", 4}));
static_assert(Tells("HC12345676", {ResidentFormat::Earlier, 'H', Sex::Male,
                                   Category::EarlierForeign, NoRules, "1234567", 6}));
static_assert(Tells("HB12345674", {ResidentFormat::Earlier, 'H', Sex::Female,
                                   Category::EarlierNationalOrChinese, NoRules, "1234567", 4}));
static_assert(Tells("04595252",
                    {NoFormat, 0, Sex::Either, Category::None, RulesPassed::CurrentOnly, {}, 2}));
static_assert(Tells(
    "10458574", {NoFormat, 0, Sex::Either, Category::None, RulesPassed::CurrentAndLegacy, {}, 4}));
static_assert(Tells("04595253",
                    {NoFormat, 0, Sex::Either, Category::None, RulesPassed::Neither, {}, 3}));
static_assert(Tells("AB12345678901234", {}) && Tells("/U.5+A33", {}) && Tells("123", {}));
// A number with a character out of place, or of the wrong length, tells nothing.
static_assert(!nadrevo::Decode("Z10000000").Facts && !nadrevo::Decode("z100000007").Facts);
static_assert(!nadrevo::Decode("Z1000000x7").Facts && !nadrevo::Decode("").Facts);

// Judging, decoding and naming throw nothing, whatever the text.
constexpr std::string_view Any;
static_assert(noexcept(nadrevo::Validate(Any)) &&noexcept(nadrevo::IsValid(Any)));
static_assert(noexcept(nadrevo::Decode(Any)) &&noexcept(nadrevo::FaultCode(Fault::Length)));
static_assert(noexcept(nadrevo::FindKind(Any)) &&noexcept(nadrevo::Regions()));

} // namespace
