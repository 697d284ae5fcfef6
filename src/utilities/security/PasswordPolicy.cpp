#include "PasswordPolicy.h"

#include <algorithm>

namespace velto::utilities {

QString passwordPolicyRefusal(const QString& typed) {
    if (typed.size() < 5 || typed.size() > 8)
        return QStringLiteral("Password Length must be greater than 5 and less than 8");
    const auto has = [&typed](char from, char to) {
        return std::any_of(typed.begin(), typed.end(),
                           [from, to](QChar c) { return c >= QLatin1Char(from) && c <= QLatin1Char(to); });
    };
    if (!has('0', '9') || !has('A', 'Z'))
        return QStringLiteral("Password must be AlphaNumeric");
    return {};
}

}  // namespace velto::utilities
