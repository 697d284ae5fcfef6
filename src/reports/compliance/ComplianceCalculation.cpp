#include "ComplianceCalculation.h"

#include "ComplianceFigures.h"
#include "common/CollateralPrices.h"
#include "common/LedgerAmounts.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::reports::compliance {

namespace {

// The run's clients, once each: the capital-market ledger and the deposits
// are narrowed to them.
const QString kClients = QStringLiteral("VT_COMPLIANCE_CLIENTS");

const QString kDone = QStringLiteral("Data Calculated Successfully");

ui::Message validate(const QString& text) { return ui::Message{QStringLiteral("Validate"), text, ui::Icon::Warning}; }

RunResult refused(const QString& text) {
    RunResult result;
    result.outcome = Outcome::Refused;
    result.message = validate(text);
    return result;
}

// The margin column of the exchange: two firms keep the NSE initial margin
// as the day's margin; an exchange the margin files do not know has none.
QString marginColumn(const Session& s, const QString& exchange) {
    if (exchange == QLatin1String("NSE"))
        return s.vars.compPrefix.startsWith(QLatin1String("COR")) ||
                       s.vars.companyName.startsWith(QLatin1String("VUDRA"))
                   ? QStringLiteral("INITMARGIN")
                   : QStringLiteral("MARGIN");
    for (const char* known : {"MCX", "USE", "BSE"})
        if (exchange == QLatin1String(known))
            return QStringLiteral("MARGIN");
    return {};
}

// The window of a running sum: each partition in day order. The partitions
// need only be told apart, not sorted as a reader would: by their bytes, a
// server sorts a day-sized table without its collation's slow compare.
QString runningOrder(const db::Dialect& d, const QStringList& partition, const QString& order) {
    QStringList columns;
    for (const QString& column : partition)
        columns << d.binaryText(column);
    return QStringLiteral("PARTITION BY %1 ORDER BY %2 ROWS UNBOUNDED PRECEDING")
        .arg(columns.join(QStringLiteral(", ")), order);
}

// The run's margin rows (alias M): the exchange's over the range, of the
// named clients when the run names any; its values go into `params`.
QString marginRows(const Session& s, const ComplianceRequest& r, db::Params& params) {
    params.add(r.exchange).add(r.dateFrom).add(r.dateTo);
    QString rows = QStringLiteral(
                       "FROM %1 M WHERE M.EXCHANGE = ? AND M.WDATE >= ? AND M.WDATE <= ? AND "
                       "M.CLIENTCD IS NOT NULL")
                       .arg(s.table(tables::CUMARGIN));
    if (!r.clients.isEmpty()) {
        rows += QStringLiteral(" AND M.CLIENTCD IN (%1)").arg(db::placeholders(r.clients.size()));
        for (const QString& code : r.clients)
            params.add(code);
    }
    return rows;
}

// The margin rows, each with whether it is the day's MG13 row (a row
// without a file type is one).
void readMargins(const Session& s, const ComplianceRequest& r, ComplianceFigures& figures) {
    const QString column = marginColumn(s, r.exchange);
    db::Params params{QStringLiteral("MG13"), QStringLiteral("MG13")};
    const QString rows = marginRows(s, r, params);
    auto q = s.db().query(
        QStringLiteral("SELECT M.CLIENTCD, %3, %1, CASE WHEN COALESCE(M.FILETYPE, ?) = ? THEN 1 ELSE 0 END %2")
            .arg(column.isEmpty() ? QStringLiteral("0") : QStringLiteral("M.") + column, rows,
                 s.db().dialect().dateTextSql(QStringLiteral("M.WDATE"))),
        params);
    while (q.next()) {
        const QVariant margin = q.value(2);
        figures.addMargin(q.text(0), q.text(1), margin.isNull() ? std::nullopt : std::optional(margin.toDouble()),
                          q.integer(3) == 1);
    }
}

// A ledger's lines narrowed by `conditions` (alias L, values in
// `conditionParams`) as movements: those before the range summed per
// client in paise, those of the range one by one, in whatever order the
// engine finds them. The running sums are the program's: inside the
// engine, grouping the days and summing them in day order sorted every line
// and margin row twice, several times the cost of reading them.
void readMovements(const Session& s, Ledger which, const QString& ledger, const QString& conditions,
                   const db::Params& conditionParams, const ComplianceRequest& r, ComplianceFigures& figures) {
    db::Params params;
    params.append(conditionParams).add(r.dateFrom);
    params.append(conditionParams).add(r.dateFrom).add(r.dateTo);
    auto q = s.db().query(QStringLiteral("SELECT L.PARTY_CD, NULL, %1 FROM %2 L WHERE %3 AND L.WDATE < ? "
                                         "GROUP BY L.PARTY_CD UNION ALL SELECT L.PARTY_CD, %4, "
                                         "COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0) FROM %2 L "
                                         "WHERE %3 AND L.WDATE >= ? AND L.WDATE <= ?")
                              .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("L")), ledger, conditions,
                                   s.db().dialect().dateTextSql(QStringLiteral("L.WDATE"))),
                          params);
    while (q.next()) {
        const QVariant day = q.value(1);
        if (day.isNull())
            figures.addMovement(which, q.text(0), {}, Paise{q.integer(2)});
        else
            figures.addMovement(which, q.text(0), day.toString(), Paise::fromAmount(q.number(2)));
    }
}

