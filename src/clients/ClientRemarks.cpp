/*
 * Reads and writes the catalogue of standard remarks and the remarks recorded against clients.
 * Both classes work alike: an add opens a transaction, takes a lock, looks for a duplicate and
 * only then inserts and commits, while a removal reports whether a row was deleted. Remark numbers
 * arrive as text and pass through boundNumber before they are compared or stored, so different
 * spellings of one number meet the same row.
 */
#include "ClientRemarks.h"

#include "platform/db/Dialect.h"

namespace velto::clients {

// Surrounding spaces and leading zeros do not matter: " 07 " gives 7. Empty text, "1.5" and "12a"
// give none, as does a number too large for 64 bits.
std::optional<qint64> remarkNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

namespace {

// A number that is none matches no row.
QVariant boundNumber(const QString& text) {
    const auto number = remarkNumber(text);
    return number ? QVariant(*number) : QVariant();
}

}  // namespace

QList<StandardRemark> RemarkCatalogue::list(const QString& number) const {
    QList<StandardRemark> remarks;
    const QString table = s_.table(tables::CUREMARKMST);
    // Only an empty `number` lists the whole catalogue. Text that is no number still takes the
    // filtered query, where it is bound as NULL and so yields an empty list.
    auto q = number.isEmpty()
                 ? s_.db().query(QStringLiteral("SELECT SRNO, NARR FROM %1 ORDER BY SRNO").arg(table))
                 : s_.db().query(QStringLiteral("SELECT SRNO, NARR FROM %1 WHERE SRNO = ? ORDER BY SRNO").arg(table),
                                 {boundNumber(number)});
    while (q.next())
        remarks.append({q.text(0), q.text(1)});
    return remarks;
}

std::optional<StandardRemark> RemarkCatalogue::find(const QString& number) const {
    // Without this check an empty number would make list() return the whole catalogue, and its
    // first entry would pass for the one asked for.
    if (!remarkNumber(number))
        return std::nullopt;
    const QList<StandardRemark> found = list(number);
    return found.isEmpty() ? std::nullopt : std::optional<StandardRemark>(found.first());
}

bool RemarkCatalogue::add(const StandardRemark& remark) const {
    const QString table = s_.table(tables::CUREMARKMST);
    db::Transaction transaction(s_.db());
    // The lock is taken before the lookup, so that two users adding the same number cannot both
    // find it free. A return on a duplicate leaves the transaction uncommitted, with nothing
    // written.
    s_.db().lock(table);
    if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE SRNO = ?").arg(table), {boundNumber(remark.number)}))
        return false;
    s_.db().execute(QStringLiteral("INSERT INTO %1 (SRNO, NARR) VALUES (?, ?)").arg(table),
                    {boundNumber(remark.number), remark.text});
    transaction.commit();
    return true;
}

bool RemarkCatalogue::remove(const QString& number) const {
    db::Transaction transaction(s_.db());
    const int removed = s_.db().execute(
        QStringLiteral("DELETE FROM %1 WHERE SRNO = ?").arg(s_.table(tables::CUREMARKMST)), {boundNumber(number)});
    transaction.commit();
    return removed > 0;
}

namespace {

// %1 takes the name of the row identity column. remarkOf reads these columns by position, 0 to 6,
// so a change of order here needs the same change there.
const QString kRemarkColumns = QStringLiteral("%1, CODE, CL_NAME, REC_DATE, REMARK_NO, REMARK_NARR, NOTE");

ClientRemark remarkOf(const db::Row& row) {
    return {row.integer(0), row.text(1), row.text(2), row.date(3), row.text(4), row.text(5), row.text(6)};
}

}  // namespace

QList<ClientRemark> ClientRemarks::list(const QString& client) const {
    QList<ClientRemark> remarks;
    const QString select = QStringLiteral("SELECT ") + kRemarkColumns.arg(QLatin1String(db::kRowIdColumn)) +
                           QStringLiteral(" FROM ") + s_.table(tables::CUREMARK_DETAIL);
    // The row identity as second sort key keeps remarks of the same day in a fixed order.
    auto q =
        client.isEmpty()
            ? s_.db().query(select + QStringLiteral(" ORDER BY REC_DATE, %1").arg(QLatin1String(db::kRowIdColumn)))
            : s_.db().query(
                  select + QStringLiteral(" WHERE CODE = ? ORDER BY REC_DATE, %1").arg(QLatin1String(db::kRowIdColumn)),
                  {client});
    while (q.next())
        remarks.append(remarkOf(q.row()));
    return remarks;
}

std::optional<ClientRemark> ClientRemarks::find(qint64 id) const {
    const auto row = s_.db().queryRow(QStringLiteral("SELECT ") + kRemarkColumns.arg(QLatin1String(db::kRowIdColumn)) +
                                          QStringLiteral(" FROM %1 WHERE %2 = ?")
                                              .arg(s_.table(tables::CUREMARK_DETAIL), QLatin1String(db::kRowIdColumn)),
                                      {id});
    return row ? std::optional<ClientRemark>(remarkOf(*row)) : std::nullopt;
}

bool ClientRemarks::add(const ClientRemark& remark) const {
    const QString table = s_.table(tables::CUREMARK_DETAIL);
    db::Transaction transaction(s_.db());
    // The lock's name joins the table and the client's code, so adds for different clients do not
    // wait for each other; the catalogue locks its whole table instead.
    s_.db().lock(table + QLatin1Char(':') + remark.client);
    // Client, day and number together make a duplicate. The same remark may be recorded again on
    // another day, but a different note on the same day does not make it a new one.
    if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODE = ? AND REC_DATE = ? AND REMARK_NO = ?").arg(table),
                       {remark.client, remark.day, boundNumber(remark.number)}))
        return false;
    s_.db().execute(
        QStringLiteral("INSERT INTO %1 (CODE, CL_NAME, REC_DATE, REMARK_NO, REMARK_NARR, NOTE) "
                       "VALUES (?, ?, ?, ?, ?, ?)")
            .arg(table),
        {remark.client, remark.clientName, remark.day, boundNumber(remark.number), remark.text, remark.note});
    transaction.commit();
    return true;
}

bool ClientRemarks::remove(const QString& client, const QDate& day, const QString& number) const {
    db::Transaction transaction(s_.db());
    // Deletes by the same three values that add() checks, not by the row identity that find()
    // takes.
    const int removed =
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ? AND REC_DATE = ? AND REMARK_NO = ?")
                            .arg(s_.table(tables::CUREMARK_DETAIL)),
                        {client, day, boundNumber(number)});
    transaction.commit();
    return removed > 0;
}

}  // namespace velto::clients
