/*
 * Gives trade import tests a seeded database and two ways to supply trades. For a run from a file,
 * trade() builds a line, writeFile() or writeLines() puts it in a temporary folder, and params()
 * describes the import of that path. For tests of a later step, prepareDay() makes the tables,
 * stage() inserts rows straight into the day's table, and scopeOf() selects the waiting ones. Both
 * ways share the same day, expiry, member and user, so rows from either fit the same contracts and
 * parameters.
 */
#pragma once

#include "TestDatabase.h"
#include "demo/files/NseTradeFile.h"
#include "platform/db/Identifier.h"
#include "trades/ImportParams.h"
#include "trades/ImportSchema.h"
#include "trades/TradeImportRun.h"
#include "trades/TradeScope.h"

#include <QFile>
#include <QTemporaryDir>

namespace velto::test {

// A company with two clients, the member's own accounts and NSE parameters
// that transfer at once; NSE trade files written as the exchange does, and
// staged rows written straight into a day's table.
class TradeFixture : public DatabaseTest {
protected:
    static inline const QDate kDay{2012, 3, 26};
    static inline const QDate kExpiry{2012, 3, 28};
    // Spells out instrument type, symbol and kExpiry, so it has to change together with that date.
    static inline const QString kContract = QStringLiteral("FUTCURUSDINR28MAR2012");

