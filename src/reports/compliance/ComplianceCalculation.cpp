#include "ComplianceCalculation.h"

#include "platform/db/Dialect.h"

namespace velto::reports::compliance {

namespace {

// The run's combinations of client and day, with the margin of each: the
// one place the three figures are joined back to.
const QString kKeys = QStringLiteral("VT_COMPLIANCE_KEYS");
// The run's clients, once each: the ledgers and the deposits are narrowed
// to them.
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

// The day's MG13 row (a row without a file type is one), else the largest
// of the day's other files: the same margin whichever row the server reads
// first.
QString marginSql(const QString& column, db::Params& params) {
    if (column.isEmpty())
        return QStringLiteral("0");
    const QString mg13 = QStringLiteral("COALESCE(FILETYPE, ?) = ?");
    params.add(QStringLiteral("MG13")).add(QStringLiteral("MG13"));
    params.add(QStringLiteral("MG13")).add(QStringLiteral("MG13"));
    return QStringLiteral(
               "CASE WHEN SUM(CASE WHEN %1 THEN 1 ELSE 0 END) > 0 "
               "THEN COALESCE(MAX(CASE WHEN %1 THEN %2 END), 0) ELSE COALESCE(MAX(%2), 0) END")
        .arg(mg13, column);
}

// The window of a running sum over a union of movements and keys: each
// partition in day order, a day's key after its movements. The partitions
// need only be told apart, not sorted as a reader would: by their bytes, a
// server sorts a day-sized union without its collation's slow compare.
QString runningOrder(const db::Dialect& d, const QStringList& partition) {
    QStringList columns;
    for (const QString& column : partition)
        columns << d.binaryText(column);
    return QStringLiteral("PARTITION BY %1 ORDER BY A.D, A.ISKEY ROWS UNBOUNDED PRECEDING")
        .arg(columns.join(QStringLiteral(", ")));
}

// Each key's running sum of `amount` over `source`'s rows up to its day,
// with the key's margin: one grouped read of the rows before the range
// (dated by their earliest day, which sorts before every day of the range)
// and one of the range's days, summed in the key's order beside the keys
// themselves. The keys' rows come out whole, so that the insert reads them
// from here rather than joining the sums back to the keys. A day has at most
// one sum and one key, and the key sorts after the sum: a running sum of
// rows, which needs no look for peers, then takes in the day's own
// movement. `conditions` narrows the source; its values go first into
// `params`.
QString runningBalance(const db::Dialect& d, const QString& source, const QString& conditions,
                       const db::Params& conditionParams, const ComplianceRequest& r, db::Params& params) {
    const QString amount = QStringLiteral("COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0)");
    const QString where =
        QStringLiteral("L.PARTY_CD IN (SELECT CODE FROM %1)%2")
            .arg(db::sqlIdentifier(kClients), conditions.isEmpty() ? QString() : QStringLiteral(" AND ") + conditions);
    params.append(conditionParams).add(r.dateFrom);
    params.append(conditionParams).add(r.dateFrom).add(r.dateTo);
    return QStringLiteral(
               "SELECT B.CODE, B.D AS TRADE_DATE, B.BAL, B.MARGIN FROM (SELECT A.CODE, A.D, A.ISKEY, A.MARGIN, "
               "SUM(A.AMT) OVER (%5) AS BAL FROM ("
               "SELECT L.PARTY_CD AS CODE, MIN(L.WDATE) AS D, SUM(%1) AS AMT, 0 AS ISKEY, 0 AS MARGIN FROM %2 L "
               "WHERE %3 AND L.WDATE < ? GROUP BY L.PARTY_CD "
               "UNION ALL SELECT L.PARTY_CD, L.WDATE, SUM(%1), 0, 0 FROM %2 L "
               "WHERE %3 AND L.WDATE >= ? AND L.WDATE <= ? GROUP BY L.PARTY_CD, L.WDATE "
               "UNION ALL SELECT K.CODE, K.TRADE_DATE, 0, 1, K.MARGIN FROM %4 K) A) B WHERE B.ISKEY = 1")
        .arg(amount, source, where, db::sqlIdentifier(kKeys), runningOrder(d, {QStringLiteral("A.CODE")}));
}

// Each key's deposited securities valued on its day, rounded: the holding
// of every scrip the client has deposited, summed up to the day as the
// balances are, at the scrip's price and haircut. One firm imports a price
// per day; the others keep one current price per scrip. The deposits' own
// days come out beside the keys' and value nothing: a server told that
// only the keys' rows of the running sums pass guesses a handful and joins
// thousands of them row by row to the scrips and prices.
QString securityValue(const Session& s, const ComplianceRequest& r, bool pricePerDay, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString deposits = s.table(tables::SECURITYDEPOSIT);
    const QString keys = db::sqlIdentifier(kKeys);
    const QString quantity = QStringLiteral("COALESCE(D.DQTYCREDIT, 0) - COALESCE(D.DQTYDEBIT, 0)");
    const QString mine = QStringLiteral("D.CLIENTCD IN (SELECT CODE FROM %1)").arg(db::sqlIdentifier(kClients));
    params.add(r.dateFrom).add(r.dateFrom).add(r.dateTo).add(r.dateTo);
    const QString holdings =
        QStringLiteral(
            "SELECT A.CODE, A.SCRIP, A.D, A.ISKEY, SUM(A.QTY) OVER (%5) AS HELD FROM ("
            "SELECT D.CLIENTCD AS CODE, D.SCRIPCD AS SCRIP, MIN(D.TRXDATE) AS D, SUM(%1) AS QTY, 0 AS ISKEY "
            "FROM %2 D WHERE %3 AND D.TRXDATE < ? GROUP BY D.CLIENTCD, D.SCRIPCD "
            "UNION ALL SELECT D.CLIENTCD, D.SCRIPCD, D.TRXDATE, SUM(%1), 0 FROM %2 D "
            "WHERE %3 AND D.TRXDATE >= ? AND D.TRXDATE <= ? GROUP BY D.CLIENTCD, D.SCRIPCD, D.TRXDATE "
            "UNION ALL SELECT K.CODE, X.SCRIPCD, K.TRADE_DATE, 0, 1 FROM %4 K JOIN "
            "(SELECT DISTINCT D.CLIENTCD, D.SCRIPCD FROM %2 D WHERE %3 AND D.TRXDATE <= ?) X "
            "ON X.CLIENTCD = K.CODE) A")
            .arg(quantity, deposits, mine, keys,
                 runningOrder(d, {QStringLiteral("A.CODE"), QStringLiteral("A.SCRIP")}));
    return QStringLiteral(
               "SELECT V.CODE, V.D AS TRADE_DATE, %1 AS VAL "
               "FROM (%2) V JOIN %3 S ON S.SH_CODE = V.SCRIP JOIN %4 C ON C.PAR_CODE = V.CODE "
               "LEFT JOIN %5 P ON P.SCRIPCD = V.SCRIP%6 GROUP BY V.CODE, V.D")
        .arg(d.roundSql(
                 QStringLiteral(
                     "SUM(CASE WHEN V.ISKEY = 1 THEN V.HELD * P.CLOSPRICE * COALESCE(S.VARIANCE, 100) / 100 END)"),
                 2),
             holdings, s.table(tables::SHAREMST), s.table(tables::CUPARTYMST), s.table(tables::SECURITYVALUEPRICE),
             pricePerDay ? QStringLiteral(" AND P.VALUEDATE = V.D") : QString());
}

// A scrip priced twice would be valued twice for every holder.
QStringList twicePricedScrips(const Session& s, const ComplianceRequest& r) {
    auto q = s.db().query(
        QStringLiteral("SELECT P.SCRIPCD, COUNT(*) FROM %1 P WHERE EXISTS (SELECT 1 FROM %2 D "
                       "WHERE D.SCRIPCD = P.SCRIPCD AND D.TRXDATE <= ? AND D.CLIENTCD IN "
                       "(SELECT CODE FROM %3)) GROUP BY P.SCRIPCD HAVING COUNT(*) > 1 "
                       "ORDER BY P.SCRIPCD")
            .arg(s.table(tables::SECURITYVALUEPRICE), s.table(tables::SECURITYDEPOSIT), db::sqlIdentifier(kClients)),
        {r.dateTo});
    QStringList refusals;
    while (q.next())
        refusals << QStringLiteral("Scrip %1 has %2 prices in SECURITYVALUEPRICE").arg(q.text(0)).arg(q.integer(1));
    return refusals;
}

void selectKeys(const Session& s, const ComplianceRequest& r) {
    db::Params params;
    const QString margin = marginSql(marginColumn(s, r.exchange), params);
    params.add(r.exchange).add(r.dateFrom).add(r.dateTo);
    QString clients;
    if (!r.clients.isEmpty()) {
        clients = QStringLiteral(" AND CLIENTCD IN (%1)").arg(db::placeholders(r.clients.size()));
        for (const QString& code : r.clients)
            params.add(code);
    }
    db::Connection& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, TRADE_DATE, MARGIN) SELECT CLIENTCD, WDATE, %2 FROM %3 "
                             "WHERE EXCHANGE = ? AND WDATE >= ? AND WDATE <= ? AND CLIENTCD IS NOT NULL%4 "
                             "GROUP BY CLIENTCD, WDATE")
                  .arg(db::sqlIdentifier(kKeys), margin, s.table(tables::CUMARGIN), clients),
              params);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE) SELECT DISTINCT CODE FROM %2")
                  .arg(db::sqlIdentifier(kClients), db::sqlIdentifier(kKeys)));
    for (const QString& table : {kKeys, kClients})
        c.dialect().analyzeWorkTable(c, table);
}

