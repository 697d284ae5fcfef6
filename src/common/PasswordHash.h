#pragma once

#include <QString>

namespace velto {

// Stored passwords are salted PBKDF2-HMAC-SHA256 hashes carrying their own
// parameters: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64). Passwords are
// upper-cased before hashing and checking, so log-in stays case-insensitive as
// users expect. Every check of a password goes through verifyPassword.

// Throws std::invalid_argument for an empty password: an empty stored value
// would let an empty typed password in.
QString hashPassword(const QString& password);
// False for an empty password and for anything that is not a hash of ours.
bool verifyPassword(const QString& password, const QString& stored);

// Column width that holds a stored hash.
inline constexpr int kPasswordHashWidth = 200;

}  // namespace velto
