#pragma once

#include "DemoBook.h"
#include "TestDatabase.h"
#include "billing/BillType.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>

namespace velto::test {

// The demo company's bills of generated days, as the daily batch posts
// them: its days taken in through the importers and the brokerage, and
// each bill checked against the trades it is made of.
class DemoBillsTest : public DatabaseTest {
protected:
    // The company of the demo days from `firstDay` on: of 2012, or of its
    // GST twin.
    explicit DemoBillsTest(const QDate& firstDay = demo::DemoDay::kFirstDay) { seedDemo(session, firstDay); }

    // The demo company of the days from `firstDay` on, logged in as the batch logs in.
    static void seedDemo(Session& s, const QDate& firstDay) {
        s.vars.loginUserId = QStringLiteral("ADMIN");
        s.vars.loginName = QStringLiteral("admin");
        s.vars.batchMode = true;
        demo::seedCompany(s, demo::DemoDay(21, kTrades, firstDay));
        // The demo company's financial year is its days'.
        const int year = firstDay.year() - (firstDay.month() < 4 ? 1 : 0);
        s.db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(s.table(tables::CUPARA)),
                       {QDate(year, 4, 1), QDate(year + 1, 3, 31)});
    }

    static constexpr qint64 kTrades = 600;

    // What a test changes in the month's contracts as each day imports them.
    virtual void contractsImported() {}

    // The day's files through the importers and the brokerage, as the
    // batch's road takes them.
    demo::DayRoad takeIn(const demo::DemoDay& day) {
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        EXPECT_EQ(road.importContracts().outcome, Outcome::Done);
        contractsImported();
        EXPECT_EQ(road.importClosingPrices().outcome, Outcome::Done);
        EXPECT_EQ(road.importReferenceRates().outcome, Outcome::Done);
        EXPECT_EQ(road.importTrades().outcome, Outcome::Done);
        EXPECT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
        EXPECT_TRUE(road.schemeBrokerage().lotCalculated());
        return road;
    }

    // The brokerage of the day's generated trades of the statuses ("CL";
    // "EX", "AS") as "Brokerage on Expiry" gives it, worked out from the
    // demo company's scheme: the demo's slabs carry no expiry rate, so only a
    // client on the "LOT" scheme pays, his amount a lot, on every such trade
    // once one of them is at a price; a client whose positions all expired
    // worthless pays nothing. Answers the trades charged.
    int expectExpiryBrokerage(const demo::DemoDay& day, const QStringList& statuses) {
        QMap<QString, double> perLot;
        for (const demo::DemoClient& c : day.clients())
            if (c.scheme == QLatin1String("LOT"))
                perLot.insert(c.code, c.schemePerLot);
        EXPECT_FALSE(perLot.isEmpty());
        db::Params params{day.day()};
        for (const QString& status : statuses)
            params.add(status);
        // The futures' close-outs and the options' exercise and assignment
        // are charged by passes of their own.
        const auto pass = [](const QString& client, const QString& status) {
            return client + (status == QLatin1String("CL") ? QStringLiteral("|F") : QStringLiteral("|O"));
        };
        struct Generated {
            QString client, pass, trade;
            double qty, brok;
            bool listed;
            double lot;
        };
        QList<Generated> generated;
        QSet<QString> priced;
        db::Query q = db().query(
            QStringLiteral("SELECT t.CLIENTCODE, t.TRADESTATUS, t.TRN_QTY, t.TRADEPRICE, (SELECT MAX(k.MKTLOT) FROM "
                           "%1 k WHERE k.CONTNAME = t.SECURITYNAME AND k.EXCHANGE = t.EXCHANGE), t.TRN_BROK, "
                           "t.SECURITYNAME FROM %2 t WHERE t.TRADE_DATE = ? AND t.TRADESTATUS IN (%3)")
                .arg(table(tables::CUCONTRACTS), table(tables::CUTRNMAST),
                     QStringList(statuses.size(), QStringLiteral("?")).join(u',')),
            params);
        while (q.next()) {
            generated.append({q.text(0), pass(q.text(0), q.text(1)), q.text(0) + u' ' + q.text(6) + u' ' + q.text(1),
                              q.number(2), q.number(5), !q.isNull(4), q.number(4)});
            if (q.number(3) != 0)
                priced.insert(generated.last().pass);
        }
        int charged = 0;
        for (const Generated& g : generated) {
            SCOPED_TRACE(g.trade.toStdString());
            const auto amount = perLot.constFind(g.client);
            double expected = 0;
            if (amount != perLot.cend() && priced.contains(g.pass)) {
                EXPECT_TRUE(g.listed) << "the demo day's contracts are all listed with their lot";
                expected = std::fabs(g.qty) / g.lot * *amount;
                ++charged;
            }
            EXPECT_EQ(paise(g.brok), paise(expected));
        }
        return charged;
    }

