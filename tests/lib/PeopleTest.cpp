// People and companies through the public interface: every field agrees, and the check finds
// each planted disagreement.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nadrevo::Date;

// A record's fields, each by its key.
template <class TRecord, class TKeys>
std::vector<nadrevo::RecordField> FieldsOf(const TRecord &Record, const TKeys &Keys)
{
    std::vector<nadrevo::RecordField> Fields;
    const auto Values = nadrevo::RecordValues(Record);
    for (std::size_t I = 0; I < Values.size(); ++I)
        Fields.push_back({Keys[I], Values[I]});
    return Fields;
}

std::vector<nadrevo::RecordField> FieldsOf(const nadrevo::Person &Person)
{
    return FieldsOf(Person, nadrevo::PersonKeys);
}

std::vector<nadrevo::RecordField> FieldsOf(const nadrevo::Company &Company)
{
    return FieldsOf(Company, nadrevo::CompanyKeys);
}

nadrevo::People Made(const nadrevo::PersonOptions &Options, std::uint32_t Seed)
{
    auto Made = nadrevo::MakePeople(Options, Seed);
    EXPECT_TRUE(Made.Problem.empty()) << Made.Problem;
    return std::move(*Made.Made);
}

std::string Disagreements(const std::vector<nadrevo::Disagreement> &Found)
{
    std::string Text;
    for (const auto &Each : Found)
        Text +=
            std::string(Each.Field) + " " + std::string(Each.Reason) + ": " + Each.Message + "\n";
    return Text;
}

bool EndsWith(std::string_view Text, std::string_view End)
{
    return Text.size() >= End.size() && Text.substr(Text.size() - End.size()) == End;
}

// The first postal code of the old cities' districts, above which their merged counties'
// districts lie: 台中 411, 台南 710, 高雄 814.
int PostalCodeOf(const nadrevo::Person &Person)
{
    return std::stoi(std::string(Person.PostalCode));
}

} // namespace

// Of every option: every field agrees with every other, every number validates as its kind,
// every address lies in the place of its letter and every e-mail is at a reserved domain.
TEST(People, EveryFieldAgreesForEveryOption)
{
    nadrevo::PersonOptions Resident;
    Resident.Of = nadrevo::Kind::Resident;
    Resident.Draw.Categories = "789";
    nadrevo::PersonOptions Anywhere;
    Anywhere.AddressAnywhere = true;
    Anywhere.Draw.Sex = nadrevo::Sex::Female;
    nadrevo::PersonOptions Outlying;
    Outlying.Draw.Regions = "ILORSWXYZ";
    Outlying.BornFrom = {1912, 1, 1};
    Outlying.BornTo = {2030, 12, 31};
    Outlying.Unique = true;
    const nadrevo::PersonOptions Runs[] = {{}, Resident, Anywhere, Outlying};
    for (std::uint32_t Run = 0; Run < std::size(Runs); ++Run) {
        nadrevo::People People = Made(Runs[Run], Run);
        const nadrevo::Kind Kind = Runs[Run].Of;
        for (int I = 0; I < 20'000; ++I) {
            const nadrevo::Person &Person = *People.Next();
            const auto Found = nadrevo::CheckRecord(FieldsOf(Person));
            ASSERT_TRUE(Found.empty()) << Person.Address << "\n" << Disagreements(Found);
            ASSERT_TRUE(nadrevo::IsValid(Person.Number, {Kind})) << Person.Number;
            const std::string_view Domain = Person.Email.substr(Person.Email.find('@'));
            ASSERT_TRUE(Domain == "@example.com" || Domain == "@example.org" ||
                        Domain == "@example.net" || EndsWith(Domain, ".test"))
                << Person.Email;
            ASSERT_FALSE(Person.Birth < Runs[Run].BornFrom || Runs[Run].BornTo < Person.Birth);
            if (Runs[Run].AddressAnywhere)
                continue;
            // RegionToday names the letter's city today: "台中市 (台中縣 until 2010)" for L.
            const char Letter = Person.Number[0];
            ASSERT_EQ(nadrevo::RegionToday(Letter).substr(0, Person.City.size()), Person.City)
                << Person.Number << " " << Person.Address;
            const int Code = PostalCodeOf(Person);
            if (Letter == 'L' || Letter == 'R' || Letter == 'S') {
                ASSERT_GE(Code, Letter == 'L' ? 411 : Letter == 'R' ? 710 : 814) << Person.Number;
            }
            if (Letter == 'Y') {
                ASSERT_TRUE(Person.District == "士林區" || Person.District == "北投區");
            }
        }
    }
    for (const auto Rule : {nadrevo::BusinessRule::Both, nadrevo::BusinessRule::Current,
                            nadrevo::BusinessRule::CurrentOnly}) {
        auto Made = nadrevo::MakeCompanies({.Rule = Rule, .Unique = false}, 7);
        ASSERT_TRUE(Made.Made) << Made.Problem;
        for (int I = 0; I < 7'000; ++I) {
            const nadrevo::Company &Company = *Made.Made->Next();
            const auto Found = nadrevo::CheckRecord(FieldsOf(Company));
            ASSERT_TRUE(Found.empty()) << Company.Name << "\n" << Disagreements(Found);
            const bool Legacy = nadrevo::IsValid(Company.Number, {nadrevo::Kind::Business},
                                                 nadrevo::BusinessRule::Legacy);
            ASSERT_TRUE(nadrevo::IsValid(Company.Number, {nadrevo::Kind::Business}));
            if (Rule != nadrevo::BusinessRule::Current) {
                ASSERT_EQ(Legacy, Rule == nadrevo::BusinessRule::Both) << Company.Number;
            }
        }
    }
}

