// Numbers made to fail, and numbers completed, through the public interface: each judged by
// validation as every kind.
#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr nadrevo::InvalidReason Reasons[] = {
    nadrevo::InvalidReason::CheckDigit,
    nadrevo::InvalidReason::Length,
    nadrevo::InvalidReason::Character,
    nadrevo::InvalidReason::Any,
};

// The kinds' valid numbers, drawn with options that narrow them, so that the options are kept.
struct TDrawn
{
    nadrevo::Kind Kind;
    nadrevo::DrawOptions Options;
};

const TDrawn Drawn[] = {
    {nadrevo::Kind::National, {.Regions = "B", .Sex = nadrevo::Sex::Female}},
    {nadrevo::Kind::Resident, {.Categories = "8"}},
    {nadrevo::Kind::ResidentOld, {.Sex = nadrevo::Sex::Male}},
    {nadrevo::Kind::Business, {}},
    {nadrevo::Kind::Business, {.Rule = nadrevo::BusinessRule::Current}},
    {nadrevo::Kind::Certificate, {}},
    {nadrevo::Kind::MobileBarcode, {}},
    {nadrevo::Kind::DonationCode, {}},
};

} // namespace

// Every kind and reason: validation rejects each number made for exactly that reason, as any
// kind and as its own, and no kind's rule, the most lenient business rule included, accepts it.
TEST(FailingNumbers, FailForTheReasonAskedAndAsEveryKind)
{
    for (const TDrawn &Of : Drawn)
        for (const nadrevo::InvalidReason Reason : Reasons) {
            const std::string Kind(nadrevo::KindName(Of.Kind));
            SCOPED_TRACE(Kind + " reason " + std::to_string(static_cast<int>(Reason)));
            auto Made = nadrevo::MakeGenerator(Of.Kind, Of.Options, 17);
            ASSERT_TRUE(Made.Numbers);
            if (!nadrevo::CanFailFor(Of.Kind, Reason)) {
                EXPECT_EQ(Reason, nadrevo::InvalidReason::CheckDigit);
                EXPECT_EQ(nadrevo::MakeInvalid(Made.Numbers->Next(), Of.Kind, Reason, 1), "");
                continue;
            }
            std::set<nadrevo::Fault> Faults;
            for (std::uint32_t I = 0; I < 3000; ++I) {
                const std::string Valid(Made.Numbers->Next());
                const std::string Number = nadrevo::MakeInvalid(Valid, Of.Kind, Reason, I);
                ASSERT_FALSE(Number.empty()) << Valid;
                const nadrevo::Validation Check = nadrevo::Validate(Number);
                ASSERT_TRUE(Check.Fault) << Number;
                Faults.insert(*Check.Fault);
                if (Reason != nadrevo::InvalidReason::Any) {
                    EXPECT_EQ(*Check.Fault, nadrevo::FaultOf(Reason)) << Number;
                    EXPECT_EQ(nadrevo::Validate(Number, {Of.Kind}).Fault, nadrevo::FaultOf(Reason))
                        << Number;
                }
                for (const nadrevo::Kind Other : nadrevo::AllKinds)
                    ASSERT_FALSE(nadrevo::IsValid(Number, {Other}, nadrevo::BusinessRule::Current))
                        << Number << " is a valid " << nadrevo::KindName(Other) << " number";
                // Shown back as it stands: a tester's fixture holds it verbatim.
                EXPECT_TRUE(Check.Showable()) << Number;
            }
            if (Reason == nadrevo::InvalidReason::Any) {
                const bool HasCheckDigit =
                    nadrevo::CanFailFor(Of.Kind, nadrevo::InvalidReason::CheckDigit);
                EXPECT_EQ(Faults.size(), HasCheckDigit ? 3u : 2u);
            }
        }
}

// The same seed makes the same change; the options of the valid number survive a wrong check
// digit.
TEST(FailingNumbers, AreSeededAndKeepTheKindsOptions)
{
    for (const nadrevo::InvalidReason Reason : Reasons)
        EXPECT_EQ(nadrevo::MakeInvalid("B131459231", nadrevo::Kind::National, Reason, 9),
                  nadrevo::MakeInvalid("B131459231", nadrevo::Kind::National, Reason, 9));
    const std::string Wrong = nadrevo::MakeInvalid("B231459233", nadrevo::Kind::National,
                                                   nadrevo::InvalidReason::CheckDigit, 4);
    EXPECT_EQ(Wrong.substr(0, 9), "B23145923");
    EXPECT_NE(Wrong, "B231459232");
}

