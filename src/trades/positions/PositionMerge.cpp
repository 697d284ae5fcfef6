#include "PositionMerge.h"

#include "common/DataLock.h"
#include "common/Lookups.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "trades/TradeMultipliers.h"

namespace velto::trades {

namespace {

// Older installations kept CF and RIR_OPT as tables of the company that
// every workstation shared; these are the session's own.
const QString kCarried = QStringLiteral("VT_MERGE_CF");
const QString kOptions = QStringLiteral("VT_MERGE_OPT");

// RIR_OPT's columns, in the order older versions declared them.
const QStringList kOptionColumns{
    QStringLiteral("TRADE_DATE"),   QStringLiteral("TRADESTATUS"),  QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("SYMBOL"),       QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
    QStringLiteral("OPTIONTYPE"),   QStringLiteral("SECURITYNAME"), QStringLiteral("BOOKTYPE"),
    QStringLiteral("BOOKTYPENAME"), QStringLiteral("MKT_TYPE"),     QStringLiteral("TRN_QTY"),
    QStringLiteral("CLIENTCODE"),   QStringLiteral("TRADEPRICE"),   QStringLiteral("NETPRICE"),
    QStringLiteral("TRN_BROK"),     QStringLiteral("BROKROUND"),    QStringLiteral("EXCHANGE"),
    QStringLiteral("MULTIPLIER"),   QStringLiteral("UNIT"),         QStringLiteral("EXCH_NEW"),
    QStringLiteral("FILETYPE")};

ui::Message validate(const QString& text) { return {QStringLiteral("Validate"), text, ui::Icon::Information}; }

RunResult ended(Outcome outcome, ui::Message shown, qint64 rows = 0) {
    RunResult result;
    result.outcome = outcome;
    result.message = std::move(shown);
    result.rows = rows;
    return result;
}

// The trade book's columns the copies carry: every one but the row's own key.
QList<db::ColumnDef> bookColumns(const Session& s) {
    QList<db::ColumnDef> columns = s.db().dialect().columnTypes(s.db(), s.user, QStringLiteral("CUTRNMAST"));
    columns.removeIf([](const db::ColumnDef& c) { return c.name == QLatin1String("ROW_ID"); });
    return columns;
}

// Made before the transaction opens: no DDL runs inside one.
void prepareWorkTables(const Session& s, const QList<db::ColumnDef>& book) {
    db::Connection& c = s.db();
    for (const QString& table : {kCarried, kOptions})
        c.dialect().dropTempTable(c, table);
    c.dialect().createTempTable(c, kCarried, book);
    QList<db::ColumnDef> options;
    for (const QString& name : kOptionColumns)
        for (const db::ColumnDef& column : book)
            if (column.name == name)
                options << column;
    c.dialect().createTempTable(c, kOptions, options);
}

}  // namespace

RunResult PositionMerge::run(const PositionMergeRequest& r, const PositionMergeConfirmation& confirm) const {
    if (r.fromContra.trimmed().isEmpty() || r.toContra.trimmed().isEmpty())
        return ended(Outcome::Refused, validate(QStringLiteral("Contra Client Codes are Mandatory!")));
    // Older versions ran a merge into its own exchange, which then closed
    // the copies it had just written.
    if (r.fromExchange == r.toExchange)
        return ended(Outcome::Refused, validate(QStringLiteral("From and To Exchange must differ!")));
    // Positions booked to a code that is no client would stop the bill run later.
    if (!PartyExists(s_, r.fromContra))
        return ended(Outcome::Refused, validate(QStringLiteral("Invalid FromExch Contra Client Code!")));
    if (!PartyExists(s_, r.toContra))
        return ended(Outcome::Refused, validate(QStringLiteral("Invalid ToExch Contra Client Code!")));
    // The merge writes the date on both exchanges.
    for (const QString& exchange : {r.fromExchange, r.toExchange})
        if (IsDateLocked(s_, r.asOn, r.userId, exchange))
            return ended(
                Outcome::Refused,
                {QStringLiteral("Validate"),
                 QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "), ui::Icon::Critical});
    if (!confirm(
            QStringLiteral("Are You Sure to do Position Merging! From %1 To %2").arg(r.fromExchange, r.toExchange)))
        return ended(Outcome::NotRun, {});
    try {
        db::Connection& c = s_.db();
        const QList<db::ColumnDef> book = bookColumns(s_);
        prepareWorkTables(s_, book);
        db::Transaction transaction(c);
        if (!c.dialect().tryLock(c, kPositionMergeLock))
            return ended(Outcome::Refused,
                         validate(QStringLiteral("Position Merging is in progress on another workstation!")));
        merge(r);
        transaction.commit();
    } catch (const db::DbError& error) {
        return ended(Outcome::Failed, {QStringLiteral("Error"), error.text(), ui::Icon::Critical});
    }
    return ended(Outcome::Done, validate(QStringLiteral("Position Convertion Done!")));
}

void PositionMerge::merge(const PositionMergeRequest& r) const {
    db::Connection& c = s_.db();
    const QString trades = s_.table(tables::CUTRNMAST);
    QStringList names;
    for (const db::ColumnDef& column : bookColumns(s_))
        names << column.name;
    const QString all = names.join(QStringLiteral(", "));
    const QString options = kOptionColumns.join(QStringLiteral(", "));
    // Every row the merge writes draws a serial of its own: contract notes
    // and bill reports sort and pick trades by it, and a copy under its
    // original's serial would be taken for that trade.
    const auto insertFrom = [&](const QString& work, const QStringList& columns, QStringList values,
                                const db::Params& params = {}) {
        const qint64 rows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(work)).toLongLong();
        if (rows == 0)
            return;
        QStringList written = columns;
        written << QStringLiteral("TRN_SLNO");
        values << c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), rows);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                      .arg(trades, written.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), work),
                  params);
    };
    QStringList copied = names;
    copied.removeAll(QStringLiteral("TRN_SLNO"));
    const QString carried = QStringLiteral("TRADESTATUS = ? AND EXCHANGE = ? AND TRADE_DATE = ?");
    const db::Params carriedOf{QStringLiteral("CF"), r.fromExchange, r.asOn};
    const QString closed = QStringLiteral("CL");

    // The date's carried-forward futures: copied into the target, balanced
    // there on the date by their negated copies, closed in the source.
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4").arg(kCarried, all, trades, carried),
              carriedOf);
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = ? WHERE CLIENTCODE = ?").arg(kCarried),
              {r.toContra, r.fromContra});
    c.execute(QStringLiteral("UPDATE %1 SET EXCHANGE = ?, FILETYPE = ?, EXCH_NEW = ?, %2")
                  .arg(kCarried, relabelledMultiplierSql()),
              {r.toExchange, closed, r.fromExchange});
    insertFrom(kCarried, copied, copied);
    c.execute(QStringLiteral("UPDATE %1 SET TRADESTATUS = ?, TRN_QTY = -TRN_QTY, UNIT = -UNIT").arg(kCarried),
              {closed});
    insertFrom(kCarried, copied, copied);
    db::Params closeCarried{closed};
    closeCarried.append(carriedOf);
    c.execute(
        QStringLiteral("UPDATE %1 SET TRADESTATUS = ?, %3 WHERE %2").arg(trades, carried, relabelledMultiplierSql()),
        closeCarried);

    // The open option positions, netted per contract, client and origin:
    // closed in the source at price 0, opened in the target.
    // Rows stored without a multiplier by older versions are of the same position.
    const QString multiplier = storedMultiplierSql(QStringLiteral("MULTIPLIER"));
    const QString grouped =
        QStringLiteral(
            "INSTRUMENT_TYPE, CLIENTCODE, SYMBOL, EXPIRYDATE, SECURITYNAME, STRIKEPRICE, OPTIONTYPE, "
            "EXCHANGE, %1, EXCH_NEW, FILETYPE")
            .arg(multiplier);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT ?, ?, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
                             "OPTIONTYPE, SECURITYNAME, ?, ?, ?, SUM(TRN_QTY), CLIENTCODE, 0, 0, 0, 0, EXCHANGE, "
                             "%5, SUM(UNIT), EXCH_NEW, FILETYPE FROM %3 WHERE EXCHANGE = ? AND "
                             "TRADE_DATE <= ? AND EXPIRYDATE > ? AND STRIKEPRICE <> 0 GROUP BY %4 "
                             "HAVING SUM(TRN_QTY) <> 0")
                  .arg(kOptions, options, trades, grouped, multiplier),
              {r.asOn, closed, QStringLiteral("01"), QStringLiteral("RL"), QStringLiteral("01"), r.fromExchange, r.asOn,
               r.asOn});
    QStringList closing;
    for (const QString& column : kOptionColumns)
        closing << (column == QLatin1String("TRN_QTY") || column == QLatin1String("UNIT")        ? u'-' + column
                    : column == QLatin1String("EXCH_NEW") || column == QLatin1String("FILETYPE") ? QStringLiteral("?")
                                                                                                 : column);
    insertFrom(kOptions, kOptionColumns, closing, {r.fromExchange, closed});
    c.execute(QStringLiteral("UPDATE %1 SET EXCHANGE = ?, EXCH_NEW = ?, FILETYPE = ?").arg(kOptions),
              {r.toExchange, r.fromExchange, closed});
    c.execute(QStringLiteral("UPDATE %1 SET CLIENTCODE = ? WHERE CLIENTCODE = ?").arg(kOptions),
              {r.toContra, r.fromContra});
    insertFrom(kOptions, kOptionColumns, kOptionColumns);
}

QStringList PositionMerge::latestOwnTradeDates(const QDate& asOn) const {
    QStringList lines;
    db::Query q = s_.db().query(
        QStringLiteral("SELECT t.EXCHANGE, MAX(t.TRADE_DATE) FROM %1 t WHERE t.EXPIRYDATE > ? AND t.CLIENTCODE IN "
                       "(SELECT p.COMCMID FROM %2 p WHERE p.COMCMID IS NOT NULL) GROUP BY t.EXCHANGE ORDER BY "
                       "t.EXCHANGE")
            .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUPARA)),
        {asOn});
    while (q.next())
        lines << QStringLiteral("%1 - %2").arg(q.text(0), q.date(1).toString(QStringLiteral("dd-MM-yyyy")));
    return lines;
}

}  // namespace velto::trades
