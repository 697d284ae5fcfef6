/*
 * Does two separate jobs on the two-sided trade file. One side of a line can be read by ncdexSide
 * and inserted into the commodity book; or a whole file can be walked, its sides counted and
 * nothing written. The walk does not use ncdexSide, so its field numbers must be kept in step with
 * that reader's by hand.
 */
#include "OlderNcdexImport.h"

#include "NcdexCsvFile.h"
#include "trades/TradeMultipliers.h"

#include <QSet>

namespace velto::commodity {

namespace {

// Empty text is stored as NULL. For the client code this matters: nullClientTrades finds trades by
// CLIENTCODE IS NULL, which an empty string need not match.
QVariant text(const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); }
QVariant number(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

// An empty return means the side was written or the layout left it out; the caller cannot tell
// which.
std::optional<files::Failure> writeSide(Session& s, const QStringList& fields, bool buys, const QString& clientCode) {
    files::Parsed<std::optional<trades::StagedTrade>> read = ncdexSide(fields, buys);
    if (!read)
        return files::Failure{read.reason()};
    const std::optional<trades::StagedTrade> side = *std::move(read);
    if (!side)
        return std::nullopt;  // a line the layout leaves out
    const trades::StagedTrade& t = *side;
    // The security name is bound twice: once for its column, and last for the placeholder inside
    // the multiplier expression, so the parameter order must hold. The client code is the
    // caller's, not the one read from the line. A file quantity of 10 is stored as 10 for a buy
    // and -10 for a sale.
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (TRADENO, TRADE_DATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, "
                       "OPTIONTYPE, TRADEPRICE, TRADE_TIME, TRN_QTY, BRANCHID, USERID, ORDERNO, ORGCLIENTID, "
                       "CLIENTCODE, SECURITYNAME, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, OPENCLOSFLAG, EXCHANGE, NETPRICE, "
                       "MULTIPLIER) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'RL', 'RL', '01', 'OPEN', "
                       "'NCDEX', ?, %2)")
            .arg(s.table(tables::COTRNMAST),
                 trades::storedMultiplierSql(trades::masterMultiplierSql(
                     s, tables::COCONTRACTS, QStringLiteral("CAST(? AS VARCHAR(50))"), QStringLiteral("'NCDEX'")))),
        {t.tradeNo.isEmpty() ? QVariant() : QVariant(t.tradeNo.toLongLong()), t.tradeDate, text(t.instrumentType),
         text(t.symbol), t.expiryDate, number(t.strikePrice), text(t.optionType), number(t.tradePrice),
         text(t.tradeTime), number(t.quantity), text(t.branchId), text(t.userId), t.orderNo.toLongLong(),
         text(t.orgClientId), text(clientCode.trimmed()), t.securityName, number(t.netPrice), t.securityName});
    return std::nullopt;
}

}  // namespace

std::optional<files::Failure> ncdex_buy(Session& s, const QStringList& fields, const QString& clientCode) {
    return writeSide(s, fields, true, clientCode);
}

std::optional<files::Failure> ncdex_sale(Session& s, const QStringList& fields, const QString& clientCode) {
    return writeSide(s, fields, false, clientCode);
}

OlderNcdexWalk NCDEXImport(const Session& s, const QString& path, const QDate& tradeDate) {
    if (path.trimmed().isEmpty()) {
        OlderNcdexWalk walk;
        walk.message = ui::Message{QStringLiteral("Information"), QStringLiteral("Specify the file to import."),
                                   ui::Icon::Information, ui::Buttons::Ok};
        return walk;
    }
    QSet<QString> listed;
    db::Query q =
        s.db().query(QStringLiteral("SELECT DISTINCT BRANCHCODE FROM %1 WHERE RECORDTYPE = 'A' AND EXCHANGE = 'NCDEX'")
                         .arg(s.table(tables::COBRANCHFILE)));
    while (q.next())
        listed << q.value(0).toString();
    files::LineReader lines(path);
    return walkOlderNcdexFile(lines, tradeDate, listed);
}

OlderNcdexWalk walkOlderNcdexFile(files::LineReader& lines, const QDate& tradeDate, const QSet<QString>& listed) {
    OlderNcdexWalk walk;
    files::Line line;
    QStringList fields;
    // With the list in use the file's date was never looked at.
    bool dateChecked = !listed.isEmpty();
    while (lines.next(line)) {
        files::splitFieldsInto(fields, line.text, u',', files::Quoting::None);
        if (!dateChecked) {
            // Only the first line is tested. A date that does not read becomes a null date, which
            // differs from a valid run date and stops the walk too. With a run for 27 March 2012,
            // a first line of "26-MAR-2012" returns the message and both counts at 0.
            if (const QDate day = files::readDate(fields.value(1), files::DateForm::DdMonYy).valueOr(QDate());
                day != tradeDate) {
                walk.message =
                    ui::Message{QStringLiteral("Message"), files::otherDayText(lines.fileName(), day, tradeDate),
                                ui::Icon::Information, ui::Buttons::Ok};
                return walk;
            }
            dateChecked = true;
        }
        // Fields count from 0: marks 10 and 11, user ids 30 and 31, as in kBuy and kSell. An empty
        // list lets any marked side pass.
        const auto passes = [&](int marker, int user) {
            return !fields.value(marker).isEmpty() && (listed.isEmpty() || listed.contains(fields.value(user)));
        };
        // Each test adds 0 or 1, so a line with both marks can count once on each side.
        walk.buySides += passes(10, 30);
        walk.saleSides += passes(11, 31);
    }
    return walk;
}

}  // namespace velto::commodity
