#pragma once

#include <QString>

namespace velto {

// Stored passwords are salted PBKDF2-HMAC-SHA256 hashes carrying their own
// parameters: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64). Passwords are
// upper-cased before hashing and checking, so log-in stays case-insensitive as
// users expect. Every check of a password goes through verifyPassword.

// A password of a screen rather than of a user (the brokerage master's) keeps
// its letter case: it is hashed and checked as typed.
enum class LetterCase { Ignored, Kept };

// Throws std::invalid_argument for an empty password: an empty stored value
// would let an empty typed password in.
QString hashPassword(const QString& password, LetterCase letterCase = LetterCase::Ignored);
// False for an empty password and for anything that is not a hash of ours.
// A non-empty password costs one key derivation whatever is stored, so that
// a refusal takes as long for an unknown user as for a wrong password.
bool verifyPassword(const QString& password, const QString& stored, LetterCase letterCase = LetterCase::Ignored);
// Whether `stored` is a hash that verifyPassword can check.
bool isPasswordHash(const QString& stored);
// Whether `stored` is a hash of ours made with fewer iterations than new
// hashes get: hashes of older versions, to be made again from the password
// typed at a successful log-in.
bool isWeakerPasswordHash(const QString& stored);
// How many keys this program has derived, for tests of the point above.
quint64 passwordDerivations();

// The iterations of new hashes: kPasswordHashIterations unless changed. A
// stored hash carries its own count, so older and newer hashes verify alike.
// Only the test suite lowers it (to kLeastPasswordHashIterations, the least
// verifyPassword accepts), so that its many users cost nothing to make.
inline constexpr int kPasswordHashIterations = 600000;
inline constexpr int kLeastPasswordHashIterations = 1000;
void setPasswordHashIterations(int iterations);
int passwordHashIterations();

// Column width that holds a stored hash.
inline constexpr int kPasswordHashWidth = 200;

}  // namespace velto
