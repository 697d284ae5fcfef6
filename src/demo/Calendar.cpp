/*
 * Keeps a single holiday table for 2012 and derives the later year's dates by shifting it, then
 * picks trading days by checking week-ends and that table. The date passed in decides the era.
 */
#include "Calendar.h"

#include <algorithm>

namespace velto::demo {

bool isGstEra(const QDate& day) { return day >= kGstStart; }

// 626 weeks are 4382 days, so Thursday 26 January 2012 becomes Thursday 25 January 2024.
QDate inEraOf(const QDate& day, const QDate& in2012) {
    return isGstEra(day) ? in2012.addDays(kGstEraShiftDays) : in2012;
}

QList<Holiday> holidays(const QDate& ofYear) {
    static const QList<Holiday> days{
        {QDate(2012, 1, 26), QStringLiteral("Republic Day")},
        {QDate(2012, 2, 20), QStringLiteral("Mahashivratri")},
        {QDate(2012, 3, 8), QStringLiteral("Holi")},
        {QDate(2012, 4, 5), QStringLiteral("Mahavir Jayanti")},
        {QDate(2012, 4, 6), QStringLiteral("Good Friday")},
        {QDate(2012, 5, 1), QStringLiteral("Maharashtra Day")},
        {QDate(2012, 8, 15), QStringLiteral("Independence Day")},
        {QDate(2012, 8, 20), QStringLiteral("Ramzan Id")},
        {QDate(2012, 9, 19), QStringLiteral("Ganesh Chaturthi")},
        {QDate(2012, 10, 2), QStringLiteral("Mahatma Gandhi Jayanti")},
        {QDate(2012, 10, 24), QStringLiteral("Dasara")},
        {QDate(2012, 11, 14), QStringLiteral("Diwali Balipratipada")},
        {QDate(2012, 11, 28), QStringLiteral("Gurunanak Jayanti")},
        {QDate(2012, 12, 25), QStringLiteral("Christmas")},
    };
    QList<Holiday> inEra;
    for (const Holiday& h : days)
        inEra << Holiday{inEraOf(ofYear, h.day), h.reason};
    return inEra;
}

QList<QDate> tradingDays(int count, const QDate& first) {
    // The table covers one year in the era of `first`; days beyond it are checked for week-ends
    // alone.
    const QList<Holiday> year = holidays(first);
    QList<QDate> days;
    // Two days from 4 April 2012 are the 4th and the 9th: two holidays and a week-end lie between.
    for (QDate day = first; days.size() < count; day = day.addDays(1)) {
        const bool holiday = std::any_of(year.begin(), year.end(), [&day](const Holiday& h) { return h.day == day; });
        if (day.dayOfWeek() <= 5 && !holiday)
            days << day;
    }
    return days;
}

}  // namespace velto::demo
