/*
 * Builds one nested SQL statement per form and streams its rows to a grid or printed report.
 * perTrade yields a row per counted trade, earned wraps it with the surplus and the credit, and
 * formSql groups or sorts the result. introducerRows then runs it and adds the constant columns.
 * Columns are matched by position throughout, so the SELECT list in formSql, the type letters in
 * introducerRows and the names in fieldsOf must change together.
 */
#include "IntroducerCommission.h"

#include "brokerage/TradeSlabRow.h"
#include "common/ContractMultiplier.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

const QString kAll = QStringLiteral("All");

// A statement and its bound values, in the order of the `?` marks. The outer layers wrap the text
// without adding marks, so the values stay valid as they are.
struct Sql {
    QString text;
    db::Params params;
};

// The counted trades of the filter, one row each, with the brokerage the
// introducer's own slab charges on them (PAIDBROK) and the share (SHARING).
// The forms differ in the rules older versions gave each:
// - the grid counts only trades of a known contract, takes the slab of no
//   symbol or "A", rounds the rate to the introducer's digits (else the
//   client's; 0 meaning 9, none 2), values the rate per unit before the
//   multiplier, charges lots by the contract's market lot on a unit slab,
//   never charges below 0, and shares the client's percentage, else the
//   introducer's, else all of it, with no share without an introducer;
// - the detailed form rounds to the client's digits (none 2) after the
//   multiplier, charges units on a unit slab and charges the generated
//   close-outs at expiry by the introducer's "DL" slab;
// - the summary rounds to 2 and values every slab.
// Both reports share the client's percentage, else all of it.
Sql perTrade(const Session& s, IntroducerForm form, const IntroducerFilter& f) {
    const db::Dialect& d = s.db().dialect();
    const bool grid = form == IntroducerForm::Grid;
    // A null strike would make the whole price sum null, so it counts as 0.
    const QString strike = QStringLiteral("COALESCE(t.STRIKEPRICE, 0)");
    const QString multiplier = multiplierSql(QStringLiteral("t.MULTIPLIER"));
    // Also 0 when the LEFT JOIN finds no slab row. The rate is then null, the comparison with the
    // minimum is not true, and the ELSE branch charges 0: the whole brokerage counts as earned.
    const QString minimum = QStringLiteral("COALESCE(b.FIXMIN, 0)");
    QString digits;
    QString paid;
    if (grid) {
        // The first setting that is not null wins, even a 0: an introducer's 0 gives 9 digits
        // although the client has 4, while an introducer without a setting leaves the client's 4
        // in force.
        const QString given = QStringLiteral("COALESCE(fi.BROKUPTODECIMAL, f.BROKUPTODECIMAL, 2)");
        digits = QStringLiteral("CASE WHEN %1 = 0 THEN 9 ELSE %1 END").arg(given);
        const QString rate = d.roundSql(
            d.decimalSql(QStringLiteral("(%1 + t.TRADEPRICE) * b.FIXEDBROK").arg(strike)) + " / 100", digits);
        // FIXEDBROK is a percentage. At price 254.30, no strike, 0.03 percent and 2 digits the
        // rate is 0.07629, rounded to 0.08; for a quantity of -50 and a multiplier of 10 the
        // charge is 50 * 0.08 * 10 = 40.00. ABS makes the sign of the quantity irrelevant.
        const QString value = d.roundSql(QStringLiteral("ABS(t.TRN_QTY) * (CASE WHEN %1 > %2 THEN %1 ELSE %2 END) * %3")
                                             .arg(rate, minimum, multiplier),
                                         2);
        // On a unit slab FIXMIN is the charge per lot: 150 traded in lots of 50 at 20 gives 60.
        // NULLIF turns a lot size of 0 into null instead of a division by zero, and the COALESCE
        // below makes that 0.
        const QString lots = QStringLiteral("ABS(%1 / NULLIF(k.MKTLOT, 0)) * %2")
                                 .arg(d.decimalSql(QStringLiteral("t.TRN_QTY")), minimum);
        paid = QStringLiteral("CASE WHEN b.BROKTYPE = 'Unit' THEN %1 ELSE %2 END").arg(lots, value);
        paid = QStringLiteral("COALESCE(CASE WHEN (%1) < 0 THEN 0 ELSE (%1) END, 0)").arg(paid);
    } else {
        digits =
            form == IntroducerForm::Detailed ? QStringLiteral("COALESCE(f.BROKUPTODECIMAL, 2)") : QStringLiteral("2");
        // Here the multiplier is inside the rounding, so results differ from the grid's: the same
        // trade gives 254.30 * 10 * 0.03 / 100 = 0.7629, rounded to 0.76, and 50 * 0.76 = 38.00
        // against the grid's 40.00. The minimum is multiplied as well, to compare like with like.
        const QString rate = d.roundSql(
            d.decimalSql(QStringLiteral("(%1 + t.TRADEPRICE) * %2 * b.FIXEDBROK").arg(strike, multiplier)) + " / 100",
            digits);
        const QString least = QStringLiteral("(%1 * %2)").arg(minimum, multiplier);
        paid = QStringLiteral("ABS(t.TRN_QTY) * (CASE WHEN %1 > %2 THEN %1 ELSE %2 END)").arg(rate, least);
        // Must follow the line that sets `paid`, as that expression becomes the ELSE branch. The
        // summary skips this step, so its unit slabs keep the rate calculation.
        if (form == IntroducerForm::Detailed)
            paid = QStringLiteral("CASE WHEN b.BROKTYPE = 'Unit' THEN ABS(COALESCE(t.UNIT, 0)) * %1 ELSE %2 END")
                       .arg(minimum, paid);
    }
    // A percentage from 0 to 100, which earned divides by 100. Only the grid looks at INTROCODE
    // here; in the reports a trade without an introducer takes the client's percentage or 100 like
    // any other.
    const QString sharing = grid ? QStringLiteral(
                                       "CASE WHEN f.INTROCODE IS NULL THEN 0 ELSE "
                                       "COALESCE(f.INTROPER, fi.INTROPER, 100) END")
                                 : QStringLiteral("COALESCE(f.INTROPER, 100)");
    const QString slabKind = form == IntroducerForm::Detailed
                                 ? QStringLiteral(
                                       "CASE WHEN t.TRADENO = 1111111 AND t.TRADESTATUS = 'CL' "
                                       "THEN 'DL' ELSE 'NN' END")
                                 : QStringLiteral("'NN'");

    // The client's and the introducer's one settings row of the exchange.
    const QString settings = foldedSettingsSql(
        s, {QStringLiteral("INTROCODE"), QStringLiteral("INTROPER"), QStringLiteral("BROKUPTODECIMAL")});
    Sql out;
    // The inner joins decide what is counted: a trade drops out when its client has no master row
    // or no settings row for the exchange.
    out.text = QStringLiteral(
                   "SELECT t.EXCHANGE AS EXCH, t.TRADE_DATE AS TDATE, t.CLIENTCODE AS CODE, "
                   "p.PAR_NAME AS NAME, p.BRANCHIND AS BRANCH, f.INTROCODE AS INTROBY, t.TRN_QTY AS QTY, "
                   "t.TRADEPRICE AS MRATE, t.NETPRICE AS NRATE, t.SECURITYNAME AS SHNAME, "
                   "COALESCE(t.TRN_BROK, 0) AS TOTALBROK, %1 AS PAIDBROK, %2 AS SHARING "
                   "FROM %3 t JOIN %4 p ON p.PAR_CODE = t.CLIENTCODE "
                   "JOIN (%5) f ON f.PARTY_CD = t.CLIENTCODE AND f.EXCHANGE = t.EXCHANGE ")
                   .arg(paid, sharing, s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), settings);
    // `k` supplies the market lot and, being an inner join, drops trades of unknown contracts; it
    // relies on one contract row per exchange and name, since a second would count the trade
    // twice. `fi` is a left join because a client may have no introducer, or one without settings.
    if (grid)
        out.text += QStringLiteral(
                        "JOIN %1 k ON k.EXCHANGE = t.EXCHANGE AND k.CONTNAME = t.SECURITYNAME "
                        "LEFT JOIN (%2) fi ON fi.PARTY_CD = f.INTROCODE AND fi.EXCHANGE = t.EXCHANGE ")
                        .arg(s.table(tables::CUCONTRACTS), settings);
    // The introducer's one slab row of the trade.
    const QString slabOf =
        QStringLiteral(
            "%1.SLB_CLIENTCD = f.INTROCODE AND %1.EXCHANGE = t.EXCHANGE AND %1.SLBFROM <= t.TRADE_DATE AND "
            "%1.SLBTO >= t.TRADE_DATE AND %1.SLB_INSTRUMENT = 'AllTyp' AND %1.SLB_BROKTYPE = ") +
        slabKind + (grid ? QStringLiteral(" AND (%1.SLB_SYMBOL IS NULL OR %1.SLB_SYMBOL = 'A')") : QString());
    // The slab conditions belong in the ON part: in the WHERE they would drop each trade that has
    // no slab row. A 'CL' trade counts only on its expiry date, and a trade at price 0 never does.
    out.text +=
        QStringLiteral(
            "LEFT JOIN %1 b ON %2 "
            "WHERE t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? AND t.TRADEPRICE <> 0 "
            "AND (t.TRADESTATUS IN ('11', 'AS', 'EX', '12') "
            "OR (t.TRADESTATUS = 'CL' AND t.TRADE_DATE = t.EXPIRYDATE))")
            .arg(s.table(tables::CUBROKSLAB), brokerage::tradeSlabRowSql(s, QStringLiteral("b"), slabOf,
                                                                         brokerage::tradeSideSql(QStringLiteral("t"))));
    // The two dates answer the first two marks of the text, so nothing joined in before the WHERE
    // may carry a `?` of its own.
    out.params = {f.from, f.to};
    // Adds the condition and its value together, which keeps marks and values in step. A blank
    // value adds nothing and so means no restriction. The column is put in as text and must be a
    // name from this code; the value is bound.
    const auto where = [&](const QString& column, const QString& value) {
        if (value.trimmed().isEmpty())
            return;
        out.text += QStringLiteral(" AND %1 = ?").arg(column);
        out.params.add(value.trimmed());
    };
    if (f.exchange != kAll)
        where(QStringLiteral("t.EXCHANGE"), f.exchange);
    where(QStringLiteral("t.CLIENTCODE"), f.client);
    where(QStringLiteral("f.INTROCODE"), f.introducer);
    // The grid ignores these three even when the filter holds them.
    if (!grid) {
        where(QStringLiteral("p.BRANCHIND"), f.branch);
        where(QStringLiteral("p.SUBBRANCHIND"), f.subBranch);
        where(QStringLiteral("p.GROUPCLIENT"), f.group);
    }
    return out;
}

