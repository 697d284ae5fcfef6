#include "ContractNumbering.h"

#include "ContractRegister.h"
#include "platform/db/Dialect.h"

namespace velto::contracts {

namespace {

ui::Message validate(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

// The client's address as the note will print it, apostrophes taken out.
QString withoutApostrophes(const QString& column) { return QStringLiteral("REPLACE(m.%1, '''', '')").arg(column); }

}  // namespace

QString ContractNumbering::eligibleClients(const NumberingRequest& request, const QString& code,
                                           db::Params& params) const {
    // A client without settings on the exchange reads as the settings a new
    // client starts with, which generate his notes; a settings row decides by
    // its own mark. The exchange's broker code holds the mirrors of the
    // clients' trades: it is no client and gets no note.
    params.add(request.exchange).add(request.exchange).add(request.exchange);
    return QStringLiteral(
               "(EXISTS (SELECT 1 FROM %2 f WHERE f.PARTY_CD = %1 AND f.EXCHANGE = ? AND f.CONTRACTGENERATE = 'Y') "
               "OR (NOT EXISTS (SELECT 1 FROM %2 f WHERE f.PARTY_CD = %1 AND f.EXCHANGE = ?) AND NOT EXISTS "
               "(SELECT 1 FROM %3 p WHERE p.EXCHANGE = ? AND p.COMCMID = %1)))")
        .arg(code, s_.table(tables::CUPARTYMST_FIXES), s_.table(tables::CUPARA));
}

QString ContractNumbering::numberedTrades(const NumberingRequest& request, db::Params& params) const {
    // A trade of no status is an ordinary one.
    params.add(request.exchange);
    if (!request.includeClosedOut)
        params.add(QStringLiteral("CL"));
    return QStringLiteral("t.EXCHANGE = ? AND COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF'%1)")
        .arg(request.includeClosedOut ? QString() : QStringLiteral(", ?"));
}

QString ContractNumbering::eligibleTrades(const NumberingRequest& request, db::Params& params) const {
    const QString trades = numberedTrades(request, params);
    return trades + QStringLiteral(" AND ") + eligibleClients(request, QStringLiteral("t.CLIENTCODE"), params);
}

QDate ContractNumbering::unnumberedPreviousDay(const NumberingRequest& request, const QDate& serialStart) {
    const NoteTables t = noteTables(request.custodial);
    db::Params params;
    const QString eligible = eligibleTrades(request, params);
    params.add(request.from).add(serialStart);
    const QDate previous =
        db::toDateTime(s_.db().scalar(QStringLiteral("SELECT MAX(t.TRADE_DATE) FROM %1 t WHERE %2 AND "
                                                     "t.TRADE_DATE < ? AND t.TRADE_DATE >= ?")
                                          .arg(s_.table(t.trades), eligible),
                                      params))
            .date();
    if (!previous.isValid())
        return {};
    const bool numbered =
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PDATE = ? AND EXCHANGE = ?").arg(s_.table(t.notes)),
                       {previous, request.exchange});
    return numbered ? QDate() : previous;
}

QList<QDate> ContractNumbering::tradingDays(const NumberingRequest& request) {
    db::Params params;
    const QString eligible = eligibleTrades(request, params);
    // A single day is told by its first eligible trade, not by a pass over
    // the day's million.
    if (request.from == request.to) {
        params.add(request.from);
        const bool traded =
            s_.db().exists(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM %1 t WHERE %2 AND t.TRADE_DATE = ?)")
                               .arg(s_.table(noteTables(request.custodial).trades), eligible),
                           params);
        return traded ? QList<QDate>{request.from} : QList<QDate>{};
    }
    params.add(request.from).add(request.to);
    db::Query q = s_.db().query(QStringLiteral("SELECT DISTINCT t.TRADE_DATE FROM %1 t WHERE %2 AND "
                                               "t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? ORDER BY t.TRADE_DATE")
                                    .arg(s_.table(noteTables(request.custodial).trades), eligible),
                                params);
    QList<QDate> days;
    while (q.next())
        days << q.date(0);
    return days;
}

