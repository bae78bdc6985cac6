// The C interface at its edges: texts that are not what a call asks for, counts too large for
// its results, and memory running out. Each call returns a code and neither aborts nor throws.
#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

std::string FirstNumber(nadrevo::Kind Kind)
{
    auto Made = nadrevo::MakeGenerator(Kind, {}, 1);
    return Made.Numbers ? std::string(Made.Numbers->At(0)) : std::string();
}

} // namespace

// Every kind and reason, with texts that are and are not a valid number of the kind (7 x 4 x 6
// combinations): a number is made only from a valid one, as it stands, and it then fails for the
// reason; every other text gets the refusal.
TEST(CInterfaceEdges, MakesFailingNumbersOnlyFromValidOnes)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        const std::string Valid = FirstNumber(Kind);
        const std::string Other = FirstNumber(
            Kind == nadrevo::Kind::National ? nadrevo::Kind::Business : nadrevo::Kind::National);
        const std::string Texts[] = {
            Valid, "", Valid + " ", Other, std::string(18, '7'), std::string(300, 'A')};
        for (std::int32_t Reason = 0; Reason <= NADREVO_INVALID_ANY; ++Reason)
            for (const std::string &Text : Texts) {
                SCOPED_TRACE(std::string(nadrevo::KindName(Kind)) + " reason " +
                             std::to_string(Reason) + " \"" + Text.substr(0, 20) + "\"");
                const auto Why = static_cast<nadrevo::InvalidReason>(Reason);
                const bool Can = &Text == &Texts[0] && nadrevo::CanFailFor(Kind, Why);
                char Buffer[NADREVO_INVALID_NUMBER_BUFFER];
                const std::int32_t Length =
                    nadrevo_make_invalid(Text.data(), Text.size(), static_cast<int>(Kind), Reason,
                                         3, Buffer, sizeof Buffer);
                const std::string Made = nadrevo::MakeInvalid(Text, Kind, Why, 3);
                ASSERT_EQ(Length > 0, Can);
                ASSERT_EQ(Made.empty(), !Can);
                if (!Can) {
                    EXPECT_EQ(Length, NADREVO_ERROR_ARGUMENT);
                    continue;
                }
                EXPECT_EQ(std::string(Buffer, static_cast<std::size_t>(Length)), Made);
                const nadrevo::Validation Check = nadrevo::Validate(Made, {Kind});
                ASSERT_TRUE(Check.Fault);
                if (Why != nadrevo::InvalidReason::Any) {
                    EXPECT_EQ(*Check.Fault, nadrevo::FaultOf(Why));
                }
            }
    }
}

// Kinds without a check digit complete nothing: the refusal, and the reason why.
TEST(CInterfaceEdges, CompletesOnlyKindsWithACheckDigit)
{
    const struct
    {
        std::uint32_t Mask;
        std::int32_t Digits;
        const char *Message;
    } Cases[] = {
        {1u << NADREVO_KIND_MOBILE_BARCODE, NADREVO_ERROR_ARGUMENT,
         "mobile-barcode numbers have no check digit"},
        {1u << NADREVO_KIND_CERTIFICATE | 1u << NADREVO_KIND_DONATION_CODE, NADREVO_ERROR_ARGUMENT,
         "certificate and donation-code numbers have no check digit"},
        {1u << 20, NADREVO_ERROR_ARGUMENT, "no kind to complete as"},
        {1u << NADREVO_KIND_BUSINESS | 1u << NADREVO_KIND_MOBILE_BARCODE, 1 << 7, ""},
        {0, 1 << 7, ""},
    };
    for (const auto &Case : Cases) {
        EXPECT_EQ(nadrevo_complete("0459525", 7, Case.Mask, NADREVO_RULE_BOTH), Case.Digits);
        char Message[64];
        ASSERT_GE(nadrevo_completion_message("0459525", 7, Case.Mask, NADREVO_RULE_BOTH, Message,
                                             sizeof Message),
                  0);
        EXPECT_STREQ(Message, Case.Message);
        const auto Kinds =
            Case.Mask == 0 ? nadrevo::KindSet::All() : nadrevo::KindSet::FromMask(Case.Mask);
        EXPECT_EQ(nadrevo::Complete("0459525", Kinds).Problem, Case.Message);
    }
}

