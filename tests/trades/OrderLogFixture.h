#pragma once

#include "TradeFixture.h"
#include "demo/files/OrderLogFile.h"
#include "platform/db/Identifier.h"
#include "trades/positions/OrderFileImport.h"

namespace velto::test {

// The day's order log against the day's trades: terminal 777 of CTCL
// 111111111111 places 500 orders and gets 10 trades; 778 places two and
// trades nothing; 779 trades three times without an order in the log.
class OrderLogFixture : public TradeFixture {
protected:
    static QString line(const QString& user, int no, const QString& ctcl, const char* pro = "CLI") {
        demo::OrderLogLine o;
        o.user = user;
        o.orderNo = QStringLiteral("1100000000%1").arg(no, 6, 10, QLatin1Char('0'));
        o.expiry = kExpiry;
        o.limitRate = 51.25;
        o.proClient = QLatin1String(pro);
        o.client = QStringLiteral("CL001");
        o.ctcl = ctcl;
        return QString::fromLatin1(demo::orderLogLine(o));
    }
    QStringList dayLog() {
        QStringList lines;
        for (int i = 0; i < 498; ++i)
            lines << line(QStringLiteral("777"), i, QStringLiteral("111111111111"));
        // Blanks around the fields, a quoted client with a comma, a line
        // whose trailing fields are empty.
        lines << line(QStringLiteral("777"), 498, QStringLiteral("111111111111"))
                     .replace(QStringLiteral(",CL001,"), QStringLiteral(",  \"CL,001\"  ,"))
                     .replace(QStringLiteral("777,"), QStringLiteral(" 777 ,"));
        lines << line(QStringLiteral("777"), 499, QStringLiteral("111111111111"), "PRO");
        lines << line(QStringLiteral("778"), 500, QStringLiteral("222")) << line(QStringLiteral("778"), 501, {});
        lines.last() = lines.last().section(u',', 0, 20) + QStringLiteral(",,,,,,,,,,");
        return lines;
    }
    // `traded`: the exchange of a trade its clearing house books under `exchange`.
    void trade(const char* user, const char* ctcl, QVariant tradeNo, const char* status = "11",
               const char* exchange = "NSE", const char* client = "CL001", const char* traded = nullptr) {
        insert(tables::CUTRNMAST, {{"EXCHANGE", exchange},
                                   {"EXCH_NEW", traded ? QVariant(QString::fromLatin1(traded)) : QVariant()},
                                   {"TRADE_DATE", kDay},
                                   {"USERID", user},
                                   {"CTCLID", ctcl},
                                   {"TRADENO", tradeNo},
                                   {"TRADESTATUS", status},
                                   {"CLIENTCODE", client}});
    }
    trades::OrderImportResult import(const QStringList& lines) {
        return trades::OrderFileImport(session).import({writeLines(lines, QStringLiteral("orders.txt")), kDay, work()});
    }
    QString work() const { return folder.filePath(QStringLiteral("import")); }

    // USERID|CTCL|ORDNO|TRDNO|TRADEPER of the day's summary, sorted.
    QStringList summary() {
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT USERID, CTCL, ORDNO, TRDNO, TRADEPER FROM %1")
                                .arg(db::qualified(session.user, trades::orderSummaryTable(kDay))));
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(q.text(0), q.text(1))
                       .arg(q.integer(2))
                       .arg(q.integer(3))
                       .arg(q.number(4));
        out.sort();
        return out;
    }
};

}  // namespace velto::test
