#pragma once

#include <QString>
#include <QtGlobal>

namespace velto {

// The amount in words of every document (contract and custodian notes,
// cheques, transfer forms), from a count of whole paise: the amount is
// rounded to paise once, by the books' rule (paise() of Rounding.h), before
// it comes here, so the words always say what the figures beside them show
// (a sum of bills such as 801.359999999999 reads as 801.36, not "... THIRTY
// FIVE PAISA"). A negative amount reads as its size: the documents print its
// direction beside it. Upper-case words on the Indian scale, with the blanks
// notes and cheques have always carried: " ONE HUNDRED ONE AND FIVE PAISA  ONLY ".
// From 100 crore up, the count of crores is itself written in words.
QString amountInWords(qint64 paise);
// Rupees as a double or text are refused here: round them to paise first.
QString amountInWords(double) = delete;
QString amountInWords(const QString&) = delete;

// 0 to 99 in words, in mixed case ("Forty Five"; empty for 0).
QString twoDigitWords(int n);

}  // namespace velto
