/*
 * Wraps OpenSSL for password hashing: it stretches a secret into a key, draws random bytes and
 * compares two byte arrays. The two functions that can fail throw SecretError, so a caller never
 * goes on with a half-filled buffer.
 */
#include "Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace velto::secrets {

QByteArray deriveKey(const QByteArray& secret, const QByteArray& salt, int iterations, int bytes) {
    QByteArray out(bytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), int(out.size()), reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw SecretError("key derivation failed");
    return out;
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw SecretError("no random bytes from the system");
    return bytes;
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // CRYPTO_memcmp reads the same count from both arrays, so the sizes must match before it runs.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace velto::secrets
