#pragma once

#include "common/Session.h"

namespace velto::brokerage {

// Some firms keep the brokerage master behind a password of its own. It lives
// in the company database as a salted hash, letter case kept, set by an
// administrator (velto --set-brokerage-password); nothing is built in.

// Replaces the password; throws std::invalid_argument for an empty one.
void setBrokeragePassword(const Session& s, const QString& password);

// Whether `typed` is the password, exactly; false while none is set.
bool brokeragePasswordMatches(const Session& s, const QString& typed);

}  // namespace velto::brokerage
