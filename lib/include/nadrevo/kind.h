#pragma once

/// @file
/// The kinds of number libnadrevo knows, the tables behind them, and what their numbers tell.

#include <nadrevo/common.h>
#include <nadrevo/language.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

enum class Kind : std::uint8_t
{
    /// 國民身分證統一編號: a letter, 1 or 2 for the sex, seven digits and a check digit.
    National,
    /// 外來人口統一證號 since 2021-01-02: a letter, 8 or 9 for the sex, a category digit, six
    /// digits and a check digit.
    Resident,
    /// 外來人口統一證號 before 2021 (valid until 2030-12-31): a letter, A to D, seven digits and a
    /// check digit.
    ResidentOld,
    /// 營利事業統一編號: eight digits, the last a check digit.
    Business,
    /// 自然人憑證: two capital letters and fourteen digits.
    Certificate,
    /// 電子發票手機條碼: "/" and seven of 0-9, A-Z, "+", "-" and ".".
    MobileBarcode,
    /// 電子發票捐贈碼: three to seven digits.
    DonationCode,
};

inline constexpr std::array<Kind, 7> AllKinds{
    Kind::National,    Kind::Resident,      Kind::ResidentOld,  Kind::Business,
    Kind::Certificate, Kind::MobileBarcode, Kind::DonationCode,
};

/// A set of kinds, such as those a validation accepts.
class KindSet
{
  public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<Kind> Kinds) noexcept
    {
        for (const Kind Each : Kinds)
            Add(Each);
    }

    [[nodiscard]] static constexpr KindSet All() noexcept
    {
        KindSet Set;
        for (const Kind Each : AllKinds)
            Set.Add(Each);
        return Set;
    }

    constexpr KindSet &Add(Kind Each) noexcept
    {
        Bits = static_cast<std::uint8_t>(Bits | Bit(Each));
        return *this;
    }
    [[nodiscard]] constexpr bool Contains(Kind Each) const noexcept
    {
        return (Bits & Bit(Each)) != 0;
    }
    [[nodiscard]] constexpr bool Empty() const noexcept { return Bits == 0; }
    /// One bit a kind, 1 << Kind; bits past the last kind are ignored.
    [[nodiscard]] constexpr std::uint8_t Mask() const noexcept { return Bits; }
    [[nodiscard]] static constexpr KindSet FromMask(std::uint32_t Mask) noexcept
    {
        KindSet Set;
        for (const Kind Each : AllKinds)
            if ((Mask & Bit(Each)) != 0)
                Set.Add(Each);
        return Set;
    }
    friend constexpr bool operator==(KindSet A, KindSet B) noexcept { return A.Bits == B.Bits; }
    friend constexpr bool operator!=(KindSet A, KindSet B) noexcept { return A.Bits != B.Bits; }

  private:
    static constexpr std::uint8_t Bit(Kind Each)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(Each));
    }

    std::uint8_t Bits = 0;
};

/// The kinds' names, as the command line spells them, in the order of AllKinds.
inline constexpr std::array<std::string_view, AllKinds.size()> KindNames{
    "national",    "resident",       "resident-old",  "business",
    "certificate", "mobile-barcode", "donation-code",
};

[[nodiscard]] constexpr std::string_view KindName(Kind Each)
{
    return KindNames[static_cast<std::size_t>(Each)];
}

/// The kind of that name; none for a name no kind has.
[[nodiscard]] std::optional<Kind> FindKind(std::string_view Name) noexcept;

/// One line on what the kind is: in English, after its Chinese name.
[[nodiscard]] std::string_view KindSummary(Kind Each) noexcept;
[[nodiscard]] std::string_view KindSummary(Kind Each, Language In) noexcept;

/// The sex a number tells, or is drawn with; Either where it tells none or the choice is open.
enum class Sex : std::uint8_t
{
    Either,
    Male,
    Female,
};

