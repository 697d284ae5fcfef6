#pragma once

#include "TestDatabase.h"
#include "demo/NseTradeFile.h"
#include "trades/ImportParams.h"

#include <QFile>
#include <QTemporaryDir>

namespace velto::test {

// A company with two clients, the member's own accounts and NSE parameters
// that transfer at once, and NSE trade files written as the exchange does.
class TradeFixture : public DatabaseTest {
protected:
    static inline const QDate kDay{2012, 3, 26};
    static inline const QDate kExpiry{2012, 3, 28};

    TradeFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        for (const char* code : {"CL001", "CL002", "PRO01", "BROKER"})
            db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, PAR_NAME) VALUES (?, ?)")
                             .arg(session.table(tables::CUPARTYMST)),
                         {QString::fromLatin1(code), QStringLiteral("Party ") + QLatin1String(code)});
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE = 'NSE'")
                         .arg(session.table(tables::CUPARA)));
    }

    demo::NseTradeLine trade(qint64 no, const QString& client, bool buy = true, qint64 qty = 2) const {
        demo::NseTradeLine t;
        t.tradeNo = no;
        t.expiry = kExpiry;
        t.userId = QStringLiteral("777");
        t.buy = buy;
        t.quantity = qty;
        t.price = 51.25;
        t.clientCode = client;
        t.tmId = QStringLiteral("12345");
        t.tradeTime = QDateTime(kDay, QTime(10, 15, 1));
        t.orderNo = QString::number(1100000000000000LL + no);
        t.orderTime = QDateTime(kDay, QTime(10, 15, 0));
        return t;
    }

    QString writeFile(const QList<demo::NseTradeLine>& trades, const QString& name = QStringLiteral("trades.txt")) {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const demo::NseTradeLine& t : trades)
            file.write(demo::nseTradeLine(t) + "\r\n");
        return path;
    }

    trades::ImportParams params(const QString& path) const {
        trades::ImportParams p;
        p.exchange = QStringLiteral("NSE");
        p.tradeDate = kDay;
        p.path = path;
        p.proCode = QStringLiteral("PRO01");
        p.brokerCode = QStringLiteral("BROKER");
        p.memberId = QStringLiteral("12345");
        p.workFolder = folder.filePath(QStringLiteral("work"));
        return p;
    }

    qint64 count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toLongLong(); }
    qint64 bookRows() { return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(session.table(tables::CUTRNMAST))); }

    QTemporaryDir folder;
};

}  // namespace velto::test
