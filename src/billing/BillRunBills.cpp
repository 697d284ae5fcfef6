// The bill run's bills: built by the charges engine, the fixed TAX4, the cesses and net amounts.

#include "BillRun.h"

#include "BillCancellation.h"
#include "ChargesRun.h"
#include "common/Parameters.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

// Phase D: the bills through the charges engine, the fixed TAX4 between
// its build and its later steps, then the cesses, the net amount and the
// log, and the bill amounts into the books.
void BillRun::buildBills() {
    step(1);
    caption(QStringLiteral("Calculating Taxes"));
    if (const std::optional<ui::Message> refused = charges_->refusal())
        throw Stop{BillRunEnd::Refused, refused};
    context_.staxRate = GetStaxRate(s_, request_.tradeDate, request_.exchange);
    ChargesResult built;
    charges_->build(request_.type, built);
    applyFixedTax4();
    charges_->completeSteps(request_.type, built);
    result_.tax4Short = built.tax4Short;
    cessesAndNetAmount();
    logBills(s_, runBills(), QStringLiteral("ADD"));
    step(2);
    phase(QStringLiteral("postings"));
    caption(QStringLiteral("Posting Bills"));
    postBillAmounts();
    step(3);
    LoadTaxParams(s_, request_.exchange);
}

// A fixed TAX4 per bill (TAXMASTER rows with FIXAMT "Y", the client's own
// before the default, an own amount of 0 meaning none) replaces the one the
// engine computed. The build may have split a bill's TAX4 into stamp,
// turnover-tax and TAX1 parts; those go back to their charges,
// so that the parts posted to the control accounts add up to the fixed
// amount. A client whose TAX4 account already moved on the day (another
// bill run) keeps the engine's TAX4: the fixed amount is his once a day.
void BillRun::applyFixedTax4() {
    const SqlCondition which = fixedTax4Bills();
    if (which.sql.isEmpty())
        return;
    const QString rates = s_.table(tables::TAXMASTER);
    // Without a fixed amount in force on the day no bill's TAX4 changes:
    // the day's bills and trades need not be asked one by one.
    const QDate day = request_.tradeDate;
    if (!s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND TAXTYPE = ? AND FIXAMT = ? AND "
                                       "DATEFROM <= ? AND DATETO >= ? AND TAXPER <> 0")
                            .arg(rates),
                        {request_.exchange, QStringLiteral("TAX4"), QStringLiteral("Y"), day, day}))
        return;
    const QString amountOf = QStringLiteral(
                                 "(SELECT MAX(r.TAXPER) FROM %1 r WHERE r.CLIENTCD = %2 AND r.EXCHANGE = ? "
                                 "AND r.TAXTYPE = 'TAX4' AND COALESCE(r.FIXAMT, 'N') = 'Y' AND r.DATEFROM <= ? "
                                 "AND r.DATETO >= ?%3)")
                                 .arg(rates);
    // A row marked "STATE" or "BRANCH" is that state's or branch's rate,
    // whatever code it carries: the client's own is marked "CLIENT" or not
    // at all, as every other charge reads it.
    const QString amount = QStringLiteral("COALESCE(%1, %2)")
                               .arg(amountOf.arg(QStringLiteral("b.CLIENTID"),
                                                 QStringLiteral(" AND COALESCE(r.CODETYPE, 'CLIENT') = 'CLIENT'")),
                                    amountOf.arg(QStringLiteral("'ZZZZZZ'"), QString()));
    const db::Params amountParams{request_.exchange, day, day, request_.exchange, day, day};
    const SqlCondition bills = runBills();
    QString sql = QStringLiteral(
                      "UPDATE %1 AS b SET TAX4 = %2, CONTROL_TAX4 = %2, "
                      "STAMP = CASE WHEN b.CONTROL_STAMP IS NULL THEN b.STAMP ELSE COALESCE(b.STAMP, 0) + "
                      "b.CONTROL_STAMP END, "
                      "NSETAX = CASE WHEN b.CONTROL_TRNX IS NULL THEN b.NSETAX ELSE COALESCE(b.NSETAX, 0) + "
                      "b.CONTROL_TRNX END, "
                      "TAX1 = CASE WHEN b.CONTROL_TAX1 IS NULL THEN b.TAX1 ELSE COALESCE(b.TAX1, 0) + "
                      "b.CONTROL_TAX1 END, "
                      "CONTROL_STAMP = NULL, CONTROL_TRNX = NULL, CONTROL_TAX1 = NULL, CONTROL_STAX_TAX4 = NULL "
                      "WHERE %3 AND %4 AND COALESCE(%2, 0) <> 0 AND EXISTS (SELECT 1 FROM %5 f WHERE "
                      "f.PARTY_CD = b.CLIENTID AND f.EXCHANGE = b.EXCHANGE AND COALESCE(f.TAX4APPLIED, 'C') = 'C')")
                      .arg(s_.table(tables::CUBILL), amount, bills.sql, which.sql, s_.table(tables::CUPARTYMST_FIXES));
    db::Params params = amountParams;
    params.append(amountParams).append(bills.params).append(which.params).append(amountParams);
    const QString account = GetTax4Control(s_, request_.exchange);
    sql += QStringLiteral(
               " AND COALESCE((SELECT SUM(COALESCE(l.CREDIT, 0) - COALESCE(l.DEBIT, 0)) FROM %1 l "
               "WHERE l.VALUE_DATE = ? AND l.PARTY_CD = ? AND l.ETAX_CLIENT = b.CLIENTID), 0) = 0")
               .arg(s_.table(tables::PARTYTRN));
    params.add(day).add(account);
    s_.db().execute(sql, params);
}

