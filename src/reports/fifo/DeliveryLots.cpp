/*
 * Lists the open lots of one client's contract from the work table, oldest first, and closes with
 * a total row. It reads what the last run flagged, so the work table must already exist.
 */
#include "DeliveryGainReports.h"
#include "DeliveryGainValues.h"
#include "DeliveryGainWork.h"

#include "common/ContractMultiplier.h"
#include "platform/db/Dialect.h"

namespace velto::reports::fifo {

// A contract without strike or option type is found by passing 0 and 'FX', which stand for null in
// the comparison.
ReportGrid fifoDeliveryLots(const Session& s, const QString& client, const QString& contract, const QString& optionType,
                            double strike) {
    ReportGrid grid;
    // The value counts the multiplier: without it a yen lot came out a
    // hundred times too big.
    db::Query q = s.db().query(
        QStringLiteral("SELECT TRADE_TIME, TRADE_DATE, CLIENTCODE, SECURITYNAME, OPTIONTYPE, STRIKEPRICE, TRN_QTY, "
                       "TRADEPRICE, TRN_QTY * TRADEPRICE * %2 FROM %1 WHERE SECURITYNAME = ? "
                       "AND COALESCE(STRIKEPRICE, 0) = ? AND COALESCE(OPTIONTYPE, 'FX') = ? AND CLIENTCODE = ? "
                       "AND JDFLAG1 = 'DL' ORDER BY TRADE_DATE, ROW_ID")
            .arg(db::sqlIdentifier(kWorkTable), multiplierSql(QStringLiteral("MULTIPLIER"))),
        {contract, strike, optionType, client});
    double quantity = 0, value = 0;
    while (q.next()) {
        const QDate day = q.date(1);
        // Quantities are signed, so short lots lower both totals. Lots of 30 at 100 and 20 at 110
        // with multiplier 1 give 50 and 5200. No reference rate is applied, unlike in the summary.
        quantity += q.number(6);
        value += q.number(8);
        grid.rows.push_back(
            {{q.text(0), day.isValid() ? day.toString(QStringLiteral("dd-MM-yyyy")) : QString(), q.text(2), q.text(3),
              q.text(4), q.isNull(5) ? QString() : plainNumber(q.number(5)), plainNumber(q.number(6)),
              plainNumber(q.number(7)), q.isNull(8) ? QString() : plainNumber(q.number(8))},
             false,
             false});
    }
    grid.rows.emplace_back();
    grid.rows.push_back(
        {{QStringLiteral("Stock Total :"), "", "", "", "", "", plainNumber(quantity), "", plainNumber(value)},
         true,
         false});
    return grid;
}

}  // namespace velto::reports::fifo
