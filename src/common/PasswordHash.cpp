#include "PasswordHash.h"

#include "platform/secrets/Secrets.h"

#include <QStringList>
#include <stdexcept>

namespace velto {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 310000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return secrets::deriveKey(password.toUpper().toUtf8(), salt, iterations, kHashBytes);
}

}  // namespace

QString hashPassword(const QString& password) {
    if (password.isEmpty())
        throw std::invalid_argument("empty password");
    const QByteArray salt = secrets::randomBytes(kSaltBytes);
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kIterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool verifyPassword(const QString& password, const QString& stored) {
    if (password.isEmpty())
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != kHashBytes)
        return false;
    return secrets::sameBytes(derive(password, salt, iterations), expected);
}

}  // namespace velto
