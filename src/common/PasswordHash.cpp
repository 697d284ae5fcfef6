/*
 * Turns a password into a text that carries its own salt and iteration count, and checks a typed
 * password against such a text. Hashing and checking share derive(), and whatever reads a stored
 * text goes through parse(), so one set of rules decides what counts as a hash. New hashes take
 * their count from a program-wide setting, checks from the stored text.
 */
#include "PasswordHash.h"

#include "platform/secrets/Secrets.h"

#include <QStringList>
#include <atomic>
#include <optional>
#include <stdexcept>

namespace velto {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
// parse() accepts only this length, so a change would shut out every hash already stored. The
// salt's length may change, as parse() only wants it not empty. With a six-digit count the stored
// text has 13 + 6 + 24 + 44 characters and three separators, 90 in all.
constexpr int kHashBytes = 32;

std::atomic<quint64> derivations{0};

QByteArray derive(const QString& password, const QByteArray& salt, int iterations, LetterCase letterCase) {
    ++derivations;
    const QString typed = letterCase == LetterCase::Ignored ? password.toUpper() : password;
    return secrets::deriveKey(typed.toUtf8(), salt, iterations, kHashBytes);
}

struct StoredHash {
    int iterations = 0;
    QByteArray salt, hash;
};

std::optional<StoredHash> parse(const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    StoredHash h;
    bool ok = false;
    h.iterations = parts[1].toInt(&ok);
    if (!ok || h.iterations < kLeastPasswordHashIterations)
        return std::nullopt;
    h.salt = QByteArray::fromBase64(parts[2].toLatin1());
    h.hash = QByteArray::fromBase64(parts[3].toLatin1());
    // fromBase64 does not fail on damaged text but skips foreign characters, so the lengths are
    // checked instead.
    if (h.salt.isEmpty() || h.hash.size() != kHashBytes)
        return std::nullopt;
    return h;
}

int& iterationsOfNewHashes() {
    static int iterations = kPasswordHashIterations;
    return iterations;
}

}  // namespace

void setPasswordHashIterations(int iterations) {
    // A hash made with fewer would be refused by parse(), and its password would never verify.
    if (iterations < kLeastPasswordHashIterations)
        throw std::invalid_argument("too few password hash iterations");
    iterationsOfNewHashes() = iterations;
}

int passwordHashIterations() { return iterationsOfNewHashes(); }

QString hashPassword(const QString& password, LetterCase letterCase) {
    if (password.isEmpty())
        throw std::invalid_argument("empty password");
    // A fresh salt gives equal passwords different texts, so two stored texts cannot be compared
    // with each other.
    const QByteArray salt = secrets::randomBytes(kSaltBytes);
    const int iterations = passwordHashIterations();
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, iterations, letterCase).toBase64())}
        .join(QLatin1Char('$'));
}

bool verifyPassword(const QString& password, const QString& stored, LetterCase letterCase) {
    if (password.isEmpty())
        return false;
    const auto h = parse(stored);
    if (!h) {
        // The same work as a real check, so that no user id is told apart
        // from another by the time its refusal takes.
        derive(password, QByteArray(kSaltBytes, '\0'), passwordHashIterations(), letterCase);
        return false;
    }
    return secrets::sameBytes(derive(password, h->salt, h->iterations, letterCase), h->hash);
}

bool isPasswordHash(const QString& stored) { return parse(stored).has_value(); }

bool isWeakerPasswordHash(const QString& stored) {
    const auto h = parse(stored);
    return h && h->iterations < passwordHashIterations();
}

quint64 passwordDerivations() { return derivations; }

}  // namespace velto