// A letter no longer issued only before its place ended, a place's letter only once it existed;
// after the 2010 mergers a city's letter covers the whole city.
TEST(People, BirthDatesKeepToTheirLetters)
{
    nadrevo::PersonOptions Options;
    Options.Draw.Regions = "BILORSY";
    Options.BornFrom = {1960, 1, 1};
    Options.BornTo = {2020, 12, 31};
    nadrevo::People People = Made(Options, 3);
    bool WholeCity = false;
    for (int I = 0; I < 20'000; ++I) {
        const nadrevo::Person &Person = *People.Next();
        const char Letter = Person.Number[0];
        const bool BeforeMerger = Person.Birth < Date{2010, 12, 25};
        if (Letter == 'L' || Letter == 'R' || Letter == 'S') {
            ASSERT_TRUE(BeforeMerger) << Person.Number << " " << Person.BirthDate;
        }
        if (Letter == 'Y') {
            ASSERT_TRUE((Person.Birth < Date{1974, 1, 1})) << Person.Number << Person.BirthDate;
        }
        if (Letter == 'I' || Letter == 'O') {
            ASSERT_FALSE((Person.Birth < Date{1982, 7, 1})) << Person.Number << Person.BirthDate;
        }
        if (Letter == 'B' && BeforeMerger) {
            ASSERT_LE(PostalCodeOf(Person), 408) << Person.Address;
        }
        WholeCity |= Letter == 'B' && PostalCodeOf(Person) > 408;
    }
    EXPECT_TRUE(WholeCity) << "B after 2010 never lived in the former county";

    Options.Draw.Regions = "LRSY";
    Options.BornFrom = {2011, 1, 1};
    const auto None = nadrevo::MakePeople(Options, 1);
    EXPECT_FALSE(None.Made);
    EXPECT_EQ(None.Problem,
              "none of the regions asked for gave numbers to people born between those dates");
}

TEST(People, SurnamesComeInTheirSharesAndGivenNamesByTheirSex)
{
    nadrevo::People People = Made({}, 11);
    std::map<std::string, int> Surnames;
    std::map<nadrevo::Sex, std::set<std::string>> Given;
    constexpr int Count = 100'000;
    for (int I = 0; I < Count; ++I) {
        const nadrevo::Person &Person = *People.Next();
        ++Surnames[std::string(Person.Name.substr(0, 3))];
        Given[Person.Sex].insert(std::string(Person.Name.substr(3)));
    }
    // 陳 is 1110 of the table's 9815 in 10,000: 11.3 %.
    EXPECT_NEAR(Surnames["陳"] / double(Count), 1110 / 9815.0, 0.003);
    EXPECT_NEAR(Surnames["林"] / double(Count), 831 / 9815.0, 0.003);
    EXPECT_GT(Surnames.size(), 90u);
    // Each sex's names are its own: 淑 opens women's names only, 豪 ends men's only.
    ASSERT_EQ(Given.size(), 2u);
    EXPECT_GT(Given[nadrevo::Sex::Male].size(), 500u);
    EXPECT_GT(Given[nadrevo::Sex::Female].size(), 500u);
    for (const std::string &Name : Given[nadrevo::Sex::Male])
        ASSERT_NE(Name.substr(0, 3), "淑") << Name;
    for (const std::string &Name : Given[nadrevo::Sex::Female])
        ASSERT_NE(Name.substr(3), "豪") << Name;
}

