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

namespace {

// The refusal of `typed` in one of the two wordings.
QString refusal(const QString& typed, const QString& length, const QString& characters) {
    switch (passwordPolicyFault(typed)) {
    case PasswordFault::Length:
        return length;
    case PasswordFault::Characters:
        return characters;
    case PasswordFault::None:
        break;
    }
    return {};
}

}  // namespace

QString passwordPolicyRefusal(const QString& typed) {
    return refusal(typed, QStringLiteral("Password Length must be greater than 5 and less than 8"),
                   QStringLiteral("Password must be AlphaNumeric"));
}

QString firstPasswordRefusal(const QString& typed) {
    return refusal(typed, QStringLiteral("The password must be 5 to 8 characters long."),
                   QStringLiteral("The password needs at least one digit and one capital letter."));
}

}  // namespace velto::utilities
