/*
 * Lists ledger codes that lack a master or settings row, and turns round stock-ledger bills that
 * stand on their client's side. The repair works through a temporary table that
 * prepareStockSideRepair has to create first on the same connection. repairStockSides then fills
 * it, changes the stock ledger by it and empties it again before the commit.
 */
#include "TrialCheck.h"

#include "common/LedgerAmounts.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

constexpr auto kPairs = "TRIALCHK_PAIRS";

// Each day's, bill's and client's net of a ledger's daily MTM bills.
QString billNets(const db::Dialect& d, const QString& table, const QString& client) {
    // Both prefixes are six characters long, as SUBSTR cuts them. Each use of this text needs two
    // values bound.
    return QStringLiteral(
               "SELECT WDATE, BILLNO, %2 AS CLIENT, %3 AS NET FROM %1 WHERE SUBSTR(BILLNO, 1, 6) IN (?, ?) "
               "GROUP BY WDATE, BILLNO, %2")
        .arg(table, client, balancePaiseSql(d));
}

// The bills whose stock-ledger net for a day and client equals the client's
// ledger net, not nil: day, bill and client.
QString billsOnTheClientsSide(const Session& s) {
    // The two inner selects carry two placeholders each, so the caller binds the pair of prefixes
    // twice. Nets are whole paise, which makes the equality exact.
    return QStringLiteral(
               "SELECT a.WDATE, a.BILLNO, a.CLIENT FROM (%1) a JOIN (%2) b ON b.WDATE = a.WDATE AND "
               "b.BILLNO = a.BILLNO AND b.CLIENT = a.CLIENT AND b.NET = a.NET WHERE a.NET <> 0")
        .arg(billNets(s.db().dialect(), s.table(tables::PARTYTRN), QStringLiteral("PARTY_CD")),
             billNets(s.db().dialect(), s.table(tables::CUSTOCKTRN), QStringLiteral("CLIENTCODE")));
}

}  // namespace

QStringList missingLedgerCodes(const Session& s, const QString& exchange, MissingIn where) {
    const QString missing =
        where == MissingIn::ClientMaster
            ? QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 m WHERE m.PAR_CODE = p.PARTY_CD)")
                  .arg(s.table(tables::CUPARTYMST))
            : QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 f WHERE f.PARTY_CD = p.PARTY_CD AND f.EXCHANGE = ?)")
                  .arg(s.table(tables::CUPARTYMST_FIXES));
    // The ClientFixes condition has a placeholder of its own, so the exchange is bound a second
    // time.
    db::Params params{exchange};
    if (where == MissingIn::ClientFixes)
        params.add(exchange);
    QStringList codes;
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT p.PARTY_CD FROM %1 p WHERE p.EXCHANGE = ? AND %2 "
                                         "ORDER BY p.PARTY_CD")
                              .arg(s.table(tables::PARTYTRN), missing),
                          params);
    while (q.next())
        codes << q.text(0);
    return codes;
}

void prepareStockSideRepair(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, QLatin1String(kPairs),
        db::parseColumnList(QStringLiteral("(WDATE DATE, BILLNO VARCHAR2(25), CLIENTCODE VARCHAR2(10))")));
}

// With both nets at 500, the swap brings the stock side to -500; the two no longer match, so the
// bill is not picked again.
qint64 repairStockSides(const Session& s) {
    db::Connection& c = s.db();
    db::Transaction work(c);
    const QString mtm = QStringLiteral("DLYMTM"), expiry = QStringLiteral("DLYEXP");
    // The pairs are stored before any row changes, since the swap alters the nets they are found
    // by. A bill shared by two clients gives two rows and counts twice.
    const qint64 bills = c.execute(QStringLiteral("INSERT INTO %1 (WDATE, BILLNO, CLIENTCODE) %2")
                                       .arg(QLatin1String(kPairs), billsOnTheClientsSide(s)),
                                   {mtm, expiry, mtm, expiry});
    // Turned through the door: a bill of a locked date keeps its sides.
    LedgerJournal(s, work).change(
        {{},
         {},
         QStringLiteral("(WDATE, BILLNO, CLIENTCODE) IN (SELECT WDATE, BILLNO, CLIENTCODE FROM %1)")
             .arg(QLatin1String(kPairs)),
         {}},
        {{}, {}, QStringLiteral("DEBIT = CREDIT, CREDIT = DEBIT"), {}});
    // Pairs left here would be swapped back by a next run that did not create the table anew.
    c.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kPairs)));
    work.commit();
    return bills;
}

}  // namespace velto::accounts
