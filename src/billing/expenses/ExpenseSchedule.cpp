/*
 * Moves schedule rows between the screen's text and EXPENSES_SCHEDULE. Typed cells pass through
 * small converters that turn empty text into nulls; an unreadable date or number throws, which
 * stops saveSchedule before its commit. A range reaches the screen as one text made by rangeText
 * and comes back through rangeOf, so the two must keep the same form. openRange does not ask
 * isLatestRange itself; that check is left to its caller.
 */
#include "ExpenseSchedule.h"

#include "ExpenseMaster.h"
#include "common/DateText.h"

#include <stdexcept>

namespace velto::billing::expenses {

namespace {

const QString kDateForm = QStringLiteral("dd-MM-yyyy");

QVariant dateOf(const QString& text) {
    // A blank cell becomes a null that still carries the date type, so it is bound as NULL and not
    // refused as unreadable.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::QDate));
    const QDate day = readDateText(text.trimmed());
    if (!day.isValid())
        throw std::invalid_argument(QStringLiteral("\"%1\" is no date").arg(text).toStdString());
    return day;
}

QVariant numberOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Double));
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("\"%1\" is no number").arg(text).toStdString());
    return n;
}

// Unlike the two converters above, this one does not trim: a cell holding one space is kept as
// text, not made null.
QVariant textOf(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

QString rangeText(const QDate& from, const QDate& to) {
    return from.toString(kDateForm) + QLatin1Char('-') + to.toString(kDateForm);
}

// The first and last day of a range text ("dd-mm-yyyy-dd-mm-yyyy").
std::pair<QDate, QDate> rangeOf(const QString& range) {
    // Works by position: in "01-01-2000-31-12-2050" the first ten characters are the start, index
    // 10 is the joining hyphen and the end begins at index 11. Splitting at hyphens would not do,
    // as the dates hold them too.
    return {readDateText(range.mid(0, 10)), readDateText(range.mid(11, 10))};
}

}  // namespace

// The row comes back without client or rowId, so saveSchedule passes over it until a client is
// filled in, and then inserts it.
std::optional<ScheduleRow> typeDefaults(const Session& s, const QString& expType) {
    const std::optional<ExpenseType> type = expenseTypeOf(s, expType);
    if (!type || expType.isEmpty())
        return std::nullopt;
    ScheduleRow row;
    row.expType = expType;
    // EXPMST keeps the number as text, the schedule as a number. Where expenseTypeNumber gives
    // none the cell stays empty, which numberOf later saves as NULL.
    const std::optional<int> number = expenseTypeNumber(type->expNo);
    row.expNo = number ? QString::number(*number) : QString();
    row.dateFrom = kScheduleStart.toString(kDateForm);
    row.dateTo = kScheduleEnd.toString(kDateForm);
    row.charges = type->amount;
    row.staxFlag = type->staxFlag;
    return row;
}

void saveSchedule(const Session& s, const QList<ScheduleRow>& rows) {
    db::Connection& c = s.db();
    const QString table = s.table(tables::EXPENSES_SCHEDULE);
    // The commit comes after the last row, so an exception from any cell or statement on the way
    // leaves the earlier rows uncommitted too.
    db::Transaction transaction(c);
    for (const ScheduleRow& r : rows) {
        // Marks are looked at first, so the cells of a marked row are not parsed and a bad amount
        // cannot block its deletion. Without a rowId the row was never stored and needs no
        // statement.
        if (r.marked) {
            if (r.rowId)
                c.execute(QStringLiteral("DELETE FROM %1 WHERE CLIENTCD = ? AND ROW_ID = ?").arg(table),
                          {r.client, *r.rowId});
            continue;
        }
        if (r.client.isEmpty())
            continue;
        // The UPDATE and the INSERT both take these four values in this order; a change here has
        // to be made in both column lists.
        const db::Params values{textOf(r.expType), numberOf(r.expNo), numberOf(r.charges), textOf(r.staxFlag)};
        if (r.rowId) {
            db::Params params = values;
            params.add(*r.rowId);
            c.execute(QStringLiteral("UPDATE %1 SET EXPTYPE = ?, EXPNO = ?, CHARGES = ?, STAXFLAG = ? WHERE ROW_ID = ?")
                          .arg(table),
                      params);
        } else {
            // Dates are read for new rows only; the UPDATE above leaves both the dates and the
            // client of a stored row as they are.
            db::Params params{r.client, dateOf(r.dateFrom), dateOf(r.dateTo)};
            params.append(values);
            c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, DATEFROM, DATETO, EXPTYPE, EXPNO, CHARGES, STAXFLAG) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
                          .arg(table),
                      params);
        }
    }
    transaction.commit();
}