    // Runs before each test, on the database that DatabaseTest has set up. The codes PRO01 and
    // BROKER and the member 12345 set here are repeated in params(), and the two places must
    // agree.
    TradeFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        for (const char* code : {"CL001", "CL002", "PRO01", "BROKER"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                        {"PAR_NAME", QStringLiteral("Party ") + QLatin1String(code)}});
        // An UPDATE adds no rows, so it counts on CUPARA already holding rows for NSE and BSE.
        db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = 'PRO01', COMCMID = 'BROKER', "
                                    "NSETRDID = '12345' WHERE EXCHANGE IN ('NSE', 'BSE')")
                         .arg(session.table(tables::CUPARA)));
    }

    // The side is given by `buy` and not by the sign of `qty`, so a sale of two is trade(1,
    // client, false, 2).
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
        // Order numbers follow the trade number, so trade 7 gets 1100000000000007 and distinct
        // trades get distinct orders.
        t.orderNo = QString::number(1100000000000000LL + no);
        t.orderTime = QDateTime(kDay, QTime(10, 15, 0));
        return t;
    }

    // Opening with WriteOnly truncates, so a second call with the same name replaces the first
    // file. A test that needs two files has to name them.
    QString writeFile(const QList<demo::NseTradeLine>& trades, const QString& name = QStringLiteral("trades.txt")) {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const demo::NseTradeLine& t : trades)
            file.write(demo::nseTradeLine(t) + "\r\n");
        return path;
    }

    // A file of these lines, each ended as `end` says.
    QString writeLines(const QStringList& lines, const QString& name = QStringLiteral("trades.txt"),
                       const char* end = "\r\n") {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The ending follows every line, the last one included. Text is written as Latin-1, so
        // characters outside that set do not survive.
        for (const QString& line : lines)
            file.write(line.toLatin1() + end);
        return path;
    }

    // Returns a fresh copy that a test can alter before its run. The values are fixed for NSE and
    // kDay, so another exchange or date has to be set on the result.
    trades::ImportParams params(const QString& path) const {
        trades::ImportParams p;
        p.exchange = QStringLiteral("NSE");
        p.tradeDate = kDay;
        p.path = path;
        p.proCode = QStringLiteral("PRO01");
        p.brokerCode = QStringLiteral("BROKER");
        p.memberId = QStringLiteral("12345");
        // Only names the folder; nothing here creates it.
        p.workFolder = folder.filePath(QStringLiteral("work"));
        return p;
    }

    qint64 bookRows() { return count(tables::CUTRNMAST); }

    // The run's questions, all answered alike.
    static trades::ImportQuestions answering(bool ok) {
        // Both callbacks capture `ok` by value, so they stay valid after this function returns.
        // The second ignores the validation result it is given.
        return {[ok] { return ok; }, [ok](const trades::ValidationResult&) { return ok; }};
    }

    // The day's table of the exchange and the session's work tables, as a
    // run makes them before its transaction; answers the day's table.
    QString prepareDay(const QString& exchange = QStringLiteral("NSE")) {
        // The name returned is unqualified; stage() passes it through table() before inserting.
        const QString day = trades::prepareDayTable(session, exchange, kDay);
        trades::prepareSessionTables(session);
        return day;
    }
    trades::TradeScope scopeOf(const QString& day, const QString& exchange = QStringLiteral("NSE")) const {
        return trades::TradeScope::waiting(session, day, exchange, kDay);
    }

    // One waiting row of a USDINR future of the day, 2 contracts bought at
    // 51.25 by user 777 of the member 12345; `values` replace the defaults,
    // an invalid QVariant standing for NULL.
    void stage(const QString& day, const QVariantMap& values) {
        // The counter is raised once, in ROW_ID, and the entries after it reuse the new value,
        // since a braced list is evaluated from left to right. The first row of a test has ROW_ID
        // 1, TRADENO 1 and ORDERNO 1100000000000001.
        QVariantMap row{{"ROW_ID", ++tradeNo_},
                        {"TRADENO", tradeNo_},
                        {"ORDERNO", 1100000000000000LL + tradeNo_},
                        {"TRADE_DATE", kDay},
                        {"EXCHANGE", QStringLiteral("NSE")},
                        {"INSTRUMENT_TYPE", QStringLiteral("FUTCUR")},
                        {"SYMBOL", QStringLiteral("USDINR")},
                        {"EXPIRYDATE", kExpiry},
                        {"STRIKEPRICE", 0},
                        {"OPTIONTYPE", QStringLiteral("FX")},
                        {"SECURITYNAME", kContract},
                        {"TRADEPRICE", 51.25},
                        {"NETPRICE", 51.25},
                        {"TRADE_TIME", QStringLiteral("10:15:01")},
                        {"ORDER_TIME", QStringLiteral("10:15:00")},
                        {"UNIT", 2},
                        {"TRN_QTY", 2},
                        {"BUYSELLIND", QStringLiteral("1")},
                        {"USERID", QStringLiteral("777")},
                        {"TMID", QStringLiteral("12345")},
                        {"TRADESTATUS", QStringLiteral("11")},
                        {"TRN_BROK", 0},
                        {"BOOKTYPE", QStringLiteral("RL")},
                        {"BOOKTYPENAME", QStringLiteral("RL")},
                        {"MKT_TYPE", QStringLiteral("01")},
                        {"OPENCLOSFLAG", QStringLiteral("OPEN")},
                        {"APFLAG", QVariant()}};  // as staging writes it, whatever the table's default
        // insert() replaces a default of the same key or adds a new column. Related columns are
        // not adjusted: overriding UNIT leaves TRN_QTY and BUYSELLIND as they were, and overriding
        // TRADENO leaves ROW_ID and ORDERNO on the counter.
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(table(day), row);
    }

    // A terminal row of CUBRANCHFILE (record type empty unless given).
    void terminal(const QVariantMap& values) {
        QVariantMap row{{"EXCHANGE", QStringLiteral("NSE")}};
        for (auto it = values.begin(); it != values.end(); ++it)
            row.insert(it.key(), it.value());
        insertRow(session.table(tables::CUBRANCHFILE), row);
    }

    // The contract of the default staged row, as the contract master holds it.
    void contract(const QString& exchange = QStringLiteral("NSE")) {
        // Type, symbol, expiry and name repeat the defaults of stage(), so a change in one place
        // needs the same change in the other.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange},
                                     {"CONTNAME", kContract},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "USDINR"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", 1},
                                     {"MKTLOT", 1000}});
    }

    // `defaults` with the columns of `overrides` replaced or added.
    static Values overridden(Values defaults, const Values& overrides) {
        // Works on its own copy of the defaults. Replaced columns keep their position and new ones
        // go to the end, so A=1, B=2 overridden with B=5, C=3 gives A=1, B=5, C=3.
        for (const auto& [column, value] : overrides) {
            auto it = std::find_if(defaults.begin(), defaults.end(), [&](const auto& v) { return v.first == column; });
            if (it != defaults.end())
                it->second = value;
            else
                defaults.emplace_back(column, value);
        }
        return defaults;
    }

    // Another contract the exchange lists.
    void listContract(const QString& name, const char* type, const char* symbol, qint64 lot, double multiplier = 1,
                      const char* exchange = "NSE") {
        // The name is stored as given and not derived from type and symbol. The expiry is always
        // kExpiry, so a name that spells out a date should carry that one.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange},
                                     {"CONTNAME", name},
                                     {"INSTRUMENT_TYPE", type},
                                     {"SYMBOL", symbol},
                                     {"EXPIRYDATE", kExpiry},
                                     {"COMULTIPLIER", multiplier},
                                     {"MKTLOT", lot}});
    }

    // Removed with its contents when the fixture is destroyed, so paths from writeFile() and
    // writeLines() are good only within the test.
    QTemporaryDir folder;

private:
    // Column names, marks and values are gathered in a single pass over the map, so the nth mark
    // is bound to the nth column's value. A map of EXCHANGE and UNIT gives (EXCHANGE, UNIT) VALUES
    // (?, ?). The table name must already be qualified.
    void insertRow(const QString& qualifiedTable, const QVariantMap& row) {
        QStringList columns, marks;
        db::Params bound;
        for (auto it = row.begin(); it != row.end(); ++it) {
            columns << it.key();
            marks << QStringLiteral("?");
            bound.add(it.value());
        }
        db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(qualifiedTable, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     bound);
    }

    // Last number given out by stage(). GoogleTest builds a new fixture for each test, so
    // numbering starts again at 1.
    qint64 tradeNo_ = 0;
};

}  // namespace velto::test
