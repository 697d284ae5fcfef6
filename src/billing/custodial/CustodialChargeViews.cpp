/*
 * Reads stored custodial charges back as rows of display text, either summed by day, client and
 * kind of contract or listed trade by trade. Both queries build a condition and its bound values
 * side by side, then turn each result row into cells by column number, so the select list, the
 * cell order and the caption lists have to change together. chargeSummaryTotal works on the
 * finished text of chargeSummary, not on the database, and so its result agrees with the amounts
 * on display.
 */
#include "CustodialChargeViews.h"

#include "billing/GstSplit.h"
#include "common/Rounding.h"

#include <cstdlib>

namespace velto::billing {

// The order is that of the cells built in chargeSummary, and the list's size also sets how many
// columns chargeSummaryTotal adds up. A caption added here without a matching cell would total to
// 0.00.
const QStringList kChargeSummaryCaptions = {"Trade Date",
                                            "Exchange",
                                            "Party Code",
                                            "Party Name",
                                            "Brok.",
                                            "Turnover Charge",
                                            "Stamp Duty",
                                            "SEBI Fees",
                                            "Trxn_Chrg_CGST",
                                            "Trxn_Chrg_SGST",
                                            "Trxn_Chrg_IGST",
                                            "Trxn_Chrg_UTT",
                                            "FutTurn",
                                            "OptTurn",
                                            "Turnover",
                                            "Turnover_Strike",
                                            "Total Charges with GST"};

// These 18 names stand in the order of the cells chargeDetail appends: ten texts, seven amounts,
// then the total.
const QStringList kChargeDetailColumns = {"CLIENTCODE",  "PAR_NAME",   "TRADE_DATE",   "SYMBOL",    "EXPIRYDATE",
                                          "STRIKEPRICE", "OPTIONTYPE", "BSIND",        "TRN_QTY",   "TRADEPRICE",
                                          "TURNOVER",    "BROK",       "GST_ON_BROK",  "TRXN_CHRG", "GST_ON_TRXN",
                                          "STAMP_DUTY",  "SEBI_CHRG",  "TOTAL_CHARGES"};

namespace {

// The GST parts of a charge row: on the brokerage, the transaction charge and the SEBI fee.
const QStringList kChargeGst{QStringLiteral("c.%1"), QStringLiteral("c.TRXN_CHRG_%1"),
                             QStringLiteral("c.SEBI_CHRG_%1")};

QString amount(double v) { return QString::number(v, 'f', 2); }
QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

QList<QStringList> chargeSummary(const Session& s, const ChargeViewRequest& r) {
    QString where = QStringLiteral("c.TRADE_DATE BETWEEN ? AND ? AND c.EXCHANGE = ? AND c.CLIENTCD <> 'CNSE'");
    // Values are bound by position, so a condition appended to the text must add its value here in
    // the same order.
    db::Params params{r.from, r.to, r.exchange};
    if (!r.client.isEmpty()) {
        where += QStringLiteral(" AND c.CLIENTCD = ?");
        params.add(r.client);
    }
    // Builds one SUM over several columns added together. Each column needs its own COALESCE,
    // because a single null would make the whole addition null and SUM would then leave out that
    // row's other amounts as well.
    const auto sum = [](const QString& columns) {
        QStringList parts;
        for (const QString& c : columns.split(u','))
            parts << QStringLiteral("COALESCE(c.%1, 0)").arg(c.trimmed());
        return QStringLiteral("SUM(%1)").arg(parts.join(QStringLiteral(" + ")));
    };
    // The charges with the GST of each: of the brokerage, the transaction
    // charge and the SEBI fee.
    const QString charges = QStringLiteral("SUM(%1)").arg(
        withGstSql(QStringLiteral("COALESCE(c.BROK, 0) + COALESCE(c.CUST_TRXN, 0) + COALESCE(c.CUST_STAMP, 0) + "
                                  "COALESCE(c.CUST_SEBI, 0)"),
                   kChargeGst));
    // The first three letters of the contract name tell futures from options and are part of the
    // grouping, so a client trading both on one day gets two rows. The inner join leaves out
    // charges whose client has no party record. Result columns 0 to 3 are the keys, 4 to 11 the
    // charges and GST sums, 12 and 13 the turnovers, and 14 the charges with GST.
    db::Query q = s.db().query(
        QStringLiteral("SELECT c.TRADE_DATE, c.CLIENTCD, p.PAR_NAME, SUBSTR(c.CONTNAME, 1, 3), %1, %2, %3, %4, %5, %6, "
                       "%7, %8, %9, %10, %11 FROM %12 c JOIN %13 p ON p.PAR_CODE = c.CLIENTCD WHERE %14 "
                       "GROUP BY c.TRADE_DATE, SUBSTR(c.CONTNAME, 1, 3), c.CLIENTCD, p.PAR_NAME "
                       "ORDER BY c.TRADE_DATE, c.CLIENTCD, SUBSTR(c.CONTNAME, 1, 3)")
            .arg(sum("BROK"), sum("CUST_TRXN"), sum("CUST_STAMP"), sum("CUST_SEBI"),
                 sum("TRXN_CHRG_CGST, CGST, SEBI_CHRG_CGST"), sum("TRXN_CHRG_SGST, SGST, SEBI_CHRG_SGST"),
                 sum("TRXN_CHRG_IGST, IGST, SEBI_CHRG_IGST"), sum("TRXN_CHRG_UTT, UTT, SEBI_CHRG_UTT"), sum("TURNOVER"),
                 sum("TURNOVER_STRIKE"), charges, s.table(tables::CUST_CUCHARGES), s.table(tables::CUPARTYMST), where),
        params);
    QList<QStringList> rows;
    while (q.next()) {
        const QString kind = q.text(3);
        const double turnover = q.number(12);
        QStringList row{dateText(q.date(0)), r.exchange, q.text(1), q.text(2)};
        for (int i = 4; i <= 11; ++i)
            row << amount(q.number(i));
        // The turnover goes under futures or options by kind, and again under the general
        // turnover. A row of another kind shows 0.00 in both of the first two but still counts in
        // the third.
        row << amount(kind == QLatin1String("FUT") ? turnover : 0)
            << amount(kind == QLatin1String("OPT") ? turnover : 0) << amount(turnover) << amount(q.number(13))
            << amount(q.number(14));
        rows << row;
    }
    return rows;
}

QStringList chargeSummaryTotal(const QList<QStringList>& rows) {
    QStringList total{QStringLiteral("TOTAL : -"), {}, {}, {}};
    for (int col = 4; col < kChargeSummaryCaptions.size(); ++col) {
        double sum = 0;
        // A cell missing from a short row reads as an empty text and adds 0; with no rows at all,
        // the total line is still complete and shows 0.00 throughout.
        for (const QStringList& row : rows)
            sum += row.value(col).toDouble();
        total << amount(roundDecimal(sum, 2, RoundingRule::HalfEven));
    }
    return total;
}

QList<QStringList> chargeDetail(const Session& s, const ChargeViewRequest& r) {
    // The request's exchange plays no part here, so the detail lists the period's trades on every
    // exchange.
    QString where = QStringLiteral("t.TRADE_DATE BETWEEN ? AND ? AND t.CLIENTCODE <> 'CXUPEN'");
    db::Params params{r.from, r.to};
    if (!r.client.isEmpty()) {
        where += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.client);
    }
    // The same expression is selected, compared with the side flags in both joins and tested below
    // for a sale, so its two words must match the stored flags. A charge row without a side flag
    // serves buys and sells alike. Option type and strike are compared through COALESCE because
    // null never equals null in SQL, and a plain comparison would lose the futures lines.
    const QString side = QStringLiteral("CASE WHEN t.TRN_QTY > 0 THEN 'BUY' ELSE 'SELL' END");
    // A line traded on two exchanges has a charge row on each: the trade
    // takes its own exchange's. Futures carry no option type or strike.
    db::Query q = s.db().query(
        QStringLiteral(
            "SELECT t.CLIENTCODE, p.PAR_NAME, t.TRADE_DATE, t.SYMBOL, t.EXPIRYDATE, t.STRIKEPRICE, t.OPTIONTYPE, %1, "
            "ABS(t.TRN_QTY), t.TRADEPRICE, c.TURNOVER, COALESCE(c.BROK, 0), %7, COALESCE(c.CUST_TRXN, 0), %8, "
            "COALESCE(c.CUST_STAMP, 0), COALESCE(c.CUST_SEBI, 0), COALESCE(c.DEBIT, 0), t.INSTRUMENT_TYPE, "
            "t.TRN_QTY * t.TRADEPRICE "
            "FROM %2 t JOIN %3 p ON p.PAR_CODE = t.CLIENTCODE "
            "JOIN %4 c ON c.CLIENTCD = t.CLIENTCODE AND c.TRADE_DATE = t.TRADE_DATE AND c.EXCHANGE = t.EXCHANGE "
            "AND c.CONTNAME = t.SECURITYNAME AND COALESCE(c.OPTIONTYPE, '-') = COALESCE(t.OPTIONTYPE, '-') "
            "AND COALESCE(c.STRIKEPRICE, 0) = COALESCE(t.STRIKEPRICE, 0) AND (c.BSFLAG IS NULL OR c.BSFLAG = %1) "
            "LEFT JOIN %5 g ON g.PARTY_CD = t.CLIENTCODE AND g.EXCHANGE = COALESCE(t.EXCHANGE, 'NFO') "
            "AND g.PDATE = t.TRADE_DATE AND g.CONTNAME = t.SECURITYNAME "
            "AND COALESCE(g.OPTIONTYPE, '-') = COALESCE(t.OPTIONTYPE, '-') "
            "AND COALESCE(g.STRIKEPRICE, 0) = COALESCE(t.STRIKEPRICE, 0) AND g.BSFLAG = %1 WHERE %6 "
            "ORDER BY t.CLIENTCODE, t.TRADE_DATE, t.TRN_SLNO")
            .arg(side, s.table(tables::CUCTRNMAST), s.table(tables::CUPARTYMST), s.table(tables::CUST_CUCHARGES),
                 s.table(tables::CUCPARTYCONT), where, gstPartsSql({QStringLiteral("c.%1")}),
                 gstPartsSql({QStringLiteral("c.TRXN_CHRG_%1")})),
        params);
    QList<QStringList> rows;
    while (q.next()) {
        const bool sale = q.text(7) == QLatin1String("SELL");
        // Applies to sales only, and is worked out from the trade's own quantity and price. A sale
        // of 100 at 250 is worth 25,000, which gives 2.50 for an instrument starting with "FUT"
        // and 12.50 for another one. Result columns 18 and 19 are selected just for this and are
        // not shown.
        const double stamp =
            sale ? roundDecimal(
                       std::abs(q.number(19)) * (q.text(18).startsWith(QLatin1String("FUT")) ? 0.0001 : 0.0005), 2)
                 : 0;
        QStringList row{q.text(0), q.text(1), dateText(q.date(2)), q.text(3), dateText(q.date(4)),
                        q.text(5), q.text(6), q.text(7),           q.text(8), q.text(9)};
        for (int i = 10; i <= 16; ++i)
            row << amount(q.number(i));
        // The amount worked out above goes into the total alone; the stamp duty cell keeps the
        // stored figure. A stored debit of 40.00 with 2.50 added shows 42.50.
        row << amount(roundDecimal(q.number(17) + stamp, 2));
        rows << row;
    }
    return rows;
}

}  // namespace velto::billing
