#pragma once

#include <QString>

namespace velto::contracts::custodian {

// The net amount in words as the custodian notes write it: `amount` as plain
// digits with an optional fraction, no sign ("117026.16"); upper-case words on
// the Indian scale up to the arab, the first two fraction digits as paisa (cut,
// not rounded; one digit is tens of paise): " ONE LAKH SEVENTEEN THOUSAND
// TWENTY SIX AND SIXTEEN PAISA  ONLY ". Every group but the arab's opens with a
// blank; from a hundred arab up the count of arabs is itself in words.
QString custodianAmountInWords(const QString& amount);

}  // namespace velto::contracts::custodian
