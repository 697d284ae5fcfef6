#pragma once

#include "common/Session.h"

#include <stdexcept>

namespace velto::utilities {

// A write refused because the logged-in user may not use "Security".
class SecurityRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stores of users and their rights are the "Security" window's, under
// "&Utilities": each write asks the logged-in user's rights again, as the
// voucher and client stores do, so that a window opened before the menu was
// locked for him writes nothing after. Throws SecurityRefused, saying so,
// when they close it.
void requireSecurityRight(const Session& s);

}  // namespace velto::utilities
