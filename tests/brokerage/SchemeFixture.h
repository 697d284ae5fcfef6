/*
 * Fills the tables that a scheme run reads and reads back what the run wrote to the trades. The
 * constructor stores the clients, their scheme periods and two contracts; a test then adds its
 * charges and trades through small aggregates whose defaults describe an ordinary case, so that a
 * test spells out little more than what it is about. These rows have to be in place before the
 * engine runs.
 */
#pragma once

#include "TestDatabase.h"
#include "schema/Tables.h"

#include <QDate>

namespace velto::test {

// A company whose NSE trades of one day belong to clients on the schemes:
// LOT1 and LOT2 on "LOT", OB1 on "OB", PLAIN on none; the charges, contracts
// and trades are each test's own.
class SchemeFixture : public DatabaseTest {
protected:
    // The default scheme and charge periods cover this day and the contracts expire after it, so a
    // test has to narrow a date itself to put something out of range.
    static inline const QDate kDay{2024, 4, 15};
    static inline const QString kFuture = QStringLiteral("FUTCURUSDINR26APR2024");
    static inline const QString kOption = QStringLiteral("OPTCURUSDINR26APR2024");

    SchemeFixture() {
        for (const char* code : {"LOT1", "LOT2", "OB1", "PLAIN", "LATE"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", QString::fromLatin1(code)},
                                        {"PAR_NAME", QStringLiteral("Party ") + QLatin1String(code)},
                                        {"INTERNET_INTRODATE_FO", QDate(2020, 1, 1)}});
        // LATE has a scheme row that covers kDay like the others; only its introduction date, one
        // day later, keeps it off the scheme.
        db().execute(QStringLiteral("UPDATE %1 SET INTERNET_INTRODATE_FO = ? WHERE PAR_CODE = 'LATE'")
                         .arg(table(tables::CUPARTYMST)),
                     {kDay.addDays(1)});
        for (const char* code : {"LOT1", "LOT2", "LATE"})
            scheme(QString::fromLatin1(code), QStringLiteral("LOT"));
        scheme(QStringLiteral("OB1"), QStringLiteral("OB"));
        contract(kFuture, 1000);
        contract(kOption, 1000);
    }

    // The period is wide enough that the row itself never decides whether a client is on the
    // scheme on kDay.
    void scheme(const QString& client, const QString& scheme) {
        insert(
            tables::SCHEMEMST,
            {{"CLIENTCD", client}, {"SCHEME", scheme}, {"DATEFR", QDate(2000, 1, 1)}, {"DATETO", QDate(2050, 12, 31)}});
    }
    // The lot is a QVariant so that a test can store NULL as well as 0. The name must equal the
    // trade's SECURITYNAME exactly, or the contract counts as missing.
    void contract(const QString& name, const QVariant& lot, const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange},
                                     {"CONTNAME", name},
                                     {"MKTLOT", lot},
                                     {"EXPIRYDATE", QDate(2024, 4, 26)},
                                     {"COMULTIPLIER", 1}});
    }
    // Tests fill this by position, so a member added anywhere but at the end shifts their values.
    // Client ZZZZZZ stands for every client without a row of its own. An explicit {} replaces a
    // default with an empty value: for the category that means none, not "Lower".
    struct Charge {
        QString client;
        QString type;
        QVariant amount;
        QVariant futures = {}, options = {};
        QString calculation = QStringLiteral("Value");
        QString category = QStringLiteral("Lower");
        QDate from{2000, 1, 1}, to{2050, 12, 31};
    };
    void charge(const Charge& c) {
        insert(tables::FIXBROKMAST, {{"CLIENTCD", c.client},
                                     {"BROKTYPE", c.type},
                                     {"FIXAMT", c.amount},
                                     {"FIXPER", c.futures},
                                     {"FIXPEROPT", c.options},
                                     {"CALC_TYPE", c.calculation},
                                     {"CATG", c.category},
                                     {"DATEFR", c.from},
                                     {"DATETO", c.to}});
    }
    // Also filled by position, so the order of the members matters to every caller. With order
    // left at 0 each trade becomes an order of its own; trades share an order only when they are
    // given the same number.
    struct Trade {
        qint64 serial;
        QString client;
        QVariant quantity;
        QVariant price = 74.5;
        qint64 order = 0;  // 0: the serial
        QString contract = kFuture;
        QVariant strike = 0;
        QString terminal = {};
        QString status = {};
        QString posted = {};
        QDate day = kDay;
    };
    void trade(const Trade& t) {
        // The name's prefix alone decides the instrument type: anything not starting with FUT is
        // stored as an option. The symbol stays USDINR whatever the contract, and the multiplier
        // of 1 keeps turnover at quantity x price. The stored brokerage of 9.99 is neither 0 nor a
        // result any test expects from pricing, so a trade left alone differs from one priced at
        // nothing.
        const bool future = t.contract.startsWith(QLatin1String("FUT"));
        insert(tables::CUTRNMAST, {{"TRN_SLNO", t.serial},
                                   {"TRADENO", t.serial},
                                   {"TRADE_DATE", t.day},
                                   {"EXCHANGE", QStringLiteral("NSE")},
                                   {"CLIENTCODE", t.client},
                                   {"SECURITYNAME", t.contract},
                                   {"INSTRUMENT_TYPE", future ? QStringLiteral("FUTCUR") : QStringLiteral("OPTCUR")},
                                   {"SYMBOL", QStringLiteral("USDINR")},
                                   {"TRN_QTY", t.quantity},
                                   {"TRADEPRICE", t.price},
                                   {"STRIKEPRICE", t.strike},
                                   {"MULTIPLIER", 1},
                                   {"ORDERNO", t.order ? t.order : t.serial},
                                   {"CTCLID", t.terminal},
                                   {"TRADESTATUS", t.status},
                                   {"POSTINGFLAG", t.posted},
                                   {"TRN_BROK", 9.99}});
    }
    // NULL reads as 0 here, so an expected 0 does not prove by itself that the trade was priced;
    // marks() tells the two apart.
    double brokerage(qint64 serial) {
        return value(QStringLiteral("SELECT TRN_BROK FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                     {serial})
            .toDouble();
    }
    // BROKRECAL|REMARK of the trade.
    QString marks(qint64 serial) {
        // A column that is NULL shows as "~". If no trade has the serial, value(0) gives an empty
        // string instead of reading past the end, and the comparison in the test fails.
        return rows(QStringLiteral("SELECT BROKRECAL, REMARK FROM %1 WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                    {serial})
            .value(0);
    }
};

}  // namespace velto::test
