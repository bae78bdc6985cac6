// AES from OpenSSL's libcrypto, through EVP, which uses the processor's AES instructions where it
// has them.
#include "lib/Aes.h"

#include <cerrno>
#include <openssl/evp.h>
#include <sys/random.h>

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

const EVP_CIPHER *CipherFor(std::size_t KeyBytes)
{
    switch (KeyBytes) {
    case 16:
        return EVP_aes_128_ecb();
    case 24:
        return EVP_aes_192_ecb();
    case 32:
        return EVP_aes_256_ecb();
    }
    return nullptr;
}

} // namespace

TAes::~TAes()
{
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX *>(Context));
}

void TAes::Encrypt(const std::uint8_t *In, std::uint8_t *Out, std::size_t Count)
{
    int Written = 0;
    EVP_EncryptUpdate(static_cast<EVP_CIPHER_CTX *>(Context), Out, &Written, In,
                      static_cast<int>(Count * 16));
}

std::unique_ptr<TAes> MakeAes(std::span<const std::uint8_t> Key)
{
    const EVP_CIPHER *Cipher = CipherFor(Key.size());
    EVP_CIPHER_CTX *Context = Cipher ? EVP_CIPHER_CTX_new() : nullptr;
    if (!Context)
        return nullptr;
    std::unique_ptr<TAes> Aes(new TAes(Context));
    if (EVP_EncryptInit_ex(Context, Cipher, nullptr, Key.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(Context, 0) != 1)
        return nullptr;
    return Aes;
}

bool SystemRandom(std::span<std::uint8_t> Bytes)
{
    std::size_t Filled = 0;
    while (Filled < Bytes.size()) {
        const ssize_t Got = getrandom(Bytes.data() + Filled, Bytes.size() - Filled, 0);
        if (Got < 0 && errno != EINTR)
            return false;
        if (Got < 0)
            continue;
        Filled += static_cast<std::size_t>(Got);
    }
    return true;
}

} // namespace detail
NADREVO_END_NAMESPACE