// Every number of every kind with a check digit, its last character taken off, completes to
// itself and to exactly the other digits that validation accepts there.
TEST(Completion, AgreesWithValidationOnEveryKindWithACheckDigit)
{
    for (const nadrevo::BusinessRule Rule :
         {nadrevo::BusinessRule::Current, nadrevo::BusinessRule::Both}) {
        for (const nadrevo::Kind Kind : {nadrevo::Kind::National, nadrevo::Kind::Resident,
                                         nadrevo::Kind::ResidentOld, nadrevo::Kind::Business}) {
            auto Made = nadrevo::MakeGenerator(
                Kind,
                {.Rule = Kind == nadrevo::Kind::Business ? Rule : nadrevo::BusinessRule::Both}, 11);
            ASSERT_TRUE(Made.Numbers);
            for (int I = 0; I < 2000; ++I) {
                const std::string Number(Made.Numbers->Next());
                const std::string Partial = Number.substr(0, Number.size() - 1);
                const nadrevo::Completion Done =
                    nadrevo::Complete(Partial, nadrevo::CheckDigitKinds, Rule);
                EXPECT_EQ(Done.Kind, Kind) << Partial;
                EXPECT_EQ(Done.Partial, Partial);
                std::uint16_t Valid = 0;
                for (int Digit = 0; Digit < 10; ++Digit)
                    if (nadrevo::IsValid(Partial + static_cast<char>('0' + Digit),
                                         nadrevo::KindSet::All(), Rule))
                        Valid |= static_cast<std::uint16_t>(1u << Digit);
                ASSERT_EQ(Done.CheckDigits, Valid) << Partial;
            }
        }
    }
}

// A partial number too long to read is told of by its own length, at the edge and past it.
TEST(Completion, TellsATooLongPartialNumberItsOwnLength)
{
    for (const std::size_t Length : {nadrevo::MaxTextBytes, nadrevo::MaxTextBytes + 1}) {
        const std::string Partial(Length, '1');
        const nadrevo::Completion Done = nadrevo::Complete(Partial);
        EXPECT_EQ(Done.CheckDigits, 0);
        EXPECT_EQ(Done.Problem, "is " + std::to_string(Length) + " bytes long");
    }
}

// A generator asked for numbers that fail makes each from the number it would draw otherwise, as
// generate --invalid does; by index, from the valid number at that index.
TEST(FailingNumbers, ComeFromAGeneratorAskedForThem)
{
    const nadrevo::DrawOptions Valid{.Regions = "B", .Sex = nadrevo::Sex::Male};
    nadrevo::DrawOptions Failing = Valid;
    Failing.Invalid = nadrevo::InvalidReason::Any;
    auto Drawn = nadrevo::MakeGenerator(nadrevo::Kind::National, Valid, 1000000000);
    auto Made = nadrevo::MakeGenerator(nadrevo::Kind::National, Failing, 1000000000);
    ASSERT_TRUE(Drawn.Numbers && Made.Numbers);
    EXPECT_EQ(Made.Numbers->Capacity(), Drawn.Numbers->Capacity());
    for (std::uint32_t I = 0; I < 100; ++I) {
        const std::string Number(Made.Numbers->Next());
        EXPECT_EQ(Number,
                  nadrevo::MakeInvalid(Drawn.Numbers->Next(), nadrevo::Kind::National,
                                       nadrevo::InvalidReason::Any, 1000000000 + I * 0x9E3779B9u));
        EXPECT_EQ(Made.Numbers->Facts().Letter, 0) << "a failing number tells nothing";
    }
    const std::string First(Made.Numbers->At(0));
    EXPECT_EQ(First, nadrevo::MakeInvalid("B100000002", nadrevo::Kind::National,
                                          nadrevo::InvalidReason::Any, 0));
    EXPECT_EQ(Made.Numbers->At(Made.Numbers->Capacity()), "");

    const struct
    {
        nadrevo::Kind Kind;
        nadrevo::InvalidReason Reason;
        bool Unique;
        const char *Message;
    } Refused[] = {
        {nadrevo::Kind::Certificate, nadrevo::InvalidReason::CheckDigit, false,
         "invalid check-digit does not apply to certificate numbers, which have no check digit"},
        {nadrevo::Kind::DonationCode, nadrevo::InvalidReason::CheckDigit, false,
         "invalid check-digit does not apply to donation-code numbers, which have no check digit"},
        {nadrevo::Kind::National, nadrevo::InvalidReason::Length, true,
         "unique does not go with invalid"},
    };
    for (const auto &Case : Refused) {
        const auto Result =
            nadrevo::MakeGenerator(Case.Kind, {.Invalid = Case.Reason}, 1, Case.Unique);
        EXPECT_FALSE(Result.Numbers);
        EXPECT_EQ(Result.Message(), Case.Message);
    }
}