// The exchange's ledger: the daily margin postings are not the client's
// money. The lines of clients with no margin day come along unless the run
// names its clients, and are never written.
void readExchangeMovements(const Session& s, const ComplianceRequest& r, ComplianceFigures& figures) {
    // Upper-casing every line's bill number costs the embedded engine a copy
    // a line; a number of another length is no margin posting whatever its
    // case, and is told so without one.
    const QString marginPostings = QStringLiteral("CDSMARG");
    QString lines =
        QStringLiteral("L.EXCHANGE = ? AND (L.BILLNO IS NULL OR LENGTH(L.BILLNO) <> ? OR UPPER(L.BILLNO) <> ?)");
    db::Params params{r.exchange, int(marginPostings.size()), marginPostings};
    if (!r.clients.isEmpty()) {
        lines += QStringLiteral(" AND L.PARTY_CD IN (%1)").arg(db::placeholders(r.clients.size()));
        for (const QString& code : r.clients)
            params.add(code);
    }
    readMovements(s, Ledger::Exchange, s.table(tables::PARTYTRN), lines, params, r, figures);
}

// The capital-market ledger's lines of the run's clients alone: that back
// office keeps every equity client, most of whom never trade here.
void readCapitalMovements(const Session& s, const ComplianceRequest& r, const SiblingDatabase& capital,
                          ComplianceFigures& figures) {
    readMovements(s, Ledger::Capital, capital.table(QStringLiteral("PARTYTRN")),
                  QStringLiteral("L.PARTY_CD IN (SELECT CODE FROM %1)").arg(db::sqlIdentifier(kClients)), {}, r,
                  figures);
}

// The run's clients, once each, for the reads narrowed to them.
void writeClients(const Session& s, const ComplianceFigures& figures) {
    db::Connection& c = s.db();
    c.execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(kClients)));
    loader::TableWriter w(c, {{}, kClients}, {QStringLiteral("CODE")});
    for (const QString& code : figures.clients()) {
        w.text(code);
        w.endRow();
    }
    w.finish();
    c.dialect().analyzeWorkTable(c, kClients);
}

