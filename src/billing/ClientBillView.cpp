/*
 * Reads a stored bill back for display, as a list of its trades and as its amounts with the day's
 * totals. Both entry points first map the client to the account that holds the trades, then narrow
 * the trade book by the class condition of the bill type and pass each row through value(). They
 * differ in the pattern that tells an option, in rounding, and in that only the list requires the
 * bill's row to exist.
 */
#include "ClientBillView.h"

#include "BillType.h"
#include "common/ContractMultiplier.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"
#include "masters/ContractName.h"

#include <cmath>

namespace velto::billing {

namespace {

// The trades of a bill type's class, `f` the trade book, `option` the
// pattern that tells an option, bound after `params`; a type of no class
// adds nothing.
QString classCondition(const QString& billNo, const QString& option, db::Params& params) {
    // The class comes from the number's first six letters, matched by exact case. DLYEXP and
    // MTMEDY share one condition, futures trades on their expiry day.
    const QString type = billNo.left(6);
    QString condition;
    if (type == QLatin1String("DLYMTM"))
        condition = QStringLiteral(" AND f.TRADE_DATE <> f.EXPIRYDATE AND f.INSTRUMENT_TYPE NOT LIKE ?");
    else if (type == QLatin1String("DLYEXP") || type == QLatin1String("MTMEDY"))
        condition = QStringLiteral(" AND f.TRADE_DATE = f.EXPIRYDATE AND f.INSTRUMENT_TYPE NOT LIKE ?");
    else if (type == QLatin1String("OPTDLY"))
        condition = QStringLiteral(" AND f.INSTRUMENT_TYPE LIKE ? AND f.TRADESTATUS NOT IN ('AS', 'EX')");
    else if (type == QLatin1String("OPTEXP"))
        condition = QStringLiteral(
            " AND f.TRADE_DATE = f.EXPIRYDATE AND f.INSTRUMENT_TYPE LIKE ? AND f.TRADESTATUS IN ('AS', 'EX')");
    // Each condition above holds exactly one placeholder, so the pattern is bound only when a
    // condition was chosen; otherwise the parameters would outnumber the placeholders.
    if (!condition.isEmpty())
        params.add(option);
    return condition;
}

// value() and clientBillTrades read these columns by index, from 0 for INSTRUMENT_TYPE to 10 for
// the brokerage method, so a new column belongs at the end. A query using them must join the
// settings as p1.
const QString kTradeColumns = QStringLiteral(
                                  "f.INSTRUMENT_TYPE, f.SYMBOL, f.EXPIRYDATE, f.OPTIONTYPE, f.MULTIPLIER, f.TRN_QTY, "
                                  "f.TRADEPRICE, f.TRN_BROK, f.TRADESTATUS, f.REF_PRICE, %1")
                                  .arg(brokerageMethodSql(QStringLiteral("p1")));

// Purchase and sale are magnitudes, and at most one of them is non-zero for a trade.
struct Valued {
    double purchase = 0, sale = 0, buyTurnover = 0, saleTurnover = 0;
};

// A trade's values from its columns as kTradeColumns reads them, from
// column 4 on; `places` the rounding of its value, `turnoverPlaces` of its
// turnover (none: not rounded).
Valued value(const db::Query& q, int places, std::optional<int> turnoverPlaces) {
    const double multiplier = multiplierOf(q.value(4)), qty = q.number(5), price = q.number(6), brok = q.number(7);
    const QString status = q.text(8);
    // A NULL reference price is kept apart from a price of 0, so that amountPrice can tell them
    // apart.
    const std::optional<double> ref = q.isNull(9) ? std::nullopt : std::optional<double>(q.number(9));
    const QString method = q.text(10);
    // At the rupee price the bill took, so that the lines add up to the bill.
    const double rupees = amountPrice(price, ref);
    // The value is rounded before the signed brokerage is added, and the sum is not rounded again.
    // At a rupee price of 100, multiplier 1 and brokerage 20, buying 50 gives 5000 + 20, a
    // purchase of 5020; selling 50 gives -5000 + 20, a sale of 4980.
    const double v = roundDecimal(rupees * qty * multiplier, places);
    const double side = std::fabs(method == QLatin1String("Pay") || method == QLatin1String("Charge") ? v + brok : v);
    Valued out;
    out.purchase = qty > 0 ? side : 0;
    out.sale = qty < 0 ? side : 0;
    // Brought- and carried-forward rows keep the initial turnover of 0, though their purchase or
    // sale value above still counts. Exercises and assignments reach the same 0 through a price of
    // 0.
    if (status != QLatin1String("BF") && status != QLatin1String("CF")) {
        const double p = status == QLatin1String("EX") || status == QLatin1String("AS") ? 0 : rupees;
        auto turnover = [&](double units) {
            const double t = units * p * multiplier;
            return turnoverPlaces ? roundDecimal(t, *turnoverPlaces) : t;
        };
        out.buyTurnover = turnover(qty > 0 ? qty : 0);
        // The quantity is negated so that a sale's turnover is positive like a purchase's.
        out.saleTurnover = turnover(qty < 0 ? -qty : 0);
    }
    return out;
}

QString orDefault(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

}  // namespace

QString clientBillCaption(const QString& billNo) {
    const QString type = billNo.left(6);
    if (type == QLatin1String("DLYMTM"))
        return QStringLiteral("Client MTM/Difference Bill");
    if (type == QLatin1String("DLYEXP"))
        return QStringLiteral("Client Future tExpiry Bill");
    if (type == QLatin1String("OPTDLY"))
        return QStringLiteral("Option Bill");
    if (type == QLatin1String("OPTEXP"))
        return QStringLiteral("Option Expiry Bill");
    return {};
}

QString billedAccount(const Session& s, const QString& exchange, const QString& client) {
    const QString bank = GetClearingBank(s, exchange);
    // The bank is tested for being empty first, or an empty client would equal an unset bank and
    // be given the clearing member's trades.
    return !bank.isEmpty() && client == bank ? GetOwnCmId(s, exchange) : client;
}

QList<ClientBillTrade> clientBillTrades(const Session& s, const ClientBill& bill) {
    QList<ClientBillTrade> trades;
    // An exchange without a parameter row gives an empty list, whatever trades exist.
    if (!ParameterRow::of(s, bill.exchange, {QStringLiteral("EXCHANGE")}))
        return trades;
    const QString account = billedAccount(s, bill.exchange, bill.client);
    // The order follows the placeholders of the query; the class pattern comes last because its
    // condition is appended at the end.
    db::Params params{account, bill.day, bill.exchange, bill.billNo};
    const QString ofClass = classCondition(bill.billNo, QStringLiteral("OPT%"), params);
    // The joins are inner, so a trade appears only if its client has a party row and a settings
    // row for the exchange, and the bill itself exists. The bill number does not pick the trades;
    // the class condition does.
    db::Query q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 f JOIN %3 p ON p.PAR_CODE = f.CLIENTCODE JOIN %4 p1 ON p1.PARTY_CD = "
                       "f.CLIENTCODE AND p1.EXCHANGE = f.EXCHANGE JOIN %5 b ON b.CLIENTID = f.CLIENTCODE AND b.BDATE "
                       "= f.TRADE_DATE AND b.EXCHANGE = f.EXCHANGE WHERE f.CLIENTCODE = ? AND f.TRADE_DATE = ? AND "
                       "f.EXCHANGE = ? AND b.BILLNO = ?%6 ORDER BY f.SECURITYNAME")
            .arg(kTradeColumns, s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), settingsJoinSql(s),
                 s.table(tables::CUBILL), ofClass),
        params);
    while (q.next()) {
        const Valued v = value(q, 2, 2);
        trades << ClientBillTrade{masters::contractName(q.text(0), q.text(1), q.date(2)),
                                  q.text(3),
                                  q.number(4),
                                  q.number(5),
                                  q.number(6),
                                  q.number(7),
                                  v.purchase,
                                  v.sale,
                                  q.text(8),
                                  v.buyTurnover,
                                  v.saleTurnover};
    }
    return trades;
}