// The trades with what each earned above the slab and the introducer's credit.
Sql earned(const Session& s, IntroducerForm form, const IntroducerFilter& f) {
    // With 60 charged, 40 by the slab and a share of 50, EARNBROK is 20 and CREDIT_BROK 10.
    // Nothing stops at 0: with 30 charged the two are -10 and -5.
    Sql trades = perTrade(s, form, f);
    trades.text = QStringLiteral(
                      "SELECT x.*, x.TOTALBROK - x.PAIDBROK AS EARNBROK, "
                      "(x.TOTALBROK - x.PAIDBROK) * x.SHARING / 100 AS CREDIT_BROK FROM (%1) x")
                      .arg(trades.text);
    return trades;
}

Sql formSql(const Session& s, IntroducerForm form, const IntroducerFilter& f) {
    Sql e = earned(s, form, f);
    const db::Dialect& d = s.db().dialect();
    switch (form) {
    case IntroducerForm::Grid:
        // The fourth column, shown as PAIDBROK, is what remains after the credit, not the slab's
        // charge: 60 charged with a credit of 10 shows 50. Earnings show as 0 when the slab
        // charges sum to 0, though the credit is still given. Grouping by EXCH, which is not
        // selected, gives a client who traded on two exchanges in one day two rows.
        e.text = QStringLiteral(
                     "SELECT y.TDATE, y.CODE, y.NAME, SUM(y.TOTALBROK) - SUM(y.CREDIT_BROK), "
                     "CASE WHEN SUM(y.PAIDBROK) = 0 THEN 0 ELSE SUM(y.EARNBROK) END, "
                     "SUM(y.CREDIT_BROK) FROM (%1) y GROUP BY y.TDATE, y.EXCH, y.CODE, y.NAME")
                     .arg(e.text);
        break;
    case IntroducerForm::Detailed:
        // Databases differ in where they sort nulls; replacing a null branch or introducer by a
        // space gives it one fixed place.
        e.text = QStringLiteral(
                     "SELECT y.EXCH, y.BRANCH, y.INTROBY, y.CODE, y.NAME, y.TDATE, y.SHNAME, y.QTY, "
                     "y.MRATE, y.NRATE, y.TOTALBROK, y.PAIDBROK, y.EARNBROK, y.SHARING, y.CREDIT_BROK "
                     "FROM (%1) y ORDER BY %2, %3, %4, y.TDATE, %5")
                     .arg(e.text, d.binaryText(QStringLiteral("COALESCE(y.BRANCH, ' ')")),
                          d.binaryText(QStringLiteral("COALESCE(y.INTROBY, ' ')")),
                          d.binaryText(QStringLiteral("y.CODE")), d.binaryText(QStringLiteral("y.SHNAME")));
        break;
    case IntroducerForm::Summary:
        // The extra inner SELECT names the replaced introducer INTRO, so that grouping and sorting
        // can both use it. Trades without an introducer gather under '**EMPTY**' within their
        // branch.
        e.text = QStringLiteral(
                     "SELECT z.BRANCH, z.INTRO, z.CODE, z.NAME, SUM(z.TOTALBROK), SUM(z.PAIDBROK), "
                     "SUM(z.EARNBROK), SUM(z.CREDIT_BROK) FROM (SELECT y.*, "
                     "COALESCE(y.INTROBY, '**EMPTY**') AS INTRO FROM (%1) y) z "
                     "GROUP BY z.BRANCH, z.INTRO, z.CODE, z.NAME ORDER BY %2, %3, %4")
                     .arg(e.text, d.binaryText(QStringLiteral("COALESCE(z.BRANCH, ' ')")),
                          d.binaryText(QStringLiteral("z.INTRO")), d.binaryText(QStringLiteral("z.CODE")));
        break;
    }
    return e;
}

