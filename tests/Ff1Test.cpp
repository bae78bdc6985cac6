#include "lib/Ff1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nadrevo::detail;

namespace {

std::vector<std::uint8_t> Bytes(const std::string &Hex)
{
    std::vector<std::uint8_t> Result;
    for (std::size_t I = 0; I < Hex.size(); I += 2)
        Result.push_back(static_cast<std::uint8_t>(std::stoul(Hex.substr(I, 2), nullptr, 16)));
    return Result;
}

const std::string Key256 = "2B7E151628AED2A6ABF7158809CF4F3CEF4359D8D580AA4F7F036D6F04FC6A94";

} // namespace

// The radix-10 samples NIST publishes for FF1 (FF1samples), for each key length with and without
// a tweak: 0123456789 enciphered, and deciphered back.
TEST(Ff1, MatchesThePublishedSamples)
{
    const struct
    {
        std::size_t KeyBytes;
        const char *Tweak;
        std::uint64_t Cipher;
    } Samples[] = {
        {16, "", 2433477484}, {16, "39383736353433323130", 6124200773},
        {24, "", 2830668132}, {24, "39383736353433323130", 2496655549},
        {32, "", 6657667009}, {32, "39383736353433323130", 1001623463},
    };
    for (const auto &Sample : Samples) {
        const auto Key = Bytes(Key256.substr(0, 2 * Sample.KeyBytes));
        const auto Aes = MakeAes(Key);
        ASSERT_TRUE(Aes);
        const auto Tweak = Bytes(Sample.Tweak);
        EXPECT_EQ(Ff1Encrypt(*Aes, 123456789, 10, Tweak), Sample.Cipher)
            << Sample.KeyBytes << " bytes, tweak " << Sample.Tweak;
        EXPECT_EQ(Ff1Decrypt(*Aes, Sample.Cipher, 10, Tweak), 123456789u);
    }
}

// Every length masking uses, and tweaks that spill into a second block of the round function's
// input: each value comes back, and a small domain is permuted whole.
TEST(Ff1, PermutesEveryLengthAndComesBack)
{
    const auto Aes = MakeAes(Bytes(Key256));
    ASSERT_TRUE(Aes);
    const auto LongTweak = Bytes("000102030405060708090A0B0C0D0E0F1011");
    std::uint64_t Values = 10;
    for (unsigned Digits = 2; Digits <= 18; ++Digits) {
        Values *= 10;
        for (const std::uint64_t Value : {std::uint64_t{0}, Values / 3, Values - 1}) {
            const std::uint64_t Cipher = Ff1Encrypt(*Aes, Value, Digits, LongTweak);
            EXPECT_LT(Cipher, Values) << Digits;
            EXPECT_EQ(Ff1Decrypt(*Aes, Cipher, Digits, LongTweak), Value) << Digits;
        }
    }
    std::vector<bool> Seen(1000);
    for (std::uint64_t Value = 0; Value < Seen.size(); ++Value) {
        const std::uint64_t Cipher = Ff1Encrypt(*Aes, Value, 3, {});
        ASSERT_LT(Cipher, Seen.size());
        EXPECT_FALSE(Seen[Cipher]) << Value;
        Seen[Cipher] = true;
    }
}