// Every key's row of figures, its values added to `params`: the running
// sums carry the keys' own rows, the capital market and the securities are
// joined to them.
QString figures(const Session& s, const ComplianceRequest& r, const std::optional<SiblingDatabase>& capital,
                db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    params.add(r.exchange);
    const QString round = QStringLiteral("COALESCE(%1, 0)");
    QString columns = d.roundSql(round.arg(QStringLiteral("F.BAL")), 2) + QStringLiteral(", ") +
                      d.roundSql(QStringLiteral("F.MARGIN"), 2) + QStringLiteral(", ") +
                      (capital ? d.roundSql(round.arg(QStringLiteral("M.BAL")), 2) : QStringLiteral("NULL")) +
                      QStringLiteral(", ") + round.arg(QStringLiteral("V.VAL"));
    // The daily margin postings are not the client's money.
    const QString finance = runningBalance(
        d, s.table(tables::PARTYTRN), QStringLiteral("L.EXCHANGE = ? AND (L.BILLNO IS NULL OR UPPER(L.BILLNO) <> ?)"),
        db::Params{r.exchange, QStringLiteral("CDSMARG")}, r, params);
    QString joins;
    if (capital)
        joins += QStringLiteral(" LEFT JOIN (%1) M ON M.CODE = F.CODE AND M.TRADE_DATE = F.TRADE_DATE")
                     .arg(runningBalance(d, capital->table(QStringLiteral("PARTYTRN")), {}, {}, r, params));
    joins += QStringLiteral(" LEFT JOIN (%1) V ON V.CODE = F.CODE AND V.TRADE_DATE = F.TRADE_DATE")
                 .arg(securityValue(s, r, s.vars.compPrefix.startsWith(QLatin1String("KWO")), params));
    return QStringLiteral("SELECT ?, F.CODE, F.TRADE_DATE, %1 FROM (%2) F%3").arg(columns, finance, joins);
}