TEST(People, TheSameSeedGivesTheSamePeople)
{
    nadrevo::People First = Made({}, 1);
    nadrevo::People Again = Made({}, 1);
    for (int I = 0; I < 100; ++I)
        ASSERT_EQ(FieldsOf(*First.Next())[10].Value, FieldsOf(*Again.Next())[10].Value);
    // Pinned, so that every platform and binding gives this person for seed 1.
    nadrevo::People Pinned = Made({}, 1);
    const nadrevo::Person &Person = *Pinned.Next();
    EXPECT_EQ(Person.Number, "K268064828");
    EXPECT_EQ(Person.Name, "王淑庭");
    EXPECT_EQ(Person.NameLatin, "WANG, SHU-TING");
    EXPECT_EQ(Person.BirthDate, "1984-03-01");
    EXPECT_EQ(Person.BirthDateRoc, "073/03/01");
    EXPECT_EQ(Person.BirthDateRocWords, "民國 73 年 3 月 1 日");
    EXPECT_EQ(Person.Address, "苗栗縣西湖鄉民族路三段115號");
    EXPECT_EQ(Person.PostalCode, "368");
    EXPECT_EQ(Person.Landline, "037-903657");
}

TEST(People, RefusesOptionsThatAllowNoOne)
{
    nadrevo::PersonOptions Business;
    Business.Of = nadrevo::Kind::Business;
    nadrevo::PersonOptions Backwards;
    Backwards.BornFrom = {2000, 1, 1};
    Backwards.BornTo = {1999, 12, 31};
    nadrevo::PersonOptions BeforeTheRepublic;
    BeforeTheRepublic.BornFrom = {1911, 12, 31};
    nadrevo::PersonOptions Categories;
    Categories.Draw.Categories = "1";
    const struct
    {
        nadrevo::PersonOptions Options;
        const char *Problem;
    } Cases[] = {
        {Business, "people have national or resident numbers, not business numbers"},
        {Backwards, "the birth dates must run from a day from 1912-01-01 on to a day no earlier"},
        {BeforeTheRepublic,
         "the birth dates must run from a day from 1912-01-01 on to a day no earlier"},
        {Categories, "categories does not apply to national numbers"},
    };
    for (const auto &Case : Cases) {
        const auto Made = nadrevo::MakePeople(Case.Options, 1);
        EXPECT_FALSE(Made.Made);
        EXPECT_EQ(Made.Problem, Case.Problem);
    }
}

TEST(People, ReadsDatesAndAges)
{
    EXPECT_EQ(nadrevo::ParseDate("1991-01-02"), (Date{1991, 1, 2}));
    EXPECT_EQ(nadrevo::ParseDate("2024-02-29"), (Date{2024, 2, 29}));
    for (const char *Bad : {"2023-02-29", "1911-12-31", "1991-1-2", "1991-13-01", "19910102", ""})
        EXPECT_FALSE(nadrevo::ParseDate(Bad)) << Bad;
    // Eighteen to twenty on 2024-02-29: born after 2003-02-28, on or before 2006-02-28.
    const auto Born = nadrevo::BornAtAge(18, 20, {2024, 2, 29});
    ASSERT_TRUE(Born);
    EXPECT_EQ(Born->first, (Date{2003, 3, 1}));
    EXPECT_EQ(Born->second, (Date{2006, 2, 28}));
    EXPECT_EQ(nadrevo::BornAtAge(0, 0, {2024, 6, 15})->first, (Date{2023, 6, 16}));
    EXPECT_FALSE(nadrevo::BornAtAge(30, 20, {2024, 1, 1}));
    EXPECT_FALSE(nadrevo::BornAtAge(0, 120, {2024, 1, 1}));
    EXPECT_EQ(nadrevo::ParseAges("18-20", {2024, 2, 29}), Born);
    EXPECT_EQ(nadrevo::ParseAges("0", {2024, 6, 15})->second, (Date{2024, 6, 15}));
    EXPECT_EQ(nadrevo::ParseDateRange("2000-01-01..2000-01-01"),
              std::pair(Date{2000, 1, 1}, Date{2000, 1, 1}));
    for (const char *Bad : {"2000-01-02..2000-01-01", "2000-01-01", "2000-01-01..", "..2000-01-01"})
        EXPECT_FALSE(nadrevo::ParseDateRange(Bad)) << Bad;
    for (const char *Bad : {"-5", "5-", "a-b", "18-20-22", ""})
        EXPECT_FALSE(nadrevo::ParseAges(Bad, {2024, 1, 1})) << Bad;
}

