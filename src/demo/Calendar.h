#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::demo {

struct Holiday {
    QDate day;
    QString reason;
};

// The demo company trades the calendar year 2012 (service tax), or the same
// days a whole number of weeks later (GST): 626 weeks, into 2024, each day on
// its own weekday, so that expiries, holidays and week-ends fall alike.
inline constexpr qint64 kGstEraShiftDays = qint64{626} * 7;
inline const QDate kGstStart = QDate(2017, 7, 1);
// The days of 2012 moved into the era of `day`.
QDate inEraOf(const QDate& day, const QDate& in2012);
bool isGstEra(const QDate& day);

// The exchanges' trading holidays of the demo company's year (the calendar
// year 2012, on which its financial year ends, or its GST twin), week-days only.
QList<Holiday> holidays(const QDate& ofYear = QDate(2012, 1, 1));

// `count` consecutive trading days from `first` on, passing over week-ends
// and holidays.
QList<QDate> tradingDays(int count, const QDate& first);

}  // namespace velto::demo
