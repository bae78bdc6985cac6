#pragma once

/// @file
/// Masking real numbers: each valid number replaced by a stand-in of the same kind, the same under
/// a key every time, never the same for two numbers, and turned back only with the key. The
/// stand-in is FF1 (NIST SP 800-38G) over AES-256 of the number's place among the numbers that
/// share what it keeps.

#include <nadrevo/common.h>
#include <nadrevo/kind.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

/// Whether this build masks: it needs a cryptographic library, which the Windows and WebAssembly
/// builds are made without. Elsewhere MakeMasker and NewMaskKeyText give nothing.
[[nodiscard]] bool MaskingAvailable();

/// A key of 256 bits.
struct MaskKey
{
    std::array<std::uint8_t, 32> Bytes{};
};

/// The key in the text of a key file: 64 hexadecimal digits, with blanks and line ends around
/// them; nothing for any other text. The text is not kept or shown anywhere.
[[nodiscard]] std::optional<MaskKey> ParseMaskKey(std::string_view Text);

/// A new key from the operating system's random source, as a key file holds it: 64 hexadecimal
/// digits and a line end. Empty where the build does not mask or the source failed.
[[nodiscard]] std::string NewMaskKeyText();

/// Why a text holds no key, for the message of a front end.
inline constexpr std::string_view MaskKeyProblemText =
    "a key is 64 hexadecimal digits, as nadrevo-cli mask --new-key writes it";

/// Why a build does not mask, for the message of a front end.
inline constexpr std::string_view MaskingUnavailableText =
    "masking is not available in this build of Nadrevo: it needs a cryptographic library, which "
    "the Windows and WebAssembly builds and the Python wheel are made without";

/// What a stand-in keeps of the number it stands in for.
enum class MaskKeep : std::uint8_t
{
    /// The kind, and: the letter and sex (national and resident numbers), the category (resident
    /// numbers), the length (donation codes). Business numbers always keep the rules they pass.
    Facts,
    /// The kind alone.
    Kind,
};

/// Stand-ins under one key. Used by one thread at a time, as a Generator is; its views hold until
/// its next call, and no longer than it.
class Masker
{
  public:
    Masker(Masker &&) noexcept;
    Masker &operator=(Masker &&) noexcept;
    ~Masker();

    /// The stand-in of Number, a valid number of one of Kinds (business numbers under the current
    /// rule), recognised as Validate recognises it; Number is the number alone, without blanks.
    /// Empty for a text that is no such number.
    [[nodiscard]] std::string_view Mask(std::string_view Number,
                                        KindSet Kinds = KindSet::All()) NADREVO_LIFETIMEBOUND;
    /// The number a stand-in was made from, under the same key and keep; empty as for Mask.
    [[nodiscard]] std::string_view Unmask(std::string_view StandIn,
                                          KindSet Kinds = KindSet::All()) NADREVO_LIFETIMEBOUND;

  private:
    friend std::optional<Masker> MakeMasker(const MaskKey &, MaskKeep);
    struct State;
    explicit Masker(std::unique_ptr<State> Keyed);
    std::unique_ptr<State> Keyed;
};

/// A masker under Key; nothing where the build does not mask.
[[nodiscard]] std::optional<Masker> MakeMasker(const MaskKey &Key, MaskKeep Keep = MaskKeep::Facts);

NADREVO_END_NAMESPACE
