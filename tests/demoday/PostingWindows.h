#pragma once

#include "billing/screens/Option_Posting.h"
#include "billing/screens/posting.h"
#include "common/Session.h"

#include <QDate>

namespace velto::test {

// The day's bills as staff post them from the two posting windows:
// "Bill Posting(MTM+Expiry)" for its daily MTM and, on a day a month
// expires, its expiry bills; then "Option Bill Posting" alike. Each
// "Proceed(F9)" on the window as staff leave it, answered as they answer:
// go on, and "OK" at the day's trial difference.
void postByTheWindows(Session& s, const QDate& day);

}  // namespace velto::test