// The deposited securities valued, rounded: the holding of every scrip the
// client has deposited, summed up to the day as the balances are, at the
// scrip's price and haircut. The firms that keep one current price per
// scrip value each day a holding changes, from the last before the range
// on: a margin day takes the value of the last such day up to it, which is
// its own, without a join of the depositors to every margin day. One firm
// imports a price per day, and each of its depositors' margin days is
// valued on its own. The deposits' own days come out beside the valued
// days and value nothing: a server told that only the valued days' rows of
// the running sums pass guesses a handful and joins thousands of them row
// by row to the scrips and prices.
void readSecurities(const Session& s, const ComplianceRequest& r, ComplianceFigures& figures) {
    const db::Dialect& d = s.db().dialect();
    const bool pricePerDay = s.vars.compPrefix.startsWith(QLatin1String("KWO"));
    const QString deposits = s.table(tables::SECURITYDEPOSIT);
    const QString quantity = QStringLiteral("COALESCE(D.DQTYCREDIT, 0) - COALESCE(D.DQTYDEBIT, 0)");
    const QString mine = QStringLiteral("D.CLIENTCD IN (SELECT CODE FROM %1)").arg(db::sqlIdentifier(kClients));
    db::Params params;
    params.add(r.dateFrom).add(r.dateFrom).add(r.dateTo);
    QString valuedDays;
    if (pricePerDay) {
        // Once each whatever files the day has.
        valuedDays = QStringLiteral(
                         "SELECT DISTINCT M.CLIENTCD AS CODE, M.WDATE AS TRADE_DATE %1 AND M.CLIENTCD IN "
                         "(SELECT D.CLIENTCD FROM %2 D WHERE D.TRXDATE <= ?)")
                         .arg(marginRows(s, r, params), deposits);
        params.add(r.dateTo);
    } else {
        // The holdings before the range are whole by the last of their days.
        valuedDays = QStringLiteral(
                         "SELECT D.CLIENTCD AS CODE, MAX(D.TRXDATE) AS TRADE_DATE FROM %1 D "
                         "WHERE %2 AND D.TRXDATE < ? GROUP BY D.CLIENTCD UNION SELECT D.CLIENTCD, "
                         "D.TRXDATE FROM %1 D WHERE %2 AND D.TRXDATE >= ? AND D.TRXDATE <= ?")
                         .arg(deposits, mine);
        params.add(r.dateFrom).add(r.dateFrom).add(r.dateTo);
    }
    params.add(r.dateTo);
    const QString holdings =
        QStringLiteral(
            "SELECT A.CODE, A.SCRIP, A.D, A.ISKEY, SUM(A.QTY) OVER (%5) AS HELD FROM ("
            "SELECT D.CLIENTCD AS CODE, D.SCRIPCD AS SCRIP, MIN(D.TRXDATE) AS D, SUM(%1) AS QTY, 0 AS ISKEY "
            "FROM %2 D WHERE %3 AND D.TRXDATE < ? GROUP BY D.CLIENTCD, D.SCRIPCD "
            "UNION ALL SELECT D.CLIENTCD, D.SCRIPCD, D.TRXDATE, SUM(%1), 0 FROM %2 D "
            "WHERE %3 AND D.TRXDATE >= ? AND D.TRXDATE <= ? GROUP BY D.CLIENTCD, D.SCRIPCD, D.TRXDATE "
            "UNION ALL SELECT K.CODE, X.SCRIPCD, K.TRADE_DATE, 0, 1 FROM (%4) K JOIN "
            "(SELECT DISTINCT D.CLIENTCD, D.SCRIPCD FROM %2 D WHERE %3 AND D.TRXDATE <= ?) X "
            "ON X.CLIENTCD = K.CODE) A")
            .arg(
                quantity, deposits, mine, valuedDays,
                runningOrder(d, {QStringLiteral("A.CODE"), QStringLiteral("A.SCRIP")}, QStringLiteral("A.D, A.ISKEY")));
    auto q = s.db().query(
        QStringLiteral("SELECT V.CODE, V.D, %1 FROM (%2) V JOIN %3 S ON S.SH_CODE = V.SCRIP "
                       "JOIN %4 C ON C.PAR_CODE = V.CODE LEFT JOIN %5 P ON P.SCRIPCD = V.SCRIP%6 "
                       "GROUP BY V.CODE, V.D")
            // Whole quantities, prices and haircuts are whole numbers to the
            // embedded engine, which would divide their product as one.
            .arg(d.roundSql(QStringLiteral("SUM(CASE WHEN V.ISKEY = 1 THEN %1 / 100 END)")
                                .arg(d.decimalSql(QStringLiteral("V.HELD * P.CLOSPRICE * COALESCE(S.VARIANCE, 100)"))),
                            2),
                 holdings, s.table(tables::SHAREMST), s.table(tables::CUPARTYMST), s.table(tables::SECURITYVALUEPRICE),
                 pricePerDay ? QStringLiteral(" AND P.VALUEDATE = V.D") : QString()),
        params);
    // A day without a price values nothing.
    while (q.next())
        figures.setSecurities(q.text(0), q.text(1), q.number(2));
}

