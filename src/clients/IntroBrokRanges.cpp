/*
 * Loads, extends, checks and stores the date ranges over which an introducer's percentage holds
 * for a client on an exchange. The ranges travel as grid texts; save alone turns them into dates
 * and numbers, and it refuses the whole list at the first problem. addRange and followingRange
 * work on texts without touching the database, so their results last only once save has stored
 * them.
 */
#include "IntroBrokRanges.h"

#include "common/DateText.h"
#include "common/Rounding.h"

#include <algorithm>

namespace velto::clients {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

ui::Message refusal(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

QString shown(const QDate& day) { return day.toString(kDateForm); }

}  // namespace

QList<IntroRange> IntroBrokRanges::load(const QString& client, const QString& exchange) const {
    QList<IntroRange> ranges;
    auto q = s_.db().query(QStringLiteral("SELECT DATEFR, DATETO, INTROPER FROM %1 WHERE CLIENTCD = ? AND EXCHANGE = ? "
                                          "ORDER BY DATEFR")
                               .arg(s_.table(tables::INTROBROK)),
                           {client, exchange});
    while (q.next())
        ranges.append({shown(q.date(0)), shown(q.date(1)), q.text(2)});
    // This range exists only in the returned list. Its percentage is empty, so save refuses it
    // until one is typed.
    if (ranges.isEmpty())
        ranges.append({QStringLiteral("01-01-2000"), QLatin1String(kOpenEnd), QString()});
    return ranges;
}

bool IntroBrokRanges::addRange(QList<IntroRange>& ranges, const QDate& today) {
    if (ranges.isEmpty() || ranges.last().dateTo != QLatin1String(kOpenEnd))
        return false;
    const QDate begun = readDateText(ranges.last().dateFrom);
    // A range begun today would have to end yesterday, so it cannot be closed. One begun yesterday
    // can, and becomes a single day.
    if (!begun.isValid() || begun >= today)
        return false;
    // With today 15-06-2024, a range running from 01-04-2024 now ends on 14-06-2024 and the new
    // one starts on 15-06-2024, leaving neither gap nor overlap.
    ranges.last().dateTo = shown(today.addDays(-1));
    ranges.append({shown(today), QLatin1String(kOpenEnd), QString()});
    return true;
}

std::optional<IntroRange> IntroBrokRanges::followingRange(const QString& dateTo) {
    if (dateTo.isEmpty() || dateTo == QLatin1String(kOpenEnd))
        return std::nullopt;
    const QDate last = readDateText(dateTo);
    if (!last.isValid())
        return std::nullopt;
    // A range closed on 30-06-2024 is followed by one from 01-07-2024 to the open end, its
    // percentage still to be typed.
    return IntroRange{shown(last.addDays(1)), QLatin1String(kOpenEnd), QString()};
}

std::optional<ui::Message> IntroBrokRanges::save(const QString& client, const QString& exchange,
                                                 const QList<IntroRange>& ranges) const {
    if (client.isEmpty())
        return refusal(QStringLiteral("Client Code is Missing!"));
    struct Read {
        QDate from, to;
        double percent;
    };
    // Every range is parsed and checked before the transaction opens, so a refusal leaves the
    // stored ranges untouched. An empty list passes the checks and simply clears the client's
    // ranges on the exchange.
    QList<Read> read;
    for (const IntroRange& range : ranges) {
        if (range.dateFrom.isEmpty() || range.dateTo.isEmpty() || range.percent.isEmpty())
            return refusal(QStringLiteral("All Fields are Mandatory!"));
        const QDate from = readDateText(range.dateFrom), to = readDateText(range.dateTo);
        if (!from.isValid() || !to.isValid())
            return refusal(QStringLiteral("Invalid Date!"));
        bool number = false;
        const double percent = range.percent.trimmed().toDouble(&number);
        if (!number)
            return refusal(QStringLiteral("Invalid Intro % Defined!"));
        if (to < from)
            return refusal(QStringLiteral("Date To is before Date From!"));
        read.append({from, to, roundDecimal(percent, 2)});
    }
    // Sorted in a copy, because the grid may hold the ranges in any order and the rows are
    // inserted in the order given.
    QList<Read> byStart = read;
    std::sort(byStart.begin(), byStart.end(), [](const Read& a, const Read& b) { return a.from < b.from; });
    // Since no range ends before it begins, comparing neighbours by start is enough to find an
    // overlap. Both end days are included: a range ending on 31-03 and another starting on 31-03
    // collide. Gaps are accepted.
    for (qsizetype i = 1; i < byStart.size(); ++i)
        if (byStart[i].from <= byStart[i - 1].to)
            return refusal(QStringLiteral("Date Ranges Overlap!"));

    db::Connection& c = s_.db();
    const QString table = s_.table(tables::INTROBROK);
    db::Transaction transaction(c);
    // The old rows go first, in the same transaction as the new ones, so a failure in between does
    // not cost the client his ranges.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCD = ? AND EXCHANGE = ?").arg(table), {client, exchange});
    for (const Read& range : read)
        c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, DATEFR, DATETO, INTROPER, EXCHANGE) VALUES (?, ?, ?, ?, ?)")
                      .arg(table),
                  {client, range.from, range.to, range.percent, exchange});
    transaction.commit();
    return std::nullopt;
}

bool IntroBrokRanges::remove(const QString& client, const QString& exchange) const {
    db::Transaction transaction(s_.db());
    const int removed = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE CLIENTCD = ? AND EXCHANGE = ?").arg(s_.table(tables::INTROBROK)),
        {client, exchange});
    transaction.commit();
    return removed > 0;
}

}  // namespace velto::clients
