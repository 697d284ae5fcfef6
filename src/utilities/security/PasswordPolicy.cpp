#include "PasswordPolicy.h"

#include <algorithm>

namespace velto::utilities {

PasswordFault passwordPolicyFault(const QString& typed) {
    if (typed.size() < 5 || typed.size() > 8)
        return PasswordFault::Length;
    const auto has = [&typed](char from, char to) {
        return std::any_of(typed.begin(), typed.end(),
                           [from, to](QChar c) { return c >= QLatin1Char(from) && c <= QLatin1Char(to); });
    };
    if (!has('0', '9') || !has('A', 'Z'))
        return PasswordFault::Characters;
    return PasswordFault::None;
}

QString passwordPolicyRule() {
    return QStringLiteral("The password: 5 to 8 characters, with at least one digit and one capital letter.");
}

QString passwordPolicyRefusal(const QString& typed) {
    // One wording wherever a password is set: older versions said "greater
    // than 5 and less than 8" of a rule that takes 5 and 8 characters.
    switch (passwordPolicyFault(typed)) {
    case PasswordFault::Length:
        return QStringLiteral("The password must be 5 to 8 characters long.");
    case PasswordFault::Characters:
        return QStringLiteral("The password needs at least one digit and one capital letter.");
    case PasswordFault::None:
        break;
    }
    return {};
}

}  // namespace velto::utilities
