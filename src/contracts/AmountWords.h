#pragma once

#include <QString>

namespace velto::contracts {

// The amount-in-words line of a contract note: `amount` as plain digits with
// an optional fraction, no sign ("117026.16"); upper-case words on the
// Indian scale, the first two fraction digits as paisa (cut, not rounded),
// with the blanks notes have always carried: " ONE HUNDRED ONE AND FIVE PAISA  ONLY ".
// From 100 crore up, the count of crores is itself written in words.
QString amountInWords(const QString& amount);

}  // namespace velto::contracts
