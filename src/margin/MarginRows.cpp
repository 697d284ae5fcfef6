/*
 * Reads one day's margin rows for the edit window and turns row keys into cell text and back. The
 * interest-futures flag picks the table in the query and goes into each row's key, so that a later
 * save can tell which table an id belongs to. Column choices that depend on the exchange hang on
 * MarginParts, both here and in the save.
 */
#include "MarginRows.h"

#include "platform/db/Dialect.h"

#include <cmath>

namespace velto::margin {

namespace {

const QString kInterestFuturesKey = QStringLiteral("CUMARGIN_INTFUT");
const QString kMarginsKey = QStringLiteral("CUMARGIN");

// Gives the size of a negative balance and 0 for the rest: -250 gives 250, 40 gives 0.
double uncovered(double x) { return x > 0 ? 0 : std::abs(x); }

}  // namespace

const schema::Table& marginTable(bool interestFutures) {
    return interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN;
}

QString MarginRowKey::text() const {
    return QStringLiteral("%1:%2").arg(interestFutures ? kInterestFuturesKey : kMarginsKey).arg(id);
}

std::optional<MarginRowKey> MarginRowKey::parse(const QString& text) {
    // "CUMARGIN:42" gives {false, 42}. Text without a colon, with an unknown table name or with no
    // whole number after the colon gives nothing.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString table = text.left(colon);
    bool ok = false;
    const qint64 id = text.mid(colon + 1).toLongLong(&ok);
    if (!ok || (table != kMarginsKey && table != kInterestFuturesKey))
        return std::nullopt;
    return MarginRowKey{table == kInterestFuturesKey, id};
}

std::pair<QString, QString> marginPartColumns(MarginParts parts) {
    return parts == MarginParts::RegularAndSpecial
               ? std::pair{QStringLiteral("REGMGN"), QStringLiteral("SPLMGN")}
               : std::pair{QStringLiteral("MTMVALUE"), QStringLiteral("INITMARGIN")};
}

// Works on the stored deposit, not on deposit(): -200 stored against a margin of 1000 is short by
// 1200, not 1000.
double MarginRow::shortfall() const { return uncovered(storedDeposit - margin); }

double MarginRow::shortfallAfterBalances() const {
    // Balances of 300 against a shortfall of 500 leave 200. Balances that are negative in sum add
    // to the shortfall.
    return uncovered(commodityBalance + mcxBalance + bseBalance - shortfall());
}

MarginRows readMarginRows(const Session& s, const MarginRowsRequest& r) {
    MarginRows result;
    // The margin files' order: rows are numbered as they are loaded.
    auto q = s.db().query(
        QStringLiteral("SELECT f.ACTUALCODE, p.PAR_NAME, f.CLIENTCD, f.MARGIN, f.MTMVALUE, f.INITMARGIN, "
                       "f.DEPOSITMARGIN, f.MARGINCR, f.SECURITYCR, f.DEMVAL, f.CASHCR, f.%3, f.%4, f.COMBAL, "
                       "f.MCXNSEBAL, f.BSEBAL, f.BANKRECP, f.DPPOA, f.FDRVAL, f.MTM_T, f.REGMGN "
                       "FROM %1 f LEFT JOIN %2 p ON p.PAR_CODE = f.CLIENTCD "
                       "WHERE f.WDATE = ? AND f.EXCHANGE = ? AND f.FILETYPE = ? ORDER BY f.%3")
            .arg(s.table(marginTable(r.interestFutures)), s.table(tables::CUPARTYMST), QLatin1String(db::kRowIdColumn),
                 r.parts == MarginParts::RegularAndSpecial ? QStringLiteral("SPLMGN") : QStringLiteral("SPLMGN1")),
        {r.marginDate, r.exchange, r.fileType});
    // Cells are read by position, so the indexes must follow the SELECT list. The LEFT JOIN keeps
    // a row whose client code has no party record.
    while (q.next()) {
        MarginRow row;
        row.actualCode = q.text(0);
        row.clientName = q.text(1);
        row.clientCode = q.text(2);
        row.margin = q.number(3);
        row.extremeLoss = q.number(4);
        row.initialMargin = q.number(5);
        row.storedDeposit = q.number(6);
        row.marginCredit = q.number(7);
        row.securityCredit = q.number(8);
        row.dematValue = q.number(9);
        row.financialBalance = q.number(10);
        row.key = {r.interestFutures, q.integer(11)};
        row.specialMargin = q.number(12);
        row.commodityBalance = q.number(13);
        row.mcxBalance = q.number(14);
        row.bseBalance = q.number(15);
        row.bankReceipts = q.number(16);
        row.dpPoa = q.number(17);
        row.fdrValue = q.number(18);
        row.mtmT1 = q.number(19);
        row.regularMargin = q.number(20);
        result.extremeLoss += row.extremeLoss;
        result.initialMargin += row.initialMargin;
        // Adds the clamped deposit: stored deposits of 500 and -200 total 500.
        result.deposit += row.deposit();
        result.specialMargin += row.specialMargin;
        result.regularMargin += row.regularMargin;
        result.rows << row;
    }
    return result;
}

}  // namespace velto::margin
