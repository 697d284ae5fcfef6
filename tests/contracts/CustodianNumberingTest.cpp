#include "TestDatabase.h"
#include "contracts/custodian/CustodianNumbering.h"

namespace velto::contracts::custodian {
namespace {

const QDate kDay(2023, 8, 12), kInit(2023, 4, 1);

class CustodianNumberingTest : public test::DatabaseTest {
protected:
    CustodianNumberingTest() {
        db().execute(QStringLiteral("UPDATE %1 SET DEF_STCODE = '27'").arg(table(tables::CUPARA)));
        insert(tables::BRANCHMST, {{"CODE", "HO"}});  // no state of its own: the exchange's default
        insert(tables::BRANCHMST, {{"CODE", "AHD"}, {"STCODE", "24"}});
    }

    void client(const QString& code, const QVariant& branch = QStringLiteral("HO"),
                const QString& generate = QStringLiteral("Y"), const QString& exchange = QStringLiteral("NSE")) {
        if (count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = ?"), {code}) == 0)
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", "CLIENT " + code}, {"BRANCHIND", branch}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"CONTRACTGENERATE", generate}});
    }
    void trade(const QString& code, int qty, const QString& contract = QStringLiteral("USDINR"),
               const QVariant& strike = 82.5, const QString& option = QStringLiteral("CE"),
               const QString& exchange = QStringLiteral("NSE"), const QDate& day = kDay,
               const QString& status = QStringLiteral("11")) {
        insert(tables::CUCTRNMAST, {{"CLIENTCODE", code},
                                    {"TRADE_DATE", day},
                                    {"EXCHANGE", exchange},
                                    {"TRADESTATUS", status},
                                    {"SECURITYNAME", contract},
                                    {"STRIKEPRICE", strike},
                                    {"OPTIONTYPE", option},
                                    {"TRN_QTY", qty},
                                    {"TRADEPRICE", 0.25}});
    }
    void numbered(const QString& code, const QDate& day, int serial, int gst, const QString& state = "27",
                  const QString& exchange = QStringLiteral("NSE")) {
        insert(tables::CUCPARTYCONT,
               {{"EXCHANGE", exchange},
                {"PARTY_CD", code},
                {"PDATE", day},
                {"CONTNO", exchange + "/" + QString::number(serial)},
                {"CONTSLNO", serial},
                {"CONTNAME", "OLD" + QString::number(serial)},
                {"BSFLAG", "BUY"},
                {"ST_CODE", state},
                {"GSTNO", gst},
                {"GSTBILLNO", "CX" + state + "/" + day.toString("MMMyy").toUpper() + "/" + QString::number(gst)}});
    }
    CustodianNumberingResult number(const QString& exchange = QStringLiteral("NSE"), const QString& client = {},
                                    const QDate& day = kDay) {
        return CustodianNumbering(session).run({exchange, day, client});
    }
    // The day's register lines in serial order (the strike aside: the
    // engines print it apart).
    QStringList lines(const QDate& day = kDay) {
        return rows(QStringLiteral("SELECT CONTNO, PARTY_CD, CONTNAME, OPTIONTYPE, BSFLAG, ST_CODE, GSTBILLNO FROM %1 "
                                   "WHERE PDATE = ? ORDER BY EXCHANGE, CONTSLNO")
                        .arg(table(tables::CUCPARTYCONT)),
                    {day});
    }
};

TEST_F(CustodianNumberingTest, NumbersEachContractLineOfTheDayWithOneBillPerClient) {
    client("B02");
    client("A01", QVariant());  // no branch: the head office's
    client("C03", "AHD");
    client("N04", "HO", "N");  // not to be numbered
    client("B02", "HO", "Y", "BSE");
    trade("B02", 1000, "USDINR", 82.5, "CE");
    trade("B02", 500, "USDINR", 82.5, "CE");  // the same line again
    trade("B02", -300, "USDINR", 82.5, "CE");
    trade("B02", -300, "EURINR", 89.25, "PE");
    trade("A01", 100, "USDINR", 82.5, "CE");
    trade("A01", 100, "USDINR", 82.5, "CE", "NSE", kDay, "CF");  // carried forward: not numbered
    trade("A01", -100, "USDINR", 82.5, "CE", "NSE", kDay, "BF");
    trade("C03", -100, "USDINR", QVariant(), "XX");
    trade("N04", 100);
    trade("B02", 100, "USDINR", 82.5, "CE", "BSE");  // another exchange

    const CustodianNumberingResult r = number();
    EXPECT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
    EXPECT_EQ(r.rows, 5);
    EXPECT_EQ(r.firstSerial, 1);
    EXPECT_EQ(r.lastSerial, 5);
    EXPECT_EQ(r.bills, 3);
    EXPECT_TRUE(r.leftOut.isEmpty());
    EXPECT_EQ(lines(),
              (QStringList{"NSE/1|A01|USDINR|CE|BUY|27|CX27/AUG23/1", "NSE/2|B02|EURINR|PE|SELL|27|CX27/AUG23/2",
                           "NSE/3|B02|USDINR|CE|BUY|27|CX27/AUG23/2", "NSE/4|B02|USDINR|CE|SELL|27|CX27/AUG23/2",
                           "NSE/5|C03|USDINR|XX|SELL|24|CX24/AUG23/1"}));

    // Nothing new: nothing numbered. The other exchange keeps its own serials
    // and the bill its client holds for the day.
    EXPECT_EQ(number().outcome, Outcome::AlreadyDone);
    const CustodianNumberingResult bse = number("BSE");
    EXPECT_EQ(bse.rows, 1);
    EXPECT_EQ(bse.bills, 0);
    EXPECT_EQ(lines().first(), "BSE/1|B02|USDINR|CE|BUY|27|CX27/AUG23/2");
}

TEST_F(CustodianNumberingTest, OneClientAloneAndLinesAddedSinceGetTheNextSerialsUnderTheHeldBill) {
    client("A01");
    client("B02");
    trade("A01", 100);
    trade("B02", 100);
    EXPECT_EQ(number("NSE", "B02").rows, 1);
    EXPECT_EQ(lines(), QStringList{"NSE/1|B02|USDINR|CE|BUY|27|CX27/AUG23/1"});

    // A trade booked after the client's day was numbered: its line is
    // numbered under the day's bill, and the strike the book keeps to four
    // decimals matches the register's two.
    trade("B02", 5, "USDINR", 82.5000);
    trade("B02", -5, "USDINR", 82.4967);
    const CustodianNumberingResult late = number();
    EXPECT_EQ(late.rows, 2);
    EXPECT_EQ(late.bills, 1);
    EXPECT_EQ(lines(),
              (QStringList{"NSE/1|B02|USDINR|CE|BUY|27|CX27/AUG23/1", "NSE/2|A01|USDINR|CE|BUY|27|CX27/AUG23/2",
                           "NSE/3|B02|USDINR|CE|SELL|27|CX27/AUG23/1"}));
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE STRIKEPRICE = 82.5").arg(table(tables::CUCPARTYCONT))), 3);
}

TEST_F(CustodianNumberingTest, SerialsFollowTheSeriesOfTheDayAndBillsTheStatesMonth) {
    struct Case {
        const char* name;
        QDate init, day;
        qint64 next;
        const char* bill;
    };
    // Register: NSE serials to 900 before the start date and to 40 after it;
    // five bills of state 27 in August 2023, one in July.
    const QList<Case> cases{
        {"no start date: the whole register", QDate(), kDay, 901, "CX27/AUG23/6"},
        {"on or after the start date", kInit, QDate(2023, 8, 12), 41, "CX27/AUG23/6"},
        {"before it: the older series", kInit, QDate(2023, 3, 20), 901, "CX27/MAR23/1"},
        {"another month of the state", kInit, QDate(2023, 9, 1), 41, "CX27/SEP23/1"},
    };
    numbered("OLD", QDate(2023, 3, 10), 900, 1, "29");
    numbered("OLD", QDate(2023, 7, 31), 35, 9);
    for (int i = 1; i <= 5; ++i)
        numbered("OLD", QDate(2023, 8, i), 35 + i, i);
    client("A01");
    client("B02");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("UPDATE %1 SET COCONTINITDATE = ?").arg(table(tables::CUPARA)),
                     {c.init.isValid() ? QVariant(c.init) : QVariant()});
        EXPECT_EQ(CustodianNumbering(session).nextSerial("NSE", c.day), c.next);
        db::Transaction undone(db());
        trade("A01", 100, "USDINR", 82.5, "CE", "NSE", c.day);
        trade("B02", 100, "USDINR", 82.5, "CE", "NSE", c.day);
        CustodianNumbering(session).run({"NSE", c.day, {}});
        const QStringList got = lines(c.day);
        ASSERT_EQ(got.size(), 2);
        EXPECT_EQ(got[0], QStringLiteral("NSE/%1|A01|USDINR|CE|BUY|27|%2").arg(c.next).arg(c.bill));
        EXPECT_TRUE(got[1].startsWith(QStringLiteral("NSE/%1|B02|").arg(c.next + 1))) << qPrintable(got[1]);
    }
}

TEST_F(CustodianNumberingTest, WithoutTheExchangesParametersNumberingRefuses) {
    db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'USE'").arg(table(tables::CUPARA)));
    client("A01", "HO", "Y", "USE");
    trade("A01", 100, "USDINR", 82.5, "CE", "USE");
    EXPECT_FALSE(CustodianNumbering(session).nextSerial("USE", kDay));
    const CustodianNumberingResult r = number("USE");
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.message.text, "The parameters of USE are missing.");
    EXPECT_EQ(count(tables::CUCPARTYCONT), 0);
}

