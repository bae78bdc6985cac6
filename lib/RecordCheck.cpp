#include "generation/records/Calendar.h"
#include "generation/records/Fields.h"

#include <nadrevo/decode.h>
#include <nadrevo/people.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

class TRecord
{
  public:
    explicit TRecord(const std::vector<RecordField> &Fields) : Fields(Fields) {}

    // A field's value; none where the record has no such field or leaves it empty.
    std::optional<std::string_view> operator[](std::string_view Key) const
    {
        for (const RecordField &Field : Fields)
            if (Field.Key == Key && !Field.Value.empty())
                return Field.Value;
        return std::nullopt;
    }

    void Disagrees(std::string_view Field, std::string_view Reason, std::string Message)
    {
        Found.push_back({Field, Reason, std::move(Message)});
    }

    std::vector<Disagreement> Found;

  private:
    const std::vector<RecordField> &Fields;
};

std::string Quoted(std::string_view Text)
{
    return "\"" + std::string(Text) + "\"";
}

// The number's validity; what it tells, where it is valid.
std::optional<Facts> CheckNumber(TRecord &Record, bool Company)
{
    const auto Number = Record["number"];
    if (!Number)
        return std::nullopt;
    const KindSet Accepted = Company ? KindSet{Kind::Business}
                                     : KindSet{Kind::National, Kind::Resident, Kind::ResidentOld};
    const Validation Check = Validate(*Number, Accepted, BusinessRule::Current);
    if (!Check.Valid()) {
        Record.Disagrees("number", "number",
                         (Check.Showable() ? Quoted(Check.Number) + " " : std::string("number ")) +
                             "is not a valid " + (Company ? "business" : "personal") +
                             " number: " + Check.Message());
        return std::nullopt;
    }
    return Decode(*Number).Facts;
}

void CheckSex(TRecord &Record, const Facts &Told)
{
    const auto Given = Record["sex"];
    if (!Given || Told.Sex == Sex::Either)
        return;
    if (*Given != SexName(Sex::Male) && *Given != SexName(Sex::Female))
        Record.Disagrees("sex", "sex", "sex " + Quoted(*Given) + " is neither male nor female");
    else if (*Given != SexName(Told.Sex))
        Record.Disagrees("sex", "sex",
                         "sex is " + std::string(*Given) + ", but the number's sex digit says " +
                             std::string(SexName(Told.Sex)));
}

// A date field, if it is one; its fault reported.
std::optional<Date> DateField(TRecord &Record, std::string_view Key)
{
    const auto Text = Record[Key];
    if (!Text)
        return std::nullopt;
    const auto Day = ParseDate(*Text);
    if (!Day)
        Record.Disagrees(Key, "date",
                         std::string(Key) + " " + Quoted(*Text) +
                             " is not a day written YYYY-MM-DD from 1912-01-01 on");
    return Day;
}

void CheckBirth(TRecord &Record, const std::optional<Facts> &Told, bool National)
{
    const auto Birth = DateField(Record, "birth_date");
    if (const auto Roc = Record["birth_date_roc"]) {
        const auto Day = ParseRocDate(*Roc);
        if (!Day)
            Record.Disagrees("birth_date_roc", "date",
                             "birth_date_roc " + Quoted(*Roc) +
                                 " is not a day written 080/01/02 or 民國 80 年 1 月 2 日");
        else if (Birth && !(*Day == *Birth))
            Record.Disagrees("birth_date_roc", "roc-date",
                             "birth_date_roc " + Quoted(*Roc) + " is another day than birth_date");
    }
    if (!Birth || !Told || !National)
        return;
    const TBirthWindow Days = BirthWindow(Told->Letter);
    if (*Birth < Days.First || Days.Last < *Birth) {
        std::string Window;
        AppendIso(Window, Days.Last < *Birth ? Days.Last : Days.First);
        Record.Disagrees("birth_date", "letter-date",
                         "letter " + std::string(1, Told->Letter) +
                             " was given to the newly born " +
                             (Days.Last < *Birth ? "until " : "from ") + Window + ", not on " +
                             std::string(*Record["birth_date"]));
    }
}

