// The C interface's options and generators: options set by name from random texts, and the
// numbers of a generator they allow, by index near its capacity and in runs of random counts
// into buffers of random sizes, each the C++ interface's for the same options and seed; and the
// people and companies the same options allow, read into buffers of random sizes, each record
// one whose fields the record check finds agreeing.
#include "FuzzInput.h"

#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char *Names[] = {"kind", "region", "sex", "category", "rule", "invalid", "colour"};

// The options as the C++ interface takes them, read by the library's option language; none where
// the C interface could not have made a generator of them.
struct TCppOptions
{
    nadrevo::Kind Kind = nadrevo::Kind::National;
    std::optional<std::string> Region, Sex, Category, Rule, Invalid;
};

std::optional<nadrevo::DrawOptions> Draw(const TCppOptions &Given)
{
    std::vector<nadrevo::OptionText> Texts{{"kind", nadrevo::KindName(Given.Kind)}};
    const std::pair<std::string_view, const std::optional<std::string> *> Named[] = {
        {"region", &Given.Region},
        {"sex", &Given.Sex},
        {"category", &Given.Category},
        {"rule", &Given.Rule},
        {"invalid", &Given.Invalid}};
    for (const auto &[Name, Text] : Named)
        if (*Text)
            Texts.push_back({Name, **Text});
    const nadrevo::Reading Reading =
        nadrevo::Read(nadrevo::Command::Generate, {Texts.data(), Texts.size()});
    if (!Reading.Request)
        return std::nullopt;
    return Reading.Request->Draw;
}

struct TFreeRecords
{
    void operator()(nadrevo_records *Records) const { nadrevo_records_free(Records); }
};

std::unique_ptr<nadrevo_records, TFreeRecords>
MakeRecords(const nadrevo_options *Options, std::int32_t What, std::uint32_t Seed, bool Unique)
{
    nadrevo_records *Made = nullptr;
    char Message[96];
    const std::int32_t Status =
        nadrevo_records_new(Options, What, Seed, Unique, &Made, Message, sizeof Message);
    Require((Status == 0) == (Made != nullptr));
    if (Status != 0)
        Require(What > NADREVO_RECORDS_COMPANIES
                    ? Status == NADREVO_ERROR_ARGUMENT
                    : Status == NADREVO_ERROR_OPTIONS && Message[0] != '\0');
    return std::unique_ptr<nadrevo_records, TFreeRecords>(Made);
}

// The fields of a record's JSON line, whose values are the library's texts, with no quote or
// escape in them, agree; with one of them changed to a text of the input, the disagreements are
// told whole into a buffer of any size.
void CheckFields(const std::string &Line, TFuzzInput &In)
{
    std::vector<std::string> Texts;
    for (std::size_t At = Line.find('"'); At != std::string::npos;) {
        const std::size_t End = Line.find('"', At + 1);
        Require(End != std::string::npos);
        Texts.push_back(Line.substr(At + 1, End - At - 1));
        At = Line.find('"', End + 1);
    }
    Require(Texts.size() % 2 == 0);
    std::vector<const char *> Keys, Values;
    for (std::size_t I = 0; I < Texts.size(); I += 2) {
        Keys.push_back(Texts[I].c_str());
        Values.push_back(Texts[I + 1].c_str());
    }
    char Found[64];
    Require(nadrevo_check_record(Keys.data(), Values.data(), Keys.size(), Found, sizeof Found) ==
            0);
    if (Keys.empty())
        return;
    const std::string Changed(In.Text(In.Take<std::uint8_t>() % 16));
    Values[In.Take<std::uint8_t>() % Values.size()] = Changed.c_str();
    const std::int32_t Length =
        nadrevo_check_record(Keys.data(), Values.data(), Keys.size(), nullptr, 0);
    Require(Length >= 0);
    std::vector<char> Whole(static_cast<std::size_t>(Length) + 1);
    Require(nadrevo_check_record(Keys.data(), Values.data(), Keys.size(), Whole.data(),
                                 Whole.size()) == Length);
    std::vector<char> Cut(In.Take<std::uint8_t>() % 64);
    RequireWritten(
        nadrevo_check_record(Keys.data(), Values.data(), Keys.size(), Cut.data(), Cut.size()),
        Cut.data(), Cut.size(), std::string_view(Whole.data(), Whole.size() - 1));
}

// Records read into small buffers are the records read whole, each given again until it fits.
void Records(const nadrevo_options *Options, std::uint32_t Seed, bool Unique, TFuzzInput &In)
{
    const std::int32_t What = In.Take<std::uint8_t>() % 3;
    auto Small = MakeRecords(Options, What, Seed, Unique);
    auto Whole = MakeRecords(Options, What, Seed, Unique);
    Require((Small == nullptr) == (Whole == nullptr));
    if (!Small)
        return;
    for (int Record = 0; Record < 3; ++Record) {
        std::vector<char> Line(4096);
        const std::int32_t Length = nadrevo_records_next(Whole.get(), Line.data(), Line.size());
        Require(Length > 0 && static_cast<std::size_t>(Length) < Line.size());
        const std::string Expected(Line.data(), static_cast<std::size_t>(Length));
        Require(Expected.back() == '\n');
        // Past the input's end, room for any record.
        for (;;) {
            std::vector<char> Buffer(In.Empty() ? 4096 : In.Take<std::uint8_t>() % 300);
            const std::int32_t Cut =
                nadrevo_records_next(Small.get(), Buffer.data(), Buffer.size());
            RequireWritten(Cut, Buffer.data(), Buffer.size(), Expected);
            if (static_cast<std::size_t>(Cut) < Buffer.size())
                break;
        }
        CheckFields(Expected, In);
    }
}

