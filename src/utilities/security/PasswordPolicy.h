#pragma once

#include <QString>

namespace velto::utilities {

// What every new password must be: 5 to 8 characters as typed, with at
// least one digit and one capital letter (small letters and marks are
// allowed but do not count). Answers the refusal to show under "Validate",
// or empty text when the password may be stored.
QString passwordPolicyRefusal(const QString& typed);

}  // namespace velto::utilities
