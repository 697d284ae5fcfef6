/*
 * Exports one exchange's trades to a file: run checks the exchange, refuses MCX trades without a
 * lot, queries the trades and streams them line by line. The lot check and the export build their
 * statements with the same selection function, so they cover the same trades. Rows are read by
 * column position into an ExportedTrade, which the layout code turns into a line. The file is
 * opened only after a first row is found and counts as exported only once its commit succeeds; a
 * failure to open or commit throws, while a refusal or an empty result is an ordinary answer.
 */
#include "TradeFileExport.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include "TradeFileLayouts.h"

#include <QDir>

namespace velto::trades {

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kValidate = QStringLiteral("Validate");

struct Selection {
    QString sql;
    db::Params params;
};

// The period's exportable trades of the request's exchange. NSE and BSE
// trades are known by the exchange they were executed on, USE trades by
// their booking code alone; the three need their client in the master, MCX
// trades do not. The member's own clearing-member id is left out only where
// the exchange's parameters name one: older versions compared with an empty
// id and so exported nothing at all.
Selection selection(const Session& s, const TradeFileExportRequest& r, const QString& columns) {
    // The three branches below each end inside a WHERE clause, so that all later filters can start
    // with AND. For MCX the lots are grouped to one row per contract name, which keeps a trade
    // from being repeated, and the left join keeps trades of unknown contracts with a null lot for
    // run to find.
    const bool mcx = r.exchange == QLatin1String("MCX");
    Selection sel;
    sel.sql = QStringLiteral("SELECT %1 FROM %2 t")
                  .arg(columns, s.table(r.custodial ? tables::CUCTRNMAST : tables::CUTRNMAST));
    if (mcx)
        sel.sql += QStringLiteral(
                       " LEFT JOIN (SELECT CONTNAME, MAX(MKTLOT) AS MKTLOT FROM %1 WHERE EXCHANGE = 'MCX' "
                       "GROUP BY CONTNAME) c ON c.CONTNAME = t.SECURITYNAME WHERE t.EXCHANGE = 'MCX'")
                       .arg(s.table(tables::CUCONTRACTS));
    else if (r.exchange == QLatin1String("USE"))
        sel.sql += QStringLiteral(" JOIN %1 p ON p.PAR_CODE = t.CLIENTCODE WHERE t.EXCHANGE = 'USE'")
                       .arg(s.table(tables::CUPARTYMST));
    else {
        sel.sql += QStringLiteral(
                       " JOIN %1 p ON p.PAR_CODE = t.CLIENTCODE WHERE (t.EXCH_NEW = ? OR (t.EXCH_NEW IS NULL AND "
                       "t.EXCHANGE = ?))")
                       .arg(s.table(tables::CUPARTYMST));
        // The exchange is bound twice, once for each side of the OR, and before the dates, because
        // these placeholders come first in the text. The booking exchange counts only where
        // EXCH_NEW is null.
        sel.params.add(r.exchange).add(r.exchange);
    }
    sel.sql += QStringLiteral(
                   " AND t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? AND t.TRADESTATUS IS NOT NULL AND "
                   "t.TRADESTATUS NOT IN ('BF', 'CF', 'CL', 'AS', 'EX') AND NOT EXISTS (SELECT 1 FROM %1 own "
                   "WHERE own.EXCHANGE = ? AND own.COMCMID = t.CLIENTCODE)")
                   .arg(s.table(tables::CUPARA));
    sel.params.add(r.from).add(r.to).add(r.exchange);
    // A filter of blanks alone counts as not given. The user id and the group below are compared
    // as they come.
    if (!r.clientCode.trimmed().isEmpty()) {
        sel.sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        sel.params.add(r.clientCode.trimmed());
    }
    if (!r.orgClientId.trimmed().isEmpty()) {
        sel.sql += QStringLiteral(" AND t.ORGCLIENTID = ?");
        sel.params.add(r.orgClientId.trimmed());
    }
    if (!r.userId.isEmpty()) {
        sel.sql += QStringLiteral(" AND t.USERID = ?");
        sel.params.add(r.userId);
    }
    // The group is looked up by a subquery rather than through the joined client, as the MCX
    // statement joins no client master.
    if (!r.group.isEmpty()) {
        sel.sql += QStringLiteral(" AND t.CLIENTCODE IN (SELECT PAR_CODE FROM %1 WHERE GROUPCLIENT = ?)")
                       .arg(s.table(tables::CUPARTYMST));
        sel.params.add(r.group);
    }
    return sel;
}

// exportedTrade reads these by position, 0 to 17, so the two must change together. Anything
// appended follows at 18. The order number is cast to text to keep digits a double would lose.
const QString kTradeColumns = QStringLiteral(
    "t.TRADENO, t.INSTRUMENT_TYPE, t.SYMBOL, t.EXPIRYDATE, t.STRIKEPRICE, t.OPTIONTYPE, t.USERID, t.UNIT, "
    "t.TRN_QTY, t.TRADEPRICE, t.ORGCLIENTID, t.CLIENTCODE, t.TMID, t.TRADE_DATE, t.TRADE_TIME, "
    "CAST(t.ORDERNO AS VARCHAR(30)), "
    "t.ORDER_TIME, t.CTCLID");

// Keeps a null apart from a zero: the layouts leave a missing number's field empty but write a
// zero as a number.
std::optional<double> optionalNumber(const db::Query& q, int column) {
    return q.isNull(column) ? std::nullopt : std::optional<double>(q.number(column));
}

ExportedTrade exportedTrade(const db::Query& q) {
    ExportedTrade t;
    t.tradeNo = q.text(0);
    t.instrumentType = q.text(1);
    t.symbol = q.text(2);
    t.expiryDate = q.date(3);
    t.strikePrice = optionalNumber(q, 4);
    t.optionType = q.text(5);
    t.userId = q.text(6);
    t.units = optionalNumber(q, 7);
    t.quantity = optionalNumber(q, 8);
    t.tradePrice = optionalNumber(q, 9);
    t.orgClientId = q.text(10);
    t.clientCode = q.text(11);
    t.tmId = q.text(12);
    t.tradeDate = q.date(13);
    t.tradeTime = q.text(14);
    t.orderNo = q.text(15);
    t.orderTime = q.text(16);
    t.ctclId = q.text(17);
    return t;
}

// Every ending carries the information icon, refusals included; callers tell them apart by the
// outcome. The row count stays 0 unless lines were written.
RunResult ended(Outcome outcome, const QString& text, const QString& title, qint64 rows = 0) {
    RunResult r;
    r.outcome = outcome;
    r.message = {title, text, ui::Icon::Information};
    r.rows = rows;
    return r;
}

}  // namespace

