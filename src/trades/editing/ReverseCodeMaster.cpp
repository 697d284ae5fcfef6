/*
 * Keeps the reverse codes of an exchange, each found by a client code or by a user id. The
 * `ReverseKey` picks the column that lookup, save and delete match on, always together with the
 * exchange. Saving checks the input first, then updates and, if no entry was there, inserts;
 * saving and deleting each run in a transaction of their own and report through a RunResult.
 */
#include "ReverseCodeMaster.h"

#include "common/ColumnLimits.h"

namespace velto::trades {

namespace {

// The column name goes into the SQL as text, which works because it is one of these two literals;
// the key itself is bound as a parameter.
QString keyColumn(ReverseKey by) { return by == ReverseKey::Code ? QStringLiteral("CODE") : QStringLiteral("USERID"); }

ui::Message information(const QString& text) {
    return {QStringLiteral("Information"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

QList<ReverseCodeEntry> ReverseCodeMaster::list(const QString& exchange) const {
    QList<ReverseCodeEntry> entries;
    for (db::Query q = s_.db().query(QStringLiteral("SELECT CODE, USERID, REVERSE, EXCHANGE FROM %1 WHERE EXCHANGE = ?")
                                         .arg(s_.table(tables::CUREVERSE_CODE)),
                                     {exchange});
         q.next();)
        entries << ReverseCodeEntry{q.text(0), q.text(1), q.text(2), q.text(3)};
    return entries;
}

std::optional<QString> ReverseCodeMaster::reverseOf(ReverseKey by, const QString& key, const QString& exchange) const {
    const auto row = s_.db().queryRow(QStringLiteral("SELECT REVERSE FROM %1 WHERE %2 = ? AND EXCHANGE = ?")
                                          .arg(s_.table(tables::CUREVERSE_CODE), keyColumn(by)),
                                      {key, exchange});
    // No entry gives no value, which callers can tell from an entry whose code is empty.
    if (!row)
        return std::nullopt;
    return row->text(0);
}

RunResult ReverseCodeMaster::save(ReverseKey by, const QString& key, const QString& reverse, const QString& exchange) {
    RunResult result;
    // Refused is set in advance so that the early returns carry it; it becomes Done only after the
    // commit.
    result.outcome = Outcome::Refused;
    if (key.isEmpty() || reverse.isEmpty()) {
        result.message = {ui::applicationTitle(), QStringLiteral("Please Enter All Details "), ui::Icon::None,
                          ui::Buttons::Ok};
        return result;
    }
    const ColumnLimits limits(s_, tables::CUREVERSE_CODE);
    // Checked before the transaction opens, so a value too large for its column is refused with a
    // message and no statement runs.
    for (const auto& [column, value] : {std::pair{keyColumn(by), key}, std::pair{QStringLiteral("REVERSE"), reverse},
                                        std::pair{QStringLiteral("EXCHANGE"), exchange}})
        if (const QString misfit = limits.misfit(column, value); !misfit.isEmpty()) {
            result.message = {QStringLiteral("Error"), misfit, ui::Icon::Critical, ui::Buttons::Ok};
            return result;
        }
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::CUREVERSE_CODE);
    db::Transaction work(c);
    // Every entry of the key takes the code: an older installation may hold two.
    result.rows =
        c.execute(QStringLiteral("UPDATE %1 SET REVERSE = ? WHERE %2 = ? AND EXCHANGE = ?").arg(table, keyColumn(by)),
                  {reverse, key, exchange});
    const bool listed = result.rows > 0;
    // The insert runs only when the update met no row, and in the same transaction. It fills just
    // the column of the chosen key: an entry saved by user id names no CODE. The decision rests on
    // the update's row count, which must include rows that already held the same code.
    if (!listed)
        result.rows = c.execute(
            QStringLiteral("INSERT INTO %1 (%2, REVERSE, EXCHANGE) VALUES (?, ?, ?)").arg(table, keyColumn(by)),
            {key, reverse, exchange});
    work.commit();
    result.outcome = Outcome::Done;
    result.message =
        information(listed ? QStringLiteral("Successfully Updated ") : QStringLiteral("Successfully Save"));
    return result;
}

RunResult ReverseCodeMaster::remove(ReverseKey by, const QString& key, const QString& exchange) {
    RunResult result;
    // An empty key skips the delete, leaves the count at 0 and so ends in "Nothing to delete"
    // below.
    if (!key.isEmpty()) {
        db::Transaction work(s_.db());
        // Removes every entry of the key on that exchange, so `rows` can be more than 1; the same
        // key on other exchanges stays.
        result.rows = s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND EXCHANGE = ?")
                                          .arg(s_.table(tables::CUREVERSE_CODE), keyColumn(by)),
                                      {key, exchange});
        work.commit();
    }
    if (result.rows == 0) {
        result.outcome = Outcome::NotRun;
        result.message = {QStringLiteral("Message"), QStringLiteral("Nothing to delete"), ui::Icon::Information,
                          ui::Buttons::Ok};
        return result;
    }
    result.outcome = Outcome::Done;
    result.message = {ui::applicationTitle(), QStringLiteral(" Code  Deleted"), ui::Icon::None, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::trades