// One planted disagreement a record, each found as the field and the reason it is.
TEST(RecordCheck, FindsEachPlantedDisagreement)
{
    const std::map<std::string, std::string> Person{
        {"number", "A123456789"},
        {"name", "陳怡君"},
        {"name_latin", "CHEN, YI-CHUN"},
        {"sex", "male"},
        {"birth_date", "1991-01-02"},
        {"birth_date_roc", "080/01/02"},
        {"postal_code", "104"},
        {"city", "台北市"},
        {"district", "中山區"},
        {"street", "中山北路二段12號"},
        {"address", "台北市中山區中山北路二段12號"},
        {"mobile", "0912-345-678"},
        {"landline", "02-2345-6789"},
        {"email", "yichun.chen@example.com"},
    };
    const std::map<std::string, std::string> Company{
        {"number", "04595257"},       {"name", "永豐科技股份有限公司"},
        {"representative", "陳怡君"}, {"postal_code", "420"},
        {"city", "台中市"},           {"district", "豐原區"},
        {"street", "中正路100號"},    {"address", "台中市豐原區中正路100號"},
        {"landline", "04-2522-1234"}, {"founded", "1999-09-21"},
    };
    const struct
    {
        const std::map<std::string, std::string> &Base;
        std::map<std::string, std::string> Changed;
        const char *Field;
        const char *Reason;
    } Cases[] = {
        {Person, {}, nullptr, nullptr},
        {Company, {}, nullptr, nullptr},
        // 臺 and 台 are one character to a form; a 6-digit code keeps the district's three.
        {Person,
         {{"city", "臺北市"},
          {"address", "臺北市中山區中山北路二段12號"},
          {"postal_code", "104001"}},
         nullptr,
         nullptr},
        {Person, {{"birth_date_roc", "民國80年1月2日"}}, nullptr, nullptr},
        {Person, {{"city", "臺北市"}}, nullptr, nullptr},
        {Person, {{"sex", "female"}}, "sex", "sex"},
        {Person, {{"number", "A123456788"}}, "number", "number"},
        {Person,
         {{"number", "L123456788"}, {"birth_date", "2011-03-04"}, {"birth_date_roc", "100/03/04"}},
         "birth_date",
         "letter-date"},
        {Person,
         {{"number", "I123456781"}, {"birth_date", "1970-03-04"}, {"birth_date_roc", "059/03/04"}},
         "birth_date",
         "letter-date"},
        {Person, {{"birth_date_roc", "080/01/03"}}, "birth_date_roc", "roc-date"},
        {Person, {{"birth_date", "1991-02-30"}}, "birth_date", "date"},
        {Person, {{"district", "豐原區"}}, "district", "district"},
        {Person, {{"city", "台中縣"}}, "city", "city"},
        {Person, {{"postal_code", "100"}}, "postal_code", "postal-code"},
        {Person, {{"address", "台北市大安區中山北路二段12號"}}, "address", "address"},
        {Person, {{"landline", "04-2345-6789"}}, "landline", "landline-area"},
        {Person, {{"landline", "02-345-6789"}}, "landline", "landline-area"},
        {Person, {{"mobile", "0800-345-678"}}, "mobile", "mobile"},
        {Person, {{"email", "yichun.chen@gmail.com"}}, "email", "email"},
        {Person, {{"name_latin", "CHEN, YI-CHUAN"}}, "name_latin", "name-latin"},
        {Company, {{"number", "04595253"}}, "number", "number"},
        {Company, {{"founded", "1999-13-01"}}, "founded", "date"},
        // 卓蘭鎮 dials as 台中 does.
        {Company,
         {{"city", "苗栗縣"},
          {"district", "卓蘭鎮"},
          {"postal_code", "369"},
          {"address", "苗栗縣卓蘭鎮中正路100號"},
          {"landline", "037-123456"}},
         "landline",
         "landline-area"},
    };
    for (const auto &Case : Cases) {
        std::map<std::string, std::string> Record = Case.Base;
        for (const auto &[Key, Value] : Case.Changed)
            Record[Key] = Value;
        std::vector<nadrevo::RecordField> Fields;
        for (const auto &[Key, Value] : Record)
            Fields.push_back({Key, Value});
        const auto Found = nadrevo::CheckRecord(Fields);
        const std::string Shown = Disagreements(Found);
        if (!Case.Field) {
            EXPECT_TRUE(Found.empty()) << Shown;
            continue;
        }
        ASSERT_EQ(Found.size(), 1u) << Case.Field << "\n" << Shown;
        EXPECT_EQ(Found[0].Field, Case.Field) << Shown;
        EXPECT_EQ(Found[0].Reason, Case.Reason) << Shown;
        EXPECT_FALSE(Found[0].Message.empty());
    }
}