// A scrip priced twice would be valued twice for every holder.
QStringList twicePricedScrips(const Session& s, const ComplianceRequest& r) {
    return collateral::twiceValuedScrips(
        s, std::nullopt,
        {QStringLiteral("SELECT D.SCRIPCD FROM %1 D WHERE D.TRXDATE <= ? AND D.CLIENTCD IN (SELECT CODE FROM %2)")
             .arg(s.table(tables::SECURITYDEPOSIT), db::sqlIdentifier(kClients)),
         {r.dateTo}});
}

// Every margin day's row, replacing what an earlier run wrote for it.
qint64 writeRows(const Session& s, const ComplianceRequest& r, const ComplianceFigures& figures, bool withCapital) {
    db::Connection& c = s.db();
    db::Params params{r.exchange, r.dateFrom, r.dateTo};
    const QString keys = QStringLiteral("SELECT M.CLIENTCD, M.WDATE %1").arg(marginRows(s, r, params));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND TRADE_DATE <= ? AND "
                             "(CODE, TRADE_DATE) IN (%2)")
                  .arg(s.table(tables::PCRTABLE), keys),
              params);
    loader::TableWriter w(
        c, {s.owner(tables::PCRTABLE), tables::PCRTABLE.text()},
        {QStringLiteral("EXCHANGE"), QStringLiteral("CODE"), QStringLiteral("TRADE_DATE"), QStringLiteral("FINBAL"),
         QStringLiteral("MARGIN"), QStringLiteral("CMFINBAL"), QStringLiteral("SEC_VAL")});
    figures.forEachDay([&](const DayFigures& day) {
        w.text(r.exchange);
        w.text(day.client);
        w.text(day.day);
        w.number(day.balance.amount());
        w.number(day.margin);
        if (withCapital)
            w.number(day.capitalBalance.amount());
        else
            w.null();
        w.number(day.securities);
        w.endRow();
    });
    return w.finish();
}

}  // namespace

QStringList clientPieces(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char(',')); }

void ComplianceCalculation::prepare() {
    db::Connection& c = s_.db();
    if (!c.dialect().tempTableExists(c, kClients)) {
        c.dialect().createTempTable(c, kClients, db::parseColumnList(QStringLiteral("(CODE VARCHAR2(20))")));
        c.execute(QStringLiteral("CREATE UNIQUE INDEX VT_COMPLIANCE_CLIENTS_IDX ON %1 (CODE)")
                      .arg(db::sqlIdentifier(kClients)));
    }
}

RunResult ComplianceCalculation::run(const ComplianceRequest& r) {
    RunResult result;
    result.outcome = Outcome::Done;
    result.message = ui::Message{QStringLiteral("Message"), kDone, ui::Icon::Information};
    // Without both days nothing is selected, and nothing is written.
    if (!r.dateFrom.isValid() || !r.dateTo.isValid())
        return result;
    std::optional<SiblingDatabase> capital;
    if (r.includeCapital) {
        capital = s_.siblings.of(QStringLiteral("NSE"));
        if (!capital) {
            const QString why = s_.siblings.refusal(QStringLiteral("NSE"));
            return refused(QStringLiteral("\"Include Capital Financial\" needs the NSE back office, which is not "
                                          "registered%1")
                               .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
        }
    }
    prepare();
    db::Connection& c = s_.db();
    db::Transaction work(c);
    if (!c.dialect().tryLock(c, QStringLiteral("compliance:") + r.exchange))
        return refused(
            QStringLiteral("Compliance Calculation of %1 is in progress on another workstation!").arg(r.exchange));
    ComplianceFigures figures;
    readMargins(s_, r, figures);
    writeClients(s_, figures);
    if (!s_.vars.compPrefix.startsWith(QLatin1String("KWO"))) {
        const QStringList twice = twicePricedScrips(s_, r);
        if (!twice.isEmpty())
            return refused(twice.join(QLatin1Char('\n')));
    }
    readExchangeMovements(s_, r, figures);
    if (capital)
        readCapitalMovements(s_, r, *capital, figures);
    readSecurities(s_, r, figures);
    result.rows = writeRows(s_, r, figures, capital.has_value());
    work.commit();
    return result;
}

}  // namespace velto::reports::compliance
