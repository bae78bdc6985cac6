// A build without a cryptographic library: no cipher, and so no masking.
#include "lib/Aes.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

std::unique_ptr<TAes> MakeAes(std::span<const std::uint8_t>)
{
    return nullptr;
}

bool SystemRandom(std::span<std::uint8_t>)
{
    return false;
}

// No TAes is ever made here; a pointer to one is still destroyed where it is null. Not defaulted:
// the class is the same class where a cipher is linked, and frees its context there.
TAes::~TAes() {}

void TAes::Encrypt(const std::uint8_t *, std::uint8_t *, std::size_t) {}

} // namespace detail
NADREVO_END_NAMESPACE
