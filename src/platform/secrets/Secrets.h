#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Passwords that settings tables keep (the mail server's log-in): stored in a
// protected form, encrypted with the site's key, which lives neither in the
// database nor in the program but in a file only its owner may read.
//
// The stored form is "ENC1:" followed by the base64 of a 12-byte nonce, the
// AES-256-GCM cipher text and its 16-byte tag: a password of n bytes (UTF-8)
// takes 5 + 4 * ceil((n + 28) / 3) characters, 69 for 20 characters.
//
// The key file is $VELTO_SITE_KEY, else ~/.config/velto/site.key: 32 random
// bytes in base64, made once on first use with mode 0600. Every workstation of a
// site needs a copy of the same file (mode 0600) to read the passwords.
namespace velto::secrets {

class SecretError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString siteKeyPath();

// Whether protect() may make the site's key on a workstation that has none.
// Refused where values protected with the site's key are already stored: a
// new key would never open them.
enum class NewKey { Allowed, Refused };

// The protected form of `secret` (empty stays empty). Makes the key file
// when there is none and `newKey` allows it; several programs doing so at
// once all end with the one key that was made first. Throws SecretError.
QString protect(const QString& secret, NewKey newKey = NewKey::Allowed);

// The secret back from its stored form. A value without the marker is taken
// as the secret itself (stored before passwords were protected); the next
// save protects it. Throws SecretError when the key file is missing or
// readable by others, or the value was not protected with this site's key.
QString reveal(const QString& stored);

bool isProtected(const QString& stored);

// What password hashing needs of the cryptographic library.
// PBKDF2-HMAC-SHA256 of `secret` with `salt`: `bytes` bytes of key.
QByteArray deriveKey(const QByteArray& secret, const QByteArray& salt, int iterations, int bytes);
// `count` bytes from the system's secure random source.
QByteArray randomBytes(int count);
// Compares without revealing through its time where the two first differ.
bool sameBytes(const QByteArray& a, const QByteArray& b);

}  // namespace velto::secrets
