/*
 * Supplies the SQL pieces and number text the delivery-gain reports share. deliveryGainSums refers
 * to the aliases J, r and f that pricedWork sets up, so the two belong in one statement, grouped
 * by closing price and multiplier.
 */
#include "DeliveryGainValues.h"

#include "DeliveryGainWork.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

namespace velto::reports::fifo {

// A missing rate counts as 1. A price of 1.2345 at a rate of 83.25 becomes 102.7721.
QString rupeePrice(const db::Dialect& d, bool tradePrice, const QString& rate) {
    return d.roundSql(QStringLiteral("%1 * COALESCE(%2, 1)")
                          .arg(tradePrice ? QStringLiteral("J.TRADEPRICE") : QStringLiteral("J.NETPRICE"), rate),
                      4);
}

QString deliveryGainSums(const db::Dialect& d, bool tradePrice) {
    const QString p = rupeePrice(d, tradePrice, QStringLiteral("J.REF_PRICE"));
    const QString q = rupeePrice(d, tradePrice, QStringLiteral("f.REF_RATE"));
    // Jobbing profit negates the quantity: 10 bought at 100 and 10 sold at 105 give -1000 + 1050 =
    // 50. Open quantities keep their sign, so a short position has a negative cost and closing
    // value.
    return QStringLiteral(
               "SUM(CASE WHEN J.JDFLAG1 = 'NN' AND J.TRN_QTY > 0 THEN J.TRN_QTY ELSE 0 END), "
               "SUM(CASE WHEN J.JDFLAG1 = 'NN' AND J.TRN_QTY > 0 THEN J.TRN_QTY * %4 * %1 ELSE 0 END), "
               "SUM(CASE WHEN J.JDFLAG1 = 'NN' AND J.TRN_QTY < 0 THEN -J.TRN_QTY * %4 * %1 ELSE 0 END), "
               "SUM(CASE WHEN J.JDFLAG1 = 'NN' THEN -J.TRN_QTY * %4 * %1 ELSE 0 END), "
               "SUM(CASE WHEN J.JDFLAG1 = 'DL' THEN J.TRN_QTY ELSE 0 END), "
               "SUM(CASE WHEN J.JDFLAG1 = 'DL' THEN J.TRN_QTY * %4 * %2 ELSE 0 END), "
               "COALESCE(r.CLOSPRICE, 0) * %4 * SUM(CASE WHEN J.JDFLAG1 = 'DL' THEN %3 ELSE 0 END), "
               "SUM(ABS(J.TRN_QTY) * %4 * %1)")
        .arg(p, q, d.roundSql(QStringLiteral("J.TRN_QTY * COALESCE(f.REF_RATE, 1)"), 4),
             multiplierSql(QStringLiteral("J.MULTIPLIER")));
}

QString pricedWork(const Session& s, const DeliveryGainReportRequest& r, db::Params& params) {
    // Added in the order of the placeholders below: price day, exchange, rate day. A second price
    // row matching the same contract would count its trades twice.
    params.add(r.closingRateDate).add(r.exchange).add(r.closingRateDate);
    return QStringLiteral(
               "%1 J LEFT JOIN %2 r ON r.WDATE = ? AND r.CONTNAME = J.SECURITYNAME "
               "AND COALESCE(r.STRIKEPRICE, 0) = COALESCE(J.STRIKEPRICE, 0) "
               "AND COALESCE(r.OPTIONTYPE, 'FX') = COALESCE(J.OPTIONTYPE, 'FX') AND r.EXCHANGE = ? "
               "LEFT JOIN %3 f ON f.SYMB = J.SYMBOL AND f.TRDATE = ?")
        .arg(db::sqlIdentifier(kWorkTable), s.table(tables::CUDAILYPRICE), s.table(tables::RBIREFRATE));
}

// Fifteen digits hide binary noise, so 0.1 + 0.2 prints as 0.3.
QString plainNumber(double value) { return QString::number(decimalValue(value), 'g', 15); }

}  // namespace velto::reports::fifo
