#pragma once

#include "MarginReader.h"
#include "platform/files/Files.h"

#include <optional>

namespace velto::margin {

// How the margin files' fields become values. Older versions handed most of
// them to Oracle as quoted text; each conversion here gives what the database
// gave, in C++, so no file text reaches a statement.

// A field Oracle converted itself: empty is no value; text that is no number
// is a reason for a bad line.
files::Parsed<std::optional<double>> textNumber(QStringView field);

// A Text number that is a percentage: within 0 to 100, else a reason.
files::Parsed<std::optional<double>> percentageNumber(QStringView field);

// A field handed over as a literal number: empty or no number is a bad line.
files::Parsed<double> literalNumber(QStringView field);

// A margin file's date in its layout's form.
files::Parsed<QDate> marginDate(QStringView field, MarginDateForm form);

// Why a value is wider than its column ("longer than 2 characters (3)"),
// empty when it fits.
QString tooWide(QStringView value, qsizetype width);

}  // namespace velto::margin