RunResult TradeFileExport::run(const TradeFileExportRequest& request,
                               const std::function<void(qint64)>& progress) const {
    static const QStringList kExchanges{"NSE", "BSE", "USE", "MCX"};
    if (!kExchanges.contains(request.exchange))
        return ended(Outcome::Refused, QStringLiteral("Trade File Export is not available for ") + request.exchange,
                     kValidate);
    const bool mcx = request.exchange == QLatin1String("MCX");
    if (mcx) {
        // A contract count needs the contract's lot: refused before any line.
        Selection lotless = selection(s_, request, QStringLiteral("t.SECURITYNAME"));
        // The alias c exists only in the MCX statement, so this condition may be added only there.
        // One offending trade is enough to refuse the run, and the message names just that
        // contract.
        lotless.sql += QStringLiteral(" AND (c.MKTLOT IS NULL OR c.MKTLOT = 0)");
        if (const auto row = s_.db().queryRow(lotless.sql, lotless.params))
            return ended(Outcome::Refused, QStringLiteral("Contract Size Missing for: ") + row->text(0), kValidate);
    }
    const Selection sel = selection(s_, request, kTradeColumns + (mcx ? QStringLiteral(", c.MKTLOT") : QString()));
    auto q = s_.db().query(sel.sql, sel.params);
    // This step already stands on the first row, which is why the loop below tests for the next
    // one at its end; a plain while loop would lose the first trade.
    if (!q.next())
        return ended(Outcome::NotRun, QStringLiteral("No Trades Found"), kMessage);

    files::SaveFile file(request.path);
    if (!files::openPrivate(file))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(request.path), file.errorString()).toStdString());
    // The FTP choice has no effect outside MCX.
    const TradeFileLayout layout = !mcx                ? TradeFileLayout::NseBseUse
                                   : request.ftpFormat ? TradeFileLayout::McxFtp
                                                       : TradeFileLayout::McxPlain;
    qint64 lines = 0;
    QByteArray chunk;
    do {
        const ExportedTrade trade = exportedTrade(q);
        // Column 18 is fetched only for MCX, and the check above has ruled out a null or zero lot.
        // A null quantity counts as 0 contracts.
        const qint32 contracts = mcx ? mcxContracts(trade.quantity.value_or(0), q.number(18)) : 0;
        chunk += tradeFileLine(layout, trade, request.clientCodeInFile, contracts).toLatin1();
        chunk += "\r\n";
        // Lines are gathered and written a thousand at a time. For 2500 lines the writes come at
        // 1000 and 2000, the last 500 follow after the loop, and progress hears 1000, 2000 and
        // 2500. With exactly 2000 lines the last chunk is empty and 2000 is heard twice.
        if (++lines % 1000 == 0) {
            file.write(chunk);
            chunk.clear();
            if (progress)
                progress(lines);
        }
    } while (q.next());
    file.write(chunk);
    if (!file.commit())
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(request.path), file.errorString()).toStdString());
    if (progress)
        progress(lines);
    return ended(Outcome::Done, QStringLiteral("Trades Exported Successfully"), kMessage, lines);
}

// Matches the booking exchange, without the EXCH_NEW rule of the export. Null user ids are left
// out, and the ids come in no set order.
QStringList TradeFileExport::userIds(const QString& exchange, const QDate& day) const {
    QStringList ids;
    auto q = s_.db().query(
        QStringLiteral("SELECT DISTINCT USERID FROM %1 WHERE EXCHANGE = ? AND TRADE_DATE = ? AND USERID IS NOT NULL")
            .arg(s_.table(tables::CUTRNMAST)),
        {exchange, day});
    while (q.next())
        ids << q.text(0);
    return ids;
}

// Day and month are padded to two digits, so eight digits follow the exchange; an invalid day
// leaves the exchange alone as the name.
QString TradeFileExport::proposedFile(const QString& folder, const QString& exchange, const QDate& day) {
    return QDir(folder).filePath(exchange + day.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".csv"));
}

}  // namespace velto::trades
