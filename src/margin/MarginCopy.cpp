/*
 * Copies an exchange's margin rows from one day to a later one with a single INSERT ... SELECT.
 * The checks run first, and each refusal carries its message and the name of the field to return
 * to; nothing is written until all of them have passed.
 */
#include "MarginCopy.h"

#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

MarginCopyResult refused(const char* title, const char* text, const char* focus) {
    MarginCopyResult r;
    r.outcome = Outcome::Refused;
    r.message = {QString::fromLatin1(title), QString::fromLatin1(text), ui::Icon::Information, ui::Buttons::Ok};
    r.focus = QString::fromLatin1(focus);
    return r;
}

}  // namespace

MarginCopyResult copyMargins(const Session& s, const QString& exchange, const QDate& marginDate,
                             const QDate& copyDate) {
    if (!marginDate.isValid())
        return refused("Message", "Margin Date is Missing!", "TxtMgnDt");
    if (!copyDate.isValid())
        return refused("Message", "Copy Margin Date is Missing!", "TxtMgnCopyDt");
    db::Connection& c = s.db();
    // The copy date must have a row for this exchange in the HOLIDAY table; a date without one is
    // refused.
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE HDATE = ? AND EXCHANGE = ?").arg(s.table(tables::HOLIDAY)),
                  db::Params{copyDate, exchange}))
        return refused("Validate", "Copy Margin Date Not Found in Holiday Master!", "TxtMgnCopyDt");
    if (copyDate <= marginDate)
        return refused("Validate", "Copy Margin Date is less or equal to Margin Date!", "TxtMgnCopyDt");
    const QString margins = s.table(tables::CUMARGIN);
    // Opened before the check for existing rows, so that the check and the insert share one
    // transaction. A refusal returns with nothing written or committed.
    db::Transaction transaction(c);
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(margins),
                 db::Params{copyDate, exchange}))
        return refused("Validate", "Margin Entry Already Exists in Copy Margin Date !", "TxtMgnCopyDt");
    // Every column as it stands, but the date and a serial of its own: the
    // margin editing screens tell rows apart by it.
    QStringList columns = c.dialect().columns(c, s.owner(tables::CUMARGIN), QStringLiteral("CUMARGIN"));
    // The list comes from the database, so a column added to CUMARGIN is copied without a change
    // here. WDATE and SLNO go because the INSERT names them itself, and naming a column twice is
    // an error.
    columns.removeAll(QStringLiteral("WDATE"));
    columns.removeAll(QStringLiteral("SLNO"));
    columns.removeAll(QLatin1String(db::kRowIdColumn));
    // Counted beforehand because the serial numbers are requested for that many rows. A margin
    // date without rows skips the INSERT and still ends as Done.
    const qint64 rows =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(margins),
                 db::Params{marginDate, exchange})
            .toLongLong();
    MarginCopyResult r;
    if (rows > 0)
        r.rows = c.execute(QStringLiteral("INSERT INTO %1 (WDATE, SLNO, %2) SELECT ?, %3, %2 FROM %1 "
                                          "WHERE WDATE = ? AND EXCHANGE = ?")
                               .arg(margins, columns.join(QStringLiteral(", ")),
                                    c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), rows)),
                           db::Params{copyDate, marginDate, exchange});
    transaction.commit();
    r.outcome = Outcome::Done;
    r.message = {
        QStringLiteral("Validate"),
        QStringLiteral("Margin Entry Copy From %1 To %2 !")
            .arg(marginDate.toString(QStringLiteral("dd-MM-yyyy")), copyDate.toString(QStringLiteral("dd-MM-yyyy"))),
        ui::Icon::Information, ui::Buttons::Ok};
    return r;
}

}  // namespace velto::margin