// A value is taken whole, NUL and all, and a NUL in it refused with a message of its own, where
// a value cut at it would name another.
TEST(CInterfaceEdges, RefusesANulInAnOptionsValue)
{
    for (const char *Name : {"kind", "region", "sex", "invalid"}) {
        nadrevo_options *Options = nadrevo_options_new();
        ASSERT_TRUE(Options);
        const std::string Value =
            std::string(std::strcmp(Name, "kind") == 0 ? "national" : "any") + '\0' + "junk";
        ASSERT_EQ(nadrevo_options_set_text(Options, Name, Value.data(), Value.size()), 0);
        nadrevo_generator *Generator = nullptr;
        char Message[64];
        EXPECT_EQ(nadrevo_generator_new(Options, 1, 0, &Generator, Message, sizeof Message),
                  NADREVO_ERROR_OPTIONS);
        EXPECT_EQ(std::string(Message), std::string(Name) + " contains a NUL byte");
        ASSERT_EQ(nadrevo_options_set_text(Options, Name, Value.data(), 3), 0);
        EXPECT_EQ(nadrevo_generator_new(Options, 1, 0, &Generator, Message, sizeof Message),
                  std::strcmp(Name, "kind") == 0 ? NADREVO_ERROR_OPTIONS : 0);
        nadrevo_generator_free(Generator);
        nadrevo_options_free(Options);
    }
    nadrevo_options *Options = nadrevo_options_new();
    ASSERT_TRUE(Options);
    const std::string Address = std::string("registered") + '\0';
    ASSERT_EQ(nadrevo_options_set_text(Options, "address", Address.data(), Address.size()), 0);
    nadrevo_records *Records = nullptr;
    char Message[64];
    EXPECT_EQ(nadrevo_records_new(Options, NADREVO_RECORDS_PEOPLE, 1, 0, &Records, Message,
                                  sizeof Message),
              NADREVO_ERROR_OPTIONS);
    EXPECT_STREQ(Message, "address contains a NUL byte");
    nadrevo_options_free(Options);
}

#ifdef __linux__
namespace {

// A text of Length bytes, every one Byte, that takes a few megabytes of memory however long it
// is: one block of them mapped again and again.
class TRepeatedText
{
  public:
    TRepeatedText(std::size_t Length, char Byte) : Length(Length)
    {
        const int File = memfd_create("repeated", 0);
        const std::vector<char> Bytes(Block, Byte);
        if (File < 0 || write(File, Bytes.data(), Block) != static_cast<ssize_t>(Block))
            return;
        Mapped = (Length + Block - 1) / Block * Block;
        void *At = mmap(nullptr, Mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        for (std::size_t Offset = 0; At != MAP_FAILED && Offset < Mapped; Offset += Block)
            if (mmap(static_cast<char *>(At) + Offset, Block, PROT_READ, MAP_SHARED | MAP_FIXED,
                     File, 0) == MAP_FAILED)
                At = MAP_FAILED;
        close(File);
        Text = At == MAP_FAILED ? nullptr : static_cast<const char *>(At);
    }
    ~TRepeatedText()
    {
        if (Text)
            munmap(const_cast<char *>(Text), Mapped);
    }
    TRepeatedText(const TRepeatedText &) = delete;
    TRepeatedText &operator=(const TRepeatedText &) = delete;

    static constexpr std::size_t Block = 2 << 20;
    const char *Text = nullptr;
    std::size_t Length, Mapped = 0;
};

} // namespace

// 2^31 + 5 lines hold more than a count holds: refused as a whole, and judged where a count
// says how many of them.
TEST(CInterfaceEdges, RefusesMoreLinesThanACountHolds)
{
    const TRepeatedText Lines((std::size_t{1} << 31) + 5, '\n');
    ASSERT_TRUE(Lines.Text);
    EXPECT_EQ(nadrevo_validate_lines(Lines.Text, Lines.Length, 0, NADREVO_RULE_CURRENT, nullptr,
                                     nullptr, SIZE_MAX),
              NADREVO_ERROR_ARGUMENT);
    std::int8_t Faults[5];
    EXPECT_EQ(nadrevo_validate_lines(Lines.Text, Lines.Length, 0, NADREVO_RULE_CURRENT, nullptr,
                                     Faults, 5),
              5);
    EXPECT_EQ(Faults[4], NADREVO_FAULT_BLANK);
    const std::size_t Lengths[] = {std::size_t{1} << 32};
    nadrevo_validation Result;
    EXPECT_EQ(nadrevo_validate_many(Lines.Text, Lengths, 1, 0, 0, &Result), NADREVO_ERROR_ARGUMENT);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// A call that runs out of memory says so, where an exception would have ended the program. The
// sanitizers keep memory of their own and report a failed allocation, so the test runs without.
TEST(CInterfaceEdges, RunsOutOfMemoryWithACode)
{
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
    GTEST_SKIP() << "ThreadSanitizer's allocator ends the program where memory runs out";
#endif
#endif
    const TRepeatedText Text(std::size_t{1} << 30, 'a');
    ASSERT_TRUE(Text.Text);
    rlimit Was;
    ASSERT_EQ(getrlimit(RLIMIT_AS, &Was), 0);
    rlimit Less = Was;
    // Room for what runs now, not for a copy of the text.
    Less.rlim_cur = 2 * Text.Mapped;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &Less), 0);
    const std::int32_t Cleaned = nadrevo_clean(Text.Text, Text.Length, nullptr, 0);
    setrlimit(RLIMIT_AS, &Was);
    EXPECT_EQ(Cleaned, NADREVO_ERROR_MEMORY);
}
#endif
#endif