NumberedDay ContractNumbering::numberDay(const NumberingRequest& request, const QDate& day, const QDate& serialStart) {
    const NoteTables t = noteTables(request.custodial);
    const QString notes = s_.table(t.notes);
    const auto& dialect = s_.db().dialect();
    const qint64 last =
        s_.db()
            .scalar(QStringLiteral("SELECT COALESCE(MAX(CONTSLNO), 0) FROM %1 WHERE EXCHANGE = ? AND PDATE >= ?")
                        .arg(notes),
                    {request.exchange, serialStart})
            .toLongLong();

    db::Params params;
    params.add(day).add(numberLabel(request.exchange) + QLatin1Char('/')).add(request.exchange).add(last);
    // The day's trades are summed per client first and the clients then
    // chosen: asked of each trade, the settings, the master and the register
    // cost a lookup each for every one of a day's million trades.
    const QString trades = numberedTrades(request, params);
    params.add(day);
    QString range;
    if (!request.clientFrom.isEmpty()) {
        // A range without its last code selects nobody, as the screen always did.
        range = QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(dialect.binaryText(QStringLiteral("t.CLIENTCODE")));
        params.add(request.clientFrom).add(request.clientTo);
    }
    const QString eligible = eligibleClients(request, QStringLiteral("g.CLIENTCODE"), params);
    QString branch;
    if (!request.branch.isEmpty()) {
        branch = QStringLiteral(" AND m.BRANCHIND = ?");
        params.add(request.branch);
    }
    params.add(day).add(request.exchange);

    const qint64 written = s_.db().execute(
        QStringLiteral(
            "INSERT INTO %1 (PARTY_CD, PDATE, CONTVALUE, CONTNO, CONTSLNO, EXCHANGE, CONT_ADD1, CONT_ADD2, CONT_ADD3, "
            "CONT_ADD4, CONT_CITY, CONT_PIN, CONT_STATE, CONT_PHNOS, CONT_MOBILENOS, CONT_EMAILNO) "
            "SELECT d.CLIENTCODE, ?, d.CONTVALUE, ? || CAST(d.SERIAL AS VARCHAR(20)), d.SERIAL, ?, %2, %3, %4, %5, "
            "m.CITY, m.PINCODE, m.STATE, m.PHNOS, m.MOBILENOS, m.EMAILNO FROM ("
            "SELECT g.CLIENTCODE, g.CONTVALUE, ? + ROW_NUMBER() OVER (ORDER BY %6) AS SERIAL FROM ("
            "SELECT t.CLIENTCODE, SUM(t.TRADEPRICE * ABS(t.TRN_QTY)) AS CONTVALUE FROM %7 t "
            "WHERE %8 AND t.TRADE_DATE = ?%9 GROUP BY t.CLIENTCODE) g "
            "WHERE %10 AND EXISTS (SELECT 1 FROM %11 m WHERE m.PAR_CODE = g.CLIENTCODE%12) "
            "AND NOT EXISTS (SELECT 1 FROM %1 r WHERE r.PARTY_CD = g.CLIENTCODE AND r.PDATE = ? AND r.EXCHANGE = ?)"
            ") d JOIN %11 m ON m.PAR_CODE = d.CLIENTCODE")
            .arg(notes, withoutApostrophes(QStringLiteral("PAR_ADD1")), withoutApostrophes(QStringLiteral("PAR_ADD2")),
                 withoutApostrophes(QStringLiteral("PAR_ADD3")), withoutApostrophes(QStringLiteral("PAR_ADD4")),
                 dialect.binaryText(QStringLiteral("g.CLIENTCODE")), s_.table(t.trades), trades, range)
            .arg(eligible, s_.table(tables::CUPARTYMST), branch),
        params);
    NumberedDay numbered{day, written, 0, 0};
    if (written > 0) {
        numbered.firstSerial = last + 1;
        numbered.lastSerial = last + written;
    }
    return numbered;
}

NumberingResult ContractNumbering::run(const NumberingRequest& request) {
    NumberingResult result;
    if (request.exchange.isEmpty() || !request.from.isValid())
        return result;
    try {
        db::Transaction work(s_.db());
        // Every numbering of this register, of any exchange, waits here for
        // the one before it: each reads the serials the last one wrote.
        s_.db().lock(noteTables(request.custodial).notes.text());
        const QDate serialStart = serialStartDate(s_, request.exchange);
        if (!serialStart.isValid()) {
            result.outcome = Outcome::Refused;
            result.message = noSerialStartDate(request.exchange);
            return result;
        }
        if (unnumberedPreviousDay(request, serialStart).isValid()) {
            result.outcome = Outcome::Refused;
            result.message = validate(QStringLiteral("Previous Contract Notes are Not Generated!"));
            return result;
        }
        if (request.to.isValid())
            for (const QDate& day : tradingDays(request)) {
                const NumberedDay numbered = numberDay(request, day, serialStart);
                result.rows += numbered.notes;
                result.days << numbered;
            }
        work.commit();
    } catch (const db::DbError& e) {
        result.outcome = Outcome::Failed;
        result.message = {QStringLiteral("Error"), e.text(), ui::Icon::Critical};
        result.days.clear();
        result.rows = 0;
        return result;
    }
    result.outcome = result.rows > 0 ? Outcome::Done : Outcome::AlreadyDone;
    result.message = {QStringLiteral("Message"), QStringLiteral("Contract Note Generated Successfully"),
                      ui::Icon::Information};
    return result;
}

}  // namespace velto::contracts
