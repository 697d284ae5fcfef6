#pragma once

#include <QString>

namespace velto {

// The amount in words of every document (contract and custodian notes, cheques, transfer forms):
// `amount` as plain digits with an optional fraction, no sign ("117026.16");
// upper-case words on the Indian scale, the first two fraction digits as
// paisa (cut, not rounded; one digit is tens of paise), with the blanks
// notes and cheques have always carried: " ONE HUNDRED ONE AND FIVE PAISA  ONLY ".
// From 100 crore up, the count of crores is itself written in words.
QString amountInWords(const QString& amount);

// 0 to 99 in words, in mixed case ("Forty Five"; empty for 0).
QString twoDigitWords(int n);

}  // namespace velto
