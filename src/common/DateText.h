#pragma once

#include "Session.h"

#include <QDate>
#include <QString>

namespace velto {

// Date fields hold "dd-mm-yyyy". What a user types is first normalised: a
// text whose third character is no "-" is cut into day, month and year, so
// that 311224 and 31122024 both become 31-12-2024 (a two-digit year always
// lands in the 2000s). Empty text stays empty.
QString normaliseDateText(const QString& text);

// The day a date text names, day first: "31-12-2024", "1-1-2024",
// "31/12/2024", "31-DEC-2024" (English month names whatever the locale).
// The year has four digits. Invalid when the text names no calendar day.
QDate readDateText(const QString& text);

// Normalises `text` in place; true when it is empty or a date, and then
// `validDateText` of the session takes the normalised text.
bool CheckDateText(Session& s, QString& text);

// The day a "dd-mm-yyyy" text names, read as the database read it; throws
// when the text names no day.
QDate ToDbDate(const QString& text);

// `months` calendar months after `day` (before it when negative), as
// Oracle's ADD_MONTHS counted them and older company data relies on: the
// last day of a month gives the last day of the target month (28-02-2019
// plus one month is 31-03-2019), a day the target month lacks its last day.
QDate AddMonths(const QDate& day, int months);

// The database server's current day.
QDate GetServerDate(const Session& s);

}  // namespace velto
