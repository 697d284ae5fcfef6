#pragma once

#include "platform/db/Values.h"

#include <QString>
#include <QVariant>

// How reports and grids show a value by a display format, and how they read
// a number out of the text of a cell.
namespace velto::format {

// `format` is "0.00" style for numbers (as many decimals as zeros after the
// point; "0" for none) or a date pattern ("dd-MM-yyyy"). A value the format
// does not fit (text under a number format) shows as it is. Without a
// format, dates show as "dd-MM-yyyy" and numbers in their plain form.
QString formatValue(const QVariant& value, const QString& format, db::FieldKind kind = db::FieldKind::Text);

// Whether `format` is a number format, and its number of decimals.
bool isNumberFormat(const QString& format, int* decimals = nullptr);

// The number at the start of a text, as older versions' grids and boxes read
// amounts: leading blanks skipped, an optional sign, digits with one decimal
// point and an optional exponent; the rest is ignored. Text that does not
// begin with a number counts 0 ("12abc" is 12, "abc" and "" are 0, "1,234" is 1).
double leadingNumber(const QString& text);

// A number as plain text: at most 15 significant digits, no trailing zeros,
// never an exponent (1200, 12.5, 0.25, -117026.16); a whole number that a
// double holds exactly in every digit (1100000000000019).
QString plainForm(double value);
// Without the zero before the point: "0.5" -> ".5", "-0.50" -> "-.50".
QString withoutLeadingZero(QString text);
// As the database wrote a number into text (a contract's strike in its
// name, a field of a trade file): plain, without a digit before the point
// below one (".5", "62.5").
QString databaseNumberText(double value);

}  // namespace velto::format