struct TFreeOptions
{
    void operator()(nadrevo_options *Options) const { nadrevo_options_free(Options); }
};
struct TFreeGenerator
{
    void operator()(nadrevo_generator *Generator) const { nadrevo_generator_free(Generator); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    TFuzzInput In(Data, Size);
    const auto Seed = In.Take<std::uint32_t>();
    const bool Unique = (In.Take<std::uint8_t>() & 1) != 0;
    std::unique_ptr<nadrevo_options, TFreeOptions> Options(nadrevo_options_new());
    Require(Options != nullptr);
    std::string KindName = "national";
    TCppOptions Given;
    for (std::size_t Count = In.Take<std::uint8_t>() % 7, I = 0; I < Count; ++I) {
        const char *Name = Names[In.Take<std::uint8_t>() % std::size(Names)];
        const std::string Value(In.Text(In.Take<std::uint8_t>() % 24));
        const std::int32_t Set =
            nadrevo_options_set_text(Options.get(), Name, Value.data(), Value.size());
        const std::string_view Option = Name;
        Require((Set == 0) == (Option != "colour"));
        if (Option == "kind")
            KindName = Value;
        for (auto [Known, Text] : {std::pair{"region", &Given.Region},
                                   {"sex", &Given.Sex},
                                   {"category", &Given.Category},
                                   {"rule", &Given.Rule},
                                   {"invalid", &Given.Invalid}})
            if (Option == Known)
                *Text = Value;
    }
    Records(Options.get(), Seed, Unique, In);
    nadrevo_generator *Made = nullptr;
    char Message[96];
    const std::int32_t Status =
        nadrevo_generator_new(Options.get(), Seed, Unique, &Made, Message, sizeof Message);
    std::unique_ptr<nadrevo_generator, TFreeGenerator> Generator(Made);
    if (Status != 0) {
        Require(Status == NADREVO_ERROR_OPTIONS && Message[0] != '\0' && !Generator);
        return 0;
    }
    const auto Kind = nadrevo::FindKind(KindName);
    Require(Kind.has_value() && KindName.find('\0') == std::string::npos);
    Given.Kind = *Kind;
    const auto Chosen = Draw(Given);
    Require(Chosen.has_value());
    auto Cpp = nadrevo::MakeGenerator(*Kind, *Chosen, Seed, Unique);
    Require(Cpp.Numbers.has_value());
    nadrevo::Generator &Numbers = *Cpp.Numbers;

    std::uint64_t Capacity = 0;
    Require(nadrevo_generator_capacity(Generator.get(), &Capacity) == 0 &&
            Capacity == Numbers.Capacity() && Capacity > 0);
    char Number[NADREVO_INVALID_NUMBER_BUFFER];
    const auto Near = In.Take<std::uint16_t>();
    const std::uint64_t Indexes[] = {Capacity - 1 - Near % Capacity, Capacity + Near,
                                     In.Take<std::uint64_t>()};
    for (const std::uint64_t Index : Indexes) {
        const std::string_view Expected = Numbers.At(Index);
        const std::int32_t Length =
            nadrevo_generator_at(Generator.get(), Index, Number, sizeof Number);
        if (Expected.empty())
            Require(Length == NADREVO_ERROR_INDEX && Index >= Capacity);
        else
            RequireWritten(Length, Number, sizeof Number, Expected);
    }

    // Runs of numbers into buffers of random sizes: none drawn is lost or cut.
    for (int Run = 0; Run < 4 && !In.Empty(); ++Run) {
        const std::size_t Count = In.Take<std::uint8_t>() % 40;
        std::vector<char> Buffer(In.Take<std::uint16_t>() % 700);
        std::size_t Used = 0;
        const std::int32_t Wrote =
            nadrevo_generator_next(Generator.get(), Count, Buffer.data(), Buffer.size(), &Used);
        Require(Wrote >= 0 && static_cast<std::size_t>(Wrote) <= Count);
        std::string Expected;
        for (std::int32_t I = 0; I < Wrote; ++I)
            Expected.append(Numbers.Next()).push_back('\n');
        Require(std::string_view(Buffer.data(), Used) == Expected);
        // It stops only for want of room for the longest number.
        Require(static_cast<std::size_t>(Wrote) == Count ||
                Buffer.size() - Used <
                    (Given.Invalid ? NADREVO_INVALID_NUMBER_BUFFER : NADREVO_NUMBER_BUFFER));
    }
    return 0;
}