// The city and district, and the fields that follow from them.
void CheckPlace(TRecord &Record)
{
    const auto City = Record["city"];
    const auto DistrictName = Record["district"];
    if (City && !IsCity(*City)) {
        Record.Disagrees("city", "city", "city " + Quoted(*City) + " is no city or county");
        return;
    }
    if (!City || !DistrictName)
        return;
    const TDistrict *District = FindDistrict(*City, *DistrictName);
    if (!District) {
        Record.Disagrees("district", "district",
                         "district " + Quoted(*DistrictName) + " is not in " + std::string(*City));
        return;
    }
    if (const auto Code = Record["postal_code"]) {
        std::string Expected;
        AppendPostalCode(Expected, *District);
        if (Code->substr(0, 3) != Expected)
            Record.Disagrees("postal_code", "postal-code",
                             "postal code " + std::string(*Code) + " is not " + Expected + " of " +
                                 std::string(*City) + std::string(*DistrictName));
    }
    if (const auto Address = Record["address"]) {
        const std::string Whole = std::string(*City) + std::string(*DistrictName) +
                                  std::string(Record["street"].value_or(""));
        const bool Agrees = SamePlaceText(*Address, Whole, !Record["street"]);
        if (!Agrees)
            Record.Disagrees("address", "address",
                             "address " + Quoted(*Address) +
                                 " is not the city, district and "
                                 "street of the record");
    }
    if (const auto Landline = Record["landline"]) {
        const TPhoneArea &Area = PhoneAreaOf(*District);
        if (!IsLandlineOf(*Landline, Area))
            Record.Disagrees("landline", "landline-area",
                             "landline " + std::string(*Landline) + " is not a number of " +
                                 std::string(*DistrictName) + "'s area: " + std::string(Area.Code) +
                                 " and " + std::to_string(Area.Length) + " digits");
    }
}

void CheckContacts(TRecord &Record)
{
    if (const auto Mobile = Record["mobile"]; Mobile && !IsMobile(*Mobile))
        Record.Disagrees("mobile", "mobile",
                         "mobile " + Quoted(*Mobile) +
                             " is not ten digits in a prefix operators use");
    if (const auto Email = Record["email"]; Email && !IsReservedEmail(*Email))
        Record.Disagrees("email", "email",
                         "e-mail " + Quoted(*Email) +
                             " is not at example.com, example.org, example.net or under .test");
}

void CheckLatinName(TRecord &Record)
{
    const auto Name = Record["name"];
    const auto Latin = Record["name_latin"];
    if (!Name || !Latin)
        return;
    const auto Expected = LatinLetters(*Name);
    if (!Expected)
        return;
    std::string Letters;
    for (const char Letter : *Latin)
        if (Letter >= 'A' && Letter <= 'Z')
            Letters.push_back(Letter);
        else if (Letter >= 'a' && Letter <= 'z')
            Letters.push_back(static_cast<char>(Letter - 'a' + 'A'));
    if (Letters != *Expected)
        Record.Disagrees("name_latin", "name-latin",
                         "name_latin " + Quoted(*Latin) + " is not how a passport writes " +
                             std::string(*Name));
}

} // namespace

std::vector<Disagreement> CheckRecord(const std::vector<RecordField> &Fields)
{
    TRecord Record(Fields);
    const bool Company = Record["representative"] || Record["founded"];
    const std::optional<Facts> Told = CheckNumber(Record, Company);
    if (Company) {
        DateField(Record, "founded");
    } else {
        if (Told)
            CheckSex(Record, *Told);
        const auto Number = Record["number"];
        CheckBirth(Record, Told,
                   Told && Number && Validate(*Number, KindSet{Kind::National}).Valid());
        CheckLatinName(Record);
        CheckContacts(Record);
    }
    CheckPlace(Record);
    return std::move(Record.Found);
}

NADREVO_END_NAMESPACE
