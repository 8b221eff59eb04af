/*
 * Checks a detached Ed25519 signature with libcrypto. It builds a key from the 32 raw bytes and
 * runs a one-shot DigestVerify with no digest named. Any failure along the way, including a wrong
 * length, is reported as false rather than thrown.
 */
#include "common/update/signature.h"

#include <memory>
#include <openssl/evp.h>

namespace vema::update {

bool VerifySignature(const QByteArray &publicKey, const uchar *data, qint64 size,
                     const QByteArray &signature) {
    if (publicKey.size() != PublicKeySize || signature.size() != SignatureSize || size < 0 ||
        (size > 0 && !data))
        return false;
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY *)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // For zero bytes, OpenSSL receives the address of this byte instead of a possibly null `data`.
    // With a length of 0 it is never read.
    static const unsigned char empty = 0;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            static_cast<size_t>(signature.size()), size > 0 ? data : &empty,
                            static_cast<size_t>(size)) == 1;
}

} // namespace vema::update