// The cesses on the service taxes, the net amount, and the bills left
// without any amount removed.
void BillRun::cessesAndNetAmount() {
    db::Connection& c = s_.db();
    const db::Dialect& d = c.dialect();
    const SqlCondition bills = runBills();
    const QString table = s_.table(tables::CUBILL);
    const QString serviceTaxes = QStringLiteral(
        "(COALESCE(b.STAX, 0) + COALESCE(b.STAX_TURN, 0) + COALESCE(b.STAX_STAMP, 0) + COALESCE(b.STAX_TAX1, 0) + "
        "COALESCE(b.STAX_TAX2, 0) + COALESCE(b.STAX_TAX3, 0))");
    const auto cess = [&](const QString& column, double rate, const QDate& from) {
        if (context_.staxRate == 0 || !from.isValid() || request_.tradeDate < from)
            return;
        c.execute(
            QStringLiteral("UPDATE %1 AS b SET %2 = %3 WHERE %4")
                .arg(table, column, d.roundSql(d.decimalSql(serviceTaxes + QStringLiteral(" * ? / ?")), 2), bills.sql),
            db::Params{rate, context_.staxRate}.append(bills.params));
    };
    cess(QStringLiteral("SBC_STAX"), context_.sbcRate, context_.sbcAppDate);
    cess(QStringLiteral("KKC_STAX"), context_.kkcRate, context_.kkcAppDate);

    static const QStringList kDeducted = {
        "BROK",      "NSETAX", "STAMP",    "STAX_TURN", "STAX_STAMP", "TAX1", "TAX2", "STAX_TAX1", "STAX_TAX2", "TAX3",
        "STAX_TAX3", "TAX4",   "SBC_STAX", "KKC_STAX",  "CGST",       "SGST", "IGST", "UTT",       "TOT"};
    QString net = QStringLiteral("b.GROSSAMT - b.STAX");
    for (const QString& column : kDeducted)
        net += QStringLiteral(" - COALESCE(b.%1, 0)").arg(column);
    c.execute(QStringLiteral("UPDATE %1 AS b SET NETAMT = %2 WHERE %3").arg(table, d.roundSql(net, 2), bills.sql),
              bills.params);

    // A bill of 0 net that carries brokerage or a charge is posted all the
    // same: its charges and stock lines need their client line.
    QString empty =
        QStringLiteral("COALESCE(b.NETAMT, 0) = 0 AND COALESCE(b.GROSSAMT, 0) = 0 AND COALESCE(b.STAX, 0) = 0");
    for (const QString& column : kDeducted)
        empty += QStringLiteral(" AND COALESCE(b.%1, 0) = 0").arg(column);
    // Straight on the bills: a server planned the bill numbers' sub-select
    // against the freshly written, not yet counted bills row by row.
    c.execute(QStringLiteral("DELETE FROM %1 AS b WHERE %2 AND %3").arg(table, bills.sql, empty), bills.params);
    result_.bills =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 b WHERE %2").arg(table, bills.sql), bills.params).toLongLong();
}

}  // namespace velto::billing