    // Each bill of the day and type against its trades and its client line,
    // to the paisa; every bill's lines, ledger and stock together, balance.
    void expectBooked(const QDate& day, billing::BillType type) {
        const QString code = billing::billTypeCode(type);
        struct Sums {
            double gross = 0;
            double brok = 0;
        };
        QMap<QString, Sums> fromTrades;
        const billing::SqlCondition ofType =
            billing::billTypeCondition(type, billing::OptionMatch::AnyOption, QStringLiteral("t"));
        db::Query trades = db().query(
            QStringLiteral("SELECT t.CLIENTCODE, t.TRN_QTY, t.TRADEPRICE, t.REF_PRICE, t.MULTIPLIER, t.TRN_BROK FROM "
                           "%1 t WHERE t.TRADE_DATE = ? AND t.EXCHANGE = 'NSE' AND %2")
                .arg(table(tables::CUTRNMAST), ofType.sql),
            db::Params{day}.append(ofType.params));
        while (trades.next()) {
            const std::optional<double> ref = trades.isNull(3) ? std::nullopt : std::optional<double>(trades.number(3));
            Sums& s = fromTrades[trades.text(0)];
            s.gross -= trades.number(1) * billing::amountPrice(trades.number(2), ref) * trades.number(4);
            s.brok += trades.number(5);
        }
        QMap<QString, double> clientLines;  // by bill number
        db::Query lines = db().query(QStringLiteral("SELECT BILLNO, COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0) FROM %1 "
                                                    "WHERE TR_DATE = ? AND BILLNO LIKE ? AND ETAX_CLIENT IS NULL")
                                         .arg(table(tables::PARTYTRN)),
                                     {day, code + u'%'});
        while (lines.next())
            clientLines[lines.text(0)] += lines.number(1);
        db::Query bills =
            db().query(QStringLiteral("SELECT CLIENTID, BILLNO, GROSSAMT, BROK, NETAMT FROM %1 WHERE BDATE = ? AND "
                                      "EXCHANGE = 'NSE' AND BILLNO LIKE ?")
                           .arg(table(tables::CUBILL)),
                       {day, code + u'%'});
        int billed = 0;
        while (bills.next()) {
            ++billed;
            const QString client = bills.text(0);
            SCOPED_TRACE(bills.text(1).toStdString());
            EXPECT_EQ(paise(bills.number(2)), paise(fromTrades.value(client).gross));
            EXPECT_EQ(paise(bills.number(3)), paise(fromTrades.value(client).brok));
            EXPECT_EQ(paise(clientLines.value(bills.text(1))), paise(bills.number(4)));
        }
        EXPECT_GT(billed, 0);
        // Every bill's lines: credits equal debits, ledger and stock together.
        EXPECT_EQ(rows(QStringLiteral("SELECT BILLNO FROM (SELECT BILLNO, CREDIT, DEBIT FROM %1 WHERE VALUE_DATE = ? "
                                      "AND BILLNO LIKE ? UNION ALL SELECT BILLNO, CREDIT, DEBIT FROM %2 WHERE "
                                      "VALUE_DATE = ? AND BILLNO LIKE ?) x GROUP BY BILLNO HAVING "
                                      "ROUND(SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)), 2) <> 0")
                           .arg(table(tables::PARTYTRN), table(tables::CUSTOCKTRN)),
                       {day, code + u'%', day, code + u'%'}),
                  QStringList());
    }

    QTemporaryDir folder;
};

}  // namespace velto::test
