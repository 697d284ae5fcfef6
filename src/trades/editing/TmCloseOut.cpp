#include "TmCloseOut.h"

#include "common/DataLock.h"
#include "common/TradeDayLock.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"
#include "trades/TradeMultipliers.h"
#include "trades/TradingExchange.h"

#include <QRegularExpression>

namespace velto::trades {

namespace {

const QString kWork = QStringLiteral("VT_TM_CLOSE");

ui::Message plain(const char* text) {
    return {ui::applicationTitle(), QString::fromLatin1(text), ui::Icon::None, ui::Buttons::Ok};
}
ui::Message validate(const QString& text) {
    return {QStringLiteral("Validate"), text, ui::Icon::Information, ui::Buttons::Ok};
}

// Whether a trade of alias `a` was done on NSE (an empty exchange is
// NSE's): once NSE's clearing house clears every exchange, it holds the
// others' trades as well.
QString tradedOnNse(const QString& a) {
    return QStringLiteral("COALESCE(%1, 'NSE') = 'NSE'").arg(tradingExchangeSql(a));
}

// A position's multiplier: older rows without one are of the same position.
const QString kMultiplier = storedMultiplierSql(QStringLiteral("T.MULTIPLIER"));

// The positions of the code: its NSE trades up to the last trade date in
// contracts still open after it, carried-forward and brought-forward rows
// left out, each contract's net quantity not 0.
QString positionsOf(const QString& book) {
    return QStringLiteral(
               " FROM %1 T WHERE T.CLIENTCODE = ? AND T.TRADE_DATE <= ? AND T.EXPIRYDATE > ? AND T.TRADESTATUS NOT "
               "IN ('BF', 'CF') AND %2 GROUP BY T.INSTRUMENT_TYPE, T.SYMBOL, T.EXPIRYDATE, T.STRIKEPRICE, "
               "COALESCE(T.OPTIONTYPE, 'FX'), T.SECURITYNAME, %3 HAVING SUM(T.TRN_QTY) <> 0")
        .arg(book, tradedOnNse(QStringLiteral("T")), kMultiplier);
}

// The columns the close-out writes into the trade book, and their values
// over the work table W: `code`, `sign` and `price` differ between the
// member's and the reversal code's rows. Each row draws its own serial
// (`serial`): contract notes and bill reports sort and pick trades by it.
QString bookColumns() {
    return QStringLiteral(
        "TRADE_DATE, TRADESTATUS, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, "
        "SECURITYNAME, TRN_QTY, TRADEPRICE, NETPRICE, CLIENTCODE, TRN_BROK, TRN_SLNO, EXCHANGE, UNIT, "
        "MULTIPLIER, FILETYPE");
}
QString bookValues(const char* sign, const QString& serial) {
    const QString price = QStringLiteral("CASE WHEN W.INS LIKE 'OPT%' THEN 0 ELSE W.CLOSPRICE END");
    return QStringLiteral(
               "W.TRADE_DATE, 'CL', W.INS, W.SYMBOL, W.EXPD, W.STK, W.OPT, W.SECNAME, %1W.QTY, %2, %2, ?, "
               "0, %3, 'NSE', %1W.UNIT, W.MULTIPLIER, 'TMCL'")
        .arg(QLatin1String(sign), price, serial);
}

}  // namespace

void TmCloseOut::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral(
            "(TRADE_DATE DATE, INS VARCHAR2(10), SYMBOL VARCHAR2(20), EXPD DATE, STK NUMBER(14,4), OPT VARCHAR2(2), "
            "SECNAME VARCHAR2(50), MULTIPLIER NUMBER(14,6), QTY NUMBER(15), UNIT NUMBER(10), CLOSPRICE NUMBER(14,4), "
            "PRICES NUMBER(4))")));
}

