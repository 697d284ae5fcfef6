#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace velto::demo {

struct Holiday {
    QDate day;
    QString reason;
};

// The exchanges' trading holidays of the demo company's year (the calendar
// year 2012, on which its financial year ends), week-days only.
const QList<Holiday>& holidays();

// `count` consecutive trading days from `first` on, passing over week-ends
// and holidays.
QList<QDate> tradingDays(int count, const QDate& first);

}  // namespace velto::demo
