/*
 * Lists the movements of SECURITYDEPOSIT and lets a user rewrite or delete them without driving a
 * demat holding below zero. Both changes take the same path inside one transaction: touch notes
 * the holdings concerned and their earliest day, the rows are changed, and negativeHolding replays
 * the daily balances as they now stand. A refusal returns before the commit. The check has to
 * follow the change, since it reads the changed rows back from the table.
 */
#include "StockStatus.h"

#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "platform/loader/BulkLoader.h"

#include <QMap>

#include <optional>

namespace velto::margin {

namespace {

RunResult ended(Outcome outcome, const QString& title, const QString& text) {
    RunResult result;
    result.outcome = outcome;
    result.message = {title, text, ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

// This is the form that saveStockMovements reads back, so a listed date left alone passes its
// check. An invalid date gives an empty text.
QString shown(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

using Holding = std::pair<QString, QString>;  // client, scrip
// Each holding a change touches, with the earliest day it touches.
using Touched = QMap<Holding, QDate>;

// The holdings the movements `ids` stand in now, each with the earliest day
// among them, added to `touched`.
void touch(const Session& s, const QList<qint64>& ids, Touched& touched) {
    // SQL has no empty IN list, so the statement cannot be built without at least one identity.
    if (ids.isEmpty())
        return;
    db::Params params;
    for (qint64 id : ids)
        params.add(id);
    // MIN passes over NULL dates, so a holding's day is missing only when none of its listed
    // movements has a date.
    auto q = s.db().query(
        QStringLiteral("SELECT CLIENTCD, SCRIPCD, MIN(TRXDATE) FROM %1 WHERE ROW_ID IN (%2) GROUP BY CLIENTCD, SCRIPCD")
            .arg(s.table(tables::SECURITYDEPOSIT), db::placeholders(ids.size())),
        params);
    while (q.next()) {
        const Holding holding{q.text(0), q.text(1)};
        const QDate day = q.date(2);
        const auto seen = touched.constFind(holding);
        // The earliest valid day wins: with the 10th noted, the 3rd replaces it and the 12th does
        // not. A valid day also replaces a missing one, but never the other way round.
        if (seen == touched.cend() || (day.isValid() && (!seen->isValid() || day < *seen)))
            touched.insert(holding, day);
    }
}

// The refusal of a change that leaves one of the `touched` holdings (each
// exchange's pool of it apart, as the valuation counts them) with less demat
// stock than nothing at the end of any day from the earliest it touches: a
// deposit moved after the stock issued against it leaves the days between
// below nothing though the holding comes right again, and the valuation and
// the collateral would count them.
std::optional<RunResult> negativeHolding(const Session& s, const Touched& touched) {
    for (auto it = touched.cbegin(); it != touched.cend(); ++it) {
        const auto& [client, scrip] = it.key();
        // Summing by day lets a receipt and an issue of the same day offset each other, whatever
        // order they were entered in. Undated rows are sorted first by the CASE, as engines differ
        // on where NULLs go, and so count in the balance of every dated day of their exchange.
        auto q = s.db().query(QStringLiteral("SELECT EXCH, TRXDATE, SUM(COALESCE(DQTYCREDIT, 0) - "
                                             "COALESCE(DQTYDEBIT, 0)) FROM %1 WHERE CLIENTCD = ? AND SCRIPCD = ? "
                                             "GROUP BY EXCH, TRXDATE ORDER BY EXCH, CASE WHEN TRXDATE IS NULL "
                                             "THEN 0 ELSE 1 END, TRXDATE")
                                  .arg(s.table(tables::SECURITYDEPOSIT)),
                              {client, scrip});
        QString pool;
        bool first = true;
        qint64 held = 0;
        while (q.next()) {
            const QString exchange = q.isNull(0) ? QString() : q.text(0);
            // The rows come sorted by exchange, so a new name means the pool before it is
            // complete. The balance starts again at 0, and one exchange's stock cannot cover
            // another's shortage.
            if (first || exchange != pool)
                held = 0;
            first = false;
            pool = exchange;
            // Take a deposit of 100 on the 1st and an issue of 60 on the 5th. If the deposit is
            // moved to the 8th, the balance is -60 on the 5th and 40 on the 8th, and the 5th
            // refuses the change.
            held += q.integer(2);
            // A shortage is passed over only when both days are known and it lies before the
            // change. If either is missing, the shortage counts.
            const QDate day = q.date(1);
            // Older days than the change are as they were before it.
            if (held >= 0 || (it.value().isValid() && day.isValid() && day < it.value()))
                continue;
            const QString named = pool.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(pool);
            return ended(Outcome::Refused, QStringLiteral("Validate"),
                         QStringLiteral("Demat Stock of %1 in %2%3 would be %4 on %5! Nothing is Changed.")
                             .arg(client, scrip, named, QString::number(held), shown(day)));
        }
    }
    return std::nullopt;
}

// The identities of `movements`.
QList<qint64> idsOf(const QList<StockMovement>& movements) {
    QList<qint64> ids;
    for (const StockMovement& m : movements)
        ids << m.id;
    return ids;
}

}  // namespace

QList<StockMovement> stockMovements(const Session& s, const QDate& from, const QDate& to, const QString& client,
                                    const QString& scrip) {
    // Both ends of the range are required; without one the list is empty and no query is run.
    if (!from.isValid() || !to.isValid())
        return {};
    // Conditions and parameters grow side by side, because the parameters are bound by position.
    QString where = QStringLiteral("D.TRXDATE >= ? AND D.TRXDATE <= ?");
    db::Params params{from, to};
    if (!client.isEmpty()) {
        where += QStringLiteral(" AND D.CLIENTCD = ?");
        params.add(client);
    }
    if (!scrip.isEmpty()) {
        where += QStringLiteral(" AND D.SCRIPCD = ?");
        params.add(scrip);
    }
    // The inner join leaves out a movement whose scrip code is not in SHAREMST. ROW_ID settles the
    // order within a day.
    auto q = s.db().query(QStringLiteral("SELECT D.ROW_ID, D.CLIENTCD, D.SCRIPCD, M.SH_NAME, D.TRXDATE, D.DQTYDEBIT, "
                                         "D.PQTYDEBIT, D.DQTYCREDIT, D.PQTYCREDIT, D.REFNO, D.MKTTYPE, D.SEC_DPID, "
                                         "D.SEC_DPCLIENTID, D.PURPOSE FROM %1 D JOIN %2 M ON M.SH_CODE = D.SCRIPCD "
                                         "WHERE %3 ORDER BY D.TRXDATE, D.ROW_ID")
                              .arg(s.table(tables::SECURITYDEPOSIT), s.table(tables::SHAREMST), where),
                          params);
    QList<StockMovement> rows;
    // The values fill StockMovement by position, so the select list and the struct's fields must
    // keep the same order. Swapping two of the quantities would still compile.
    while (q.next())
        rows.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), shown(q.date(4)), q.text(5), q.text(6),
                        q.text(7), q.text(8), q.text(9), q.text(10), q.text(11), q.text(12), q.text(13)});
    return rows;
}

// Every movement is checked and its parameters are built before the transaction opens, so a bad
// entry in the last row costs no database change.
RunResult saveStockMovements(const Session& s, const QList<StockMovement>& movements) {
    db::Connection& c = s.db();
    const QString owner = s.owner(tables::SECURITYDEPOSIT), name = tables::SECURITYDEPOSIT.text();
    // The quantities are checked against the column types the database itself reports.
    const loader::ValueChecker checker(c.dialect().columnTypes(c, owner, name));
    QList<db::Params> updates;
    for (const StockMovement& m : movements) {
        if (m.client.trimmed().isEmpty())
            return ended(Outcome::Refused, QStringLiteral("Validate"), QStringLiteral("Client Code is Missing"));
        const files::Parsed<QDate> date = files::readDate(m.date, files::DateForm::DdMmYyyy);
        if (!date)
            return ended(Outcome::Refused, QStringLiteral("Validate"),
                         QStringLiteral("%1 %2: %3").arg(m.client, m.scrip, date.reason()));
        db::Params params{m.client, m.scrip, *date};
        // The order here is that of the UPDATE's SET list, with debit and credit of one type
        // together, and differs from the order of the struct's fields.
        const std::pair<const char*, const QString*> quantities[] = {{"DQTYDEBIT", &m.dematDebit},
                                                                     {"DQTYCREDIT", &m.dematCredit},
                                                                     {"PQTYDEBIT", &m.physicalDebit},
                                                                     {"PQTYCREDIT", &m.physicalCredit}};
        for (const auto& [column, text] : quantities) {
            const files::Parsed<QString> value = checker.checkText(checker.indexOf(QLatin1String(column)), *text);
            if (!value)
                return ended(Outcome::Refused, QStringLiteral("Validate"),
                             QStringLiteral("%1 %2: %3").arg(m.client, m.scrip, value.reason()));
            params.add(value->isNull() ? QVariant() : QVariant(value->toDouble()));
        }
        // The identity goes last, for the WHERE clause.
        params.add(m.id);
        updates << params;
    }
    const QString table = s.table(tables::SECURITYDEPOSIT);
    db::Transaction transaction(c);
    // A movement moved to another client, scrip or day changes both
    // holdings, from the earlier of its two days.
    Touched touched;
    // Run before the updates, this finds the clients, scrips and days the movements are leaving.
    touch(s, idsOf(movements), touched);
    for (const db::Params& params : updates)
        c.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = ?, SCRIPCD = ?, TRXDATE = ?, DQTYDEBIT = ?, DQTYCREDIT = ?, "
                                 "PQTYDEBIT = ?, PQTYCREDIT = ? WHERE ROW_ID = ?")
                      .arg(table),
                  params);
    // The same identities now lead to the rewritten rows, which adds the holdings moved into. A
    // movement taken from client A on the 5th to client B on the 3rd leaves A noted from the 5th
    // and B from the 3rd.
    touch(s, idsOf(movements), touched);
    if (std::optional<RunResult> refused = negativeHolding(s, touched))
        return *refused;
    transaction.commit();
    RunResult result =
        ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Client Stock Successfully Updated"));
    // This counts the movements handed in, not the rows the database reports as changed.
    result.rows = updates.size();
    return result;
}

RunResult deleteStockMovements(const Session& s, const QList<qint64>& ids) {
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    Touched touched;
    // The holdings must be noted before the deletes, since afterwards the rows can no longer name
    // them. No second pass is needed, as a deletion moves nothing into another holding.
    touch(s, ids, touched);
    for (qint64 id : ids)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE ROW_ID = ?").arg(s.table(tables::SECURITYDEPOSIT)), {id});
    if (std::optional<RunResult> refused = negativeHolding(s, touched))
        return *refused;
    transaction.commit();
    RunResult result =
        ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Security Deposits Successfully Deleted"));
    result.rows = ids.size();
    return result;
}

}  // namespace velto::margin
