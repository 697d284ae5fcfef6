/*
 * Supplies what the clearing file tests share: sample trades, a writer for them, the import call
 * and queries on the day's table. A test usually goes from line() through write() and tr() to
 * import(), then reads the outcome with stagedRows(), staged() or clients(). The exchange is NSE
 * unless a test names another, and it must be the same in tr() and in the query, since each
 * exchange has its own day's table.
 */
#pragma once

#include "TradeFixture.h"
#include "demo/files/ClearingTradeFile.h"
#include "trades/DayTable.h"

namespace velto::test {

// The clearing corporations' files, as the clearing corporation writes
// them, imported through the run: a day's trades whose both sides are the
// member's clients, and the day's table they stage into.
inline const QString kTrade = QStringLiteral(
    "TRADENO, INSTRUMENT_TYPE, SYMBOL, STRIKEPRICE, "
    "OPTIONTYPE, TRADEPRICE, NETPRICE, TRADE_TIME, ORDER_TIME, TRN_QTY, UNIT, "
    "USERID, ORGCLIENTID, CLIENTCODE, SECURITYNAME, TMID, BUYSELLIND, "
    "TRADESTATUS, BROKFLAG, CPCODE, FILETYPE, EXCHANGE");

class ClearingFixture : public TradeFixture {
protected:
    // One contract is in place before each test, so that line()'s trades pass the contract check.
    ClearingFixture() { contract(); }

    // A trade of the day whose buy side is the member's client CL001 and
    // whose sell side is CL002's, both of the member 12345.
    demo::ClearingTradeLine line(int no) const {
        demo::ClearingTradeLine t;
        // The number gives each trade its own trade number and order numbers: line(2) is
        // CD26031212340002, traded at 10:15:02 and ordered at 10:14:02. The seconds are taken
        // modulo 60 because QTime has no second 60.
        t.tradeNo = QStringLiteral("CD260312") + QString::number(12340000 + no);
        t.tradeDate = kDay;
        t.expiry = kExpiry;
        t.price = 51.25;
        t.quantity = 2;
        t.tradeTime = QDateTime(kDay, QTime(10, 15, no % 60));
        t.orderTime = QDateTime(kDay, QTime(10, 14, no % 60));
        // The values go by position: member, user, order number, client code, CP code. The client
        // code is in small letters on purpose, so that layouts that turn it into capitals can be
        // told from those that do not.
        t.buy = {QStringLiteral("12345"), QStringLiteral("777"), QString::number(1100000000000000LL + no),
                 QStringLiteral("cl001"), QStringLiteral("CPB01")};
        t.sell = {QStringLiteral("12345"), QStringLiteral("778"), QString::number(1200000000000000LL + no),
                  QStringLiteral("CL002"), QString()};
        return t;
    }

    QString write(const QList<demo::ClearingTradeLine>& trades, const QString& name, const char* end = "\r\n") {
        QStringList lines;
        for (const demo::ClearingTradeLine& t : trades)
            lines << QString::fromLatin1(demo::clearingTradeLine(t));
        return writeLines(lines, name, end);
    }

    trades::ImportParams tr(const QString& path, const QString& exchange = QStringLiteral("NSE"),
                            trades::FileType type = trades::FileType::Tr02) const {
        trades::ImportParams p = params(path);
        p.exchange = exchange;
        p.fileType = type;
        return p;
    }

    trades::TradeImportResult import(const trades::ImportParams& p, bool ok = true) {
        // Each call makes a new run on the same session, so nothing but the database and the
        // session carries over from one import to the next.
        return trades::TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(ok));
    }

    QString day(const QString& exchange = QStringLiteral("NSE")) {
        // Gives the name as SQL text needs it; count() is given the plain table name instead.
        return table(trades::tradeDayTable(exchange, kDay));
    }
    qint64 staged(const QString& exchange = QStringLiteral("NSE")) {
        return count(trades::tradeDayTable(exchange, kDay));
    }
    QStringList stagedRows(const QString& exchange = QStringLiteral("NSE")) {
        return rows(QStringLiteral("SELECT %1 FROM %2 ORDER BY TRADENO, BUYSELLIND").arg(kTrade, day(exchange)));
    }
    QStringList clients(const QString& exchange = QStringLiteral("NSE")) {
        return rows(
            QStringLiteral("SELECT ORGCLIENTID, CLIENTCODE FROM %1 ORDER BY TRADENO, BUYSELLIND").arg(day(exchange)));
    }
    void keepStaged(const QString& exchange = QStringLiteral("NSE")) {
        // Changes the one exchange's row, so a test on two exchanges calls it for both, and before
        // the import it is meant for.
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'N' WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {exchange});
    }
};

}  // namespace velto::test