RunResult TmCloseOut::run(const TmCloseOutRequest& r) {
    RunResult result;
    const auto refuse = [&](ui::Message m) {
        result.outcome = Outcome::Refused;
        result.message = std::move(m);
        return result;
    };
    const QString tm = r.tmCode.trimmed().toUpper();
    const QString reversal = r.reversalCode.trimmed().toUpper();
    if (!r.lastTradeDate.isValid())
        return refuse(plain(" Please Enter Last Trade Date"));
    if (!r.closingDate.isValid())
        return refuse(plain(" Please Enter Closing Rate Date"));
    // The code once named a shared table; it stays a plain code.
    static const QRegularExpression code(QStringLiteral("^[A-Z0-9_]+$"));
    if (!code.match(tm).hasMatch())
        return refuse(plain(" Please Enter Valid TM Backoffice Code"));
    if (reversal.isEmpty())
        return refuse(plain(" Please Enter Valid Reversal Code"));

    db::Connection& c = s_.db();
    const QString book = s_.table(tables::CUTRNMAST);
    prepare(s_);
    db::Transaction work(c);
    const QDate first = std::min(r.lastTradeDate, r.closingDate), last = std::max(r.lastTradeDate, r.closingDate);
    if (!holdTradeDaysForChange(s_, QStringLiteral("NSE"), first, last))
        return refuse(validate(billPostingBusyMessage(QStringLiteral("NSE"))));
    for (const QDate& day : {r.lastTradeDate, r.closingDate})
        if (IsDateLocked(s_, day, s_.vars.loginUserId.toUpper(), QStringLiteral("NSE")))
            return refuse({QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                           ui::Buttons::Ok});

    const QString positions = positionsOf(book);
    const db::Params positionParams{tm, r.lastTradeDate, r.lastTradeDate};
    const qint64 count =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS ONE%1) P").arg(positions), positionParams)
            .toLongLong();
    if (count > 0)
        c.execute(QStringLiteral("INSERT INTO %1 (TRADE_DATE, INS, SYMBOL, EXPD, STK, OPT, SECNAME, MULTIPLIER, QTY, "
                                 "UNIT) SELECT ?, P.INS, P.SYMBOL, P.EXPD, P.STK, P.OPT, P.SECNAME, P.MULTIPLIER, "
                                 "P.QTY, P.UNIT FROM (SELECT T.INSTRUMENT_TYPE AS INS, T.SYMBOL AS SYMBOL, "
                                 "T.EXPIRYDATE AS EXPD, T.STRIKEPRICE AS STK, COALESCE(T.OPTIONTYPE, 'FX') AS OPT, "
                                 "T.SECURITYNAME AS SECNAME, %3 AS MULTIPLIER, 0 - SUM(T.TRN_QTY) AS QTY, "
                                 "0 - SUM(T.UNIT) AS UNIT%2) P")
                      .arg(kWork, positions, kMultiplier),
                  db::Params{r.lastTradeDate}.append(positionParams));
    // Each position takes NSE's one closing price of the day.
    const QString price =
        QStringLiteral(
            " FROM %1 P WHERE P.WDATE = ? AND P.EXCHANGE = 'NSE' AND P.CONTNAME = %2.SECNAME AND P.EXPIRYDATE = "
            "%2.EXPD "
            "AND COALESCE(P.OPTIONTYPE, 'FX') = %2.OPT AND COALESCE(P.STRIKEPRICE, 0) = COALESCE(%2.STK, 0)")
            .arg(s_.table(tables::CUDAILYPRICE), kWork);
    c.execute(QStringLiteral("UPDATE %1 SET CLOSPRICE = (SELECT MIN(P.CLOSPRICE)%2), PRICES = (SELECT COUNT(*)%2)")
                  .arg(kWork, price),
              {r.closingDate, r.closingDate});
    QStringList unpriced;
    for (db::Query q =
             c.query(QStringLiteral("SELECT SECNAME, STK, OPT FROM %1 WHERE PRICES <> 1 ORDER BY SECNAME, STK, "
                                    "OPT")
                         .arg(kWork));
         q.next();)
        unpriced << (q.text(2) == QLatin1String("FX")
                         ? q.text(0)
                         : QStringLiteral("%1 %2 %3").arg(q.text(0), q.text(1), q.text(2)));
    if (!unpriced.isEmpty())
        return refuse(validate(QStringLiteral("No single closing price of %1 for: %2")
                                   .arg(files::writeDdMmYyyy(r.closingDate), unpriced.join(QStringLiteral(", ")))));
    // A future is closed by the code's carried-forward trade of the closing
    // day, which the daily MTM bill writes.
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 W WHERE W.INS NOT LIKE 'OPT%' AND NOT EXISTS (SELECT 1 FROM %2 T "
                                "WHERE T.TRADE_DATE = ? AND T.CLIENTCODE = ? AND %3 AND T.TRADESTATUS = 'CF' AND "
                                "T.SECURITYNAME = W.SECNAME)")
                     .arg(kWork, book, tradedOnNse(QStringLiteral("T"))),
                 {r.closingDate, tm}))
        return refuse(validate(QStringLiteral("Post the Daily MTM Bills of this date first!")));

    const auto serials = [&](qint64 rows) {
        return c.dialect().nextValuesSql(c, s_.user, QStringLiteral("SYSDBSEQUENCE"), rows);
    };
    const qint64 options =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE INS LIKE 'OPT%'").arg(kWork)).toLongLong();
    if (options > 0)
        result.rows += c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 W WHERE W.INS LIKE 'OPT%'")
                                     .arg(book, bookColumns(), bookValues("", serials(options)), kWork),
                                 {tm});
    result.rows += c.execute(QStringLiteral("UPDATE %1 SET TRADESTATUS = 'CL', FILETYPE = 'TMCL', %3 "
                                            "WHERE TRADE_DATE = ? AND CLIENTCODE = ? AND TRADESTATUS = 'CF' AND %2")
                                 .arg(book, tradedOnNse({}), relabelledMultiplierSql()),
                             {r.closingDate, tm});
    if (count > 0)
        result.rows += c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 W")
                                     .arg(book, bookColumns(), bookValues("0 - ", serials(count)), kWork),
                                 {reversal});
    work.commit();
    result.outcome = Outcome::Done;
    result.message = {QStringLiteral("Message"), QStringLiteral("Position Closed Process Done for ") + tm,
                      ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::trades
