#pragma once

/// @file
/// Test people and companies whose every field agrees with every other: a number, a name of the
/// number's sex, a birth date its letter allows, an address in its region with that district's
/// postal code, a telephone of that area and an e-mail that reaches no one; and the check of such
/// records, whoever made them.

#include <nadrevo/generate.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

NADREVO_BEGIN_NAMESPACE

/// A day of the Gregorian calendar.
struct Date
{
    int Year = 0;
    int Month = 0;
    int Day = 0;

    friend constexpr bool operator==(const Date &A, const Date &B)
    {
        return A.Year == B.Year && A.Month == B.Month && A.Day == B.Day;
    }
    friend constexpr bool operator<(const Date &A, const Date &B)
    {
        return A.Year != B.Year     ? A.Year < B.Year
               : A.Month != B.Month ? A.Month < B.Month
                                    : A.Day < B.Day;
    }
};

/// "YYYY-MM-DD", a real day from 1912-01-01 (the first of the Republic's calendar) to 9999-12-31;
/// none for any other text.
[[nodiscard]] std::optional<Date> ParseDate(std::string_view Text);
/// The birth dates of people aged Youngest to Oldest in whole years on AsOf: none when Youngest
/// exceeds Oldest or the range would begin before 1912-01-01.
[[nodiscard]] std::optional<std::pair<Date, Date>> BornAtAge(int Youngest, int Oldest, Date AsOf);

/// The option texts of birth dates: "FROM..TO", two days as ParseDate reads them, the first no
/// later; "MIN-MAX" (or "N") years of age on AsOf, as BornAtAge gives them. None for any other.
[[nodiscard]] std::optional<std::pair<Date, Date>> ParseDateRange(std::string_view Text);
[[nodiscard]] std::optional<std::pair<Date, Date>> ParseAges(std::string_view Text, Date AsOf);

/// The birth dates people are drawn from unless asked otherwise, fixed in the release so that a
/// seed's people never change with the day they are made.
inline constexpr Date DefaultBornFrom{1945, 1, 1};
inline constexpr Date DefaultBornTo{2006, 12, 31};

struct PersonOptions
{
    /// National (the default) or Resident.
    Kind Of = Kind::National;
    /// Regions, sex and resident categories, as generate takes them.
    DrawOptions Draw{};
    bool Unique = false;
    Date BornFrom = DefaultBornFrom;
    Date BornTo = DefaultBornTo;
    /// Addresses anywhere in Taiwan, not only in the region of the number's letter.
    bool AddressAnywhere = false;
};

/// One person. The views are into the generator that made it, and hold until its next Next.
struct Person
{
    std::string_view Number;
    std::string_view Name;
    /// As a Taiwanese passport writes it: "CHEN, YI-CHUN".
    std::string_view NameLatin;
    nadrevo::Sex Sex = nadrevo::Sex::Either;
    Date Birth;
    /// "1991-01-02"; in the Republic's calendar "080/01/02" and "民國 80 年 1 月 2 日".
    std::string_view BirthDate;
    std::string_view BirthDateRoc;
    std::string_view BirthDateRocWords;
    /// The district's 3-digit code.
    std::string_view PostalCode;
    std::string_view City;
    std::string_view District;
    /// Road and section, lane, alley, number and floor: "中山路二段12巷3號5樓".
    std::string_view Street;
    /// City, district and street, as a form has it.
    std::string_view Address;
    /// "0912-345-678".
    std::string_view Mobile;
    /// Of the address's area: "02-2345-6789", "037-123456".
    std::string_view Landline;
    /// At example.com, example.org, example.net or under .test only.
    std::string_view Email;
};

/// The option texts of people beyond those of their numbers, each empty where not given: Born
/// "FROM..TO", or Age "MIN-MAX" with AsOf "YYYY-MM-DD"; Address "registered" or "anywhere".
struct PersonTexts
{
    std::optional<std::string_view> Born;
    std::optional<std::string_view> Age;
    std::optional<std::string_view> AsOf;
    std::optional<std::string_view> Address;
};

/// Reads the texts into Into's dates and address; returns why they name none, in the language In,
/// or an empty text. The messages spell each option with Dashes before its name ("--born" for
/// nadrevo-cli, "born" for the bindings).
[[nodiscard]] std::string ReadPersonTexts(const PersonTexts &Texts, std::string_view Dashes,
                                          PersonOptions &Into);
[[nodiscard]] std::string ReadPersonTexts(const PersonTexts &Texts, std::string_view Dashes,
                                          PersonOptions &Into, Language In);

class People;
struct PeopleResult;

