#pragma once

#include <QStringView>
#include <optional>

namespace velto {

// An amount as staff type it into an amount box: an optional sign, the
// rupees plain ("150000") or grouped the Indian way ("1,50,000") or the
// Western way ("150,000", "1 500"), one separator throughout, then paise
// after a point. Blanks around it are allowed. None for anything else
// ("1,5000", "15,00", "1.500,50", "12abc", an exponent) and for a blank
// text, which the caller reads as its box requires: a box is never saved as
// 0 because its text could not be read.
std::optional<double> readAmount(QStringView text);

// The same amount as plain text, its blanks and group separators dropped and
// its sign and paise as typed ("-1,50,000.5" gives "-150000.5"), for boxes
// with rules of their own on top (no sign, at most two decimals).
std::optional<QString> plainAmountText(QStringView text);

}  // namespace velto
