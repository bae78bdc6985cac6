#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include <nadrevo/common.h>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// AES from the system's cryptographic library, which the build links where it finds one; a build
// without one has no cipher, and masking says it is not available. A plain class, not an
// interface: a virtual one would give the static library type information beside its interface.
class TAes
{
  public:
    TAes(const TAes &) = delete;
    TAes &operator=(const TAes &) = delete;
    ~TAes();
    // Count blocks of 16 bytes, each enciphered on its own.
    void Encrypt(const std::uint8_t *In, std::uint8_t *Out, std::size_t Count);

  private:
    friend std::unique_ptr<TAes> MakeAes(std::span<const std::uint8_t> Key);
    explicit TAes(void *Context) : Context(Context) {}
    // The library's own cipher context; a build without a cipher never reads it.
    [[maybe_unused]] void *Context;
};

// AES under a key of 16, 24 or 32 bytes; null where the build has no cipher.
std::unique_ptr<TAes> MakeAes(std::span<const std::uint8_t> Key);

// Fills Bytes from the operating system's random source; false where it failed or the build has
// no cipher to use them with.
bool SystemRandom(std::span<std::uint8_t> Bytes);

} // namespace detail
NADREVO_END_NAMESPACE