/// People drawn from Seed: the same seed and options give the same people on every platform.
/// A refusal is in the language In.
[[nodiscard]] PeopleResult MakePeople(const PersonOptions &Options, std::uint32_t Seed);
[[nodiscard]] PeopleResult MakePeople(const PersonOptions &Options, std::uint32_t Seed,
                                      Language In);

class People
{
  public:
    People(People &&) noexcept;
    People &operator=(People &&) noexcept;
    ~People();

    /// The next person, or null once a unique run has given every number.
    [[nodiscard]] const Person *Next() NADREVO_LIFETIMEBOUND;
    /// How many distinct numbers the options allow.
    [[nodiscard]] std::uint64_t Capacity() const;

  private:
    friend PeopleResult MakePeople(const PersonOptions &, std::uint32_t, Language);
    struct State;
    explicit People(std::unique_ptr<State> Run);
    std::unique_ptr<State> Run;
};

/// People, or why the options allow none.
struct PeopleResult
{
    std::optional<People> Made;
    std::string Problem;
};

struct CompanyOptions
{
    /// Both (the default), Current or CurrentOnly, as generate takes them.
    BusinessRule Rule = BusinessRule::Both;
    bool Unique = false;
};

/// One company; its views hold as a person's do.
struct Company
{
    std::string_view Number;
    /// "永豐科技股份有限公司": with 股份有限公司, 有限公司, 企業社 or 商行.
    std::string_view Name;
    std::string_view Representative;
    std::string_view PostalCode;
    std::string_view City;
    std::string_view District;
    std::string_view Street;
    std::string_view Address;
    std::string_view Landline;
    Date Founded;
    std::string_view FoundedDate;
};

class Companies;
struct CompaniesResult;

[[nodiscard]] CompaniesResult MakeCompanies(const CompanyOptions &Options, std::uint32_t Seed);
[[nodiscard]] CompaniesResult MakeCompanies(const CompanyOptions &Options, std::uint32_t Seed,
                                            Language In);

class Companies
{
  public:
    Companies(Companies &&) noexcept;
    Companies &operator=(Companies &&) noexcept;
    ~Companies();

    [[nodiscard]] const Company *Next() NADREVO_LIFETIMEBOUND;
    [[nodiscard]] std::uint64_t Capacity() const;

  private:
    friend CompaniesResult MakeCompanies(const CompanyOptions &, std::uint32_t, Language);
    struct State;
    explicit Companies(std::unique_ptr<State> Run);
    std::unique_ptr<State> Run;
};

struct CompaniesResult
{
    std::optional<Companies> Made;
    std::string Problem;
};

/// The keys of a person's and a company's record, in the order CSV and JSON lines give them, and
/// the record's values in that order: the sex as SexName has it, the birth date in the
/// Republic's calendar as "080/01/02".
inline constexpr std::array<std::string_view, 14> PersonKeys{
    "number", "name",     "name_latin", "sex",     "birth_date", "birth_date_roc", "postal_code",
    "city",   "district", "street",     "address", "mobile",     "landline",       "email",
};
inline constexpr std::array<std::string_view, 10> CompanyKeys{
    "number",   "name",   "representative", "postal_code", "city",
    "district", "street", "address",        "landline",    "founded",
};
/// The keys of records of Of's type; Of may be null.
[[nodiscard]] constexpr const std::array<std::string_view, PersonKeys.size()> &
RecordKeys(const Person *)
{
    return PersonKeys;
}
[[nodiscard]] constexpr const std::array<std::string_view, CompanyKeys.size()> &
RecordKeys(const Company *)
{
    return CompanyKeys;
}
[[nodiscard]] std::array<std::string_view, PersonKeys.size()> RecordValues(const Person &Of);
[[nodiscard]] std::array<std::string_view, CompanyKeys.size()> RecordValues(const Company &Of);

/// One field of a record, by its key.
struct RecordField
{
    std::string_view Key;
    std::string_view Value;
};

/// A field that disagrees with another, or with the rules: the field's key, a stable reason code
/// and a message.
struct Disagreement
{
    std::string_view Field;
    std::string_view Reason;
    std::string Message;
};

/// Every disagreement among a person's or a company's fields (a company's record is told by its
/// "representative" or "founded"): the number's validity and sex against sex, its letter against
/// the birth date, the dates against each other, district against city, postal code against
/// district, address against its parts, area code against the address, the mobile prefix, the
/// e-mail's domain and the latin name against the name. Fields it does not know, and the checks
/// of fields a record lacks, are passed over. Empty when all agree. The messages are in the
/// language In; the keys and reason codes are the same in every language.
[[nodiscard]] std::vector<Disagreement> CheckRecord(const std::vector<RecordField> &Fields);
[[nodiscard]] std::vector<Disagreement> CheckRecord(const std::vector<RecordField> &Fields,
                                                    Language In);

NADREVO_END_NAMESPACE
