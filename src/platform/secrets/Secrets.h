#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Passwords that settings tables keep (the mail server's log-in): stored in a
// protected form, encrypted with the site's key, which lives neither in the
// database nor in the program but in a file only its owner may read.
//
// The stored form is "ENC2:" followed by the base64 of a 12-byte nonce, the
// AES-256-GCM cipher text and its 16-byte tag: a password of n bytes (UTF-8)
// takes 5 + 4 * ceil((n + 28) / 3) characters, 69 for 20 characters. The
// place the value is kept in is bound into the tag (not stored), so a value
// copied into another column does not open there: nobody who can change the
// settings tables can have the program send one password where another goes.
// Values of the earlier "ENC1:" form, stored before the place was bound,
// opened wherever they were copied to: they are no longer read, and the
// company's start-up rewrites every one of them in its place (Places.h).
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

// `place` names where a value is kept: "TABLE.COLUMN" for a column (the
// table without its owner, so that a company copied to another owner still
// opens its values), "velto.ini:Section/Key" for a setting of that file,
// "*.p12.pass" for the pass phrase files beside the signing identities.

// The protected form of `secret` for `place` (empty stays empty). Makes the
// key file when there is none and `newKey` allows it; several programs doing
// so at once all end with the one key that was made first. Throws SecretError.
QString protect(const QString& secret, const QString& place, NewKey newKey = NewKey::Allowed);

// HMAC-SHA256 of `message` under the site's key, `purpose` bound in ("Query
// Builder log-on"): what every workstation of the site computes alike and
// nobody without the key can, a password for a role among them. Makes the
// key as protect() does. Throws SecretError.
QByteArray siteDigest(const QByteArray& message, const QString& purpose, NewKey newKey = NewKey::Allowed);

// The secret back from its stored form in `place`. A value without the marker
// is taken as the secret itself (stored before passwords were protected); the
// next save protects it. Throws SecretError when the key file is missing or
// readable by others, the value was not protected for this place with this
// site's key, or it is of the earlier form.
QString reveal(const QString& stored, const QString& place);

// What to write back to `place` for a value read from it and not changed: a
// value in the current form stays as it is, one in clear is protected anew.
// Throws SecretError as protect() and reveal() do.
QString storedForm(const QString& stored, const QString& place);

// Whether the value is protected, in either form.
bool isProtected(const QString& stored);
// Whether the value is of the earlier form, which bound no place.
bool isEarlierForm(const QString& stored);
// The value of the earlier form rewritten in the current form, bound to
// `place`, where the rewrite of the stored values finds it; nothing else
// opens that form. Any other value comes back as it is. Throws SecretError
// when the key file is missing or readable by others, or the value does not
// open with this site's key.
QString rewrittenInPlace(const QString& stored, const QString& place);

// What password hashing needs of the cryptographic library.
// PBKDF2-HMAC-SHA256 of `secret` with `salt`: `bytes` bytes of key.
QByteArray deriveKey(const QByteArray& secret, const QByteArray& salt, int iterations, int bytes);
// `count` bytes from the system's secure random source.
QByteArray randomBytes(int count);
// Compares without revealing through its time where the two first differ.
bool sameBytes(const QByteArray& a, const QByteArray& b);

}  // namespace velto::secrets