// The names stand in the order in which introducerRows fills a row, constants included: 8 for the
// grid, 18 for the detailed form and 11 for the summary, which leaves the switch and takes the
// last return.
QStringList fieldsOf(IntroducerForm form) {
    switch (form) {
    case IntroducerForm::Grid:
        return {"EXCHANGE", "TRADE_DATE", "CODE", "NAME", "PAIDBROK", "EARNBROK", "CREDIT_BROK", "INTRO2BROK"};
    case IntroducerForm::Detailed:
        return {"FDATE", "TDATE1",    "EXCHANGE", "BRANCHIND", "INTROBY", "CODE",
                "NAME",  "TDATE",     "SHNAME",   "QTY",       "MRATE",   "NRATE",
                "FLAG",  "TOTALBROK", "PAIDBROK", "EARNBROK",  "SHARING", "CREDIT_BROK"};
    case IntroducerForm::Summary:
        break;
    }
    return {"EXCHANGE", "FDATE",   "TDATE",    "BRANCH",   "INTRO",      "CODE",
            "NAME",     "TOTBROK", "PAIDBROK", "EARNBROK", "CREDIT_BROK"};
}

}  // namespace

// The statement is built here but runs only when the source is read. The session is captured by
// reference and must outlive the source; the statement, filter and letters are copied.
report::RowSource introducerRows(const Session& s, IntroducerForm form, const IntroducerFilter& filter) {
    const Sql sql = formSql(s, form, filter);
    // Each column of the statement: D a date, N a number, T text.
    const QString columns = form == IntroducerForm::Grid       ? QStringLiteral("DTTNNN")
                            : form == IntroducerForm::Detailed ? QStringLiteral("TTTTTDTNNNNNNNN")
                                                               : QStringLiteral("TTTTNNNN");
    // The constant columns (the filter's exchange text and dates) are the
    // program's, not the statement's.
    return report::RowSource(fieldsOf(form), [&s, sql, form, filter, columns](const report::RowSource::Sink& sink) {
        auto q = s.db().query(sql.text, sql.params);
        while (q.next()) {
            QVariantList values;
            // One letter per selected column; the string's length decides how many are read. A
            // null stays an empty variant, so it can be told from 0 or an empty text.
            for (int i = 0; i < columns.size(); ++i)
                values << (q.isNull(i)                      ? QVariant()
                           : columns[i] == QLatin1Char('D') ? QVariant(q.date(i))
                           : columns[i] == QLatin1Char('N') ? QVariant(q.number(i))
                                                            : QVariant(q.text(i)));
            QVariantList row;
            // Streaming a list into `row` appends its elements. In the detailed form the first ten
            // values end at NRATE, so "NN" falls on FLAG and the rest starts at TOTALBROK. The
            // grid's closing 0 fills INTRO2BROK.
            switch (form) {
            case IntroducerForm::Grid:
                row << filter.exchange << values << 0;
                break;
            case IntroducerForm::Detailed:
                row << filter.from << filter.to << values.mid(0, 10) << QStringLiteral("NN") << values.mid(10);
                break;
            case IntroducerForm::Summary:
                row << filter.exchange << filter.from << filter.to << values;
                break;
            }
            sink(row);
        }
    });
}

std::shared_ptr<report::Report> introducerReport(const Session& s, IntroducerForm form, const IntroducerFilter& filter,
                                                 const std::vector<report::PrinterInfo>& installed) {
    auto out = std::make_shared<report::Report>(report::namedLayout(
        form == IntroducerForm::Summary ? QStringLiteral("intcommco_summ") : QStringLiteral("IntCommFO1")));
    out->setText(QStringLiteral("company"), s.vars.companyName);
    // The source keeps its reference to the session, so the session must live until the report has
    // read its rows.
    out->setDataSource(introducerRows(s, form, filter));
    report::choosePrinter(*out, report::kDotMatrixPrinters, true, installed);
    return out;
}

}  // namespace velto::billing
