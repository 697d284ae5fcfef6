#include "ComplianceCalculation.h"

#include "platform/db/Dialect.h"

namespace velto::reports::compliance {

namespace {

// Each client's days of the run: his margin days (ISKEY 1, the
// combinations the run writes, with their margin and securities value) and
// the days his ledgers move without a margin, with each day's movements, so
// that the running sums read one row a day.
const QString kDays = QStringLiteral("VT_COMPLIANCE_DAYS");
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

// A ledger's movements as branches of a UNION ALL giving (CODE, D,
// `between`..., AMT): one row a client for the lines before the range,
// dated by their earliest day (which sorts before every day of the range),
// and the range's lines either one by one or summed per client and day.
// They join the caller's union as branches of its own rather than as a
// union nested in it, which the embedded engine would step through twice
// for every line. `conditions` narrows the ledger; its values go first into
// `params`, then the days'.
QString movements(const QString& ledger, const QString& conditions, const db::Params& conditionParams,
                  bool summedPerDay, const QString& between, const ComplianceRequest& r, db::Params& params) {
    const QString amount = QStringLiteral("COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0)");
    params.append(conditionParams).add(r.dateFrom);
    params.append(conditionParams).add(r.dateFrom).add(r.dateTo);
    return QStringLiteral(
               "SELECT L.PARTY_CD, MIN(L.WDATE), %6SUM(%1) FROM %2 L "
               "WHERE %3 AND L.WDATE < ? GROUP BY L.PARTY_CD "
               "UNION ALL SELECT L.PARTY_CD, L.WDATE, %6%4 FROM %2 L WHERE %3 AND L.WDATE >= ? AND L.WDATE <= ?%5")
        .arg(amount, ledger, conditions, summedPerDay ? QStringLiteral("SUM(%1)").arg(amount) : amount,
             summedPerDay ? QStringLiteral(" GROUP BY L.PARTY_CD, L.WDATE") : QString(), between);
}

// The exchange's own ledger lines as movements, each line apart.
QString exchangeMovements(const Session& s, const QString& conditions, const db::Params& conditionParams,
                          const QString& between, const ComplianceRequest& r, db::Params& params) {
    return movements(s.table(tables::PARTYTRN), conditions, conditionParams, false, between, r, params);
}

// The capital-market ledger's lines of the run's clients, a day's summed.
QString capitalMovements(const SiblingDatabase& capital, const QString& between, const ComplianceRequest& r,
                         db::Params& params) {
    return movements(capital.table(QStringLiteral("PARTYTRN")),
                     QStringLiteral("L.PARTY_CD IN (SELECT CODE FROM %1)").arg(db::sqlIdentifier(kClients)), {}, true,
                     between, r, params);
}

// The run's days from one grouped read of the margins and the exchange's
// ledger together: a day with a margin row is a margin day, whatever its
// movement. The margin is the day's MG13 row (a row without a file type is
// one), else the largest of the day's other files: the same margin whichever
// row the server reads first. Each row's kind tells both at once, the
// largest kind of a day being its answer: 2 an MG13 row, 1 another margin
// file, 0 a ledger line. The daily margin postings are not the client's
// money. The lines of clients with no margin day come along
// unless the run names its clients; they are no combination and are never
// written.
void selectDays(const Session& s, const ComplianceRequest& r) {
    const QString column = marginColumn(s, r.exchange);
    db::Params params;
    params.add(QStringLiteral("MG13")).add(QStringLiteral("MG13")).add(r.exchange).add(r.dateFrom).add(r.dateTo);
    QString margins = QStringLiteral(" AND M.CLIENTCD IS NOT NULL");
    // Upper-casing every line's bill number costs the embedded engine a copy
    // a line; a number of another length is no margin posting whatever its
    // case, and is told so without one.
    const QString marginPostings = QStringLiteral("CDSMARG");
    QString lines =
        QStringLiteral("L.EXCHANGE = ? AND (L.BILLNO IS NULL OR LENGTH(L.BILLNO) <> ? OR UPPER(L.BILLNO) <> ?)");
    db::Params lineParams{r.exchange, int(marginPostings.size()), marginPostings};
    if (!r.clients.isEmpty()) {
        const QString named = db::placeholders(r.clients.size());
        margins += QStringLiteral(" AND M.CLIENTCD IN (%1)").arg(named);
        lines += QStringLiteral(" AND L.PARTY_CD IN (%1)").arg(named);
        for (const QString& code : r.clients) {
            params.add(code);
            lineParams.add(code);
        }
    }
    const QString ledger = exchangeMovements(s, lines, lineParams, QStringLiteral("NULL, 0, "), r, params);
    db::Connection& c = s.db();
    c.execute(QStringLiteral("INSERT INTO %1 (CODE, TRADE_DATE, ISKEY, MARGIN, AMT) SELECT A.CODE, A.D, "
                             "CASE WHEN MAX(A.KIND) > 0 THEN 1 ELSE 0 END, "
                             "CASE WHEN MAX(A.KIND) = 2 THEN COALESCE(MAX(CASE WHEN A.KIND = 2 THEN A.M END), 0) "
                             "ELSE COALESCE(MAX(A.M), 0) END, SUM(A.AMT) FROM ("
                             "SELECT M.CLIENTCD AS CODE, M.WDATE AS D, %2 AS M, "
                             "CASE WHEN COALESCE(M.FILETYPE, ?) = ? THEN 2 ELSE 1 END AS KIND, 0 AS AMT FROM %3 M "
                             "WHERE M.EXCHANGE = ? AND M.WDATE >= ? AND M.WDATE <= ?%4 "
                             "UNION ALL %5) A GROUP BY A.CODE, A.D")
                  .arg(db::sqlIdentifier(kDays), column.isEmpty() ? QStringLiteral("0") : QStringLiteral("M.") + column,
                       s.table(tables::CUMARGIN), margins, ledger),
              params);
    c.execute(QStringLiteral("INSERT INTO %1 (CODE) SELECT DISTINCT CODE FROM %2 WHERE ISKEY = 1")
                  .arg(db::sqlIdentifier(kClients), db::sqlIdentifier(kDays)));
}

// The capital-market ledger's movements of the run's clients, as days of
// their own beside the margin days: the capital-market back office keeps
// every equity client, most of whom never trade here.
void selectCapitalDays(const Session& s, const ComplianceRequest& r, const SiblingDatabase& capital) {
    db::Params params;
    const QString ledger = capitalMovements(capital, QStringLiteral("0, 0, "), r, params);
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (CODE, TRADE_DATE, ISKEY, AMT, CMAMT) %2").arg(db::sqlIdentifier(kDays), ledger),
        params);
}

// Each margin day's deposited securities valued on its day, rounded: the
// holding of every scrip the client has deposited, summed up to the day as
// the balances are, at the scrip's price and haircut. One firm imports a
// price per day; the others keep one current price per scrip. The deposits'
// own days come out beside the margin days and value nothing: a server told
// that only the margin days' rows of the running sums pass guesses a
// handful and joins thousands of them row by row to the scrips and prices.
QString securityValue(const Session& s, const ComplianceRequest& r, bool pricePerDay, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString deposits = s.table(tables::SECURITYDEPOSIT);
    const QString days = db::sqlIdentifier(kDays);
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
            "ON X.CLIENTCD = K.CODE WHERE K.ISKEY = 1) A")
            .arg(
                quantity, deposits, mine, days,
                runningOrder(d, {QStringLiteral("A.CODE"), QStringLiteral("A.SCRIP")}, QStringLiteral("A.D, A.ISKEY")));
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

// Each margin day's securities value, into the day's row: the depositors
// are few, and their days are found through the table's own index where a
// join from every margin day would look each one up among them.
void valueSecurities(const Session& s, const ComplianceRequest& r) {
    db::Params params;
    const QString value = securityValue(s, r, s.vars.compPrefix.startsWith(QLatin1String("KWO")), params);
    const QString days = db::sqlIdentifier(kDays);
    s.db().execute(QStringLiteral("UPDATE %1 SET SECVAL = V.VAL FROM (%2) V "
                                  "WHERE %1.CODE = V.CODE AND %1.TRADE_DATE = V.TRADE_DATE AND %1.ISKEY = 1")
                       .arg(days, value),
                   params);
}

// Every margin day's row of figures, its values added to `params`: the
// running sums of the days' movements, a day's margin row after its other
// rows (a capital-market day of its own).
QString figures(const Session& s, const ComplianceRequest& r, bool withCapital, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    params.add(r.exchange);
    const QString round = QStringLiteral("COALESCE(%1, 0)");
    const QString columns =
        d.roundSql(round.arg(QStringLiteral("F.BAL")), 2) + QStringLiteral(", ") +
        d.roundSql(QStringLiteral("F.MARGIN"), 2) + QStringLiteral(", ") +
        (withCapital ? d.roundSql(round.arg(QStringLiteral("F.CMBAL")), 2) : QStringLiteral("NULL")) +
        QStringLiteral(", ") + round.arg(QStringLiteral("F.SECVAL"));
    const QString window = runningOrder(d, {QStringLiteral("D.CODE")}, QStringLiteral("D.TRADE_DATE, D.ISKEY"));
    const QString sums = QStringLiteral("SUM(D.AMT) OVER (%1) AS BAL").arg(window) +
                         (withCapital ? QStringLiteral(", SUM(D.CMAMT) OVER (%1) AS CMBAL").arg(window) : QString());
    return QStringLiteral(
               "SELECT ?, F.CODE, F.TRADE_DATE, %1 FROM (SELECT D.CODE, D.TRADE_DATE, D.ISKEY, D.MARGIN, "
               "D.SECVAL, %2 FROM %3 D) F WHERE F.ISKEY = 1")
        .arg(columns, sums, db::sqlIdentifier(kDays));
}

qint64 writeRows(const Session& s, const ComplianceRequest& r, bool withCapital) {
    db::Connection& c = s.db();
    const QString table = s.table(tables::PCRTABLE);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE >= ? AND TRADE_DATE <= ? AND "
                             "(CODE, TRADE_DATE) IN (SELECT CODE, TRADE_DATE FROM %2 WHERE ISKEY = 1)")
                  .arg(table, db::sqlIdentifier(kDays)),
              {r.exchange, r.dateFrom, r.dateTo});
    valueSecurities(s, r);
    db::Params params;
    const QString rows = figures(s, r, withCapital, params);
    return c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, CODE, TRADE_DATE, FINBAL, MARGIN, CMFINBAL, SEC_VAL) %2")
                         .arg(table, rows),
                     params);
}

}  // namespace

