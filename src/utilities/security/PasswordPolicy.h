#pragma once

#include <QString>

namespace velto::utilities {

// What every new password must be: 5 to 8 characters as typed, with at
// least one digit and one capital letter (small letters and marks are
// allowed but do not count).
enum class PasswordFault { None, Length, Characters };
PasswordFault passwordPolicyFault(const QString& typed);

// The refusal shown wherever a password is set (user maintenance under
// "Validate", the password change, the command line, a new company's first
// user), or empty text when the password may be stored.
QString passwordPolicyRefusal(const QString& typed);

// The rule in a line, for a window to state before the user types.
QString passwordPolicyRule();

}  // namespace velto::utilities
