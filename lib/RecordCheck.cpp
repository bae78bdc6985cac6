#include "generation/records/Calendar.h"
#include "generation/records/Fields.h"
#include "messages/Catalog.h"

#include <nadrevo/decode.h>
#include <nadrevo/people.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

namespace {

class TRecord
{
  public:
    TRecord(const std::vector<RecordField> &Fields, Language In) : In(In), Fields(Fields) {}

    // A field's value; none where the record has no such field or leaves it empty.
    std::optional<std::string_view> operator[](std::string_view Key) const
    {
        for (const RecordField &Field : Fields)
            if (Field.Key == Key && !Field.Value.empty())
                return Field.Value;
        return std::nullopt;
    }

    // The field disagrees for the reason: the catalog's entry Id tells how.
    void Disagrees(std::string_view Field, std::string_view Reason, TText Id,
                   std::initializer_list<std::string_view> Values)
    {
        Found.push_back({Field, Reason, FilledText(Id, In, Values)});
    }

    const Language In;
    std::vector<Disagreement> Found;

  private:
    const std::vector<RecordField> &Fields;
};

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
        const std::string_view Of =
            CatalogText(Company ? TText::RecordBusiness : TText::RecordPersonal, Record.In);
        const std::string Why = Check.Message(Record.In);
        if (Check.Showable())
            Record.Disagrees("number", "number", TText::RecordNumber, {Check.Number, Of, Why});
        else
            Record.Disagrees("number", "number", TText::RecordNumberHidden, {Of, Why});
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
        Record.Disagrees("sex", "sex", TText::RecordSexNeither, {*Given});
    else if (*Given != SexName(Told.Sex))
        Record.Disagrees("sex", "sex", TText::RecordSexDigit, {*Given, SexName(Told.Sex)});
}

// A date field, named Name in messages, if it is one; its fault reported.
std::optional<Date> DateField(TRecord &Record, std::string_view Key, TText Name)
{
    const auto Text = Record[Key];
    if (!Text)
        return std::nullopt;
    const auto Day = ParseDate(*Text);
    if (!Day)
        Record.Disagrees(Key, "date", TText::RecordDate, {CatalogText(Name, Record.In), *Text});
    return Day;
}

void CheckBirth(TRecord &Record, const std::optional<Facts> &Told, bool National)
{
    const auto Birth = DateField(Record, "birth_date", TText::RecordBirthDate);
    if (const auto Roc = Record["birth_date_roc"]) {
        const auto Day = ParseRocDate(*Roc);
        if (!Day)
            Record.Disagrees("birth_date_roc", "date", TText::RecordRocDate, {*Roc});
        else if (Birth && !(*Day == *Birth))
            Record.Disagrees("birth_date_roc", "roc-date", TText::RecordRocOtherDay, {*Roc});
    }
    if (!Birth || !Told || !National)
        return;
    const TBirthWindow Days = BirthWindow(Told->Letter);
    if (*Birth < Days.First || Days.Last < *Birth) {
        const bool Late = Days.Last < *Birth;
        std::string Window;
        AppendIso(Window, Late ? Days.Last : Days.First);
        Record.Disagrees("birth_date", "letter-date",
                         Late ? TText::RecordLetterUntil : TText::RecordLetterFrom,
                         {std::string_view(&Told->Letter, 1), Window, *Record["birth_date"]});
    }
}

// The city and district, and the fields that follow from them.
void CheckPlace(TRecord &Record)
{
    const auto City = Record["city"];
    const auto DistrictName = Record["district"];
    if (City && !IsCity(*City)) {
        Record.Disagrees("city", "city", TText::RecordCity, {*City});
        return;
    }
    if (!City || !DistrictName)
        return;
    const TDistrict *District = FindDistrict(*City, *DistrictName);
    if (!District) {
        Record.Disagrees("district", "district", TText::RecordDistrict, {*DistrictName, *City});
        return;
    }
    if (const auto Code = Record["postal_code"]) {
        std::string Expected;
        AppendPostalCode(Expected, *District);
        if (Code->substr(0, 3) != Expected)
            Record.Disagrees("postal_code", "postal-code", TText::RecordPostalCode,
                             {*Code, Expected, std::string(*City) + std::string(*DistrictName)});
    }
    if (const auto Address = Record["address"]) {
        const std::string Whole = std::string(*City) + std::string(*DistrictName) +
                                  std::string(Record["street"].value_or(""));
        if (!SamePlaceText(*Address, Whole, !Record["street"]))
            Record.Disagrees("address", "address", TText::RecordAddress, {*Address});
    }
    if (const auto Landline = Record["landline"]) {
        const TPhoneArea &Area = PhoneAreaOf(*District);
        if (!IsLandlineOf(*Landline, Area))
            Record.Disagrees("landline", "landline-area", TText::RecordLandline,
                             {*Landline, *DistrictName, Area.Code, std::to_string(Area.Length)});
    }
}

void CheckContacts(TRecord &Record)
{
    if (const auto Mobile = Record["mobile"]; Mobile && !IsMobile(*Mobile))
        Record.Disagrees("mobile", "mobile", TText::RecordMobile, {*Mobile});
    if (const auto Email = Record["email"]; Email && !IsReservedEmail(*Email))
        Record.Disagrees("email", "email", TText::RecordEmail, {*Email});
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
        Record.Disagrees("name_latin", "name-latin", TText::RecordNameLatin, {*Latin, *Name});
}

} // namespace

std::vector<Disagreement> CheckRecord(const std::vector<RecordField> &Fields)
{
    return CheckRecord(Fields, Language::English);
}

std::vector<Disagreement> CheckRecord(const std::vector<RecordField> &Fields, Language In)
{
    TRecord Record(Fields, In);
    const bool Company = Record["representative"] || Record["founded"];
    const std::optional<Facts> Told = CheckNumber(Record, Company);
    if (Company) {
        DateField(Record, "founded", TText::RecordFounded);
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