QList<ScheduleRow> scheduleRows(const Session& s, const QString& client) {
    QString sql = QStringLiteral(
                      "SELECT CLIENTCD, EXPTYPE, EXPNO, DATEFROM, DATETO, CHARGES, STAXFLAG, ROW_ID FROM %1 "
                      "WHERE CLIENTCD IS NOT NULL")
                      .arg(s.table(tables::EXPENSES_SCHEDULE));
    db::Params params;
    // The fixed CLIENTCD IS NOT NULL already gives the statement its WHERE, so the client's
    // condition can be added with a plain AND.
    if (!client.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CLIENTCD = ?");
        params.add(client.trimmed());
    }
    QList<ScheduleRow> found;
    db::Query q = s.db().query(sql + QStringLiteral(" ORDER BY CLIENTCD, DATEFROM, EXPTYPE, ROW_ID"), params);
    // ScheduleRow is filled by position: `marked` first, then columns 0 to 7 of the SELECT. A new
    // field or column must keep the two in step.
    while (q.next())
        found.append({false, q.text(0), q.text(1), q.text(2), q.date(3).toString(kDateForm),
                      q.date(4).toString(kDateForm), q.text(5), q.text(6), q.integer(7)});
    return found;
}

QStringList scheduleRanges(const Session& s, const QString& client) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT DATEFROM, DATETO FROM %1 WHERE CLIENTCD = ? ORDER BY DATEFROM, DATETO, ROW_ID")
            .arg(s.table(tables::EXPENSES_SCHEDULE)),
        {client.trimmed()});
    QStringList ranges;
    // Equal ranges are not merged: a client with three types in one range gets the same text three
    // times.
    while (q.next())
        ranges << rangeText(q.date(0), q.date(1));
    if (ranges.isEmpty())
        ranges << rangeText(kScheduleStart, kScheduleEnd);
    return ranges;
}

// Only the end of the range is compared with the client's highest DATETO. With no rows there is no
// maximum, so the answer is false even for the whole range that scheduleRanges offers such a
// client.
bool isLatestRange(const Session& s, const QString& client, const QString& range) {
    const QVariant latest = s.db().scalar(
        QStringLiteral("SELECT MAX(DATETO) FROM %1 WHERE CLIENTCD = ?").arg(s.table(tables::EXPENSES_SCHEDULE)),
        {client.trimmed()});
    return !latest.isNull() && db::toDate(latest) == rangeOf(range).second;
}

QString openRange(const Session& s, const QString& client, const QString& range, const QString& newFrom,
                  const QString& flag) {
    const auto [from, to] = rangeOf(range);
    const QDate start = readDateText(newFrom.trimmed());
    // Tested before validity, since a blank text would otherwise be reported as an invalid date.
    if (newFrom.trimmed().isEmpty())
        return {};  // no "New Slab" yet: nothing changes
    if (!start.isValid())
        return QStringLiteral("Invalid Date");
    // The rows of the range would otherwise end before they begin.
    if (start <= from)
        return QStringLiteral("The new range must begin after the selected range does.");
    db::Connection& c = s.db();
    const QString table = s.table(tables::EXPENSES_SCHEDULE);
    // Goes into the statement as text because a bound value cannot name a column. It is one of two
    // fixed words; `flag` itself is bound.
    const QString charge = flag == QLatin1String("Y") ? QStringLiteral("0") : QStringLiteral("CHARGES");
    db::Transaction transaction(c);
    // The copy must come before the UPDATE, which changes the DATETO both statements search by.
    // For 01-01-2000 to 31-12-2050 and a new start of 01-04-2020, the copies run from 01-04-2020
    // to 31-12-2050 and the old rows then end on 31-03-2020. The copies escape the UPDATE because
    // their DATEFROM is later than `from`.
    c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, EXPTYPE, EXPNO, DATEFROM, DATETO, CHARGES, STAXFLAG) "
                             "SELECT CLIENTCD, EXPTYPE, EXPNO, ?, ?, %2, ? FROM %1 "
                             "WHERE CLIENTCD = ? AND DATEFROM = ? AND DATETO = ?")
                  .arg(table, charge),
              {start, kScheduleEnd, flag, client.trimmed(), from, to});
    c.execute(QStringLiteral("UPDATE %1 SET DATETO = ? WHERE CLIENTCD = ? AND DATEFROM = ? AND DATETO = ?").arg(table),
              {start.addDays(-1), client.trimmed(), from, to});
    transaction.commit();
    return {};
}

}  // namespace velto::billing::expenses