qint64 writeRows(const Session& s, const ComplianceRequest& r, const std::optional<SiblingDatabase>& capital) {
    db::Connection& c = s.db();
    const QString table = s.table(tables::PCRTABLE);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND TRADE_DATE <= ? AND "
                             "(CODE, TRADE_DATE) IN (SELECT CODE, TRADE_DATE FROM %2)")
                  .arg(table, db::sqlIdentifier(kKeys)),
              {r.exchange, r.dateFrom, r.dateTo});
    db::Params params;
    const QString rows = figures(s, r, capital, params);
    return c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, CODE, TRADE_DATE, FINBAL, MARGIN, CMFINBAL, SEC_VAL) %2")
                         .arg(table, rows),
                     params);
}

}  // namespace

QStringList clientPieces(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char(',')); }

void ComplianceCalculation::prepare() {
    db::Connection& c = s_.db();
    if (!c.dialect().tempTableExists(c, kKeys)) {
        c.dialect().createTempTable(
            c, kKeys, db::parseColumnList(QStringLiteral("(CODE VARCHAR2(20), TRADE_DATE DATE, MARGIN NUMBER)")));
        // An embedded company meets the depositors' keys through an index
        // alone; the server hashes them, and an index there cost more to keep
        // over a month of keys than the whole read of the ledger.
        if (c.engine() == db::Engine::Sqlite)
            c.execute(QStringLiteral("CREATE INDEX VT_COMPLIANCE_KEYS_IDX ON %1 (CODE, TRADE_DATE)")
                          .arg(db::sqlIdentifier(kKeys)));
    }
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
    for (const QString& table : {kKeys, kClients})
        c.execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
    selectKeys(s_, r);
    if (!s_.vars.compPrefix.startsWith(QLatin1String("KWO"))) {
        const QStringList twice = twicePricedScrips(s_, r);
        if (!twice.isEmpty())
            return refused(twice.join(QLatin1Char('\n')));
    }
    result.rows = writeRows(s_, r, capital);
    work.commit();
    return result;
}

}  // namespace velto::reports::compliance
