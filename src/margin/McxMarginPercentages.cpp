/*
 * Lists the margin percentages kept per contract and stores what was typed over them. Listing also
 * adds missing contracts to the table, and since the update changes existing rows without
 * inserting, a contract has to be there before its percentages can be saved.
 */
#include "McxMarginPercentages.h"

#include "CommodityMarginTables.h"
#include "platform/db/Dialect.h"
#include "platform/db/RowInserts.h"
#include "platform/format/Format.h"

namespace velto::margin {

namespace {
const QString kTyped = QStringLiteral("DLYMGNMCX_TYPED");
}  // namespace

QList<McxMarginPercent> showMcxMarginPercentages(const Session& s, const QString& exchange, const QDate& asOn,
                                                 bool zeroOnly) {
    db::Connection& c = s.db();
    const QString kept = s.table(kDlymgnMcx);
    // The exchange limits which contracts are added, not which are listed below. New rows get just
    // their key, so their percentages start as NULL.
    c.execute(QStringLiteral("INSERT INTO %1 (SYMBOL, EXPIRYDATE) SELECT DISTINCT T.SYMBOL, T.EXPIRYDATE FROM %2 T "
                             "WHERE T.EXCHANGE = ? AND T.EXPIRYDATE >= ? AND NOT EXISTS (SELECT 1 FROM %1 D "
                             "WHERE D.SYMBOL = T.SYMBOL AND D.EXPIRYDATE = T.EXPIRYDATE)")
                  .arg(kept, s.table(tables::COTRNMAST)),
              {exchange, asOn});
    QList<McxMarginPercent> out;
    db::Query q = c.query(QStringLiteral("SELECT SYMBOL, EXPIRYDATE, EXPMARGIN, ADDMARGL, ADDMARGS FROM %1 "
                                         "WHERE EXPIRYDATE >= ?%2 ORDER BY SYMBOL, EXPIRYDATE")
                              .arg(kept, zeroOnly ? QStringLiteral(" AND COALESCE(EXPMARGIN, 0) = 0") : QString()),
                          {asOn});
    // Reads the query's current row, keeping NULL (not typed yet) apart from a stored 0; zeroOnly
    // treats the two alike.
    const auto amount = [&](int i) { return q.isNull(i) ? QVariant() : QVariant(q.number(i)); };
    while (q.next())
        out << McxMarginPercent{q.text(0), q.date(1), amount(2), amount(3), amount(4)};
    return out;
}

void updateMcxMarginPercentages(const Session& s, const QList<McxMarginCells>& rows) {
    if (rows.isEmpty())
        return;
    db::Connection& c = s.db();
    // Built before the transaction opens, so the transaction holds just the insert and the update.
    c.dialect().replaceTempTable(
        c, kTyped,
        db::parseColumnList(QStringLiteral("(SYMBOL VARCHAR2(10), EXPIRYDATE DATE, EXPMARGIN NUMBER(10,2), "
                                           "ADDMARGL NUMBER(10,2), ADDMARGS NUMBER(10,2))")));
    db::Transaction work(c);
    db::Params values;
    // Flattens the rows into one list, five values each in the column order of the insert: 3 rows
    // give 15 values.
    for (const McxMarginCells& r : rows)
        values.add(r.symbol)
            .add(r.expiry)
            .add(format::leadingNumber(r.exposure))
            .add(format::leadingNumber(r.longMargin))
            .add(format::leadingNumber(r.shortMargin));
    db::insertRows(c, QStringLiteral("INSERT INTO %1 (SYMBOL, EXPIRYDATE, EXPMARGIN, ADDMARGL, ADDMARGS)").arg(kTyped),
                   5, values);
    // A typed row whose contract is not kept changes nothing. Two rows for one contract would both
    // match, so the list must give each contract once.
    c.execute(
        QStringLiteral("UPDATE %1 AS T SET EXPMARGIN = E.EXPMARGIN, ADDMARGL = E.ADDMARGL, "
                       "ADDMARGS = E.ADDMARGS FROM %2 E WHERE E.SYMBOL = T.SYMBOL AND E.EXPIRYDATE = T.EXPIRYDATE")
            .arg(s.table(kDlymgnMcx), kTyped));
    work.commit();
}

}  // namespace velto::margin