/// The check rule of business numbers: Current, in force since 2023-04-01, takes a weighted sum
/// divisible by 5; Legacy, before it, by 10. Every number valid under Legacy is valid under Both.
/// CurrentOnly takes the numbers Current accepts and Legacy refuses, those systems not yet
/// updated still turn away.
enum class BusinessRule : std::uint8_t
{
    Current,
    Legacy,
    Both,
    CurrentOnly,
};

/// A region of household registration or of issue, whose letter opens national and resident
/// numbers.
struct Region
{
    char Letter;
    /// The two-digit code that stands for the letter in the check sum.
    int Code;
    /// Such as "台中市(B)", as the window's region list shows it.
    std::string_view Name;
    /// Whether numbers are still issued under it: L, R, S and Y are not.
    bool Issued;
    /// Its place in the window's region list of 22, A to V; none for W to Z.
    std::optional<int> ListPosition;
};

/// All 26, from A to Z.
[[nodiscard]] Table<Region> Regions() noexcept;

/// The region of a capital letter A to Z as it is called today, with its former name and the year
/// that name ended where it changed: "新北市 (台北縣 until 2010)" for F, "台北市" for A; in
/// Chinese "新北市（2010 年前為臺北縣）", with 臺 as the government writes it today.
/// nadrevo-cli's decode shows regions so; the region list keeps the names of its time.
[[nodiscard]] std::string_view RegionToday(char Letter) noexcept;
[[nodiscard]] std::string_view RegionToday(char Letter, Language In) noexcept;

/// The same as codes: the letter of the region today, as generate's region takes it (B for L,
/// whose county was merged into 台中市), and the former name, in the language In, with the year
/// it ended; the letter itself, empty and 0 where the name has not changed.
struct RegionChange
{
    char Today;
    std::string_view FormerName;
    int Until;
};
[[nodiscard]] RegionChange RegionHistory(char Letter, Language In = Language::English) noexcept;

/// The letters of all regions, "ABC...Z", and of those still issued, in that order.
[[nodiscard]] std::string_view AllRegions() noexcept;
[[nodiscard]] std::string_view IssuedRegions() noexcept;

/// The regions drawn from when none are asked for: A to V (the window's list) for national
/// numbers, the letters still issued for current resident numbers (issued since 2021, so never
/// under L, R, S or Y), A to Z for earlier ones; empty for kinds without a letter.
[[nodiscard]] std::string_view DefaultRegions(Kind Each) noexcept;

/// The group of a resident number: by its category digit in the current format, by its second
/// letter in the earlier one.
enum class Category : std::uint8_t
{
    None,
    Foreign,
    UnregisteredNational,
    HongKongMacao,
    MainlandChina,
    EarlierForeign,
    EarlierNationalOrChinese,
};

/// A group of the category digit of a current resident number.
struct ResidentCategory
{
    /// Such as "foreign" or "mainland-china".
    std::string_view Name;
    /// Its digits, such as "0123456".
    std::string_view Digits;
    /// The category it means, which CategoryText words.
    nadrevo::Category Group;
};

[[nodiscard]] Table<ResidentCategory> ResidentCategories() noexcept;

/// The format of a resident number.
enum class ResidentFormat : std::uint8_t
{
    None,
    /// Issued since 2021-01-02.
    Current,
    /// Valid until 2030-12-31.
    Earlier,
};

/// The check rules a business number passes; None for other kinds.
enum class RulesPassed : std::uint8_t
{
    None,
    Neither,
    CurrentOnly,
    CurrentAndLegacy,
};

/// What a number tells, as Decode reads it (`<nadrevo/decode.h>`); None, Either, 0 or empty
/// where its kind tells nothing of the sort.
struct Facts
{
    ResidentFormat Format = ResidentFormat::None;
    /// The region letter, 'A' to 'Z'; its region is Regions()[Letter - 'A'].
    char Letter = 0;
    nadrevo::Sex Sex = nadrevo::Sex::Either;
    nadrevo::Category Category = nadrevo::Category::None;
    RulesPassed Rules = RulesPassed::None;
    /// A view into the number.
    std::string_view Serial{};
    /// -1 for kinds without one.
    int CheckDigit = -1;
};

NADREVO_END_NAMESPACE
