#pragma once
// Detached Ed25519 signatures of the downloaded installers. The maker signs
// each file on the server with its private key (scripts/sign-update.sh) and
// publishes the 64-byte signature beside it as "<file>.sig"; the programs
// check it against the public key of the settings before the file is kept.
// The check uses OpenSSL's libcrypto, which Qt Network already loads for TLS.
#include <QByteArray>
#include <QtGlobal>

namespace vema::update {

inline constexpr qsizetype SignatureSize = 64;
inline constexpr qsizetype PublicKeySize = 32;

// True when `signature` is the Ed25519 signature of the `size` bytes at `data`
// by the key `publicKey` (32 bytes). False for anything else, also for a key
// or signature of the wrong length.
bool VerifySignature(const QByteArray &publicKey, const uchar *data, qint64 size,
                     const QByteArray &signature);
inline bool VerifySignature(const QByteArray &publicKey, const QByteArray &data,
                            const QByteArray &signature) {
    return VerifySignature(publicKey, reinterpret_cast<const uchar *>(data.constData()), data.size(),
                           signature);
}

} // namespace vema::update