QStringList clientPieces(const QString& text) { return text.isEmpty() ? QStringList() : text.split(QLatin1Char(',')); }

void ComplianceCalculation::prepare() {
    db::Connection& c = s_.db();
    if (!c.dialect().tempTableExists(c, kDays)) {
        c.dialect().createTempTable(c, kDays,
                                    db::parseColumnList(QStringLiteral("(CODE VARCHAR2(20), TRADE_DATE DATE, "
                                                                       "ISKEY NUMBER(1), MARGIN NUMBER, AMT NUMBER, "
                                                                       "CMAMT NUMBER, SECVAL NUMBER)")));
        // An embedded company reads the days for the running sums in this
        // index's order, with no sort, and meets the depositors' days through
        // it; the server sorts and hashes them, and an index there cost more
        // to keep over a month of days than the whole read of the ledger.
        if (c.engine() == db::Engine::Sqlite)
            c.execute(QStringLiteral("CREATE INDEX VT_COMPLIANCE_DAYS_IDX ON %1 (CODE, TRADE_DATE, ISKEY)")
                          .arg(db::sqlIdentifier(kDays)));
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
    for (const QString& table : {kDays, kClients})
        c.execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
    selectDays(s_, r);
    if (capital)
        selectCapitalDays(s_, r, *capital);
    for (const QString& table : {kDays, kClients})
        c.dialect().analyzeWorkTable(c, table);
    if (!s_.vars.compPrefix.startsWith(QLatin1String("KWO"))) {
        const QStringList twice = twicePricedScrips(s_, r);
        if (!twice.isEmpty())
            return refused(twice.join(QLatin1Char('\n')));
    }
    result.rows = writeRows(s_, r, capital.has_value());
    work.commit();
    return result;
}

}  // namespace velto::reports::compliance