ClientBillAmounts clientBillAmounts(const Session& s, const ClientBill& bill) {
    ClientBillAmounts a;
    const std::optional<ParameterRow> pa =
        ParameterRow::of(s, bill.exchange,
                         {QStringLiteral("TAX1NARR"), QStringLiteral("TAX2NARR"), QStringLiteral("TAX3NARR"),
                          QStringLiteral("TAX4NARR"), QStringLiteral("STAMPDUTYNARR")});
    // Unlike the trade list, the amounts are still read without a parameter row: the tax names
    // take their defaults and the stamp name stays empty.
    auto name = [&pa](const char* column) { return pa ? pa->text(QLatin1String(column)) : QString(); };
    a.tax1Name = orDefault(name("TAX1NARR"), QStringLiteral("Tax1 Charges"));
    a.tax2Name = orDefault(name("TAX2NARR"), QStringLiteral("Tax2 Charges"));
    a.tax3Name = orDefault(name("TAX3NARR"), QStringLiteral("Tax3 Charges"));
    a.tax4Name = orDefault(name("TAX4NARR"), QStringLiteral("Tax4 Charges"));
    a.stampName = name("STAMPDUTYNARR");
    const QString account = billedAccount(s, bill.exchange, bill.client);

    // The bill's own amounts, once, from its row; its query closes before
    // the trades' opens.
    {
        // The pointers stand in the order of the SELECT below, which fills them by index; a column
        // added or moved in one must be changed in the other.
        double* amounts[] = {&a.brokerage, &a.nsetax, &a.stax,     &a.stamp, &a.staxTurn, &a.staxStamp, &a.tax1,
                             &a.staxTax1,  &a.tax2,   &a.staxTax2, &a.tax3,  &a.staxTax3, &a.tax4,      &a.sbc,
                             &a.kkc,       &a.cgst,   &a.sgst,     &a.igst,  &a.utt,      &a.net};
        db::Query b = s.db().query(
            QStringLiteral(
                "SELECT BROK, NSETAX, STAX, STAMP, STAX_TURN, STAX_STAMP, TAX1, STAX_TAX1, TAX2, STAX_TAX2, "
                "TAX3, STAX_TAX3, TAX4, SBC_STAX, KKC_STAX, CGST, SGST, IGST, UTT, NETAMT FROM %1 WHERE BILLNO "
                "= ? AND CLIENTID = ? AND EXCHANGE = ? AND BDATE = ?")
                .arg(s.table(tables::CUBILL)),
            {bill.billNo, account, bill.exchange, bill.day});
        if (b.next())
            for (int i = 0; i < int(std::size(amounts)); ++i)
                *amounts[i] = b.number(i);
    }

    db::Params params{account, bill.day, bill.exchange};
    // With this pattern a type such as OPTSTK does not count as an option: its trades fall outside
    // an option bill's totals and pass the NOT LIKE of a futures bill's, so the totals can cover
    // other trades than the list.
    const QString ofClass = classCondition(bill.billNo, QStringLiteral("OPTCUR%"), params);
    db::Query q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 f JOIN %3 p1 ON p1.PARTY_CD = f.CLIENTCODE AND p1.EXCHANGE = f.EXCHANGE "
                       "WHERE f.CLIENTCODE = ? AND f.TRADE_DATE = ? AND f.EXCHANGE = ?%4")
            .arg(kTradeColumns, s.table(tables::CUTRNMAST), settingsJoinSql(s), ofClass),
        params);
    while (q.next()) {
        // Values are rounded to four decimals and turnover not at all, so these sums can differ
        // from the listed lines: 100.12346 adds 100.1235 here but shows as 100.12 there.
        const Valued v = value(q, 4, std::nullopt);
        a.buyValue += v.purchase;
        a.saleValue += v.sale;
        a.buyTurnover += v.buyTurnover;
        a.saleTurnover += v.saleTurnover;
    }
    return a;
}

}  // namespace velto::billing