TEST_F(CustodianNumberingTest, ClientsThatCannotBeNumberedAreListedWithWhy) {
    client("A01", "GONE");  // a branch the branch master lost
    client("B02");
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "Z09"}, {"EXCHANGE", "NSE"}, {"CONTRACTGENERATE", "Y"}});
    for (const char* code : {"A01", "B02", "Z09"})
        trade(code, 100);
    const CustodianNumberingResult r = number();
    EXPECT_EQ(r.rows, 1);
    ASSERT_EQ(r.leftOut.size(), 2);
    EXPECT_EQ(r.leftOut[0].client, "A01");
    EXPECT_EQ(r.leftOut[0].reason, "branch GONE is not in the branch master");
    EXPECT_EQ(r.leftOut[1].client, "Z09");
    EXPECT_EQ(r.leftOut[1].reason, "not in the client master");
    EXPECT_EQ(r.message.text,
              "Clients left without contract numbers:\nA01: branch GONE is not in the branch master\n"
              "Z09: not in the client master");
}

TEST_F(CustodianNumberingTest, TwoWorkstationsNumberingOneDayAtOnceNeitherRepeatNorSkip) {
    // Each workstation numbers its own clients: both read the day's last
    // serial and the state's last bill, so only the register's lock keeps
    // them apart.
    for (int c = 0; c < 40; ++c) {
        const QString code = QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'));
        client(code, c % 2 ? "AHD" : "HO");
        trade(code, 100);
        trade(code, -100);
    }
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        for (int c = i; c < 40; c += 2)
            EXPECT_EQ(
                CustodianNumbering(s).run({"NSE", kDay, QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0'))}).rows,
                2);
    });
    const QString reg = table(tables::CUCPARTYCONT);
    EXPECT_EQ(
        rows(
            QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT CONTSLNO), MIN(CONTSLNO), MAX(CONTSLNO) FROM %1").arg(reg)),
        QStringList{"80|80|1|80"});
    EXPECT_EQ(rows(QStringLiteral("SELECT ST_CODE, COUNT(DISTINCT GSTBILLNO), COUNT(DISTINCT PARTY_CD), MAX(GSTNO) "
                                  "FROM %1 GROUP BY ST_CODE ORDER BY ST_CODE")
                       .arg(reg)),
              (QStringList{"24|20|20|20", "27|20|20|20"}));
}

TEST_F(CustodianNumberingTest, RegisterRefusesASecondNumberForALine) {
    const test::DatabaseTest::Values line{{"EXCHANGE", "NSE"},    {"PARTY_CD", "A01"},   {"PDATE", kDay},
                                          {"CONTNAME", "USDINR"}, {"STRIKEPRICE", 82.5}, {"OPTIONTYPE", "CE"},
                                          {"BSFLAG", "BUY"},      {"CONTSLNO", 1}};
    insert(tables::CUCPARTYCONT, line);
    EXPECT_THROW(insert(tables::CUCPARTYCONT, line), db::DbError);
}

}  // namespace
}  // namespace velto::contracts::custodian
