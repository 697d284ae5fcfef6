#pragma once

#include <QString>

namespace velto::utilities {

// What every new password must be: 5 to 8 characters as typed, with at
// least one digit and one capital letter (small letters and marks are
// allowed but do not count).
enum class PasswordFault { None, Length, Characters };
PasswordFault passwordPolicyFault(const QString& typed);

// The refusal user maintenance shows under "Validate", or empty text when
// the password may be stored.
QString passwordPolicyRefusal(const QString& typed);

// The same rule worded for someone setting up a company for the first time,
// who has not met user maintenance's terse texts yet.
QString firstPasswordRefusal(const QString& typed);

}  // namespace velto::utilities
