/*
 * Gives contract numbers and GST bill numbers to a day's trades that the register does not hold
 * yet. `run` locks the register, finds the next serial, copies the distinct unnumbered lines into
 * a work table, and inserts them from there with their numbers in one statement. The work table
 * has to be filled before `leftOutClients` or `dayLines` is used, as both read it. Register rows
 * already present are left as they are, so a repeated run adds just what is new, including clients
 * whose master rows have been completed since.
 */
#include "CustodianNumbering.h"

#include "common/CustodianRegister.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QLocale>

namespace velto::contracts::custodian {

namespace {

// The trade book keeps four decimals of strike, and none for a future; the
// register two, and 0 for a future, as the custodial charges do.
QString roundedStrike(const db::Dialect& dialect) {
    // A strike of 82.1275 becomes 82.13 and NULL becomes 0. The work table and the test for
    // numbered lines both use this expression; if they differed, a line could be numbered again on
    // the next run.
    return QStringLiteral("COALESCE(%1, 0)").arg(dialect.roundSql(QStringLiteral("t.STRIKEPRICE"), 2));
}

// The side of a trade, as the register stores it.
const char* const kSide = "CASE WHEN t.TRN_QTY > 0 THEN 'BUY' ELSE 'SELL' END";

// The day's distinct contract lines, read from the trade book once for the
// whole run: the clients left out, the bills and the register rows all come
// from them.
const char* const kDayLines = "CUST_DAY_LINES";
// BRANCH is the office code looked for, BRANCH_CODE the one found. Keeping both lets a missing
// office be named in the message.
const char* const kDayLineColumns =
    "(CLIENTCODE VARCHAR2(20), CONTNAME VARCHAR2(100), STRIKE NUMBER, OPTIONTYPE VARCHAR2(10), SIDE VARCHAR2(4), "
    "ST_CODE VARCHAR2(20), PAR_CODE VARCHAR2(20), BRANCH VARCHAR2(20), BRANCH_CODE VARCHAR2(20))";

// "/AUG23/": the month part of a GST bill number.
QString billMonth(const QDate& day) {
    // The C locale keeps the month in English whatever the machine's settings, as the text becomes
    // part of a stored bill number.
    return QLatin1Char('/') + QLocale::c().monthName(day.month(), QLocale::ShortFormat).toUpper() +
           day.toString(QStringLiteral("yy")) + QLatin1Char('/');
}

}  // namespace

ui::Message missingParameters(const QString& exchange) {
    return {QStringLiteral("Validate"), QStringLiteral("The parameters of %1 are missing.").arg(exchange),
            ui::Icon::Information};
}

// Serials run per exchange, on each side of COCONTINITDATE. No parameter row gives nullopt, which
// `run` turns into a refusal.
std::optional<qint64> CustodianNumbering::nextSerial(const QString& exchange, const QDate& day) {
    const auto params = s_.db().queryRow(
        QStringLiteral("SELECT COCONTINITDATE FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)), {exchange});
    if (!params)
        return std::nullopt;
    const QDate start = params->date(0);
    QString series;
    db::Params values{exchange};
    if (start.isValid()) {
        // With a start of 1 April 2023, a day in August looks at rows from that date on, a day in
        // March at the rows before it. A highest serial of 41 gives 42, an empty series gives 1.
        // Without a valid start date all the exchange's rows form one series.
        series = day >= start ? QStringLiteral(" AND PDATE >= ?") : QStringLiteral(" AND PDATE < ?");
        values.add(start);
    }
    return s_.db()
               .scalar(QStringLiteral("SELECT COALESCE(MAX(CONTSLNO), 0) FROM %1 WHERE EXCHANGE = ?%2")
                           .arg(s_.table(tables::CUCPARTYCONT), series),
                       values)
               .toLongLong() +
           1;
}

// Returns the condition and appends its values in the order of its question marks, so `params`
// must already hold whatever stands earlier in the statement. Zero quantities are excluded, which
// matters because `kSide` would take them for sales.
QString CustodianNumbering::unnumberedTrades(const CustodianDay& request, db::Params& params) const {
    // A line numbered before, by an earlier run of the day, keeps its number;
    // NULL option types match as equal, as DISTINCT takes them.
    QString sql =
        QStringLiteral(
            "t.TRADE_DATE = ? AND t.EXCHANGE = ? AND COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF') "
            "AND t.TRN_QTY <> 0 AND EXISTS (SELECT 1 FROM %1 f WHERE f.PARTY_CD = t.CLIENTCODE AND f.EXCHANGE = ? "
            "AND f.CONTRACTGENERATE = 'Y')%2 AND NOT EXISTS (SELECT 1 FROM %3 r WHERE r.PDATE = ? AND r.EXCHANGE = ? "
            "AND r.PARTY_CD = t.CLIENTCODE AND r.CONTNAME = t.SECURITYNAME AND COALESCE(r.STRIKEPRICE, 0) = %4 "
            "AND COALESCE(r.OPTIONTYPE, ' ') = COALESCE(t.OPTIONTYPE, ' ') AND r.BSFLAG = %5)")
            .arg(s_.table(tables::CUPARTYMST_FIXES),
                 request.client.isEmpty() ? QString() : QStringLiteral(" AND t.CLIENTCODE = ?"),
                 s_.table(tables::CUCPARTYCONT), roundedStrike(s_.db().dialect()), QLatin1String(kSide));
    params.add(request.day).add(request.exchange).add(request.exchange);
    if (!request.client.isEmpty())
        params.add(request.client);
    params.add(request.day).add(request.exchange);
    return sql;
}

void CustodianNumbering::readDayTrades(const CustodianDay& request) {
    const auto& dialect = s_.db().dialect();
    // Clears what an earlier run may have left in the work table; old lines would otherwise be
    // numbered under this day.
    s_.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(kDayLines)));
    db::Params params;
    // The condition stands last in the INSERT and holds its only values, so it starts from empty
    // params. DISTINCT then folds the trades of one contract, strike, option type and side into
    // one line with one number. The state is the office's, or the exchange's DEF_STCODE where the
    // office has none.
    const QString trades = unnumberedTrades(request, params);
    // Each line with what decides whether it can be numbered: the client's
    // master row and his office (NULL where either is missing).
    s_.db().execute(
        QStringLiteral(
            "INSERT INTO %1 (CLIENTCODE, CONTNAME, STRIKE, OPTIONTYPE, SIDE, ST_CODE, PAR_CODE, BRANCH, BRANCH_CODE) "
            "SELECT DISTINCT t.CLIENTCODE, t.SECURITYNAME, %2, t.OPTIONTYPE, %3, COALESCE(b.STCODE, pa.DEF_STCODE), "
            "m.PAR_CODE, COALESCE(m.BRANCHIND, 'HO'), b.CODE FROM %4 t LEFT JOIN %5 m ON m.PAR_CODE = t.CLIENTCODE "
            "LEFT JOIN %6 b ON b.CODE = COALESCE(m.BRANCHIND, 'HO') JOIN %7 pa ON pa.EXCHANGE = t.EXCHANGE WHERE %8")
            .arg(QLatin1String(kDayLines), roundedStrike(dialect), QLatin1String(kSide), s_.table(tables::CUCTRNMAST),
                 s_.table(tables::CUPARTYMST), s_.table(tables::BRANCHMST), s_.table(tables::CUPARA), trades),
        params);
    dialect.analyzeWorkTable(s_.db(), QLatin1String(kDayLines));
}

// Builds the WITH clause that the bill count and the insert both begin with: `lines` are those
// that can be numbered, `held` the bills the day's clients already have, `fresh` one new bill
// number per remaining client. If a state's highest number this month is 17, its next two clients
// get 18 and 19. A missing state is matched as a blank, since NULL would not join. The clause
// opens the statement, so callers add their own values after these.
QString CustodianNumbering::dayLines(const CustodianDay& request, db::Params& params) const {
    const auto& dialect = s_.db().dialect();
    const QString registerTable = s_.table(tables::CUCPARTYCONT);
    // The month is half open: for 31 August it runs from 1 August up to, but without, 1 September.
    const QDate monthStart(request.day.year(), request.day.month(), 1);
    // A client-day billed before, on any exchange, keeps its bill; a new one
    // takes its state's next serials of the month, in client order.
    params.add(request.day).add(monthStart).add(monthStart.addMonths(1));
    return QStringLiteral(
               "WITH lines AS (SELECT DISTINCT CLIENTCODE, CONTNAME, STRIKE, OPTIONTYPE, SIDE, ST_CODE FROM %1 "
               "WHERE PAR_CODE IS NOT NULL AND BRANCH_CODE IS NOT NULL), "
               "held AS (SELECT PARTY_CD, MIN(GSTNO) AS GSTNO, MIN(GSTBILLNO) AS GSTBILLNO FROM %2 "
               "WHERE PDATE = ? AND GSTBILLNO IS NOT NULL GROUP BY PARTY_CD), "
               "fresh AS (SELECT d.CLIENTCODE, COALESCE(mx.GSTNO, 0) + ROW_NUMBER() OVER (PARTITION BY d.ST_CODE "
               "ORDER BY %3) AS GSTNO FROM (SELECT DISTINCT CLIENTCODE, ST_CODE FROM lines WHERE CLIENTCODE NOT IN "
               "(SELECT PARTY_CD FROM held)) d LEFT JOIN (SELECT ST_CODE, MAX(GSTNO) AS GSTNO FROM %2 WHERE "
               "PDATE >= ? AND PDATE < ? GROUP BY ST_CODE) mx ON COALESCE(mx.ST_CODE, ' ') = "
               "COALESCE(d.ST_CODE, ' ')) ")
        .arg(QLatin1String(kDayLines), registerTable, dialect.binaryText(QStringLiteral("d.CLIENTCODE")));
}

// The missing master row is tested first because such a client also has a BRANCH, the default
// 'HO', which would give a misleading reason.
QList<LeftOutClient> CustodianNumbering::leftOutClients() {
    db::Query q =
        s_.db().query(QStringLiteral("SELECT CLIENTCODE, MIN(PAR_CODE), MIN(BRANCH) FROM %1 WHERE PAR_CODE IS NULL OR "
                                     "BRANCH_CODE IS NULL GROUP BY CLIENTCODE ORDER BY %2")
                          .arg(QLatin1String(kDayLines), s_.db().dialect().binaryText(QStringLiteral("CLIENTCODE"))));
    QList<LeftOutClient> left;
    while (q.next())
        left << LeftOutClient{q.text(0), q.isNull(1)
                                             ? QStringLiteral("not in the client master")
                                             : QStringLiteral("branch %1 is not in the branch master").arg(q.text(2))};
    return left;
}

CustodianNumberingResult CustodianNumbering::run(const CustodianDay& request) {
    CustodianNumberingResult result;
    // An empty exchange or an invalid day returns the default result without touching the
    // database.
    if (request.exchange.isEmpty() || !request.day.isValid())
        return result;
    const auto& dialect = s_.db().dialect();
    try {
        // Done before the transaction opens, since creating a table commits implicitly on some
        // engines.
        dialect.ensureIndexedTempTable(s_.db(), QLatin1String(kDayLines),
                                       db::parseColumnList(QLatin1String(kDayLineColumns)),
                                       QStringLiteral("CLIENTCODE"));
        db::Transaction work(s_.db());
        // Taken before the highest serial is read: that serial and the month's bill numbers hold
        // only while no other run adds register rows.
        lockCustodianRegister(s_);
        const std::optional<qint64> first = nextSerial(request.exchange, request.day);
        if (!first) {
            result.outcome = Outcome::Refused;
            result.message = missingParameters(request.exchange);
            return result;
        }
        readDayTrades(request);
        result.leftOut = leftOutClients();

        db::Params billParams;
        const QString lines = dayLines(request, billParams);
        // Counted before the insert. Afterwards the same clients have register rows with a bill
        // number, so they would be in `held` and `fresh` would come out empty.
        result.bills = s_.db().scalar(lines + QStringLiteral("SELECT COUNT(*) FROM fresh"), billParams).toLongLong();

        db::Params params;
        const QString with = dayLines(request, params);
        // The order follows the question marks of the SELECT. ROW_NUMBER starts at 1, hence the
        // first serial less one: with 101 free, 100 + 1 gives "NSE/101". State "27", August 2023
        // and bill number 18 give "CX27/AUG23/18". All lines of a client share one bill, held or
        // fresh.
        params.add(request.exchange)
            .add(request.day)
            .add(request.exchange + QLatin1Char('/'))
            .add(billMonth(request.day))
            .add(*first - 1);
        result.rows = s_.db().execute(
            with + QStringLiteral(
                       "INSERT INTO %1 (EXCHANGE, PARTY_CD, PDATE, CONTNO, CONTSLNO, CONTNAME, STRIKEPRICE, "
                       "OPTIONTYPE, BSFLAG, ST_CODE, GSTNO, GSTBILLNO) "
                       "SELECT ?, n.CLIENTCODE, ?, ? || CAST(n.SERIAL AS VARCHAR(20)), n.SERIAL, n.CONTNAME, n.STRIKE, "
                       "n.OPTIONTYPE, n.SIDE, n.ST_CODE, COALESCE(h.GSTNO, f.GSTNO), COALESCE(h.GSTBILLNO, 'CX' || "
                       "COALESCE(n.ST_CODE, '') || ? || CAST(f.GSTNO AS VARCHAR(20))) "
                       "FROM (SELECT l.*, ? + ROW_NUMBER() OVER (ORDER BY %2, %3, COALESCE(l.STRIKE, 0), %4, l.SIDE) "
                       "AS SERIAL FROM lines l) n LEFT JOIN held h ON h.PARTY_CD = n.CLIENTCODE "
                       "LEFT JOIN fresh f ON f.CLIENTCODE = n.CLIENTCODE")
                       .arg(s_.table(tables::CUCPARTYCONT), dialect.binaryText(QStringLiteral("l.CLIENTCODE")),
                            dialect.binaryText(QStringLiteral("l.CONTNAME")),
                            dialect.binaryText(QStringLiteral("COALESCE(l.OPTIONTYPE, ' ')"))),
            params);
        work.commit();
        if (result.rows > 0) {
            result.firstSerial = *first;
            // The serials are consecutive, so 3 rows from 101 end at 103. With no rows both fields
            // keep their defaults.
            result.lastSerial = *first + result.rows - 1;
        }
    } catch (const db::DbError& e) {
        // A new result, because the bills and left-out clients gathered so far belong to work that
        // was not completed.
        CustodianNumberingResult failed;
        failed.outcome = Outcome::Failed;
        failed.message = {QStringLiteral("Error"), e.text(), ui::Icon::Critical};
        return failed;
    }
    // No new rows is reported as `AlreadyDone`, even if the day had no trades to number or all its
    // clients were left out; the message below tells the latter case.
    result.outcome = result.rows > 0 ? Outcome::Done : Outcome::AlreadyDone;
    if (!result.leftOut.isEmpty()) {
        QStringList lines;
        for (const LeftOutClient& c : result.leftOut)
            lines << c.client + QStringLiteral(": ") + c.reason;
        result.message = {QStringLiteral("Message"),
                          QStringLiteral("Clients left without contract numbers:\n") + lines.join(QLatin1Char('\n')),
                          ui::Icon::Information};
    }
    return result;
}

}  // namespace velto::contracts::custodian
